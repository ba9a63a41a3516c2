// The parameter definitions in use: the built-in copy, replaced at start-up by a newer cloud
// copy, and the listing, download and upload of published versions.
#include "vehicleparameterservice.h"
#include "vehicleparameterservice_p.h"

#include "authenticationservice.h"
#include "blobstorage.h"
#include "profileservice.h"
#include "requestfailure.h"
#include "staticparametermodel.h"

#include <QBuffer>
#include <QIODevice>
#include <QNetworkReply>

namespace OrvoControl {

namespace {

using ValkornCloud::Azure::BlobStorage;
using ValkornCloud::Azure::BlobStorageRequest;
using ValkornCloud::Azure::BlobStorageSignRequest;
using ValkornCloud::Azure::ContainerStorageRequest;

// The container that the blob requests and the listing of versions both address.
const auto Container = QStringLiteral("configurations");

// Asked by the program on its own at a start; the definitions it has stay in use.
const ValkornMobile::WebRequest &Definitions = ValkornMobile::WebRequest::declare(
        {"parameter definitions", "OrvoControl::VehicleParameterService",
         QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService",
                           "The newer parameter definitions could not be downloaded from VALKORN."),
         ValkornMobile::RequestFailure::NoCredentials, ValkornMobile::WebRequest::Log});

// Common ground for reading and writing a definitions file. With the default versionId no
// particular version is named, as updateStaticParameterModel and the upload want it;
// downloadParameterDefinitions passes the one it was asked for.
BlobStorageRequest blobRequest(VehicleParameterService::StorageLocation location, const QString &versionId = {})
{
    BlobStorageRequest request{Container, VehicleParameterService::blobName(location)};
    request.setKind(Definitions);
    request.setVersionId(versionId);
    request.setDate(QDateTime::currentDateTime());
    return request;
}

// Version ids are ISO 8601 time stamps with fractional seconds.
QDateTime versionTime(const QString &versionId)
{
    return QDateTime::fromString(versionId, Qt::ISODateWithMs);
}

} // namespace

// The name serves three purposes: the blob in the cloud, the fileName in the local cache and the
// prefix for listing versions. A changed name would no longer find the copies already cached. The
// Production name is no prefix of the Staging name, so a listing for one does not bring in the
// other.
QString VehicleParameterService::blobName(StorageLocation location)
{
    return location == Production ? QStringLiteral("parameters.json") : QStringLiteral("parameters-staging.json");
}

// Production needs a profile set to the Azure web service; without a profile, or with another
// service, the answer is Staging.
VehicleParameterService::StorageLocation VehicleParameterService::defaultStorageLocation()
{
    const auto profile = ProfileService::get();
    return profile && profile->webServiceId() == ProfileService::WebServiceAzure ? Production : Staging;
}

// Translated text for display; requests and the cache use blobName, which does not change with the
// language.
QString VehicleParameterService::targetName(StorageLocation location)
{
    return location == Production ? tr("Production") : tr("Staging");
}

void VehicleParameterService::replaceStaticParameterModel(const StaticParameterModel &model)
{
    // Readers hold the object, not a copy: the content changes under them.
    if (m_staticParameterModel)
        *m_staticParameterModel = model;
    else
        m_staticParameterModel = std::make_unique<StaticParameterModel>(model);
}

