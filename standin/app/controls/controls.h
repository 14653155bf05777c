#pragma once

#include <QIcon>

class KLiteButton;
class KLiteLabel;
class KLiteWidget;
class QBoxLayout;
class QScrollArea;
class QWidget;

namespace standin {

// The small pieces that the window and its dialogs are made of. Lengths are in dp.

/// One of the host's line icons, following the skin.
QIcon lineIcon(const QString &name);
/// The line icon of a chart category, such as "Column".
QIcon categoryIcon(const QString &category);

/// A flat button that shows the icon, and the text as its tool tip.
KLiteButton *createIconButton(const QString &objectName, const QString &iconName, const QString &text);
KLiteLabel *createLabel(const QString &text, const QString &themeClass);
KLiteWidget *createPanel(const QString &themeClass);

/// The widget may be null, for a layout that goes into another.
QBoxLayout *createRow(QWidget *widget, const QMargins &margins = {}, int spacing = 0);
QBoxLayout *createColumn(QWidget *widget, const QMargins &margins = {}, int spacing = 0);

/// Scrolls the content up and down, without a frame or a background of its own.
QScrollArea *createScrollArea(QWidget *content);

} // namespace standin
