/*
 * Forwards the application's low-memory signal to the target's reduceMemory(). Without an
 * application object nothing is connected. The target is held by a plain pointer, so it must
 * outlive this object.
 */
#include "web/views/quicktype/cbridgereducememory.h"

#include "hullkit/kxapplication.h"
#include "web/views/quicktype/ireducememoryimpl.h"

CBridgeReduceMemory::CBridgeReduceMemory(IReduceMemoryImpl *target)
    : m_target(target)
{
    if (const auto *application = KxApplication::instance())
        connect(application, &KApplication::signalReduceMemory, this, &CBridgeReduceMemory::doCommonReduceMemory);
}

void CBridgeReduceMemory::doCommonReduceMemory()
{
    m_target->reduceMemory();
}

#include "moc_cbridgereducememory.cpp"
