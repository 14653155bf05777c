#include "dizaver/kdrawhelper.h"

#include "dizaver/kskin.h"
#include "hullkit/kdrawhelpfunc.h"
#include "standin/host/look/currentskin.h"
#include "standin/host/look/tintedicon.h"

#include <QFile>
#include <QPainter>

#include <algorithm>

static QVariant themeValue(const QString &themeClass, const QString &property, bool inherited)
{
    const KSkin *skin = standin::currentSkin();
    return skin ? skin->value(themeClass, property, inherited) : QVariant();
}

QColor KDrawHelper::getColorFromTheme(const QString &themeClass, const QString &property, const QColor &fallback,
                                      bool inherited)
{
    const QColor color(themeValue(themeClass, property, inherited).toString());
    return color.isValid() ? color : fallback;
}

int KDrawHelper::getHintFromTheme(const QString &themeClass, const QString &property, int fallback)
{
    bool ok = false;
    const int hint = themeValue(themeClass, property, true).toInt(&ok);
    return ok ? hint : fallback;
}

QString KDrawHelper::getObjectThemeClassName(const QObject *object, const QString &fallback)
{
    if (!object)
        return fallback;
    if (const QString given = object->property(Prop_ThemeClassName).toString(); !given.isEmpty())
        return given;
    return fallback.isEmpty() ? object->metaObject()->className() : fallback;
}

QPainterPath KDrawHelper::getBoundPath(const QRectF &rect, qreal radius, int corners)
{
    struct Bend
    {
        Corner corner;
        QPointF point;
        QPointF arcOrigin;
        int startAngle;
    };

    const qreal diameter = std::max(0.0, std::min({2 * radius, rect.width(), rect.height()}));
    const Bend bends[] = {
        {TopLeft, rect.topLeft(), rect.topLeft(), 180},
        {TopRight, rect.topRight(), rect.topRight() - QPointF(diameter, 0), 90},
        {BottomRight, rect.bottomRight(), rect.bottomRight() - QPointF(diameter, diameter), 0},
        {BottomLeft, rect.bottomLeft(), rect.bottomLeft() - QPointF(0, diameter), 270},
    };

    QPainterPath path(QPointF(rect.left(), rect.center().y()));
    for (const Bend &bend : bends) {
        if (diameter > 0 && (corners & bend.corner))
            path.arcTo(QRectF(bend.arcOrigin, QSizeF(diameter, diameter)), bend.startAngle, -90);
        else
            path.lineTo(bend.point);
    }
    path.closeSubpath();
    return path;
}

QIcon KDrawHelper::loadIcon(const QString &name)
{
    const QString path = ":/suite/icons/" + name + ".svg";
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QIcon KDrawHelper::bindIconStyleColor(const QIcon &icon, const QString &styleColor)
{
    return standin::tintedIcon(icon, "IconStyleColors", styleColor);
}

void KDrawHelpFunc::drawColorText(QPainter *painter, const QString &text, const QColor &color, const QRect &rect,
                                  int flags, const QFont &font)
{
    painter->save();
    painter->setPen(color);
    painter->setFont(font);
    painter->drawText(rect, flags, text);
    painter->restore();
}

QPainterPath KDrawHelpFunc::getBoundPath(const QRectF &rect, qreal radius, int corners)
{
    return KDrawHelper::getBoundPath(rect, radius, corners);
}
