/*
 * Warns through QML, once a manual test is fully created, when it has neither positive nor
 * negative suggestions; one suffices.
 */
#include "manualtest.h"

#include "suggestion.h"

#include <QQmlInfo>

namespace OrvoControl {

ManualTest::ManualTest(QObject *parent)
    : Instructable{parent}
{}

ManualTest::~ManualTest() = default;

void ManualTest::componentComplete()
{
    if (m_positiveSuggestions.isEmpty() && m_negativeSuggestions.isEmpty())
        qmlWarning(this) << "No suggestions defined for this manual test";
}

} // namespace OrvoControl
