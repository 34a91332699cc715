// The card-swipe scan screen on its own: a card reader that types and
// stops, blanks, masking, the short-lived message and the hints.
#include "testsupport/waitFor.h"
#include "windows/scan/jHVScanScreen.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A shown scan screen with a spy on its submits. The spy is declared after the screen because
// members are built in order and it needs a finished screen to connect to. The 20 ms scan interval
// keeps the waits short, and the screen is shown because isVisible is false for the children of a
// hidden window.
struct Screen {
    Screen()
    {
        screen.resize(700, 500);
        screen.show();
        screen.setScanTimerInterval(20);
    }
    jHVScanScreen screen;
    QSignalSpy submitted{&screen, &jHVScanScreen::ScanSubmit};
};

// No Enter is typed at first: the submit must come from the scan timer running out after the last
// key. The blanks around 0042 show that the text is not trimmed on the way.
TEST(ScanScreen, ACardReaderThatStopsWithoutEnterSubmitsOnce)
{
    Screen s;
    QTest::keyClicks(s.screen.txtKeyFieldValueScan, QStringLiteral(" 0042 "));
    EXPECT_TRUE(s.screen.tmrScan->isActive()) << "each key restarts the interval";
    WAIT_FOR_EQ(s.submitted.count(), 1);
    EXPECT_EQ(s.submitted.front().front().toString(), QStringLiteral(" 0042 ")) << "exactly as typed";
    EXPECT_FALSE(s.screen.tmrScan->isActive());
    EXPECT_EQ(s.screen.getText(), QStringLiteral(" 0042 ")) << "the host clears the box";
    // Enter submits at once and stops the timer: no second submit follows.
    s.screen.setText(QString());
    QTest::keyClicks(s.screen.txtKeyFieldValueScan, QStringLiteral("7"));
    QTest::keyClick(s.screen.txtKeyFieldValueScan, Qt::Key_Return);
    // The count runs on from the timer's submit above: 1 and 1 make 2.
    EXPECT_EQ(s.submitted.count(), 2);
    EXPECT_FALSE(s.screen.tmrScan->isActive());
}

// Waiting for the timer to stop, not for a fixed time, shows that it ran out and still sent
// nothing. The button has no such check for blanks, so the same text then goes out unchanged.
TEST(ScanScreen, BlanksAreNeverSubmittedByTheTimerButSubmitSendsThem)
{
    Screen s;
    QTest::keyClicks(s.screen.txtKeyFieldValueScan, QStringLiteral("   "));
    WAIT_FOR_TRUE(!s.screen.tmrScan->isActive());
    EXPECT_EQ(s.submitted.count(), 0);
    QTest::mouseClick(s.screen.cmdSubmitScan, Qt::LeftButton);
    ASSERT_EQ(s.submitted.count(), 1);
    EXPECT_EQ(s.submitted.front().front().toString(), QStringLiteral("   "));
}

// Masking may change only what the box displays; getText and the signal must keep the typed text.
// Key_Enter is the keypad's key, where the other tests press Key_Return, so both are covered.
TEST(ScanScreen, AMaskedEntryStillCarriesTheRealText)
{
    Screen s;
    s.screen.setIsPasswordField(true);
    QTest::keyClicks(s.screen.txtKeyFieldValueScan, QStringLiteral("secret9"));
    EXPECT_NE(s.screen.txtKeyFieldValueScan->displayText(), QStringLiteral("secret9"));
    EXPECT_EQ(s.screen.getText(), QStringLiteral("secret9"));
    QTest::keyClick(s.screen.txtKeyFieldValueScan, Qt::Key_Enter);
    ASSERT_EQ(s.submitted.count(), 1);
    EXPECT_EQ(s.submitted.front().front().toString(), QStringLiteral("secret9"));
    s.screen.setIsPasswordField(false);
    EXPECT_EQ(s.screen.txtKeyFieldValueScan->displayText(), QStringLiteral("secret9"));
}

