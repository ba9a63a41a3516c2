#include "parametervalidation_p.h"

#include "parameter.h"
#include "numberparameter.h"
#include "optionparameter.h"
#include "textparameter.h"
#include "dtsclient.h"
#include "parameterrequest.h"
#include "profileservice.h"
#include "rawdataentry.h"
#include "staticparameter.h"
#include "staticparametermodel.h"
#include "protocol.h"
#include "vehiclemodel.h"

#include "globalaccessors.h"
#include "localnumbers.h"
#include "softassert.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QQmlEngine>

#include <cmath>
#include <limits>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcParameterValidation, "valkorn.parameterservice")

using Protocol::EntryId;
using ValkornMobile::formatNumber;
using ValkornMobile::formatQuantity;
using ValkornMobile::formatWholeNumber;

Protocol::BodyType::Value bodyTypeOf(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<Protocol::BodyType::Value>())
        return value.value<Protocol::BodyType::Value>();
    auto ok = false;
    const auto number = value.toUInt(&ok);
    return ok ? static_cast<Protocol::BodyType::Value>(number) : Protocol::BodyType::NoBody;
}

// A change needs every role its parameter asks for, whatever origin the caller names: only
// the service's own writes of values the web service documented may rely on the origin.
bool isPermitted(int requiredRoles, const QString &title, const ParameterRequest &request, int origin,
                 bool trustOrigin)
{
    if (ProfileService::get()->hasRoles(ProfileService::Roles{requiredRoles}))
        return true;
    if (trustOrigin && origin != Parameter::ModifiedByUser)
        return true;
    const auto roles = QMetaEnum::fromType<ProfileService::Roles>().valueToKeys(requiredRoles);
    const auto originKey = QMetaEnum::fromType<Parameter::Origin>().valueToKey(origin);
    qCWarning(lcParameterValidation,
              "Insufficient permissions to write parameter readId=%s, writeId=%s, roles=%s, origin=%s, title=\"%ls\"",
              Protocol::idStr(request.readId()).constData(), Protocol::idStr(request.writeId()).constData(),
              roles.constData(), originKey ? originKey : "", qUtf16Printable(title));
    return false;
}

// Numbers travel as one 16-bit word, read signed or unsigned by the unit; what lies outside
// both would reach it cut to another value.
bool fitsEntry(const QVariant &value)
{
    const auto number = entryNumber(value);
    return number && *number >= -0x8000 && *number <= 0xFFFF;
}

constexpr qint64 UnitDefault = 0xFFFF;

bool isIdentityText(const ParameterRequest &request)
{
    const auto readId = static_cast<int>(request.readId());
    const auto message = readId < 0x1000 ? readId : readId >> 8;
    return message == Protocol::MessageId::ConfigGetEquipmentId || message == Protocol::MessageId::ConfigGetNumberPlate;
}

bool isUnchanged(const QVariant &newValue, const QVariant &current)
{
    const auto number = entryNumber(newValue);
    auto ok = false;
    const auto held = current.toLongLong(&ok);
    return number && ok && held == *number;
}

bool isParameterWord(EntryId::Value entryId)
{
    const auto block = entryId & ~0xFF;
    return entryId >= 0x1000 && block >= EntryId::ParameterFirst && block <= (Protocol::MessageId::ParameterLast << 8);
}

bool isText(const QVariant &value)
{
    return value.userType() == QMetaType::QString || value.userType() == QMetaType::QByteArray;
}

// A request's value in words, its numbers in the form the screens show them.
QString shownValue(const QVariant &value)
{
    const auto type = value.userType();
    if (type == QMetaType::Double || type == QMetaType::Float)
        return formatNumber(value.toDouble(), QLocale::FloatingPointShortest);
    return value.toString();
}

