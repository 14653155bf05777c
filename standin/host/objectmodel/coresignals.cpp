// The chart core's interfaces that have signals get their meta-objects here, where both sides find them.

#include "companions/iktilboprogressbarservice.h"
#include "companions/iktilboselectionnotifier.h"
#include "hullkit/kxmainwindow.h"

#include "companions/moc_iktilboprogressbarservice.cpp"
#include "companions/moc_iktilboselectionnotifier.cpp"
