#pragma once

#include "orvocontrol_global.h"

#include "bodytype.h"
#include "parameterprefetchprogress.h"
#include "service.h"
#include "vehicleparameterset.h"
#include "writerequest.h"

#include <QDateTime>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>

class QNetworkReply;

namespace OrvoControl {
class DtsClient;
class ParameterSetModel;
class RawDataModel;
class StaticParameterModel;
class VehicleParameterService;
} // namespace OrvoControl

// The core library exports the accessor of its service.
extern template class ORVOCONTROL_EXPORT ValkornMobile::Service<OrvoControl::VehicleParameterService>;

// Declared after the export line: lupdate, finding the namespace declared before it, took the
// line for a class of its own and then lost the service's class, so its texts went unnamed.
namespace ValkornMobile {
enum class DatabaseOpenMode;
}

namespace OrvoControl {

// Reads, checks, writes and records the body's parameters: the client of the maker's
// parameter web API, its three local caches, the parameter sets of the connected vehicle,
// the read-ahead of many vehicles, and the parameter definitions in use. Results of its
// asynchronous operations reach the caller once, after the state has gone back to Idle.
// Lives in the GUI thread; replies and callbacks arrive there.
class ORVOCONTROL_EXPORT VehicleParameterService : public QObject, public ValkornMobile::Service<VehicleParameterService>
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QVariantMap prefetchProgress READ prefetchProgress NOTIFY prefetchProgressChanged)
    Q_PROPERTY(OrvoControl::ParameterSetModel *parameterSetModel READ parameterSetModel CONSTANT)