// Why the value is no word the unit could hold; empty when it is one.
QString unfitWord(const QVariant &value)
{
    if (isText(value))
        return VehicleParameterService::tr("a number is needed, not the text \"%1\"").arg(value.toString());
    const auto number = entryNumber(value);
    if (!number)
        return VehicleParameterService::tr("%1 is no whole number").arg(shownValue(value));
    if (*number < -0x8000 || *number > 0xFFFF)
        return VehicleParameterService::tr("%1 does not fit the control unit's entry").arg(formatWholeNumber(*number));
    return {};
}

// Why the value does not fit the item that a structure file declares for its entry (an
// Orvo2 body's parameters have no definitions of their own); empty when it fits.
QString unfitForItem(const QVariant &value, const Parameter &item)
{
    if (const auto text = qobject_cast<const TextParameter *>(&item)) {
        if (value.userType() != QMetaType::QString)
            return VehicleParameterService::tr("a text is needed");
        // The client cuts a longer text to the unit's field, which then holds another one. The
        // field counts bytes: a character beyond ASCII takes more than one.
        if (value.toString().toUtf8().size() > text->maximumLength()) {
            return VehicleParameterService::tr("the text \"%1\" does not fit the %2 characters the control unit keeps")
                    .arg(value.toString())
                    .arg(text->maximumLength());
        }
        return {};
    }
    if (const auto reason = unfitWord(value); !reason.isEmpty())
        return reason;
    const auto raw = static_cast<int>(*entryNumber(value));
    if (raw == UnitDefault)
        return {};
    if (qobject_cast<const OptionParameter *>(&item)) {
        if (raw != 0 && raw != 1)
            return VehicleParameterService::tr("%1 is neither on nor off").arg(formatWholeNumber(raw));
        return {};
    }
    const auto number = qobject_cast<const NumberParameter *>(&item);
    if (!number)
        return {};
    if (!number->isInRange(raw)) {
        return VehicleParameterService::tr("%1 lies outside %2 to %3")
                .arg(formatQuantity(number->scale(raw), number->unit()), formatNumber(number->minimumValue()),
                     formatQuantity(number->maximumValue(), number->unit()));
    }
    if (!number->isNamedValue(raw))
        return VehicleParameterService::tr("%1 is none of the parameter's options").arg(formatNumber(number->scale(raw)));
    return {};
}

// Why the value cannot reach the unit as asked; empty when it can. The identity entries take
// texts, every other entry a whole number of one word that its definition allows; where the
// parameter has no definition, the vehicle model's items for its entries define it.
QString unfitValue(const ParameterRequest &request, const StaticParameter &definition,
                   const QVector<const Parameter *> &items, int revision)
{
    const auto value = request.newValue();
    if (isIdentityText(request) && value.userType() != QMetaType::QString)
        return VehicleParameterService::tr("a text is needed");
    if (definition.isEmpty() && !items.isEmpty()) {
        for (const auto item : items) {
            if (const auto reason = unfitForItem(value, *item); !reason.isEmpty())
                return reason;
        }
        return {};
    }
    if (isIdentityText(request))
        return {};
    // An Orvo2 structure file may name a text entry of its own; an Orvo3 parameter is a word.
    if (isText(value) && definition.isEmpty() && !isParameterWord(request.readId()))
        return {};
    if (const auto reason = unfitWord(value); !reason.isEmpty())
        return reason;
    const auto number = *entryNumber(value);
    if (number == UnitDefault || definition.isEmpty())
        return {};
    if (definition.type() == StaticParameter::Bool) {
        if (number != 0 && number != 1)
            return VehicleParameterService::tr("%1 is neither on nor off").arg(formatWholeNumber(number));
        return {};
    }
    if (definition.adjustedValue(int(number), revision).isValid()) {
        if (definition.type() == StaticParameter::Int) {
            return VehicleParameterService::tr("%1 lies outside %2 to %3")
                    .arg(formatWholeNumber(number), formatWholeNumber(definition.minimumValue(revision)),
                         formatWholeNumber(definition.maximumValue(revision)));
        }
        return VehicleParameterService::tr("%1 is none of the parameter's options").arg(formatWholeNumber(number));
    }
    return {};
}

