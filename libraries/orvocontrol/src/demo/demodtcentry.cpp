/*
 * Implements the setters of a simulated trouble code. They share one pattern: a watcher is created
 * with the getter and the change signal before the stored entry is altered, and it lives until the
 * setter returns, so the assignment falls within its lifetime.
 */
#include "demodtcentry.h"

#include "modelhelper.h"

namespace OrvoControl::Demo {

using ValkornMobile::ModelHelper::watchPropertyChanges;

DtcEntry::DtcEntry(QObject *parent)
    : DemoValue{parent}
{}

void DtcEntry::setActive(bool active)
{
    const auto watcher = watchPropertyChanges(this, &DtcEntry::active, &DtcEntry::activeChanged);
    m_entry.active = active;
}

void DtcEntry::setModule(int module)
{
    const auto watcher = watchPropertyChanges(this, &DtcEntry::module, &DtcEntry::moduleChanged);
    m_entry.module = module;
}

void DtcEntry::setError(int error)
{
    const auto watcher = watchPropertyChanges(this, &DtcEntry::error, &DtcEntry::errorChanged);
    m_entry.error = error;
}

void DtcEntry::setErrorCount(int errorCount)
{
    const auto watcher = watchPropertyChanges(this, &DtcEntry::errorCount, &DtcEntry::errorCountChanged);
    m_entry.errorCount = errorCount;
}

} // namespace OrvoControl::Demo
