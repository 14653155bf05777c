#pragma once

#include "standin/host/core/hostapplication.h"

#include <QPointer>

namespace standin {

/// Holds an object that is made on first use and deleted when the application quits. A companion keeps its pending
/// work in one, so that no callback of an add-in is left to be run, or even destroyed, after that add-in is unloaded.
template<typename T>
class UntilQuit
{
public:
    /// Null from the moment the application quits.
    T *get()
    {
        HostApplication *application = HostApplication::instance();
        if (!m_object && application && !application->isQuitting()) {
            m_object = new T(application);
            QObject::connect(application, &QCoreApplication::aboutToQuit, m_object, [this] { delete m_object; });
        }
        return m_object;
    }

private:
    QPointer<T> m_object;
};

} // namespace standin
