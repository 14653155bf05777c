/*
 * Builds the row above a gallery and the check boxes for the document theme. The boxes hold no
 * setting of their own: a toggle writes to the shared style state, whose change signal then
 * updates the boxes that are connected to it. The row can be made for a new page or inserted into
 * the dialog's existing chart page, where the filter is also connected to the gallery.
 */
#include "shell/gallery/gallerytoolbar.h"

#include "dizaver/klitecheckbox.h"
#include "dizaver/klitestyle.h"
#include "dizaver/krtlhelper.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "shell/gallery/gallerycontrols.h"
#include "shell/gallery/kxcharttypegalleryview.h"
#include "telemetry/kxchartdialogbuttonreporter.h"
#include "widgets/controls/kxliteradiogroup.h"
#include "widgets/feedback/litetooltip.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>

namespace {

// Makes a box that follows the shared switch but does not set it yet. The two public creators add
// the writing half, after the initial state is in place.
KLiteCheckBox *createDocThemeCheckBox(QWidget *parent)
{
    auto *box = new KLiteCheckBox(parent, KLiteCheckBox::SizeType::Small);
    box->setCursor(Qt::PointingHandCursor);
    box->setText(QCoreApplication::translate("KxChartDlgOnlineChartCommand", "Use Document Theme"));
    box->setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
    box->setContentsMargins(KLiteStyle::dpiScaledMargins(-3, 0, -3, 0));
    if (const auto *state = KxOnlineChartStyleControll::instance()) {
        // Nothing listens to toggled() at this point, so taking over the state does not write it
        // back.
        box->setChecked(state->isUseDocTheme());
        // This closes a loop from toggle to state to box. It ends here because setChecked() emits
        // toggled() only when the value really changes.
        QObject::connect(state, &KxOnlineChartStyleControll::useDocThemeChanged, box, &QCheckBox::setChecked);
    }

    box->setProperty("{is_doctype}", QString(""));
    box->setProperty("{chart_category}", QString(""));
    KxChartDialogButtonReporter::install("is_doctype@category", box);
    installLiteTooltip(box, QCoreApplication::translate("KxChartDlgOnlineChartCommand",
                                                        "Automatic use the current document theme: color, font, etc.\n"
                                                        "Some of the templates do not support yet."));
    return box;
}

void setUseDocTheme(bool on)
{
    if (auto *state = KxOnlineChartStyleControll::instance())
        state->setUseDocTheme(on);
}

} // namespace

KLiteCheckBox *createToolbarDocThemeCheckBox(QWidget *parent)
{
    KLiteCheckBox *box = createDocThemeCheckBox(parent);
    // The object name follows the state: a checked box is "apply_theme", an unchecked one
    // "un_apply_theme". Code that looks the box up by name has to allow for both.
    const auto rename = [box](bool checked) { box->setObjectName(checked ? "apply_theme" : "un_apply_theme"); };
    // Needed once by hand, as toggled() will not report the state the box starts with.
    rename(box->isChecked());
    QObject::connect(box, &QCheckBox::toggled, box, rename);
    // Connected after the renaming, and Qt calls slots in the order of connection, so the box has
    // its new name before listeners of the switch run.
    QObject::connect(box, &QCheckBox::toggled, box, setUseDocTheme);
    return box;
}

KLiteCheckBox *createUserTabDocThemeCheckBox(QWidget *parent)
{
    KLiteCheckBox *box = createDocThemeCheckBox(parent);
    box->setObjectName("user_apply_theme");
    QObject::connect(box, &QCheckBox::toggled, box, setUseDocTheme);
    return box;
}

QWidget *createGalleryToolbar(QWidget *parent)
{
    auto *toolbar = new QWidget(parent);
    toolbar->setObjectName("toolbar");
    toolbar->setFixedHeight(dp(24));

    auto *layout = new QHBoxLayout(toolbar);
    // The margins are written for a left-to-right layout, and the helper turns them into visual
    // ones.
    layout->setContentsMargins(KRTLHelper::toVisualMargins(KLiteStyle::dpiScaledMargins(0, 0, 26, 0)));
    layout->setSpacing(dp(10));
    // Adding a widget to the layout makes it a child of the toolbar, whatever parent it was
    // created with. Lookups through toolbar->findChild() depend on this.
    layout->addWidget(createPaymentTypeFilter(parent));
    layout->addStretch();
    layout->addWidget(createToolbarDocThemeCheckBox(parent));
    return toolbar;
}

// Call it once per dialog and after the chart page has its layout. A second call would insert a
// second row, and a page that is absent or has no QVBoxLayout is left alone.
void installChartPageToolbar(QDialog *dialog)
{
    auto *page = dialog->findChild<QWidget *>("chartpage");
    auto *layout = page ? qobject_cast<QVBoxLayout *>(page->layout()) : nullptr;
    if (!layout)
        return;

    QWidget *toolbar = createGalleryToolbar(page);
    layout->insertWidget(0, toolbar);

    const auto *filter = toolbar->findChild<KxLiteRadioGroup *>("screen_paymenttype");
    // The base constructor gives "onlinepreview" to galleries of other kinds too, so the type is
    // needed to pick the right one.
    const auto *gallery = dialog->findChild<KxChartTypeGalleryView *>("onlinepreview");
    if (filter && gallery)
        QObject::connect(filter, &KxLiteRadioGroup::currentIndexChanged, gallery,
                         &KxChartGalleryView::onMobanTypeChanged);
}
