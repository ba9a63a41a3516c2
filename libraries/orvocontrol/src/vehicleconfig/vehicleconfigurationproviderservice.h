#pragma once

#include "abstractvehicleinfoprovider.h"
#include "orvocontrol_global.h"
#include "service.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>

class QCoreApplication;
class QNetworkReply;
class QQmlContext;
class QQmlEngine;

namespace OrvoControl {

class VehicleConfigurationProvider;
class VehicleModel;

// Answers which structure model, picture and names belong to a vehicle, asking the
// downloaded configuration provider first and the built-in one for what it leaves open,
// turns structure files into vehicle models and keeps the downloaded provider up to date.
// Provider documents run in confined engines of their own, the built-in one apart from a
// downloaded one; the built-in vehicle models in the program's engine, a downloaded one in a
// confined engine of its own. Process-wide, GUI thread.
class ORVOCONTROL_EXPORT VehicleConfigurationProviderService : public QObject,
                                                                public ValkornDevices::AbstractVehicleInfoProvider,
                                                                public ValkornMobile::Service<VehicleConfigurationProviderService>
{
    Q_OBJECT

public:
    using LoadModelCallback = std::function<void(VehicleModel *)>;

    explicit VehicleConfigurationProviderService(QCoreApplication *parent);
    ~VehicleConfigurationProviderService() override;

    Q_INVOKABLE QUrl modelUrl(int truckVendor, int structureId, const QString &equipmentNumber = {},
                              const QVariantMap &firmwareVersion = {}) const;
    QUrl imageUrl(int truckVendor, int structureId) const override;
    Q_INVOKABLE QString vendorName(int truckVendor) const override;
    Q_INVOKABLE QString structureName(int structureId) const override;

    // Synchronous; the caller owns the model.
    VehicleModel *createModel(const QUrl &url);
    // The callback gets the model (a child of the service) later, or at once for local and
    // resource files; a file that does not load gives it null, so every caller hears back.
    // A file the web service gave is confined as its provider is.
    void loadVehicleModel(const QUrl &url, const LoadModelCallback &callback);
    void tryUpdate();
    bool isUpdating() const { return m_updating; }
    QQmlContext *vehicleContext();

    void loadLocalProvider();
    void clearLocalProvider();
    static QString localProviderFilePath();
    // Where the files a downloaded provider names are kept, mirroring their paths on the
    // web-service host.
    static QString storedFilesPath();
    bool hasLocalProvider() const { return m_provider != nullptr && !m_providerRefused; }

signals:
    // One update has ended, stored or not.
    void updateFinished();
    // A downloaded model that ran away after it was handed out: its scripts no longer run,
    // and its holder should let it go.
    void vehicleModelRefused(OrvoControl::VehicleModel *model);

private:
    class ConfinedEngine;
    class ConfinedModel;

    VehicleConfigurationProvider *createProvider(ConfinedEngine *engine, const QByteArray &document, const QUrl &url,
                                                 QString *error);
    void loadConfinedModel(const QUrl &source, const QUrl &url, const LoadModelCallback &callback);
    bool isAllowedDownload(const QUrl &url) const;
    static bool isStoredFile(const QUrl &url);
    QUrl storedCopy(const QUrl &url) const;
    QUrl checkedAnswer(const QUrl &url) const;
    QUrl checkedModelAnswer(const QUrl &answer) const;
    // Asks the downloaded provider; one that runs away while it answers is refused, and the
    // answer is empty.
    template<class Answer, class Ask>
    Answer askDownloaded(const char *function, Ask ask) const;
    void refuseDownloadedProvider(const QString &reason) const;
    void dropRefusedProvider();
    void fetch(const QUrl &url);
    void onNetworkReply(QNetworkReply *reply);
    void storeNewProvider();
    void endUpdate();

    VehicleConfigurationProvider *m_provider = nullptr;
    // Set by the first answer that ran away; the provider is dropped right after.
    mutable bool m_providerRefused = false;
    // Where the downloaded provider came from: its relative answers are taken against it.
    QUrl m_providerOrigin;
    // The stored copies of the files it names: the only files its model answers may name.
    QSet<QString> m_providerFiles;
    VehicleConfigurationProvider *m_fallback = nullptr;
    bool m_updating = false;
    QByteArray m_newProvider;
    QUrl m_newProviderUrl;
    QVector<QUrl> m_prefetchUrls;
    QHash<QString, QByteArray> m_prefetched;
    QQmlContext *m_vehicleContext = nullptr;
    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<ConfinedEngine> m_builtInEngine;
    std::unique_ptr<ConfinedEngine> m_providerEngine;
};

} // namespace OrvoControl
