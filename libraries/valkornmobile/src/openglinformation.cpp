/*
 * Carries the OpenGL texts from the render thread to the object's thread. The constructor
 * schedules a job on the window, the job reads the strings and queues update(), and update()
 * stores them for the locked getters.
 */
#include "openglinformation.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace ValkornMobile {

namespace {

// glGetString returns null on an error, which fromUtf8 turns into a null QString.
QString glString(QOpenGLFunctions *functions, GLenum name)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(functions->glGetString(name)));
}

} // namespace

OpenGLInformation::OpenGLInformation(QQuickWindow *window, QObject *parent)
    : QObject{parent}
{
    window->scheduleRenderJob(new UpdateRunner{window, this}, QQuickWindow::BeforeRenderingStage);
}

QString OpenGLInformation::vendor() const
{
    const QMutexLocker locker{&m_mutex};
    return m_vendor;
}

QString OpenGLInformation::renderer() const
{
    const QMutexLocker locker{&m_mutex};
    return m_renderer;
}

QString OpenGLInformation::version() const
{
    const QMutexLocker locker{&m_mutex};
    return m_version;
}

void OpenGLInformation::update(const QString &vendor, const QString &renderer, const QString &version)
{
    {
        // The inner block releases the lock before updated() is emitted: the mutex is not
        // recursive, so a directly connected slot that calls vendor() would otherwise block
        // forever.
        const QMutexLocker locker{&m_mutex};
        m_vendor = vendor;
        m_renderer = renderer;
        m_version = version;
    }
    emit updated();
}

OpenGLInformation::UpdateRunner::UpdateRunner(QQuickWindow *window, OpenGLInformation *target)
    : m_window{window}
    , m_target{target}
{}

// Render thread: the guarded pointers are only tested here; the target is reached by a
// queued call on its own thread.
void OpenGLInformation::UpdateRunner::run()
{
    if (!m_target || !m_window)
        return;
    const auto context = m_window->openglContext();
    if (!context)
        return;

    const auto functions = context->functions();
    // The strings are read here, while the arguments are built, because glGetString needs the
    // context that is current on this thread.
    QMetaObject::invokeMethod(m_target.data(), "update", Qt::QueuedConnection, Q_ARG(QString, glString(functions, GL_VENDOR)),
                              Q_ARG(QString, glString(functions, GL_RENDERER)),
                              Q_ARG(QString, glString(functions, GL_VERSION)));
}

} // namespace ValkornMobile
