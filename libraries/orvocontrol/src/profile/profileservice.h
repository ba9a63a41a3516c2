#pragma once

#include "orvocontrol_global.h"

#include "service.h"

#include <QDateTime>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class QQmlEngine;
class QSettings;

namespace OrvoControl {
class ProfilePasswordStore;
class ProfileService;
class SoftwareActivationServiceRequest;
class VehicleModel;
} // namespace OrvoControl

// The core library exports the accessor of its service.
extern template class ORVOCONTROL_EXPORT ValkornMobile::Service<OrvoControl::ProfileService>;

namespace OrvoControl {

// The signed-in user's profile: name, customer id, password and the roles the maker's web
// service granted, the user's choices that belong with it, the offline validity of the
// stored profile, and the vehicle model of the connected vehicle. The profile lives in the
// application's settings (scrambled, readable by the user only); the password lives in the
// system's secret store, or in memory only where none is reachable.
// Process-wide, a child of the application object; GUI thread only.
class ORVOCONTROL_EXPORT ProfileService : public QObject, public ValkornMobile::Service<ProfileService>
{
    Q_OBJECT
    Q_PROPERTY(int roles READ rolesValue NOTIFY rolesChanged)
    Q_PROPERTY(QString customerName READ customerName WRITE setCustomerName NOTIFY customerNameChanged)
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY customerIdChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString emailAddress READ emailAddress CONSTANT)
    Q_PROPERTY(QString phoneNumber READ phoneNumber CONSTANT)
    Q_PROPERTY(OrvoControl::VehicleModel *vehicleModel READ vehicleModel NOTIFY vehicleModelChanged)
    Q_PROPERTY(bool hasVehicleModel READ hasVehicleModel NOTIFY vehicleModelChanged)
    Q_PROPERTY(int schematicsPage READ schematicsPageValue WRITE setSchematicsPage NOTIFY schematicsPageChanged)
    Q_PROPERTY(bool isAuthenticating READ isAuthenticating NOTIFY isAuthenticatingChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)
    Q_PROPERTY(bool privacyStatementAccepted READ privacyStatementAccepted NOTIFY privacyStatementAcceptedChanged)
    Q_PROPERTY(QDateTime privacyStatementAcceptanceDate READ privacyStatementAcceptanceDate NOTIFY privacyStatementAcceptedChanged)
    Q_PROPERTY(int webServiceId READ webServiceIdValue WRITE setWebServiceId NOTIFY webServiceIdChanged)
    Q_PROPERTY(ExpiryStatus bluetoothAdviceStatus READ bluetoothAdviceStatus NOTIFY bluetoothAdviceStatusChanged)
    Q_PROPERTY(ExpiryStatus offlineProfileExpiryStatus READ offlineProfileExpiryStatus NOTIFY offlineProfileExpiryStatusChanged)
    Q_PROPERTY(int offlineProfileDaysLeft READ offlineProfileDaysLeft NOTIFY offlineProfileDaysLeftChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY isOnlineChanged)
    // A named customer whose password this run does not have: no sign-in can be made until
    // the user enters it.
    Q_PROPERTY(bool passwordRequired READ isPasswordRequired NOTIFY credentialsChanged)
    // The system's secret store keeps the password; false once it was found out of reach.
    Q_PROPERTY(bool secretStoreAvailable READ isSecretStoreAvailable NOTIFY secretStoreAvailableChanged)
    // Why the last sign-in failed, for the user; empty while one runs and after a success.
    Q_PROPERTY(QString authenticationErrorString READ authenticationErrorString NOTIFY authenticationErrorStringChanged)
    // A script function, so that a binding calling it follows the roles.
    Q_PROPERTY(QJSValue hasRoles READ hasRolesFunction NOTIFY rolesChanged)

public:
    // A granted role implies all lower ones.
    enum Role {
        DriverRole = 1,
        ServiceRole = 2,
        ExpertRole = 4,
        ExpertPlusRole = 8,
        ValkornRole = 16,
    };
    Q_ENUM(Role)
    Q_DECLARE_FLAGS(Roles, Role)
    Q_FLAG(Roles)

