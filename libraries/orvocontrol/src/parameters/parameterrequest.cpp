/*
 * Keeps a parameter change as a plain variant map, so that it passes through QML and variant lists
 * unchanged, and reads the typed values back from it. Entries and origin are stored as integers
 * and cast to their enums on reading. The debug operator turns the same map into readable log
 * text.
 */
#include "parameterrequest.h"

#include "protocol.h"

#include "softassert.h"

#include <QLoggingCategory>

namespace OrvoControl {

namespace {

// Shares its category name with the parameter validation, so one logging rule governs both.
Q_LOGGING_CATEGORY(lcParameterRequest, "valkorn.parameterservice")

Protocol::EntryId::Value entryAt(const QVariantMap &map, const QString &key)
{
    // A value that does not convert to a number gives 0 too, just like a missing key.
    return static_cast<Protocol::EntryId::Value>(map.value(key).toInt());
}

} // namespace

ParameterRequest::ParameterRequest(Parameter::Origin origin, Protocol::EntryId::Value readId,
                                   Protocol::EntryId::Value writeId, const QVariant &newValue)
    : m_request{{keyValueOrigin(), int{origin}},
                {keyReadEntry(), static_cast<int>(readId)},
                {keyWriteEntry(), static_cast<int>(writeId)},
                {keyNewValue(), newValue}}
{}

ParameterRequest::ParameterRequest(Parameter::Origin origin, Protocol::EntryId::Value readId,
                                   Protocol::EntryId::Value writeId, const QVariant &newValue,
                                   const QVariant &oldValue)
    : ParameterRequest{origin, readId, writeId, newValue}
{
    // The key is there even if the old value is invalid, unlike with the shorter constructor.
    m_request.insert(keyOldValue(), oldValue);
}

ParameterRequest::ParameterRequest(const QVariantMap &request)
    : m_request{request}
{
    SOFT_ASSERT(lcParameterRequest(), validate());
}

Protocol::EntryId::Value ParameterRequest::readId() const
{
    return entryAt(m_request, keyReadEntry());
}

Protocol::EntryId::Value ParameterRequest::writeId() const
{
    return entryAt(m_request, keyWriteEntry());
}

bool ParameterRequest::validate() const
{
    auto valid = true;
    for (const auto &key : {keyReadEntry(), keyWriteEntry(), keyNewValue(), keyValueOrigin()}) {
        // Only the key's presence counts: an invalid or wrongly typed value passes. The loop goes
        // on after a miss so that the log names each one.
        if (m_request.contains(key))
            continue;
        qCWarning(lcParameterRequest, "Entry \"%ls\" is missing in parameter change request", qUtf16Printable(key));
        valid = false;
    }
    return valid;
}

QDebug operator<<(QDebug debug, const ParameterRequest &request)
{
    // Restores the caller's spacing when the function returns.
    const QDebugStateSaver saver{debug};
    const auto brief = debug.verbosity() < QDebug::DefaultVerbosity;
    debug.nospace() << (brief ? "{" : "ParameterRequest(");
    const auto map = request.toMap();
    auto separator = "";
    // The map iterates in key order, so newValue comes first and writeEntry after valueOrigin,
    // whatever the order of insertion.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        debug << separator << it.key() << ": ";
        separator = ", ";
        const auto &value = it.value();
        // The map holds bare integers here; the casts pick the enums' own output.
        if (it.key() == ParameterRequest::keyReadEntry() || it.key() == ParameterRequest::keyWriteEntry())
            debug << static_cast<Protocol::EntryId::Value>(value.toInt());
        else if (it.key() == ParameterRequest::keyValueOrigin())
            debug << static_cast<Parameter::Origin>(value.toInt());
        else if (value.userType() == QMetaType::QString)
            debug << value.toString();
        else
            debug << value;
    }
    debug << (brief ? "}" : ")");
    return debug;
}

} // namespace OrvoControl
