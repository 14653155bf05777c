/*
 * Builds a frameless modal dialog from an optional warning icon, a title, wrapped text and a row
 * with Cancel and OK, and closes it through QDialog's accept and reject. The constructor does all
 * the wiring; later setters change texts and button visibility, and the layout refits the window
 * to them. The panel is painted here, while the shadow and the dragging come from helpers attached
 * to the dialog.
 */
#include "dizaver/klitecontentdlg.h"

#include "dizaver/klitebutton.h"
#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"
#include "standin/host/lite/dropshadow.h"
#include "standin/host/lite/titledrag.h"
#include "standin/host/look/panel.h"
#include "standin/host/look/tokens.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int contentWidth = 320;
constexpr int buttonWidth = 72;

KLiteButton *createButton(QWidget *parent, const char *name, const QString &text, const char *themeClass)
{
    auto *button = new KLiteButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->applyThemeClass(themeClass);
    button->setMinimumWidth(dp(buttonWidth));
    return button;
}

} // namespace

KLiteContentDlg::KLiteContentDlg(QWidget *parent, IconType iconType)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_title(new KLiteLabel(this))
    , m_content(new KLiteLabel(this))
    , m_okButton(createButton(this, "ok", tr("OK"), "KLiteButton-Major"))
    , m_cancelButton(createButton(this, "cancel", tr("Cancel"), "KLiteButton-Minor"))
{
    setModal(true);
    m_title->applyThemeClass("KLiteContentDlg-Title");
    m_content->applyThemeClass("KLiteContentDlg-Content");
    m_content->setWordWrap(true);
    m_content->setFixedWidth(dp(contentWidth));
    connect(m_okButton, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QAbstractButton::clicked, this, &QDialog::reject);
    // OK starts with the focus, so Enter confirms until the user moves the focus to Cancel.
    m_okButton->setFocus();

    auto *icon = new QLabel(this);
    icon->setPixmap(KDrawHelper::loadIcon("reminder_surface_abnormal_l_24").pixmap(KLiteStyle::dpiScaledSize(24, 24)));
    // A hidden widget takes no part in the layout, so without a warning the title and the text
    // begin at the left margin.
    icon->setVisible(iconType == IconType::Warning);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, dp(12), 0, 0);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_okButton);

    auto *grid = new QGridLayout(this);
    // Ties the dialog to its size hint: a longer text or a hidden button resizes it, and the user
    // cannot.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(KLiteStyle::dpiScaledMargins(24, 20, 24, 20));
    grid->setSpacing(dp(10));
    grid->addWidget(icon, 0, 0);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(m_content, 1, 1);
    grid->addLayout(buttons, 2, 1);

    // The radius of 0 matches the square corners that paintEvent draws.
    new standin::DropShadow(this, {standin::tokenColor("qn-box-shadow-large"), dp(20), 0, QPoint(0, dp(4)), {}});
    // The upper strip, down to the top edge of the content, drags the dialog. Both conditions are
    // evaluated at each call, so the strip follows the layout and m_titleHitTest can change later.
    standin::dragByTitle(this, [this](const QPoint &point) { return m_titleHitTest && point.y() < m_content->y(); });
}

void KLiteContentDlg::setTitle(const QString &title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

QString KLiteContentDlg::title() const
{
    return m_title->text();
}

void KLiteContentDlg::setContent(const QString &content)
{
    m_content->setText(content);
}

QString KLiteContentDlg::content() const
{
    return m_content->text();
}

void KLiteContentDlg::setOnlyButton(ButtonType button)
{
    // The dialog's Enter handling asks which button is hidden, so Enter follows the choice made
    // here.
    m_okButton->setVisible(button == ButtonType::Ok);
    m_cancelButton->setVisible(button == ButtonType::Cancel);
}

void KLiteContentDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    standin::drawPanel(&painter, rect(), 0, standin::tokenColor("qn-color-background-top"),
                       standin::tokenColor("qn-color-line-heavy"));
}

void KLiteContentDlg::keyPressEvent(QKeyEvent *event)
{
    // Other keys keep QDialog's handling, where Escape rejects. Enter clicks Cancel if OK is
    // hidden or Cancel has the focus, and OK otherwise; going through click() reaches the same
    // accept or reject as the mouse does.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return QDialog::keyPressEvent(event);
    (m_okButton->isHidden() || m_cancelButton->hasFocus() ? m_cancelButton : m_okButton)->click();
}

#include "dizaver/moc_klitecontentdlg.cpp"
