#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl {

// The user's profile and the roles that the maker's web service grants to it.
class ORVOCONTROL_EXPORT ProfileService : public QObject
{
    Q_OBJECT

public:
    // A granted role implies all lower ones.
    enum Role {
        DriverRole = 1,
        ServiceRole = 2,
        ExpertRole = 4,
        ExpertPlusRole = 8,
        ValkornRole = 16,
    };
    Q_ENUM(Role)

    explicit ProfileService(QObject *parent = nullptr);
};

} // namespace OrvoControl
