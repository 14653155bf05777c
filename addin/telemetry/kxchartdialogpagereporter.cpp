#include "telemetry/kxchartdialogpagereporter.h"

#include "dizaver/kccsettings.h"
#include "dizaver/klitebutton.h"
#include "services/companions/chartservice.h"
#include "services/dialog/insertchartdialog.h"
#include "services/objects/ancestors.h"
#include "services/util/smallservices.h"
#include "telemetry/chartreports.h"
#include "telemetry/kxchartdialogbuttonreporter.h"
#include "telemetry/reportfields.h"

#include <QDialog>
#include <QEvent>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr char galleryPage[] = "@chartwins_classpage";
constexpr char userPage[] = "@my_resource";
constexpr char otherChartPage[] = "@other_chart";

struct Entrance
{
    const char *layout;
    const char *code;
};

constexpr char slideMasterLayout[] = "slideplaceholder_Layout";

constexpr Entrance entrances[] = {
    {"popupMenu_Layout", "popup_insert_btn"},
    {"cellPopupMenu_Layout", "rclick_chart"},
    {"insertPopupMenu_Layout", "classicinsert_chart"},
    {"chartPopupMenu_Layout", "rclick_changechart"},
    {"chartSeriesPopupMenu_Layout", "rclick_changechartseries"},
    {"insertTab_Layout", "insert_chart_icon"},
    {"insertTabMenu_Layout", "insert_chart_menu"},
    {"chartToolTab_Layout", "charttool_chart_btn"},
    {"officialTab_Layout", "officialtab_insert_btn"},
    {"pivottableTab_Layout", "pivottab_insert_btn"},
    {slideMasterLayout, "vyxslide_chart"},
};

QString entranceOfLayout(const QString &layout)
{
    for (const Entrance &entrance : entrances) {
        if (layout == entrance.layout)
            return entrance.code;
    }
    return layout;
}

// The host leaves the name of the menu that opened the dialog in a setting. It holds for one dialog only.
QString takeEntranceLayout()
{
    constexpr char key[] = "plotbay/dialog/entrance";
    KCCPluginsSettings settings;
    const QString layout = settings.value(key).toString();
    settings.setValue(key, QString());
    return layout.isEmpty() ? "rknull" : layout;
}

// The dialog and the galleries are known by signature only, and need not have every signal.
void connectIfPresent(const QObject *sender, const char *signal, const QObject *receiver, const char *slot)
{
    if (sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1)) >= 0)
        QObject::connect(sender, signal, receiver, slot);
}

QList<KLiteButton *> navButtons(const QObject *dialog, const QString &kind)
{
    return dialog->findChildren<KLiteButton *>(QRegularExpression(QString("^%1#.*$").arg(kind)));
}

std::optional<QString> navKey(const QObject *button)
{
    const QStringList parts = button->objectName().split('#');
    return parts.size() == 2 ? std::optional(parts[1]) : std::nullopt;
}

KChartReportInfo otherChartButtonInfo(QObject *dialog)
{
    return makeButtonReportInfo("category@other_chart", "first_nav", dialog, {{"first_cat_name", "other_chart"}});
}

KReportFields categoryPlaceholders()
{
    return placeholders({"first_cat_name", "second_cat_name"});
}

} // namespace

KxChartDialogPageReporter::KxChartDialogPageReporter(QObject *dialog)
    : KxChartPageReporter(dialog, {})
{
    if (!dialog)
        return;

    initEntrance();
    dialog->setProperty("entry_id", newIdString());
    dialog->setProperty("track_id", newIdString());
    dialog->installEventFilter(this);
    connectDialog();
    hookFirstNavButtons();
    if (const int code = dialog->property("charttype").toInt())
        onChartTypeChanged(code, {});
}

void KxChartDialogPageReporter::initEntrance()
{
    const QString layout = takeEntranceLayout();
    dialog()->setProperty("entrance", entranceOfLayout(isSlideMasterDialog(dialog()) ? slideMasterLayout : layout));
}

void KxChartDialogPageReporter::connectDialog()
{
    connectIfPresent(dialog(), SIGNAL(loadOnlineChart()), this, SLOT(onChartTypeRecent()));
    connectIfPresent(dialog(), SIGNAL(loadOnlineChart(QVariantMap)), this, SLOT(onChartTypeDychart(QVariantMap)));
    connectIfPresent(dialog(), SIGNAL(chartSceneChanged(QVariantMap)), this, SLOT(onChartSceneChanged(QVariantMap)));
    connectIfPresent(dialog(), SIGNAL(chartOperationChanged(QString)), this, SLOT(onOperationChanged(QString)));

    const auto *preview = dialog()->findChild<QWidget *>("chartPreview");
    if (!preview)
        return;
    for (const QWidget *widget : preview->findChildren<QWidget *>()) {
        if (widget->inherits("KxChartTypeGalleryView")) {
            connect(widget, SIGNAL(sigChartTypeChanged(int, QString)), this, SLOT(onChartTypeChanged(int, QString)));
            break;
        }
    }
    if (const auto *area = preview->findChild<QScrollArea *>())
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &KxChartDialogPageReporter::onScrollBarChanged);
}

void KxChartDialogPageReporter::hookFirstNavButtons()
{
    for (KLiteButton *button : navButtons(dialog(), "globalNavBtn")) {
        const auto key = navKey(button);
        if (!key)
            continue;
        button->setProperty("{first_cat_name}", *key);
        KxChartDialogButtonReporter::install("first_nav@category", button);
    }
}

