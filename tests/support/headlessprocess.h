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
