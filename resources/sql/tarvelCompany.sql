-- A new company file: preferences, accounts, resources, access rules,
-- alerts and logs. Identifiers of every table are SQLite rowid aliases, so
-- a new row's ID is the connection's last insert id.

-- Preference blocks: one row for the company, one per location, one per user.
-- Version grows by one with every rewrite of the row, so a workstation can
-- tell that another one saved the record since it read it.
CREATE TABLE prdBlock (
    BlockID    INTEGER PRIMARY KEY AUTOINCREMENT,
    LocationID INTEGER NOT NULL DEFAULT 0,
    UserID     INTEGER NOT NULL DEFAULT 0,
    Blob       BLOB,
    Version    INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX prdBlock_LocationUser ON prdBlock (LocationID, UserID);

-- Accounts.
CREATE TABLE accUser (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    FullName    TEXT NOT NULL DEFAULT '',
    UserName    TEXT NOT NULL DEFAULT '',
    "Password"  TEXT NOT NULL DEFAULT '',
    Description TEXT NOT NULL DEFAULT '',
    IsBuiltIn   BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE accFunctionalGroup (
    ID      INTEGER PRIMARY KEY AUTOINCREMENT,
    Name    TEXT NOT NULL DEFAULT '',
    Content BLOB
);

CREATE TABLE accFunctionalGroupMembership (
    ID                INTEGER PRIMARY KEY AUTOINCREMENT,
    FunctionalGroupID INTEGER NOT NULL,
    UserID            INTEGER NOT NULL
);
CREATE INDEX accFunctionalGroupMembership_User ON accFunctionalGroupMembership (UserID);
CREATE INDEX accFunctionalGroupMembership_Group ON accFunctionalGroupMembership (FunctionalGroupID);

-- FunctionalGroupID -1 grants every functional group.
CREATE TABLE accCardSourcePermission (
    CardSourceID      INTEGER NOT NULL,
    FunctionalGroupID INTEGER NOT NULL,
    UserID            INTEGER
);
CREATE INDEX accCardSourcePermission_CardSource ON accCardSourcePermission (CardSourceID);

CREATE TABLE accLocationPermission (
    LocationID        INTEGER NOT NULL,
    FunctionalGroupID INTEGER NOT NULL,
    UserID            INTEGER
);
CREATE INDEX accLocationPermission_Location ON accLocationPermission (LocationID);

-- Cardholder groups, locations and equipment.
CREATE TABLE resCardSource (
    ID       INTEGER PRIMARY KEY AUTOINCREMENT,
    Name     TEXT NOT NULL DEFAULT '',
    Contents BLOB,
    Document BLOB
);

CREATE TABLE resLocation (
    ID                    INTEGER PRIMARY KEY AUTOINCREMENT,
    Name                  TEXT NOT NULL DEFAULT '',
    Description           TEXT NOT NULL DEFAULT '',
    FunctionalGroupOption INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE resEquipment (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    AssetID          TEXT NOT NULL DEFAULT '',
    LocationID       INTEGER NOT NULL DEFAULT 0,
    IsInternal       BOOLEAN NOT NULL DEFAULT 0,
    Name             TEXT NOT NULL DEFAULT '',
    Description      TEXT NOT NULL DEFAULT '',
    LoanPeriod       INTEGER NOT NULL DEFAULT 0,
    AllowCheckOut    BOOLEAN NOT NULL DEFAULT 0,
    Owner            TEXT NOT NULL DEFAULT '',
    DeleteOnCheckOut BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX resEquipment_Location ON resEquipment (LocationID);
CREATE INDEX resEquipment_AssetID ON resEquipment (AssetID);

-- Access rules and alerts with the places where they apply. Deleting a rule
-- or an alert takes its scopes with it. CardSourceID -1 marks a scope of a
-- cardholder group that is not stored yet; CardHolderID NULL covers the
-- whole group.
CREATE TABLE resAccessRule (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    Name        TEXT NOT NULL DEFAULT '',
    AllowAccess BOOLEAN NOT NULL DEFAULT 0,
    Contents    BLOB
);

CREATE TABLE resAccessRuleScope (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    AccessRuleID INTEGER NOT NULL REFERENCES resAccessRule (ID) ON DELETE CASCADE,
    LocationID   INTEGER NOT NULL DEFAULT 0,
    CardSourceID INTEGER NOT NULL DEFAULT -1,
    CardHolderID TEXT
);
CREATE INDEX resAccessRuleScope_Rule ON resAccessRuleScope (AccessRuleID);
CREATE INDEX resAccessRuleScope_CardSource ON resAccessRuleScope (CardSourceID, LocationID);

CREATE TABLE resAlert (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    Name        TEXT NOT NULL DEFAULT '',
    ShowAlertOn INTEGER NOT NULL DEFAULT 4,
    Contents    BLOB
);

CREATE TABLE resAlertScope (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    AlertID      INTEGER NOT NULL REFERENCES resAlert (ID) ON DELETE CASCADE,
    LocationID   INTEGER NOT NULL DEFAULT 0,
    CardSourceID INTEGER NOT NULL DEFAULT -1,
    CardHolderID TEXT
);
CREATE INDEX resAlertScope_Alert ON resAlertScope (AlertID);
CREATE INDEX resAlertScope_CardSource ON resAlertScope (CardSourceID, LocationID);

-- Logs.
CREATE TABLE defAction (
    ID     INTEGER PRIMARY KEY,
    Action TEXT NOT NULL
);

CREATE TABLE defResult (
    ID     INTEGER PRIMARY KEY,
    Result TEXT NOT NULL
);

CREATE TABLE logPerson (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    ActionID     INTEGER NOT NULL DEFAULT 0,
    ResultID     INTEGER NOT NULL DEFAULT 1,
    DateOfEvent  DATETIME,
    UserID       INTEGER NOT NULL DEFAULT 0,
    LocationID   INTEGER NOT NULL DEFAULT 0,
    CardSourceID INTEGER NOT NULL DEFAULT 0,
    CardHolderID TEXT,
    RF1          TEXT,
    RF2          TEXT,
    RF3          TEXT,
    RF4          TEXT,
    RF5          TEXT,
    RF6          TEXT,
    RF7          TEXT,
    RF8          TEXT,
    Comments     TEXT,
    FlagID       INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX logPerson_Holder ON logPerson (CardSourceID, CardHolderID);
CREATE INDEX logPerson_Date ON logPerson (DateOfEvent);
CREATE INDEX logPerson_Flag ON logPerson (FlagID);

CREATE TABLE logEquipment (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    PersonLogID INTEGER NOT NULL DEFAULT 0,
    EquipmentID INTEGER NOT NULL DEFAULT 0,
    DueDate     DATETIME,
    AssetID     TEXT,
    Name        TEXT,
    Owner       TEXT,
    Comments    TEXT,
    FlagID      INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX logEquipment_PersonLog ON logEquipment (PersonLogID);
CREATE INDEX logEquipment_Equipment ON logEquipment (EquipmentID, FlagID);

CREATE TABLE logCurrentCheckedIn (
    PersonLogID INTEGER NOT NULL PRIMARY KEY
);

CREATE TABLE logCurrentCheckedInExternalEquipment (
    EquipmentLogID INTEGER NOT NULL PRIMARY KEY
);

CREATE TABLE logCurrentCheckedOutInternalEquipment (
    EquipmentLogID INTEGER NOT NULL PRIMARY KEY
);

INSERT INTO defAction (ID, Action) VALUES
    (0, 'Add Record'),
    (1, 'Modify Record'),
    (2, 'Delete Record'),
    (3, 'Print Record'),
    (4, 'Check In'),
    (5, 'Check Out'),
    (6, 'Check In Only'),
    (7, 'Check Out (Auto)'),
    (8, 'Check In (Repeated)'),
    (9, 'Check In Equipment'),
    (10, 'Check Out Equipment'),
    (11, 'Print Report');

INSERT INTO defResult (ID, Result) VALUES
    (1, 'Succeeded'),
    (2, 'Failed');

-- The built-in administrator (no password: accounts count as not set up
-- until one is given) in the built-in "Administrators" group. The group's
-- settings block is written by the program the first time it is saved.
INSERT INTO accUser (ID, FullName, UserName, "Password", Description, IsBuiltIn)
    VALUES (1, 'Administrator', 'Administrator', '', '', 1);
INSERT INTO accFunctionalGroup (ID, Name, Content) VALUES (1, 'Administrators', NULL);
INSERT INTO accFunctionalGroupMembership (FunctionalGroupID, UserID) VALUES (1, 1);
