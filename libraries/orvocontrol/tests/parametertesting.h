#pragma once

// What the parameter service's tests share: the record of a validation callback.
#include "vehicleparameterservice.h"

#include <QString>
#include <QVector>

// What the service answered through a callback, and how often.
struct CallbackRecord
{
    int calls = 0;
    OrvoControl::VehicleParameterService::Error error = OrvoControl::VehicleParameterService::GenericError;
    QString text;
    QVector<int> ids;
};

inline OrvoControl::VehicleParameterService::ValidationCallback recordInto(CallbackRecord &outcome)
{
    return [&outcome](OrvoControl::VehicleParameterService::Error error, const QString &text, const QVector<int> &ids) {
        ++outcome.calls;
        outcome.error = error;
        outcome.text = text;
        outcome.ids = ids;
    };
}
