#pragma once

#include "hullkit/kcorenotifyfilterbase.h"

class IKApplication;

/// One formatting change of the active document. What was started and not committed is rolled back on destruction.
class KFormatTransGuard : private KCoreNotifyFilterBase
{
public:
    /// With refreshView, the view is drawn anew when the transaction ends.
    KFormatTransGuard(IKApplication *application, const QString &description, bool refreshView);
    ~KFormatTransGuard() override;

    void start();
    void commit();
    void setDescript(const QString &description) { m_description = description; }
    bool isStarted() const { return isRegisteredTo(m_document); }

private:
    void end(bool commit);

    IKApplication *m_application;
    QString m_description;
    bool m_refreshView;
    IKCoreObject *m_document = nullptr;
};
