#pragma once

#include <functional>

class QPoint;
class QWidget;

namespace standin {

/// Lets the user move a frameless window by dragging the part of it that stands in for a title bar.
void dragByTitle(QWidget *window, std::function<bool(const QPoint &)> isTitle);

} // namespace standin
