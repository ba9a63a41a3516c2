/*
 * Checks the sign-in request before it goes out and its answer before it is believed, and reads
 * roles, customer id and model address from that answer. The getters parse result() afresh at each
 * call and store nothing. verifyResult() uses the same getters, so what it accepted is what a
 * caller reads afterwards.
 */
#include "softwareactivationservicerequest.h"

#include <QLoggingCategory>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcActivation, "valkorn.servicerequest.activation")

struct RoleName
{
    const char *name;
    SoftwareActivationServiceRequest::ActivationRole role;
};

const ValkornMobile::WebRequest &SignIn = ValkornMobile::WebRequest::declare(
        {"sign-in", "OrvoControl::SoftwareActivationServiceRequest",
         QT_TRANSLATE_NOOP("OrvoControl::SoftwareActivationServiceRequest", "The sign-in at VALKORN failed."),
         ValkornMobile::RequestFailure::ProfileCredentials});

// The names must be in lower case, because roleFromName() lowers only the name it is given.
const RoleName s_roleNames[] = {
    {"customer", SoftwareActivationServiceRequest::Customer},
    {"service", SoftwareActivationServiceRequest::Service},
    {"expert", SoftwareActivationServiceRequest::Expert},
    {"expertplus", SoftwareActivationServiceRequest::ExpertPlus},
    {"valkorn", SoftwareActivationServiceRequest::Valkorn},
};

// "ExpertPlus" becomes "expertplus" and gives 8; an unknown or empty name gives no flag at all,
// which adds nothing when combined.
SoftwareActivationServiceRequest::ActivationRoles roleFromName(const QString &name)
{
    const auto lowerCase = name.toLower();
    for (const auto &entry : s_roleNames) {
        if (lowerCase == QLatin1String{entry.name})
            return entry.role;
    }
    return {};
}

} // namespace

SoftwareActivationServiceRequest::SoftwareActivationServiceRequest(VehicleState vehicleState, QObject *parent)
    : AbstractWebServiceRequest{SignIn, QStringLiteral("activation"), QStringLiteral("activation"), parent}
    , m_vehicleState{vehicleState}
{}

// The answer may repeat activationRole, and value() would return just one of the entries; the
// multimap yields them all. Mode "service" with roles "expert" and "customer" gives 2 | 4 | 1 = 7.
SoftwareActivationServiceRequest::ActivationRoles SoftwareActivationServiceRequest::activationRoles() const
{
    const auto reply = result();
    auto roles = roleFromName(reply.value(QStringLiteral("activationMode")).toString());
    for (const auto &role : QMultiMap<QString, QVariant>{reply}.values(QStringLiteral("activationRole")))
        roles |= roleFromName(role.toString());
    return roles;
}

QString SoftwareActivationServiceRequest::customerId() const
{
    return result().value(QStringLiteral("user")).toMap().value(QStringLiteral("customerId")).toString();
}

// Empty when the answer names no vehicle or configuration; verifyResult() does not treat that as
// an error.
QUrl SoftwareActivationServiceRequest::vehicleConfigUrl() const
{
    return QUrl{result().value(QStringLiteral("vehicle")).toMap().value(QStringLiteral("configuration")).toString()};
}

AbstractWebServiceRequest::ErrorCode SoftwareActivationServiceRequest::verifyParameters() const
{
    // All three checks run while the list is built; the first failure in this order is the one
    // reported.
    for (const auto code : {verifyAppInfo(), verifyUserInfo(), verifyVehicleInfo(m_vehicleState)}) {
        if (code != NoError)
            return code;
    }
    return NoError;
}

AbstractWebServiceRequest::ErrorCode SoftwareActivationServiceRequest::verifyResult() const
{
    const auto reply = result();
    // Tested first, because a refusal carries the service's own message, which is logged here, and
    // its other fields need not be filled in.
    if (reply.value(QStringLiteral("resultState")).toString() != QLatin1String("ok")) {
        qCWarning(lcActivation, "Activation failed: %ls", qUtf16Printable(reply.value(QStringLiteral("errorMessage")).toString()));
        return BadResultState;
    }
    if (!verifyResponseEquipmentNumber())
        return BadResultEquipmentNumber;
    // Compared with the id that was sent, so that an answer about another customer is turned down.
    const auto sentCustomerId = parameter(QStringLiteral("user")).toMap().value(QStringLiteral("customerId")).toString();
    if (customerId() != sentCustomerId)
        return BadCustomerId;
    // An answer whose role names are all unknown counts as a failure, not as a sign-in without
    // rights.
    if (!activationRoles())
        return BadActivationMode;
    return NoError;
}

} // namespace OrvoControl
