#pragma once

#include <QDialog>

class KLiteButton;
class KLiteLabel;

/// A frameless message box with an icon, a title, a plain text and the buttons OK and Cancel.
class KLiteContentDlg : public QDialog
{
    Q_OBJECT

public:
    enum class IconType { None = 0, Warning = 2 };
    enum class ButtonType { Ok = 0, Cancel = 1 };

    KLiteContentDlg(QWidget *parent, IconType iconType);

    void setTitle(const QString &title);
    QString title() const;
    void setContent(const QString &content);
    QString content() const;
    void setOnlyButton(ButtonType button);
    /// Whether the box can be dragged by its title.
    void setTitleHitTest(bool enabled) { m_titleHitTest = enabled; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    KLiteLabel *m_title;
    KLiteLabel *m_content;
    KLiteButton *m_okButton;
    KLiteButton *m_cancelButton;
    bool m_titleHitTest = false;
};
