/*
 * Shows the page for a failed load: a picture, a message and a button whose click is passed on as
 * retryDownload. Equal stretches above and below keep the group in the vertical middle. Each
 * resize decides whether the page is high enough for the picture.
 */
#include "hullkit/klitepluginloadfailedwidget.h"

#include "dizaver/klitebutton.h"
#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"

#include <QVBoxLayout>

static constexpr int leastHeightForPicture = 200;

KLitePluginLoadFailedWidget::KLitePluginLoadFailedWidget(QWidget *parent, const QString &text)
    : QWidget(parent)
    , m_picture(new QLabel(this))
    , m_text(new KLiteLabel(text, this))
{
    m_picture->setPixmap(
        KDrawHelper::loadIcon("placeholder_errorpage_100").pixmap(KLiteStyle::dpiScaledSize(100, 100)));
    // Until there is known to be room, the picture must not count towards the page's minimum size.
    m_picture->hide();
    m_text->applyThemeClass("KLiteLabel-Secondary");
    m_text->setAlignment(Qt::AlignCenter);

    auto *retry = new KLiteButton(this);
    retry->setObjectName("retry");
    retry->setText(tr("Retry"));
    retry->setCursor(Qt::PointingHandCursor);
    retry->applyThemeClass("KLiteButton-Minor");
    connect(retry, &QAbstractButton::clicked, this, &KLitePluginLoadFailedWidget::retryDownload);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(KLiteStyle::dpiScaledMargins(8, 0, 8, 0));
    layout->setSpacing(dp(10));
    layout->addStretch();
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    // Added without an alignment, the text gets the full page width and centres itself within it;
    // the picture and the button keep their own width.
    layout->addWidget(m_text);
    layout->addWidget(retry, 0, Qt::AlignHCenter);
    layout->addStretch();
}

QString KLitePluginLoadFailedWidget::text() const
{
    return m_text->text();
}

void KLitePluginLoadFailedWidget::resizeEvent(QResizeEvent *)
{
    // At a height of 199 dp the text and button stand alone; from 200 dp the picture joins them.
    m_picture->setVisible(height() >= dp(leastHeightForPicture));
}

#include "hullkit/moc_klitepluginloadfailedwidget.cpp"