public:
    // The values are compared by QML and stored state: they never change.
    enum State {
        Idle = 0,
        Downloading = 1,
        Writing = 2,
    };
    Q_ENUM(State)

    enum Error {
        NoError = 0,
        GenericError = 1,
        NetworkError = 2,
        ContentError = 3,
        AuthorizationError = 4,
        ValidationError = 5,
        PermissionError = 6,
        VehicleNotFoundError = 7,
        InternalError = 8,
        InvalidArgumentsError = 9,
        UnsupportedLayoutError = 10,
    };
    Q_ENUM(Error)

    enum StorageLocation {
        Staging = 0,
        Production = 1,
    };
    Q_ENUM(StorageLocation)

    // The points a parameter change passes on its way into the unit, in this order; the
    // program may end at any of them, and the unit, the record of the change and the web
    // service must agree at its next start. `index` counts the writes and read-backs.
    enum WriteStep {
        Recorded = 0,         // recorded, nothing sent yet
        Submitted = 1,        // the request for approval has been handed to the network
        Approved = 2,         // the web service accepted it
        ApprovalQueued = 3,   // out of reach: the request waits, held
        Written = 4,          // the unit confirmed a write
        ReadBack = 5,         // a confirmed write has been read back
        ApprovalReleased = 6, // the unit has the values: the held request may go
        RecordRemoving = 7,   // the change is done; its record goes next
    };
    Q_ENUM(WriteStep)

    // One reply of the parameter web API: its JSON document, or the error it ended with.
    class ORVOCONTROL_EXPORT ResponseModel
    {
    public:
        ResponseModel() = default;
        ResponseModel(Error errorCode, const QString &errorString)
            : m_errorCode{errorCode}
            , m_errorString{errorString}
        {}
        ResponseModel(Error errorCode, const QJsonDocument &document)
            : m_document{document}
            , m_errorCode{errorCode}
        {}
        ResponseModel(const QJsonDocument &document, const QDateTime &dateTime)
            : m_document{document}
            , m_dateTime{dateTime}
        {}
        explicit ResponseModel(const QString &equipmentId);

        Error errorCode() const { return m_errorCode; }
        QString errorString() const { return m_errorString; }
        QDateTime dateTime() const { return m_dateTime; }
        QJsonDocument document() const { return m_document; }
        QByteArray toJson() const { return m_document.toJson(QJsonDocument::Indented); }

        // The HTTP status of a failed reply; 0 when the service never answered.
        int httpStatus() const { return m_httpStatus; }
        void setHttpStatus(int httpStatus) { m_httpStatus = httpStatus; }
        // The request went out and nothing came back from the service: the only failure that
        // local copies may stand in for (not a refusal, nor a request that was never sent).
        bool unreached() const { return m_unreached; }
        void setUnreached(bool unreached) { m_unreached = unreached; }

    private:
        QJsonDocument m_document;
        Error m_errorCode = NoError;
        QString m_errorString;
        QDateTime m_dateTime;
        int m_httpStatus = 0;
        bool m_unreached = false;
    };

    // One parameter of a parameters reply, with its raw value bytes.
    class ORVOCONTROL_EXPORT Parameter
    {
    public:
        explicit Parameter(const QJsonObject &object = {})
            : m_object{object}
        {}

        QString name() const;
        QString description() const;
        QString dataType() const;
        int readerId() const;
        int writerId() const;
        QByteArray data() const;
        // Invalid when the bytes do not decode as the data type says.
        QVariant value() const;

    private:
        QJsonObject definition() const;

        QJsonObject m_object;
    };

    class ORVOCONTROL_EXPORT Category
    {
    public:
        explicit Category(const QJsonObject &object = {})
            : m_object{object}
        {}

        QList<Parameter> parameters() const;

    private:
        QJsonObject m_object;
    };

    class ORVOCONTROL_EXPORT ParameterModel : public ResponseModel
    {
    public:
        using ResponseModel::ResponseModel;
        ParameterModel(const ResponseModel &model)
            : ResponseModel{model}
        {}

        QString equipmentId() const;
        QList<Parameter> parameters() const;
    };

    class ORVOCONTROL_EXPORT HistoryModel : public ResponseModel
    {
    public:
        using ResponseModel::ResponseModel;
        HistoryModel(const ResponseModel &model)
            : ResponseModel{model}
        {}

        QList<VehicleParameterSet> history() const;
    };

    struct RevisionInfo
    {
        QString versionId;
        QString userName;
        QString changelog;
    };

    template<class Model>
    using ResponseModelCallback = std::function<void(Model)>;
    using FetchParametersCallback = ResponseModelCallback<ParameterModel>;
    using FetchParameterHistoryCallback = ResponseModelCallback<HistoryModel>;
    using SubmitParametersCallback = ResponseModelCallback<ResponseModel>;
    using ValidationCallback = std::function<void(Error, QString, QVector<int>)>;
    using PrefetchProgressCallback = std::function<void()>;
    using RevisionsCallback = std::function<void(Error, QList<RevisionInfo>)>;
    using DownloadCallback = std::function<void(Error, StaticParameterModel)>;
    using UploadCallback = std::function<void(Error, QString)>;
    using ProgressCallback = std::function<void(qint64, qint64)>;

    // The value when errorCode is NoError; otherwise an empty value and the text for the user.
    template<class T>
    struct Result
    {
        Error errorCode = NoError;
        QString errorMessage;
        T value;
    };
    using WritePlan = Result<QVector<WriteRequest>>;

    ~VehicleParameterService() override;

    State state() const { return m_state; }
    double progress() const { return m_progress; }
    ParameterSetModel *parameterSetModel() const { return m_parameterSetModel; }

    // The body type that the identification asked the user for and tried to write; NoBody
    // when none was asked for.
    Protocol::BodyType::Value requestedBodyType() const { return m_requestedBodyType; }
    void setRequestedBodyType(Protocol::BodyType::Value bodyType) { m_requestedBodyType = bodyType; }

    // The definitions in use; null while none are installed.
    const StaticParameterModel *staticParameterModel() const { return m_staticParameterModel.get(); }
    void setStaticParameterModel(std::unique_ptr<StaticParameterModel> model);

    // --- Parameter web API ---
    QNetworkReply *fetchParameters(const QString &equipmentId, const QString &parameterSetId);
    void fetchParameters(const QString &equipmentId, const QString &parameterSetId, FetchParametersCallback callback);
    Q_INVOKABLE void fetchParameters(const QString &equipmentId, const QString &parameterSetId, const QJSValue &callback);
    QNetworkReply *fetchParameterHistory(const QString &equipmentId);
    void fetchParameterHistory(const QString &equipmentId, FetchParameterHistoryCallback callback);
    Q_INVOKABLE void fetchParameterHistory(const QString &equipmentId, const QJSValue &callback);
    QNetworkReply *submitParameters(const QString &equipmentId, const QVariantList &parameters);
    void submitParameters(const QString &equipmentId, const QVariantList &parameters, SubmitParametersCallback callback);

    // --- Parameter requests and validation (parametervalidation.cpp) ---
    // Whether the list may be uploaded or written with the roles of the signed-in user:
    // every change needs all the roles of the parameters it names, and a value that the
    // vehicle model does not know needs a definition (the identity texts excepted). Sets requestedBodyType from a change
    // of the selected application. The second form checks against the model given in place
    // of the profile's.
    bool validateParameters(const QVariantList &parameters, ValidationCallback callback);
    bool validateParameters(const QVariantList &parameters, ValidationCallback callback, QObject *vehicleModel);
    void reportParametersRejected(Error error, const QString &errorString, const QVector<int> &parameterIds,
                                  ValidationCallback callback);

    // --- Upload of changes (vehicleparameterserviceupload.cpp) ---
    // Checks the user's roles and submits the list for approval: parametersAccepted when
    // the service took it, or when it could not be reached and the submission was queued
    // (approvalPostponed first); parametersModified with its corrections when it refused
    // values. Only a failure reaches the callback. The change is recorded until the write
    // that follows its acceptance has ended well; a queued submission waits until then.
    void uploadParameters(const QVariantList &parameters, ValidationCallback callback);

    // --- Changes not finished (vehicleparameterserviceunfinished.cpp) ---
    // Every recorded change, oldest first: {"id", "equipmentId", "begun", "parameters",
    // "approval", "written", "planned"}.
    Q_INVOKABLE QVariantList unfinishedWrites() const;
    // Sets the changes recorded for the connected unit against the values it holds, once its
    // first cycle has read them: a change the unit holds whole is done (its request for
    // approval goes), any other is offered (unfinishedWriteFound); unfinishedWritesChecked
    // ends it. The vehicle selection asks again when the user selects the connected unit.
    Q_INVOKABLE void checkUnfinishedWrites();
    // Submits and writes the recorded change again, as the parameter screen does, into the
    // connected unit, which must be the change's. False when it did not start.
    Q_INVOKABLE bool finishUnfinishedWrite(int id);
    // Forgets the change, and leaves the web service knowing what the unit holds of it: the
    // held request goes for the values the unit has, the unit's own values go where the
    // service approved others. {"dropped": bool, "text": why not, "ask": whether dropping
    // with `untold` would leave the service without values the unit may hold}.
    Q_INVOKABLE QVariantMap dropUnfinishedWrite(int id, bool untold = false);

    // --- Writes to the control unit (vehicleparameterservicewrites.cpp) ---
    // Checks the user's roles, then queues the write plan of the connected unit's generation.
    // False, with the callback called, when the list was refused. A null date-time stands
    // for now. Only one Orvo3 write runs at a time; its outcome reaches the callback.
    bool writeParameters(const QVariantList &parameters, const QDateTime &dateTime = {},
                         ValidationCallback callback = {});
    Q_INVOKABLE bool writeParameters(const QVariantList &parameters, const QDateTime &dateTime,
                                     const QJSValue &callback);
    // One write per entry and the commit to flash.
    static WritePlan prepareOrvo2Writes(const QVariantList &parameters);
    // The touched parameter blocks, patched from their last reading, the identity texts and
    // the time stamp. Refused while a touched block or the common block has not been read.
    static WritePlan prepareOrvo3Writes(const RawDataModel &dataModel, const QDateTime &dateTime,
                                        const QVariantList &parameters);

    // --- Identification of a new unit (vehicleparameterserviceidentification.cpp) ---
    // Writes the equipment id and, when given as text, the number plate: straight into an
    // Orvo2 unit; into an Orvo3 unit only together with the first parameter set that the web
    // service documents for the id. False when nothing was started; a refused id still
    // reaches the callback, an argument of the wrong type does not.
    bool writeIdentification(const QString &equipmentId, const QVariant &numberPlate, ValidationCallback callback = {});
    Q_INVOKABLE bool writeIdentification(const QString &equipmentId, const QVariant &numberPlate,
                                         const QJSValue &callback);
    // The engine-speed assistant's raw values, keyed by entry id as decimal text, go into
    // the readings so that the editors show them as changes still to be written.
    Q_INVOKABLE void updateOilPumpParameters(const QVariantMap &parameters);

    // --- Local caches ---
    bool cacheParameters(const ParameterModel &model, const QString &parameterSetId);
    ParameterModel parametersFromCache(const QString &equipmentId, const QString &parameterSetId);
    bool cacheParameterHistory(const HistoryModel &model, const QString &equipmentId);
    HistoryModel parameterHistoryFromCache(const QString &equipmentId);
    void cacheStaticParameterModel(StorageLocation location, const QString &versionId, const StaticParameterModel &model);
    std::pair<QString, QByteArray> staticParameterModelFromCache(StorageLocation location);
    // Newest history first; no limit for 0 or less.
    Q_INVOKABLE QStringList recentlyUsedEquipmentIds(const QString &prefix = {}, int limit = 0) const;

    // --- Read-ahead ---
    QVariantMap prefetchProgress() const;
    // The records of this read-ahead alone: a later one replaces what prefetchProgress shows,
    // but not these.
    using PrefetchRecords = std::shared_ptr<QMap<QString, ParameterPrefetchProgress>>;
    PrefetchRecords readParametersFromCloud(const QStringList &equipmentIds, PrefetchProgressCallback reportPrefetchProgress);

    // --- Parameter definitions ---
    // Called once at start-up: takes a newer cloud copy of the definitions, from the local
    // cache when it holds that very version.
    void updateStaticParameterModel();
    static StorageLocation defaultStorageLocation();
    static QString targetName(StorageLocation location);
    static QString blobName(StorageLocation location);
    void downloadParameterDefinitions(StorageLocation source, const QString &versionId, DownloadCallback callback,
                                      ProgressCallback progress);
    void uploadParameterDefinitions(const StaticParameterModel &definitions, StorageLocation target,
                                    const QString &changelog, UploadCallback callback, ProgressCallback progress);
    void fetchParameterDefinitionHistory(StorageLocation source, RevisionsCallback callback, ProgressCallback progress);

