#include "applicationlog.h"

#include "fileutils.h"
#include "localfile.h"
#include "localfilenotices.h"
#include "logredaction.h"
#include "platformservice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>

#include <atomic>
#include <mutex>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcMobile, "valkorn.mobile")

const char s_rotationRequest[] = "##### rotate logfiles now #####";
constexpr qint64 s_maximumFileSize = 1024 * 1024;
constexpr qint64 s_headerInterval = 5000; // milliseconds
constexpr int s_oldestGeneration = 9;

// The last message written, with copies of its context's texts: a category or file name
// may belong to a library that is unloaded before the repeat line is due.
struct LogMessage
{
    QtMsgType type = QtDebugMsg;
    int line = 0;
    QByteArray file;
    QByteArray function;
    QByteArray category;
    QString text;
    int count = 0;

    bool repeats(QtMsgType otherType, const QMessageLogContext &context, const QString &otherText) const
    {
        return count > 0 && type == otherType && line == context.line && file == context.file
               && function == context.function && category == context.category && text == otherText;
    }
};

// Everything below is touched only under `mutex`; the message handler takes it for every
// message, so messages of other threads wait instead of being lost.
struct ApplicationLog
{
    std::mutex mutex;
    QElapsedTimer startTime;
    std::function<qint64()> clock;
    QtMessageHandler previousHandler = nullptr;
    std::unique_ptr<QFile> file;
    qint64 lastHeader = 0;
    LogMessage lastMessage;
    // Messages lost since the last record that reached the file whole.
    int lostMessages = 0;
    bool failureTold = false;

    qint64 elapsed() const { return clock ? clock() : startTime.elapsed(); }
};

// Never destroyed: messages may still come from other threads or static destructors
// while the process ends. The file is unbuffered, so nothing waits to be flushed.
ApplicationLog &applicationLog()
{
    static const auto log = new ApplicationLog;
    return *log;
}

// Set while this thread is inside the handler: what the handler logs itself goes only to
// the previous handler.
thread_local bool t_handlingMessage = false;

char typeLetter(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return 'D';
    case QtWarningMsg:
        return 'W';
    case QtCriticalMsg:
        return 'C';
    case QtFatalMsg:
        return 'F';
    case QtInfoMsg:
        return 'I';
    }
    return '?';
}

QByteArray preamble(QtMsgType type, qint64 elapsed, const QByteArray &category, int line)
{
    QByteArray text = QByteArray{1, typeLetter(type)} + ':' + QByteArray::number(elapsed) + ':' + category;
    if (line > 0)
        text += '#' + QByteArray::number(line);
    return text + ": ";
}

QByteArray repeatLine(const ApplicationLog &log)
{
    const auto &last = log.lastMessage;
    return preamble(last.type, log.elapsed(), last.category, last.line) + "*** this last message has been repeated "
           + QByteArray::number(last.count) + " times\n";
}

// The log among the files the program keeps.
const KeptFile &LogFile = LocalFile::keep(
        {"application.log", KeptFile::Data, "ValkornMobile::ApplicationLog",
         QT_TRANSLATE_NOOP("ValkornMobile::ApplicationLog", "the program's messages, for its support")});

// Once per process: on the console (the handler beneath, as this thread is inside the
// handler) and in the window. `fault` is the cause where it is known before opening.
void tellWriteFailure(ApplicationLog &log, FileFault fault = FileFault::None)
{
    if (log.failureTold)
        return;
    log.failureTold = true;
    const auto path = QDir::toNativeSeparators(log.file->fileName());
    if (fault == FileFault::None)
        fault = LocalFile::faultOf(*log.file);
    // A folder that could not be made leaves "no such file" as the error: the folder on the
    // way tells the cause (a read-only home, a folder of another user).
    if (fault == FileFault::Missing || fault == FileFault::Other) {
        if (const auto cause = LocalFile::whyNotWritable(log.file->fileName()); cause != FileFault::Other)
            fault = cause;
    }
    const auto reason = fault == FileFault::Other ? log.file->errorString() : LocalFile::logReason(fault);
    qCCritical(lcMobile, "Cannot write the application log (\"%ls\"): %ls; messages are lost until it can be written",
               qUtf16Printable(path), qUtf16Printable(reason));
    if (fault == FileFault::DiskFull) {
        LocalFileNotices::post({QStringLiteral("application log"), LogFile.context,
                                QT_TRANSLATE_NOOP("ValkornMobile::ApplicationLog",
                                                  "The program's log %1 could not be written: the disk is full. Its "
                                                  "messages are lost until there is room on the disk again."),
                                {path}});
        return;
    }
    LocalFileNotices::Notice notice{QStringLiteral("application log"), LogFile.context,
                                    QT_TRANSLATE_NOOP("ValkornMobile::ApplicationLog",
                                                      "The program's log %1 could not be written: %2. Its messages are "
                                                      "lost until it can be written again."),
                                    {path}};
    if (fault == FileFault::Other)
        notice.arguments.append(reason);
    else
        notice.texts = {LocalFile::reasonText(fault)};
    LocalFileNotices::post(notice);
}

