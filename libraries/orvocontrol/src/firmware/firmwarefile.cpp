/*
 * Turns Intel HEX text or a raw binary into addressed memory sections. Reading by file name picks
 * the format and passes the bytes on; a binary becomes one section, while HEX text goes through
 * readIntelHex(), where a RecordCursor takes it apart and append() joins data that continues a
 * section. Sections gather in m_sections across calls, but each read of data resets the error text
 * and the start address. A failure comes back as false with its text in m_errorString, and
 * sections taken in before it stay.
 */
#include "firmwarefile.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <optional>

namespace OrvoControl {

namespace {

// Digits are not validated: anything but 0-9, A-F and a-f counts as 0 and shows up as a
// checksum mismatch.
quint8 digitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return static_cast<quint8>(digit - '0');
    if (digit >= 'A' && digit <= 'F')
        return static_cast<quint8>(digit - 'A' + 10);
    if (digit >= 'a' && digit <= 'f')
        return static_cast<quint8>(digit - 'a' + 10);
    return 0;
}

// Walks the text of a HEX file record by record; a value is missing only when fewer
// characters remain than it needs.
class RecordCursor
{
public:
    // Keeps a bare pointer into the text, so the byte array must outlive the cursor and stay
    // unchanged.
    explicit RecordCursor(const QByteArray &text)
        : m_text{text.constData()}
        , m_size{text.size()}
    {}

    bool atEnd() const { return m_position >= m_size; }
    int remaining() const { return m_size - m_position; }
    // Characters from the current record's ':' to the cursor.
    int offset() const { return m_position - m_recordStart; }

    // Moves behind the next ':'; false when the text ends first.
    bool nextRecord()
    {
        while (m_position < m_size && m_text[m_position] != ':')
            ++m_position;
        if (m_position >= m_size)
            return false;
        // Remembers where the ':' stands for offset() and leaves the cursor on the first digit
        // behind it.
        m_recordStart = m_position++;
        return true;
    }

    // Joins two hex digits, the high one first: "3A" gives 3 << 4 | 10 = 58. With fewer than two
    // characters left the cursor does not move.
    std::optional<quint8> byte()
    {
        if (remaining() < 2)
            return {};
        const auto value = static_cast<quint8>(digitValue(m_text[m_position]) << 4 | digitValue(m_text[m_position + 1]));
        m_position += 2;
        return value;
    }

private:
    const char *m_text;
    int m_size;
    int m_position = 0;
    int m_recordStart = 0;
};

quint32 bigEndian(const QByteArray &bytes)
{
    quint32 value = 0;
    // The cast matters where char is signed: 0x80 would otherwise widen to 0xFFFFFF80 and
    // overwrite the bytes already shifted in. Four bytes fill the result; with more, the first
    // ones would be shifted out.
    for (const char byte : bytes)
        value = value << 8 | static_cast<quint8>(byte);
    return value;
}

} // namespace

bool FirmwareFile::read(const QString &fileName, quint32 baseAddress)
{
    FileFormat format;
    if (fileName.endsWith(QLatin1String("bin"))) {
        format = BinaryFile;
    } else if (fileName.endsWith(QLatin1String("hex"))) {
        format = IntelHexFile;
    } else {
        return reportError(tr("Unsupported file format"), 0, 0);
    }

    QFile file{fileName};
    if (!file.open(QFile::ReadOnly))
        return reportError(tr("Could not open %1 for reading: %2").arg(fileName, file.errorString()), 0, 0);
    return read(file.readAll(), format, baseAddress);
}

bool FirmwareFile::read(const QByteArray &data, FileFormat format, quint32 baseAddress)
{
    m_errorString.clear();
    m_startAddress = 0;

    if (format == IntelHexFile)
        return readIntelHex(data, baseAddress);

    qInfo("binary format");
    // Added even when data is empty, which is why isEmpty() looks at the contents and not at the
    // number of sections.
    m_sections.append(Section{baseAddress, data});
    return true;
}

