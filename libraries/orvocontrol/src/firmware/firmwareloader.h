#pragma once

#include "orvocontrol_global.h"

#include "firmwarefile.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <functional>

namespace OrvoControl {

// Parses a firmware image on a worker thread and tells which requested parameter names the
// image carries. Lives in the GUI thread; each worker's image is touched only by its own
// thread until that thread has finished.
class ORVOCONTROL_EXPORT FirmwareLoader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QStringList requestedParameters READ requestedParameters WRITE setRequestedParameters NOTIFY requestedParametersChanged)
    Q_PROPERTY(QStringList supportedParameters READ supportedParameters NOTIFY supportedParametersChanged)

public:
    using WorkerRoutine = std::function<void(FirmwareFile *)>;

    explicit FirmwareLoader(QObject *parent = nullptr);
    // Blocks until a running parser reaches its next record.
    ~FirmwareLoader() override;

    // The format follows the name's ending.
    void loadFromFile(const QString &fileName);
    // Always read as Intel HEX text.
    void loadFromData(const QByteArray &data);

    // The finished image; empty before the first load and while loading. A failed parse
    // shows only in the image's errorString().
    FirmwareFile file() const;
    bool isLoading() const;

    QStringList requestedParameters() const { return m_requestedParameters; }
    void setRequestedParameters(const QStringList &parameters);
    QStringList supportedParameters() const { return m_supportedParameters; }

signals:
    void isLoadingChanged(bool isLoading);
    void requestedParametersChanged(const QStringList &parameters);
    void supportedParametersChanged(const QStringList &parameters);

private:
    class Worker : public QThread
    {
    public:
        Worker(WorkerRoutine routine, QObject *parent);

        const FirmwareFile &file() const { return m_file; }

    protected:
        void run() override;

    private:
        WorkerRoutine m_routine;
        FirmwareFile m_file;
    };

    void load(WorkerRoutine routine);
    void resolveParameters();

    QPointer<Worker> m_worker;
    bool m_loading = false;
    QStringList m_requestedParameters;
    QStringList m_supportedParameters;
};

} // namespace OrvoControl
