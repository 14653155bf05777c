#pragma once

#include "dizaver/klitetoastwidget.h"

#include <functional>

// The add-in shows one toast at a time: a new one closes the one before. Durations are in milliseconds.

constexpr int toastStayMs = 1200;
constexpr int toastWithButtonStayMs = 3000;
constexpr int toastUpOffMs = 300;

/// Makes the current toast without showing it. Null without a parent or with nothing to show.
KLiteToastWidget *createLiteToast(QWidget *parent, const QString &text, const QIcon &icon,
                                  KLiteToastWidget::MessageType type, const QPoint &anchorOffset, int stayMs,
                                  int upOffMs);

void showLiteToast(QWidget *parent, const QString &text, const QIcon &icon, Qt::Alignment align,
                   const QPoint &anchorOffset, int stayMs = toastStayMs, int upOffMs = toastUpOffMs);

/// Shows nothing unless the button has a text, a context and an action. The action ends with the context.
void showLiteToastWithButton(QWidget *parent, KLiteToastWidget::MessageType type, const QString &text,
                             const QIcon &icon, const QString &buttonText, QObject *context,
                             std::function<void()> onClick, Qt::Alignment align, const QPoint &anchorOffset,
                             int stayMs = toastWithButtonStayMs, int upOffMs = toastUpOffMs);

void closeLiteToast();

/// Deletes the current toast at once, so that none of the add-in's code is left in it at unload.
void discardLiteToast();