public slots:
    // QML may leave the function out.
    void uploadParameters(const QVariantList &parameters, const QJSValue &callback = QJSValue{QJSValue::NullValue});
    void readParametersFromCloud(const QStringList &equipmentIds);
    void resetPrefetchProgress();

signals:
    void downloadStarted();
    void downloadFailed(const QString &errorString);
    void uploadStarted();
    void parametersRejected(const QString &errorString, const QVector<int> &parameterIds);
    void parametersModified(const QVariantList &parameters);
    void parametersAccepted(const QVariantList &parameters, const QDateTime &dateTime);
    // The service was out of reach, refused the password, or the password is not known: the
    // request for approval waits in the queue of postponed requests and is sent once the
    // write has ended well and the service can be reached with the password. `reason` says
    // which, in the user's words.
    void approvalPostponed(const QString &reason);
    // The connected unit has a change not finished: as unfinishedWrites gives it, and
    // "values" (one row per changed value: its "readEntry", and "title", "oldValue",
    // "newValue", "unitValue" as texts, "holding" one of "new", "old", "other", "unknown"), "held", "notHeld", "unknown"
    // (how many values the unit has, has not, could not be read), "approvedNotHeld" (titles
    // of values the service approved and the unit does not hold), "canFinish".
    void unfinishedWriteFound(const QVariantMap &write);
    // A change not finished that the unit holds whole has been done: {"id", "begun",
    // "approval"}; its request for approval goes to the web service, unless it has it.
    void unfinishedWriteCompleted(const QVariantMap &write);
    // The check of checkUnfinishedWrites has ended.
    void unfinishedWritesChecked();
    void writeStepPassed(OrvoControl::VehicleParameterService::WriteStep step, int index);
    void prefetchProgressChanged();
    void progressChanged(double progress);
    void stateChanged(OrvoControl::VehicleParameterService::State state);

