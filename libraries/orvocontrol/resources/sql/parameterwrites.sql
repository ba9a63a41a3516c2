-- Parameter changes on their way to the control unit, from before their submission for
-- approval until the unit has confirmed every write; what is left is a change not finished.
CREATE TABLE IF NOT EXISTS UnfinishedWrite (
    id INTEGER PRIMARY KEY,
    equipmentId TEXT NOT NULL,
    begun TEXT NOT NULL,
    parameters BLOB NOT NULL,
    approval INTEGER NOT NULL,
    hold TEXT NOT NULL,
    plan BLOB,
    written INTEGER NOT NULL
);
-- The unit a change belongs to, by what a write does not change: the generation it speaks
-- and the serial number it reports (empty where it reports none); and whether a read-back
-- after a confirmed write failed. Kept apart so that files of older builds open unchanged:
-- their changes name no unit and go by the equipment id.
CREATE TABLE IF NOT EXISTS UnfinishedWriteUnit (
    entry INTEGER PRIMARY KEY,
    kind INTEGER NOT NULL,
    serial TEXT NOT NULL,
    readBackFailed INTEGER NOT NULL
);