// Each record goes out in one piece, so that a refused write leaves at most one record cut
// short; the first record that fits again closes that line and counts what was lost.
void writeRecord(ApplicationLog &log, const QByteArray &record)
{
    QByteArray bytes;
    if (log.lostMessages > 0)
        bytes = "\n*** " + QByteArray::number(log.lostMessages) + " message(s) could not be written ***\n";
    bytes += record;
    // A write cut short says why only when the rest is tried.
    for (qint64 written = 0; written < bytes.size();) {
        const auto count = log.file->write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            ++log.lostMessages;
            tellWriteFailure(log);
            return;
        }
        written += count;
    }
    log.lostMessages = 0;
}

void logRotateNow(ApplicationLog &log)
{
    if (log.file)
        log.file->close();
    for (int n = s_oldestGeneration - 1; n >= 0; --n) {
        QFile::remove(applicationLogFile(n + 1));
        QFile::rename(applicationLogFile(n), applicationLogFile(n + 1));
    }
}

bool openLogFile(ApplicationLog &log)
{
    if (!log.file)
        log.file = std::make_unique<QFile>(applicationLogFile(0));
    if (log.file->isOpen())
        return true;

    PlatformService::loggingLocation().mkpath(QStringLiteral("."));
    // A pipe would hold the start until something reads it; a folder is nothing to append to.
    if (LocalFile::check(log.file->fileName()) == FileFault::NotRegularFile) {
        ++log.lostMessages;
        tellWriteFailure(log, FileFault::NotRegularFile);
        return false;
    }
    if (!log.file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered)) {
        qCCritical(lcMobile, "Cannot open application log (\"%ls\"): %ls", qUtf16Printable(log.file->fileName()),
                   qUtf16Printable(QString::number(log.file->error())));
        ++log.lostMessages;
        tellWriteFailure(log);
    }
    return log.file->isOpen();
}

void writeMessage(ApplicationLog &log, QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!openLogFile(log))
        return;

    QByteArray record;
    const auto elapsed = log.elapsed();
    if (elapsed - log.lastHeader >= s_headerInterval) {
        const QString header = "\n===== " + QDateTime::currentDateTime().toString(Qt::ISODate) + " ("
                            + QCoreApplication::applicationVersion() + ") =====\n";
        record += header.toUtf8();
        log.lastHeader = elapsed;
    }

    auto &last = log.lastMessage;
    if (last.repeats(type, context, text)) {
        ++last.count;
    } else {
        if (last.count > 1)
            record += repeatLine(log);
        last = {type, context.line, context.file, context.function, context.category, text, 1};
        record += preamble(type, elapsed, last.category, last.line) + text.toUtf8() + '\n';
    }
    if (!record.isEmpty())
        writeRecord(log, record);

    if (log.file->size() > s_maximumFileSize) {
        if (last.count > 1)
            writeRecord(log, repeatLine(log));
        last = {};
        logRotateNow(log);
    }
}

bool isRotationRequest(const QMessageLogContext &context, const QString &text)
{
    return context.category == lcMobile().categoryName() && text == QLatin1String(s_rotationRequest);
}

// Set while the handler hands a redacted message on to the handlers beneath it.
thread_local bool t_passingRedactedMessage = false;

