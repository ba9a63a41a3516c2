// Frameless windows: the hit-test rule, and real drags by the title bar and the resize
// border, once with a window manager (fluxbox) that moves the window and once without,
// where the window follows the mouse itself. The drags run on an X server of their own,
// driven by xdotool, with the demo window in a child process.
#include "initialization.h"
#include "toolkit/framelesswindowsupport.h"
#include "qmlwarnings.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace ValkornMobile;
using Support = FramelessWindowSupport;

namespace {

constexpr int s_titleBarHeight = 40;

// Reports on stdout once a press has been handled in full.
class PressReporter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            QTimer::singleShot(0, [] {
                printf("pressed\n");
                fflush(stdout);
            });
        }
        return false;
    }
};

// The demo window: a title strip over a body, on the display the parent chose. It reports
// its geometry on stdout and saves a picture of itself when asked on stdin.
int runDemoWindow(int argc, char **argv)
{
    QGuiApplication application{argc, argv};
    QQmlEngine engine;
    if (!initialize(&engine))
        return 2;

    QQmlComponent component{&engine};
    component.setData(QByteArray{R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import Valkorn.Mobile 1.0
        Window {
            id: window
            x: 100; y: 100; width: 400; height: 300
            visible: true
            color: "#2b303b"
            title: "Frameless demo"
            Rectangle {
                id: titleBar
                width: parent.width; height: TITLE_HEIGHT
                color: "#4f6d8f"
                Text { anchors.centerIn: parent; text: "Drag me"; color: "white"; font.pixelSize: 16 }
            }
            Rectangle {
                anchors { fill: parent; topMargin: TITLE_HEIGHT; margins: 8 }
                color: "#c0c5ce"
            }
            property FramelessWindowSupport support: FramelessWindowSupport {
                target: window
                titleBarArea: Qt.rect(0, 0, window.width, titleBar.height)
            }
        })"}.replace("TITLE_HEIGHT", QByteArray::number(s_titleBarHeight)),
                      {});
    const std::unique_ptr<QQuickWindow> window{qobject_cast<QQuickWindow *>(component.create())};
    if (!window) {
        fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 2;
    }

    const auto report = [&window] {
        const auto geometry = window->geometry();
        printf("geometry %d %d %d %d\n", geometry.x(), geometry.y(), geometry.width(), geometry.height());
        fflush(stdout);
    };
    QObject::connect(window.get(), &QWindow::xChanged, report);
    QObject::connect(window.get(), &QWindow::yChanged, report);
    QObject::connect(window.get(), &QWindow::widthChanged, report);
    QObject::connect(window.get(), &QWindow::heightChanged, report);
    const auto support = window->property("support").value<Support *>();
    QObject::connect(support, &Support::isActiveChanged, [](bool active) {
        printf("following %d\n", active);
        fflush(stdout);
    });

    // Installed after the support's filter, so it is asked first and sees every press.
    PressReporter pressReporter;
    window->installEventFilter(&pressReporter);

    QSocketNotifier input{fileno(stdin), QSocketNotifier::Read};
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[512] = {};
        if (!fgets(line, sizeof line, stdin)) {
            QCoreApplication::quit();
            return;
        }
        const auto path = QString::fromLocal8Bit(line).trimmed();
        window->grabWindow().save(path);
        printf("saved\n");
        fflush(stdout);
    });

    if (!QTest::qWaitForWindowExposed(window.get()))
        return 3;
    printf("frameless %d\n", window->flags().testFlag(Qt::FramelessWindowHint));
    report();
    printf("ready\n");
    fflush(stdout);
    return application.exec();
}

// A process of the private X server's session, ended when the test ends.
class SessionProcess : public QProcess
{
public:
    ~SessionProcess() override
    {
        if (state() == NotRunning)
            return;
        terminate();
        if (!waitForFinished(5000)) {
            kill();
            waitForFinished(5000);
        }
    }
};

} // namespace

class FramelessWindowTest : public QObject
{
    Q_OBJECT

private:
    // The private X session of one drag scenario.
    std::unique_ptr<SessionProcess> m_server;
    std::unique_ptr<SessionProcess> m_windowManager;
    std::unique_ptr<SessionProcess> m_demo;
    QProcessEnvironment m_environment;
    QStringList m_demoLines;
    QRect m_geometry;

    bool startServer()
    {
        m_server = std::make_unique<SessionProcess>();
        // -displayfd lets the server take the first free display and tell us which.
        m_server->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        QByteArray display;
        while (!display.endsWith('\n')) {
            if (!m_server->waitForReadyRead(10000))
                return false;
            display += m_server->readAllStandardOutput();
        }
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("DISPLAY", ':' + QString::fromLatin1(display.trimmed()));
        m_environment.insert("QT_QPA_PLATFORM", "xcb");
        m_environment.remove("XAUTHORITY");
        return true;
    }

