/*
 * Defines the CANlib entry points under their own names, so that callers link against these
 * functions while the implementation is picked at run time. On its first call a function asks
 * bind() for a pointer, which backend() steers to the proxy replacement or to the symbol in the
 * library that canlib() holds. The pointer, even a null one, stays in a function-local static, so
 * a failed lookup is not tried again in the process. canGetErrorText differs: it looks in the
 * library in both cases.
 */
#include "kvaser.h"

#include "canlib.h"
#include "canproxy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace ValkornDts::Kvaser {

namespace {

// QCoreApplication can tell its folder only while an instance exists; without one, the link to the
// running program is resolved. section() then cuts the last path part: /opt/tool/bin/app gives
// /opt/tool/bin. The result is empty when the link cannot be resolved.
QString applicationFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

// The first of the names that loads, from the application's folder first, then by the
// system's search; never from the current folder.
QString loadableLibrary()
{
    const QString folder = applicationFolder();
    for (const QString &name : {QStringLiteral("canlib32"), QStringLiteral("canlib")}) {
        QStringList candidates;
        // An empty path would make QDir mean the current folder.
        if (!folder.isEmpty())
            candidates << QDir(folder).filePath(name);
        candidates << name;
        for (const QString &candidate : std::as_const(candidates)) {
            // QLibrary's destructor does not unload, so the library found here stays loaded for
            // canlib().
            QLibrary probe(candidate);
            if (probe.load())
                return candidate;
        }
    }
    return {};
}

enum class Backend { Library, Proxy };

Backend backend()
{
    // Threads that arrive while the proxy is being tried wait for this static and then see the
    // same choice, so bind() cannot mix the two backends.
    static const Backend chosen = Proxy::instance() ? Backend::Proxy : Backend::Library;
    return chosen;
}

// Function is the pointer type of the canlib.h declaration, so a replacement with another
// signature does not compile. From the library the result is null when the library or the symbol
// is missing; callers must test it.
template<typename Function>
Function bind(const char *name, Function replacement)
{
    if (backend() == Backend::Proxy)
        return replacement;
    return reinterpret_cast<Function>(canlib()->resolve(name));
}

// For functions that have no counterpart in the proxy client; null under the same conditions as in
// bind().
template<typename Function>
Function bindLibraryOnly(const char *name)
{
    return reinterpret_cast<Function>(canlib()->resolve(name));
}

} // namespace

QLibrary *canlib()
{
    static QLibrary library(loadableLibrary());
    // Runs after the line above, whose file name is empty when no candidate loaded; load() is then
    // skipped. The returned pointer is never null, so callers check isLoaded() or the result of
    // resolve().
    static const bool loaded = !library.fileName().isEmpty() && library.load();
    Q_UNUSED(loaded)
    return &library;
}

bool isAvailable()
{
    // With a proxy the short circuit avoids searching for the library.
    return backend() == Backend::Proxy || canlib()->isLoaded();
}

} // namespace ValkornDts::Kvaser

using ValkornDts::Kvaser::bind;
using ValkornDts::Kvaser::bindLibraryOnly;

// Each function binds once, thread-safely, through its function-local static.
#define BOUND(name) static const auto bound = bind<decltype(&::name)>(#name, &ValkornDts::Proxy::name)

