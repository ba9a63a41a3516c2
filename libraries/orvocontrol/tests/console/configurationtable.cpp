// Prints what the configuration-provider service answers for every structure id the
// built-in provider knows (and a few it does not), for the truck vendors 0 to 11, and
// whether the built-in structure files are there before the core's start-up.
#include "orvocontrol.h"
#include "vehicleconfigurationproviderservice.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication application{argc, argv};
    QTextStream out{stdout};
    out << "before start-up: EmptyModel.qml "
        << (QFile::exists(QStringLiteral(":/config/structures/EmptyModel.qml")) ? "found" : "missing") << '\n';

    QQmlEngine engine;
    if (!OrvoControl::initialize({}, &engine))
        return 1;
    const auto service = OrvoControl::VehicleConfigurationProviderService::get();

    const int structureIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 79, 99, 100, 101, 102, 103, 105, 106, 107, 10000, 10001};
    for (const int id : structureIds) {
        out << "structure " << id << " | " << service->structureName(id) << " | "
            << service->imageUrl(2, id).toString() << " | " << service->modelUrl(2, id).toString() << '\n';
    }
    for (int vendor = 0; vendor <= 11; ++vendor)
        out << "vendor " << vendor << " | " << service->vendorName(vendor) << '\n';
    return 0;
}
