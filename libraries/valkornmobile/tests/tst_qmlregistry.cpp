// The registry of QML types and the confined engine it serves: what a confined document may
// import and name, the singletons and Qt functions it is refused, and that every
// registration of the program goes through the registry.
#include "qmlregistry.h"
#include "runawaywatch.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <time.h>

#include <memory>

using namespace ValkornMobile;

namespace {

constexpr auto TestUri = "Valkorn.Mobile";
// The module structure models import.
constexpr auto ModelUri = "Valkorn.OrvoControl";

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

// A document created in a confined engine of its own (one interrupted runs no script again)
// under a runaway watch.
struct Watched
{
    explicit Watched(const QByteArray &document)
    {
        QmlRegistry::confine(&engine);
        QQmlComponent component{&engine};
        component.setData(document, QUrl{QStringLiteral("file:///confined/Watched.qml")});
        object.reset(component.create());
    }

    QQmlEngine engine;
    RunawayWatch watch{&engine};
    QSignalSpy ranAway{&watch, &RunawayWatch::ranAway};
    std::unique_ptr<QObject> object;
};

class QmlRegistryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void confinedDocuments_data();
    void confinedDocuments();
    void structureModelDocuments_data();
    void structureModelDocuments();
    void computedNamesRefused();
    void madeTextsBounded_data();
    void madeTextsBounded();
    void runawayScriptsInterrupted_data();
    void runawayScriptsInterrupted();
    void heapBeyondLimitRefused();
    void shortScriptsBackToBackRunOn();
    void bindingCascadeInterruptedMidStretch();
    void scriptsWithoutPauseInterrupted();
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
    QmlRegistry::registerType<Declaration>(ModelUri, "TestModelPart", Confinement::StructureModels);
    QmlRegistry::registerType<Declaration>(ModelUri, "TestModelRow", Confinement::Allowed);
    QmlRegistry::registerSingleton<Opener>(
            ModelUri, "TestModelService", [](QQmlEngine *, QJSEngine *) -> QObject * { return new Opener; },
            Confinement::ThroughModels);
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
    QTest::newRow("structure model's type")
            << "import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nQtObject { property var p: TestModelPart {} }"
            << QStringList{QStringLiteral("the type TestModelPart of Valkorn.OrvoControl")};
    // Qt's types that read or run what a document names, whatever address it computes.
    QTest::newRow("font loader") << "import QtQuick 2.15\nFontLoader { source: 'fi' + 'le:///tmp/font.ttf' }"
                                 << QStringList{QStringLiteral("the type FontLoader of QtQuick")};
    QTest::newRow("animated picture") << "import QtQuick 2.15\nAnimatedImage { source: 'fi' + 'le:///tmp/a.gif' }"
                                      << QStringList{QStringLiteral("the type AnimatedImage of QtQuick")};
    QTest::newRow("rich text") << "import QtQuick 2.15\nText { textFormat: Text.RichText; text: '<img src=\"file:///tmp/a.png\">' }"
                               << QStringList{QStringLiteral("the type Text of QtQuick")};
    QTest::newRow("worker script") << "import QtQuick 2.15\nQtObject { property var w: WorkerScript { source: 'fi' + 'le:///tmp/w.js' } }"
                                   << QStringList{QStringLiteral("the type WorkerScript of QtQuick")};
    QTest::newRow("loader") << "import QtQuick 2.15\nQtObject { property var l: Loader {} }"
                            << QStringList{QStringLiteral("the type Loader of QtQuick")};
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

void QmlRegistryTest::structureModelDocuments_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("refused");

