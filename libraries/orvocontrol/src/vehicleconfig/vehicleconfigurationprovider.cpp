/*
 * Answers questions about vehicles by calling the script functions that a QML document assigned to
 * its properties, and turns their results into addresses and texts. A query whose function is
 * unset gives an empty value at once; otherwise it goes through call() and then toUrl() or
 * toText(), where a script error also ends as an empty value with a warning. The objects declared
 * in the document arrive through the data list, which picks out the configuration rows. allUrls()
 * reads those rows and the translation addresses and calls no script.
 */
#include "vehicleconfigurationprovider.h"

#include "vehicleconfiguration.h"

#include <QDebug>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQmlInfo>

namespace OrvoControl {

VehicleConfigurationProvider::VehicleConfigurationProvider(QObject *parent)
    : QObject{parent}
{}

QJSValue VehicleConfigurationProvider::call(const QJSValue &function, const QJSValueList &arguments,
                                            const QString &failure) const
{
    // QJSValue::call() is not const, so a copy is called; it refers to the same script function.
    auto callable = function;
    const auto result = callable.call(arguments);
    if (!result.isError())
        return result;
    qmlWarning(this).nospace().noquote() << failure << ": " << result.toString();
    // A failed call looks like a function that returned nothing, so the converters give an empty
    // value without a second warning.
    return QJSValue{QJSValue::UndefinedValue};
}

QUrl VehicleConfigurationProvider::toUrl(const QJSValue &result, const QUrl &baseUrl, const char *functionName) const
{
    if (result.isUndefined())
        return {};
    const auto value = result.toVariant();
    if (!value.canConvert<QUrl>()) {
        qmlWarning(this).nospace() << "Result of " << functionName << "() not convertable to QUrl:" << value;
        return {};
    }
    const auto url = value.toUrl();
    // Must come before resolving: an empty address resolved against the base gives the base
    // itself, which would pass for a real answer.
    if (url.isEmpty())
        return {};
    // An absolute result keeps its own host and path; only a relative one takes them from the
    // base.
    return baseUrl.resolved(url);
}

QString VehicleConfigurationProvider::toText(const QJSValue &result, const char *functionName) const
{
    if (result.isUndefined())
        return {};
    // Only real strings pass: a function that returns the number 5 gives a warning and an empty
    // text, not "5".
    if (result.isString())
        return result.toString();
    qmlWarning(this).nospace() << "Result of " << functionName << " is not a string:" << result.toVariant();
    return {};
}

QUrl VehicleConfigurationProvider::modelUrl(int truckVendor, int structureId, const QString &equipmentNumber,
                                            const QVariantMap &firmwareVersion) const
{
    if (m_modelUrlFunction.isUndefined())
        return {};
    const auto engine = qjsEngine(this);
    // The script needs the map as an object of its own engine. A provider that no engine knows
    // passes undefined instead.
    const auto firmware = engine ? engine->toScriptValue(firmwareVersion) : QJSValue{};
    QString failure;
    // Written through QDebug because it can print the whole map, which QString::arg() cannot. The
    // text is made before every call, though only a failing one shows it.
    QDebug{&failure}.nospace().noquote() << "Calling modelUrlFunction failed for truckVendor=" << truckVendor
                                         << ", structureId=" << structureId << ", equipmentNumber=" << equipmentNumber
                                         << ", and firmwareVersion=" << firmwareVersion;
    const auto result = call(m_modelUrlFunction, {truckVendor, structureId, equipmentNumber, firmware}, failure);
    return toUrl(result, m_modelBaseUrl, "modelUrlFunction");
}

QUrl VehicleConfigurationProvider::imageUrl(int truckVendor, int structureId) const
{
    if (m_imageUrlFunction.isUndefined())
        return {};
    // For vendor 3 and structure 7 the warning starts "Calling imageUrlFunction failed for
    // truckVendor=3, and structureId=7", followed by the script's error.
    const auto failure = QStringLiteral("Calling imageUrlFunction failed for truckVendor=%1, and structureId=%2")
                                 .arg(truckVendor)
                                 .arg(structureId);
    return toUrl(call(m_imageUrlFunction, {truckVendor, structureId}, failure), m_imageBaseUrl, "imageUrlFunction");
}

QString VehicleConfigurationProvider::vendorName(int truckVendor) const
{
    if (m_vendorNameFunction.isUndefined())
        return {};
    const auto failure = QStringLiteral("Calling vendorNameFunction failed for truckVendor=%1").arg(truckVendor);
    return toText(call(m_vendorNameFunction, {truckVendor}, failure), "vendorNameFunction");
}

QString VehicleConfigurationProvider::structureName(int structureId) const
{
    if (m_structureNameFunction.isUndefined())
        return {};
    const auto failure = QStringLiteral("Calling structureNameFunction failed for structureId=%1").arg(structureId);
    return toText(call(m_structureNameFunction, {structureId}, failure), "structureNameFunction");
}

QVector<QUrl> VehicleConfigurationProvider::allUrls() const
{
    // Row by row, picture before model, then the translations. Duplicates stay: two rows with the
    // same picture list its address twice.
    QVector<QUrl> urls;
    for (const auto configuration : m_configurations) {
        if (!configuration)
            continue;
        // A row without a picture is left out, since its empty address would resolve to the base.
        if (!configuration->imageUrl().isEmpty())
            urls.append(m_imageBaseUrl.resolved(configuration->imageUrl()));
        if (!configuration->modelUrl().isEmpty())
            urls.append(m_modelBaseUrl.resolved(configuration->modelUrl()));
    }
    urls.append(resolvedTranslationUrls());
    return urls;
}

QVector<QUrl> VehicleConfigurationProvider::resolvedTranslationUrls() const
{
    QVector<QUrl> urls;
    // Translations have no base of their own: relative ones are taken from the model base.
    for (const auto &text : m_translationUrls)
        urls.append(m_modelBaseUrl.resolved(QUrl{text}));
    return urls;
}

void VehicleConfigurationProvider::setModelBaseUrl(const QUrl &url)
{
    if (m_modelBaseUrl == url)
        return;
    // Addresses are resolved when asked for, not when set, so the document may assign base,
    // functions and rows in any order. Answers given before a change keep the old base.
    m_modelBaseUrl = url;
    emit modelBaseUrlChanged(url);
}

void VehicleConfigurationProvider::setImageBaseUrl(const QUrl &url)
{
    if (m_imageBaseUrl == url)
        return;
    m_imageBaseUrl = url;
    emit imageBaseUrlChanged(url);
}

// True only when a new function was stored, which is when the setters signal. A value that cannot
// be called, undefined included, leaves the earlier function in place, so a function once set can
// be replaced but not removed this way.
bool VehicleConfigurationProvider::setFunction(QJSValue *member, const QJSValue &function, const char *propertyName)
{
    if (!function.isCallable()) {
        qmlWarning(this) << "Function required for " << propertyName << " property";
        return false;
    }
    // Functions compare by identity: a second function with the same text counts as a change.
    if (member->strictlyEquals(function))
        return false;
    *member = function;
    return true;
}

void VehicleConfigurationProvider::setModelUrlFunction(const QJSValue &function)
{
    if (setFunction(&m_modelUrlFunction, function, "modelUrlFunction"))
        emit modelUrlFunctionChanged();
}

void VehicleConfigurationProvider::setImageUrlFunction(const QJSValue &function)
{
    if (setFunction(&m_imageUrlFunction, function, "imageUrlFunction"))
        emit imageUrlFunctionChanged();
}

void VehicleConfigurationProvider::setVendorNameFunction(const QJSValue &function)
{
    if (setFunction(&m_vendorNameFunction, function, "vendorNameFunction"))
        emit vendorNameFunctionChanged();
}

void VehicleConfigurationProvider::setStructureNameFunction(const QJSValue &function)
{
    if (setFunction(&m_structureNameFunction, function, "structureNameFunction"))
        emit structureNameFunctionChanged();
}

void VehicleConfigurationProvider::setTranslationUrls(const QStringList &urls)
{
    if (m_translationUrls == urls)
        return;
    m_translationUrls = urls;
    emit translationUrlsChanged(urls);
}

QQmlListProperty<VehicleConfiguration> VehicleConfigurationProvider::configurations()
{
    // Works directly on the row list: a row appended here does not enter m_data, and dataChanged
    // is not emitted.
    return {this, &m_configurations};
}

// The callbacks are static and get no data pointer; they find the provider through the list's
// object.
QQmlListProperty<QObject> VehicleConfigurationProvider::data()
{
    // Replace and remove-last fall back to clearing and appending again.
    return {this, nullptr, &appendData, &dataCount, &dataAt, &clearData};
}

void VehicleConfigurationProvider::appendData(QQmlListProperty<QObject> *list, QObject *object)
{
    const auto provider = static_cast<VehicleConfigurationProvider *>(list->object);
    // A row goes into both lists, any other object only into m_data: one row and one plain object
    // make two data entries and one configuration.
    if (const auto configuration = qobject_cast<VehicleConfiguration *>(object))
        provider->m_configurations.append(configuration);
    provider->m_data.append(object);
    emit provider->dataChanged();
}

int VehicleConfigurationProvider::dataCount(QQmlListProperty<QObject> *list)
{
    return static_cast<VehicleConfigurationProvider *>(list->object)->m_data.size();
}

QObject *VehicleConfigurationProvider::dataAt(QQmlListProperty<QObject> *list, int index)
{
    // An index out of range gives null.
    return static_cast<VehicleConfigurationProvider *>(list->object)->m_data.value(index);
}

void VehicleConfigurationProvider::clearData(QQmlListProperty<QObject> *list)
{
    const auto provider = static_cast<VehicleConfigurationProvider *>(list->object);
    provider->m_data.clear();
    // Both lists are emptied together, otherwise clearing and appending two rows again would leave
    // four configurations. Rows added through configurations() go too. The objects themselves are
    // not deleted here.
    provider->m_configurations.clear();
    emit provider->dataChanged();
}

} // namespace OrvoControl
