// libFuzzer target: random answers through the reading and trouble-code parsers. The
// parsers are compiled into this program with the sanitizers; everything else comes from
// the libraries of the main build.
#include "diagnosticmessage.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

// Messages are still formatted, so the logging of every refusal runs, but not printed.
void discard(QtMsgType, const QMessageLogContext &, const QString &)
{}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qunsetenv("QT_QTESTLIB_RUNNING");
    qInstallMessageHandler(discard);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using OrvoControl::Protocol::DiagnosticMessage;

    const auto length = static_cast<int>(qMin<std::size_t>(size, 1 << 16));
    // A copy of exactly the input's length, so that any read past it is caught.
    const QByteArray message{reinterpret_cast<const char *>(data), length};
    const auto bytes = reinterpret_cast<const uchar *>(message.constData());

    // Both places of the flash summary's Bluetooth addresses.
    DiagnosticMessage::parseMessage(message, 0, 0);
    DiagnosticMessage::parseMessage(message, 0, 1446);
    DiagnosticMessage::isDtcCount(length, bytes);
    DiagnosticMessage::parseDtcCount(length, bytes);
    DiagnosticMessage::parseDtcList(length, bytes);
    return 0;
}
