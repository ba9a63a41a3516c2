#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace OrvoControl {
class ConfinedEngine;
class VehicleConfigurationProvider;
} // namespace OrvoControl

// The other side of the program's DocumentHost: one request per line on standard input,
// one answer per line on standard output, in order. It holds at most one configuration
// provider, whose answers it gives as data, and tries downloaded structure models on
// readings for a while. A document that runs away ends the process, after one line that
// says how.
// Threads: the main thread.
class DocumentHostTool : public QObject
{
    Q_OBJECT

public:
    DocumentHostTool(const QString &storedFiles, std::chrono::seconds processor, QObject *parent = nullptr);
    ~DocumentHostTool() override;

    // Says it is ready and reads requests from then on; the end of the input ends the process.
    void start();

private:
    struct Model;
    struct Trial;

    void readInput();
    void handleNext();
    void handle(const QJsonObject &request);
    void answer(int id, QJsonObject answer);
    void watch(OrvoControl::ConfinedEngine *engine);
    // Ends the process when a document ran away, after saying so.
    void checkOverrun(OrvoControl::ConfinedEngine *engine);
    [[noreturn]] void ranAway(const QString &overrun);

    QJsonObject createProvider(const QJsonObject &request);
    QJsonObject answers(const QJsonObject &request);
    QJsonObject modelUrl(const QJsonObject &request);
    void startTrial(int id, const QJsonObject &request);
    void stepTrial();
    void dropTrialModel(const QString &url);
    void endTrial();
    bool isStoredFile(const QUrl &url) const;

    QString m_storedFiles;
    std::chrono::seconds m_processor;
    QSocketNotifier *m_input = nullptr;
    QByteArray m_buffer;
    std::deque<QByteArray> m_lines;
    bool m_busy = false;
    std::unique_ptr<OrvoControl::ConfinedEngine> m_providerEngine;
    OrvoControl::VehicleConfigurationProvider *m_provider = nullptr;
    bool m_cataloguesAdded = false;
    std::unique_ptr<Trial> m_trial;
};
