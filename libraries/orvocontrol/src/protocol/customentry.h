#pragma once

#include "orvocontrol_global.h"

#include <QByteArray>
#include <QDebug>
#include <QObject>

#include <optional>

namespace OrvoControl::Protocol {

// The raw bytes of an entry that has no typed form, of a parameter write or of a whole
// parameter block.
class ORVOCONTROL_EXPORT CustomEntry
{
    Q_GADGET
    Q_PROPERTY(QByteArray rawData READ rawData CONSTANT)

public:
    CustomEntry() = default;
    explicit CustomEntry(const QByteArray &bytes)
        : m_bytes{bytes}
    {}

    // UTF-8, without terminator.
    Q_INVOKABLE static OrvoControl::Protocol::CustomEntry createString(const QString &text);
    Q_INVOKABLE static OrvoControl::Protocol::CustomEntry createInt16BE(short value);
    Q_INVOKABLE static OrvoControl::Protocol::CustomEntry createUInt32LE(uint value);
    static CustomEntry createRaw(const uchar *bytes, int length);
    Q_INVOKABLE static OrvoControl::Protocol::CustomEntry createRaw(const QByteArray &bytes);

    // The bytes up to the first NUL as trimmed UTF-8; null for null bytes.
    Q_INVOKABLE QString toString() const;
    // Exactly two bytes as a signed big-endian number.
    std::optional<int> toInt() const;
    QByteArray rawData() const { return m_bytes; }

    bool operator==(const CustomEntry &other) const = default;

private:
    QByteArray m_bytes;
};

ORVOCONTROL_EXPORT QDebug operator<<(QDebug debug, const CustomEntry &entry);

} // namespace OrvoControl::Protocol

Q_DECLARE_METATYPE(OrvoControl::Protocol::CustomEntry)
