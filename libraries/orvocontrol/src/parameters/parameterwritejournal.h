#pragma once

#include "orvocontrol_global.h"

#include "writerequest.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

namespace OrvoControl {

// Parameter changes on their way to the control unit, kept in an encrypted local database
// from before their submission for approval until the unit has confirmed every write. What
// a crash, a lost link or a refusal left there is a change not finished, which the next
// connection of its unit offers to finish or to drop. A request for approval that had to
// wait for the web service waits, held, in the queue of postponed requests under the
// entry's hold: it goes out only once the unit has the values.
// Used from the GUI thread only.
class ORVOCONTROL_EXPORT ParameterWriteJournal
{
    Q_DECLARE_TR_FUNCTIONS(OrvoControl::ParameterWriteJournal)

public:
    // The stored values are compared by the program's next runs: they never change.
    enum Approval {
        ApprovalUnknown = 0, // submitted, no answer came
        Approved = 1,        // the web service accepted the change
        ApprovalHeld = 2,    // the web service was out of reach: the request waits, held
    };

    // A control unit by what a write to it does not change: the generation it speaks (a
    // Protocol::DiagnosticsProtocol value, 0 where not known) and the serial number it
    // reports (empty where it reports none), with the equipment id it reported beside them.
    struct Unit
    {
        int kind = 0;
        QString serial;
        QString equipmentId;
    };

    struct Entry
    {
        qint64 id = 0;
        // The unit the change was begun on; its equipment id is the one the change was
        // submitted under.
        Unit unit;
        QDateTime begun;
        // The change as the parameter screen gave it, markers that leave a value to the unit
        // included.
        QVariantList parameters;
        Approval approval = ApprovalUnknown;
        QString hold;
        // The writes the unit was sent, in order, and how many of them it confirmed.
        QVector<WriteRequest> plan;
        int written = 0;
        // A read-back after a confirmed write failed or found another value: the confirmed
        // writes alone do not show that the unit has the values.
        bool readBackFailed = false;
        // Recorded by an older build, which named the unit by its equipment id alone.
        bool unitUnnamed = false;

        // Every write of the plan confirmed, and nothing read back otherwise.
        bool confirmedWhole() const { return !plan.isEmpty() && written >= plan.size() && !readBackFailed; }
    };

    // Records a change before it is submitted, or (`replacing`) starts an earlier one anew.
    // An entry with id 0 when it could not be kept; `failure` then says why, for the user.
    // A hold is made for it unless one is given (a request for approval already waiting).
    static Entry begin(const Unit &unit, const QVariantList &parameters, QString *failure, qint64 replacing = 0,
                       const QString &hold = {});
    // Best effort: a failure is logged, the entry keeps what it had.
    static void setApproval(qint64 id, Approval approval);
    static void setPlan(qint64 id, const QVector<WriteRequest> &plan);
    static void setWritten(qint64 id, int written);
    static void setReadBackFailed(qint64 id);
    static bool remove(qint64 id, QString *failure = nullptr);

    static std::optional<Entry> entry(qint64 id);
    // Every entry, oldest first.
    static QList<Entry> entries();
    // Those of the unit, oldest first.
    static QList<Entry> entries(const Unit &unit);

    // Whether a change begun on `recorded` is one of `unit`: the same generation and serial
    // number; where neither reports a serial number, the equipment id the change was begun
    // under or the one it writes. Records of older builds name no unit and go by the
    // equipment id, within the generation their plan shows.
    static bool belongsTo(const Entry &entry, const Unit &unit);
    // The equipment id the change writes into the unit; empty when it writes none.
    static QString writtenEquipmentId(const QVariantList &parameters);
};

} // namespace OrvoControl
