// A program of ours that draws a Qt Quick scene (a rectangle and a text, so fonts and the
// scene graph are used) the way the tests without a window of their own do, names the GL
// drivers it has mapped, and on request leaves one allocation of its own unfreed.
// tests/leakcheck.sh runs it in those tests' environment.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QQuickView>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

// The one allocation the leak check must find and blame on this program.
__attribute__((noinline)) char *leakOnPurpose()
{
    return new char[96]{};
}

char *volatile s_kept = nullptr;

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application{argc, argv};
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(160, 80);
    QByteArray scene = "import QtQuick 2.15\nRectangle { color: \"#204060\"\n"
                       "    Text { anchors.centerIn: parent; text: \"leak probe\"; color: \"white\" } }\n";
    const QUrl source{QStringLiteral("data:text/plain;base64,") + QString::fromLatin1(scene.toBase64())};
    view.setSource(source);
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "leakprobe: the scene did not load\n");
        return 2;
    }
    // Drawn once.
    bool drawn = false;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &application, [&] {
        drawn = true;
        application.quit();
    });
    QTimer::singleShot(30000, &application, &QGuiApplication::quit);
    view.show();
    application.exec();
    if (!drawn) {
        std::fprintf(stderr, "leakprobe: the scene was not drawn\n");
        return 2;
    }

    QFile maps{QStringLiteral("/proc/self/maps")};
    if (maps.open(QIODevice::ReadOnly)) {
        for (const auto &line : maps.readAll().split('\n')) {
            if (line.contains("_dri.so") || line.contains("libGLX_mesa") || line.contains("libEGL_mesa"))
                std::printf("mapped: %s\n", line.mid(line.lastIndexOf(' ') + 1).constData());
        }
    }

    if (application.arguments().contains(QStringLiteral("--leak"))) {
        s_kept = leakOnPurpose();
        s_kept = nullptr;
    }
    return 0;
}
