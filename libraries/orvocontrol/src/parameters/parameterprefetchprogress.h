#pragma once

#include "orvocontrol_global.h"

#include <QMetaType>
#include <QString>

namespace OrvoControl {

// How far the read-ahead of one vehicle's parameter sets has come.
class ORVOCONTROL_EXPORT ParameterPrefetchProgress
{
    Q_GADGET
    Q_PROPERTY(OrvoControl::ParameterPrefetchProgress::Error error MEMBER error CONSTANT)
    Q_PROPERTY(int finished MEMBER finished CONSTANT)
    Q_PROPERTY(int total MEMBER total CONSTANT)
    Q_PROPERTY(bool isFinished READ isFinished CONSTANT)
    Q_PROPERTY(QString errorString MEMBER errorString CONSTANT)

public:
    enum Error {
        NoError = 0,
        NotFoundError = 1, // the history holds no set
        NetworkError = 2,  // the history request failed
        StorageError = 3,  // at least one answered set was not stored
    };
    Q_ENUM(Error)

    // A record of no sets and no error is still waiting for its history.
    bool isFinished() const { return total == finished && (total > 0 || error != NoError); }

    bool operator==(const ParameterPrefetchProgress &other) const
    {
        return total == other.total && finished == other.finished && error == other.error
               && errorString == other.errorString;
    }
    bool operator!=(const ParameterPrefetchProgress &other) const { return !(*this == other); }

    int total = 0;
    int finished = 0;
    Error error = NoError;
    // Why the history request failed, for the user: its cause and what to do.
    QString errorString;
};

} // namespace OrvoControl

Q_DECLARE_METATYPE(OrvoControl::ParameterPrefetchProgress)
