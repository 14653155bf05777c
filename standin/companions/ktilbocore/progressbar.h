#pragma once

#include <QVariantMap>
#include <QWidget>

#include <optional>

class QLabel;

namespace standin {

/// A card that floats over its parent, with a text and a stop button. A count such as "(3/12)" in the text fills
/// the line along its lower edge.
class ProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressBar(const QVariantMap &options);

    QString text() const;
    void setText(const QString &text);
    /// The card grows beyond this when its text needs the room.
    void setPreferredWidth(int width);

signals:
    void stopClicked();
    /// After each setText(), at once.
    void textChanged(const QString &text);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QLabel *m_label;
    int m_preferredWidth = 0;
    /// From the parent's top: this share of its height, or else m_offsetY.
    std::optional<double> m_ratioY;
    int m_offsetY;
};

} // namespace standin
