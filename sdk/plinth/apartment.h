#pragma once

#include <functional>

namespace plinth {

enum class Apartment { Ui, DefaultWorker };

/// Runs the work later in the apartment. Any thread may call it.
void post(Apartment apartment, std::function<void()> work);

/// Runs the work in one apartment and hands its result to the continuation in another.
template<typename Work, typename Continuation>
void postAsync(Apartment worker, Work work, Apartment receiver, Continuation continuation)
{
    post(worker, [=] { post(receiver, [continuation, result = work()] { continuation(result); }); });
}

} // namespace plinth
