#pragma once

#include "orvocontrol_global.h"

#include <QObject>
#include <QString>

namespace OrvoControl {

// The common part of the body's parameters. What is here is what the vehicle model
// registers and looks up (its title and the entries it is read and written through); the
// kinds of parameters and their values join it later.
// Threads: GUI thread only.
class ORVOCONTROL_EXPORT Parameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(int readingId READ readingId WRITE setReadingId NOTIFY readingIdChanged)
    Q_PROPERTY(int writingId READ writingId WRITE setWritingId NOTIFY writingIdChanged)
    Q_PROPERTY(bool available READ available WRITE setAvailable NOTIFY availableChanged)

public:
    explicit Parameter(QObject *parent = nullptr);
    ~Parameter() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    int readingId() const { return m_readingId; }
    void setReadingId(int readingId);
    int writingId() const { return m_writingId; }
    void setWritingId(int writingId);
    bool available() const { return m_available; }
    void setAvailable(bool available);

signals:
    void titleChanged(const QString &title);
    void readingIdChanged(int readingId);
    void writingIdChanged(int writingId);
    void availableChanged(bool available);

private:
    QString m_title;
    int m_readingId = 0;
    int m_writingId = 0;
    bool m_available = true;
};

} // namespace OrvoControl
