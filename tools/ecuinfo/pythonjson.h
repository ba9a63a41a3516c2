#pragma once

#include <QByteArray>
#include <QJsonObject>

// The result as the tool prints it: four blanks per level, members sorted, only ASCII
// (anything else escaped as \uXXXX), an empty object as {}; the layout of Python's
// json.dumps(indent=4, sort_keys=True), which the scripts that read the tool rely on.
QByteArray indentedJson(const QJsonObject &object);
