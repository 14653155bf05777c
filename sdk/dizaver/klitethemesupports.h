#pragma once

#include <QColor>
#include <QString>
#include <QStyle>

class QPainter;
class QWidget;

/// Gives a lite widget its theme class. What that class leaves open comes from the class of the widget's kind.
/// Colours are read at every paint, so the widgets follow the skin without being told.
class KLiteThemeSupports
{
public:
    enum class SizeType { Mini = 0, Small = 1, Medium = 2, Large = 3 };

    /// Also takes over the class's font size and weight.
    void applyThemeClass(const QString &themeClass, bool repaintNow = false);

protected:
    KLiteThemeSupports(QWidget *widget, const QString &baseClass);
    ~KLiteThemeSupports() = default;

    /// The property's variant for the state ("color-hover", "color-checked", ...) where the theme has one.
    QColor themeColor(const QString &property, QStyle::State state = QStyle::State_Enabled) const;
    /// A length, in widget pixels.
    int themeLength(const QString &property) const;
    /// Fills and outlines the rectangle as "background" and "border" say.
    void drawThemePanel(QPainter *painter, const QRect &rect, int radius,
                        QStyle::State state = QStyle::State_Enabled) const;
    static int controlHeight(SizeType sizeType);

private:
    QVariant themeValue(const QString &property) const;

    QWidget *m_widget;
    QString m_baseClass;
};