// An entry a request names, with the vehicle model's item for it (null where it has none).
struct NamedEntry
{
    EntryId::Value entry;
    const Parameter *item;
};

// The request's entries, the read entry first, each once.
QVector<NamedEntry> namedEntries(const VehicleModel *model, const ParameterRequest &request)
{
    QVector<NamedEntry> entries;
    for (const auto entry : {request.readId(), request.writeId()}) {
        if (entries.isEmpty() || entries.first().entry != entry)
            entries.append({entry, model ? model->parameterById(entry) : nullptr});
    }
    return entries;
}

// The name the user knows a parameter by: the title of its row, else its definition's name,
// else (a parameter no screen shows) its entry.
QString shownName(const QVector<NamedEntry> &entries, const StaticParameter &definition, EntryId::Value readId)
{
    for (const auto &named : entries) {
        if (named.item && !named.item->title().isEmpty())
            return named.item->title();
    }
    if (const auto name = definition.name(); !name.isEmpty())
        return name;
    return QString::fromLatin1(Protocol::idStr(readId));
}

// The items of the vehicle model that the entries name, each once, the write entry's first.
QVector<const Parameter *> itemsOf(const QVector<NamedEntry> &entries)
{
    QVector<const Parameter *> items;
    for (auto named = entries.crbegin(); named != entries.crend(); ++named) {
        if (named->item && !items.contains(named->item))
            items.append(named->item);
    }
    return items;
}

} // namespace

std::optional<qint64> entryNumber(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULongLong: {
        const auto number = value.toULongLong();
        if (number > quint64(std::numeric_limits<qint64>::max()))
            return {};
        return qint64(number);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const auto number = value.toDouble();
        // Beyond 2^53 a double holds no whole number of its own; such a value is refused anyway.
        if (!std::isfinite(number) || std::trunc(number) != number || std::abs(number) > 0x1p53)
            return {};
        return qint64(number);
    }
    default:
        return {};
    }
}

bool VehicleParameterService::validateParameters(const QVariantList &parameters, ValidationCallback callback)
{
    return validateParameters(parameters, std::move(callback), ProfileService::get()->vehicleModel());
}

