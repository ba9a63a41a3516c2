/*
 * Picks a test's positive or negative suggestions by the answer, as a list for C++ and as a list
 * property for QML.
 */
#include "manualtestresult.h"

#include "suggestion.h"

namespace Diagnostics {

QList<OrvoControl::Suggestion *> ManualTestResult::suggestionList() const
{
    if (!m_manualTest)
        return {};
    return m_accepted ? m_manualTest->positiveSuggestions() : m_manualTest->negativeSuggestions();
}

QQmlListProperty<OrvoControl::Suggestion> ManualTestResult::suggestions() const
{
    if (!m_manualTest) {
        // Static, because the returned property keeps a pointer to this list beyond the call.
        static QList<OrvoControl::Suggestion *> none;
        return {nullptr, &none};
    }
    return m_accepted ? m_manualTest->positiveSuggestionList() : m_manualTest->negativeSuggestionList();
}

} // namespace Diagnostics