protected:
    explicit VehicleParameterService(QObject *parent = nullptr);

    void setState(State state);
    void setProgress(double progress);

    // Idle first, then the callback once; the caller's callback is left empty.
    template<class Callback, class... Payload>
    void reportResult(Callback &callback, Error error, Payload &&...payload)
    {
        setState(Idle);
        if (!callback)
            return;
        auto called = std::exchange(callback, Callback{});
        called(error, std::forward<Payload>(payload)...);
    }

private:
    friend class ValkornMobile::Service<VehicleParameterService>;

    template<class Model>
    QJsonDocument handleAndParseJsonReply(const char *caller, QNetworkReply *reply, const QString &equipmentId,
                                          const ResponseModelCallback<Model> &callback);
    // A history request is in flight until its reply is handled; the state goes back to
    // Idle when the last one of them has been.
    void beginDownload();
    void endDownload();

    static QSqlDatabase parametersCacheDatabase(ValkornMobile::DatabaseOpenMode openMode);
    static QSqlDatabase parameterHistoryCacheDatabase(ValkornMobile::DatabaseOpenMode openMode);
    static QSqlDatabase staticParameterModelCacheDatabase(ValkornMobile::DatabaseOpenMode openMode);
    static QSqlDatabase parametersCacheDatabase(const QString &connectionName, const QString &fileName,
                                                ValkornMobile::DatabaseOpenMode openMode);
    static QSqlDatabase parameterHistoryCacheDatabase(const QString &connectionName, const QString &fileName,
                                                      ValkornMobile::DatabaseOpenMode openMode);
    static QSqlDatabase staticParameterModelCacheDatabase(const QString &connectionName, const QString &fileName,
                                                          ValkornMobile::DatabaseOpenMode openMode);

    void handlePrefetchHistory(const QString &equipmentId, const HistoryModel &model, const PrefetchRecords &records,
                               const PrefetchProgressCallback &reportPrefetchProgress);
    void handlePrefetchParameters(const QString &equipmentId, const QString &parameterSetId, const ParameterModel &model,
                                  const PrefetchRecords &records, const PrefetchProgressCallback &reportPrefetchProgress);
    // The record of one equipment id of a read-ahead, shown while it is the latest one.
    ParameterPrefetchProgress &prefetchRecord(const PrefetchRecords &records, const QString &equipmentId);
    void showPrefetchRecord(const PrefetchRecords &records, const QString &equipmentId);
    void replaceStaticParameterModel(const StaticParameterModel &model);

    // With a recorded change, that change is submitted anew under the equipment id it was
    // begun with.
    void uploadChange(const QVariantList &parameters, qint64 recorded, ValidationCallback callback,
                      const QString &recordedEquipmentId = {});
    void handleUploadReply(const ResponseModel &model, const QString &equipmentId, const QVariantList &parameters,
                           const QVariantList &submitted, qint64 recorded, const QString &hold,
                           ValidationCallback callback);
    void postponeApproval(const QString &reason, const QString &equipmentId, const QVariantList &parameters,
                          const QVariantList &submitted, qint64 recorded, const QString &hold,
                          ValidationCallback callback);
    // The changes whose every write the unit confirmed are done: at start, before any unit
    // connects.
    void completeConfirmedWrites();
    // The check of checkUnfinishedWrites; the unit's equipment id is read first where this
    // connection has not read it.
    void checkUnfinishedWritesOfUnit(bool identityAsked);
    // Reads the messages, then goes on with `next`; the check ends where the connection does.
    void readThenCheck(DtsClient *client, const QVector<Protocol::MessageId::Value> &reads, std::function<void()> next);
    // The unit's values set against its changes, once the values they name have been read.
    void reviewUnfinishedWrites();
    // Ends a change the unit holds whole; false, with the record kept, where its request for
    // approval could not be let go.
    bool completeUnfinishedWrite(qint64 id);
    // Requests for approval held for a change whose record is gone become changes of the
    // connected unit again where they name it.
    void adoptOrphanedApprovals();
    // The recorded change that the next write carries out, if it is the accepted one; the
    // callback then also ends its record.
    qint64 takeAcceptedChange(const QVariantList &parameters, ValidationCallback &callback);
    void handleValidationError(const QJsonDocument &document);

    // The values the web service documented for the vehicle, put in by the service itself:
    // their origin spares the user's roles.
    bool writeDocumentedParameters(const QVariantList &parameters, ValidationCallback callback);
    bool writeOrvo2Parameters(const QVariantList &parameters, ValidationCallback callback);
    bool writeOrvo3Parameters(const QVariantList &parameters, const QDateTime &dateTime, ValidationCallback callback);
    // Reads the blocks first, then plans and writes; the write guard is held meanwhile.
    bool readBlocksThenWrite(DtsClient *client, const QVector<Protocol::MessageId::Value> &blocks,
                             const QVariantList &parameters, const QDateTime &dateTime, ValidationCallback callback);
    bool writeOrvo3Plan(DtsClient *client, const QVariantList &parameters, const QDateTime &dateTime,
                        ValidationCallback callback);
    // Hands the plan to the client and reports its end: once every write was confirmed and
    // read back, or the first failure has stopped the rest of it and what was written has
    // been read back. With followBlocks, progress follows the confirmed parameter blocks.
    bool runWritePlan(DtsClient *client, const QVector<WriteRequest> &plan, const QVariantList &parameters,
                      bool followBlocks, ValidationCallback callback);

    bool writeIdentificationUnverified(const QString &equipmentId, const QVariant &numberPlate,
                                       ValidationCallback callback);
    bool writeIdentificationAfterVerification(const QString &equipmentId, const QVariant &numberPlate,
                                              ValidationCallback callback);
    // One progress report of the identification's read-ahead; true once it has acted.
    bool continueIdentification(const QString &equipmentId, const QVariant &numberPlate,
                                const ParameterPrefetchProgress &record, ValidationCallback &callback);

    double m_progress = 0;
    State m_state = Idle;
    QMap<QString, ParameterPrefetchProgress> m_prefetchProgress;
    PrefetchRecords m_prefetchRun;
    Protocol::BodyType::Value m_requestedBodyType = Protocol::BodyType::NoBody;
    ParameterSetModel *m_parameterSetModel = nullptr;
    std::unique_ptr<StaticParameterModel> m_staticParameterModel;
    int m_downloadsInFlight = 0;
    // The receiver of the client's signals for the Orvo3 write in flight; null when none runs.
    QPointer<QObject> m_writeContext;
    // Set only while the service validates values it built itself from documented sets.
    bool m_trustOrigins = false;
    // The recorded change whose approval came last, until a write takes it.
    qint64 m_acceptedChange = 0;
    QVariantList m_acceptedParameters;
    // Its request for approval, when that waits held in the queue.
    QString m_acceptedHold;
    // The recorded change of the write being planned; its plan and progress are kept.
    qint64 m_writingChange = 0;
    // The recorded changes on their way in this run: awaiting the web service's answer, and
    // written to the unit.
    qint64 m_uploadingChange = 0;
    qint64 m_recordInWrite = 0;
    // The connected unit's first cycle has read its values; the unfinished changes are set
    // against them from then on.
    bool m_unitRead = false;
    // The receiver of the client's signals while the check reads values; null when none runs.
    QPointer<QObject> m_unfinishedCheck;
};

} // namespace OrvoControl

Q_DECLARE_METATYPE(OrvoControl::VehicleParameterService::RevisionInfo)
