#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace Diagnostics::Desktop {

// One running copy of the program per home: two would write one log and one settings file
// at once. The first start holds a lock file beside the program's data (with its log), so
// that every start on the home meets it whatever its runtime folder, and listens on a local
// socket in its runtime folder (or, where that is read-only, in the temporary folder), whose
// path it notes beside the lock; a later start on the same home asks it to bring its window
// to the front and ends. A copy that can listen nowhere notes why, and a later start says so
// at once. A lock that cannot be taken at all (a read-only home) is told, and the program
// starts.
// Lives in the GUI thread, for the life of the run.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum Role {
        First,     // this start runs the program
        Second,      // the running copy has been asked to come to the front
        Unanswered,  // a copy runs but does not answer
        Unreachable, // a copy runs that cannot be asked: unreachableReason() says why
    };

    // Needs the application's names. The folders the tests give the program keep their
    // runs apart.
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // For the first start, the listening begins here; a later start waits up to `limitMs`
    // for the running copy's answer.
    Role claim(int limitMs = 30000);
    // Why the running copy cannot be asked for its window, in its own words.
    QString unreachableReason() const { return m_unreachableReason; }

signals:
    // Another start on this home asked for the window.
    void raiseRequested();

private:
    bool listen();
    void answer();

    QStringList m_socketPaths;
    QString m_socketPath;
    QString m_unreachableReason;
    QString m_lockPath;
    QString m_socketNotePath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};

} // namespace Diagnostics::Desktop
