/*
 * Replaces two painting steps of the base button, background and text, which share colorFor() to
 * choose a colour. The setters only store names and request a repaint.
 */
#pragma once

#include "dizaver/klitebutton.h"

/// A flat button whose text and background colours are palette tokens, one for each state.
class KTilboLiteButton : public KLiteButton
{
    Q_OBJECT

public:
    // WhileActive underlines the text while the mouse is over the button or the button is held
    // down.
    enum class UnderlineMode { Never = 0, WhileActive = 1 };

    explicit KTilboLiteButton(QWidget *parent = nullptr);

    void setTextThemeColors(const QString &normal, const QString &hover, const QString &pressed);
    void setBackgroundThemeColors(const QString &normal, const QString &hover, const QString &pressed);
    void setUnderlineMode(UnderlineMode mode);

protected:
    void drawBackground(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect) override;
    void drawText(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect) override;

private:
    // Holds palette names, not colours; they are looked up at each paint.
    struct StateTokens
    {
        QString normal;
        QString hover;
        QString pressed;
    };

    static QColor colorFor(const StateTokens &tokens, QStyle::State state);

    StateTokens m_textTokens;
    StateTokens m_backgroundTokens;
    UnderlineMode m_underlineMode = UnderlineMode::Never;
};
