/*
 * Lays a dimmed popup over its owner, with a picture, its details and buttons to insert, collect,
 * browse and close. showPreview() fills the widgets and shows the popup; the show event then swaps
 * a visible embedded browser for a snapshot and records the popup as the current one, and the hide
 * event undoes both. A release on the backdrop closes the popup unless it ends a drag, while the
 * content panel swallows its clicks. The buttons report through signals and leave the action to
 * the receiver, and navigation has to be enabled before showPreview(), which sets the arrow icons.
 */
#include "widgets/preview/ktilbodialogpreview.h"

#include "companions/iktilbocorelite.h"
#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"
#include "dizaver/klitewidget.h"
#include "dizaver/krtlhelper.h"
#include "dizaver/kseparatorline.h"
#include "services/companions/companions.h"
#include "services/host/theme.h"
#include "services/objects/ancestors.h"
#include "widgets/controls/ktilboimagelabel.h"
#include "widgets/preview/elidedtexttooltip.h"
#include "widgets/preview/klitemaskbutton.h"
#include "widgets/preview/ktilbodragablefilter.h"

#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// Marks a widget on which eventFilter() swallows mouse presses and releases.
constexpr char unclickableProperty[] = "unclickable";
constexpr char insertThemeClass[] = "KTilboDialogPreview-Insert";
// An alpha of 204 out of 255 dims what lies behind by 80 percent.
constexpr QColor scrimColor(13, 13, 13, 204);
constexpr int navigationButtonSide = 46;

// Setup shared by the round buttons and the text buttons. The side of the icon is given before
// scaling.
template<typename Button>
Button *createButton(QWidget *parent, const QString &name, int iconSide)
{
    auto *button = new Button(parent, KLiteButton::SizeType::Medium);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(KLiteStyle::dpiScaledSize(iconSide, iconSide));
    return button;
}

KLiteButton *createRoundButton(QWidget *parent, const QString &name, const QIcon &icon, int iconSide, int side)
{
    auto *button = createButton<KLiteMaskButton>(parent, name, iconSide);
    button->setIcon(icon);
    button->setFixedSize(KLiteStyle::dpiScaledSize(side, side));
    return button;
}

// With a parent the row becomes the layout of that widget; without one it has to be nested in
// another layout, which then owns it.
QHBoxLayout *createRow(QWidget *parent = nullptr)
{
    auto *row = new QHBoxLayout(parent);
    row->setContentsMargins({});
    row->setSpacing(0);
    return row;
}

} // namespace

KTilboDialogPreview::KTilboDialogPreview(QWidget *owner)
    : QWidget(owner)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    setProperty("hasLoadState", true);
    // Not even an owner that has yet to be shown brings the popup up; only showPreview() does.
    hide();
    installEventFilter(new KTilboDragableFilter(owner ? owner : this));
    if (owner) {
        setFixedSize(owner->size());
        // From here on eventFilter() keeps the popup at the size of its owner.
        owner->installEventFilter(this);
        // Null if the owner has no such child at this time; showing and hiding then skip the
        // snapshot and the swap.
        m_relatedWidget = owner->findChild<QWidget *>("chartUser");
    }
    buildUi();
    // The slot is connected by name, so the compiler does not notice if onUserInfoChanged() is
    // renamed or its parameters change. Without an account object the insert button is still
    // updated by showPreview().
    if (IKTilboAccount *account = tilboAccount())
        account->connectLoginStatusChanged(this, SLOT(onUserInfoChanged()));
}

void KTilboDialogPreview::showPreview(const QString &url, const QString &localPath, const QString &id,
                                      const QString &description, int resourceKind, bool loadingOnly)
{
    // With loadingOnly the address and the path are ignored, and the picture has to follow through
    // setPreviewImage() or setPreviewPixmap().
    if (loadingOnly)
        m_imageLabel->showLoading();
    else
        setPreviewImage(url, localPath);
    showPreview(id, description, resourceKind);
}

void KTilboDialogPreview::showPreview(const QPixmap &pixmap, const QString &id, const QString &description,
                                      int resourceKind)
{
    setPreviewPixmap(pixmap);
    showPreview(id, description, resourceKind);
}

