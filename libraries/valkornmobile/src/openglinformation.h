#pragma once

#include "valkornmobile_global.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QRunnable>

class QQuickWindow;

namespace ValkornMobile {

// The OpenGL vendor, renderer and version of a window, read on its render thread. The
// texts are written on the object's thread and may be read from any thread.
class VALKORNMOBILE_EXPORT OpenGLInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString vendor READ vendor NOTIFY updated)
    Q_PROPERTY(QString renderer READ renderer NOTIFY updated)
    Q_PROPERTY(QString version READ version NOTIFY updated)

public:
    explicit OpenGLInformation(QQuickWindow *window, QObject *parent = nullptr);

    QString vendor() const;
    QString renderer() const;
    QString version() const;

public slots:
    void update(const QString &vendor, const QString &renderer, const QString &version);

signals:
    void updated();

private:
    class UpdateRunner : public QRunnable
    {
    public:
        UpdateRunner(QQuickWindow *window, OpenGLInformation *target);
        void run() override;

    private:
        QPointer<QQuickWindow> m_window;
        QPointer<OpenGLInformation> m_target;
    };

    QString m_vendor;
    QString m_renderer;
    QString m_version;
    mutable QMutex m_mutex;
};

} // namespace ValkornMobile
