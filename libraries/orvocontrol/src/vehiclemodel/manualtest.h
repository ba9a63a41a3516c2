#pragma once

#include "instructable.h"

#include <QList>
#include <QQmlListProperty>
#include <QQmlParserStatus>

namespace OrvoControl {

class Suggestion;

// A check by hand, put as a question: its positive suggestions apply when the technician
// answers yes, its negative ones when not. It owns none of the suggestions.
// Threads: created by the QML engine in the GUI thread and used only there.
class ORVOCONTROL_EXPORT ManualTest : public Instructable, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(QQmlListProperty<OrvoControl::Suggestion> positiveSuggestions READ positiveSuggestionList CONSTANT)
    Q_PROPERTY(QQmlListProperty<OrvoControl::Suggestion> negativeSuggestions READ negativeSuggestionList CONSTANT)
    // A second name of the negative suggestions.
    Q_PROPERTY(QQmlListProperty<OrvoControl::Suggestion> suggestions READ negativeSuggestionList CONSTANT)
    Q_PROPERTY(QQmlListProperty<QObject> data READ data CONSTANT)

public:
    explicit ManualTest(QObject *parent = nullptr);
    ~ManualTest() override;

    const QList<Suggestion *> &positiveSuggestions() const { return m_positiveSuggestions; }
    const QList<Suggestion *> &negativeSuggestions() const { return m_negativeSuggestions; }
    QQmlListProperty<Suggestion> positiveSuggestionList() { return {this, &m_positiveSuggestions}; }
    QQmlListProperty<Suggestion> negativeSuggestionList() { return {this, &m_negativeSuggestions}; }
    QQmlListProperty<QObject> data() { return {this, &m_data}; }

    void classBegin() override {}
    void componentComplete() override;

private:
    QList<Suggestion *> m_positiveSuggestions;
    QList<Suggestion *> m_negativeSuggestions;
    QList<QObject *> m_data;
};

} // namespace OrvoControl
