#pragma once
// Records a draw pass or a print job stands on, read as the programs read
// them: a SQLite file opened through a data session linked to its table,
// either "People" with rows "ID" 1..n and "Name" ("Name 1", ...), or "Row"
// with one record of the given columns. Every row is selected for printing.
// The recordset shares the session's life.
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

namespace testrecords {

// The table made by the statements in a new file of the folder, read
// through a session linked to it.
inline std::shared_ptr<clsZDORecordset> recordsOf(const QString& folder, const QString& table,
                                                  const QStringList& statements)
{
    modDataRegistration::registerClasses();
    const QString path = folder + QStringLiteral("/") + table + QStringLiteral(".db");
    {
        auto c = std::make_shared<ado::Connection>();
        EXPECT_TRUE(c->open(QStringLiteral("Data Source=\"%1\";Create=True").arg(path)));
        for (const QString& sql : statements)
            EXPECT_TRUE(ado::Command(c, sql).execute()) << sql.toStdString();
    }
    auto session = std::make_shared<clsZDOSession>();
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(path);
    session->getCommand()->setLinkedTable(table);
    EXPECT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
    auto* records = dynamic_cast<clsZDORecordset*>(session->getRecordset());
    EXPECT_NE(records, nullptr);
    if (!records)
        return nullptr;
    records->getSelectionList()->clear();
    if (records->getRecordCount() > 0)
        records->getSelectionList()->addRange(1, records->getRecordCount());
    return std::shared_ptr<clsZDORecordset>(session, records);
}

inline std::shared_ptr<clsZDORecordset> peopleRecords(const QString& folder, int32_t rows)
{
    QStringList statements{QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT)")};
    for (int32_t i = 1; i <= rows; ++i)
        statements << QStringLiteral("INSERT INTO People VALUES (%1, 'Name %1')").arg(i);
    return recordsOf(folder, QStringLiteral("People"), statements);
}

// One record of text columns, standing on it; no columns gives a record
// with only its key.
inline std::shared_ptr<clsZDORecordset> oneRecord(const QString& folder,
                                                  const QList<QPair<QString, QVariant>>& columns)
{
    QString create = QStringLiteral("CREATE TABLE Row (RowKey INTEGER PRIMARY KEY");
    QString insert = QStringLiteral("INSERT INTO Row VALUES (1");
    for (const auto& [name, value] : columns) {
        create += QStringLiteral(", \"%1\" %2").arg(name, value.typeId() == QMetaType::QByteArray
                                                               ? QStringLiteral("BLOB")
                                                               : QStringLiteral("TEXT"));
        insert += value.typeId() == QMetaType::QByteArray
                      ? QStringLiteral(", x'%1'").arg(QString::fromLatin1(value.toByteArray().toHex()))
                      : QStringLiteral(", '%1'").arg(value.toString().replace(u'\'', QStringLiteral("''")));
    }
    auto records = recordsOf(folder, QStringLiteral("Row"), {create + u')', insert + u')'});
    if (records) {
        EXPECT_TRUE(records->moveToFirstRecord());
    }
    return records;
}

} // namespace testrecords
