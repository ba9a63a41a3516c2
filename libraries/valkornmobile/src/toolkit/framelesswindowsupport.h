#pragma once

#include "valkornmobile_global.h"

#include <QObject>

namespace ValkornMobile {

// Lets a QML window draw its own frame. The desktop's window manager keeps its frame here;
// the object exists so that the toolkit's windows can declare it everywhere.
class VALKORNMOBILE_EXPORT FramelessWindowSupport : public QObject
{
    Q_OBJECT

public:
    explicit FramelessWindowSupport(QObject *parent = nullptr);
};

} // namespace ValkornMobile