// Picks between built-in, cached and cloud definitions in asynchronous steps: sign, describe, then
// perhaps get. Say the built-in copy is from 10:00 and the cached one from 11:00. A cloud version
// of 12:00 is downloaded, one of 11:00 is read from the cache, one of 09:00 changes nothing, and
// if the cloud version cannot be read the cached copy is used. Failures leave the definitions in
// use as they are.
void VehicleParameterService::updateStaticParameterModel()
{
    const auto location = defaultStorageLocation();
    auto request = blobRequest(location);
    request.setCachePolicy(BlobStorageRequest::PreferNetwork);
    const auto storage = BlobStorage::shared();
    // The answers arrive after this method has returned, possibly after the service was deleted.
    // QPointer turns null then, and each callback tests it before it touches the service.
    QPointer<VehicleParameterService> self = this;
    storage->sign(BlobStorageSignRequest{request, ValkornCloud::Azure::Read, {}}, [self, storage, location](BlobStorageRequest signedRequest) {
        if (!self)
            return;
        // Asks for the version before any content is fetched, so that an unchanged file is not
        // downloaded at every start. The signed request is captured because the download further
        // down uses it again.
        storage->describe(signedRequest, [self, storage, location, signedRequest](ValkornCloud::Azure::BlobInfo info) {
            if (!self)
                return;
            const auto cloudVersion = info.versionId();
            // The comparison is with the copy built into the program, not with the model now in
            // use, so a newly installed program with later definitions wins over an older cloud or
            // cached copy.
            const auto builtIn = StaticParameterModel::fallbackModel().timestamp();
            if (!cloudVersion.isEmpty()) {
                const auto cloudTime = versionTime(cloudVersion);
                // An id that is present but unreadable ends the update, as its age cannot be
                // judged. An absent id goes on to the cache instead.
                if (!cloudTime.isValid()) {
                    qCWarning(lcParameterService, "Malformed version id for latest parameter definitions in cloud");
                    return;
                }
                // Equal times count as up to date, so the published copy from which the built-in
                // one was taken is not fetched.
                if (cloudTime <= builtIn) {
                    qCDebug(lcParameterService, "Bundled parameter definitions are up to date; ignoring cloud version");
                    return;
                }
            } else {
                qCWarning(lcParameterService, "Could not read version id of latest parameter definitions from cloud");
            }

            // Read for the same location as the request, so a Staging copy is not taken for
            // Production.
            const auto [cachedVersion, cachedJson] = self->staticParameterModelFromCache(location);
            // A copy without a version or without content is passed over, and the way leads on to
            // the download.
            if (!cachedVersion.isEmpty() && !cachedJson.isEmpty()) {
                // Compared for equality, not age: a cloud version that differs from the cached one
                // is downloaded. The cached version is not empty here, so an empty cloud version
                // cannot match by accident.
                bool useCache = cloudVersion == cachedVersion;
                // With no cloud version to compare, the cached copy has to prove by itself that it
                // is newer than the built-in one. In the other case that is settled, as it equals
                // a cloud version already found to be newer.
                if (cloudVersion.isEmpty()) {
                    const auto cachedTime = versionTime(cachedVersion);
                    if (!cachedTime.isValid()) {
                        qCWarning(lcParameterService, "Could not parse version id from cache as ISO 8601 timestamp");
                        return;
                    }
                    if (cachedTime <= builtIn) {
                        qCDebug(lcParameterService, "Bundled parameter definitions are up to date; ignoring cache");
                        return;
                    }
                    useCache = true;
                }
                if (useCache) {
                    qCInfo(lcParameterService, "Reading static parameter model from cache");
                    const auto model = StaticParameterModel::fromJson(cachedJson, QStringLiteral("from cache"));
                    if (model.validate())
                        self->replaceStaticParameterModel(model);
                    return;
                }
            }

            qCInfo(lcParameterService, "Downloading latest cached static parameter model");
            // Reached when the cache holds no usable copy of the wanted version. The second
            // argument is left empty, as nobody follows the progress of this download.
            storage->get(signedRequest, {}, [self, location, cloudVersion](QIODevice *device, QString errorText) {
                if (!self)
                    return;
                // Both are tested: a device may be given along with an error text, and its content
                // must not be read as definitions then.
                if (!device || !errorText.isEmpty()) {
                    qCWarning(lcParameterService, "Could not read latest static parameter model from cloud: %ls",
                              qUtf16Printable(errorText));
                    return;
                }
                const auto model = StaticParameterModel::fromJson(device->readAll(), QStringLiteral("from cloud"));
                if (!model.validate()) {
                    // The detailed report needs the network reply. A device of another kind gives
                    // a null pointer here, and the content is dropped without that report.
                    if (const auto reply = qobject_cast<const QNetworkReply *>(device))
                        ValkornMobile::RequestFailure::malformed(reply, QStringLiteral("not valid parameter definitions"))
                                .log(lcParameterService());
                    return;
                }
                // Stored only after validation, so content that failed it does not reach the
                // cache. The version id goes with it, for the comparison at the next start.
                self->cacheStaticParameterModel(location, cloudVersion, model);
                self->replaceStaticParameterModel(model);
            });
        });
    });
}

// Fetches one version for the caller. The model goes to the callback alone; neither the
// definitions in use nor the local cache are changed. If the service is deleted meanwhile, the
// callback is not run.
void VehicleParameterService::downloadParameterDefinitions(StorageLocation source, const QString &versionId,
                                                           DownloadCallback callback, ProgressCallback progress)
{
    // Set before the request starts. While the service lives, every way out below ends in
    // reportResult.
    setState(Downloading);
    const auto storage = BlobStorage::shared();
    QPointer<VehicleParameterService> self = this;
    storage->sign(BlobStorageSignRequest{blobRequest(source, versionId), ValkornCloud::Azure::Read, {}},
                  [self, storage, callback, progress](BlobStorageRequest signedRequest) mutable {
                      if (!self)
                          return;
                      // A request that comes back without a signature was not authorized. This is
                      // caught before the transfer so that it is reported as AuthorizationError
                      // and not as a network failure.
                      if (signedRequest.accessSignature().isEmpty()) {
                          self->reportResult(callback, AuthorizationError, StaticParameterModel{QJsonDocument{}});
                          return;
                      }
                      storage->get(signedRequest, progress, [self, callback](QIODevice *device, QString errorText) mutable {
                          if (!self)
                              return;
                          if (!device || !errorText.isEmpty()) {
                              // The callback's signature wants a model even on failure, so one
                              // made from a null document fills the place.
                              self->reportResult(callback, NetworkError, StaticParameterModel{QJsonDocument{}});
                              return;
                          }
                          const auto model = StaticParameterModel::fromJson(device->readAll(),
                                                                            QStringLiteral("cloud storage"));
                          // Content from which no groups could be read, such as text that is no
                          // JSON, is reported as ContentError.
                          if (model.groups().isEmpty()) {
                              self->reportResult(callback, ContentError, StaticParameterModel{QJsonDocument{}});
                              return;
                          }
                          self->reportResult(callback, NoError, model);
                      });
                  });
}

