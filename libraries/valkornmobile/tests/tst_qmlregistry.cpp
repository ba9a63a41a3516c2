// The registry of QML types and the confined engine it serves: what a confined document may
// import and name, the singletons and Qt functions it is refused, and that every
// registration of the program goes through the registry.
#include "qmlregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace ValkornMobile;

namespace {

constexpr auto TestUri = "Valkorn.Mobile";

} // namespace

// A type the program might add later and forget to mark: it reaches out when it is complete.
class Reacher : public QObject
{
    Q_OBJECT

public:
    static int s_created;
    explicit Reacher(QObject *parent = nullptr)
        : QObject{parent}
    {
        ++s_created;
    }
};

int Reacher::s_created = 0;

class Declaration : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

class Opener : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE void open() { ++s_opened; }
    static int s_opened;
};

int Opener::s_opened = 0;

class QmlRegistryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void confinedDocuments_data();
    void confinedDocuments();
    void refusedSingletonAnswersNothing();
    void qtFunctionsRefused_data();
    void qtFunctionsRefused();
    void plainEngineOffersEverything();
    void everyRegistrationGoesThroughTheRegistry();

private:
    std::unique_ptr<QQmlEngine> m_confined;
};

void QmlRegistryTest::initTestCase()
{
    QmlRegistry::registerType<Declaration>(TestUri, "TestDeclaration", Confinement::Allowed);
    QmlRegistry::registerType<Reacher>(TestUri, "TestReacher", Confinement::Refused);
    QmlRegistry::registerType<Declaration>("Valkorn.Elsewhere", "ElsewhereDeclaration", Confinement::Allowed);
    // Registered past the registry: a confined engine refuses it all the same.
    qmlRegisterType<Reacher>("Valkorn.Mobile", 1, 0, "TestUnmarked");
    QmlRegistry::registerSingleton<Opener>(
            TestUri, "TestOpener", [](QQmlEngine *, QJSEngine *) -> QObject * { return new Opener; }, Confinement::Refused);
}

void QmlRegistryTest::init()
{
    m_confined = std::make_unique<QQmlEngine>();
    QmlRegistry::confine(m_confined.get());
    Reacher::s_created = 0;
    Opener::s_opened = 0;
}

void QmlRegistryTest::confinedDocuments_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("refused");

    QTest::newRow("allowed modules and types")
            << "import QtQml 2.15\nimport QtQuick 2.15\nimport Valkorn.Mobile 1.0\n"
               "QtObject { property var row: TestDeclaration {} property var timer: Timer {} }"
            << QStringList{};
    QTest::newRow("type marked refused") << "import QtQml 2.15\nimport Valkorn.Mobile 1.0\nQtObject { property var r: TestReacher {} }"
                                         << QStringList{QStringLiteral("the type TestReacher of Valkorn.Mobile")};
    QTest::newRow("type not marked") << "import Valkorn.Mobile 1.0\nTestUnmarked {}"
                                     << QStringList{QStringLiteral("the type TestUnmarked of Valkorn.Mobile")};
    QTest::newRow("refused type in an inline component")
            << "import QtQml 2.15\nimport Valkorn.Mobile 1.0\nQtObject {\n    component Hidden: TestReacher {}\n"
               "    property Component c: Component { Hidden {} }\n}"
            << QStringList{QStringLiteral("the type TestReacher of Valkorn.Mobile")};
    QTest::newRow("module of the program not offered")
            << "import QtQml 2.15\nimport Valkorn.Elsewhere 1.0\nQtObject { property var row: ElsewhereDeclaration {} }"
            << QStringList{QStringLiteral("the module Valkorn.Elsewhere")};
    QTest::newRow("module of Qt not offered") << "import QtQml 2.15\nimport QtQuick.Window 2.15\nQtObject {}"
                                              << QStringList{QStringLiteral("the module QtQuick.Window")};
}

// Checked after compiling and before anything is created: a refused type's constructor
// never runs.
void QmlRegistryTest::confinedDocuments()
{
    QFETCH(QString, document);
    QFETCH(QStringList, refused);

    QQmlComponent component{m_confined.get()};
    component.setData(document.toUtf8(), QUrl{QStringLiteral("file:///confined/Document.qml")});
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    QCOMPARE(QmlRegistry::refusedParts(component), refused);
    QCOMPARE(Reacher::s_created, 0);
}

