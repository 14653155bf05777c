#pragma once

#include "dizaver/klitethemesupports.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

class KLiteLabel;
class QHBoxLayout;
class QLabel;

/// A small frameless window with an icon and a text, which never takes the focus: the base of toasts and tips.
class KLiteWidgetContainerWindow : public QWidget, public KLiteThemeSupports
{
    Q_OBJECT

public:
    /// The window closes when the related one hides. Only the first call counts.
    void setImmutableRelatedWindow(QWidget *window);
    void setDefaultText(const QString &text);
    QString defaultText() const;
    void setDefaultIcon(const QIcon &icon);
    QIcon defaultIcon() const { return m_icon; }
    void setWordWrap(bool wrap);

protected:
    KLiteWidgetContainerWindow(QWidget *parent, Qt::WindowFlags flags, const QString &baseClass);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    /// Sizes the window to its content and cuts it to its outline; call it before showing.
    void fitToContent();
    virtual QPainterPath outline() const;
    QHBoxLayout *row() const { return m_row; }

private:
    QPointer<QWidget> m_relatedWindow;
    QIcon m_icon;
    QHBoxLayout *m_row;
    QLabel *m_iconLabel;
    KLiteLabel *m_textLabel;
};
