#pragma once

#include "plinth/zm_comptr.h"
#include "zmo/ikshape.h"

class QObject;

/// The shape that is selected alone in the main window to which the object belongs; null when there is none.
plinth::zm_comptr<IKShape> singleSelectedShapeIn(const QObject *object);
