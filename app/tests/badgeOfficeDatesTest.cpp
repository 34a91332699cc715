// A badge office's CSV export with birth dates written day first
// (25/12/1961): how the dates read in Database Setup's list and form, on
// the card's preview and on the printed card (a PDF read back by poppler),
// and how the Text File Format dialog names the file's character set.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/nameCard.h"
#include "app/tests/recordListHeaderMenu.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBNavigator.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordView.h"
#include "records/format/frmZDOColumnFormatText.h"
#include "records/forms/jRecordItem.h"
#include "records/list/clsRecordPageModel.h"
#include "records/textfile/frmZDODefineTextFormat.h"
#include "templates/preview/jDocumentPreview.h"
#include "testsupport/defaultLocale.h"
#include "testsupport/pdfPages.h"
#include "testsupport/waitFor.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QCheckBox>
#include <QMap>
#include <QTableView>
#include <QToolButton>

#include <optional>
#include <QTemporaryDir>

namespace {

class BadgeOfficeDates : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        // A user whose own dates are written month first.
        monthFirst.emplace(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        monthFirst.reset();
        DesignerWindowFixture::TearDown();
    }

    // The export, UTF-8 without a byte-order mark and without a schema.ini.
    QString writeExport()
    {
        const QString csv = dir.filePath(QStringLiteral("staff.csv"));
        QFile file(csv);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ID,Name,Born\r\n"
                   "E0001,Ana Pérez,25/12/1961\r\n"
                   "E0002,Zoë Brandt,02/02/1961\r\n"
                   "E0003,Åsa Lind,13/01/1970\r\n");
        return csv;
    }

    // A new card bound to the export, showing the name and the birth date.
    frmOUDoc* staffCard(const QString& csv)
    {
        frmOUDoc* w = newCard();
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        const auto session = w->getDocumentData()->getZDOSession();
        session->getAddress()->setDBType(3);
        session->getAddress()->setConnectionSettings(csv);
        session->getCommand()->setLinkedTable(QFileInfo(csv).fileName());
        EXPECT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
        designFieldsCard(*w->getDocumentData(), QStringLiteral("<<Name>> born <<Born>>"),
                         {QStringLiteral("Name"), QStringLiteral("Born")}, 8);
        return w;
    }

    // The export with a schema.ini that declares Born a DateTime column read
    // month first: two cells the pattern cannot read (a day first, a 31st
    // of February) and two it reads.
    static constexpr const char* declaredExport = "ID,Name,Born\r\n"
                                                  "E0001,Ana Pérez,12/25/1961\r\n"
                                                  "E0002,Zoë Brandt,25/12/1961\r\n"
                                                  "E0003,Åsa Lind,2/31/1961\r\n"
                                                  "E0004,Bo Berg,1/13/1970\r\n";
    QString writeDeclaredExport()
    {
        const QString csv = dir.filePath(QStringLiteral("staff.csv"));
        const QByteArray ini = "[staff.csv]\r\nColNameHeader=True\r\nFormat=CSVDelimited\r\nDateTimeFormat=M/d/yyyy\r\n"
                               "Col1=ID Text Width 10\r\nCol2=Name Text Width 40\r\nCol3=Born DateTime\r\n";
        for (const auto& [name, bytes] :
             {std::pair{csv, QByteArray(declaredExport)}, std::pair{dir.filePath(QStringLiteral("schema.ini")), ini}}) {
            QFile file(name);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        return csv;
    }

    std::optional<DefaultLocale> monthFirst;
    QTemporaryDir dir;
};

// The record list's cells of a column, by record number.
QMap<int, QString> listed(jDBEditor* editor, const QString& column)
{
    clsRecordPageModel* model = editor->listModel();
    QMap<int, QString> cells;
    if (!model)
        return cells;
    const int section = model->columnOfName(column);
    for (int r = 0; r < model->rowCount(); ++r)
        cells.insert(model->index(r, clsRecordPageModel::kNumberColumn).data().toInt(),
                     model->index(r, section).data().toString());
    return cells;
}

