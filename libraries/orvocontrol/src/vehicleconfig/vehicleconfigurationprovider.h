/*
 * Takes configuration data from a QML document as script functions, base addresses, rows and
 * translation catalogues, and offers it to C++ as lookups by vendor and structure number. The
 * document fills the properties while it is created; the const lookups are for use afterwards.
 * VehicleConfigurationProviderService keeps the instance made from the program's own document and
 * turns to it when no downloaded provider has a usable answer.
 */
#pragma once

#include "orvocontrol_global.h"

#include <QJSValue>
#include <QObject>
#include <QQmlListProperty>
#include <QUrl>
#include <QVariantMap>
#include <QVector>

namespace OrvoControl {

class VehicleConfiguration;

// The root of a configuration-provider document: answers which structure model and picture
// belong to a vehicle and how its vendor and structure are called, through functions that
// the document assigns. Lives in the engine that created the document; GUI thread.
class ORVOCONTROL_EXPORT VehicleConfigurationProvider : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(QUrl modelBaseUrl READ modelBaseUrl WRITE setModelBaseUrl NOTIFY modelBaseUrlChanged)
    Q_PROPERTY(QJSValue modelUrlFunction READ modelUrlFunction WRITE setModelUrlFunction NOTIFY modelUrlFunctionChanged)
    Q_PROPERTY(QUrl imageBaseUrl READ imageBaseUrl WRITE setImageBaseUrl NOTIFY imageBaseUrlChanged)
    Q_PROPERTY(QJSValue imageUrlFunction READ imageUrlFunction WRITE setImageUrlFunction NOTIFY imageUrlFunctionChanged)
    Q_PROPERTY(QJSValue vendorNameFunction READ vendorNameFunction WRITE setVendorNameFunction NOTIFY vendorNameFunctionChanged)
    Q_PROPERTY(QJSValue structureNameFunction READ structureNameFunction WRITE setStructureNameFunction NOTIFY
                       structureNameFunctionChanged)
    Q_PROPERTY(QStringList translationUrls READ translationUrls WRITE setTranslationUrls NOTIFY translationUrlsChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::VehicleConfiguration> configurations READ configurations NOTIFY
                       configurationsChanged)
    Q_PROPERTY(QQmlListProperty<QObject> data READ data NOTIFY dataChanged)

public:
    // QML creates the type without arguments, so the parent has to stay optional.
    explicit VehicleConfigurationProvider(QObject *parent = nullptr);

    // Equipment number and firmware let the answer differ between two vehicles of the same vendor
    // and structure. The service returns this result as it is, so an empty address from the
    // built-in provider reaches the caller.
    QUrl modelUrl(int truckVendor, int structureId, const QString &equipmentNumber,
                  const QVariantMap &firmwareVersion) const;
    QUrl imageUrl(int truckVendor, int structureId) const;
    QString vendorName(int truckVendor) const;
    QString structureName(int structureId) const;
    // Every address the provider refers to: pictures and models of the rows, then the
    // translation catalogues; duplicates stay.
    QVector<QUrl> allUrls() const;

    QUrl modelBaseUrl() const { return m_modelBaseUrl; }
    void setModelBaseUrl(const QUrl &url);
    QUrl imageBaseUrl() const { return m_imageBaseUrl; }
    void setImageBaseUrl(const QUrl &url);
    // Copying a QJSValue copies a reference: the caller gets the same script function, still tied
    // to its engine.
    QJSValue modelUrlFunction() const { return m_modelUrlFunction; }
    void setModelUrlFunction(const QJSValue &function);
    QJSValue imageUrlFunction() const { return m_imageUrlFunction; }
    void setImageUrlFunction(const QJSValue &function);
    QJSValue vendorNameFunction() const { return m_vendorNameFunction; }
    void setVendorNameFunction(const QJSValue &function);
    QJSValue structureNameFunction() const { return m_structureNameFunction; }
    void setStructureNameFunction(const QJSValue &function);
    // The texts may be relative; the service loads the catalogues through
    // resolvedTranslationUrls() instead.
    QStringList translationUrls() const { return m_translationUrls; }
    void setTranslationUrls(const QStringList &urls);
    // The translation catalogues as addresses, relative texts taken against the model base.
    QVector<QUrl> resolvedTranslationUrls() const;

    QQmlListProperty<VehicleConfiguration> configurations();
    // As the default property, this list receives the objects nested in the document without a
    // property name.
    QQmlListProperty<QObject> data();
    // The list is a copy, so later additions do not show in it, but its pointers name the
    // provider's own rows.
    QList<VehicleConfiguration *> configurationList() const { return m_configurations; }

signals:
    void modelBaseUrlChanged(const QUrl &url);
    // Carries no value, unlike the signals of the base addresses: a handler reads the function
    // back through its getter.
    void modelUrlFunctionChanged();
    void imageBaseUrlChanged(const QUrl &url);
    void imageUrlFunctionChanged();
    void vendorNameFunctionChanged();
    void structureNameFunctionChanged();
    void translationUrlsChanged(const QStringList &urls);
    void configurationsChanged();
    void dataChanged();

private:
    // QJSValue hands back a script exception as the result of the call, not as a C++ exception;
    // isError() tells it from an answer.
    QJSValue call(const QJSValue &function, const QJSValueList &arguments, const QString &failure) const;
    QUrl toUrl(const QJSValue &result, const QUrl &baseUrl, const char *functionName) const;
    QString toText(const QJSValue &result, const char *functionName) const;
    bool setFunction(QJSValue *member, const QJSValue &function, const char *propertyName);

    // QQmlListProperty takes plain function pointers, hence static functions that reach the
    // provider through the list argument. Count and index are int as in Qt 5.
    static void appendData(QQmlListProperty<QObject> *list, QObject *object);
    static int dataCount(QQmlListProperty<QObject> *list);
    static QObject *dataAt(QQmlListProperty<QObject> *list, int index);
    static void clearData(QQmlListProperty<QObject> *list);

    QList<QObject *> m_data;
    QUrl m_modelBaseUrl;
    QUrl m_imageBaseUrl;
    // The functions belong to a script engine, so the provider has to go before it; the service's
    // destructor deletes the built-in provider first for that reason.
    QJSValue m_modelUrlFunction;
    QJSValue m_imageUrlFunction;
    QJSValue m_vendorNameFunction;
    QJSValue m_structureNameFunction;
    QStringList m_translationUrls;
    QList<VehicleConfiguration *> m_configurations;
};

} // namespace OrvoControl
