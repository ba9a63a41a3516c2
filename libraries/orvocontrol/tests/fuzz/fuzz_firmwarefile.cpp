// libFuzzer target: a firmware file as the user picks it or the firmware list hands it over,
// through the image reader. The first byte chooses the format, as the file's ending does
// (odd: Intel HEX, even: a plain binary); the rest is the file.
#include "firmwarefile.h"
#include "fuzzsupport.h"

#include <QByteArray>
#include <cstdint>

using OrvoControl::FirmwareFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    silenceLogging();
    if (size == 0)
        return 0;
    const auto format = data[0] % 2 ? FirmwareFile::IntelHexFile : FirmwareFile::BinaryFile;
    const QByteArray file(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1));

    FirmwareFile image;
    const bool read = image.read(file, format, OrvoControl::StartAddress_STM32);
    // A failure is told by its text alone, so it must never be empty.
    check(read == image.errorString().isEmpty());

    const auto sections = image.sections();
    if (format == FirmwareFile::BinaryFile) {
        check(read && sections.size() == 1 && sections.first().address == OrvoControl::StartAddress_STM32
              && sections.first().data == file);
        return 0;
    }

    qint64 bytes = 0;
    for (int i = 0; i < sections.size(); ++i) {
        bytes += sections.at(i).data.size();
        if (read) {
            check(!sections.at(i).data.isEmpty());
            check(i == 0 || sections.at(i - 1).address <= sections.at(i).address);
        }
    }
    // Every byte of the image comes from two digits of the text.
    check(bytes <= file.size() / 2);
    check(image.isEmpty() == (bytes == 0));
    if (!read)
        return 0;

    // What the loader asks of an image: a name framed by NUL bytes.
    volatile bool sink = image.hasParameter(QByteArrayLiteral("FW"));
    (void)sink;
    return 0;
}
