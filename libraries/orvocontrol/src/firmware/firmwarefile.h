#pragma once

#include "orvocontrol_global.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>

namespace OrvoControl {

// Flash start of the generation-2 control unit's microcontroller: the base address of every
// image the loader reads.
constexpr quint32 StartAddress_STM32 = 0x08000000;

// A firmware image as memory sections, read from Intel HEX text or a plain binary. A plain
// value: whoever parses owns it, the loader's worker thread while it runs.
class ORVOCONTROL_EXPORT FirmwareFile
{
    Q_DECLARE_TR_FUNCTIONS(OrvoControl::FirmwareFile)

public:
    struct Section
    {
        quint32 address = 0;
        QByteArray data;
    };

    enum FileFormat {
        BinaryFile = 0,
        IntelHexFile = 1,
    };

    enum RecordType {
        DataRecord = 0,
        EndOfFileRecord = 1,
        ExtendedSegmentAddressRecord = 2,
        StartSegmentAddressRecord = 3,
        ExtendedLinearAddressRecord = 4,
        StartLinearAddressRecord = 5,
    };

    // The format follows the name's ending, "bin" or "hex", compared case-sensitively.
    bool read(const QString &fileName, quint32 baseAddress);
    // Adds to the sections already present. Intel HEX data is polled for the current
    // thread's interruption once per record.
    bool read(const QByteArray &data, FileFormat format, quint32 baseAddress);

    QString errorString() const { return m_errorString; }
    QVector<Section> sections() const { return m_sections; }
    quint32 startAddress() const { return m_startAddress; }

    // The name framed by NUL bytes inside one section's data.
    bool hasParameter(const QByteArray &name) const;
    bool isEmpty() const;

private:
    bool readIntelHex(const QByteArray &text, quint32 baseAddress);
    void append(Section &&section);
    bool reportError(const QString &message, int record, int offset);

    QString m_errorString;
    QVector<Section> m_sections;
    quint32 m_startAddress = 0;
};

} // namespace OrvoControl
