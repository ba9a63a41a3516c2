// Registration helpers seen from QML: a folder of QML files, a service singleton, a list
// property over a plain list and the QML id of an object.
#include "qmlhelpers.h"
#include "qmlregistry.h"
#include "qmlwarnings.h"

#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

using namespace ValkornMobile;


// Reaches QML as a service singleton, so documents that import the module share one count and call
// the id helpers through it.
class Counter : public QObject, public Service<Counter>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit Counter(QObject *parent)
        : QObject{parent}
    {}

    int count() const { return m_count; }
    Q_INVOKABLE void increment()
    {
        // Raised before the signal, since bindings on count read it again as soon as countChanged
        // is emitted.
        ++m_count;
        emit countChanged();
    }
    Q_INVOKABLE QString idOf(QObject *object) const { return qmlId(object); }
    Q_INVOKABLE QString idOfNewObject() const
    {
        QObject object;
        // The answer is spelled out because a null and an empty QString both arrive in QML as an
        // empty string.
        return qmlId(&object).isNull() ? QStringLiteral("null") : QStringLiteral("not null");
    }

signals:
    void countChanged();

private:
    int m_count = 0;
};

class Shelf : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> items READ items NOTIFY itemsChanged)
    Q_PROPERTY(int changes MEMBER m_changes NOTIFY itemsChanged)

public:
    using QObject::QObject;

    // The list property works directly on m_items and is given countChange as its change callback.
    QQmlListProperty<QObject> items() { return qmlListProperty<Shelf, &Shelf::countChange>(this, &m_items); }

signals:
    void itemsChanged();

private:
    void countChange()
    {
        // Both properties notify through itemsChanged, so the number must be up to date before the
        // signal.
        ++m_changes;
        emit itemsChanged();
    }

    QList<QObject *> m_items;
    int m_changes = 0;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // Qt Quick Test invokes this slot by name, before the test documents that import the module
    // are loaded.
    void qmlEngineAvailable(QQmlEngine *)
    {
        QmlWarnings::install();
        QmlRegistry::registerQmlDir(QStringLiteral(":/testqml"), "Valkorn.Test", 1, 0);
        // A folder that does not exist, under the same module and version as the real one.
        QmlRegistry::registerQmlDir(QStringLiteral(":/no/such/folder"), "Valkorn.Test", 1, 0);
        QmlRegistry::registerService<Counter>("Valkorn.Test", "Counter", Confinement::Refused);
        QmlRegistry::registerType<Shelf>("Valkorn.Test", "Shelf", Confinement::Refused);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qmlregistration, Setup)
#include "tst_qmlregistration.moc"
