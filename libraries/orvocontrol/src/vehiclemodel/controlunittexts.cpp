// The short texts of trouble codes and version information that the screens, the known
// issues and valkorn-ecuinfo show. The version texts differ between the generations; each
// pattern below recognises one of them.
#include "vehiclemodel.h"

#include <QRegularExpression>

namespace OrvoControl {

namespace {

// The patterns are written as raw string literals, so their backslashes reach the regular
// expression as typed. Ignoring case lets "sw rev" match as well as "SW Rev".
QRegularExpression caseInsensitive(const char *pattern)
{
    return QRegularExpression{QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption};
}

} // namespace

// Pads to at least four decimal digits and never cuts: 42 gives "B0042", 12345 gives "B12345". A
// negative number gives an empty text.
QString VehicleModel::dtcErrorCode(int error)
{
    if (error < 0)
        return {};
    return QStringLiteral("B%1").arg(error, 4, 10, QLatin1Char('0'));
}

// Modules 0 and 1 have names of their own, higher ones show their number, so 2 gives "M2". A
// negative number gives an empty text.
QString VehicleModel::dtcModuleName(int module)
{
    if (module < 0)
        return {};
    if (module == 0)
        return tr("LTP");
    if (module == 1)
        return tr("ZP");
    return tr("M%1").arg(module);
}

// The first pattern that matches supplies revision and date: "ZP 3.1 x (May 4)" gives "3.1 (May
// 4)". A text that fits none is shown whole, one word per line.
QString VehicleModel::prettyVersionInfo(const QString &versionInfo)
{
    // The greedy ".*" before the bracket makes the date come from the last bracketed part of a
    // line. Both patterns must keep the group names swrev and date, which the loop reads.
    static const QRegularExpression patterns[] = {
        caseInsensitive(R"(.*\bSW Rev\s+(?<swrev>\S+\s+\/\s+\S+)\b.*\((?<date>[^)]+)\).*)"), // Orvo2
        caseInsensitive(R"(^(?:LTP|ZP)\s+(?<swrev>\S+)\b.*\((?<date>[^)]+)\).*)"),           // Orvo2.5
    };
    for (const auto &pattern : patterns) {
        const auto match = pattern.match(versionInfo);
        if (match.hasMatch())
            return match.captured(QStringLiteral("swrev")) + QStringLiteral(" (") + match.captured(QStringLiteral("date"))
                    + QLatin1Char(')');
    }
    static const QRegularExpression whiteSpace{QStringLiteral("\\s+")};
    // Works on a copy because replace() changes the string in place. A run of several blanks
    // becomes a single line break.
    return QString{versionInfo}.replace(whiteSpace, QStringLiteral("\n"));
}

// Joins the COM: word with whatever follows the next closing bracket and skips what lies between:
// "COM:A1 (x) OPT  B" gives "COM:A1 OPT B". Without a match the result is empty.
QString VehicleModel::firmwareOptions(const QString &versionInfo)
{
    static const auto pattern = caseInsensitive(R"(.*\b(COM:\S+)\b[^)]+\)(.*)\s*)");
    const auto match = pattern.match(versionInfo);
    if (!match.hasMatch())
        return {};
    return QString{match.captured(1) + QLatin1Char(' ') + match.captured(2)}.simplified();
}

// Tries the patterns in turn and returns at the first hit: "HW Rev 4 ABC" gives "ORVO 2 / 4 /
// ABC", and "ZP 3.1 K7" gives "ORVO 2.5 / K7". An unknown format gives an empty text.
QString VehicleModel::hardwareRevision(const QString &versionInfo)
{
    static const auto orvo2 = caseInsensitive(R"(.*\bHW Rev\s+(?<rev>\S+)\s+(?<type>\S+)\b.*)");
    static const auto orvo25 = caseInsensitive(R"(^(?:LTP|ZP)\s+\S+\s+(?<type>\S+)\b.*)");
    static const auto municipal = caseInsensitive(R"(^CIVRA_.*\.o3Rev\d+\.*)");
    static const auto orvo3 = caseInsensitive(R"(^ECU_.*\.REV\.\d+\.*)");

    if (const auto match = orvo2.match(versionInfo); match.hasMatch())
        return QStringLiteral("ORVO 2 / ") + match.captured(QStringLiteral("rev")) + QStringLiteral(" / ")
                + match.captured(QStringLiteral("type"));
    if (const auto match = orvo25.match(versionInfo); match.hasMatch())
        return QStringLiteral("ORVO 2.5 / ") + match.captured(QStringLiteral("type"));
    // This pattern and the next have no groups, so a match only selects a fixed text.
    if (municipal.match(versionInfo).hasMatch())
        return QStringLiteral("ORVO 2.5 / CIVRA");
    if (orvo3.match(versionInfo).hasMatch())
        return QStringLiteral("ORVO 3");
    return {};
}

} // namespace OrvoControl
