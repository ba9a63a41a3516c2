#pragma once

#include "orvocontrol_global.h"

#include "messageid.h"

#include <QObject>
#include <QVector>

namespace OrvoControl::Protocol {

// The body kind that an Orvo3 control unit reports; it selects the parameter blocks.
struct ORVOCONTROL_EXPORT BodyType
{
    Q_GADGET

public:
    enum Value : quint32 {
        NoBody = 0,
        SKX7_10 = 1,
        SKX12_16 = 2,
        HLQ = 3,
        HLW = 4,
        TWX = 5,
        CIV_RA = 6,
        SKX12_16_Old = 7,
        PVQ_Old = 8,
        DWQ_Old = 9,
        TWX_VYQ = 10,
        TWX_ZNT = 11,
        BAVO = 12,
        SKX14_18 = 13,
        TestApplication = 99,
    };
    Q_ENUM(Value)

    Q_INVOKABLE static QString valueText(OrvoControl::Protocol::BodyType::Value value);

    // Mind the pairing, which the client and the vehicle model rely on: the list-valued
    // equipmentParameterIds gives the application-parameter blocks, the single-valued
    // applicationParameterId the equipment-parameter block.
    static QVector<MessageId::Value> equipmentParameterIds(Value value);
    static MessageId::Value applicationParameterId(Value value);
};

} // namespace OrvoControl::Protocol
