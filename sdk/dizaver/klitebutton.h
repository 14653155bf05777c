#pragma once

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitethemesupports.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStyleOption>

#include <optional>

class QMenu;
class QVariantAnimation;

/// All that one paint of a KLiteButton needs.
struct KStyleOptionLiteButton : QStyleOption
{
    QString text;
    QIcon icon;
    QSize iconSize;
    QMargins margins;
    int borderRadius = 0;
    int roundedCorners = KDrawHelper::AllCorners;
};

/// A flat push button with an icon, a text and, when it has a menu, an arrow. Subclasses replace single steps of
/// its painting. Contents margins, when set, replace the padding of the theme class.
class KLiteButton : public QAbstractButton, public KLiteThemeSupports
{
    Q_OBJECT

public:
    enum class IconPosition { BeforeText = 0, AfterText = 1 };

    explicit KLiteButton(QWidget *parent = nullptr, SizeType sizeType = SizeType::Medium);

    /// Where the content sits in a button that is wider than it; centred by default.
    void setAlignment(Qt::Alignment alignment);
    void setBorderRadius(int radius);
    /// The gap between icon, text and arrow.
    void setSpacing(int spacing);
    void setIconPosition(IconPosition position);
    void setTextAutoElide(bool elide);
    /// Whether the arrow points up while the menu is open.
    void setAutoRotateArrow(bool rotate);
    /// A waiting button spins its icon.
    void setWaitingStyle(bool waiting);
    bool isWaitingStyle() const { return m_waiting; }
    /// The menu opens on a click; the button does not own it.
    void setMenu(QMenu *menu);
    QMenu *menu() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    /// Lays the button out. A piece that the button does not have gets an invalid rectangle.
    void getRect(const KStyleOptionLiteButton *option, QRect &icon, QRect &text, QRect &arrow, QRect &background) const;
    virtual void draw(const KStyleOptionLiteButton *option, QPainter *painter);
    virtual void drawBackground(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect);
    virtual void drawText(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect);
    virtual void drawIcon(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect);
    virtual void drawArrow(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect);
    /// Narrows the rectangle to the line of text and completes the alignment.
    virtual void prepareTextArea(const KStyleOptionLiteButton *option, QRect &rect, Qt::Alignment &alignment) const;

private:
    KStyleOptionLiteButton styleOption() const;
    int decorationWidth(const KStyleOptionLiteButton &option) const;
    void updateSpinning();

    SizeType m_sizeType;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    IconPosition m_iconPosition = IconPosition::BeforeText;
    std::optional<int> m_borderRadius;
    int m_spacing;
    bool m_autoElide = false;
    bool m_autoRotateArrow = true;
    bool m_waiting = false;
    QPointer<QMenu> m_menu;
    QVariantAnimation *m_spin = nullptr;
};
