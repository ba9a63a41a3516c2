#include "profileservice.h"

namespace OrvoControl {

ProfileService::ProfileService(QObject *parent)
    : QObject{parent}
{}

} // namespace OrvoControl
