#pragma once

#include "orvocontrol_global.h"

#include <QObject>
#include <QString>

namespace OrvoControl {

class Instructions;

// A titled item that explains itself through an Instructions object it owns: functions,
// manual tests and suggestions, and free-standing texts of the screens.
// Threads: created by the QML engine (or a screen) in the GUI thread and used only there.
class ORVOCONTROL_EXPORT Instructable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(OrvoControl::Instructions *instructions READ instructions CONSTANT)

public:
    explicit Instructable(QObject *parent = nullptr);
    ~Instructable() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    Instructions *instructions() const { return m_instructions; }
    // The instruction text while none is set on the Instructions; empty here.
    virtual QString generatedInstructions() const;

signals:
    void titleChanged(const QString &title);

private:
    QString m_title;
    Instructions *const m_instructions;
};

} // namespace OrvoControl
