#include "firmwareloader.h"

#include "modelhelper.h"

namespace OrvoControl {

FirmwareLoader::Worker::Worker(WorkerRoutine routine, QObject *parent)
    : QThread{parent}
    , m_routine{std::move(routine)}
{}

void FirmwareLoader::Worker::run()
{
    m_routine(&m_file);
}

FirmwareLoader::FirmwareLoader(QObject *parent)
    : QObject{parent}
{}

FirmwareLoader::~FirmwareLoader()
{
    // Replaced workers may still run as well; each is a child and must end before it goes.
    for (const auto worker : findChildren<Worker *>(QString{}, Qt::FindDirectChildrenOnly))
        worker->requestInterruption();
    for (const auto worker : findChildren<Worker *>(QString{}, Qt::FindDirectChildrenOnly))
        worker->wait();
}

void FirmwareLoader::loadFromFile(const QString &fileName)
{
    load([fileName](FirmwareFile *file) { file->read(fileName, StartAddress_STM32); });
}

void FirmwareLoader::loadFromData(const QByteArray &data)
{
    load([data](FirmwareFile *file) { file->read(data, FirmwareFile::IntelHexFile, StartAddress_STM32); });
}

FirmwareFile FirmwareLoader::file() const
{
    if (!m_worker || m_loading)
        return {};
    return m_worker->file();
}

bool FirmwareLoader::isLoading() const
{
    return m_loading;
}

void FirmwareLoader::setRequestedParameters(const QStringList &parameters)
{
    if (parameters == m_requestedParameters)
        return;
    m_requestedParameters = parameters;
    emit requestedParametersChanged(m_requestedParameters);
    if (!isLoading())
        resolveParameters();
}

// A replaced worker is not waited for: it stops at its next record and its image is never
// used, but its end is still announced. Loading lasts until the current worker's end is
// handled here, not until its thread stops: a small image may be parsed before start()
// returns, and the start must still be announced as a start, with one end after it.
void FirmwareLoader::load(WorkerRoutine routine)
{
    if (m_worker)
        m_worker->requestInterruption();

    const auto worker = new Worker{std::move(routine), this};
    m_worker = worker;
    m_loading = true;
    connect(worker, &QThread::finished, this, [this, worker] {
        if (worker == m_worker)
            m_loading = false;
        resolveParameters();
        emit isLoadingChanged(m_loading);
    });
    worker->start(QThread::InheritPriority);
    // A thread that could not be made (Qt warns) neither runs nor ends.
    if (!worker->isRunning() && !worker->isFinished())
        m_loading = false;
    emit isLoadingChanged(m_loading);
}

void FirmwareLoader::resolveParameters()
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &FirmwareLoader::supportedParameters,
                                                                          &FirmwareLoader::supportedParametersChanged);
    m_supportedParameters.clear();
    const auto image = file();
    for (const auto &name : qAsConst(m_requestedParameters)) {
        if (image.hasParameter(name.toLatin1()))
            m_supportedParameters.append(name);
    }
}

} // namespace OrvoControl
