#pragma once

#include "valkornmobile_global.h"

#include <QString>

#include <functional>

class QMessageLogContext;

namespace ValkornMobile {

// The application log: every message of the process, its secrets replaced (redactSecrets),
// is appended to "application.log" in the logging folder (rotated through ".1" to ".9") and
// then handed on, redacted, to the handler that was installed before. Installs once per
// process; later calls do nothing.
VALKORNMOBILE_EXPORT void installApplicationLog();

// The path of log generation `index`: 0 is the file being written, 9 the oldest.
VALKORNMOBILE_EXPORT QString applicationLogFile(int index);

// Starts a new log file now; only while debug output of "valkorn.mobile" is on.
VALKORNMOBILE_EXPORT void forceLogRotation();

// The coloured console pattern for qSetMessagePattern.
VALKORNMOBILE_EXPORT QString colorfulMessagePattern();

// Sees every message of the creating thread while alive, before the handlers beneath it.
// Messages of other threads pass it by and reach those handlers as before.
class VALKORNMOBILE_EXPORT ScopedMessageHandler
{
public:
    using Callback = std::function<void(QtMsgType, const QMessageLogContext &, const QString &)>;

    explicit ScopedMessageHandler(Callback callback);
    ~ScopedMessageHandler();

    ScopedMessageHandler(const ScopedMessageHandler &) = delete;
    ScopedMessageHandler &operator=(const ScopedMessageHandler &) = delete;

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);
};

namespace Detail {
// True while the application log hands the current message of this thread, secrets already
// replaced, to the handler installed before it; that handler need not redact it again.
VALKORNMOBILE_EXPORT bool isPassingRedactedMessage();

// Replaces the log's clock (milliseconds since the log was installed), so that tests can
// cross the header interval without waiting; an empty function restores the real clock.
VALKORNMOBILE_EXPORT void setApplicationLogClock(std::function<qint64()> elapsedMilliseconds);
} // namespace Detail

} // namespace ValkornMobile
