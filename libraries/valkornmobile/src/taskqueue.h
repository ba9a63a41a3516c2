#pragma once

#include "valkornmobile_global.h"

#include <QLoggingCategory>
#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace ValkornMobile {

VALKORNMOBILE_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcTaskQueue)

// Runs functions in the thread this object lives in. Other threads post member-function
// calls with inOurThread() and go on, or with inOurThreadBlocking() and wait for the
// result. Called from the queue's own thread, both run the call at once.
// Threads: lives in (and runs tasks on) the thread that owns it; any thread may post.
class VALKORNMOBILE_EXPORT TaskQueue : public QObject
{
    Q_OBJECT

public:
    explicit TaskQueue(QObject *parent = nullptr);
    ~TaskQueue() override;

    template<class Target, class... Args>
    void inOurThread(Target *target, void (Target::*method)(Args...), std::decay_t<Args>... args)
    {
        emit taskQueued([target, method, args...] { (target->*method)(args...); }, QPrivateSignal{});
    }

    // Waits until the call has run in the queue's thread and returns its result. When the
    // task is dropped without running (the queue was destroyed with the task pending), the
    // waiter wakes up and gets a default-constructed result.
    template<class Result, class Target, class... Args>
    Result inOurThreadBlocking(Target *target, Result (Target::*method)(Args...), std::decay_t<Args>... args)
    {
        const auto state = std::make_shared<BlockingState<Result>>();
        {
            // Only the task keeps the completion alive; whether the task runs or is
            // dropped, destroying it wakes the waiter.
            auto completion = std::make_shared<Completion<Result>>(state);
            emit taskQueued(std::function<void()>{[completion = std::move(completion), target, method, args...] {
                                auto result = (target->*method)(args...);
                                const std::lock_guard lock{completion->state->mutex};
                                completion->state->result = std::move(result);
                            }},
                            QPrivateSignal{});
        }

        std::unique_lock lock{state->mutex};
        state->finished.wait(lock, [&state] { return state->done; });
        if (!state->result) {
            qCWarning(lcTaskQueue, "A blocking task was dropped before it ran");
            return Result{};
        }
        return std::move(*state->result);
    }

signals:
    void taskQueued(const std::function<void()> &task, QPrivateSignal);

private:
    template<class Result>
    struct BlockingState
    {
        std::mutex mutex;
        std::condition_variable finished;
        std::optional<Result> result;
        bool done = false;
    };

    template<class Result>
    struct Completion
    {
        explicit Completion(std::shared_ptr<BlockingState<Result>> s)
            : state{std::move(s)}
        {}
        Completion(const Completion &) = delete;
        Completion &operator=(const Completion &) = delete;
        ~Completion()
        {
            {
                const std::lock_guard lock{state->mutex};
                state->done = true;
            }
            state->finished.notify_all();
        }

        std::shared_ptr<BlockingState<Result>> state;
    };
};

} // namespace ValkornMobile

Q_DECLARE_METATYPE(std::function<void()>)
