#pragma once
// The statements on the company file's table prdBlock. Every value is a
// "?" placeholder that the caller binds, in the order the comment gives;
// the statements are plain SQL that SQLite and PostgreSQL both accept.
#include <QString>

namespace modAdminQueriesPrd {

// (UserID)
QString getAdmPrdQueryBlockForUserIDCommandString();
// (LocationID)
QString getAdmPrdQueryBlockForLocationIDCommandString();
// (LocationID, UserID)
QString getAdmPrdQueryBlockForLocationAndUserCommandString();
// (BlockID)
QString getAdmPrdQueryBlockForBlockIDCommandString();
// (BlockID)
QString getAdmPrdDeleteBlockCommandString();
// (LocationID, UserID)
QString getAdmPrdDeleteBlockForLocationAndUserCommandString();
// (LocationID, UserID, Blob)
QString getAdmPrdInsertBlockCommandString();
// (LocationID, UserID, Blob, LocationID, UserID): adds the row only while
// the pair has none, in one statement, so two workstations adding the same
// missing row at once leave one row.
QString getAdmPrdInsertMissingBlockCommandString();
// (LocationID, UserID, Blob, BlockID): rewrites the row and counts its
// version up.
QString getAdmPrdUpdateBlockCommandString();
// (LocationID, UserID, Blob, BlockID, Version): the same, only while the
// row still has the version that was read.
QString getAdmPrdUpdateBlockIfVersionCommandString();
// Older company files lack the column Version: (LocationID, UserID, Blob,
// BlockID) and (LocationID, UserID, Blob, BlockID, Blob as read, 1 when
// that was null or empty else 0).
QString getAdmPrdUpdateBlockWithoutVersionCommandString();
QString getAdmPrdUpdateBlockIfBlobCommandString();

} // namespace modAdminQueriesPrd
