#pragma once

#include "desktopapplication.h"
#include "diagnosticsinitialization.h"

#include "discoveryservice.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

// Child of a window test: the program's run, quitting once the window is shown and the
// discovery has found the number of vehicles in VALKORN_EXPECT_VEHICLES (or after 20 s),
// after a screenshot into VALKORN_SCREENSHOT. With VALKORN_LIST_VEHICLES set it prints each
// row's texts as well. The vehicle selection lists those of them that its protocol serves.
inline void printRows(QTextStream &out, const QAbstractItemModel *model)
{
    const auto roles = model->roleNames();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        for (const char *role : {"label", "deviceName", "structureLabel", "equipmentNumber"})
            texts << model->index(row, 0).data(roles.key(role)).toString();
        out << "vehicle: " << texts.join(QStringLiteral(" | ")) << Qt::endl;
    }
}

inline int runProgram(int argc, char *argv[], const QUrl &root)
{
    Diagnostics::Application::prepare();
    Diagnostics::Desktop::Application application{argc, argv};
    const auto expected = qEnvironmentVariableIntValue("VALKORN_EXPECT_VEHICLES");
    QElapsedTimer running;
    running.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &application, [&] {
        const auto root = qobject_cast<QQuickWindow *>(application.userInterface());
        const auto discovery = ValkornDevices::DiscoveryService::get(ValkornMobile::ServiceBase::CheckForDestruction);
        const QAbstractItemModel *model = discovery ? discovery->vehicleModel() : nullptr;
        const auto count = model ? model->rowCount() : 0;
        if ((!root || !root->isExposed() || count < expected) && running.elapsed() < 20000)
            return;
        poll.stop();
        if (root && qEnvironmentVariableIsSet("VALKORN_SCREENSHOT"))
            root->grabWindow().save(qEnvironmentVariable("VALKORN_SCREENSHOT"));
        QTextStream out{stdout};
        out << "vehicles " << count << Qt::endl;
        if (model && qEnvironmentVariableIsSet("VALKORN_LIST_VEHICLES"))
            printRows(out, model);
        QCoreApplication::quit();
    });
    poll.start(50);
    return application.run(root);
}

