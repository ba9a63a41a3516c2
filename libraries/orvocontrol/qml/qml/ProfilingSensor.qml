import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// How long a request takes: good while the last duration stays within 15 % of the average.
Sensor {
    function profilingEntryId(messageId) {
        return EntryId.ProfilingReadData + messageId
    }

    status: {
        if (!entry || entry.average === undefined)
            return Status.Unknown
        const delta = Math.abs(entry.last - entry.average)
        const margin = 0.15 * entry.average
        if (delta < margin)
            return Status.Good
        return delta < 2 * margin ? Status.Warning : Status.Failing
    }
}
