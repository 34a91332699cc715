// The record services the lower layers use, answered over a document's
// data session on a real SQLite file: the current record's values and
// columns for a draw pass, the print selection and the columns a database
// field may show.
#include "data/modDataRegistration.h"
#include "app/clsZDORecordServices.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDOConnectPrompt.h"
#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "texts/modServices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ApprovingPrompt : infZDOConnectPrompt {
    std::optional<QString> askPassword(const clsZDOAddress&) override { return std::nullopt; }
    bool approveNewSource(const QString&) override { return true; }
};

QString makeFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("cards.db"));
    auto c = std::make_shared<ado::Connection>();
    EXPECT_TRUE(c->open(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True")));
    for (const char* sql : {"CREATE TABLE \"Cardholders\" (\"ID\" INTEGER PRIMARY KEY, \"Last Name\" TEXT, "
                            "\"Photo\" BLOB, \"Issued\" DATE)",
                            "INSERT INTO \"Cardholders\" VALUES (1, 'Smith', NULL, '2024-01-31'), "
                            "(2, 'O''Neil', x'0102', '2020-05-05')"}) {
        ado::Command cmd(c, QString::fromLatin1(sql));
        EXPECT_TRUE(cmd.execute()) << cmd.lastError().toStdString();
    }
    return path;
}

} // namespace

TEST(RecordServices, AnswerOverTheDocumentsSessionRecordset)
{
    modDataRegistration::registerClasses();
    modServices::Service<infZDOConnectPrompt>::install(std::make_shared<ApprovingPrompt>());
    QTemporaryDir dir;
    auto made = std::make_shared<clsZDOSession>();
    made->getAddress()->setDBType(1);
    made->getAddress()->setConnectionSettings(makeFile(dir));
    made->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));

    clsDocument unbound;
    EXPECT_EQ(clsZDORecordDrawServices().sessionRecordset(unbound), nullptr);
    EXPECT_TRUE(clsZDOFieldColumns().columnNames(unbound, false).isEmpty());

    clsDocument doc;
    doc.setZDOSession(made);
    clsZDOSession* session = modZDORecordServices::sessionOf(doc);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(clsZDOFieldColumns().columnNames(doc, false), (QStringList{"ID", "Last Name", "Issued"}));
    // SQLite gives a DATE column as text: it stays in the equipment-label list.
    EXPECT_EQ(clsZDOFieldColumns().columnNames(doc, true), (QStringList{"ID", "Last Name", "Issued"}));

    clsZDORecordDrawServices draw;
    EXPECT_TRUE(draw.isLinkedWithDB(doc));
    auto records = draw.sessionRecordset(doc);
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(clsZDOPrintRecords().recordCount(*records), 2);
    ASSERT_TRUE(clsZDOPrintRecords().setAbsolutePosition(*records, 2));
    EXPECT_EQ(draw.absolutePosition(*records), 2);

    clsDrawContext context;
    clsZDORecordColumns columns;
    clsZDORecordValues values;
    EXPECT_FALSE(columns.hasRecord(context));
    EXPECT_FALSE(values.columnText(context, QStringLiteral("Last Name")).has_value());
    context.getDataSet().setRecords(records);
    EXPECT_TRUE(columns.hasRecord(context));
    EXPECT_EQ(values.columnText(context, QStringLiteral("last name")), QStringLiteral("O'Neil"));
    EXPECT_EQ(values.columnText(context, QStringLiteral("Cardholders.Last Name")), QStringLiteral("O'Neil"));
    EXPECT_FALSE(values.columnText(context, QStringLiteral("Nope")).has_value());
    const auto photo = columns.currentColumn(context, QStringLiteral("Photo"));
    ASSERT_TRUE(photo.has_value());
    EXPECT_TRUE(photo->binary);
    EXPECT_EQ(photo->value.toByteArray(), QByteArray("\x01\x02", 2));
    EXPECT_TRUE(columns.hasColumn(session, QStringLiteral("PHOTO")));
    EXPECT_FALSE(values.hasColumn(nullptr, QStringLiteral("Photo")));

    const auto current = clsZDORecordReader().currentRecord(*records);
    ASSERT_TRUE(current.has_value());
    ASSERT_NE(current->findField(QStringLiteral("Cardholders.Issued")), nullptr);
    EXPECT_EQ(current->findField(QStringLiteral("Cardholders.Issued"))->toString(), QStringLiteral("2020-05-05"));

    // The print selection of the session's recordset.
    records->getSelectionList()->clear();
    records->getSelectionList()->addRange(2, 2);
    EXPECT_EQ(draw.printSelectionCount(doc), 1);
    EXPECT_EQ(draw.printSelectionIndex(doc, 2), 1);
    EXPECT_EQ(draw.printSelectionIndex(doc, 1), 0);
    EXPECT_EQ(clsZDOPrintRecords().selectionItem(doc, 1), 2);
    EXPECT_EQ(clsZDOPrintRecords().selectionItem(doc, 2), 0);
}