void KxChartDialogPageReporter::hookSecondNavButtons()
{
    constexpr char reporterName[] = "second_nav_reporter";
    if (!dialog())
        return;

    for (KLiteButton *button : navButtons(dialog(), "sliderNavBtn")) {
        const auto key = navKey(button);
        if (!key || button->findChild<QObject *>(reporterName))
            continue;
        if (auto *service = tilboChartService())
            button->setProperty("{first_cat_name}", service->displayName(*key));
        button->setProperty("{second_cat_name}", *key);
        KxChartDialogButtonReporter::install("second_nav@category", button)->setObjectName(reporterName);
    }
}

QString KxChartDialogPageReporter::currentNox()
{
    return pagePath().isEmpty() ? QString() : widgetPageNox(this);
}

void KxChartDialogPageReporter::setOtherChartButton(QWidget *button)
{
    if (!button)
        return;
    m_otherChartButton = button;
    button->installEventFilter(this);
    reportButtonDisplay(otherChartButtonInfo(dialog()));
}

bool KxChartDialogPageReporter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == m_otherChartButton) {
        onShowOtherChart();
    } else if (event->type() == QEvent::Hide) {
        reportStay();
        reportScroll();
    }
    return false;
}

void KxChartDialogPageReporter::reportStay()
{
    KxChartPageReporter::reportStay();
    m_preNoxPath = currentNox();
}

void KxChartDialogPageReporter::reportDisplay()
{
    if (pagePath().isEmpty())
        return;
    const bool hasCategory = !m_firstCategory.isEmpty() || !m_secondCategory.isEmpty();
    reportPageDisplay(makePageReportInfo(this, pagePath(), hasCategory ? categoryPlaceholders() : KReportFields()));
}

void KxChartDialogPageReporter::reportScroll()
{
    if (pagePath().isEmpty() || m_scrollCount == 0)
        return;
    postChartReport("tilbo_chart_scroll", {makePageReportInfo(this, pagePath(), categoryPlaceholders()), "page"},
                    {{"scroll_number", QString::number(m_scrollCount)}});
}

void KxChartDialogPageReporter::enterPage(const QString &pagePath, const QString &firstCategory,
                                          const QString &secondCategory)
{
    setPagePath(pagePath);
    m_firstCategory = firstCategory;
    m_secondCategory = secondCategory;
    restartTimer();
    reportDisplay();
}

void KxChartDialogPageReporter::enterGalleryPage(const QString &firstCategory, const QString &secondCategory)
{
    m_scrollCount = 0;
    enterPage(galleryPage, firstCategory, secondCategory);
}

void KxChartDialogPageReporter::onChartTypeRecent()
{
    reportStay();
    enterPage(userPage);
}

void KxChartDialogPageReporter::onChartTypeDychart(const QVariantMap &)
{
    reportStay();
    enterPage(otherChartPage);
}

void KxChartDialogPageReporter::onShowOtherChart()
{
    onChartTypeDychart({});
    reportButtonClick(otherChartButtonInfo(dialog()));
}

void KxChartDialogPageReporter::onChartTypeChanged(int code, const QString &)
{
    reportStay();
    reportScroll();
    if (auto *service = tilboChartService()) {
        const QString type = service->chartTypeName(code);
        enterGalleryPage(service->displayName(type), type);
    } else {
        enterGalleryPage(m_firstCategory, m_secondCategory);
    }
    hookSecondNavButtons();
}

void KxChartDialogPageReporter::onChartSceneChanged(const QVariantMap &scene)
{
    reportStay();
    reportScroll();
    enterGalleryPage(scene.value("title").toString(), {});
}

void KxChartDialogPageReporter::onOperationChanged(const QString &type)
{
    reportStay();
    reportScroll();
    if (const QVariantMap info = operationNavInfo(type); !info.isEmpty())
        enterGalleryPage(info.value("root_title").toString(), info.value("title").toString());
}

QVariantMap KxChartDialogPageReporter::operationNavInfo(const QString &type) const
{
    if (!dialog())
        return {};
    for (const KLiteButton *button : navButtons(dialog(), "sliderOperationNavBtn")) {
        if (button->property("type").toString().compare(type, Qt::CaseInsensitive) == 0)
            return {
                {"type", type}, {"title", button->property("title")}, {"root_title", button->property("root_title")}};
    }
    return {};
}

void KxChartDialogPageReporter::onScrollBarChanged()
{
    ++m_scrollCount;
}

KxChartDialogPageReporter *installDialogPageReporter(QObject *dialog)
{
    if (!dialog || dialog->findChild<KxChartDialogPageReporter *>())
        return nullptr;
    return new KxChartDialogPageReporter(dialog);
}

KxChartDialogPageReporter *dialogPageReporterOf(QObject *widget)
{
    const auto *dialog = nearest<QDialog>(widget);
    return dialog ? dialog->findChild<KxChartDialogPageReporter *>() : nullptr;
}

QString dialogPageNox(QObject *widget)
{
    auto *reporter = dialogPageReporterOf(widget);
    return reporter ? reporter->currentNox() : QString();
}

QString dialogPageReporterValue(QObject *widget)
{
    const auto *reporter = dialogPageReporterOf(widget);
    return reporter ? reporter->preNox() : QString();
}

#include "moc_kxchartdialogpagereporter.cpp"
