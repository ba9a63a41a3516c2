#include "desktopapplication.h"

#include <QtPlugin>

// The encrypted database driver is linked in; Qt finds it by its key "QSQLCRYPT".
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

int main(int argc, char *argv[])
{
    Diagnostics::Application::prepare();
    Diagnostics::Desktop::Application application{argc, argv};
    return application.run();
}
