/*
 * Stores the two bytes of a port unchanged and decodes them on request, so equality compares the
 * raw bytes rather than the floating-point readings.
 */
#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl::Protocol {

// One power port of the Orvo3 base state, kept as its two raw bytes.
class ORVOCONTROL_EXPORT PowerPortEntry
{
    Q_GADGET
    Q_PROPERTY(double current READ current CONSTANT)
    Q_PROPERTY(double powerCycle READ powerCycle CONSTANT)
    Q_PROPERTY(bool lowSideEnabled READ lowSideEnabled CONSTANT)
    Q_PROPERTY(bool highSideEnabled READ highSideEnabled CONSTANT)

public:
    PowerPortEntry() = default;
    PowerPortEntry(quint8 d0, quint8 d1)
        : m_d0{d0}
        , m_d1{d1}
    {}

    quint8 d0() const { return m_d0; }
    quint8 d1() const { return m_d1; }

    double current() const { return m_d1 * 10.0; }
    // The low six bits count fiftieths: d0 = 0x99 holds 25 there, which gives 0.5, and its bit 7
    // reports the high side as enabled. The largest count, 63, gives 1.26.
    double powerCycle() const { return (m_d0 & 0x3F) / 50.0; }
    bool lowSideEnabled() const { return m_d0 & 0x40; }
    bool highSideEnabled() const { return m_d0 & 0x80; }

    bool operator==(const PowerPortEntry &other) const = default;

private:
    quint8 m_d0 = 0;
    quint8 m_d1 = 0;
};

struct ORVOCONTROL_EXPORT PowerPortUsage
{
    Q_GADGET

public:
    enum Value {
        // The values combine as bits: 1 | 2 is BothSides.
        LowSide = 1,
        HighSide = 2,
        BothSides = 3,
    };
    Q_ENUM(Value)
};

} // namespace OrvoControl::Protocol

Q_DECLARE_METATYPE(OrvoControl::Protocol::PowerPortEntry)