// Field Format on the column's heading: a text column entered as a date,
// shown as a date alone.
void formatAsDate(jDBEditor* editor, const QString& column)
{
    bool filled = false;
    whenDialogShows<frmZDOColumnFormatText>([&](frmZDOColumnFormatText* d) {
        d->SSTab1->setCurrentIndex(2);
        QApplication::processEvents();
        d->chkEnableFormatting->click();
        d->cboDataEntryType->setCurrentIndex(2);
        emit d->cboDataEntryType->activated(2);
        d->cboDateTimeOption->setCurrentIndex(1);
        emit d->cboDateTimeOption->activated(1);
        filled = true;
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    chooseFirstHeaderMenuItem(editor, column);
    WAIT_FOR_TRUE(filled);
}

// A user who writes dates month first reads a file whose dates are written
// day first: Field Format > Date and Time, then the file's date pattern
// set to dd/MM/yyyy in Text File Format (where the character set shown is
// the one the file is read in). Every date then shows in the user's form
// alike in the list, the form, the card preview and the printed card.
TEST_F(BadgeOfficeDates, DayFirstDatesReadByTheFilesPatternShowAlikeInListFormPreviewAndCard)
{
    frmOUDoc* w = staffCard(writeExport());
    ASSERT_TRUE(w);
    const QMap<int, QString> expected{{1, QStringLiteral("12/25/1961")}, {2, QStringLiteral("2/2/1961")},
                                      {3, QStringLiteral("1/13/1970")}};
    inDatabaseSetupWindow([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        setup->mnuSpreadsheetView->trigger();
        QApplication::processEvents();
        formatAsDate(editor, QStringLiteral("Born"));
        QString characterSet;
        bool format = false;
        whenDialogShows<frmZDODefineTextFormat>([&](frmZDODefineTextFormat* f) {
            format = true;
            characterSet = f->cboCharacterSet->currentText();
            f->SSTab1->setCurrentIndex(frmZDODefineTextFormat::DateTab);
            QApplication::processEvents();
            const int dayFirst = f->cboDateFormat->findData(7);
            ASSERT_GE(dayFirst, 0);
            f->cboDateFormat->setCurrentIndex(dayFirst);
            emit f->cboDateFormat->activated(dayFirst);
            EXPECT_EQ(f->txtDateFormat->text(), QStringLiteral("dd/MM/yyyy"));
            QTest::mouseClick(f->cmdOK, Qt::LeftButton);
            if (f->isVisible()) {
                ADD_FAILURE() << "Text File Format stayed open";
                f->cmdCancel->click();
            }
        });
        QTest::mouseClick(setup->cmdTextFormat, Qt::LeftButton);
        WAIT_FOR_TRUE(format);
        QApplication::processEvents();
        EXPECT_EQ(characterSet, QStringLiteral("UTF-8")) << "the file is read as UTF-8";

        EXPECT_EQ(listed(editor, QStringLiteral("Born")), expected);
        setup->mnuSingleRecordView->trigger();
        editor->moveToFirst();
        QApplication::processEvents();
        jRecordView* form = editor->jRecordData1->jrvRecordsControl;
        const auto records = w->getDocumentData()->getSessionRecordset();
        const auto* view = dynamic_cast<const clsZDORecordView*>(w->getDocumentData()->getZDOSession()->getRecordView());
        ASSERT_TRUE(records && view);
        std::vector<QImage> previews;
        for (int number = 1; number <= 3; ++number) {
            SCOPED_TRACE(number);
            if (number > 1)
                QTest::mouseClick(editor->jDBNavigator1->cmdNext, Qt::LeftButton);
            QApplication::processEvents();
            jRecordItem* born = form->item(QStringLiteral("Born"));
            ASSERT_TRUE(born);
            EXPECT_EQ(born->getText(), expected[number]);
            // The preview draws the record the form shows, its date as
            // the form shows it.
            EXPECT_EQ(view->getFormattedData(QStringLiteral("Born"), records->getFieldValue(QStringLiteral("Born"))),
                      expected[number]);
            const QImage preview = form->jDocumentPreview1->picPreview->pixmap().toImage();
            ASSERT_FALSE(preview.isNull());
            for (const QImage& earlier : previews)
                EXPECT_FALSE(preview == earlier) << "the preview shows an earlier record";
            previews.push_back(preview);
        }
    });
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    printEveryRecordToPdf(w, pdf);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 3);
    const char* names[] = {"Ana Pérez", "Zoë Brandt", "Åsa Lind"};
    for (int number = 1; number <= 3; ++number) {
        const QString page = pages[number - 1].simplified();
        EXPECT_TRUE(page.contains(QString::fromUtf8(names[number - 1]))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("born ") + expected[number])) << page.toStdString();
    }
}

