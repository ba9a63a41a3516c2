#pragma once

#include "service.h"

#include <QObject>

class QTimer;

namespace ValkornMobile {

// The user-interface settings that the framework itself keeps: the interface style.
// A change is written shortly after it happens, so a burst of changes costs one write.
// Lives in the GUI thread.
class VALKORNMOBILE_EXPORT SettingsService : public QObject, public Service<SettingsService>
{
    Q_OBJECT
    Q_PROPERTY(QString interfaceStyleId READ interfaceStyleId WRITE setInterfaceStyleId NOTIFY interfaceStyleIdChanged)

public:
    explicit SettingsService(QObject *parent = nullptr);

    QString interfaceStyleId() const;
    void setInterfaceStyleId(const QString &interfaceStyleId);

signals:
    void interfaceStyleIdChanged(QString interfaceStyleId);

private:
    void readSettings();
    void writeSettings();

    QString m_interfaceStyleId;
    QTimer *m_writeTimer = nullptr;
};

} // namespace ValkornMobile
