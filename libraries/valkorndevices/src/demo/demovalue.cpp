/*
 * Supplies the default answer for simulated values: no fault.
 */
#include "demovalue.h"

namespace ValkornDevices::Demo {

DemoValue::~DemoValue() = default;

QString DemoValue::fault() const
{
    return {};
}

} // namespace ValkornDevices::Demo
