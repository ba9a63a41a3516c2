-- The latest cloud copy of each parameter-definition file, under its cloud version id.
CREATE TABLE IF NOT EXISTS StaticParameterModel (
    fileName TEXT NOT NULL,
    versionId TEXT NOT NULL,
    json TEXT NOT NULL
);
