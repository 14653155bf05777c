#pragma once

#include <QIcon>
#include <QString>

class QWidget;

// The add-in shows one tooltip at a time. The icon is not shown; it only lets an empty text through.

/// Shows the tooltip whenever the widget, which may be null, is asked for one.
void installLiteTooltip(QWidget *widget, const QString &text, const QIcon &icon = QIcon());

/// An open tooltip with the same anchor and text stays as it is.
void showLiteTooltip(QWidget *anchor, const QString &text, const QIcon &icon, int animationMs);

/// Deletes the current tooltip at once, so that none of the add-in's code is left in it at unload.
void discardLiteTooltip();
