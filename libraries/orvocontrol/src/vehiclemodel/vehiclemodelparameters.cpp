// The parameters of an Orvo3 body, built from the parameter definitions.
#include "vehiclemodel.h"

#include "dtsclient.h"
#include "numberparameter.h"
#include "optionparameter.h"
#include "parametergroup.h"
#include "profileservice.h"
#include "protocol.h"
#include "rawdatamodel.h"
#include "staticparametermodel.h"
#include "vehicleparameterservice.h"

#include "translationsmodel.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QMap>
#include <QMetaEnum>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcVehicleModelParameters, "valkorn.vehiclemodel")

using Protocol::BodyType;
using Protocol::EntryId;
using Protocol::MessageId;

// The three endings that mark the range companions of a base parameter. isRangeCompanion tests ids
// against them, and linkRanges appends the same three to a base id, so both have to agree on the
// set.
const QString RangeSuffixes[] = {StaticParameterModel::defaultSuffix(), StaticParameterModel::negativeRangeSuffix(),
                                 StaticParameterModel::positiveRangeSuffix()};

// The thumbwheel curve of the HLW, which an HLQ body does not have (VKT-526).
constexpr int HlqHiddenFirst = 0x101602;
// The bounds are inclusive: filterByBody hides the six ids from 0x101602 to 0x101607.
constexpr int HlqHiddenLast = 0x101607;

QString entryKey(int entryId)
{
    return QString::fromLatin1(QMetaEnum::fromType<EntryId::Value>().valueToKey(entryId));
}

// Only connects; callers run the update themselves for the first text. The receiver is the
// connection's context, so the update, which holds a raw pointer to it, is not run after the
// receiver's destruction.
void followLanguage(QObject *receiver, const std::function<void()> &update)
{
    QObject::connect(ValkornMobile::TranslationsModel::get(), &ValkornMobile::TranslationsModel::selectedLanguageCodeChanged,
                     receiver, update);
}

// Builds the items of one run: it keeps the tables by which range companions find their base.
class ParameterFactory
{
public:
    // Keeps a reference to the model, which must outlive the factory. The message ids that fit the
    // body are worked out once here and compared in filterByBody.
    ParameterFactory(const StaticParameterModel &model, BodyType::Value bodyType, int revision)
        : m_model{model}
        , m_bodyType{bodyType}
        , m_revision{revision}
        , m_applicationId{BodyType::applicationParameterId(bodyType)}
        , m_equipmentIds{BodyType::equipmentParameterIds(bodyType)}
    {}

    Parameter *create(const StaticParameter &definition, ParameterGroup *group, const QString &groupId);
    void linkRanges();

private:
    Parameter *createInstance(const StaticParameter &definition, ParameterGroup *group);
    NumberParameter *createNumber(const StaticParameter &definition, ParameterGroup *group);
    void filterByBody(Parameter *parameter, const StaticParameter &definition) const;
    void applyLastRule(Parameter *parameter) const;
    bool isRangeCompanion(const QString &id) const;

    const StaticParameterModel &m_model;
    BodyType::Value m_bodyType;
    int m_revision;
    MessageId::Value m_applicationId;
    QVector<MessageId::Value> m_equipmentIds;
    // Raw pointers, usable because the factory lives for one run while the groups are the parents
    // of the parameters. Both tables are keyed by the definition's id, and a later definition with
    // the same id replaces the earlier entry.
    QHash<QString, NumberParameter *> m_rangeCompanions;
    QHash<QString, NumberParameter *> m_numbers;
};

// Creates, filters, labels and appends one parameter. The ids and the availability are set before
// filterByBody, which reads both. The labels come after it, because updateParameterLabels looks at
// the filtered availability and writes the entry's name into the description.
Parameter *ParameterFactory::create(const StaticParameter &definition, ParameterGroup *group, const QString &groupId)
{
    const auto parameter = createInstance(definition, group);
    const auto client = DtsClient::get();
    const auto json = definition.toObject();
    parameter->setAvailable(json.value(StaticParameter::keyVisible()).toBool(true)
                            && client->diagnosticsProtocol() == Protocol::DiagnosticsProtocol::Orvo3);
    parameter->setMinimumRevision(json.value(StaticParameter::keyMinimumRevision()).toInt(0));
    const auto entryId = json.value(StaticParameter::keyEntryId()).toInt();
    parameter->setReadingId(entryId);
    parameter->setWritingId(entryId);
    filterByBody(parameter, definition);

    // Captures copies of the definition and the group id, because the lambda runs again long after
    // the sorted list they came with is gone.
    const auto update = [parameter, definition, groupId] {
        VehicleModel::updateParameterLabels(parameter, definition, groupId);
    };
    QObject::connect(ProfileService::get(), &ProfileService::rolesChanged, parameter, update);
    followLanguage(parameter, update);
    update();

    parameter->setRequiredRoles(definition.access());
    group->append(parameter);
    parameter->componentComplete();
    return parameter;
}

