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
