#pragma once

#include <QTemporaryDir>

/// Prepares the process for a host that needs no display and leaves the user's folders alone.
/// Make it before the application object, and keep it for as long.
class HeadlessProcess
{
public:
    HeadlessProcess();

private:
    QTemporaryDir m_home;
};

/// Unloading destroys the add-in's statics while the application object still lives. Linked in, they belong to the
/// program, which calls this to have them destroyed at the same point.
void destroyAddInStatics();
