// The event-logger test types as QML declares them: mock categories, definitions and events
// fill the event and history-event models through the service's database.
#include "orvocontrol.h"
#include "qmlwarnings.h"

#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlWarnings::install();
        // No Bluetooth radio here; the variable is read only for it.
        qputenv("QVV_BLUETOOTH_DISABLED", "");
        OrvoControl::initialize(QStringLiteral("test"), engine);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_eventloggerqml, Setup)
#include "tst_eventloggerqml.moc"