// Publishes the definitions in the background: authenticate, add the user, then put. The callback
// gets NoError with an empty text, or an error with a message for the user.
void VehicleParameterService::uploadParameterDefinitions(const StaticParameterModel &definitions,
                                                         StorageLocation target, const QString &changelog,
                                                         UploadCallback callback, ProgressCallback progress)
{
    auto request = blobRequest(target);
    // fetchParameterDefinitionHistory reads this key and username back by the same names; change
    // them in both places.
    request.setMetaData(QStringLiteral("changelog"), changelog);
    const auto storage = BlobStorage::shared();
    QPointer<VehicleParameterService> self = this;
    // Turned into bytes at once, because definitions is a reference that may be gone or changed by
    // the time the authentication answers.
    const auto json = definitions.document().toJson(QJsonDocument::Indented);
    storage->authenticate(request, ValkornCloud::Azure::Write,
                          [self, storage, callback, progress, json](BlobStorageRequest signedRequest) mutable {
                              if (!self)
                                  return;
                              if (signedRequest.accessSignature().isEmpty()) {
                                  self->reportResult(callback, AuthorizationError,
                                                     tr("Uploading parameter definitions is not permitted"));
                                  return;
                              }
                              // Added to the request that is about to be sent. Without an
                              // authentication service the upload still goes ahead, but the
                              // version carries no user name.
                              if (const auto authentication = ValkornCloud::AuthenticationService::get()) {
                                  signedRequest.setMetaData(QStringLiteral("username"),
                                                            authentication->userInfo().displayName());
                              }
                              // Has no parent and must outlive this callback, since put reads from
                              // it while the transfer runs. The completion callback below owns its
                              // deletion.
                              const auto buffer = new QBuffer;
                              buffer->setData(json);
                              buffer->open(QIODevice::ReadOnly);
                              storage->put(signedRequest, buffer, progress,
                                           [self, callback, buffer](BlobStorage::Error error) mutable {
                                               // Stands before the test of self so that the buffer
                                               // is freed even when the service is gone.
                                               // deleteLater leaves it valid until control returns
                                               // to the event loop, in case the transfer still
                                               // touches it.
                                               buffer->deleteLater();
                                               if (!self)
                                                   return;
                                               if (error != BlobStorage::NoError) {
                                                   self->reportResult(callback, NetworkError,
                                                                      tr("Upload of parameter definitions has failed"));
                                                   return;
                                               }
                                               self->reportResult(callback, NoError, QString{});
                                           });
                          });
}

// Lists the published versions of one location with their author and changelog, without
// downloading the definitions. A versionId from the result can be passed to
// downloadParameterDefinitions.
void VehicleParameterService::fetchParameterDefinitionHistory(StorageLocation source, RevisionsCallback callback,
                                                              ProgressCallback)
{
    setState(Downloading);
    ContainerStorageRequest request{Container};
    request.setPrefix(blobName(source));
    // Versions asks for the earlier versions besides the current one, and MetaData for the values
    // from which the user name and the changelog are read below.
    request.setIncludeFlags(ContainerStorageRequest::MetaData | ContainerStorageRequest::Versions);
    const auto storage = BlobStorage::shared();
    QPointer<VehicleParameterService> self = this;
    // Listing concerns the container and not a single blob, hence another request type and the
    // List permission in place of Read.
    storage->authenticate(request, ValkornCloud::Azure::List, [self, storage, callback](ContainerStorageRequest signedRequest) mutable {
        if (!self)
            return;
        if (signedRequest.accessSignature().isEmpty()) {
            qCWarning(lcParameterService, "Authentication failed");
            self->reportResult(callback, AuthorizationError, QList<RevisionInfo>{});
            return;
        }
        storage->list(signedRequest, [self, callback](QList<ValkornCloud::Azure::BlobInfo> blobs, BlobStorage::Error error) mutable {
            if (!self)
                return;
            QList<RevisionInfo> revisions;
            // The revisions keep the order in which the storage listed them; nothing is sorted
            // here.
            for (const auto &blob : blobs)
                revisions.append({blob.versionId(), blob.metaData(QStringLiteral("username")),
                                  blob.metaData(QStringLiteral("changelog"))});
            // Translates the storage's error codes into the service's own. A code that is not in
            // the table becomes GenericError.
            static const QHash<BlobStorage::Error, Error> errors{{BlobStorage::NoError, NoError},
                                                                 {BlobStorage::PermissionError, PermissionError},
                                                                 {BlobStorage::ContentError, ContentError}};
            // Whatever was listed is passed on together with the error, so the callback has to
            // look at the error before it takes the list as complete.
            self->reportResult(callback, errors.value(error, GenericError), revisions);
        });
    });
}

} // namespace OrvoControl
