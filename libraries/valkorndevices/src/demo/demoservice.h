#pragma once

#include "valkorndevices_global.h"

#include "service.h"

#include <QDir>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace ValkornDevices::Demo {

class DemoData;
class DemoDataLoader;

// Demo mode: loads the user's simulated trucks from "DemoData.qml" in the user-visible data
// folder, and keeps "DemoData.qml.example" there current with the built-in template.
// Lives in the GUI thread; the file work runs synchronously there.
class VALKORNDEVICES_EXPORT DemoService : public QObject, public ValkornMobile::Service<DemoService>
{
    Q_OBJECT
    Q_PROPERTY(ValkornDevices::Demo::DemoData *data READ data CONSTANT)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY noticeChanged)

public:
    explicit DemoService(QObject *parent = nullptr);
    ~DemoService() override;

    // The user's demo data, loaded by the first call that finds the file; null while
    // there is no file or it does not load.
    DemoData *data();

    // Why the user's demo trucks are not all in the vehicle list: the errors of a file that
    // did not load, or the trucks whose body the list cannot show. Empty when all are
    // shown; in the current language.
    QString notice() const;
    // The reasons of the last load that failed, each "line:column: text" where the place
    // is known; empty after a load that succeeded.
    QStringList loadErrors() const { return m_loadErrors; }
    // The user's file is there but could not be read, so it brings no trucks.
    bool loadFailed() const { return !m_loadErrors.isEmpty(); }

    static QString demoDataPath();
    static QString exampleDataPath();

    // Brings the example in the user-visible data folder up to date with the built-in
    // template, as every start of the service does. False, with the reason in `error`,
    // when a file could not be written whole; the file that was there then stays.
    static bool installExample(QString *error = nullptr);

    // Refreshes the example in the folder from the template, and the user's file too
    // while it is an untouched copy of the previous example.
    static bool installDemoData(const QDir &folder, const QString &templatePath, QString *error = nullptr);
    // Lists the permitted enumeration values where the template asks for them.
    static QString expandPlaceholders(QString text);

signals:
    void noticeChanged();

private:
    static bool extractDemoData(const QByteArray &bytes, const QString &path, QString *error);
    void setLoadErrors(const QStringList &errors);

    std::unique_ptr<DemoDataLoader> m_loader;
    QPointer<DemoData> m_data;
    QStringList m_loadErrors;
};

} // namespace ValkornDevices::Demo
