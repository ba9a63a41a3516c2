/*
 * Connects the queue's signal to its own object, so a task emitted from another thread is queued
 * and runs in the object's thread.
 */
#include "taskqueue.h"

namespace ValkornMobile {

Q_LOGGING_CATEGORY(lcTaskQueue, "valkorn.taskqueue")

TaskQueue::TaskQueue(QObject *parent)
    : QObject{parent}
{
    static const int metaTypeId = qRegisterMetaType<std::function<void()>>("std::function<void()>");
    Q_UNUSED(metaTypeId)

    connect(this, &TaskQueue::taskQueued, this, [](const std::function<void()> &task) { task(); });
}

TaskQueue::~TaskQueue() = default;

} // namespace ValkornMobile
