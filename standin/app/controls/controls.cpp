/*
 * Builds the plain widgets, icons and layouts that the user interface shares. Margins and spacings
 * pass through dp() here, so callers give unscaled numbers; the widgets come without a parent, and
 * the caller has to place them in one.
 */
#include "standin/app/controls/controls.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitebutton.h"
#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"
#include "dizaver/klitewidget.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace standin {

QIcon lineIcon(const QString &name)
{
    return KDrawHelper::bindIconStyleColor(KDrawHelper::loadIcon(name), "Default_IconColor");
}

QIcon categoryIcon(const QString &category)
{
    // The category Column leads to the icon chart_column.
    return lineIcon("chart_" + category.toLower());
}

KLiteButton *createIconButton(const QString &objectName, const QString &iconName, const QString &text)
{
    auto *button = new KLiteButton;
    button->setObjectName(objectName);
    button->setIcon(lineIcon(iconName));
    button->setToolTip(text);
    button->setAccessibleName(text);
    return button;
}

KLiteLabel *createLabel(const QString &text, const QString &themeClass)
{
    auto *label = new KLiteLabel(text);
    label->applyThemeClass(themeClass);
    return label;
}

KLiteWidget *createPanel(const QString &themeClass)
{
    auto *panel = new KLiteWidget;
    panel->applyThemeClass(themeClass);
    return panel;
}

// Hands back the layout it was given, so that creating and scaling fit in one expression.
static QBoxLayout *spaced(QBoxLayout *layout, const QMargins &margins, int spacing)
{
    layout->setContentsMargins(dp(margins.left()), dp(margins.top()), dp(margins.right()), dp(margins.bottom()));
    layout->setSpacing(dp(spacing));
    return layout;
}

QBoxLayout *createRow(QWidget *widget, const QMargins &margins, int spacing)
{
    return spaced(new QHBoxLayout(widget), margins, spacing);
}

QBoxLayout *createColumn(QWidget *widget, const QMargins &margins, int spacing)
{
    return spaced(new QVBoxLayout(widget), margins, spacing);
}

QScrollArea *createScrollArea(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content takes the viewport's width, which suits the missing horizontal bar.
    area->setWidgetResizable(true);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    // Must follow setWidget(), which turns the content's background filling on.
    content->setAutoFillBackground(false);
    return area;
}

} // namespace standin