    QTest::newRow("model parts and bindings")
            << "import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nQtObject {\n    property int count: [1, 2].map(n => n * 2).length\n"
               "    property list<QtObject> parts: [TestModelPart {}, TestModelRow {}]\n}"
            << QStringList{};
    // What acts by itself: a timer turns the program's loop with no script to interrupt.
    QTest::newRow("Qt's types that act")
            << "import QtQml 2.15\nQtObject {\n    property QtObject timer: Timer { running: true; repeat: true; interval: 0 }\n"
               "    property QtObject connections: Connections {}\n    property QtObject binding: Binding {}\n"
               "    property Component component: Component { QtObject {} }\n}"
            << QStringList{QStringLiteral("the type Timer of QtQml"), QStringLiteral("the type Connections of QtQml"),
                           QStringLiteral("the type Binding of QtQml"), QStringLiteral("the type Component of QtQml")};
    QTest::newRow("module of providers only") << "import QtQml 2.15\nimport QtQuick 2.15\nimport Valkorn.Mobile 1.0\nQtObject {}"
                                              << QStringList{QStringLiteral("the module QtQuick"),
                                                             QStringLiteral("the module Valkorn.Mobile")};
    QTest::newRow("own function") << "import QtQml 2.15\nQtObject { function knownIssueForDtc(module, error) { return null } }"
                                  << QStringList{QStringLiteral("the function knownIssueForDtc")};
    QTest::newRow("var properties, nested too")
            << "import QtQml 2.15\nQtObject {\n    property var svnRevision: ({})\n"
               "    property QtObject inner: QtObject { property variant label: 1; property string text }\n}"
            << QStringList{QStringLiteral("the var property svnRevision"), QStringLiteral("the var property label")};
    QTest::newRow("service of the program's models")
            << "import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nQtObject { property bool opened: TestModelService.open() }"
            << QStringList{QStringLiteral("the name TestModelService of Valkorn.OrvoControl")};
    QTest::newRow("module under another name")
            << "import QtQml 2.15\nimport Valkorn.OrvoControl 1.0 as Model\nQtObject { property int n: Model.TestModelPart ? 1 : 0 }"
            << QStringList{QStringLiteral("the import of Valkorn.OrvoControl as Model")};
    QTest::newRow("folder of documents") << "import QtQml 2.15\nimport \"qrc:/imports/Valkorn/Mobile/qml\"\nQtObject {}"
                                         << QStringList{QStringLiteral("the import of qrc:/imports/Valkorn/Mobile/qml")};
    QTest::newRow("function of an inline component")
            << "import QtQml 2.15\nQtObject {\n    component Part: QtObject { function f() {} }\n    property QtObject p: Part {}\n}"
            << QStringList{QStringLiteral("the function f")};
}

// A downloaded structure model: fewer modules than a provider, the types marked for it, and
// nothing the program's engine could be handed from this one.
void QmlRegistryTest::structureModelDocuments()
{
    QFETCH(QString, document);
    QFETCH(QStringList, refused);

    QQmlEngine engine;
    QmlRegistry::confine(&engine, ConfinedDocuments::StructureModels);
    QQmlComponent component{&engine};
    component.setData(document.toUtf8(), QUrl{QStringLiteral("file:///confined/Model.qml")});
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    const auto actual = QmlRegistry::refusedParts(component);
    QVERIFY2(actual == refused, qPrintable(actual.join(QLatin1String("; "))));
}

// What the program's own documents reach in a structure model's engine, the document cannot
// reach by a name it computes; a provider's engine offers it to no one.
void QmlRegistryTest::computedNamesRefused()
{
    QQmlEngine engine;
    QmlRegistry::confine(&engine, ConfinedDocuments::StructureModels);
    QQmlComponent component{&engine};
    component.setData("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nQtObject {\n"
                      "    property string error: { try { eval('TestModel' + 'Service').open() } catch (e) { return String(e) } }\n}",
                      QUrl{QStringLiteral("file:///confined/Computed.qml")});
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    QCOMPARE(QmlRegistry::refusedParts(component), QStringList{});
    QTest::ignoreMessage(QtWarningMsg, "A confined QML document cannot use eval");
    std::unique_ptr<QObject> object{component.create()};
    QCOMPARE(object->property("error").toString(), QStringLiteral("Error: eval is not available here"));
    QCOMPARE(QmlRegistry::takeRefusals(&engine), QStringList{QStringLiteral("eval")});
    QCOMPARE(Opener::s_opened, 0);

    QVERIFY(!QmlRegistry::refuseConfined(&engine, ModelUri, "TestModelService"));
    QTest::ignoreMessage(QtWarningMsg, "A confined QML document cannot use the type TestModelService of Valkorn.OrvoControl");
    QVERIFY(QmlRegistry::refuseConfined(m_confined.get(), ModelUri, "TestModelService"));
}

void QmlRegistryTest::madeTextsBounded_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");

    QTest::newRow("repeat") << "'ab'.repeat(3)" << "ababab";
    QTest::newRow("pad start") << "'5'.padStart(3, '0')" << "005";
    QTest::newRow("pad end") << "'5'.padEnd(3)" << "5  ";
    QTest::newRow("repeat, generic receiver") << "String.prototype.repeat.call(7, 2)" << "77";
    QTest::newRow("repeat past the limit") << "'x'.repeat(1 << 30)" << "RangeError: repeat: a text that long is not made here";
    QTest::newRow("pad past the limit") << "''.padStart(2 ** 31 - 1, 'ab')"
                                        << "RangeError: padStart: a text that long is not made here";
    QTest::newRow("pad end past the limit") << "'a'.padEnd(2 ** 30)" << "RangeError: padEnd: a text that long is not made here";
    QTest::newRow("count that answers twice")
            << "(function () { let n = 0; return 'x'.repeat({ valueOf() { return n++ ? 1 << 30 : 2 } }) })()" << "xx";
    QTest::newRow("repeat without a receiver") << "String.prototype.repeat.call(null, 2)" << "TypeError: Type error";
    QTest::newRow("members stay frozen")
            << "(function () { 'use strict'; String.prototype.repeat = null; return 'no' })()" << "TypeError: Type error";
}

