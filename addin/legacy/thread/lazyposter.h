#pragma once

#include "dizaver/kthreadtaskposter.h"

#include <memory>
#include <mutex>

namespace tilbo::base {

/// A runner's own poster. Its thread starts with the first post, from whichever thread that comes.
class LazyPoster
{
public:
    KThreadTaskPoster *operator->()
    {
        std::call_once(m_created, [this] { m_poster = std::make_unique<KThreadTaskPoster>(); });
        return m_poster.get();
    }

private:
    std::once_flag m_created;
    std::unique_ptr<KThreadTaskPoster> m_poster;
};

} // namespace tilbo::base
