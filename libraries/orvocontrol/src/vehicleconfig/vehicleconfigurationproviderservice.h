#pragma once

#include "abstractvehicleinfoprovider.h"
#include "documenthost.h"
#include "orvocontrol_global.h"
#include "service.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <map>
#include <memory>

class QCoreApplication;
class QNetworkReply;
class QQmlContext;
class QQmlEngine;

namespace OrvoControl {

class ConfinedEngine;
class VehicleConfigurationProvider;
class VehicleModel;

// Answers which structure model, picture and names belong to a vehicle, asking the
// downloaded configuration provider first and the built-in one for what it leaves open,
// turns structure files into vehicle models and keeps the downloaded provider up to date.
// The built-in provider runs in a confined engine of its own in the program. A downloaded
// provider runs only in a document host (a process of its own, DocumentHost): the program
// holds its answers as data, asks it per connection with a time limit, and goes on with the
// built-in provider at once when the host crashes, is killed or answers late. A downloaded
// structure model is tried in a host on changing readings before it first runs in the
// program, in a confined engine of its own; one that was running when the program ended
// abnormally, or that passed a limit, is not loaded again until the web service sends another.
// Process-wide, GUI thread.
class ORVOCONTROL_EXPORT VehicleConfigurationProviderService : public QObject,
                                                                public ValkornDevices::AbstractVehicleInfoProvider,
                                                                public ValkornMobile::Service<VehicleConfigurationProviderService>
{
    Q_OBJECT

public:
    using LoadModelCallback = std::function<void(VehicleModel *)>;
    using ModelUrlCallback = std::function<void(const QUrl &)>;

    explicit VehicleConfigurationProviderService(QCoreApplication *parent);
    ~VehicleConfigurationProviderService() override;

    // The downloaded provider's answer here is the one it gave for no equipment number and
    // no firmware versions; requestModelUrl asks it with the connection's own.
    Q_INVOKABLE QUrl modelUrl(int truckVendor, int structureId, const QString &equipmentNumber = {},
                              const QVariantMap &firmwareVersion = {}) const;
    // The built-in provider's model, which stands in for a downloaded one that cannot run.
    QUrl builtInModelUrl(int truckVendor, int structureId, const QString &equipmentNumber = {},
                         const QVariantMap &firmwareVersion = {}) const;
    QUrl imageUrl(int truckVendor, int structureId) const override;
    Q_INVOKABLE QString vendorName(int truckVendor) const override;
    Q_INVOKABLE QString structureName(int structureId) const override;
    // The model of a connected vehicle: the downloaded provider is asked in its host with
    // these inputs, within the question limit; the built-in provider answers when it gives
    // nothing, fails or is late. The callback may come at once, never after the context is gone.
    void requestModelUrl(int truckVendor, int structureId, const QString &equipmentNumber,
                         const QVariantMap &firmwareVersion, QObject *context, const ModelUrlCallback &callback);

    // Synchronous; the caller owns the model.
    VehicleModel *createModel(const QUrl &url);
    // The callback gets the model (a child of the service) later, or at once for local and
    // resource files; a file that does not load gives it null, so every caller hears back.
    // A file the web service gave is confined as its provider is.
    void loadVehicleModel(const QUrl &url, const LoadModelCallback &callback);
    void tryUpdate();
    bool isUpdating() const { return m_updating; }
    QQmlContext *vehicleContext();

    // Starts the stored provider in a host; its answers come later (answersChanged).
    void loadLocalProvider();
    void clearLocalProvider();
    static QString localProviderFilePath();
    // Where the files a downloaded provider names are kept, mirroring their paths on the
    // web-service host.
    static QString storedFilesPath();
    // What became of downloaded documents (tried, refused, running), kept across runs.
    static QString verdictsFilePath();
    // The downloaded provider answers.
    bool hasLocalProvider() const { return m_hosted != nullptr; }
    // The stored provider is still being started.
    bool isLoadingLocalProvider() const { return m_loading != nullptr; }

    // An https file of the web service, at a path that stays below the stored files' folder.
    static bool isAllowedDownload(const QUrl &url);
    static bool isStoredFile(const QUrl &url);

signals:
    // One update has ended, stored or not.
    void updateFinished();
    // The downloaded provider's answers came or went: names and pictures may differ now.
    void answersChanged();
    // A downloaded model that ran away after it was handed out: its scripts no longer run,
    // and its holder should let it go.
    void vehicleModelRefused(OrvoControl::VehicleModel *model);

private:
    class ConfinedModel;
    struct HostedProvider;
    class Verdicts;

    // Given the provider once its host created it, or the refusal.
    using Created = std::function<void(HostedProvider *hosted, const QString &refusal)>;

    VehicleConfigurationProvider *createBuiltInProvider(const QByteArray &document, QString *error);
    std::unique_ptr<HostedProvider> startHost(const QByteArray &document, const QUrl &origin, const Created &created);
    void onHostFailed(HostedProvider *hosted, const DocumentHost::Failure &failure);
    void refuseProvider(HostedProvider *hosted, const QString &refusal);
    void recordRefusedProvider(HostedProvider *hosted, const QString &verdict, const char *notice);
    void dropHosted(std::unique_ptr<HostedProvider> &hosted);
    void takeAnswers(HostedProvider *hosted, const QJsonObject &answers);
    void askAnswers(HostedProvider *hosted, const QVector<QByteArray> &catalogues,
                    const std::function<void(const QString &refusal)> &done);
    void adoptHosted(std::unique_ptr<HostedProvider> &hosted);
    void answerPendingQuestions();
    void loadTranslations();
    void refuseDocument(const QByteArray &document, const QString &what, const QString &reason);
    void refuseModelForm(const QUrl &url, const QByteArray &document, const QString &refusal);
    void tryModel(const QUrl &source, const QUrl &url, const QByteArray &document, const LoadModelCallback &callback);
    void loadConfinedModel(const QUrl &source, const QUrl &url, const QByteArray &document,
                           const LoadModelCallback &callback);
    QUrl storedCopy(const QUrl &url) const;
    QUrl checkedAnswer(const QUrl &url) const;
    QUrl checkedModelAnswer(const QUrl &answer) const;
    QString languageOfAnswers() const;
    void fetch(const QUrl &url);
    void onNetworkReply(QNetworkReply *reply);
    void tryCandidate();
    void tryModels(HostedProvider *provider, DocumentHost *host);
    void storeNewProvider();
    void endUpdate();

    VehicleConfigurationProvider *m_fallback = nullptr;
    // The downloaded provider that answers, the stored one being started, and the one an
    // update tries before it is stored.
    std::unique_ptr<HostedProvider> m_hosted;
    std::unique_ptr<HostedProvider> m_loading;
    std::unique_ptr<HostedProvider> m_candidate;
    // The host that tries the models of a provider sent again.
    DocumentHost *m_trialHost = nullptr;
    // Questions of connections that the downloaded provider has not answered yet.
    std::map<int, std::function<void()>> m_questions;
    int m_nextQuestion = 0;
    std::unique_ptr<Verdicts> m_verdicts;
    bool m_updating = false;
    QByteArray m_newProvider;
    QUrl m_newProviderUrl;
    QVector<QUrl> m_prefetchUrls;
    QHash<QString, QByteArray> m_prefetched;
    QQmlContext *m_vehicleContext = nullptr;
    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<ConfinedEngine> m_builtInEngine;
};

} // namespace OrvoControl