// Texts of a length the document chooses end in an allocation the program does not survive;
// a confined engine refuses them with an error the document can catch.
void QmlRegistryTest::madeTextsBounded()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);

    QQmlComponent component{m_confined.get()};
    component.setData(QStringLiteral("import QtQml 2.15\nQtObject {\n    property string result\n"
                                     "    Component.onCompleted: { try { result = %1 } catch (e) { result = String(e) } }\n}")
                              .arg(expression)
                              .toUtf8(),
                      QUrl{QStringLiteral("file:///confined/Texts.qml")});
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    std::unique_ptr<QObject> object{component.create()};
    QVERIFY(object);
    QCOMPARE(object->property("result").toString(), result);
}

void QmlRegistryTest::runawayScriptsInterrupted_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("memoryLimitMb");
    QTest::addColumn<QStringList>("caughtBy");

    // A runaway is refused whichever limit it passes first, and which one that is depends on
    // the machine: a fast machine's recursion under the sanitizers fills the memory limit
    // before a second has passed. Each row lists the limits that may catch it, and only a
    // row made to try one limit names that one alone.
    constexpr int Limit = RunawayWatch::MemoryLimit >> 20;
    const auto time = QStringLiteral("ran for more than 1 s");
    const auto memory = [](int mb) { return QStringLiteral("grew the program by more than %1 MB").arg(mb); };
    const auto held = [](int mb) { return QStringLiteral("held more than %1 MB").arg(mb); };
    const QStringList any{time, memory(Limit), held(Limit)};
    QTest::newRow("endless loop") << "for (;;) {}" << Limit << QStringList{time};
    QTest::newRow("endless recursion caught") << "const f = () => { try { f() } catch (e) { f() } }; f()" << Limit << any;
    QTest::newRow("array without end") << "const a = []; for (;;) a.push(a.length)" << Limit << any;
    QTest::newRow("doubled text") << "let s = 'x'; for (;;) { s += s; s.charAt(1) }" << Limit << any;
    // A limit this build fills within the time limit whatever the sanitizers cost.
    QTest::newRow("memory in big steps") << "const a = []; for (;;) a.push(new ArrayBuffer(1 << 24))" << 32
                                         << QStringList{memory(32)};
}