bool VehicleParameterService::validateParameters(const QVariantList &parameters, ValidationCallback callback,
                                                 QObject *vehicleModel)
{
    const auto model = qobject_cast<VehicleModel *>(vehicleModel);
    const auto isEmptyModel = !model || model->property("isEmptyModel").toBool();
    if (isEmptyModel)
        qCInfo(lcParameterValidation, "Skipping parameter verification for empty vehicle model");

    m_requestedBodyType = Protocol::BodyType::NoBody;
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    const int revision = client ? client->dataModel()->firmwareRevision() : 0;
    QVector<int> refused;
    QVector<int> outOfRange;
    QStringList unfit;
    for (const auto &element : parameters) {
        const ParameterRequest request{element.toMap()};
        const auto map = request.toMap();
        if (request.readId() == EntryId::ParameterCommonSelectedApplication)
            m_requestedBodyType = bodyTypeOf(request.newValue());
        // The Orvo3 screens send every value; one the unit already holds is no change, and
        // needs neither the roles nor a definition to be written back as it is.
        if (client && isUnchanged(request.newValue(), client->dataModel()->entry(request.readId()).variant()))
            continue;
        const auto entries = namedEntries(isEmptyModel ? nullptr : model, request);
        const auto definition = m_staticParameterModel->parameter(request.readId());
        if (const auto reason = unfitValue(request, definition, itemsOf(entries), revision); !reason.isEmpty()) {
            qCWarning(lcParameterValidation, "Value of parameter %s refused: %ls", Protocol::idStr(request.readId()).constData(),
                      qUtf16Printable(reason));
            outOfRange.append(request.readId());
            unfit.append(tr("%1: %2").arg(shownName(entries, definition, request.readId()), reason));
        }
        if (isEmptyModel)
            continue;

        // An Orvo3 plan patches the word of the read entry, an Orvo2 plan writes the write
        // entry: each parameter the request names must be open to the user, by its item in
        // the vehicle model or else by its definition.
        const auto origin = map.value(ParameterRequest::keyValueOrigin(), int{OrvoControl::Parameter::ModifiedByUser}).toInt();
        auto known = false;
        auto permitted = true;
        for (const auto &[entry, parameter] : std::as_const(entries)) {
            if (parameter) {
                known = true;
                permitted = isPermitted(parameter->requiredRoles(), parameter->title(), request, origin, m_trustOrigins)
                        && permitted;
            } else if (const auto definition = m_staticParameterModel->parameter(entry); !definition.isEmpty()) {
                known = true;
                permitted = isPermitted(definition.access(), definition.name(), request, origin, m_trustOrigins)
                        && permitted;
            }
        }
        if (!known) {
            qCWarning(lcParameterValidation, "Could not find parameter %s/%s in current vehicle model",
                      Protocol::idStr(request.readId()).constData(), Protocol::idStr(request.writeId()).constData());
            // The identity texts are the plan's own; any other value needs a definition.
            if (!isIdentityText(request)) {
                outOfRange.append(request.readId());
                unfit.append(tr("%1: %2").arg(QString::fromLatin1(Protocol::idStr(request.readId())),
                                              tr("the vehicle has no such parameter")));
            }
        }
        if (!permitted)
            refused.append(request.readId());
    }

    if (!refused.isEmpty()) {
        reportParametersRejected(PermissionError,
                                 tr("Insufficient permissions to modify vehicle parameters.\n"
                                    "Contact your VALKORN service partner."),
                                 refused, std::move(callback));
        return false;
    }
    if (!outOfRange.isEmpty()) {
        reportParametersRejected(ValidationError,
                                 tr("The control unit cannot store the value of these parameters.") + QLatin1Char('\n')
                                         + unfit.join(QLatin1Char('\n')),
                                 outOfRange, std::move(callback));
        return false;
    }
    return true;
}

void VehicleParameterService::reportParametersRejected(Error error, const QString &errorString,
                                                       const QVector<int> &parameterIds, ValidationCallback callback)
{
    qCWarning(lcParameterValidation, "Parameters rejected: %ls", qUtf16Printable(errorString));
    reportResult(callback, error, errorString, QVector<int>{parameterIds});
    emit parametersRejected(errorString, parameterIds);
}

VehicleParameterService::ValidationCallback makeValidationCallback(QJSValue callback)
{
    if (callback.isNull())
        return {};
    if (SOFT_ASSERT(lcParameterValidation(), callback.isNull() || callback.isCallable()))
        return {};
    return [callback](VehicleParameterService::Error error, const QString &errorString,
                      const QVector<int> &parameterIds) mutable {
        const auto engine = ValkornMobile::qmlEngine();
        if (SOFT_ASSERT(lcParameterValidation(), engine))
            return;
        auto ids = engine->newArray(static_cast<uint>(parameterIds.size()));
        for (int i = 0; i < parameterIds.size(); ++i)
            ids.setProperty(static_cast<quint32>(i), parameterIds.at(i));
        callback.call({errorString, int{error}, ids});
    };
}

std::optional<Protocol::CustomEntry> createCustomValue(const QVariant &value)
{
    using Protocol::CustomEntry;
    switch (value.userType()) {
    case QMetaType::Bool:
        return CustomEntry::createInt16BE(value.toBool() ? 1 : 0);
    case QMetaType::QString:
        return CustomEntry::createString(value.toString());
    default:
        if (!fitsEntry(value)) {
            qCWarning(lcParameterValidation, "Value %ls does not fit a 16-bit entry", qUtf16Printable(value.toString()));
            return {};
        }
        // The same two bytes for a signed and for an unsigned reading of the word.
        return CustomEntry::createInt16BE(static_cast<short>(static_cast<quint16>(*entryNumber(value))));
    }
}

} // namespace OrvoControl