// The common end of the two public variants, which have set the picture by now, so the popup does
// not open on the previous one.
void KTilboDialogPreview::showPreview(const QString &id, const QString &description, int resourceKind)
{
    // Set first, since updateInsertButton() below depends on it.
    m_resourceKind = resourceKind;
    m_idLabel->setText("ID:" + id);
    m_descriptionLabel->setText(description);
    // A disabled round button draws no disc, so taking away its icon as well makes it invisible
    // while it keeps its place in the row.
    m_previousButton->setIcon(m_previousButton->isEnabled() ? navigationIcon(false) : QIcon());
    m_nextButton->setIcon(m_nextButton->isEnabled() ? navigationIcon(true) : QIcon());
    updateInsertButton();
    show();
    setFocus();
}

void KTilboDialogPreview::setCollected(bool visible, bool collected)
{
    // The outline depends on the skin at the time of the call; the filled star is the same for
    // both skins.
    const char *outlineStar = isDarkSkin() ? ":/icons/star_dark.svg" : ":/icons/star.svg";
    m_collectButton->setVisible(visible);
    m_collectButton->setIcon(QIcon(collected ? ":/icons/star_active.svg" : outlineStar));
    m_collectButton->setText(collected ? tr("collected") : tr("collect"));
}

void KTilboDialogPreview::setLoading(bool loading)
{
    m_insertButton->setIcon(loading ? QIcon(":/icons/loading.svg") : QIcon());
    m_insertButton->setWaitingStyle(loading);
}

// Leaves the icons alone. They are brought into line by the next showPreview(), so a button
// enabled while the popup is open stays without its arrow until then.
void KTilboDialogPreview::setNavigationEnabled(bool previousEnabled, bool nextEnabled)
{
    m_previousButton->setEnabled(previousEnabled);
    m_nextButton->setEnabled(nextEnabled);
}

void KTilboDialogPreview::setPreviewPixmap(const QPixmap &pixmap)
{
    m_imageLabel->setPixmap(pixmap);
}

void KTilboDialogPreview::setPreviewImage(const QString &url, const QString &localPath)
{
    m_imageLabel->setImage(url, localPath);
}

void KTilboDialogPreview::showImageFailed()
{
    m_imageLabel->showFailed();
}

// True just while hideEvent() brings the embedded widget back, so that code run by its
// reappearance can tell this from an ordinary show.
bool KTilboDialogPreview::isRestoringRelatedWidget()
{
    return currentPreview() && currentPreview()->m_restoring;
}

void KTilboDialogPreview::onUserInfoChanged()
{
    updateInsertButton();
}

// Serves two objects: the content panel for the mouse and the owner for its size. A release that
// the panel let through would travel up to the popup and close it. The owner does not carry the
// property, so its mouse events pass.
bool KTilboDialogPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        return watched->property(unclickableProperty).toBool();

    if (event->type() == QEvent::Resize && watched == parent())
        setFixedSize(parentWidget()->size());
    return false;
}

void KTilboDialogPreview::mouseReleaseEvent(QMouseEvent *event)
{
    if (!property(KTilboDragableFilter::draggingProperty).toBool()) {
        close();
        return;
    }
    // Cleared after a drag, so that the next plain click closes the popup again.
    setProperty(KTilboDragableFilter::draggingProperty, false);
    QWidget::mouseReleaseEvent(event);
}

void KTilboDialogPreview::paintEvent(QPaintEvent *)
{
    // The corner radius comes from the theme class of the owner, so the backdrop keeps to the
    // rounded corners of the dialog below.
    const QString ownerClass = KDrawHelper::getObjectThemeClassName(parent());
    const int radius = dp(KDrawHelper::getHintFromTheme(ownerClass, KDrawHelper::Prop_BorderRadius));
    const QPainterPath backdrop = KDrawHelper::getBoundPath(rect(), radius);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_snapshot.isNull()) {
        // The clip keeps the square snapshot inside the rounded outline. The dimming is painted
        // afterwards and covers the snapshot too.
        painter.setClipPath(backdrop);
        painter.drawPixmap(0, 0, m_snapshot);
    }
    painter.fillPath(backdrop, scrimColor);
}

