#include "desktopapplication.h"

#include <QtPlugin>

#include <csignal>

// The encrypted database driver is linked in; Qt finds it by its key "QSQLCRYPT".
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)
// The position source "qvv_win32", which Qt Positioning prefers over every other provider.
Q_IMPORT_PLUGIN(GeoPositionInfoSourceFactoryWin32)

int main(int argc, char *argv[])
{
    using Diagnostics::Desktop::Application;
    // Beyond a limit on the size of files (ulimit -f), a write fails with EFBIG and its caller
    // tells why, instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc == 2 && qstrcmp(argv[1], Application::WriteDemoExampleArgument) == 0) {
        QCoreApplication application{argc, argv};
        return Application::writeDemoExample();
    }
    Diagnostics::Application::prepare();
    Application application{argc, argv};
    return application.run();
}
