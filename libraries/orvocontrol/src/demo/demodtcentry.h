#pragma once

#include "orvocontrol_global.h"

#include "dtcentry.h"

#include "demovalue.h"

namespace OrvoControl::Demo {

// One trouble code that a demo state simulates; the client adds it to the trouble-code
// list while a simulated truck is in the state.
// Created by the demo data's engine as a child of its state; GUI thread.
class ORVOCONTROL_EXPORT DtcEntry : public ValkornDevices::Demo::DemoValue
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int module READ module WRITE setModule NOTIFY moduleChanged)
    Q_PROPERTY(int error READ error WRITE setError NOTIFY errorChanged)
    Q_PROPERTY(int errorCount READ errorCount WRITE setErrorCount NOTIFY errorCountChanged)

public:
    explicit DtcEntry(QObject *parent = nullptr);

    bool active() const { return m_entry.active; }
    void setActive(bool active);
    int module() const { return m_entry.module; }
    void setModule(int module);
    int error() const { return m_entry.error; }
    void setError(int error);
    int errorCount() const { return m_entry.errorCount; }
    void setErrorCount(int errorCount);

    OrvoControl::DtcEntry entry() const { return m_entry; }

signals:
    void activeChanged(bool active);
    void moduleChanged(int module);
    void errorChanged(int error);
    void errorCountChanged(int errorCount);

private:
    OrvoControl::DtcEntry m_entry;
};

} // namespace OrvoControl::Demo
