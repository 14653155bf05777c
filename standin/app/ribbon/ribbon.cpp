#include "standin/app/ribbon/ribbon.h"

#include "dizaver/klitebutton.h"
#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"
#include "dizaver/kseparatorline.h"
#include "hullkit/kappskin.h"
#include "hullkit/kcefpopupwidgetextr.h"
#include "hullkit/kcommands.h"
#include "hullkit/kgallerycommand.h"
#include "hullkit/kgalleryview.h"
#include "hullkit/kxonlinewidget.h"
#include "standin/app/controls/controls.h"
#include "standin/app/mainwindow.h"
#include "standin/app/styles/styledropdowns.h"
#include "standin/host/core/account.h"
#include "standin/host/core/environment.h"
#include "standin/host/core/hostapplication.h"
#include "standin/host/document/document.h"

#include <QBoxLayout>
#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QMenu>
#include <QScreen>

namespace standin {
namespace {

constexpr const char *QuickInsertCategories[] = {"Column", "Line", "Pie", "Bar", "Area", "Scatter"};
constexpr int QuickInsertColumns = 3;
constexpr int ToolHeight = 62;
constexpr int InlineStyles = 4;

QWidget *createSeparator(int height)
{
    auto *line = new KSeparatorLine(nullptr, Qt::Vertical);
    line->setFixedHeight(dp(height));
    return line;
}

/// Lets content that has a short form know whether its tall one fits on the screen below the anchor.
void chooseDropDownHeight(KPopupWidget *popup, const QWidget *anchor)
{
    const int room = anchor->screen()->availableGeometry().bottom() - anchor->mapToGlobal({0, anchor->height()}).y();
    for (QWidget *widget : popup->findChildren<QWidget *>()) {
        if (widget->metaObject()->indexOfSlot("setDropMenuHeight(bool)") < 0)
            continue;
        QMetaObject::invokeMethod(widget, "setDropMenuHeight", Q_ARG(bool, true));
        if (popup->height() > room)
            QMetaObject::invokeMethod(widget, "setDropMenuHeight", Q_ARG(bool, false));
    }
}

} // namespace

Ribbon::Ribbon(MainWindow *window)
    : KLiteWidget(window)
    , m_window(window)
{
    applyThemeClass("Window-Bar");
    QBoxLayout *layout = createColumn(this);
    layout->addLayout(createTopRow());
    layout->addLayout(createToolRow());
    layout->addWidget(new KSeparatorLine);
}

QBoxLayout *Ribbon::createTopRow()
{
    KLiteLabel *title = createLabel({}, "Window-Title");
    const auto showTitle = [title, document = m_window->document()] { title->setText(document->content().title); };
    connect(m_window->document(), &Document::opened, title, showTitle);
    showTitle();

    KLiteButton *skin = createIconButton("ToggleSkin", "skin", tr("Light or dark skin"));
    connect(skin, &KLiteButton::clicked, this, [] {
        KAppSkin *current = HostApplication::instance()->skin();
        current->setDark(!current->isDark());
        Environment::setSetting("common/skin", current->isDark() ? "dark" : "light");
    });

    QBoxLayout *row = createRow(nullptr, {12, 8, 12, 6}, 4);
    row->addSpacing(dp(2));
    row->addWidget(title);
    row->addSpacing(dp(10));
    row->addWidget(createSeparator(16));
    for (const char *name : {"Save", "Undo", "Redo"})
        row->addWidget(createCommandButton(name));
    row->addStretch();
    row->addWidget(createAccountButton());
    row->addWidget(skin);
    row->addWidget(createOptionsButton());
    return row;
}

QBoxLayout *Ribbon::createToolRow()
{
    KLiteButton *insert = createCommandButton("InsertChart");
    insert->applyThemeClass("Ribbon-Primary");
    insert->setIconSize(KLiteStyle::dpiScaledSize(22, 22));
    insert->setSpacing(dp(8));
    insert->setFixedHeight(dp(ToolHeight - 4));

    QBoxLayout *tools = createColumn(nullptr, {}, 2);
    for (const char *name : {"WebChartGallery", "EditChartData"}) {
        KLiteButton *button = createCommandButton(name);
        button->setAlignment(Qt::AlignLeft);
        tools->addWidget(button);
    }

    QBoxLayout *row = createRow(nullptr, {12, 2, 12, 10}, 10);
    row->addWidget(insert);
    row->addLayout(createQuickInsertButtons());
    row->addWidget(createSeparator(ToolHeight - 14));
    row->addLayout(tools);
    row->addWidget(createSeparator(ToolHeight - 14));
    row->addWidget(createStyleGallery());
    row->addStretch();
    return row;
}

QLayout *Ribbon::createQuickInsertButtons()
{
    const KCommand *insert = m_window->commands()->command("InsertChart");
    auto *grid = new QGridLayout;
    grid->setSpacing(dp(2));
    for (const QString category : QuickInsertCategories) {
        auto *button = new KLiteButton;
        button->setObjectName("QuickInsert#" + category);
        button->setIcon(categoryIcon(category));
        button->setText(category);
        button->setAlignment(Qt::AlignLeft);
        button->setSpacing(dp(6));
        connect(insert, &KCommand::changed, button, [insert, button] { button->setEnabled(insert->isEnabled()); });
        connect(button, &KLiteButton::clicked, this, [this, button, category] { openQuickInsert(button, category); });
        const int index = grid->count();
        grid->addWidget(button, index / QuickInsertColumns, index % QuickInsertColumns);
    }
    return grid;
}

QWidget *Ribbon::createStyleGallery()
{
    auto *command = static_cast<KGalleryCommand *>(m_window->commands()->command(RibbonStylesCommand));
    KLiteWidget *frame = createPanel("Window-Frame");
    frame->setFixedHeight(dp(ToolHeight + 2));
    auto *gallery = new KGalleryView(command->dataSource(), KGalleryViewType::Inline, frame);
    gallery->setObjectName(RibbonStylesCommand);
    gallery->setColumnNum(InlineStyles);
    gallery->setMaxViewNum(InlineStyles);
    gallery->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    KLiteButton *more = createIconButton("MoreChartStyles", "chevron_down", tr("More chart styles"));
    more->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(more, &KLiteButton::clicked, this, [this, frame] { openStyles(frame); });

    QBoxLayout *row = createRow(frame, {3, 3, 3, 3}, 2);
    row->addWidget(gallery);
    row->addWidget(more);

    auto *dimming = new QGraphicsOpacityEffect(frame);
    dimming->setOpacity(0.4);
    dimming->setEnabled(false);
    frame->setGraphicsEffect(dimming);
    connect(command, &KCommand::changed, frame, [command, frame, dimming] {
        frame->setEnabled(command->isEnabled());
        dimming->setEnabled(!command->isEnabled());
    });
    return frame;
}

KLiteButton *Ribbon::createCommandButton(const QString &name)
{
    KCommand *command = m_window->commands()->command(name);
    auto *button = new KLiteButton;
    button->setObjectName(name);
    button->setSpacing(dp(6));
    command->syncCommandInfo(button);
    connect(command, &KCommand::changed, button, [command, button] {
        command->syncCommandInfo(button);
        button->updateGeometry();
    });
    connect(button, &KLiteButton::clicked, command, &KCommand::trigger);
    return button;
}

KLiteButton *Ribbon::createAccountButton()
{
    Account *account = HostApplication::instance()->account();
    auto *button = new KLiteButton;
    button->setObjectName("Account");
    button->setIcon(lineIcon("user"));
    button->setSpacing(dp(6));
    auto *menu = new QMenu(button);
    menu->addAction(tr("Sign Out"), account, &Account::signOut)->setObjectName("SignOut");

    const auto refresh = [account, button, menu] {
        button->setText(account->isSignedIn() ? account->userName() : tr("Sign In"));
        button->setMenu(account->isSignedIn() ? menu : nullptr);
    };
    connect(account, &Account::changed, button, refresh);
    refresh();
    connect(button, &KLiteButton::clicked, account, [account] {
        if (!account->isSignedIn())
            account->showSignInDialog();
    });
    return button;
}

KLiteButton *Ribbon::createOptionsButton()
{
    KLiteButton *button = createIconButton("Options", "more", tr("Options"));
    auto *menu = new QMenu(button);
    QAction *direction = menu->addAction(tr("Right-to-Left Layout"), [](bool on) {
        QGuiApplication::setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
    });
    direction->setObjectName("RightToLeft");
    direction->setCheckable(true);
    menu->addAction(tr("Release Memory"), HostApplication::instance(), &KApplication::signalReduceMemory)
        ->setObjectName("ReleaseMemory");
    connect(menu, &QMenu::aboutToShow, direction, [this, direction] { direction->setChecked(isRightToLeft()); });
    button->setMenu(menu);
    return button;
}

void Ribbon::openQuickInsert(const KLiteButton *button, const QString &category)
{
    KCommand *command = m_window->ensureCommand("PlotbayTypeQuickCommand");
    if (!command || !command->isEnabled()) {
        m_window->openInsertChartDialog(charts::chartTypeCode(category.toLower()), "insertTab_Layout");
        return;
    }

    adoptPopup(new KCefPopupWidgetExTr(this));
    m_popup->setProperty("chart_type", category);
    auto *place = new KxOnlineWidget(m_popup);
    m_popup->setContentWidget(place);
    command->requestWidget(place, KCommand::ExtendedWidget);
    chooseDropDownHeight(m_popup, button);
    m_popup->popup(button);
}

void Ribbon::openStyles(const QWidget *gallery)
{
    adoptPopup(new KPopupWidget(this));
    m_popup->setContentWidget(createRibbonStyles(m_window, m_popup));
    m_popup->popup(gallery);
}

void Ribbon::adoptPopup(KPopupWidget *popup)
{
    delete m_popup;
    m_popup = popup;
    connect(popup, &KPopupWidget::hidden, popup, &QObject::deleteLater);
    // The popup has had the pointer, so the button that opened it was never told that the pointer left.
    connect(
        popup, &KPopupWidget::hidden, this,
        [this] {
            for (QWidget *button : findChildren<KLiteButton *>()) {
                if (button->underMouse() && !button->rect().contains(button->mapFromGlobal(QCursor::pos()))) {
                    button->setAttribute(Qt::WA_UnderMouse, false);
                    button->update();
                }
            }
        },
        Qt::QueuedConnection);
}

} // namespace standin

#include "moc_ribbon.cpp"