Parameter *ParameterFactory::createInstance(const StaticParameter &definition, ParameterGroup *group)
{
    // A range of exactly 0 to 1 for this revision makes an on/off option; anything else becomes a
    // number. Options enter neither range table, so a definition with this range takes no part in
    // linkRanges.
    if (definition.minimumValue(m_revision) == 0 && definition.maximumValue(m_revision) == 1) {
        const auto option = new OptionParameter{group};
        option->setObjectName(entryKey(definition.entryId()));
        option->classBegin();
        option->setDefaultValue(std::abs(definition.defaultValue(m_revision).toDouble()) > 1e-12);
        return option;
    }
    return createNumber(definition, group);
}

NumberParameter *ParameterFactory::createNumber(const StaticParameter &definition, ParameterGroup *group)
{
    const auto number = new NumberParameter{group};
    number->setObjectName(entryKey(definition.toObject().value(StaticParameter::keyEntryId()).toInt()));
    number->classBegin();

    const auto id = definition.idStr();
    (isRangeCompanion(id) ? m_rangeCompanions : m_numbers).insert(id, number);

    // The skip handlers report these pressures in sensor counts.
    if ((id.startsWith(QLatin1String("OTP_SKXFL_SC")) || id.startsWith(QLatin1String("OTP_SKX710_SC")))
        && id.endsWith(QLatin1String("PRESSURE"))) {
        number->setInnerScaleValue(1.242);
        number->setOuterScaleValue(0.445);
        number->setOffsetValue(211);
    }

    // The raw default is multiplied by the inner scale, reduced by the offset, multiplied by the
    // outer scale and rounded. For a skip pressure a raw 1000 gives (1242 - 211) * 0.445 =
    // 458.795, so 459. The scales must be set before this point.
    const auto rawDefault = definition.defaultValue(m_revision).toInt(0);
    number->setDefaultValue(static_cast<int>(std::round(
            (rawDefault * number->innerScaleValue() - number->offsetValue()) * number->outerScaleValue())));
    number->setMinimumValue(definition.minimumValue(m_revision));
    number->setMaximumValue(definition.maximumValue(m_revision));
    number->setCombineValues(definition.type() == StaticParameter::Bitmask);

    // The unit and the names of known values are texts of the current language.
    const auto revision = m_revision;
    // The revision is copied to a local so that the lambda does not capture the factory, which is
    // gone when the language changes later.
    const auto updateTexts = [number, definition, revision] {
        number->setUnit(definition.translate(definition.unit()));
        number->setKnownValues(VehicleModel::collectKnownValues(definition, revision));
    };
    followLanguage(number, updateTexts);
    updateTexts();
    return number;
}

bool ParameterFactory::isRangeCompanion(const QString &id) const
{
    // An ending alone is not enough: the id without it must name a definition of the model, or
    // else the entry stays an ordinary number.
    for (const auto &suffix : RangeSuffixes) {
        if (id.endsWith(suffix) && !m_model.parameter(id.chopped(suffix.size())).isEmpty())
            return true;
    }
    return false;
}

// Runs once the ids are set, and can only switch a parameter off, never on. Common parameters skip
// the message check; the others must belong to the body's application message or to one of its
// equipment messages.
void ParameterFactory::filterByBody(Parameter *parameter, const StaticParameter &definition) const
{
    if (!parameter->available())
        return;
    // The message id is the entry id without its low byte: 0x101602 >> 8 is 0x1016.
    const auto messageId = static_cast<MessageId::Value>(parameter->readingId() >> 8);
    if (messageId == MessageId::ParameterGetCommon) {
        if (m_bodyType != BodyType::HLQ)
            applyLastRule(parameter);
        return;
    }
    if (messageId != m_applicationId && !m_equipmentIds.contains(messageId)) {
        parameter->setAvailable(false);
        return;
    }
    if (m_bodyType != BodyType::HLQ) {
        applyLastRule(parameter);
        return;
    }
    if (parameter->readingId() >= HlqHiddenFirst && parameter->readingId() <= HlqHiddenLast) {
        parameter->setAvailable(false);
        qCInfo(lcVehicleModelParameters, "Hidding %ls for HLQ body type (see VKT-526)",
               qUtf16Printable(definition.idStr()));
    }
}