    enum ExpiryStatus {
        ExpiryNone = 0,
        ExpiryWarning = 1,
        ExpiryError = 2,
    };
    Q_ENUM(ExpiryStatus)

    enum SchematicsPage {
        VehicleDrawingsPage = 0,
        OrvoControlPage = 1,
    };
    Q_ENUM(SchematicsPage)

    // The endpoint of the maker's web service that every web request follows.
    enum WebServiceId : quint32 {
        WebServiceAppSpot = 0xD5D624AB,
        WebServiceAzure = 0x46720C70,
        WebServiceTesting = 0x0498222B,
        WebServiceYelmar = 0x28FB5D0B,
        WebServiceMockup = 0x8134158F,
        WebServiceDefault = WebServiceAzure,
    };
    Q_ENUM(WebServiceId)

    enum IdenticationError {
        BodyTypeMissing = 0,
        EquipmentNumberMissing = 1,
        InitialParametrizationFailed = 2,
    };
    Q_ENUM(IdenticationError)

    // Replaces the service's clock (local time) so that tests can stand at any moment; an
    // empty function restores the real clock.
    static void setClock(std::function<QDateTime()> now);

    using Days = std::chrono::duration<int, std::ratio<86400>>;

    // How long a successful sign-in keeps the stored profile usable without a network.
    static constexpr Days OfflineValidity{14};

    ~ProfileService() override;

    Roles roles() const { return m_roles; }
    // Every required role is held.
    bool hasRoles(Roles required) const { return (m_roles & required) == required; }
    void setRoles(Roles roles);

    QString customerName() const { return m_customerName; }
    void setCustomerName(const QString &customerName);
    QString customerId() const { return m_customerId; }
    void setCustomerId(const QString &customerId);
    // Held in plain text in memory only.
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString emailAddress() const { return {}; }
    QString phoneNumber() const { return {}; }

    // The model held as current; the empty model when none is.
    VehicleModel *vehicleModel();
    // A body's model is loaded: the empty model stands for none.
    bool hasVehicleModel() const;

    SchematicsPage schematicsPage() const { return m_schematicsPage; }
    void setSchematicsPage(SchematicsPage page);
    void setSchematicsPage(int page) { setSchematicsPage(static_cast<SchematicsPage>(page)); }

    WebServiceId webServiceId() const { return m_runWebServiceId.value_or(m_webServiceId); }
    // The user's choice ends the run's own endpoint.
    void setWebServiceId(WebServiceId webServiceId);
    // An endpoint for this run only: the stored choice stays as it is, for the next run.
    void useWebServiceForThisRun(WebServiceId webServiceId);
    // The endpoint the settings hold, whatever this run uses.
    WebServiceId storedWebServiceId() const { return m_webServiceId; }
    void setWebServiceId(int webServiceId) { setWebServiceId(static_cast<WebServiceId>(webServiceId)); }

    // The customer id and the password that go with it are at hand: an anonymous profile,
    // or a named one whose password the user gave or the secret store returned.
    bool hasCredentials() const { return m_customerId.isEmpty() || (m_passwordKnown && !m_password.isEmpty()); }
    // The secret store has not answered yet: whether the password exists is not known.
    bool isPasswordPending() const { return !m_customerId.isEmpty() && !m_passwordKnown; }
    bool isPasswordRequired() const { return !m_customerId.isEmpty() && m_passwordKnown && m_password.isEmpty(); }
    // For the user: why a named customer's password is missing; empty when it is not.
    QString missingPasswordText() const;
    bool isSecretStoreAvailable() const;

