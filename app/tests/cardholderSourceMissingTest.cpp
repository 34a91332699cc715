// A cardholder group whose database was moved away: a swipe and the
// Records tab name the missing file and its group, instead of calling a
// valid card unknown or the recordset closed.
#include "app/tests/halvernTestSupport.h"

namespace {

class MissingCardholderSource : public HalvernProgram {};

TEST_F(MissingCardholderSource, ASwipeAndTheRecordsTabNameTheMissingDatabase)
{
    {
        frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                                        QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada'), ('8', 'Bob')")},
                                       true);
        ASSERT_TRUE(w);
        // A card that was swiped before the move.
        scan(w, QStringLiteral("8"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        ASSERT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));

        const QString visitors = appData() + QStringLiteral("/visitors.db");
        ASSERT_TRUE(QFile::rename(visitors, appData() + QStringLiteral("/elsewhere.db")));
        // The desk loads the group again (as after Company Setup or a
        // restart).
        w->cboCardSource->setCurrentIndex(-1);
        w->reloadUI();
        const QString missing = QStringLiteral("The cardholder database %1 of the group \"Visitors\" cannot be found: it "
                                               "has been moved, renamed or deleted. Put it back, or choose its new place "
                                               "in Company Setup.")
                                    .arg(visitors);
        modMessageBox::recorder().clear();
        scan(w, QStringLiteral("7"));
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].text.toStdString(), missing.toStdString());
        EXPECT_NE(w->lblScanMessage->text(), QStringLiteral("Not a valid Cardholder ID."));
        EXPECT_FALSE(w->cmdCheckIn->isEnabled());
        w->selectTab(frmHalvern::PersonRecords);
        EXPECT_EQ(w->edtRecords->lblFootnote->text().toStdString(), missing.toStdString());
        EXPECT_EQ(personLog(QStringLiteral("CardHolderID")), "8") << "nothing logged for the card that was not read";
    }
}

// A group whose design links its table by name, as the designer saves it:
// once the table is renamed in the file, a swipe names the table as
// missing and the renamed table's cardholders are not read in its place.
TEST_F(MissingCardholderSource, AGroupsTableGoneFromItsFileIsNamedAndNoOtherTableIsRead)
{
    frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                                    QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada')")},
                                   true);
    ASSERT_TRUE(w);
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    QByteArray design;
    {
        clsDocument document;
        const auto session = document.getZDOSession();
        ASSERT_TRUE(session->readObject(
            QStringLiteral("<ZDOSession><Address><DBType>10</DBType>\r\n<ConnectionSettings>Provider=SQLite;Data "
                           "Source=%1</ConnectionSettings>\r\n</Address>\r\n</ZDOSession>\r\n")
                .arg(visitors)));
        session->getCommand()->setLinkedTable(QStringLiteral("Visitors"));
        ASSERT_EQ(session->getCommand()->getCommandType(), 2);
        ASSERT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("Visitors"));
        const QString path = QDir::temp().filePath(QStringLiteral("linked-%1.kvq").arg(QCoreApplication::applicationPid()));
        ASSERT_TRUE(modDocumentFile::saveDocument(document, path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        design = f.readAll();
        f.remove();
    }
    runSql(modFilePathsCommon::getAdminDBPath(), {QStringLiteral("UPDATE resCardSource SET Document = ? WHERE ID = 3")},
           {{design}});
    runSql(visitors, {QStringLiteral("ALTER TABLE Visitors RENAME TO Guests")});
    w->cboCardSource->setCurrentIndex(-1);
    w->reloadUI();
    modMessageBox::recorder().clear();
    scan(w, QStringLiteral("7"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("The data source has no table or view named \"Visitors\".")))
        << shown()[0].text.toStdString();
    EXPECT_NE(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
    EXPECT_FALSE(w->cmdCheckIn->isEnabled());
}

} // namespace
