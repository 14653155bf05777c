#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QString>

class QObject;

/// Reads the theme, and builds the shapes and icons that go with it. Without a skin every lookup gives its fallback.
class KDrawHelper
{
public:
    enum Corner { TopLeft = 1, TopRight = 2, BottomRight = 4, BottomLeft = 8, AllCorners = 15 };

    static constexpr char Prop_BorderRadius[] = "border-radius";
    /// The dynamic property that holds an object's theme class.
    static constexpr char Prop_ThemeClassName[] = "themeClassName";

    /// With inherited, the classes that the theme class extends are searched too.
    static QColor getColorFromTheme(const QString &themeClass, const QString &property,
                                    const QColor &fallback = QColor(), bool inherited = true);
    static int getHintFromTheme(const QString &themeClass, const QString &property, int fallback = 0);
    /// The class given to the object, else the fallback, else the name of its C++ class.
    static QString getObjectThemeClassName(const QObject *object, const QString &fallback = QString());

    /// The rectangle's outline, with the given corners rounded.
    static QPainterPath getBoundPath(const QRectF &rect, qreal radius, int corners = AllCorners);

    /// One of the suite's icons; null for an unknown name.
    static QIcon loadIcon(const QString &name);
    /// The icon in a style colour, such as "Default_IconColor", following the skin.
    static QIcon bindIconStyleColor(const QIcon &icon, const QString &styleColor);
};
