/*
 * Looks up colours, lengths and font settings in the current skin for the widget it is attached
 * to. The lookups meet in themeValue(), which tries the widget's theme class and then the base
 * class given at construction. Without a skin, colours come out invalid and numbers are read as 0.
 * applyThemeClass() stores the class on the widget before it reads the font settings.
 */
#include "dizaver/klitethemesupports.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitestyle.h"
#include "dizaver/kskin.h"
#include "standin/host/look/currentskin.h"
#include "standin/host/look/panel.h"

#include <QWidget>

KLiteThemeSupports::KLiteThemeSupports(QWidget *widget, const QString &baseClass)
    : m_widget(widget)
    , m_baseClass(baseClass)
{}

void KLiteThemeSupports::applyThemeClass(const QString &themeClass, bool repaintNow)
{
    m_widget->setProperty(KDrawHelper::Prop_ThemeClassName, themeClass);

    QFont font = m_widget->font();
    // Without a positive size the font keeps its own. Boldness is tested for validity instead,
    // because false is a real setting.
    if (const int size = themeLength("font-size"); size > 0)
        font.setPixelSize(size);
    if (const QVariant bold = themeValue("font-bold"); bold.isValid())
        font.setBold(bold.toBool());
    m_widget->setFont(font);

    m_widget->updateGeometry();
    if (repaintNow)
        m_widget->repaint();
    else
        m_widget->update();
}

QColor KLiteThemeSupports::themeColor(const QString &property, QStyle::State state) const
{
    const bool enabled = state & QStyle::State_Enabled;
    // Listed by priority: the first variant that applies and has a value wins. An enabled, checked
    // widget under the mouse tries "-checked", then "-hover", then the bare property. A disabled
    // one skips pressed and hover.
    const std::pair<bool, const char *> variants[] = {
        {!enabled, "-disabled"},
        {state & QStyle::State_On, "-checked"},
        {enabled && (state & QStyle::State_Sunken), "-pressed"},
        {enabled && (state & QStyle::State_MouseOver), "-hover"},
        {true, ""},
    };
    for (const auto &[applies, suffix] : variants) {
        if (const QVariant value = applies ? themeValue(property + suffix) : QVariant(); value.isValid())
            return QColor(value.toString());
    }
    return {};
}

int KLiteThemeSupports::themeLength(const QString &property) const
{
    return dp(themeValue(property).toInt());
}

void KLiteThemeSupports::drawThemePanel(QPainter *painter, const QRect &rect, int radius, QStyle::State state) const
{
    standin::drawPanel(painter, rect, radius, themeColor("background", state), themeColor("border", state));
}

int KLiteThemeSupports::controlHeight(SizeType sizeType)
{
    // Indexed by the enum's value, so the order must match SizeType and the value must lie between
    // 0 and 3.
    constexpr int heights[] = {20, 24, 28, 32};
    return dp(heights[static_cast<int>(sizeType)]);
}

QVariant KLiteThemeSupports::themeValue(const QString &property) const
{
    const KSkin *skin = standin::currentSkin();
    if (!skin)
        return {};
    const QVariant value = skin->value(KDrawHelper::getObjectThemeClassName(m_widget), property);
    // The fallback works per property: a theme class may set one colour and take the rest from the
    // base class.
    return value.isValid() ? value : skin->value(m_baseClass, property);
}
