-- Settings database of one installation: text values under text keys.
-- Keys compare without regard to case, as the programs look them up.
CREATE TABLE registry (
    "Key"   TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    "Value" TEXT
);
