/*
 * Keeps the demo files in the user's data folder current and loads the simulated trucks from
 * there. Construction refreshes the example from a template in the program's resources; the trucks
 * are read later, by the first data() call that finds the file. Load errors reach m_loadErrors
 * through setLoadErrors(), and notice() turns them, or the trucks that cannot be shown as
 * declared, into text. A refresh goes through installDemoData(), which expands the template's
 * placeholders, compares the result with the example on disk and writes with extractDemoData()
 * when the two differ.
 */
#include "demoservice.h"

#include "demodata.h"
#include "demodataloader_p.h"
#include "deviceinfo.h"
#include "discoveryservice.h"
#include "simulatedtruck.h"
#include "vehiclelistbasemodel.h"

#include "fileutils.h"
#include "localfile.h"
#include "metaenum.h"
#include "platformservice.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QRegularExpression>

#include <private/qqmldata_p.h>

namespace ValkornDevices::Demo {

namespace {

// The simulated trucks log under the same category name, so one filter rule for "valkorn.demomode"
// governs both. Debug messages are off unless such a rule turns them on.
Q_LOGGING_CATEGORY(lcDemoMode, "valkorn.demomode", QtInfoMsg)

const auto DemoDataFileName = QLatin1String{demoDataFile().name};
// QLatin1String keeps a pointer and copies nothing, so the name it is made from must stay valid
// for as long as the program runs.
const auto ExampleFileName = QLatin1String{demoExampleFile().name};
// Said when something other than a file stands where the example goes.
const char *const ExampleLeftConsequence =
        QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "It has been left as it is, and no example is written.");
const auto TemplatePath = QStringLiteral(":/demo/DemoData.qml");

// A file that once went out by mistake as the user's own demo data.
const auto AccidentallyDeployedDigest = QByteArrayLiteral("0b4e7a0e5fe84ad35fb5f95b9ceed15e");

// The notice names this many of a file's errors; the log has them all.
constexpr int NoticeErrorLimit = 3;

// A placeholder reads {{Enum:StopKey:SkipKey:...#hex}}; all after the enumeration's name is
// optional.
const auto PlaceholderOpen = QLatin1String{"{{"};
const auto PlaceholderClose = QLatin1String{"}}"};
const auto HexSuffix = QLatin1String{"#hex"};

// Text files written on Windows get "\r\n"; folding it to "\n" lets a file be compared with text
// that was never written to disk.
QByteArray withLineFeeds(QByteArray bytes)
{
    return bytes.replace("\r\n", "\n");
}

// Builds one line for each listed key of the enumeration, each starting with the prefix. The parts
// are the enumeration's name, the key to stop before, then keys to leave out: with keys A, B, C
// and the parts E, C, B, the result is the single line "E.A". An empty second part matches no key,
// so E, "", B leaves out B and runs to the end.
QString placeholderLines(const QMetaEnum &metaEnum, const QString &prefix, const QStringList &parts, bool hex)
{
    const auto &enumName = parts.at(0);
    const auto hasStopKey = parts.size() > 1;
    const auto skipKeys = parts.mid(2);

    QString lines;
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        const auto key = QString::fromLatin1(metaEnum.key(i));
        // The stop key itself is not listed, nor is any key declared after it.
        if (hasStopKey && key == parts.at(1))
            break;
        if (skipKeys.contains(key))
            continue;

        lines += prefix + enumName + QLatin1Char('.') + key;
        if (hex)
            lines += QLatin1String(" = 0x") + QString::number(metaEnum.value(i), 16);
        lines += QLatin1Char('\n');
    }
    return lines;
}

// Where the user wrote the truck, for the notice: "DemoData.qml, line 12: ".
QString declaredAt(const QObject *truck)
{
    // Null for an object that the QML engine did not create; the message then starts without a
    // place.
    const auto data = QQmlData::get(truck);
    if (!data || data->lineNumber == 0)
        return {};
    return DemoService::tr("%1, line %2: ").arg(DemoDataFileName).arg(data->lineNumber);
}

} // namespace

DemoService::DemoService(QObject *parent)
    : QObject{parent}
{
    // The result is ignored: a folder that cannot be written to costs the user the example, but
    // not demo mode.
    installExample();
}

DemoService::~DemoService()
{
    // Runs before the members are destroyed, so the data goes before the loader that made it.
    delete m_data;
}

DemoData *DemoService::data()
{
    // m_data is a QPointer and turns null when the object is deleted elsewhere; the next call then
    // loads the file again.
    if (m_data)
        return m_data;

    const auto path = demoDataPath();
    // A missing file is no error. Errors of an earlier file are cleared, and the next call looks
    // for the file again.
    if (!QFileInfo::exists(path)) {
        setLoadErrors({});
        return nullptr;
    }

    // Made only once there is a file to load, then kept for later attempts.
    if (!m_loader)
        m_loader = std::make_unique<DemoDataLoader>();

    QStringList errors;
    m_data = m_loader->load(path, &errors);
    for (const auto &error : std::as_const(errors))
        qCWarning(lcDemoMode, "Error in %ls: %ls", qUtf16Printable(path), qUtf16Printable(error));
    // m_data is set before this can emit, so a slot that calls data() after a successful load gets
    // the loaded object instead of starting another load.
    setLoadErrors(errors);
    // The trucks the list cannot show are told from now on.
    if (m_data)
        emit noticeChanged();

    return m_data;
}

