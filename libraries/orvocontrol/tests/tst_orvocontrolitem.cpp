// The remote-control view in a real window: its drawing of a vehicle model's buttons, the
// warning fills, the zoom onto one button and its clicks.
#include "orvocontrol.h"
#include "qmlwarnings.h"
#include "singlescreennavigator.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_orvocontrolitem"));
        ValkornMobile::AbstractScreenNavigator::registerImplementation<SingleScreenNavigator>();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlWarnings::install();
        qputenv("QVV_BLUETOOTH_DISABLED", "");
        if (!OrvoControl::initialize(QStringLiteral("test"), engine))
            qFatal("The core library did not initialise");
        // Where the screenshots are left for review.
        const auto gallery = QDir::current().absoluteFilePath(QStringLiteral("gallery"));
        QDir{}.mkpath(gallery);
        engine->rootContext()->setContextProperty(QStringLiteral("galleryFolder"), gallery);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_orvocontrolitem, Setup)
#include "tst_orvocontrolitem.moc"
