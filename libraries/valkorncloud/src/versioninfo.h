#pragma once

#include "valkorncloud_global.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVersionNumber>

namespace ValkornCloud {

// One available program version: an entry of the release file, read on every access.
class VALKORNCLOUD_EXPORT VersionInfo
{
    Q_GADGET
    Q_PROPERTY(QVersionNumber version READ version CONSTANT)
    Q_PROPERTY(QString versionString READ versionString CONSTANT)
    Q_PROPERTY(bool isMandatory READ isMandatory CONSTANT)
    Q_PROPERTY(QDateTime releaseDate READ releaseDate CONSTANT)
    Q_PROPERTY(qlonglong downloadSize READ downloadSize CONSTANT)
    Q_PROPERTY(QString releaseNotes READ releaseNotes CONSTANT)
    Q_PROPERTY(QStringList groups READ groups CONSTANT)
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QUrl feedbackUrl READ feedbackUrl CONSTANT)

public:
    VersionInfo() = default;
    explicit VersionInfo(const QJsonObject &object);

    // Dotted numbers up to the first character that does not fit; null when missing.
    QVersionNumber version() const;
    QString versionString() const;
    bool isMandatory() const;
    QDateTime releaseDate() const;
    qlonglong downloadSize() const;
    // HTML: the notes in the user's language (German as fallback), a list for several
    // items; the file's text is escaped.
    QString releaseNotes() const;
    QStringList groups() const;
    QUrl url() const;
    QUrl feedbackUrl() const;

    QJsonObject object() const { return m_object; }

    bool operator==(const VersionInfo &other) const { return m_object == other.m_object; }
    bool operator!=(const VersionInfo &other) const { return m_object != other.m_object; }

private:
    QJsonObject m_object;
};

} // namespace ValkornCloud

Q_DECLARE_METATYPE(ValkornCloud::VersionInfo)
