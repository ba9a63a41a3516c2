#pragma once

#include "orvocontrol_global.h"

#include "dtcentry.h"
#include "messageid.h"
#include "rawdataentry.h"

#include <QByteArray>
#include <QVector>

#include <optional>

namespace OrvoControl::Protocol {

namespace orvo2 {
constexpr int SensorCount = 26;
constexpr int MotorBridgeCount = 28;
} // namespace orvo2

// Turns the control unit's answers into readings and trouble codes. Stateless: every
// operation is a pure function of its arguments and may run in any thread. A malformed
// answer is a soft assertion in "valkorn.dts.protocol" and gives no result; nothing is
// ever read outside the answer.
class ORVOCONTROL_EXPORT DiagnosticMessage
{
public:
    using Entries = QVector<RawDataEntry>;

    // A positive ReadDataByIdentifier response; expected is the MessageId requested, 0 for
    // any. The firmware revision decides where the flash summary keeps its addresses.
    static Entries parseMessage(const QByteArray &message, int expected, int firmwareRevision);
    static Entries parseData(int firmwareRevision, MessageId::Value id, const QByteArray &payload);
    static Entries parseData(int firmwareRevision, MessageId::Value id, const uchar *data, int len);

    // Whether a ReadDTCInformation response answers the count request.
    static bool isDtcCount(int len, const uchar *bytes);
    // The number of trouble codes, or -1 for a malformed answer.
    static int parseDtcCount(int len, const uchar *bytes);
    // The trouble codes; nothing for a malformed answer, which must not replace a shown
    // list (an empty list would read as "no faults").
    static std::optional<QVector<DtcEntry>> parseDtcList(int len, const uchar *bytes);
    // The truck makers whose CAN traffic an Orvo2 unit recognised, as display names.
    static Entries parseDetectedTruckTypes(const uchar *data, int len);
};

} // namespace OrvoControl::Protocol
