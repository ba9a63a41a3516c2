#pragma once

#include "orvocontrol_global.h"

#include "bytebuffer.h"
#include "entryid.h"
#include "messageid.h"
#include "rawdataentry.h"

#include <QString>
#include <QVariant>
#include <QVector>

// The parsers of the general state, CAN state, operating hours, flash state and summary
// and of the text readings. Each takes the payload of one answer and returns its entries;
// a malformed payload is a soft assertion and gives no entries.
namespace OrvoControl::Protocol {

ORVOCONTROL_EXPORT QVector<RawDataEntry> parseGeneralState(const uchar *data, int len);
ORVOCONTROL_EXPORT QVector<RawDataEntry> parseCANState(const uchar *data, int len);
ORVOCONTROL_EXPORT QVector<RawDataEntry> parseOperatingHours(const uchar *data, int len);
ORVOCONTROL_EXPORT QVector<RawDataEntry> parseFlashState(const uchar *data, int len);
// The Orvo3 flash summary; where the Bluetooth addresses lie depends on the firmware.
ORVOCONTROL_EXPORT QVector<RawDataEntry> parseFlashSummary(int firmwareRevision, ByteBuffer buffer);

// A QBluetoothAddress, or null when the bytes are missing or out of range.
ORVOCONTROL_EXPORT QVariant extractBluetoothAddress(ByteBuffer buffer);
// The unit's own address and its peer's, or nothing without the own address.
ORVOCONTROL_EXPORT QVector<RawDataEntry> extractBluetoothAddresses(ByteBuffer buffer);

ORVOCONTROL_EXPORT RawDataEntry parseString(EntryId::Value id, const uchar *data, int len);
// Stored as the UTF-8 bytes of the text, like the value written back.
ORVOCONTROL_EXPORT RawDataEntry parseParameterString(MessageId::Value messageId, const uchar *data, int len);
ORVOCONTROL_EXPORT RawDataEntry parseHardwareSerial(const uchar *data, int len);

// The printable text of a fixed-size field: trailing blanks and padding go, control bytes
// inside are dropped, at most 256 bytes are read. UTF-8, or Latin-1 when the bytes are no
// valid UTF-8.
ORVOCONTROL_EXPORT QString fromCString(const uchar *data, int len);

} // namespace OrvoControl::Protocol