    bool isAuthenticating() const;
    bool isAuthenticated() const { return m_authenticated; }
    bool isOnline() const { return m_isOnline; }
    QString authenticationErrorString() const { return m_authenticationErrorString; }
    // Only an acceptance read whole, or given in this run, counts.
    bool privacyStatementAccepted() const { return m_privacyStatementAcceptanceDate.isValid(); }
    QDateTime privacyStatementAcceptanceDate() const { return m_privacyStatementAcceptanceDate; }
    ExpiryStatus bluetoothAdviceStatus() const;
    ExpiryStatus bluetoothAdviceStatus(const QDateTime &now) const;

    ExpiryStatus offlineProfileExpiryStatus() const { return m_offlineProfileExpiryStatus; }
    int offlineProfileDaysLeft() const;
    // Whole days left at `now`, corrected by the hour a change of daylight-saving time adds
    // or takes between the two moments.
    int offlineProfileDaysLeft(const QDateTime &now) const;
    std::chrono::seconds offlineProfileExpiryDuration() const;
    std::chrono::seconds offlineProfileExpiryDuration(const QDateTime &now) const;
    QDateTime offlineExpiryTime() const { return m_offlineExpiryTime; }

    Q_INVOKABLE static ExpiryStatus expiryStatusFromRemainingDays(int days);
    static ExpiryStatus expiryStatusFromRemainingDuration(Days duration) { return expiryStatusFromRemainingDays(duration.count()); }
    Q_INVOKABLE static int minimumDaysForExpiryStatus(OrvoControl::ProfileService::ExpiryStatus status);
    static Days minimumDurationForExpiryStatus(ExpiryStatus status) { return Days{minimumDaysForExpiryStatus(status)}; }

    // The settings folder of the developer's firmware working copy.
    static QString orvo3SourcePath();

    bool isSyncPending() const { return m_syncTimer.isActive(); }
    // Reads the stored profile again.
    void refresh();
    // Forgets the stored profile and its password, and reads the (now empty) profile again.
    void reset();

    Q_INVOKABLE void logout();
    Q_INVOKABLE void identify();
    Q_INVOKABLE void authenticate();
    Q_INVOKABLE void authenticateIgnoreError();
    Q_INVOKABLE static QString generatePassword(int length = 8);
    // The customer id of a sign-in without an account.
    Q_INVOKABLE static QString anonymousUserId() { return QStringLiteral("anonymous"); }
    Q_INVOKABLE void acceptPrivacyStatement();
    Q_INVOKABLE void postponeBluetoothAdvice();
    // Silent until the start of the day 30 days after the day of `now`.
    void postponeBluetoothAdvice(const QDateTime &now);

public slots:
    // Developer settings: pretends a profile that failed to sign in with that many days left.
    void enforceOfflineProfileExpiryStatus(OrvoControl::ProfileService::ExpiryStatus status, int daysUntilExpiry);
    // Run every hour and after every read and write of the profile.
    void checkOfflineProfileExpiryStatus();

signals:
    void rolesChanged(int roles);
    // Kept for the user interface; the model itself is announced by vehicleModelChanged.
    void vehicleConfigurationChanged(const QUrl &url);
    void customerNameChanged();
    void customerIdChanged();
    void passwordChanged();
    void vehicleModelChanged();
    // The body's own model did not load or was stopped; the model built into the program for
    // the body (builtInModel) or else the generic model stands in for it.
    void vehicleModelLoadFailed(const QUrl &url, bool builtInModel);
    void identificationSuccess();
    void identificationFailure(OrvoControl::ProfileService::IdenticationError error);
    void authenticationSuccess();
    void authenticationError(const QString &errorString);
    void isAuthenticatingChanged(bool isAuthenticating);
    void isAuthenticatedChanged();
    void schematicsPageChanged();
    void privacyStatementAcceptedChanged();
    void webServiceIdChanged();
    void settingsStored();
    void bluetoothAdviceStatusChanged();
    void offlineProfileExpiryStatusChanged();
    void offlineProfileDaysLeftChanged();
    void profileExpired();
    void profileWarning();
    void isOnlineChanged();
    void authenticationErrorStringChanged();
    // The customer id, the password or what is known about the password changed.
    void credentialsChanged();
    // A sign-in was asked for, but the password is missing; the text says why.
    void passwordRequested(const QString &reason);
    // Once a run, at a sign-in: the password cannot be kept for the next start; the text
    // says why.
    void passwordNotKept(const QString &reason);
    void secretStoreAvailableChanged();

protected:
    explicit ProfileService(QObject *parent = nullptr);

private:
    friend class ValkornMobile::Service<ProfileService>;

