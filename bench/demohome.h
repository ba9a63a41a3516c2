// A home of its own for a benchmark's child processes, with the demo trucks in place as after
// the first command, and an environment that points the desktop program at it.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

class DemoHome
{
public:
    // False when the demo data could not be put in place.
    bool prepare(const QString &demoData)
    {
        const QDir demo{m_home.filePath(QStringLiteral("Documents/Valkorn/Vavudurovav Avadoze"))};
        demo.mkpath(QStringLiteral("."));
        if (!QFile::copy(demoData, demo.filePath(QStringLiteral("DemoData.qml"))))
            return false;
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("HOME"), m_home.path());
        for (const auto name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            m_environment.remove(QLatin1String{name});
        return true;
    }

    const QProcessEnvironment &environment() const { return m_environment; }

private:
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
};
