#pragma once

#include "requestfailure.h"

#include <QAbstractListModel>
#include <QGeoCoordinate>
#include <QJsonArray>

#include <chrono>
#include <functional>

class QNetworkReply;

namespace Diagnostics {

// The maker's service partners: asks the web service once for a newer list, keeps a 200
// answer as the cache file "ServicePartners.json", and shows the cache, or the built-in
// list while there is no cache. Records are read from the parsed array only when a role
// is asked for.
// Threads: lives in the GUI thread; only the parse (loadServicePartnersFile) runs on a
// worker of the global thread pool and touches nothing of the model.
class PartnerModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate center READ center WRITE setCenter NOTIFY centerChanged)

public:
    enum Roles {
        NameRole = 0,
        CategoryRole,
        StreetRole,
        ZipCodeRole,
        CityRole,
        CountryRole,
        PhoneNumberRole,
        FaxNumberRole,
        EmailRole,
        UrlRole,
        WebsiteNameRole,
        ImageRole,
        CoordinateRole,
        DistanceRole,
    };
    Q_ENUM(Roles)

    explicit PartnerModel(QObject *parent = nullptr);

    QGeoCoordinate center() const { return m_center; }
    void setCenter(const QGeoCoordinate &center);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    static QString cachePath();
    // The list in the file, or in the built-in copy when no file exists; empty, with a
    // warning, when the file cannot be read or holds no array.
    static QJsonArray loadServicePartnersFile(const QString &path);
    // A downloaded list replaces the cache only when it is a partner list, and at once;
    // otherwise the cache stays and is read, and the answer is logged as the failure
    // `malformed` tells once its cause is put in.
    static QJsonArray storeServicePartners(const QByteArray &body, const QString &path,
                                           const ValkornMobile::RequestFailure &malformed);

    // How long the download may stall before the cache is shown instead.
    static void setTransferTimeout(std::chrono::milliseconds timeout);

signals:
    void centerChanged(const QGeoCoordinate &center);

private:
    void onReplyFinished(QNetworkReply *reply);
    void startParse(std::function<QJsonArray()> job);

    QGeoCoordinate m_center;
    QJsonArray m_partners;
};

} // namespace Diagnostics
