#pragma once

#include <functional>

namespace plinth {

/// The UI thread, and the pool of worker threads.
enum class zm_apartment { ui_sta, default_mta };

/// Runs the work later in the apartment. Any thread may call it.
void post(zm_apartment apartment, std::function<void()> work);

/// Runs the work in one apartment and hands its result to the continuation in another.
template<typename Work, typename Continuation>
void postAsync(zm_apartment worker, Work work, zm_apartment receiver, Continuation continuation)
{
    post(worker, [=] { post(receiver, [continuation, result = work()] { continuation(result); }); });
}

} // namespace plinth
