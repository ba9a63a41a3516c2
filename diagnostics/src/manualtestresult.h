#pragma once

#include "manualtest.h"

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QQmlListProperty>

namespace OrvoControl {
class Suggestion;
} // namespace OrvoControl

namespace Diagnostics {

// The technician's answer to one manual test; the suggestions it leads to follow from it.
class ManualTestResult
{
    Q_GADGET
    Q_PROPERTY(bool accepted READ accepted CONSTANT)
    Q_PROPERTY(OrvoControl::ManualTest *manualTest READ manualTest CONSTANT)

public:
    ManualTestResult() = default;
    ManualTestResult(OrvoControl::ManualTest *test, bool accepted)
        : m_accepted{accepted}
        , m_manualTest{test}
    {}

    bool accepted() const { return m_accepted; }
    void setAccepted(bool accepted) { m_accepted = accepted; }
    OrvoControl::ManualTest *manualTest() const { return m_manualTest; }

    // The test's positive suggestions when answered yes, its negative ones otherwise.
    QList<OrvoControl::Suggestion *> suggestionList() const;
    QQmlListProperty<OrvoControl::Suggestion> suggestions() const;
    bool hasSuggestions() const { return !suggestionList().isEmpty(); }

    friend bool operator==(const ManualTestResult &left, const ManualTestResult &right)
    {
        return left.m_manualTest == right.m_manualTest && left.m_accepted == right.m_accepted;
    }
    friend bool operator!=(const ManualTestResult &left, const ManualTestResult &right) { return !(left == right); }

private:
    bool m_accepted = false;
    QPointer<OrvoControl::ManualTest> m_manualTest;
};

} // namespace Diagnostics

Q_DECLARE_METATYPE(Diagnostics::ManualTestResult)
