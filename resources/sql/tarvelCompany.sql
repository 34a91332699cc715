-- A new company file: preferences, accounts, resources, access rules,
-- alerts and logs. This one text makes both kinds of company file: it runs
-- as it stands on SQLite, and modCompanySchema rewrites its few engine words
-- for PostgreSQL (AUTOINCREMENT keys become identity columns, BLOB bytea,
-- DATETIME timestamp). IDs are never reused. Names that must be unique are
-- unique without regard to letter case through indexes on lower(Name), so
-- two desks adding the same name at once cannot both succeed.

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

-- Cardholder groups, locations and equipment.
CREATE TABLE resCardSource (
    ID       INTEGER PRIMARY KEY AUTOINCREMENT,
    Name     TEXT NOT NULL DEFAULT '',
    Contents BLOB,
    Document BLOB
);
CREATE UNIQUE INDEX resCardSource_Name ON resCardSource (lower(Name));

CREATE TABLE resLocation (
    ID                    INTEGER PRIMARY KEY AUTOINCREMENT,
    Name                  TEXT NOT NULL DEFAULT '',
    Description           TEXT NOT NULL DEFAULT '',
    FunctionalGroupOption INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX resLocation_Name ON resLocation (lower(Name));

CREATE TABLE resEquipment (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    AssetID          TEXT NOT NULL DEFAULT '',
    LocationID       INTEGER NOT NULL DEFAULT 0,
    IsInternal       BOOLEAN NOT NULL DEFAULT FALSE,
    Name             TEXT NOT NULL DEFAULT '',
    Description      TEXT NOT NULL DEFAULT '',
    LoanPeriod       INTEGER NOT NULL DEFAULT 0,
    AllowCheckOut    BOOLEAN NOT NULL DEFAULT FALSE,
    Owner            TEXT NOT NULL DEFAULT '',
    DeleteOnCheckOut BOOLEAN NOT NULL DEFAULT FALSE
);
CREATE INDEX resEquipment_Location ON resEquipment (LocationID);
-- An ID tag names one item: a second item with the same tag is refused.
CREATE UNIQUE INDEX resEquipment_AssetID ON resEquipment (AssetID);

-- Accounts. A membership or permission goes with its user, group, cardholder
-- group or location. FunctionalGroupID -1 in a permission grants every
-- functional group, so that column has no reference. An account's
-- FailedLogins counts the failed log-ons since the last good one; it takes
-- no log-on before LockedUntil (milliseconds since 1970, UTC). No comment
-- stands inside a statement: the engine would keep it in the file's schema.
CREATE TABLE accUser (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    FullName    TEXT NOT NULL DEFAULT '',
    UserName    TEXT NOT NULL DEFAULT '',
    "Password"  TEXT NOT NULL DEFAULT '',
    Description TEXT NOT NULL DEFAULT '',
    IsBuiltIn   BOOLEAN NOT NULL DEFAULT FALSE,
    FailedLogins INTEGER NOT NULL DEFAULT 0,
    LockedUntil  BIGINT NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX accUser_UserName ON accUser (lower(UserName));

-- Failed log-ons counted per workstation, so that failures at one desk
-- lock the name at that desk only: UserID is the account's, or 0 for a
-- name with no account, which NameKey then stands for by a short digest
-- (the typed text, a password typed into the name box included, is never
-- kept). The name takes no log-on at that workstation before LockedUntil
-- (milliseconds since 1970, UTC). The account's own FailedLogins and
-- LockedUntil columns are kept for files an earlier version wrote.
CREATE TABLE accLogonFailure (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    UserID      INTEGER NOT NULL DEFAULT 0,
    NameKey     TEXT NOT NULL DEFAULT '',
    Workstation TEXT NOT NULL DEFAULT '',
    Failures    INTEGER NOT NULL DEFAULT 0,
    LockedUntil BIGINT NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX accLogonFailure_Key ON accLogonFailure (UserID, NameKey, Workstation);

CREATE TABLE accFunctionalGroup (
    ID      INTEGER PRIMARY KEY AUTOINCREMENT,
    Name    TEXT NOT NULL DEFAULT '',
    Content BLOB
);
CREATE UNIQUE INDEX accFunctionalGroup_Name ON accFunctionalGroup (lower(Name));

CREATE TABLE accFunctionalGroupMembership (
    ID                INTEGER PRIMARY KEY AUTOINCREMENT,
    FunctionalGroupID INTEGER NOT NULL REFERENCES accFunctionalGroup (ID) ON DELETE CASCADE,
    UserID            INTEGER NOT NULL REFERENCES accUser (ID) ON DELETE CASCADE,
    UNIQUE (FunctionalGroupID, UserID)
);
CREATE INDEX accFunctionalGroupMembership_User ON accFunctionalGroupMembership (UserID);

CREATE TABLE accCardSourcePermission (
    CardSourceID      INTEGER NOT NULL REFERENCES resCardSource (ID) ON DELETE CASCADE,
    FunctionalGroupID INTEGER NOT NULL,
    UserID            INTEGER
);
CREATE INDEX accCardSourcePermission_CardSource ON accCardSourcePermission (CardSourceID);
CREATE INDEX accCardSourcePermission_Group ON accCardSourcePermission (FunctionalGroupID);

CREATE TABLE accLocationPermission (
    LocationID        INTEGER NOT NULL REFERENCES resLocation (ID) ON DELETE CASCADE,
    FunctionalGroupID INTEGER NOT NULL,
    UserID            INTEGER
);
CREATE INDEX accLocationPermission_Location ON accLocationPermission (LocationID);
CREATE INDEX accLocationPermission_Group ON accLocationPermission (FunctionalGroupID);

-- Access rules and alerts with the places where they apply. Deleting a rule
-- or an alert takes its scopes with it. CardSourceID -1 marks a scope of a
-- cardholder group that is not stored yet; LocationID 0 is every location;
-- CardHolderID NULL covers the whole group.
CREATE TABLE resAccessRule (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    Name        TEXT NOT NULL DEFAULT '',
    AllowAccess BOOLEAN NOT NULL DEFAULT FALSE,
    Contents    BLOB
);
CREATE UNIQUE INDEX resAccessRule_Name ON resAccessRule (lower(Name));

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
CREATE UNIQUE INDEX resAlert_Name ON resAlert (lower(Name));

CREATE TABLE resAlertScope (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    AlertID      INTEGER NOT NULL REFERENCES resAlert (ID) ON DELETE CASCADE,
    LocationID   INTEGER NOT NULL DEFAULT 0,
    CardSourceID INTEGER NOT NULL DEFAULT -1,
    CardHolderID TEXT
);
CREATE INDEX resAlertScope_Alert ON resAlertScope (AlertID);
CREATE INDEX resAlertScope_CardSource ON resAlertScope (CardSourceID, LocationID);

-- Logs. An entry keeps its user, location and cardholder group IDs after
-- they are deleted (the log is history), so those columns have no
-- reference; equipment entries and the current-state rows go with the
-- person entry they belong to.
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
-- One open check-in per cardholder of a group, whichever desk checks in.
CREATE UNIQUE INDEX logPerson_OpenCheckIn ON logPerson (CardSourceID, CardHolderID) WHERE FlagID = 1;

CREATE TABLE logEquipment (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    PersonLogID INTEGER NOT NULL REFERENCES logPerson (ID) ON DELETE CASCADE,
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
CREATE INDEX logEquipment_Flag ON logEquipment (FlagID);

-- Failed log-ons, lock-outs and lock-outs cleared, whichever desk they
-- happened at. UserName is the account's name when the typed name matched
-- one (UserID is then its ID), else empty: a typed text that matched no
-- account is never kept.
CREATE TABLE logSecurity (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    DateOfEvent DATETIME,
    EventID     INTEGER NOT NULL DEFAULT 0,
    UserName    TEXT NOT NULL DEFAULT '',
    UserID      INTEGER NOT NULL DEFAULT 0,
    LocationID  INTEGER NOT NULL DEFAULT 0,
    Workstation TEXT NOT NULL DEFAULT '',
    Comments    TEXT
);
CREATE INDEX logSecurity_Date ON logSecurity (DateOfEvent);

CREATE TABLE logCurrentCheckedIn (
    PersonLogID INTEGER NOT NULL PRIMARY KEY REFERENCES logPerson (ID) ON DELETE CASCADE
);

CREATE TABLE logCurrentCheckedInExternalEquipment (
    EquipmentLogID INTEGER NOT NULL PRIMARY KEY REFERENCES logEquipment (ID) ON DELETE CASCADE
);

CREATE TABLE logCurrentCheckedOutInternalEquipment (
    EquipmentLogID INTEGER NOT NULL PRIMARY KEY REFERENCES logEquipment (ID) ON DELETE CASCADE
);

-- Alert mails waiting to go out, sent by whichever desk runs. Times are
-- milliseconds since 1970 (UTC); a desk sending a mail holds it until
-- ClaimedUntil.
CREATE TABLE sysMailQueue (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    Mail         TEXT NOT NULL,
    Description  TEXT NOT NULL DEFAULT '',
    Attempts     INTEGER NOT NULL DEFAULT 0,
    DueAt        BIGINT NOT NULL DEFAULT 0,
    ClaimedBy    TEXT,
    ClaimedUntil BIGINT
);
CREATE INDEX sysMailQueue_Due ON sysMailQueue (DueAt);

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
-- until one is given) in the built-in "Administrators" group, which grants
-- every role. A group's Content is its settings block, packed by the
-- program; the seed gives it as plain text, which the program reads too.
-- A group without a block grants nothing. The new rows take the first IDs.
INSERT INTO accUser (FullName, UserName, "Password", Description, IsBuiltIn)
    VALUES ('Administrator', 'Administrator', '', '', TRUE);
INSERT INTO accFunctionalGroup (Name, Content) VALUES ('Administrators',
    '<FunctionalGroup><GroupID>1</GroupID><GroupName>Administrators</GroupName><Description></Description><IsBuiltIn>True</IsBuiltIn><Roles><AllowAdd>True</AllowAdd><AllowModify>True</AllowModify><AllowDelete>True</AllowDelete><AllowSetupDBSource>True</AllowSetupDBSource><AllowManageWatchList>True</AllowManageWatchList><AllowDesign>True</AllowDesign><AllowPrint>True</AllowPrint><AllowTrackPeople>True</AllowTrackPeople><AllowTrackEquipment>True</AllowTrackEquipment><AllowManagePersonalAccess>True</AllowManagePersonalAccess><AllowManagePersonalAlerts>True</AllowManagePersonalAlerts><AllowViewLocalLog>True</AllowViewLocalLog><AllowViewAllLogs>True</AllowViewAllLogs><AllowDefineLogDefinitions>True</AllowDefineLogDefinitions><AllowCompanySetup>True</AllowCompanySetup><AllowConfigureLocalSettings>True</AllowConfigureLocalSettings></Roles></FunctionalGroup>');
INSERT INTO accFunctionalGroupMembership (FunctionalGroupID, UserID)
    SELECT g.ID, u.ID FROM accFunctionalGroup g, accUser u
    WHERE g.Name = 'Administrators' AND u.UserName = 'Administrator';