// Where a message enters the framework: every sink beneath (the log file, the crash
// handler's ring, the console) sees it with its secrets already replaced.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &rawText)
{
    const auto text = redactSecrets(rawText);
    auto &log = applicationLog();
    if (!t_handlingMessage) {
        t_handlingMessage = true;
        const std::lock_guard<std::mutex> lock{log.mutex};
        const auto rotate = isRotationRequest(context, text);
        if (rotate) {
            log.lastMessage = {};
            logRotateNow(log);
        } else {
            writeMessage(log, type, context, text);
        }
        t_handlingMessage = false;
        if (rotate)
            return;
    }

    if (log.previousHandler) {
        t_passingRedactedMessage = true;
        log.previousHandler(type, context, text);
        t_passingRedactedMessage = false;
    }
}

} // namespace

void installApplicationLog()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        auto &log = applicationLog();
        log.startTime.start();
        log.previousHandler = qInstallMessageHandler(messageHandler);
    });
}

QString applicationLogFile(int index)
{
    auto name = QStringLiteral("application.log");
    if (index > 0)
        name += QLatin1Char('.') + QString::number(index);
    return PlatformService::loggingLocation().filePath(name);
}

void forceLogRotation()
{
    qCDebug(lcMobile, "%s", s_rotationRequest);
}

QString colorfulMessagePattern()
{
    return QStringLiteral("%{if-debug}\033[0;30;48;2;200;255;160m%{endif}"
                          "%{if-info}\033[0;30;48;2;160;160;255m%{endif}"
                          "%{if-warning}\033[0;30;48;2;255;200;160m%{endif}"
                          "%{if-critical}\033[0;30;48;2;255;128;64m%{endif}"
                          "%{if-fatal}\033[0;30;48;2;255;64;64m%{endif}"
                          "%{time process}/%{pid} %{type}"
                          "%{if-debug} \033[0m%{endif}%{if-info} \033[0m%{endif}"
                          " %{category} %{message}"
                          "%{if-warning}\033[0m%{endif}%{if-critical}\033[0m%{endif}%{if-fatal}\033[0m%{endif}");
}

bool Detail::isPassingRedactedMessage()
{
    return t_passingRedactedMessage;
}

void Detail::setApplicationLogClock(std::function<qint64()> elapsedMilliseconds)
{
    auto &log = applicationLog();
    const std::lock_guard<std::mutex> lock{log.mutex};
    log.clock = std::move(elapsedMilliseconds);
}

// Scoped handlers stack per thread over the one process-wide handler; the handler they
// replaced keeps receiving every message, so other threads lose nothing meanwhile.
namespace {

struct ScopedHandlers
{
    std::mutex mutex;
    int active = 0;
    std::atomic<QtMessageHandler> replacedHandler{nullptr};
};

ScopedHandlers &scopedHandlers()
{
    static const auto handlers = new ScopedHandlers;
    return *handlers;
}

thread_local std::vector<ScopedMessageHandler::Callback> t_scopedCallbacks;

} // namespace

ScopedMessageHandler::ScopedMessageHandler(Callback callback)
{
    Q_ASSERT(callback);
    auto &handlers = scopedHandlers();
    {
        const std::lock_guard<std::mutex> lock{handlers.mutex};
        if (handlers.active++ == 0)
            handlers.replacedHandler = qInstallMessageHandler(&ScopedMessageHandler::handleMessage);
    }
    t_scopedCallbacks.push_back(std::move(callback));
}

ScopedMessageHandler::~ScopedMessageHandler()
{
    t_scopedCallbacks.pop_back();
    auto &handlers = scopedHandlers();
    const std::lock_guard<std::mutex> lock{handlers.mutex};
    if (--handlers.active == 0)
        qInstallMessageHandler(handlers.replacedHandler.exchange(nullptr));
}

void ScopedMessageHandler::handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    for (auto it = t_scopedCallbacks.rbegin(); it != t_scopedCallbacks.rend(); ++it)
        (*it)(type, context, message);
    if (const auto replaced = scopedHandlers().replacedHandler.load())
        replaced(type, context, message);
}

} // namespace ValkornMobile
