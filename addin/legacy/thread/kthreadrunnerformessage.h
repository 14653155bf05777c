#pragma once

#include "legacy/thread/kthreadrunner.h"
#include "legacy/thread/lazyposter.h"

namespace tilbo::base {

/// What another process sent to the message runner's window.
struct KxRunnerCopyDataMessage
{
    qint64 type = 0;
    QString content;
};

/// A runner whose worker thread also owns a message-only window. Each message that arrives there goes to the
/// receivers as {"runner": "message", "message": {"type", "content"}}.
class KThreadRunnerForMessage : public KThreadRunner
{
public:
    KThreadRunnerForMessage();
    ~KThreadRunnerForMessage() override;

    /// By which senders find the window.
    static QString windowClassName();

    bool init() override;
    KThreadTaskCancellerPtr postTask(KThreadTask task, const KThreadTaskLocation &location) override;
    KThreadTaskCancellerPtr postDelayTask(KThreadTask task, int ms, const KThreadTaskLocation &location) override;

private:
    /// The window's way back to the runner. The destructor cuts it, so a late message finds nobody.
    struct Link
    {
        QMutex mutex;
        KThreadRunnerForMessage *runner = nullptr;
    };

    static void createMessageWindow(const std::shared_ptr<Link> &link);
    void onCopyData(const KxRunnerCopyDataMessage &message);

    LazyPoster m_poster;
    std::shared_ptr<Link> m_link;
};

} // namespace tilbo::base
