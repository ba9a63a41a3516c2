-- The parameter-set history of each vehicle; the time stamp orders the recently used ones.
CREATE TABLE IF NOT EXISTS VehicleParameterHistory (
    id INTEGER PRIMARY KEY,
    equipmentId TEXT NOT NULL,
    timestamp TEXT NOT NULL,
    jsonData TEXT NOT NULL,
    UNIQUE(equipmentId)
);
