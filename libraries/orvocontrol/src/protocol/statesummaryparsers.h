#pragma once

#include "orvocontrol_global.h"

#include "bytebuffer.h"
#include "digitalinputoutputentry.h"
#include "rawdataentry.h"

#include <QPair>
#include <QVector>

// The parsers of the state summaries: the one Orvo2 record and the Orvo3 base,
// application and vehicle records. A short record is a soft assertion and gives no entries.
namespace OrvoControl::Protocol {

ORVOCONTROL_EXPORT QVector<RawDataEntry> parseStateSummary(const uchar *data, int len);
ORVOCONTROL_EXPORT QVector<RawDataEntry> parseHSOut(const uchar *data, int len);
ORVOCONTROL_EXPORT QVector<RawDataEntry> parseStateSummaryBase(ByteBuffer buffer);
// Port states of two bits each, four to a byte; moves the buffer past the bytes read.
ORVOCONTROL_EXPORT QVector<QPair<int, DigitalOutputStatus::Value>> parseDigitalPortStatus(ByteBuffer &buffer, int count);
ORVOCONTROL_EXPORT QVector<RawDataEntry> parseStateSummaryApplication(const uchar *data, int len);
ORVOCONTROL_EXPORT QVector<RawDataEntry> parseStateSummaryVehicle(const uchar *data, int len);

} // namespace OrvoControl::Protocol