// Field Format > Date and Time over day-first texts the user's own form
// cannot read: they show without a date, and that is told once, naming
// the first record, the field and its text, in the user's language.
TEST_F(BadgeOfficeDates, ADateTheFormCannotReadIsToldOnceNamingTheRecordAndField)
{
    frmOUDoc* w = staffCard(writeExport());
    ASSERT_TRUE(w);
    modMessageBox::recorder().clear();
    inDatabaseSetupWindow([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        setup->mnuSpreadsheetView->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(shown().empty());
        formatAsDate(editor, QStringLiteral("Born"));
        WAIT_FOR_TRUE(!shown().empty());
        setup->mnuSingleRecordView->trigger();
        editor->moveToFirst();
        QApplication::processEvents();
        setup->mnuSpreadsheetView->trigger();
        QApplication::processEvents();
        const QMap<int, QString> cells = listed(editor, QStringLiteral("Born"));
        EXPECT_EQ(cells.value(1), QString());
        EXPECT_EQ(cells.value(2), QStringLiteral("2/2/1961"));
    });
    const auto told = shown();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().text.toStdString(),
              "Record 1: \"Born\" holds \"25/12/1961\", which cannot be read as a date in the form M/d/yyyy. "
              "It is shown without a date.");
}

} // namespace

namespace {

// The declared export opened by Database Setup.
TEST_F(BadgeOfficeDates, DeclaredDatesThePatternCannotReadAreToldOnceWhenTheFileOpens)
{
    const QString csv = writeDeclaredExport();
    const QByteArray content = declaredExport;
    modMessageBox::recorder().clear();
    frmOUDoc* w = staffCard(csv);
    ASSERT_TRUE(w);
    QMap<int, QString> cells;
    inDatabaseSetupWindow([&](frmDBSetup* setup) {
        setup->mnuSpreadsheetView->trigger();
        WAIT_FOR_TRUE(!shown().empty());
        cells = listed(setup->jDBEditor1, QStringLiteral("Born"));
    });
    const auto told = shown();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().text.toStdString(),
              "Record 2: \"Born\" holds \"25/12/1961\", which cannot be read as a date in the form M/d/yyyy. "
              "It is shown without a date.");
    EXPECT_EQ(cells.value(2), QString());
    EXPECT_EQ(cells.value(3), QString());
    EXPECT_FALSE(cells.value(1).isEmpty());
    EXPECT_FALSE(cells.value(4).isEmpty());
    // Told once per open: Database Setup again over the same open tells nothing.
    inDatabaseSetupWindow([&](frmDBSetup* setup) { setup->mnuSpreadsheetView->trigger(); });
    QApplication::processEvents();
    EXPECT_EQ(shown().size(), 1u);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content) << "the file is only read";
}

// The declared export's cards printed, with no records window opened
// first: the dates the pattern cannot read print blank, and that is told
// once for the file's open, by the print, not once for every card, and
// not again by a second print over the same open.
TEST_F(BadgeOfficeDates, DeclaredDatesThePatternCannotReadAreToldOnceWhenTheCardsPrint)
{
    const QString csv = writeDeclaredExport();
    frmOUDoc* w = staffCard(csv);
    ASSERT_TRUE(w);
    modMessageBox::recorder().clear();
    const std::string notice = "Record 2: \"Born\" holds \"25/12/1961\", which cannot be read as a date in the form "
                               "M/d/yyyy. It is shown without a date.";
    const auto notices = [&] {
        int n = 0;
        for (const auto& box : shown())
            n += box.text.toStdString() == notice;
        return n;
    };
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    printEveryRecordToPdf(w, pdf);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[1].simplified().contains(QStringLiteral("Zoë Brandt born"))) << pages[1].toStdString();
    EXPECT_EQ(notices(), 1);
    printEveryRecordToPdf(w, dir.filePath(QStringLiteral("again.pdf")));
    EXPECT_EQ(pdfPageTexts(dir.filePath(QStringLiteral("again.pdf"))).size(), 4);
    EXPECT_EQ(notices(), 1) << "told once per open";
}

} // namespace
