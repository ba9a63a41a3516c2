-- The documented parameter sets of each vehicle, as the parameter web service sent them.
CREATE TABLE IF NOT EXISTS VehicleParameters (
    id INTEGER PRIMARY KEY,
    equipmentId TEXT NOT NULL,
    parameterSetId TEXT,
    timestamp TEXT NOT NULL,
    jsonData TEXT NOT NULL,
    UNIQUE(equipmentId, parameterSetId)
);