void DemoService::setLoadErrors(const QStringList &errors)
{
    // data() tries a broken file again at each call; the same errors must not announce a new
    // notice each time.
    if (errors == m_loadErrors)
        return;
    m_loadErrors = errors;
    emit noticeChanged();
}

// Load errors come first and exclude the rest, since a file that did not load has no trucks to
// speak of. Otherwise the trucks are checked one by one. Nothing is loaded from here, so the text
// stays empty until data() has run.
QString DemoService::notice() const
{
    if (!m_loadErrors.isEmpty()) {
        QStringList lines{tr("The demo file %1 could not be read, so no demo trucks are shown.")
                                  .arg(QDir::toNativeSeparators(demoDataPath()))};
        static const QRegularExpression located{QStringLiteral("^(\\d+):(\\d+): (.*)$")};
        for (const auto &error : m_loadErrors.mid(0, NoticeErrorLimit)) {
            // Passing all captures to one arg() call matters: a "%1" inside the error text is then
            // not taken for a place to fill in.
            const auto match = located.match(error);
            lines.append(match.hasMatch() ? tr("Line %1, column %2: %3")
                                                    .arg(match.captured(1), match.captured(2), match.captured(3))
                                          : error);
        }
        // With five errors, three are shown and the last line speaks of 2 more.
        if (m_loadErrors.size() > NoticeErrorLimit)
            lines.append(tr("… and %n more error(s).", "", int(m_loadErrors.size()) - NoticeErrorLimit));
        lines.append(tr("The example %1 beside it shows how the file is written.").arg(ExampleFileName));
        return lines.join(QLatin1Char('\n'));
    }

    const auto discovery = DiscoveryService::get(CheckForDestruction);
    const auto list = discovery ? discovery->vehicleModel() : nullptr;
    // Without loaded trucks, or without a vehicle list to ask, there is nothing to tell.
    if (!m_data || !list)
        return {};
    QStringList lines;
    for (const auto truck : m_data->trucks()) {
        const auto device = truck->deviceInfo();
        const auto name = truck->licensePlate().isEmpty() ? truck->address() : truck->licensePlate();
        if (!list->isListed(device)) {
            // A number that the enumeration does not name has no key, and the message shows the
            // number instead.
            const auto key = ValkornMobile::valueToKey(DeviceInfo::StructureId(device.structureId()));
            lines.append(declaredAt(truck)
                         + tr("The demo truck %1 is not shown: the vehicle list cannot show a body of the type %2.")
                                   .arg(name, key ? QStringLiteral("DeviceInfo.") + QLatin1String{key}
                                                  : QString::number(device.structureId())));
            // One line a truck is enough: the controller type does not matter while the truck is
            // not shown at all.
            continue;
        }
        if (!SimulatedTruck::isSimulatedController(truck->controllerType())) {
            const auto key = ValkornMobile::valueToKey(truck->controllerType());
            lines.append(declaredAt(truck)
                         + tr("The demo truck %1 is simulated as an Orvo2 unit: a demo truck can be "
                              "DeviceInfo.Orvo2ControlUnit or DeviceInfo.Orvo3ControlUnit, not %2.")
                                   .arg(name, key ? QStringLiteral("DeviceInfo.") + QLatin1String{key}
                                                  : QString::number(truck->controllerType())));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString DemoService::demoDataPath()
{
    return ValkornMobile::PlatformService::externalDataLocation().filePath(DemoDataFileName);
}

QString DemoService::exampleDataPath()
{
    return ValkornMobile::PlatformService::externalDataLocation().filePath(ExampleFileName);
}

bool DemoService::installExample(QString *error)
{
    return installDemoData(ValkornMobile::PlatformService::externalDataLocation(), TemplatePath, error);
}

// Does nothing when the example on disk already equals the expanded template. Otherwise the user's
// file is rewritten too if it still equals the old example, that is, if the user changed nothing
// in it. An empty or unread user file is left out of that comparison; else a missing file would
// equal a missing example, and demo data would appear that the user never asked for.
bool DemoService::installDemoData(const QDir &folder, const QString &templatePath, QString *error)
{
    const auto demoDataPath = folder.filePath(DemoDataFileName);
    const auto examplePath = folder.filePath(ExampleFileName);

    // Most users never made demo data of their own; a pipe, a device or a huge file is not
    // read here (the vehicle list says why).
    const auto userBytes = ValkornMobile::LocalFile::read(lcDemoMode(), demoDataFile(), demoDataPath);
    if (QCryptographicHash::hash(userBytes, QCryptographicHash::Md5).toHex() == AccidentallyDeployedDigest) {
        qCInfo(lcDemoMode, "Removing accidentally deployed demo data");
        QFile::remove(demoDataPath);
    }

    // An example that cannot be read is written anew.
    const auto example = withLineFeeds(ValkornMobile::LocalFile::read(lcDemoMode(), demoExampleFile(), examplePath));
    const auto expanded =
            expandPlaceholders(QString::fromUtf8(ValkornMobile::readText(lcDemoMode(), templatePath))).toUtf8();
    // Compared after expansion, so a new enumeration value refreshes the example even when the
    // template has not changed.
    if (expanded == example)
        return true;

    // Creates the folder itself, with its parents, now that something is to be written.
    folder.mkpath(QStringLiteral("."));
    // Tested before either file is written, so an obstacle at the example's path leaves the user's
    // file alone as well.
    if (const auto kind = ValkornMobile::LocalFile::check(examplePath);
        kind != ValkornMobile::FileFault::None && kind != ValkornMobile::FileFault::Missing) {
        ValkornMobile::LocalFile::tell(lcDemoMode(), demoExampleFile(), examplePath, ValkornMobile::LocalFile::Writing,
                                       kind, ExampleLeftConsequence);
        if (error)
            *error = ValkornMobile::LocalFile::logReason(kind);
        return false;
    }
    // The files are written with the platform's line ends; the comparison must not see them.
    if (!userBytes.isEmpty() && withLineFeeds(userBytes) == example && !extractDemoData(expanded, demoDataPath, error))
        return false;
    // The example is written last. Had it gone first and the user's file then failed, the next
    // start would find the example current and return early, and the user's copy would stay old.
    return extractDemoData(expanded, examplePath, error);
}

// Replaces each known placeholder, together with the text before it on its line, by lines that
// repeat that text. "// {{E}}" with the keys A and B becomes "// E.A" and "// E.B"; what follows
// the closing braces is kept and starts on a line of its own.
QString DemoService::expandPlaceholders(QString text)
{
    const auto &metaObject = DeviceInfo::staticMetaObject;

    for (int searchFrom = 0;;) {
        const auto open = text.indexOf(PlaceholderOpen, searchFrom);
        if (open < 0)
            break;

        const auto close = text.indexOf(PlaceholderClose, open + PlaceholderOpen.size());
        if (close < 0) {
            // Without this step the same unclosed braces would be found again for ever.
            searchFrom = open + PlaceholderOpen.size();
            continue;
        }

        // On the first line no line feed is found; -1 + 1 then gives 0, the start of the text.
        const auto lineStart = text.lastIndexOf(QLatin1Char('\n'), open) + 1;
        const auto prefix = text.mid(lineStart, open - lineStart);
        const auto end = close + PlaceholderClose.size();

        auto body = text.mid(open + PlaceholderOpen.size(), close - open - PlaceholderOpen.size());
        // Taken off before the split, as it would otherwise stick to the last key or to the
        // enumeration's name.
        const auto hex = body.endsWith(HexSuffix);
        if (hex)
            body.chop(HexSuffix.size());
        const auto parts = body.split(QLatin1Char(':'));

        const auto enumIndex = metaObject.indexOfEnumerator(parts.at(0).toLatin1().constData());
        if (enumIndex < 0) {
            // An unknown name stays in the text as it is, and the search goes on behind it.
            qCWarning(lcDemoMode, "Unsupported placeholder: \"%ls\"", qUtf16Printable(parts.at(0)));
            searchFrom = end;
            continue;
        }

        const auto lines = placeholderLines(metaObject.enumerator(enumIndex), prefix, parts, hex);
        text.replace(lineStart, end - lineStart, lines);
        // Continues behind the inserted lines, so they are not searched for placeholders
        // themselves.
        searchFrom = lineStart + lines.size();
    }

    return text;
}

// Written whole or not at all: the new text goes to a temporary file beside the old one
// and takes its place only once every byte of it is written.
bool DemoService::extractDemoData(const QByteArray &bytes, const QString &path, QString *error)
{
    // A file made read-only is replaced all the same, as the user's copy of the example is.
    QFile existing{path};
    if (existing.exists() && !existing.setPermissions(existing.permissions() | QFile::WriteUser)) {
        qCWarning(lcDemoMode, "Could not remove old demo data example: %ls", qUtf16Printable(existing.errorString()));
        if (error)
            *error = existing.errorString();
        return false;
    }

    if (QString reason; !ValkornMobile::saveWhole(path, bytes, QFile::Text, &reason)) {
        qCWarning(lcDemoMode, "Could not extract demo data example: %ls", qUtf16Printable(reason));
        if (error)
            *error = reason;
        return false;
    }

    // The new text is already in place here, so a failure to make it writable is logged but still
    // counts as success.
    if (!QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteUser)) {
        qCWarning(lcDemoMode, "Could not make demo data example writable: %ls", qUtf16Printable(path));
        return true;
    }

    if (const auto platform = ValkornMobile::PlatformService::get(ValkornMobile::PlatformService::IgnoreDestruction))
        platform->notifyMediaIndexer(path);
    return true;
}

} // namespace ValkornDevices::Demo
