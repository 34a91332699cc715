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

} // namespace