TEST(ScanScreen, TheMessageGoesByItselfAndSubmittingFoldsTheHints)
{
    Screen s;
    // Set before the message, so that the run setScanMessage starts already uses the short
    // interval.
    s.screen.tmrScanMessage->setInterval(20);
    s.screen.setScanMessage(QStringLiteral("Access Granted"));
    EXPECT_TRUE(s.screen.lblScanMessage->isVisible());
    WAIT_FOR_TRUE(!s.screen.lblScanMessage->isVisible());
    EXPECT_TRUE(s.screen.lblScanMessage->text().isEmpty());
    EXPECT_FALSE(s.screen.tmrScanMessage->isActive());

    s.screen.setScanMessage(QStringLiteral("Check Out Successful"));
    s.screen.setScanMessage(QString());
    EXPECT_FALSE(s.screen.lblScanMessage->isVisible()) << "an empty message hides at once";
    // The timer must stop along with the hidden label; left running, it could cut short a message
    // set soon after.
    EXPECT_FALSE(s.screen.tmrScanMessage->isActive());

    QTest::mouseClick(s.screen.jHLDoNotHaveACard, Qt::LeftButton);
    EXPECT_TRUE(s.screen.areHintsShown());
    s.screen.setScanMessage(QStringLiteral("old"));
    QTest::keyClicks(s.screen.txtKeyFieldValueScan, QStringLiteral("5"));
    QTest::keyClick(s.screen.txtKeyFieldValueScan, Qt::Key_Return);
    EXPECT_FALSE(s.screen.areHintsShown());
    EXPECT_FALSE(s.screen.lblScanMessage->isVisible()) << "a submit clears the message";
    // The submit has folded the hints, so the first click opens them and the second folds them
    // again.
    QTest::mouseClick(s.screen.jHLDoNotHaveACard, Qt::LeftButton);
    QTest::mouseClick(s.screen.jHLDoNotHaveACard, Qt::LeftButton);
    EXPECT_FALSE(s.screen.areHintsShown()) << "the link toggles";
}

TEST(ScanScreen, TheHintsAreAsTallAsTheirLinesWithRoomToSpareBelow)
{
    // At its own size, as it opens, with the hints shown in French (longer
    // notes, wrapped on more lines).
    jHVScanScreen screen;
    // The hints are opened and their texts replaced before the window is shown, so the size it
    // opens with must already allow for the longer notes.
    screen.jHLDoNotHaveACard->click();
    const std::pair<const char*, const char*> notes[] = {
        {"lblManualMethodNotes", "Saisissez l'identifiant de la carte dans la zone de texte ci-dessus et cliquez sur "
                                 "le bouton Valider."},
        {"lblLocateRecordNotes", "Allez dans l'écran Enregistrements et recherchez la fiche de la personne. Vous "
                                 "pourrez ensuite enregistrer son entrée / sa sortie ou imprimer une nouvelle carte."},
        {"lblRegisterNewPersonNotes", "Allez dans l'écran Enregistrements et cliquez sur Nouveau pour inscrire la "
                                      "personne. Vous pourrez ensuite enregistrer son entrée / sa sortie ou imprimer "
                                      "une nouvelle carte."}};
    // The labels are found by object name, so renaming one breaks the test. The literals hold
    // accented letters as UTF-8 bytes, hence fromUtf8.
    for (const auto& [name, text] : notes)
        screen.findChild<QLabel*>(QLatin1String(name))->setText(QString::fromUtf8(text));
    screen.show();
    // Lets the pending layout work finish; heights read earlier might not be the final ones.
    QApplication::processEvents();
    ASSERT_TRUE(screen.areHintsShown());
    // Each heading and note as tall as its lines: the room to spare lies
    // below the last note, not around the texts.
    for (const char* name : {"lblManualMethodTitle", "lblManualMethodNotes", "lblLocateRecordTitle",
                             "lblLocateRecordNotes", "lblRegisterNewPersonTitle", "lblRegisterNewPersonNotes"}) {
        auto* label = screen.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        // heightForWidth gives the height the wrapped text needs at the label's present width, so
        // equality means no slack and no clipped line.
        EXPECT_EQ(label->height(), label->heightForWidth(label->width())) << name;
    }
}

// placeGraphic is called on the class with plain numbers, so the positions are checked without a
// window.
TEST(ScanScreen, ThePicturePositions)
{
    const QSize control(800, 600), picture(200, 100);
    struct Case {
        int32_t position;
        QRect expected;
    };
    // Position 0 fills the control and 1 centres the picture: (800 - 200) / 2 = 300 and (600 -
    // 100) / 2 = 250. Positions 2 to 4 run left to right along the top, 5 to 7 along the bottom,
    // with the right edge at 800 - 200 = 600 and the bottom row at 600 - 100 = 500. Position 8
    // takes only the corner 40, 30 of the rectangle passed in; the size stays the picture's, not
    // 10 by 10.
    const Case cases[] = {
        {0, QRect(0, 0, 800, 600)},   {1, QRect(300, 250, 200, 100)}, {2, QRect(0, 0, 200, 100)},
        {3, QRect(300, 0, 200, 100)}, {4, QRect(600, 0, 200, 100)},   {5, QRect(0, 500, 200, 100)},
        {6, QRect(300, 500, 200, 100)}, {7, QRect(600, 500, 200, 100)}, {8, QRect(40, 30, 200, 100)},
    };
    for (const Case& c : cases) {
        // Names the position in a failure, since all cases share one check.
        SCOPED_TRACE(c.position);
        EXPECT_EQ(jHVScanScreen::placeGraphic(c.position, control, picture, QRect(40, 30, 10, 10)), c.expected);
    }
}

} // namespace