void KTilboDialogPreview::showEvent(QShowEvent *)
{
    // Remembered for hideEvent(), so that a widget which was already hidden is not shown on
    // closing.
    if (m_relatedWidget)
        m_relatedWidgetWasVisible = m_relatedWidget->isVisible();

    // An embedded browser would paint over the popup, so a picture of the dialog stands in for it.
    if (m_relatedWidget && m_relatedWidgetWasVisible) {
        if (const auto *dialog = nearest<QDialog>(this)) {
            // Window 0 stands for the whole screen, so the corner is needed in global coordinates.
            const QPoint corner = dialog->mapToGlobal(QPoint());
            m_snapshot = QGuiApplication::primaryScreen()->grabWindow(0, corner.x(), corner.y(), dialog->width(),
                                                                      dialog->height());
        }
        // Hidden after the grab, since the snapshot would otherwise lack the very content it
        // stands in for.
        m_relatedWidget->setVisible(false);
    }
    currentPreview() = this;
}

void KTilboDialogPreview::hideEvent(QHideEvent *event)
{
    // Sent while the popup is still the current one and the embedded widget is still hidden.
    emit aboutToHide();
    QWidget::hideEvent(event);
    if (m_relatedWidget && m_relatedWidgetWasVisible) {
        // The flag encloses the call because showing the widget runs its event handlers at once,
        // and they may ask isRestoringRelatedWidget().
        m_restoring = true;
        m_relatedWidget->setVisible(true);
        m_restoring = false;
    }
    m_snapshot = QPixmap();
    // Reset last, because isRestoringRelatedWidget() finds the flag through this pointer.
    currentPreview() = nullptr;
}

// One pointer shared by the whole class, returned by reference so that the event handlers can
// assign it. It turns null by itself if the popup is deleted.
QPointer<KTilboDialogPreview> &KTilboDialogPreview::currentPreview()
{
    static QPointer<KTilboDialogPreview> preview;
    return preview;
}

QIcon KTilboDialogPreview::navigationIcon(bool next)
{
    // The arrows swap in a right-to-left layout: the next button then takes the picture of the
    // previous one. Its signal stays the same.
    return QIcon(next != KRTLHelper::isRightToLeft() ? ":/icons/preview_next.svg" : ":/icons/preview_prev.svg");
}