bool FirmwareFile::readIntelHex(const QByteArray &text, quint32 baseAddress)
{
    RecordCursor cursor{text};
    for (int record = 1; !cursor.atEnd(); ++record) {
        if (QThread::currentThread()->isInterruptionRequested())
            return reportError(tr("Thread interrupted"), record, 0);
        if (!cursor.nextRecord())
            break;

        // Wraps at 256 by its type, as the record checksum requires.
        quint8 sum = 0;
        const auto count = cursor.byte();
        std::optional<quint8> addressHigh;
        std::optional<quint8> addressLow;
        // The two address bytes need four digits and are taken together or not at all.
        if (cursor.remaining() > 3) {
            addressHigh = cursor.byte();
            addressLow = cursor.byte();
        }
        const auto type = cursor.byte();
        // Checked before the data loop, which dereferences each byte without asking. Two digits
        // per byte: a count of 16 needs 32 more characters; the checksum's own two digits are
        // checked after the loop.
        if (!count || !addressHigh || !addressLow || !type || cursor.remaining() < 2 * *count)
            return reportError(tr("Premature end of data record"), record, cursor.offset());
        sum += *count + *addressHigh + *addressLow + *type;

        QByteArray data{*count, Qt::Uninitialized};
        for (int i = 0; i < *count; ++i) {
            const auto value = *cursor.byte();
            data[i] = static_cast<char>(value);
            sum += value;
        }
        const auto checksum = cursor.byte();
        if (!checksum)
            return reportError(tr("Premature end of data record"), record, cursor.offset());

        // Position of the checksum's last digit, counted from ':' as 0: one colon, eight digits of
        // header, the data, two checksum digits. With 16 data bytes that is 42.
        const int offset = 10 + 2 * *count;
        // All bytes and the checksum must add up to 0 modulo 256. For ":0100000041BE" the sum is
        // 0x01 + 0x41 = 0x42, and 0x42 + 0xBE = 0x100, whose low byte is 0.
        if (static_cast<quint8>(sum + *checksum) != 0)
            return reportError(tr("Checksum does not match"), record, offset);

        if (*type == EndOfFileRecord)
            break; // whatever follows is not part of the image

        const quint16 address = static_cast<quint16>(*addressHigh << 8 | *addressLow);
        switch (*type) {
        case DataRecord:
            append(Section{baseAddress + address, data});
            break;
        case ExtendedSegmentAddressRecord:
        case StartSegmentAddressRecord:
            return reportError(tr("Segmented address mode is not supported"), record, offset);
        case ExtendedLinearAddressRecord:
            if (address != 0)
                return reportError(tr("Unexpected address"), record, offset);
            if (data.size() != 2)
                return reportError(tr("Unexpected record size"), record, offset);
            // Replaces the caller's base address for the records that follow: data 08 00 gives
            // 0x0800 << 16 = 0x08000000, and a record address of 0x1234 then lands at 0x08001234.
            baseAddress = bigEndian(data) << 16;
            break;
        case StartLinearAddressRecord:
            if (address != 0)
                return reportError(tr("Unexpected address"), record, offset);
            if (data.size() != 4)
                return reportError(tr("Unexpected record size"), record, offset);
            m_startAddress = bigEndian(data);
            break;
        default:
            return reportError(tr("Unsupported record type"), record, offset);
        }
    }

    // Data records with a count of 0 can leave sections without bytes.
    m_sections.erase(std::remove_if(m_sections.begin(), m_sections.end(),
                                    [](const Section &section) { return section.data.isEmpty(); }),
                     m_sections.end());
    // Records may come in any address order and append() keeps the order of arrival.
    std::stable_sort(m_sections.begin(), m_sections.end(),
                     [](const Section &a, const Section &b) { return a.address < b.address; });
    return true;
}

bool FirmwareFile::hasParameter(const QByteArray &name) const
{
    // The NUL on both sides keeps a name from matching inside a longer one. A name split between
    // two sections is not found.
    const QByteArray framed = QByteArray(1, '\0') + name + QByteArray(1, '\0');
    return std::any_of(m_sections.cbegin(), m_sections.cend(),
                       [&framed](const Section &section) { return section.data.contains(framed); });
}

bool FirmwareFile::isEmpty() const
{
    return std::all_of(m_sections.cbegin(), m_sections.cend(),
                       [](const Section &section) { return section.data.isEmpty(); });
}

// Consecutive records of one range grow one section, so a large image ends up as a few
// sections rather than one per record.
void FirmwareFile::append(Section &&section)
{
    // Only growth at the end is recognised: a section at 0x100 with 16 bytes takes data for 0x110.
    // Data that ends where a section begins starts a section of its own.
    for (auto &existing : m_sections) {
        if (existing.address + static_cast<quint32>(existing.data.size()) == section.address) {
            existing.data.append(section.data);
            return;
        }
    }
    m_sections.append(std::move(section));
}

bool FirmwareFile::reportError(const QString &message, int record, int offset)
{
    // Record numbers start at 1; 0 marks an error that belongs to no record, and the message then
    // goes out without a position.
    m_errorString = record >= 1 ? tr("record %1, offset %2: %3").arg(QString::number(record), QString::number(offset), message) : message;
    return false;
}

} // namespace OrvoControl
