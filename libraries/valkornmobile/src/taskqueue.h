#pragma once

#include "valkornmobile_global.h"

#include <QLoggingCategory>
#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

namespace ValkornMobile {

VALKORNMOBILE_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcTaskQueue)

// Runs functions in the thread this object lives in. Other threads post member-function
// calls with inOurThread() and go on, or with inOurThreadBlocking() and wait for the
// result, or post a function with callLater() and wait for its result when they choose.
// Called from the queue's own thread, each runs the call at once.
// Threads: lives in (and runs tasks on) the thread that owns it; any thread may post.
class VALKORNMOBILE_EXPORT TaskQueue : public QObject
{
    Q_OBJECT

    // The result of a call that another thread waits for, and the token whose end (the task
    // ran, or was dropped unrun) wakes the waiter.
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

public:
    explicit TaskQueue(QObject *parent = nullptr);
    ~TaskQueue() override;

    template<class Target, class... Args>
    void inOurThread(Target *target, void (Target::*method)(Args...), std::decay_t<Args>... args)
    {
        emit taskQueued([target, method, args...] { (target->*method)(args...); }, QPrivateSignal{});
    }

    // A call posted with callLater: wait() blocks until the call has run in the queue's
    // thread and gives its result, or nothing when the task was dropped without running
    // (the queue was destroyed with the task pending).
    template<class Result>
    class Pending
    {
    public:
        std::optional<Result> wait()
        {
            std::unique_lock lock{m_state->mutex};
            m_state->finished.wait(lock, [this] { return m_state->done; });
            return std::move(m_state->result);
        }

    private:
        friend class TaskQueue;
        explicit Pending(std::shared_ptr<BlockingState<Result>> state)
            : m_state{std::move(state)}
        {}

        std::shared_ptr<BlockingState<Result>> m_state;
    };

    // Posts the function and returns at once; its result waits in the returned value. A
    // caller that must not hold a lock while it waits posts under the lock and waits after.
    template<class Function>
    Pending<std::invoke_result_t<Function>> callLater(Function function)
    {
        using Result = std::invoke_result_t<Function>;
        const auto state = std::make_shared<BlockingState<Result>>();
        // Only the task keeps the completion alive; whether the task runs or is dropped,
        // destroying it wakes the waiter.
        auto completion = std::make_shared<Completion<Result>>(state);
        emit taskQueued(std::function<void()>{[completion = std::move(completion), function = std::move(function)] {
                            auto result = function();
                            const std::lock_guard lock{completion->state->mutex};
                            completion->state->result = std::move(result);
                        }},
                        QPrivateSignal{});
        return Pending<Result>{state};
    }

    // Waits until the call has run in the queue's thread and returns its result. When the
    // task is dropped without running, the waiter wakes up and gets a default-constructed
    // result.
    template<class Result, class Target, class... Args>
    Result inOurThreadBlocking(Target *target, Result (Target::*method)(Args...), std::decay_t<Args>... args)
    {
        auto result = callLater([target, method, args...] { return (target->*method)(args...); }).wait();
        if (!result) {
            qCWarning(lcTaskQueue, "A blocking task was dropped before it ran");
            return Result{};
        }
        return std::move(*result);
    }

signals:
    void taskQueued(const std::function<void()> &task, QPrivateSignal);
};

} // namespace ValkornMobile

Q_DECLARE_METATYPE(std::function<void()>)
