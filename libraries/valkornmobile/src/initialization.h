#pragma once

#include "valkornmobile_global.h"

#include <QObject>
#include <QString>

#include <functional>

class QQmlEngine;

namespace ValkornMobile {

// Starts the framework once per process: checks TLS support, sets up the developer
// service and its logging filter, translations, the shared network access manager,
// fonts, and with an engine every QML type of "Valkorn.Mobile". Later calls after a
// success return true at once. False when TLS support is missing or outdated.
VALKORNMOBILE_EXPORT bool initialize(QQmlEngine *engine);

// Registers the QML types of "Valkorn.Mobile" with the registry of confined engines, and the
// framework's resources (QML files, catalogues), without starting any service or engine:
// what a process that only evaluates downloaded documents needs. Once per process;
// initialize() with an engine does it too.
VALKORNMOBILE_EXPORT void registerQmlTypes();

// Decides, before any window, where the graphics library (Mesa) keeps its shader cache: a
// file it maps into memory, which a full disk cannot back, so that its first write there would
// end the program by SIGBUS. The cache stays in the user's cache folder (or the one the user
// named) where that can be written and has room; else the library keeps none. Before the
// application object.
VALKORNMOBILE_EXPORT void placeShaderCache();

// Registers every "*.ttf" file of the folder with the application's font database.
VALKORNMOBILE_EXPORT void registerFontDir(const QString &path);

// The translation context of the start-up failure text.
class VALKORNMOBILE_EXPORT Initialization : public QObject
{
    Q_OBJECT
};

namespace Detail {

// What the TLS check looks at; replaceable so that tests can make the check fail.
struct TlsSupport
{
    bool supported = false;
    long version = 0;
    long buildVersion = 0;
    QString versionString;
    QString buildVersionString;
};

VALKORNMOBILE_EXPORT TlsSupport systemTlsSupport();
VALKORNMOBILE_EXPORT void setTlsSupportProbe(std::function<TlsSupport()> probe);

} // namespace Detail

} // namespace ValkornMobile
