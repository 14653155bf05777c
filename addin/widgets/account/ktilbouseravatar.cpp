/*
 * Paints the account picture clipped to an ellipse and keeps it current. The cloud proxy's
 * "thumbnailChange" event and both account service signals end in onLoginStatusChanged(), which
 * looks up the path again, loads the pixmap and asks for a repaint. paintEvent() draws from that
 * stored pixmap and does not ask the account itself.
 */
#include "widgets/account/ktilbouseravatar.h"

#include "companions/iktilbocorelite.h"
#include "dizaver/kcloudsvrproxy.h"
#include "dizaver/klitestyle.h"
#include "hullkit/kxapplication.h"
#include "services/companions/companions.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

constexpr QColor veilColor(0, 0, 0, 51);

QImage transparentImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

KTilboUserAvatar::KTilboUserAvatar(QWidget *parent)
    : QAbstractButton(parent)
{
    // With this attribute Qt repaints the button when the mouse enters or leaves; the veil in
    // paintEvent() depends on that.
    setAttribute(Qt::WA_Hover);
    if (const auto *application = KxApplication::instance())
        connect(application->cloudSvrProxy(), &KCloudSvrProxy::eventNotify, this,
                &KTilboUserAvatar::onLoginEventNotify);
    if (IKTilboAccount *account = tilboAccount()) {
        account->connectUserInfoChanged(this, SLOT(onLoginStatusChanged()));
        account->connectLoginStatusChanged(this, SLOT(onLoginStatusChanged()));
    }
    // The first load waits for the event loop, so the pixmap is still null when the constructor
    // returns.
    QTimer::singleShot(0, this, &KTilboUserAvatar::onLoginStatusChanged);
}

QString KTilboUserAvatar::userPicturePath()
{
    const IKTilboAccount *account = tilboAccount();
    // A missing service or a signed-out user gives an empty path. No file exists there, so the
    // check below covers these cases together with a picture that is not on disk.
    const QString path = account && account->isLogin() ? account->userPicture() : QString();
    return QFileInfo::exists(path) ? path : ":/icons/avatar_default.svg";
}

void KTilboUserAvatar::onLoginEventNotify(const QString &event)
{
    if (event == "thumbnailChange")
        onLoginStatusChanged();
}

void KTilboUserAvatar::onLoginStatusChanged()
{
    m_picture.load(userPicturePath());
    update();
}

void KTilboUserAvatar::paintEvent(QPaintEvent *)
{
    // The picture is prepared in device pixels, to stay sharp on a dense screen.
    const qreal ratio = devicePixelRatioF();
    QImage image = transparentImage(size() * ratio);
    // The aspect ratio is ignored, so a picture that is not square is stretched to fit. A button
    // of 20 by 20 at a ratio of 1.5 gets a picture of 30 by 30.
    const QPixmap scaled = m_picture.isNull()
                               ? m_picture
                               : m_picture.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QPainterPath ellipse;
    ellipse.addEllipse(rect());
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The image is null if the button has an empty size or the memory could not be had. The other
    // way of drawing then tries again in logical pixels.
    if (image.isNull()) {
        drawMaskedPicture(painter, rect(), scaled);
    } else {
        // The temporary painter ends with this statement, so the image is complete before the
        // brush takes it.
        QPainter(&image).drawPixmap(image.rect(), scaled);
        QBrush brush(image);
        // The brush is laid out in logical pixels, so 30 image pixels at a ratio of 1.5 must
        // shrink to 20. Unscaled, the ellipse would show only the upper left part of the picture.
        brush.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.fillPath(ellipse, brush);
    }
    if (underMouse() || isDown())
        painter.fillPath(ellipse, veilColor);
}

void KTilboUserAvatar::drawMaskedPicture(QPainter &painter, const QRect &rect, const QPixmap &picture)
{
    QImage image = transparentImage(rect.size());
    if (QPainter cutter; !image.isNull() && cutter.begin(&image)) {
        cutter.drawPixmap(image.rect(), QIcon(":/icons/mask_ellipse.svg").pixmap(rect.size()));
        // SourceOut keeps the picture only where the image is still transparent, which is why the
        // mask has to be drawn first.
        cutter.setCompositionMode(QPainter::CompositionMode_SourceOut);
        cutter.drawPixmap(image.rect(), picture);
    }
    painter.drawImage(rect, image);
    painter.setPen(QPen(Qt::transparent, KLiteStyle::dpiScaled(2), Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.drawEllipse(rect);
}

#include "moc_ktilbouseravatar.cpp"
