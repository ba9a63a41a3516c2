# Writes LOADER: the registration of the compiled QML units UNITS (qmlcachegen's output,
# each naming its resource path in its first line and its namespace in its third) as the
# QML engine's cache of compiled documents, at the load of the code that holds it.
set(declarations "")
set(entries "")
foreach(unit IN LISTS UNITS)
    file(STRINGS ${unit} head LIMIT_COUNT 3)
    list(GET head 0 path_line)
    list(GET head 2 namespace_line)
    string(REGEX REPLACE "^// " "" path "${path_line}")
    string(REGEX REPLACE "^namespace ([A-Za-z0-9_]+) {$" "\\1" space "${namespace_line}")
    if(path STREQUAL path_line OR space STREQUAL namespace_line)
        message(FATAL_ERROR "${unit}: not a unit of qmlcachegen")
    endif()
    string(APPEND declarations
        "namespace ${space} {\n"
        "extern const unsigned char qmlData[];\n"
        "const QQmlPrivate::CachedQmlUnit unit = {reinterpret_cast<const QV4::CompiledData::Unit *>(&qmlData), nullptr, nullptr};\n"
        "}\n")
    string(APPEND entries "    {\"${path}\", &QmlCacheGeneratedCode::${space}::unit},\n")
endforeach()

file(WRITE ${LOADER}.new "// Written by the build (cmake/qmlcacheloader.cmake).
#include <QtQml/qqmlprivate.h>
#include <QtCore/qdir.h>
#include <QtCore/qurl.h>

namespace QmlCacheGeneratedCode {
${declarations}}

namespace {

struct Unit
{
    const char *path;
    const QQmlPrivate::CachedQmlUnit *unit;
};

const Unit Units[] = {
${entries}};

const QQmlPrivate::CachedQmlUnit *lookupCachedUnit(const QUrl &url)
{
    if (url.scheme() != QLatin1String(\"qrc\"))
        return nullptr;
    QString path = QDir::cleanPath(url.path());
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    for (const auto &entry : Units) {
        if (path == QLatin1String(entry.path))
            return entry.unit;
    }
    return nullptr;
}

void registerUnits()
{
    QQmlPrivate::RegisterQmlUnitCacheHook registration;
    registration.version = 0;
    registration.lookupCachedQmlUnit = &lookupCachedUnit;
    QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &registration);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerUnits)
")
file(COPY_FILE ${LOADER}.new ${LOADER} ONLY_IF_DIFFERENT)
file(REMOVE ${LOADER}.new)