// A script that does not end is interrupted within the limit and its engine told; the thread
// goes on.
void QmlRegistryTest::runawayScriptsInterrupted()
{
    QFETCH(QString, script);
    QFETCH(int, memoryLimitMb);
    QFETCH(QStringList, caughtBy);

    // Where the memory limit alone is what the row tries, a loaded machine's slow script must
    // not reach the time limit first.
    const bool memoryOnly = caughtBy.size() == 1 && !caughtBy.first().startsWith(QLatin1String("ran"));
    const auto timeLimit = memoryOnly ? std::chrono::milliseconds{60000} : RunawayWatch::TimeLimit;
    RunawayWatch::setLimits(timeLimit, qint64{memoryLimitMb} << 20);
    const auto restore = qScopeGuard([] { RunawayWatch::setLimits(RunawayWatch::TimeLimit, RunawayWatch::MemoryLimit); });
    // An engine of its own: one interrupted runs no script again.
    QQmlEngine engine;
    QmlRegistry::confine(&engine);
    RunawayWatch watch{&engine};
    QSignalSpy ranAway{&watch, &RunawayWatch::ranAway};
    QQmlComponent component{&engine};
    component.setData(QStringLiteral("import QtQml 2.15\nQtObject { Component.onCompleted: { %1 } }").arg(script).toUtf8(),
                      QUrl{QStringLiteral("file:///confined/Runaway.qml")});
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QObject> object{component.create()};
    QVERIFY2(clock.elapsed() < 90000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(caughtBy.contains(watch.overrun()),
             qPrintable(QStringLiteral("told \"%1\", expected one of: %2").arg(watch.overrun(), caughtBy.join(QLatin1String("; ")))));
    QVERIFY(ranAway.wait(5000));
    QCOMPARE(ranAway.first().first().toString(), watch.overrun());
    // The engine runs nothing of its documents any more.
    QVERIFY(engine.isInterrupted());
}

// Scripts that each end in time (a timer's) may still pile up what they keep.
void QmlRegistryTest::heapBeyondLimitRefused()
{
    // Only the heap is tried: on a loaded machine a collection inside one handler may pass the
    // time limit.
    RunawayWatch::setLimits(std::chrono::milliseconds{60000}, qint64{16} << 20);
    const auto restore = qScopeGuard([] { RunawayWatch::setLimits(RunawayWatch::TimeLimit, RunawayWatch::MemoryLimit); });
    Watched heap{"import QtQml 2.15\nQtObject {\n    property var kept: []\n    property var base: []\n"
                 "    Component.onCompleted: { for (let i = 0; i < 4096; ++i) base.push(i) }\n"
                 "    property Timer grow: Timer { interval: 50; repeat: true; running: true\n"
                 "        onTriggered: { for (let i = 0; i < 16; ++i) kept.push(base.slice()) } }\n}"};
    QVERIFY(heap.object);
    QVERIFY(heap.ranAway.wait(30000));
    QCOMPARE(heap.watch.overrun(), QStringLiteral("held more than 16 MB"));
}

// A timer whose scripts keep the thread busy most of the time, each well within the limit:
// the watch's samples fall into one script after another, and still no script ran for long.
void QmlRegistryTest::shortScriptsBackToBackRunOn()
{
    Watched busy{"import QtQml 2.15\nQtObject {\n    property int ticks\n"
                 "    property Timer busy: Timer { interval: 1; repeat: true; running: true\n"
                 "        onTriggered: { const end = Date.now() + 40; while (Date.now() < end) {} ++ticks } }\n}"};
    QVERIFY(busy.object);
    // Each script is a stretch of its own: the event loop turns between them.
    busy.watch.limitStretch(RunawayWatch::StretchLimit);
    // Three times the time limit.
    QTest::qWait(3 * RunawayWatch::TimeLimit.count());
    QCOMPARE(busy.watch.overrun(), QString{});
    QVERIFY(busy.object->property("ticks").toInt() > 10);
}

// Layers of bindings that each read both of the layer before: one change of the first sets
// off 2^layers short evaluations, with the engine's own work between them, in one stretch of
// the thread. It is cut at the stretch limit while it runs.
void QmlRegistryTest::bindingCascadeInterruptedMidStretch()
{
    constexpr int Layers = 26;
    QString layers;
    for (int layer = 1; layer <= Layers; ++layer)
        layers += QStringLiteral("    property double a%1: a%2 * 1 + b%2 * 2\n    property double b%1: a%2 * 3 + b%2 * 1\n")
                          .arg(layer)
                          .arg(layer - 1);
    Watched cascade{QStringLiteral("import QtQml 2.15\nQtObject {\n    property double a0\n    property double b0\n%1}\n")
                            .arg(layers)
                            .toUtf8()};
    QVERIFY(cascade.object);
    cascade.watch.limitStretch(RunawayWatch::StretchLimit);
    // The stretch is what it costs this thread: the processor time the watch counts, which
    // other work on the machine does not stretch.
    const auto threadMs = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return qint64{time.tv_sec} * 1000 + time.tv_nsec / 1000000;
    };
    const auto before = threadMs();
    cascade.object->setProperty("a0", 1);
    const auto stretch = threadMs() - before;
    // The watch looks every 10 ms; the rest is the unwinding.
    QVERIFY2(stretch < RunawayWatch::StretchLimit.count() + 250, qPrintable(QStringLiteral("%1 ms").arg(stretch)));
    QCOMPARE(cascade.watch.overrun(), QStringLiteral("held the program for more than %1 s at a stretch")
                                              .arg(std::chrono::duration<double>(RunawayWatch::StretchLimit).count()));
    QVERIFY(cascade.ranAway.wait(5000));
    QVERIFY(cascade.engine.isInterrupted());
}

// A timer's scripts, each within the time limit, in bursts of 600 to 850 ms every second: the
// program would answer its user only between them, less than half of the time.
void QmlRegistryTest::scriptsWithoutPauseInterrupted()
{
    Watched hog{"import QtQml 2.15\nQtObject {\n"
                "    property Timer busy: Timer { interval: 1000; repeat: true; running: true\n"
                "        onTriggered: { const end = Date.now() + 600 + Math.random() * 250; while (Date.now() < end) {} } }\n}"};
    QVERIFY(hog.object);
    QVERIFY(hog.ranAway.wait(60000));
    QCOMPARE(hog.watch.overrun(), QStringLiteral("kept the program busy for more than 50 % of 10 s"));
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
