/*
 * Reads the fields of one release entry from its JSON object on each call, keeping no parsed copy.
 * A field that is missing or of the wrong type raises no error but yields the empty value of its
 * conversion, such as empty text, false, zero or an invalid date. Only releaseNotes() chooses
 * between two fields.
 */
#include "versioninfo.h"

#include "textutils.h"

#include <QJsonArray>

namespace ValkornCloud {

VersionInfo::VersionInfo(const QJsonObject &object)
    : m_object{object}
{}

QVersionNumber VersionInfo::version() const
{
    return QVersionNumber::fromString(versionString());
}

QString VersionInfo::versionString() const
{
    return m_object.value(QLatin1String{"version"}).toString();
}

bool VersionInfo::isMandatory() const
{
    return m_object.value(QLatin1String{"mandatory"}).toBool();
}

QDateTime VersionInfo::releaseDate() const
{
    return QDateTime::fromString(m_object.value(QLatin1String{"timestamp"}).toString(), Qt::ISODate);
}

qlonglong VersionInfo::downloadSize() const
{
    // Read as a double, which is exact for whole numbers up to 2^53.
    return static_cast<qlonglong>(m_object.value(QLatin1String{"size"}).toDouble());
}

QString VersionInfo::releaseNotes() const
{
    // Notes may be written in HTML: the update notice shows them as styled text, without images.
    const auto changes = m_object.value(QLatin1String{"changes"});
    // The translated notes come first; when "changes" is no object, or its lookup gives neither an
    // array nor a string, the plain "releaseNotes" field is used.
    if (changes.isObject()) {
        const auto notes = ValkornMobile::lookupTranslation(changes.toObject(), QLocale::c());
        if (notes.isArray()) {
            QStringList items;
            for (const auto &item : notes.toArray())
                items.append(item.toString());
            // The separators close one item and open the next: "A" and "B" become
            // <ul><li>A</li><li>B</li></ul>.
            return QStringLiteral("<ul><li>") + items.join(QStringLiteral("</li><li>")) + QStringLiteral("</li></ul>");
        }
        if (notes.isString())
            return notes.toString();
    }
    return m_object.value(QLatin1String{"releaseNotes"}).toString();
}

QStringList VersionInfo::groups() const
{
    QStringList groups;
    for (const auto &group : m_object.value(QLatin1String{"groups"}).toArray())
        groups.append(group.toString());
    return groups;
}

QUrl VersionInfo::url() const
{
    return QUrl{m_object.value(QLatin1String{"url"}).toString(), QUrl::TolerantMode};
}

QUrl VersionInfo::feedbackUrl() const
{
    return QUrl{m_object.value(QLatin1String{"feedbackUrl"}).toString(), QUrl::TolerantMode};
}

} // namespace ValkornCloud
