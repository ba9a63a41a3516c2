#include "demovalue.h"

namespace ValkornDevices::Demo {

DemoValue::~DemoValue() = default;

} // namespace ValkornDevices::Demo
