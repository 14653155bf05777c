#include "hullkit/kappskin.h"

#include "dizaver/kdrawhelper.h"
#include "standin/host/look/flatstyle.h"
#include "standin/host/look/tokens.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr char iconColorGroupProperty[] = "iconColorGroup";
constexpr int fontPointSize = 9;

struct RoleToken
{
    QPalette::ColorRole role;
    const char *token;
};

constexpr RoleToken roleTokens[] = {
    {QPalette::Window, "qn-color-background-bottom"},
    {QPalette::Base, "qn-color-background-top"},
    {QPalette::AlternateBase, "qn-color-background-base"},
    {QPalette::Button, "qn-color-background-top"},
    {QPalette::WindowText, "qn-color-text-primary"},
    {QPalette::Text, "qn-color-text-primary"},
    {QPalette::ButtonText, "qn-color-text-primary"},
    {QPalette::BrightText, "qn-color-text-on-accent"},
    {QPalette::PlaceholderText, "qn-color-text-tertiary"},
    {QPalette::Highlight, "qn-color-accent"},
    {QPalette::HighlightedText, "qn-color-text-on-accent"},
    {QPalette::Link, "qn-color-text-accent"},
    {QPalette::LinkVisited, "qn-color-text-accent"},
    {QPalette::ToolTipBase, "qn-color-background-tip"},
    {QPalette::ToolTipText, "qn-color-text-on-accent"},
    {QPalette::Light, "qn-color-background-top"},
    {QPalette::Midlight, "qn-color-line-light"},
    {QPalette::Mid, "qn-color-line-regular"},
    {QPalette::Dark, "qn-color-line-heavy"},
    {QPalette::Shadow, "qn-box-shadow-large"},
};

} // namespace

KAppSkin::KAppSkin(QObject *application, bool dark)
    : KSkin(application)
{
    m_dark = dark;
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setStyle(new standin::FlatStyle);

    QFont font("Noto Sans", fontPointSize);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    // Add-ins ask for this family by name; where it is missing they should still match their surroundings.
    QFont::insertSubstitution("microsoft yahei", font.family());
    applyPalette();
}

void KAppSkin::setDark(bool dark)
{
    if (dark == m_dark)
        return;

    m_dark = dark;
    applyPalette();
    for (QWidget *widget : QApplication::allWidgets())
        widget->update();
    emit skinChanged();
}

void KAppSkin::regIconColorGroupObject(QObject *object, const QString &group)
{
    if (object)
        object->setProperty(iconColorGroupProperty, group);
}

QIcon KAppSkin::bindIconColor(const QIcon &icon, const QObject *object) const
{
    const QString group = object ? object->property(iconColorGroupProperty).toString() : QString();
    return group.isEmpty() ? icon : KDrawHelper::bindIconStyleColor(icon, group + "_IconColor");
}

void KAppSkin::applyPalette()
{
    QPalette palette;
    for (const auto &[role, token] : roleTokens)
        palette.setColor(role, standin::tokenColor(token));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, standin::tokenColor("qn-color-text-disabled"));
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
}

#include "hullkit/moc_kappskin.cpp"