// A municipal body has no parameters of its own but the body type.
void ParameterFactory::applyLastRule(Parameter *parameter) const
{
    if (parameter->readingId() != EntryId::ParameterCommonSelectedApplication && m_bodyType == BodyType::CIV_RA)
        parameter->setAvailable(false);
}

// Hides the companions and hands them to their base if all three exist; with one missing they keep
// their availability as parameters of their own. It runs after each group over the tables of all
// groups so far, so companions in a later group still find their base.
void ParameterFactory::linkRanges()
{
    for (auto it = m_numbers.cbegin(); it != m_numbers.cend(); ++it) {
        const auto defaultValue = m_rangeCompanions.value(it.key() + StaticParameterModel::defaultSuffix());
        const auto negative = m_rangeCompanions.value(it.key() + StaticParameterModel::negativeRangeSuffix());
        const auto positive = m_rangeCompanions.value(it.key() + StaticParameterModel::positiveRangeSuffix());
        if (!defaultValue || !negative || !positive)
            continue;
        for (const auto companion : {defaultValue, negative, positive})
            companion->setAvailable(false);
        it.value()->setupRange(defaultValue, negative, positive);
    }
}

// The definitions name the IDSAP of few parameters yet. Which ones lack it is a fact about the
// definitions, told once per parameter in the process: labels are made again at every change
// of language or roles and for every connected unit, and a line for each parameter each time
// buried the log. Those found in one pass share a line, once the pass has ended and the
// range companions it hid are known. GUI thread only, as the models are.
class MissingIdSaps
{
public:
    // Remembers a parameter for the next log line, unless its id was told before. The first one
    // since the last flush queues the flush and the others join it; a second note for an id
    // replaces its pending entry.
    static void note(Parameter *parameter, const QString &id, const QString &title)
    {
        auto &self = instance();
        if (self.m_told.contains(id))
            return;
        self.m_pending.insert(id, {parameter, title});
        if (!std::exchange(self.m_flushQueued, true))
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { instance().flush(); }, Qt::QueuedConnection);
    }

private:
    struct Found
    {
        QPointer<Parameter> parameter;
        QString title;
    };

    static MissingIdSaps &instance()
    {
        static MissingIdSaps self;
        return self;
    }

    // Only what is logged enters the told set. An id skipped because its parameter was destroyed
    // or hidden leaves the pending ones too, but may be noted again later, for example when the
    // parameter is available for another unit.
    void flush()
    {
        m_flushQueued = false;
        QStringList found;
        for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
            const auto &parameter = it->parameter;
            if (!parameter || !parameter->available())
                continue;
            m_told.insert(it.key());
            // The ids are padded to at least four hex digits, so 0x12 reads 0x0012 and 0x101602
            // stays whole. The title goes in last, so a percent sign and digit in it are not taken
            // for a placeholder.
            found.append(QStringLiteral("0x%1/0x%2 (%3)")
                                 .arg(parameter->readingId(), 4, 16, QLatin1Char('0'))
                                 .arg(parameter->writingId(), 4, 16, QLatin1Char('0'))
                                 .arg(it->title));
        }
        m_pending.clear();
        if (found.isEmpty())
            return;
        // One line of a readable length; the whole list for whoever mends the definitions.
        constexpr int Named = 5;
        // Seven found parameters give the first five, in order of their text id, and an ellipsis;
        // the count still says seven.
        const auto named = found.mid(0, Named).join(QLatin1String(", "));
        qCWarning(lcVehicleModelParameters, "IDSAP missing for %d parameter(s): %ls%s", int(found.size()),
                  qUtf16Printable(named), found.size() > Named ? ", ..." : "");
        if (found.size() > Named)
            qCDebug(lcVehicleModelParameters, "IDSAP missing for %ls", qUtf16Printable(found.join(QLatin1String(", "))));
    }

    QSet<QString> m_told;
    QMap<QString, Found> m_pending;
    bool m_flushQueued = false;
};

ParameterGroup *createParameterGroup(VehicleModel *model, const StaticParameterGroup &definition)
{
    const auto group = new ParameterGroup{model};
    const auto updateTitle = [group, definition] { group->setTitle(definition.name()); };
    followLanguage(group, updateTitle);
    updateTitle();
    return group;
}