extern "C" {

void canInitializeLibrary(void)
{
    BOUND(canInitializeLibrary);
    // There is no status to return, so an unbound call does nothing.
    if (bound)
        bound();
}

canStatus canUnloadLibrary(void)
{
    BOUND(canUnloadLibrary);
    return bound ? bound() : canERR_DYNALOAD;
}

canStatus canGetNumberOfChannels(int *channelCount)
{
    BOUND(canGetNumberOfChannels);
    return bound ? bound(channelCount) : canERR_DYNALOAD;
}

unsigned int canGetVersionEx(unsigned int itemCode)
{
    BOUND(canGetVersionEx);
    // The result is unsigned, so 0 takes the place of a negative status.
    return bound ? bound(itemCode) : 0;
}

canStatus canGetChannelData(int channel, int item, void *buffer, size_t bufsize)
{
    BOUND(canGetChannelData);
    return bound ? bound(channel, item, buffer, bufsize) : canERR_DYNALOAD;
}

canStatus canGetErrorText(canStatus err, char *buf, unsigned int bufsiz)
{
    // With a proxy in use and no library installed, this reports canERR_DYNALOAD and leaves buf
    // untouched.
    static const auto bound = bindLibraryOnly<decltype(&::canGetErrorText)>("canGetErrorText");
    return bound ? bound(err, buf, bufsiz) : canERR_DYNALOAD;
}

canStatus canSetAcceptanceFilter(canHandle hnd, unsigned int code, unsigned int mask,
                                 int is_extended)
{
    BOUND(canSetAcceptanceFilter);
    return bound ? bound(hnd, code, mask, is_extended) : canERR_DYNALOAD;
}

canStatus canIoCtl(canHandle hnd, unsigned int func, void *buf, unsigned int buflen)
{
    BOUND(canIoCtl);
    return bound ? bound(hnd, func, buf, buflen) : canERR_DYNALOAD;
}

canHandle canOpenChannel(int channel, int flags)
{
    BOUND(canOpenChannel);
    // Valid handles are 0 or more, so the negative canERR_DYNALOAD cannot be mistaken for one.
    return bound ? bound(channel, flags) : canERR_DYNALOAD;
}

canStatus canSetBusParams(canHandle hnd, long freq, unsigned int tseg1, unsigned int tseg2,
                          unsigned int sjw, unsigned int noSamp, unsigned int syncmode)
{
    BOUND(canSetBusParams);
    return bound ? bound(hnd, freq, tseg1, tseg2, sjw, noSamp, syncmode) : canERR_DYNALOAD;
}

canStatus canBusOn(canHandle hnd)
{
    BOUND(canBusOn);
    return bound ? bound(hnd) : canERR_DYNALOAD;
}

canStatus canBusOff(canHandle hnd)
{
    BOUND(canBusOff);
    return bound ? bound(hnd) : canERR_DYNALOAD;
}

canStatus canResetBus(canHandle hnd)
{
    BOUND(canResetBus);
    return bound ? bound(hnd) : canERR_DYNALOAD;
}

canStatus canClose(canHandle hnd)
{
    BOUND(canClose);
    return bound ? bound(hnd) : canERR_DYNALOAD;
}

canStatus canWrite(canHandle hnd, long id, void *msg, unsigned int dlc, unsigned int flag)
{
    BOUND(canWrite);
    return bound ? bound(hnd, id, msg, dlc, flag) : canERR_DYNALOAD;
}

canStatus canWriteSync(canHandle hnd, unsigned long timeout)
{
    BOUND(canWriteSync);
    return bound ? bound(hnd, timeout) : canERR_DYNALOAD;
}

canStatus canRead(canHandle hnd, long *id, void *msg, unsigned int *dlc, unsigned int *flag,
                  unsigned long *time)
{
    BOUND(canRead);
    return bound ? bound(hnd, id, msg, dlc, flag, time) : canERR_DYNALOAD;
}

canStatus canReadWait(canHandle hnd, long *id, void *msg, unsigned int *dlc, unsigned int *flag,
                      unsigned long *time, unsigned long timeout)
{
    BOUND(canReadWait);
    return bound ? bound(hnd, id, msg, dlc, flag, time, timeout) : canERR_DYNALOAD;
}

canStatus kvReadTimer(canHandle hnd, unsigned int *time)
{
    BOUND(kvReadTimer);
    return bound ? bound(hnd, time) : canERR_DYNALOAD;
}

canStatus kvSetNotifyCallback(canHandle hnd, kvCallback_t callback, void *context,
                              unsigned int notifyFlags)
{
    BOUND(kvSetNotifyCallback);
    return bound ? bound(hnd, callback, context, notifyFlags) : canERR_DYNALOAD;
}

} // extern "C"
