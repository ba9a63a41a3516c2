// The browser overlay in a toolkit window: it casts the toolkit's shadow around the
// placeholder web view, which still tells the user that no embedded browser exists.
#include "valkorncloud.h"
#include "qmlwarnings.h"
#include "singlescreennavigator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// Loads a small QML window through one engine shared by setup and test, then checks the overlay in
// two ways: through its object properties and through pixels of the rendered window. Qt Test runs
// initTestCase once before the test slot, so the navigator type and the library are set up before
// any QML is compiled.
class BrowserOverlayTest : public QObject
{
    Q_OBJECT

private:
    QQmlEngine m_engine;

private slots:
    void initTestCase()
    {
        ValkornMobile::AbstractScreenNavigator::registerImplementation<SingleScreenNavigator>();
        QVERIFY(ValkornCloud::initialize(QStringLiteral("vavudurovavavadoze-windows-32bit"), &m_engine));
    }

    void shadowAndNotice()
    {
        QQmlComponent component{&m_engine};
        component.setData(R"(
            import QtQuick 2.15
            import Valkorn.Mobile 1.0
            import Valkorn.Cloud 1.0
            ValkornWindow {
                visible: true
                BrowserOverlay { objectName: "overlay"; x: 40; y: 40; width: 120; height: 120; elevation: 16 }
            })",
                          QUrl{QStringLiteral("file:///browseroverlay.qml")});
        // The caller owns what create() returns, so the smart pointer destroys the window and its
        // children at the end. A QML error or a root of another type gives null, which the next
        // check reports.
        std::unique_ptr<QQuickWindow> window{qobject_cast<QQuickWindow *>(component.create())};
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        const auto overlay = window->findChild<QQuickItem *>(QStringLiteral("overlay"));
        QVERIFY(overlay);
        QVERIFY(!overlay->property("available").toBool());
        const auto shadow = qvariant_cast<QQuickItem *>(overlay->property("shadow"));
        QVERIFY(shadow);
        QVERIFY(shadow->isVisible());

        bool noticeShown = false;
        // Items without a text property yield an empty string and so never match.
        for (const auto item : overlay->findChildren<QQuickItem *>()) {
            if (item->property("text").toString().contains(QLatin1String{"web view is not available"}))
                noticeShown = item->isVisible();
        }
        QVERIFY(noticeShown);

        // Below the overlay the shadow darkens the window's background; far away it does not.
        const auto image = window->grabWindow();
        // The grabbed image is measured in device pixels; at ratio 2 the logical point (100, 164)
        // is read at (200, 328).
        const qreal ratio = image.devicePixelRatio();
        const auto background = image.pixelColor(QPoint(window->width() - 3, window->height() - 3) * ratio);
        // The overlay spans 40 to 160 on both axes, so this point is centred horizontally, 4 below
        // its bottom edge.
        const auto shaded = image.pixelColor(QPoint(100, 40 + 120 + 4) * ratio);
        QVERIFY2(shaded.lightness() < background.lightness(),
                 qPrintable(QStringLiteral("%1 vs %2").arg(shaded.name(), background.name())));
        // Pinning the exact colour shows that the corner sample is plain background, untouched by
        // the shadow.
        QCOMPARE(background, QColor{"#2d3546"});
    }
};

QMLWARNINGS_TEST_MAIN(BrowserOverlayTest)
#include "tst_browseroverlay.moc"
