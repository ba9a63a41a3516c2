#include "desktopapplication.h"

#include <QtPlugin>

// The encrypted database driver is linked in; Qt finds it by its key "QSQLCRYPT".
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)
// The position source "qvv_win32", which Qt Positioning prefers over every other provider.
Q_IMPORT_PLUGIN(GeoPositionInfoSourceFactoryWin32)

int main(int argc, char *argv[])
{
    Diagnostics::Application::prepare();
    Diagnostics::Desktop::Application application{argc, argv};
    return application.run();
}