void QmlRegistryTest::refusedSingletonAnswersNothing()
{
    QQmlComponent component{m_confined.get()};
    component.setData("import QtQml 2.15\nimport Valkorn.Mobile 1.0\n"
                      "QtObject { Component.onCompleted: TestOpener.open() }",
                      QUrl{QStringLiteral("file:///confined/Singleton.qml")});
    QVERIFY(component.isReady());
    QCOMPARE(QmlRegistry::refusedParts(component), QStringList{});
    QTest::ignoreMessage(QtWarningMsg, "A confined QML document cannot use the type TestOpener of Valkorn.Mobile");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("TypeError")});
    std::unique_ptr<QObject> object{component.create()};
    QCOMPARE(Opener::s_opened, 0);
    QCOMPARE(QmlRegistry::takeRefusals(m_confined.get()),
             QStringList{QStringLiteral("the type TestOpener of Valkorn.Mobile")});
    QCOMPARE(QmlRegistry::takeRefusals(m_confined.get()), QStringList{});
}

void QmlRegistryTest::qtFunctionsRefused_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("function");

    QTest::newRow("compiling a document")
            << "Qt.createQmlObject('import Valkorn.Mobile 1.0; TestReacher {}', this)" << "Qt.createQmlObject";
    QTest::newRow("loading a document") << "Qt.createComponent('Other.qml')" << "Qt.createComponent";
    QTest::newRow("computed address for the desktop")
            << "Qt['open' + 'UrlExternally']('fi' + 'le:///etc/passwd')" << "Qt.openUrlExternally";
}

void QmlRegistryTest::qtFunctionsRefused()
{
    QFETCH(QString, call);
    QFETCH(QString, function);

    QQmlComponent component{m_confined.get()};
    component.setData(QStringLiteral("import QtQml 2.15\nQtObject {\n    property string error\n"
                                     "    Component.onCompleted: { try { %1 } catch (e) { error = String(e) } }\n}")
                              .arg(call)
                              .toUtf8(),
                      QUrl{QStringLiteral("file:///confined/Calls.qml")});
    QVERIFY(component.isReady());
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("A confined QML document cannot use %1").arg(function)));
    std::unique_ptr<QObject> object{component.create()};
    QVERIFY(object);
    QCOMPARE(object->property("error").toString(), QStringLiteral("Error: %1 is not available here").arg(function));
    QCOMPARE(QmlRegistry::takeRefusals(m_confined.get()), QStringList{function});
    QCOMPARE(Reacher::s_created, 0);
}

// The program's own engine is not confined: everything registered is there.
void QmlRegistryTest::plainEngineOffersEverything()
{
    QQmlEngine engine;
    QQmlComponent component{&engine};
    component.setData("import QtQml 2.15\nimport Valkorn.Mobile 1.0\n"
                      "QtObject { property var r: TestReacher {} Component.onCompleted: TestOpener.open() }",
                      QUrl{QStringLiteral("file:///program/Document.qml")});
    std::unique_ptr<QObject> object{component.create()};
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(Reacher::s_created, 1);
    QCOMPARE(Opener::s_opened, 1);
    QVERIFY(!QmlRegistry::isConfined(&engine));
}

// A registration past the registry would leave its type unmarked; the symbol fonts sit below
// the registry's library, and their module is never offered to a confined engine.
void QmlRegistryTest::everyRegistrationGoesThroughTheRegistry()
{
    const QRegularExpression registration{QStringLiteral("\\bqmlRegister\\w*\\s*[<(]")};
    const QString root = QStringLiteral(VALKORN_SOURCE_DIR);
    QStringList offenders;
    for (const auto folder : {"libraries", "diagnostics", "tools"}) {
        QDirIterator files{root + QLatin1Char('/') + QLatin1String{folder}, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories};
        while (files.hasNext()) {
            const auto path = files.next();
            const auto relative = path.mid(root.size() + 1);
            if (relative.contains(QLatin1String("/tests/")) || relative.startsWith(QLatin1String("libraries/symbolfonts/"))
                || relative.startsWith(QLatin1String("libraries/valkornmobile/src/qmlregistry.")))
                continue;
            QFile file{path};
            QVERIFY(file.open(QFile::ReadOnly));
            if (QString::fromUtf8(file.readAll()).contains(registration))
                offenders.append(relative);
        }
    }
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char(' '))));
}

QTEST_MAIN(QmlRegistryTest)
#include "tst_qmlregistry.moc"