// The group keeps its title in the current language, connected once: after the title of its
// definition, which a language change sets first.
void showAsIdentification(ParameterGroup *group)
{
    const auto updateTitle = [group] {
        group->setTitle(QCoreApplication::translate("OrvoControl::VehicleModel", "Identification"));
    };
    // The dynamic property marks a group that is already connected, as when it holds both the
    // number plate and the equipment id, or when the parameters are disabled again for another
    // connection.
    if (!group->property("identification").toBool()) {
        group->setProperty("identification", true);
        followLanguage(group, updateTitle);
    }
    updateTitle();
}

} // namespace

// Works on the groups registered so far and removes none of them. The two kept entries retain
// whatever availability they had, and their group is retitled.
void VehicleModel::disableStaticParameters()
{
    for (const auto group : std::as_const(m_parameterGroups)) {
        for (const auto parameter : group->parameters()) {
            const auto id = parameter->readingId();
            if (id == EntryId::ConfigGetNumberPlate || id == EntryId::ConfigGetEquipmentId)
                showAsIdentification(group);
            else
                parameter->setAvailable(false);
        }
    }
}

// Builds the groups for the connected unit. The declared parameters are switched off before the
// definitions are looked up, so without definitions they stay off and nothing is built in their
// place.
void VehicleModel::createParametersFromStaticModel(BodyType::Value bodyType, Protocol::DiagnosticsProtocol::Value protocol)
{
    Q_UNUSED(bodyType)
    if (protocol != Protocol::DiagnosticsProtocol::Orvo3)
        return;
    disableStaticParameters();

    const auto definitions = VehicleParameterService::get()->staticParameterModel();
    if (!definitions || definitions->isEmpty())
        return;
    const auto client = DtsClient::get();
    ParameterFactory factory{*definitions, client->bodyType(), client->dataModel()->firmwareRevision()};

    for (const auto &groupId : definitions->groupIds()) {
        const auto array = definitions->parameters(groupId);
        if (array.isEmpty())
            continue;
        QList<StaticParameter> sorted;
        for (const auto &value : array)
            sorted.append(StaticParameter{value});
        std::sort(sorted.begin(), sorted.end());

        const auto group = createParameterGroup(this, definitions->group(groupId));
        for (const auto &definition : std::as_const(sorted))
            factory.create(definition, group, groupId);
        factory.linkRanges();
        append(group);
    }
}

QVector<KnownValue> VehicleModel::collectKnownValues(const StaticParameter &definition, int revision)
{
    QVector<KnownValue> values;
    const auto known = definition.knownValues(revision);
    for (auto it = known.constBegin(); it != known.constEnd(); ++it)
        values.append({it.key().toInt(), definition.translate(it.value().toString())});
    // Sorted by number, because the keys are text, where 10 would come before 2.
    std::sort(values.begin(), values.end(),
              [](const KnownValue &lhs, const KnownValue &rhs) { return lhs.value().toInt() < rhs.value().toInt(); });
    return values;
}

// Called at creation and again at each change of language or roles, so it rebuilds both texts from
// the definition and never adds to the old ones. An unnamed definition falls back to its id, then
// to the group id and offset: group G with offset 12 gives G12.
void VehicleModel::updateParameterLabels(Parameter *parameter, const StaticParameter &definition, const QString &groupId)
{
    auto title = definition.name();
    if (title.isEmpty())
        title = definition.idStr();
    if (title.isEmpty())
        title = groupId + QString::number(definition.offset());
    parameter->setTitle(title);

    auto description = definition.description();
    // With the description Pump and the IDSAP 17, this role sees Pump, a blank line, IDSAP: 17
    // and, on the next line, the entry's name. Without an IDSAP the entry's name follows on the
    // line after the description. Other roles get the plain description.
    if (ProfileService::get()->hasRoles(ProfileService::ValkornRole)) {
        const auto idSap = definition.idSap();
        if (!idSap.isEmpty()) {
            if (!description.isEmpty())
                description += QStringLiteral("\n\n");
            description += QStringLiteral("IDSAP: ") + idSap;
        } else if (parameter->available()) {
            MissingIdSaps::note(parameter, definition.idStr(), title);
        }
        if (!description.isEmpty())
            description += QLatin1Char('\n');
        description += QString::fromLatin1(Protocol::idStr(static_cast<EntryId::Value>(parameter->readingId())));
    }
    parameter->setDescription(description);
}

} // namespace OrvoControl
