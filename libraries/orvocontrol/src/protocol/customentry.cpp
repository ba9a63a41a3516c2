/*
 * Builds raw byte entries from text, numbers or existing bytes and reads them back as text or as a
 * number. The entry keeps no record of how it was made, so the reader has to choose the matching
 * form.
 */
#include "customentry.h"

#include "textutils.h"

#include <QtEndian>

namespace OrvoControl::Protocol {

CustomEntry CustomEntry::createString(const QString &text)
{
    return CustomEntry{text.toUtf8()};
}

CustomEntry CustomEntry::createInt16BE(short value)
{
    // Left uninitialised because the next line writes both bytes; -2 becomes FF FE, which toInt
    // reads back as -2.
    QByteArray bytes(2, Qt::Uninitialized);
    qToBigEndian(static_cast<qint16>(value), bytes.data());
    return CustomEntry{bytes};
}

CustomEntry CustomEntry::createUInt32LE(uint value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(static_cast<quint32>(value), bytes.data());
    return CustomEntry{bytes};
}

CustomEntry CustomEntry::createRaw(const uchar *bytes, int length)
{
    // QByteArray copies the bytes, so the entry may outlive the caller's buffer.
    return CustomEntry{QByteArray{reinterpret_cast<const char *>(bytes), length}};
}

CustomEntry CustomEntry::createRaw(const QByteArray &bytes)
{
    return CustomEntry{bytes};
}

QString CustomEntry::toString() const
{
    if (m_bytes.isNull())
        return {};

    const auto end = m_bytes.indexOf('\0');
    // The bytes 41 42 00 43 give "AB"; without a NUL the whole array is used.
    const auto text = end < 0 ? m_bytes : m_bytes.left(end);
    return ValkornMobile::trimmed(QString::fromUtf8(text));
}

std::optional<int> CustomEntry::toInt() const
{
    if (m_bytes.size() != 2)
        return {};
    return qFromBigEndian<qint16>(m_bytes.constData());
}

QDebug operator<<(QDebug debug, const CustomEntry &entry)
{
    // Restores the caller's spacing when the function returns.
    const QDebugStateSaver saver{debug};
    const auto hex = entry.rawData().toHex(' ');
    debug.nospace();
    if (debug.verbosity() < QDebug::DefaultVerbosity)
        debug << hex;
    else
        debug << "CustomEntry(bytes=" << hex << ')';
    return debug;
}

} // namespace OrvoControl::Protocol
