#pragma once

#include <QAbstractButton>
#include <QPixmap>

/// The signed-in user's picture, or a default one, as an elliptic button. It reloads the picture by itself.
class KTilboUserAvatar : public QAbstractButton
{
    Q_OBJECT

public:
    explicit KTilboUserAvatar(QWidget *parent = nullptr);

    static QString userPicturePath();

public slots:
    void onLoginEventNotify(const QString &event);
    void onLoginStatusChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static void drawMaskedPicture(QPainter &painter, const QRect &rect, const QPixmap &picture);

    QPixmap m_picture;
};
