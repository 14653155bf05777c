#include "companions/sremonitor.h"
#include "dizaver/kxloggerlite.h"

/// Nothing leaves the machine: the record goes into the host's log.
extern "C" void SREMonitorPost(const KSreMonitorRecord *record)
{
    KxLoggerLite::writeWarning("vesselkit",
                               QString("%1 from %2: %3").arg(record->kind, record->source, record->message));
}
