/*
 * Maps the task, lock, sleep and tick calls onto C++ threads and mutexes. A started thread and the
 * handle given to its creator share one state object; the thread marks it finished, and
 * qvvTaskJoin waits for that mark before it joins the thread and frees the handle.
 */
#include "qvvos.h"

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <pthread.h>
#include <sys/time.h>

// A task's thread and whether it has ended; shared between the thread and its joiner, so
// a joiner that gives up does not leave the thread writing into freed memory.
struct QvvTask
{
    std::thread thread;
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
};

long xTaskGenericCreate(TaskFunction_t task, const char *name, uint16, void *parameters,
                        unsigned long, TaskHandle_t *handle, void *, const void *)
{
    auto state = std::make_shared<QvvTask>();
    // Linux allows 15 characters plus the terminator and rejects longer names.
    std::string threadName = name ? std::string(name).substr(0, 15) : std::string();
    try {
        state->thread = std::thread([state, task, parameters, threadName] {
            if (!threadName.empty())
                pthread_setname_np(pthread_self(), threadName.c_str());
            task(parameters);
            std::lock_guard lock(state->mutex);
            state->finished = true;
            state->ended.notify_all();
        });
    } catch (const std::system_error &) {
        return 0;
    }
    if (handle) {
        // The joiner owns one reference through the handle.
        *handle = reinterpret_cast<TaskHandle_t>(new std::shared_ptr<QvvTask>(state));
    } else {
        // Destroying a std::thread that is neither joined nor detached would terminate the
        // process.
        state->thread.detach();
    }
    return 1;
}

static std::shared_ptr<QvvTask> &taskOf(TaskHandle_t handle)
{
    return *reinterpret_cast<std::shared_ptr<QvvTask> *>(handle);
}

Bool qvvTaskFinished(TaskHandle_t handle)
{
    if (!handle)
        return True;
    auto &state = taskOf(handle);
    std::lock_guard lock(state->mutex);
    return state->finished ? True : False;
}

Bool qvvTaskJoin(TaskHandle_t handle, int timeoutMs)
{
    if (!handle)
        return True;
    auto &state = taskOf(handle);
    {
        std::unique_lock lock(state->mutex);
        // The condition is tested before waiting, so a timeout of 0 succeeds for a task that has
        // already finished.
        if (!state->ended.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [&] { return state->finished; }))
            return False;
    }
    // A thread cannot join itself; std::thread reports that as an error.
    if (state->thread.get_id() == std::this_thread::get_id())
        state->thread.detach();
    else
        state->thread.join();
    // Frees the joiner's reference, so neither the handle nor `state` may be used afterwards.
    delete &taskOf(handle);
    return True;
}

void qvvTaskSleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void qvvTaskSleepWithWdgRetrigger(int)
{
}

void qvvWatchdogRetrigger(void)
{
}

int qvvTickGet1ms(void)
{
    timeval now;
    gettimeofday(&now, nullptr);
    tm local;
    localtime_r(&now.tv_sec, &local);
    // Falls back to 0 at each full minute, so a difference between two ticks can be negative.
    return local.tm_sec * 1000 + int(now.tv_usec / 1000);
}

void qvvCriticalSectionInit(qvvCriticalSection *section)
{
    // Allocates a new mutex on each call; callers therefore guard it with a flag.
    section->mutex = new std::mutex;
}

void qvvCriticalSectionEnter(qvvCriticalSection *section)
{
    // The mutex is not recursive: a thread must leave before it enters again.
    static_cast<std::mutex *>(section->mutex)->lock();
}

void qvvCriticalSectionLeave(qvvCriticalSection *section)
{
    static_cast<std::mutex *>(section->mutex)->unlock();
}