    int xdotool(const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start("xdotool", arguments);
        if (!process.waitForFinished(10000))
            return -1;
        return process.exitCode();
    }

    void startWindowManager()
    {
        const QDir home{QDir::home().filePath("fluxbox")};
        home.mkpath(".fluxbox");
        QFile init{home.filePath(".fluxbox/init")};
        QVERIFY(init.open(QFile::WriteOnly));
        // Without snapping to the screen's and other windows' edges a drag moves by its offset.
        init.write("session.screen0.edgeSnapThreshold: 0\nsession.screen0.workspaces: 1\n");
        init.close();

        auto environment = m_environment;
        environment.insert("HOME", home.path());
        m_windowManager = std::make_unique<SessionProcess>();
        m_windowManager->setProcessEnvironment(environment);
        m_windowManager->start("fluxbox", {"-rc", home.filePath(".fluxbox/init")});
        // The manager is ready once it answers for the desktops it keeps.
        QTRY_VERIFY_WITH_TIMEOUT(xdotool({"get_desktop"}) == 0, 45000); // slow to come up beside many tests
    }

    void readDemo()
    {
        // The demo's last output can come while it is being ended in m_demo.reset(), which
        // has already emptied m_demo: nothing of it is needed then.
        if (!m_demo)
            return;
        while (m_demo->canReadLine()) {
            const auto line = QString::fromUtf8(m_demo->readLine()).trimmed();
            m_demoLines.append(line);
            const auto parts = line.split(' ');
            if (parts.size() == 5 && parts.at(0) == "geometry")
                m_geometry = {parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt(), parts.at(4).toInt()};
        }
    }

    void startDemo()
    {
        m_demoLines.clear();
        m_demo = std::make_unique<SessionProcess>();
        m_demo->setProcessEnvironment(m_environment);
        m_demo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(m_demo.get(), &QProcess::readyReadStandardOutput, this, &FramelessWindowTest::readDemo);
        m_demo->start(QCoreApplication::applicationFilePath(), {"--demo"});
        QTRY_VERIFY_WITH_TIMEOUT(m_demoLines.contains("ready") || m_demo->state() == QProcess::NotRunning, 20000);
        QVERIFY2(m_demoLines.contains("ready"), qPrintable(m_demoLines.join('\n')));
    }

    void screenshot(const QString &name)
    {
        const auto path = QDir::home().filePath(name + ".png");
        m_demoLines.removeAll("saved");
        m_demo->write(path.toLocal8Bit() + '\n');
        QTRY_VERIFY_WITH_TIMEOUT(m_demoLines.contains("saved"), 10000);
    }

    // Presses at a window-relative point, drags by the offset in steps and releases. The
    // demo tells when it has handled the press, that is, asked the window manager to take
    // over; the steps give the manager the moves that follow its grab.
    void drag(QPoint from, QPoint offset)
    {
        const auto start = m_geometry.topLeft() + from;
        m_demoLines.removeAll("pressed");
        QCOMPARE(xdotool({"mousemove", QString::number(start.x()), QString::number(start.y())}), 0);
        QCOMPARE(xdotool({"mousedown", "1"}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_demoLines.contains("pressed"), 10000);
        constexpr int steps = 10;
        for (int step = 1; step <= steps; ++step) {
            const auto position = start + offset * step / steps;
            QCOMPARE(xdotool({"mousemove", QString::number(position.x()), QString::number(position.y())}), 0);
        }
        QCOMPARE(xdotool({"mouseup", "1"}), 0);
    }

    void dragScenario(bool withWindowManager, const QString &name)
    {
        QVERIFY2(startServer(), "a private X server");
        if (withWindowManager)
            startWindowManager();
        if (QTest::currentTestFailed())
            return;
        startDemo();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_demoLines.contains("frameless 1"));
        screenshot(name + "-start");
        const auto start = m_geometry;

        // By the title bar: the window moves with the pointer.
        drag({200, s_titleBarHeight / 2}, {120, 80});
        QTRY_COMPARE_WITH_TIMEOUT(m_geometry, start.translated(120, 80), 10000);
        QCOMPARE(m_demoLines.contains("following 1"), !withWindowManager);

        // By the bottom-right corner: the window grows, its top-left corner stays.
        const auto moved = m_geometry;
        drag({moved.width() - 3, moved.height() - 3}, {60, 40});
        QTRY_COMPARE_WITH_TIMEOUT(m_geometry, QRect(moved.topLeft(), moved.size() + QSize(60, 40)), 10000);

        // By the left edge: the right edge stays.
        const auto grown = m_geometry;
        drag({2, 150}, {-50, 0});
        QTRY_COMPARE_WITH_TIMEOUT(m_geometry, grown.adjusted(-50, 0, 0, 0), 10000);

        // A press in the body leaves the window where it is.
        const auto before = m_geometry;
        QCOMPARE(xdotool({"mousemove", QString::number(before.x() + 200), QString::number(before.y() + 150), "mousedown", "1",
                          "mousemove", QString::number(before.x() + 300), QString::number(before.y() + 250), "mouseup", "1"}),
                 0);
        screenshot(name + "-end");
        QCOMPARE(m_geometry, before);

        m_demo.reset();
        m_windowManager.reset();
        m_server.reset();
    }

private slots:
    void hitTest_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<int>("hitCode");

