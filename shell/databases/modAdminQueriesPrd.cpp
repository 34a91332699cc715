/*
 * Supplies the SQL text for reading, adding, changing and deleting prdBlock rows; running it and
 * binding the values is left to the caller. A block is found by its BlockID or by its location and
 * user. The updates come in pairs, one unconditional and one that also checks that the row is
 * still as it was read.
 */
#include "shell/databases/modAdminQueriesPrd.h"

namespace modAdminQueriesPrd {

QString getAdmPrdQueryBlockForUserIDCommandString()
{
    return QStringLiteral("SELECT * FROM prdBlock WHERE UserID = ? ORDER BY BlockID");
}

QString getAdmPrdQueryBlockForLocationIDCommandString()
{
    return QStringLiteral("SELECT * FROM prdBlock WHERE LocationID = ? ORDER BY BlockID");
}

QString getAdmPrdQueryBlockForLocationAndUserCommandString()
{
    return QStringLiteral("SELECT * FROM prdBlock WHERE LocationID = ? AND UserID = ? ORDER BY BlockID");
}

QString getAdmPrdQueryBlockForBlockIDCommandString()
{
    return QStringLiteral("SELECT * FROM prdBlock WHERE BlockID = ?");
}

QString getAdmPrdDeleteBlockCommandString()
{
    return QStringLiteral("DELETE FROM prdBlock WHERE BlockID = ?");
}

QString getAdmPrdDeleteBlockForLocationAndUserCommandString()
{
    return QStringLiteral("DELETE FROM prdBlock WHERE LocationID = ? AND UserID = ?");
}

QString getAdmPrdInsertBlockCommandString()
{
    return QStringLiteral("INSERT INTO prdBlock (LocationID, UserID, Blob) VALUES (?, ?, ?)");
}

QString getAdmPrdInsertMissingBlockCommandString()
{
    // The SELECT yields one row of bound values, or none once the pair exists, so a repeat adds
    // nothing and raises no error.
    return QStringLiteral("INSERT INTO prdBlock (LocationID, UserID, Blob) SELECT ?, ?, ? "
                          "WHERE NOT EXISTS (SELECT 1 FROM prdBlock WHERE LocationID = ? AND UserID = ?)");
}

QString getAdmPrdUpdateBlockCommandString()
{
    return QStringLiteral("UPDATE prdBlock SET LocationID = ?, UserID = ?, Blob = ?, Version = Version + 1 "
                          "WHERE BlockID = ?");
}

QString getAdmPrdUpdateBlockIfVersionCommandString()
{
    // If another save has moved Version from 4 to 5, a writer still holding 4 changes no rows, and
    // only the affected-row count shows it.
    return QStringLiteral("UPDATE prdBlock SET LocationID = ?, UserID = ?, Blob = ?, Version = Version + 1 "
                          "WHERE BlockID = ? AND Version = ?");
}

QString getAdmPrdUpdateBlockWithoutVersionCommandString()
{
    return QStringLiteral("UPDATE prdBlock SET LocationID = ?, UserID = ?, Blob = ? WHERE BlockID = ?");
}

QString getAdmPrdUpdateBlockIfBlobCommandString()
{
    // In SQL, comparing NULL with "=" is never true, so a row whose Blob is NULL matches only
    // through the final flag of 1.
    return QStringLiteral("UPDATE prdBlock SET LocationID = ?, UserID = ?, Blob = ? "
                          "WHERE BlockID = ? AND (Blob = ? OR (Blob IS NULL AND ? = 1))");
}

} // namespace modAdminQueriesPrd
