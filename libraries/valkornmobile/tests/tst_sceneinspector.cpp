// The developer gesture on a real window, the scene inspector and the graphics information.
#include "applicationlog.h"
#include "developerservice.h"
#include "openglinformation.h"
#include "qmlwarnings.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>

using namespace ValkornMobile;

namespace {

// Each call makes its own view, with its own engine and scene, while all scenes share the one
// DeveloperService. The context property is set before the source is loaded, so that the bindings
// of the scene find "developer" on their first evaluation. The caller owns the view.
std::unique_ptr<QQuickView> showScene()
{
    auto view = std::make_unique<QQuickView>();
    view->engine()->rootContext()->setContextProperty(QStringLiteral("developer"), DeveloperService::get());
    view->setSource(QUrl::fromLocalFile(QStringLiteral(VALKORN_TEST_DATA "/inspector/InspectorScene.qml")));
    view->show();
    return view;
}

// Reads the whole current log on each call, so earlier output of the same file is included. A file
// that can't be opened gives an empty text, which makes the checks for expected entries fail.
QString logText()
{
    QFile file{applicationLogFile(0)};
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString{};
}

// The height is fixed at 50; callers choose the side of the scene through x, about 20 for the left
// and 180 for the right.
void tap(QWindow *window, int x)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint{x, 50});
}

} // namespace

class SceneInspectorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_sceneinspector"));
        // A default QSettings finds its store by the organization and application names, so both
        // are set before it is cleared. The later check that developer mode is off is the starting
        // point the gesture test needs.
        QSettings{}.clear();
        installApplicationLog();
        forceLogRotation();
        QVERIFY(!DeveloperService::get()->developerModeEnabled());

        m_view = showScene();
        QCOMPARE(m_view->status(), QQuickView::Ready);
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void gestureUnlocksDeveloperMode()
    {
        const auto service = DeveloperService::get();
        QSignalSpy enabled{service, &DeveloperService::developerModeEnabledChanged};
        // Run lengths of the gesture, 17 taps in all. Even indexes tap on the left from x=20
        // upwards, odd ones on the right from x=180 downwards, so the third run hits 20, 21, 22
        // and 23. Progress counts finished runs and is therefore checked after the inner loop.
        const int steps[] = {3, 1, 4, 1, 6, 2};
        int taps = 0;
        for (int step = 0; step < 6; ++step) {
            for (int i = 0; i < steps[step]; ++i, ++taps)
                tap(m_view.get(), step % 2 == 0 ? 20 + i : 180 - i);
            QCOMPARE(service->developerModeProgress(), step + 1);
        }
        // The gesture only watches: each of the taps must still arrive in the scene as a click.
        QCOMPARE(m_view->rootObject()->property("clicks").toInt(), taps);
        QCOMPARE(enabled.size(), 1);
        QVERIFY(service->developerModeEnabled());
        QVERIFY(logText().contains(QLatin1String("I:")) && logText().contains(QLatin1String("developer mode enabled")));
    }

    void inspectorLogsTheItemsUnderTheClick()
    {
        const auto root = m_view->rootObject();
        const auto clicks = root->property("clicks").toInt();
        QTest::keyClick(m_view.get(), Qt::Key_F12, Qt::MetaModifier);
        QCOMPARE(m_view->cursor().shape(), Qt::CrossCursor);

        // Press and release are sent separately so that the state of the mouse area can be read
        // while the button is down.
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, QPoint{20, 20});
        const auto trigger = root->childItems().first();
        QVERIFY2(!trigger->property("pressed").toBool(), "the press must not reach the scene");
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, QPoint{20, 20});
        // The release is swallowed too, and this one click ends the inspection, which brings the
        // arrow cursor back.
        QCOMPARE(root->property("clicks").toInt(), clicks);
        QCOMPARE(m_view->cursor().shape(), Qt::ArrowCursor);

        const auto text = logText();
        QVERIFY2(text.contains(QLatin1String("valkorn.developerservice: Inspecting QtQuick scene at QPoint(20,20)\n")), qPrintable(text));
        // The address differs on each run, hence a pattern. The spaces before "id" show the depth:
        // three for lamp and trigger, four for bulb, which is one level deeper.
        QVERIFY2(QRegularExpression{"valkorn.developerservice:   id=\"lamp\", item=QQuickRectangle\\(0x[0-9a-f]+.*\\), z=2, "
                                    "visible=true, opacity=1, color=QColor\\(ARGB 1, 1, 0, 0\\)\n"}
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
        QVERIFY(text.contains(QLatin1String(":    id=\"bulb\", item=QQuickItem(")));
        // An item without a color is logged with null. The dot doesn't match a newline, so the
        // match stays within the line of bulb.
        QVERIFY(text.contains(QRegularExpression{":    id=\"bulb\", .*, color=null\n"}));
        QVERIFY(text.contains(QLatin1String(":   id=\"trigger\", item=QQuickMouseArea(")));
        QVERIFY(!text.contains(QLatin1String("hidden")));
        QVERIFY(!text.contains(QLatin1String("elsewhere")));

        // With the inspection over, a click reaches the scene again. The count is compared with
        // the one read at the start because earlier tests clicked in the same view.
        tap(m_view.get(), 20);
        QCOMPARE(root->property("clicks").toInt(), clicks + 1);
    }

    void inspectionStaysWithItsWindow()
    {
        // A second, fresh scene whose click count starts at zero. Its click must neither be
        // swallowed nor end the inspection armed in the first window; the last tap does that and
        // leaves the shared view in its normal state.
        const auto other = showScene();
        QVERIFY(QTest::qWaitForWindowExposed(other.get()));
        QTest::keyClick(m_view.get(), Qt::Key_F12, Qt::MetaModifier);
        tap(other.get(), 20);
        QCOMPARE(other->rootObject()->property("clicks").toInt(), 1);
        QCOMPARE(m_view->cursor().shape(), Qt::CrossCursor);
        tap(m_view.get(), 180);
        QCOMPARE(m_view->cursor().shape(), Qt::ArrowCursor);
    }

    void slowMotionShortcut()
    {
        const auto service = DeveloperService::get();
        const auto root = m_view->rootObject();
        // An item gets active focus only in an active window, so activation is awaited before the
        // focus is forced. Without it the key counts below would say nothing.
        m_view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        root->forceActiveFocus();
        QVERIFY(root->hasActiveFocus());

        QTest::keyClick(m_view.get(), Qt::Key_F12, Qt::AltModifier);
        QVERIFY(service->slowdownAnimations());
        QTest::keyClick(m_view.get(), Qt::Key_F12, Qt::AltModifier);
        QVERIFY(!service->slowdownAnimations());
        // Alt+F12 is consumed by the shortcut in both directions, whereas F12 alone or with
        // Control passes through to the focused item and gives the count of 2.
        QCOMPARE(root->property("f12Presses").toInt(), 0);

        QTest::keyClick(m_view.get(), Qt::Key_F12, Qt::ControlModifier);
        QTest::keyClick(m_view.get(), Qt::Key_F12);
        QCOMPARE(root->property("f12Presses").toInt(), 2);
        QVERIFY(!service->slowdownAnimations());
    }

    void openGLInformationComesFromTheRenderThread()
    {
        const auto service = DeveloperService::get();
        QQuickItem detached;
        // An item outside a window has no context to describe, so it gives null just as a null
        // item does.
        QVERIFY(!service->describeOpenGLContext(&detached));
        QVERIFY(!service->describeOpenGLContext(nullptr));

        const std::unique_ptr<OpenGLInformation> information{service->describeOpenGLContext(m_view->rootObject())};
        QVERIFY(information);
        // The description is filled in later, while a frame is rendered. The spy is attached
        // before the update is requested, so the signal can't be missed.
        QSignalSpy updated{information.get(), &OpenGLInformation::updated};
        m_view->update();
        QVERIFY(updated.wait(10000));
        QVERIFY(!information->vendor().isEmpty());
        QVERIFY(!information->renderer().isEmpty());
        QVERIFY(!information->version().isEmpty());

        const auto ssl = service->property("sslLibraryInfo").toMap();
        QCOMPARE(ssl.value("runtimeVersion").toString(), QSslSocket::sslLibraryVersionString());
        QVERIFY(ssl.contains("isValid") && ssl.contains("buildVersion"));
    }

private:
    // Shared by the test functions, which run in the order of their declaration. Clicks and other
    // scene state carry over from one to the next.
    std::unique_ptr<QQuickView> m_view;
};

QMLWARNINGS_TEST_MAIN(SceneInspectorTest)
#include "tst_sceneinspector.moc"