        // A window of 400 x 300 with a title bar over its top 40 pixels.
        QTest::newRow("top-left corner") << QPoint(3, 3) << false << int(Support::TopLeft);
        QTest::newRow("right edge") << QPoint(400 - 8, 100) << false << int(Support::Right);
        QTest::newRow("just inside the right edge") << QPoint(400 - 9, 100) << false << int(Support::Client);
        QTest::newRow("bottom edge") << QPoint(100, 300 - 1) << false << int(Support::Bottom);
        QTest::newRow("left edge") << QPoint(7, 100) << false << int(Support::Left);
        QTest::newRow("just inside the left edge") << QPoint(8, 100) << false << int(Support::Client);
        QTest::newRow("top edge within the title bar") << QPoint(100, 7) << false << int(Support::Top);
        QTest::newRow("top-right corner") << QPoint(399, 0) << false << int(Support::TopRight);
        QTest::newRow("bottom-left corner") << QPoint(0, 299) << false << int(Support::BottomLeft);
        QTest::newRow("bottom-right corner") << QPoint(395, 295) << false << int(Support::BottomRight);
        QTest::newRow("title bar") << QPoint(100, 20) << false << int(Support::Caption);
        QTest::newRow("body") << QPoint(100, 100) << false << int(Support::Client);
        QTest::newRow("maximised corner in the title bar") << QPoint(3, 3) << true << int(Support::Caption);
        QTest::newRow("maximised bottom edge") << QPoint(100, 299) << true << int(Support::Client);
        QTest::newRow("left of the window") << QPoint(-1, 100) << false << int(Support::Nowhere);
        QTest::newRow("right of the window") << QPoint(400, 100) << false << int(Support::Nowhere);
        QTest::newRow("below the window") << QPoint(100, 300) << false << int(Support::Nowhere);
    }

    void hitTest()
    {
        QFETCH(QPoint, position);
        QFETCH(bool, maximized);
        QFETCH(int, hitCode);
        QCOMPARE(Support::hitTest(position, {400, 300}, maximized, QRectF{0, 0, 400, 40}), Support::HitCode(hitCode));
    }

    void cursorsAndEdges()
    {
        QCOMPARE(Support::cursorShape(Support::TopEdge), Qt::SizeVerCursor);
        QCOMPARE(Support::cursorShape(Support::RightEdge), Qt::SizeHorCursor);
        QCOMPARE(Support::cursorShape(Support::BottomRightCorner), Qt::SizeFDiagCursor);
        QCOMPARE(Support::cursorShape(Support::BottomLeftCorner), Qt::SizeBDiagCursor);
        QCOMPARE(Support::cursorShape(Support::None), Qt::ArrowCursor);
        QCOMPARE(Support::edges(Support::TopRightCorner), Qt::TopEdge | Qt::RightEdge);
        QCOMPARE(Support::edges(Support::None), Qt::Edges{});
    }

    void targetAndTitleBar()
    {
        QWindow window;
        Support support{&window};
        QCOMPARE(support.target(), &window);
        QVERIFY(window.flags() & Qt::FramelessWindowHint);

        QSignalSpy targets{&support, &Support::targetChanged};
        support.setTarget(&window);
        QCOMPARE(targets.size(), 0);
        support.setTarget(nullptr);
        QCOMPARE(targets.size(), 1);

        QSignalSpy areas{&support, &Support::titleBarAreaChanged};
        support.setTitleBarArea({0, 0, 100, 40});
        support.setTitleBarArea({0, 0, 100, 40 + 1e-13});
        QCOMPARE(areas.size(), 1);
    }

    void dragWithWindowManager()
    {
        if (QStandardPaths::findExecutable("fluxbox").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("fluxbox and xdotool are needed (scripts/dependencies.sh)");
        dragScenario(true, "frameless-fluxbox");
    }

    void dragWithoutWindowManager()
    {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool is needed (scripts/dependencies.sh)");
        dragScenario(false, "frameless-bare");
    }

    void cleanup()
    {
        m_demo.reset();
        m_windowManager.reset();
        m_server.reset();
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--demo") == 0)
        return runDemoWindow(argc, argv);

    QGuiApplication application{argc, argv};
    FramelessWindowTest test;
    return QmlWarnings::exec(&test, argc, argv);
}

#include "tst_framelesswindow.moc"
