// The decoded-value types as QML sees them, built from hand-written JSON by the mock format.
#include "datadescriptiontypes.h"
#include "qmlwarnings.h"

#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Some rows feed bad input on purpose; their warnings must not end the run.
        qunsetenv("QT_QTESTLIB_RUNNING");
        OrvoControl::DataDescriptionFormat::registerTypes();
    }

    void qmlEngineAvailable(QQmlEngine *) { QmlWarnings::install(); }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_datadescriptionqml, Setup)
#include "tst_datadescriptionqml.moc"