    int rolesValue() const { return static_cast<int>(m_roles); }
    int webServiceIdValue() const { return static_cast<int>(webServiceId()); }
    int schematicsPageValue() const { return static_cast<int>(m_schematicsPage); }
    QJSValue hasRolesFunction();
    int currentDaysLeft() const { return offlineProfileDaysLeft(); }

    void readUserProfile(QSettings &settings);
    // A stored profile that is not as the program writes it: a copy of the settings file is
    // kept beside it (or, where none can be made, nothing is written over it in this run) and
    // the user is told what is lost.
    void keepDamagedProfile(const QSettings &settings, const QString &damage);
    // A choice of web service that is no id the program writes: told once, the default used.
    void tellUnreadableWebService(const QSettings &settings, const QString &stored);
    void storeUserProfile();
    void writeProfileNow();
    void startSyncInterval(const char *reason);
    void resetAuthentification(const char *reason);
    void setOnline(bool online);
    void readStoredPassword();
    void doAuthenticate();
    void cancelSignIn();
    void setAuthenticationErrorString(const QString &text);
    void askForPassword();
    void tellPasswordNotKept();
    void requestFinished();
    QString failureText(int outcome, const SoftwareActivationServiceRequest &request) const;
    void loadModelOfConnectedVehicle();
    // `fallback` runs instead when no model can be had from the address.
    void loadVehicleModel(const QUrl &url, const std::function<void()> &fallback = {});
    void resetVehicleModel();
    void adoptVehicleModel(VehicleModel *model);
    void adoptStandInModel(const QUrl &failedUrl);
    void adoptGenericModel(const QUrl &failedUrl);
    bool isAllowedModelAddress(const QUrl &url) const;

    Roles m_roles = DriverRole;
    QString m_customerName;
    QString m_customerId;
    QString m_password;
    QDateTime m_offlineExpiryTime;
    QTimer m_offlineExpiryTimer;
    QTimer m_syncTimer;
    // The stored profile's bytes, when they were found damaged in this run: read again (a
    // sign-in that met no network), they change nothing of what the run has made since.
    QByteArray m_damagedProfile;
    // The damaged profile could not be kept aside: it is not written over while the run lasts.
    bool m_profileHeldBack = false;
    bool m_emitActivationError = true;
    bool m_authenticated = false;
    ExpiryStatus m_offlineProfileExpiryStatus = ExpiryNone;
    QPointer<SoftwareActivationServiceRequest> m_request;
    QPointer<VehicleModel> m_vehicleModel;
    QPointer<VehicleModel> m_emptyModel;
    SchematicsPage m_schematicsPage = OrvoControlPage;
    QDateTime m_privacyStatementAcceptanceDate;
    WebServiceId m_webServiceId = WebServiceDefault;
    std::optional<WebServiceId> m_runWebServiceId;
    bool m_isOnline = false;
    QString m_authenticationErrorString;

    ProfilePasswordStore *m_passwordStore = nullptr;
    // The password as the secret store last received or gave it.
    QString m_storedPassword;
    // False while the secret store is being asked for the password.
    bool m_passwordKnown = false;
    // Counts loads and resets of the vehicle model, so that only the latest load is adopted.
    quint64 m_modelGeneration = 0;
    // A sign-in asked for while the stored password was still being read.
    bool m_authenticateWhenRead = false;
    // The secret store's answer changes the password without counting as the user's edit.
    bool m_restoringPassword = false;
    bool m_passwordNotKeptTold = false;
    QJSValue m_hasRoles;
    QPointer<QQmlEngine> m_hasRolesEngine;
};

} // namespace OrvoControl