void KTilboDialogPreview::buildUi()
{
    const auto createNavigationButton = [this](const QString &name, bool next) {
        KLiteButton *button =
            createRoundButton(this, name, navigationIcon(next), navigationButtonSide, navigationButtonSide);
        // Both directions start disabled until setNavigationEnabled() says otherwise.
        button->setEnabled(false);
        connect(button, &QAbstractButton::clicked, this,
                next ? &KTilboDialogPreview::nextClicked : &KTilboDialogPreview::prevClicked);
        return button;
    };
    m_previousButton = createNavigationButton("previous@operate", false);
    m_nextButton = createNavigationButton("next@operate", true);

    KLiteButton *closeButton = createRoundButton(this, "close@operate", QIcon(":/icons/preview_close.svg"), 16, 34);
    connect(closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    QHBoxLayout *closeRow = createRow();
    closeRow->addWidget(closeButton, 0, Qt::AlignRight);

    // The stretches on both sides keep the panel in the middle, and the arrows at the outer edges.
    QHBoxLayout *navigationRow = createRow();
    navigationRow->addWidget(m_previousButton);
    navigationRow->addStretch();
    navigationRow->addWidget(createContentPanel());
    navigationRow->addStretch();
    navigationRow->addWidget(m_nextButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(KLiteStyle::dpiScaledMargins(24, 16, 24, 24));
    layout->setSpacing(0);
    layout->addLayout(closeRow);
    layout->addSpacing(dp(10));
    layout->addStretch();
    layout->addLayout(navigationRow);
    // The 44 balance the close button of 34 and the gap of 10 above, so the two equal stretches
    // center the panel between the upper and the lower margin.
    layout->addSpacing(dp(44));
    layout->addStretch();
}

QWidget *KTilboDialogPreview::createContentPanel()
{
    auto *panel = new KLiteWidget(this);
    panel->applyThemeClass("KTilboDialogPreview-Content");
    // The property and the filter belong together: without either, a click beside the picture
    // would close the popup.
    panel->setProperty(unclickableProperty, true);
    panel->installEventFilter(this);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(KLiteStyle::dpiScaledMargins(16, 16, 16, 16));
    layout->setSpacing(dp(16));
    // Built before the row is limited, because its fixed width of 688, before scaling, is the
    // limit.
    QWidget *imageFrame = createImageFrame();
    QWidget *infoRow = createInfoRow();
    // A long description is elided rather than widening the panel beyond the picture.
    infoRow->setMaximumWidth(imageFrame->width());
    layout->addWidget(imageFrame);
    layout->addWidget(infoRow);
    return panel;
}

QWidget *KTilboDialogPreview::createImageFrame()
{
    m_imageLabel = new KTilboImageLabel(this);
    m_imageLabel->setBorderRadius(dp(6));
    m_imageLabel->setBusyIndicatorSize(KLiteStyle::dpiScaledSize(48, 48));
    m_imageLabel->setFixedSize(KLiteStyle::dpiScaledSize(684, 384));
    m_imageLabel->setPlaceholderColor(commonThemePaletteColor("qn-color-fill-light"));
    connect(m_imageLabel, &KTilboImageLabel::imageLoad, this, &KTilboDialogPreview::loadFinish);

    auto *frame = new KLiteWidget(this);
    frame->applyThemeClass("KTilboDialogPreview-Image");
    // The picture of 684 by 384 plus a border of 2 on every side.
    frame->setFixedSize(KLiteStyle::dpiScaledSize(688, 388));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(KLiteStyle::dpiScaledMargins(2, 2, 2, 2));
    layout->addWidget(m_imageLabel);
    return frame;
}

QWidget *KTilboDialogPreview::createInfoRow()
{
    m_idLabel = new KLiteLabel(this);
    m_idLabel->applyThemeClass("KTilboDialogPreview-ID");
    // The ID keeps its full width, so a lack of space is taken from the description.
    m_idLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_descriptionLabel = new KLiteLabel(this);
    m_descriptionLabel->applyThemeClass("KTilboDialogPreview-Desc");
    m_descriptionLabel->setBold(true);

    m_insertButton = createButton<KLiteButton>(this, "use_btn@operate", 16);
    m_insertButton->setTextAutoElide(true);
    m_insertButton->setText(tr("insert chart"));
    m_insertButton->setFixedSize(KLiteStyle::dpiScaledSize(140, 32));
    m_insertButton->applyThemeClass(insertThemeClass);
    // Comes after the text and the fixed size, because it measures one against the other.
    setElidedTextTooltip(m_insertButton);
    connect(m_insertButton, &QAbstractButton::clicked, this, &KTilboDialogPreview::insertClicked);

    m_collectButton = createButton<KLiteButton>(this, "collect@operate", 16);
    m_collectButton->setFixedHeight(dp(32));
    m_collectButton->applyThemeClass("KLiteButton-Minor");
    // Hidden until the caller knows whether the item can be collected.
    setCollected(false, false);
    connect(m_collectButton, &QAbstractButton::clicked, this, &KTilboDialogPreview::collectClicked);

    auto *separator = new KSeparatorLine(this, Qt::Vertical);
    separator->setFixedHeight(dp(16));
    separator->setProperty(KDrawHelper::Prop_ThemeClassName, "KSeparatorLine-Regular");

    auto *infoRow = new KLiteWidget(this);
    QHBoxLayout *row = createRow(infoRow);
    row->addWidget(m_descriptionLabel);
    row->addSpacing(dp(8));
    row->addWidget(separator);
    row->addSpacing(dp(8));
    row->addWidget(m_idLabel);
    // Takes up the spare width, which keeps the details at one end and the buttons at the other.
    row->addStretch();
    row->addWidget(m_collectButton);
    row->addSpacing(dp(8));
    row->addWidget(m_insertButton);
    return infoRow;
}

// Runs on each preview and on each change of the login, so the label also follows a login made
// while the popup is open.
void KTilboDialogPreview::updateInsertButton()
{
    // Kinds outside this range keep the label they find.
    if (m_resourceKind >= Standard && m_resourceKind <= Premium) {
        const IKTilboAccount *account = tilboAccount();
        // A free resource needs no login. For the others a missing account object counts as logged
        // out. Just the label depends on this: the button stays enabled, and a click emits
        // insertClicked() in both cases.
        const bool mayInsert = m_resourceKind == Free || (account && account->isLogin());
        m_insertButton->setText(mayInsert ? tr("insert chart") : tr("please login"));
        m_insertButton->applyThemeClass(insertThemeClass);
        // Measured again, since the new text may be too long where the old one fitted.
        setElidedTextTooltip(m_insertButton);
    }
    m_insertButton->update();
}

#include "moc_ktilbodialogpreview.cpp"
