// Text File Format over real text files: what the pages set reaches
// schema.ini on Ok and is read back by the text source, the preview reads
// the records with the settings shown, Cancel puts schema.ini back byte for
// byte (or removes it when there was none), filling the pages never runs a
// change handler, and the checks stop Ok on the page that needs a value.
#include "testsupport/waitFor.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/sources/modZDODBTypeText.h"
#include "data/sources/modZDOFileImport.h"
#include "platform/ado/adoConnection.h"
#include "records/list/clsRecordPageModel.h"
#include "records/list/jRecordSelector.h"
#include "records/textfile/frmZDODefineTextFormat.h"
#include "shell/help/modHelp.h"
#include "shell/tests/modalDriver.h"
#include "templates/viewer/frmViewContents.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modTextsDialogs.h"
#include "widgets/controls/jSpinText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The first records of a file as the text source reads it now.
struct Read {
    bool ok = false;
    QStringList columns;
    QList<QVariantList> rows;
};

Read readThroughSource(const QString& path)
{
    Read r;
    ado::Connection memory;
    if (!memory.open(QStringLiteral("Data Source=:memory:")) || !modZDOFileImport::importTextFile(path, memory, nullptr))
        return r;
    QSqlQuery q(memory.database());
    if (!q.exec(QStringLiteral("SELECT * FROM %1").arg(memory.dialect().quote(QFileInfo(path).fileName()))))
        return r;
    for (int c = 0; c < q.record().count(); ++c)
        r.columns << q.record().fieldName(c);
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < r.columns.size(); ++c)
            row << q.value(c);
        r.rows << row;
    }
    r.ok = true;
    return r;
}

class TextFileFormat : public ::testing::Test {
public:
    void SetUp() override
    {
        csv = dir.filePath(QStringLiteral("people.csv"));
        ini = dir.filePath(QStringLiteral("schema.ini"));
        writeFile(csv, "\"Name\";\"Visits\";\"Born\"\r\n\"O;Neil\";3;24.12.1990\r\n\"Ann\";12;01.02.2000\r\n");
        modMessageBox::recorder().clear();
        modTextsDialogs::setInputBox([this](const QString&, const QString& title, const QString& proposed, QString& answer) {
            asked.push_back({title, proposed});
            if (names.empty())
                return false;
            answer = names.front();
            names.pop_front();
            return true;
        });
    }
    void TearDown() override { modTextsDialogs::setInputBox({}); }

    // Adds a field through the Add button and gives it a type (and width).
    void addField(frmZDODefineTextFormat& d, const QString& name, int32_t type, int width = 0)
    {
        names.push_back(name);
        QTest::mouseClick(d.cmdAdd, Qt::LeftButton);
        d.cboFieldType->setCurrentIndex(d.cboFieldType->findData(type));
        if (width > 0)
            d.jstFieldWidth->txtSpin->setText(QString::number(width));
    }

    // What a user sets: a header, ";" between fields, texts between '"',
    // day-first dates and three typed fields.
    void define(frmZDODefineTextFormat& d)
    {
        d.chkColumnHeaderPresent->setChecked(true);
        d.cboTextFormat->setCurrentIndex(2);
        d.txtDelimiterCharacter->setText(QStringLiteral(";"));
        d.cboTextIdentifier->setCurrentIndex(0);
        d.chkCustomDateFormat->setChecked(true);
        d.txtDateFormat->setText(QStringLiteral("dd.MM.yyyy"));
        addField(d, QStringLiteral("Name"), 202);
        addField(d, QStringLiteral("Visits"), 3);
        addField(d, QStringLiteral("Born"), 7);
    }

    static QString previewCell(frmZDODefineTextFormat& d, int row, int column)
    {
        const auto* model = d.jRecordSelector1->listModel();
        // The list's first columns hold the check boxes and the numbers.
        return model ? model->index(row, column + clsRecordPageModel::kFirstDataColumn).data().toString() : QString();
    }
    static int previewRows(frmZDODefineTextFormat& d)
    {
        return d.jRecordSelector1->table() ? d.jRecordSelector1->table()->rowCount() : -1;
    }

    QTemporaryDir dir;
    QString csv;
    QString ini;
    std::deque<QString> names;
    std::vector<std::pair<QString, QString>> asked;
};

TEST_F(TextFileFormat, CancelAfterPreviewPutsTheOldSchemaBackByteForByte)
{
    const QByteArray before = "; kept as it is\r\n[other.csv]\r\nFormat=TabDelimited\r\n\r\n";
    writeFile(ini, before);
    {
        frmZDODefineTextFormat d;
        ASSERT_TRUE(d.initialize(QStringLiteral("  ") + csv + QStringLiteral(" ")));
        EXPECT_EQ(d.txtTextFileName->text(), csv);
        EXPECT_EQ(d.SSTab1->currentIndex(), frmZDODefineTextFormat::FormatTab);
        define(d);
        // Nothing reaches the file before the preview.
        EXPECT_EQ(readAll(ini), before);
        ASSERT_TRUE(d.preview());
        ASSERT_EQ(previewRows(d), 2);
        EXPECT_EQ(previewCell(d, 0, 0), "O;Neil");
        EXPECT_NE(readAll(ini), before);
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(d.getExitStatus());
        EXPECT_EQ(readAll(ini), before);
    }

    // With no schema.ini before, Cancel (or the close box) leaves none.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        QFile::remove(ini);
        frmZDODefineTextFormat again;
        ASSERT_TRUE(again.initialize(csv));
        define(again);
        EXPECT_TRUE(again.preview());
        EXPECT_TRUE(QFile::exists(ini));
        again.show();
        if (closeBox)
            again.close();
        else
            QTest::mouseClick(again.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(ini));
    }

    // A text file gone while the dialog is open: Cancel leaves schema.ini.
    frmZDODefineTextFormat gone;
    ASSERT_TRUE(gone.initialize(csv));
    define(gone);
    ASSERT_TRUE(gone.preview());
    const QByteArray written = readAll(ini);
    ASSERT_TRUE(QFile::remove(csv));
    QTest::mouseClick(gone.cmdCancel, Qt::LeftButton);
    EXPECT_EQ(readAll(ini), written);
}

TEST_F(TextFileFormat, OkWritesASchemaTheDataLayerReadsWithItsTypes)
{
    frmZDODefineTextFormat d;
    // Its Help opens the text-format topic, not the default one.
    EXPECT_EQ(modHelp::getHelpContextIDForForm(&d), 62);
    ASSERT_TRUE(d.initialize(csv));
    // The file is named in its box; the title stays the dialog's own.
    EXPECT_EQ(d.windowTitle(), "Text File Format");
    EXPECT_EQ(d.txtTextFileName->text(), csv);
    define(d);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    ASSERT_TRUE(d.getExitStatus());

    ado::Connection memory;
    ASSERT_TRUE(memory.open(QStringLiteral("Data Source=:memory:")));
    QString error;
    ASSERT_TRUE(modZDOFileImport::importTextFile(csv, memory, &error)) << error.toStdString();
    QSqlQuery q(memory.database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT \"Name\", \"Visits\", \"Born\" FROM \"people.csv\" ORDER BY \"Visits\" DESC")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Ann");
    // Compared as numbers: 12 before 3.
    EXPECT_EQ(q.value(1).toInt(), 12);
    EXPECT_EQ(q.value(2).toDate(), QDate(2000, 2, 1));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "O;Neil");
    EXPECT_EQ(q.value(2).toDate(), QDate(1990, 12, 24));

    // The dialog opens again on what was saved.
    frmZDODefineTextFormat reopened;
    ASSERT_TRUE(reopened.initialize(csv));
    EXPECT_TRUE(reopened.chkColumnHeaderPresent->isChecked());
    EXPECT_EQ(reopened.cboTextFormat->currentIndex(), 2);
    EXPECT_EQ(reopened.txtDelimiterCharacter->text(), ";");
    EXPECT_TRUE(reopened.chkCustomDateFormat->isChecked());
    EXPECT_EQ(reopened.txtDateFormat->text(), "dd.MM.yyyy");
    ASSERT_EQ(reopened.lstFields->count(), 3);
    EXPECT_EQ(reopened.lstFields->item(2)->text(), "Born");
}

// Each page's settings, set as a user sets them, reach schema.ini on Ok:
// the text source reads the file with them, and the schema read back holds
// them.
TEST_F(TextFileFormat, PageSettingsReachSchemaIniAndTheTextSource)
{
    using Set = std::function<void(TextFileFormat&, frmZDODefineTextFormat&)>;
    using Check = std::function<void(const clsTextSchema&, const Read&, const QByteArray& iniText)>;
    struct Case {
        const char* name;
        QByteArray file;
        Set set;
        Check check;
    };
    const auto semicolons = [](TextFileFormat& t, frmZDODefineTextFormat& d) {
        d.chkColumnHeaderPresent->setChecked(true);
        d.cboTextFormat->setCurrentIndex(2);
        d.txtDelimiterCharacter->setText(QStringLiteral(";"));
        t.addField(d, QStringLiteral("Name"), 202);
    };
    const Case cases[] = {
        {"decimal comma", "Name;Amount\r\nAnn;3,5\r\nRaj;12,25\r\n",
         [&](TextFileFormat& t, frmZDODefineTextFormat& d) {
             semicolons(t, d);
             t.addField(d, QStringLiteral("Amount"), 5);
             d.SSTab1->setCurrentIndex(frmZDODefineTextFormat::NumberTab);
             d.cboNumDecimalSymbol->setCurrentIndex(1);
             d.jstNumberDecimalDigits->txtSpin->setText(QStringLiteral("3"));
             d.chkNumLeadingZero->setChecked(false);
         },
         [](const clsTextSchema& s, const Read& r, const QByteArray&) {
             EXPECT_EQ(s.getNumberDecimalSymbol(), ",");
             EXPECT_EQ(s.getNumberDecimalDigits(), 3);
             EXPECT_FALSE(s.getNumberLeadingZero());
             ASSERT_EQ(r.rows.size(), 2);
             EXPECT_DOUBLE_EQ(r.rows[0][1].toDouble(), 3.5);
             EXPECT_DOUBLE_EQ(r.rows[1][1].toDouble(), 12.25);
         }},
        {"thousands point and an other decimal symbol", "Name;Amount\r\nAnn;1.234'5\r\n",
         [&](TextFileFormat& t, frmZDODefineTextFormat& d) {
             semicolons(t, d);
             t.addField(d, QStringLiteral("Amount"), 6);
             d.cboThousandSymbol->setCurrentIndex(0);
             d.cboCurrDecimalSymbol->setCurrentIndex(3);
             EXPECT_FALSE(d.txtCurrDecimalSymbol->isHidden());
             // Digits typed into the box are not part of the symbol.
             d.txtCurrDecimalSymbol->setText(QStringLiteral("7'"));
         },
         [](const clsTextSchema& s, const Read& r, const QByteArray&) {
             EXPECT_EQ(s.getCurrencyThousandSymbol(), ".");
             EXPECT_EQ(s.getCurrencyDecimalSymbol(), "'");
             ASSERT_EQ(r.rows.size(), 1);
             EXPECT_DOUBLE_EQ(r.rows[0][1].toDouble(), 1234.5);
         }},
        {"currency format", "Name;Amount\r\nAnn;EUR12\r\n",
         [&](TextFileFormat& t, frmZDODefineTextFormat& d) {
             semicolons(t, d);
             t.addField(d, QStringLiteral("Amount"), 6);
             d.SSTab1->setCurrentIndex(frmZDODefineTextFormat::CurrencyTab);
             d.txtCurrencySymbol->setText(QStringLiteral("1EUR"));
             d.jstCurrencyDecimalDigits->txtSpin->setText(QStringLiteral("4"));
             d.cboCurrPositiveFormat->setCurrentIndex(3);
             d.cboCurrNegativeFormat->setCurrentIndex(15);
         },
         [](const clsTextSchema& s, const Read& r, const QByteArray&) {
             EXPECT_EQ(s.getCurrencySymbol(), "EUR");
             EXPECT_EQ(s.getCurrencyDecimalDigits(), 4);
             EXPECT_EQ(s.getCurrencyPositiveFormat(), 3);
             EXPECT_EQ(s.getCurrencyNegativeFormat(), 15);
             ASSERT_EQ(r.rows.size(), 1);
             EXPECT_DOUBLE_EQ(r.rows[0][1].toDouble(), 12.0);
         }},
        {"custom date format", "Name;Born\r\nAnn;1990-24-12\r\n",
         [&](TextFileFormat& t, frmZDODefineTextFormat& d) {
             semicolons(t, d);
             t.addField(d, QStringLiteral("Born"), 7);
             d.SSTab1->setCurrentIndex(frmZDODefineTextFormat::DateTab);
             d.chkCustomDateFormat->setChecked(true);
             // Written loosely, stored normalised.
             d.txtDateFormat->setText(QStringLiteral("YYYY-DD-mm"));
         },
         [](const clsTextSchema& s, const Read& r, const QByteArray&) {
             EXPECT_EQ(s.getDateTimeFormat(), "yyyy-dd-MM");
             ASSERT_EQ(r.rows.size(), 1);
             EXPECT_EQ(r.rows[0][1].toDate(), QDate(1990, 12, 24));
         }},
        {"a date format from the list", "Name;Born\r\nAnn;24-Dec-90\r\n",
         [&](TextFileFormat& t, frmZDODefineTextFormat& d) {
             semicolons(t, d);
             t.addField(d, QStringLiteral("Born"), 7);
             d.chkCustomDateFormat->setChecked(false);
             d.cboDateFormat->setCurrentIndex(8);
         },
         [](const clsTextSchema& s, const Read&, const QByteArray&) {
             EXPECT_EQ(s.getDateTimeFormat(), "dd-MMM-yy");
         }},
        {"ANSI character set", "Name;Town\r\nAnn;K\xf6ln\r\n",
         [&](TextFileFormat& t, frmZDODefineTextFormat& d) {
             semicolons(t, d);
             d.cboCharacterSet->setCurrentIndex(0);
         },
         [](const clsTextSchema& s, const Read& r, const QByteArray& text) {
             EXPECT_EQ(s.getCharacterSet(), 0);
             EXPECT_TRUE(text.contains("CharacterSet=ANSI"));
             ASSERT_EQ(r.rows.size(), 1);
             EXPECT_EQ(r.rows[0][1].toString(), QStringLiteral("K\u00f6ln"));
         }},
        {"UTF-8 character set", "Name;Town\r\nAnn;K\xc3\xb6ln\r\n",
         [&](TextFileFormat& t, frmZDODefineTextFormat& d) {
             semicolons(t, d);
             EXPECT_EQ(d.cboCharacterSet->itemText(2), QStringLiteral("UTF-8"));
             d.cboCharacterSet->setCurrentIndex(2);
         },
         [](const clsTextSchema& s, const Read& r, const QByteArray& text) {
             EXPECT_EQ(s.getCharacterSet(), 3);
             EXPECT_EQ(s.getCharacterSetCodePage(), QStringLiteral("65001"));
             EXPECT_TRUE(text.contains("CharacterSet=65001")) << text.constData();
             ASSERT_EQ(r.rows.size(), 1);
             EXPECT_EQ(r.rows[0][1].toString(), QStringLiteral("K\u00f6ln"));
         }},
        {"a UTF-8 file described as ANSI", "Name;Town\r\nAnn;Fern\xc3\xa1ndez\r\n",
         [&](TextFileFormat& t, frmZDODefineTextFormat& d) {
             semicolons(t, d);
             d.cboCharacterSet->setCurrentIndex(0);
         },
         [](const clsTextSchema& s, const Read& r, const QByteArray&) {
             EXPECT_EQ(s.getCharacterSet(), 0);
             ASSERT_EQ(r.rows.size(), 1);
             EXPECT_EQ(r.rows[0][1].toString(), QStringLiteral("Fern\u00e1ndez"));
         }},
        {"OEM character set", "Name;Town\r\nAnn;Leeds\r\n",
         [&](TextFileFormat& t, frmZDODefineTextFormat& d) {
             semicolons(t, d);
             d.cboCharacterSet->setCurrentIndex(0);
             d.cboCharacterSet->setCurrentIndex(1);
         },
         [](const clsTextSchema& s, const Read&, const QByteArray& text) {
             EXPECT_EQ(s.getCharacterSet(), 1);
             EXPECT_TRUE(text.contains("CharacterSet=OEM"));
         }},
        {"fixed-length file", "Ann  003\r\nRaj  012\r\n",
         [](TextFileFormat& t, frmZDODefineTextFormat& d) {
             d.chkColumnHeaderPresent->setChecked(false);
             d.cboTextFormat->setCurrentIndex(3);
             // Rows ended by CR: the ragged kind.
             d.chkRowsTerminatedByCarriageReturn->setChecked(false);
             d.chkRowsTerminatedByCarriageReturn->setChecked(true);
             t.addField(d, QStringLiteral("Name"), 202, 5);
             t.addField(d, QStringLiteral("Visits"), 3, 3);
         },
         [](const clsTextSchema& s, const Read& r, const QByteArray& text) {
             EXPECT_EQ(s.getTextFormatType(), 3);
             EXPECT_EQ(s.getFixedLengthFormat(), 0);
             EXPECT_TRUE(text.contains("Col2=Visits Long Width 3")) << text.constData();
             ASSERT_EQ(r.rows.size(), 2);
             EXPECT_EQ(r.rows[0][0].toString().trimmed(), "Ann");
             EXPECT_EQ(r.rows[1][1].toInt(), 12);
         }},
        {"rows not ended by CR", "Ann  003Raj  012",
         [](TextFileFormat& t, frmZDODefineTextFormat& d) {
             d.cboTextFormat->setCurrentIndex(3);
             d.chkRowsTerminatedByCarriageReturn->setChecked(false);
             t.addField(d, QStringLiteral("Name"), 202, 5);
         },
         [](const clsTextSchema& s, const Read&, const QByteArray& text) {
             EXPECT_EQ(s.getFixedLengthFormat(), 1);
             EXPECT_TRUE(text.contains("FixedFormat=TrueFixedLength"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(ini);
        writeFile(csv, c.file);
        frmZDODefineTextFormat d;
        ASSERT_TRUE(d.initialize(csv));
        c.set(*this, d);
        d.show();
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        ASSERT_TRUE(d.getExitStatus());
        clsTextSchema back;
        back.readSchema(csv);
        c.check(back, readThroughSource(csv), readAll(ini));
    }
}

// Filling the pages runs no change handler: values the controls cannot
// show stay as schema.ini has them through an Ok with no change.
TEST_F(TextFileFormat, OpeningAndOkWithoutChangesKeepsWhatTheControlsCannotShow)
{
    writeFile(ini,
              "[people.csv]\r\nColNameHeader=True\r\nFormat=FixedLength\r\nFixedFormat=RaggedEdge\r\n"
              "CharacterSet=65001\r\nDateTimeFormat=MM/dd/yyyy\r\nDecimalSymbol=;\r\nNumberDigits=12\r\n"
              "CurrencyThousandSymbol='\r\nCurrencyPosFormat=7\r\nCurrencyNegFormat=40\r\n"
              "Col1=Name Text Width 300\r\nCol2=Notes Memo Width 1000\r\n");
    frmZDODefineTextFormat d;
    ASSERT_TRUE(d.initialize(csv));
    // What the pages show.
    EXPECT_EQ(d.cboNumDecimalSymbol->currentIndex(), 3);
    EXPECT_FALSE(d.txtNumDecimalSymbol->isHidden());
    EXPECT_EQ(d.txtNumDecimalSymbol->text(), ";");
    EXPECT_EQ(d.cboThousandSymbol->currentIndex(), 2);
    EXPECT_EQ(d.txtThousandSymbol->text(), "'");
    EXPECT_EQ(d.jstNumberDecimalDigits->getCurrentValue(), 9);
    EXPECT_EQ(d.cboDateFormat->currentIndex(), 3);
    EXPECT_FALSE(d.chkCustomDateFormat->isChecked());
    EXPECT_TRUE(d.txtDelimiterCharacter->isHidden());
    EXPECT_TRUE(d.cboTextIdentifier->isHidden());
    EXPECT_TRUE(d.cmdAutoScanFields->isHidden());
    EXPECT_FALSE(d.chkRowsTerminatedByCarriageReturn->isHidden());
    EXPECT_TRUE(d.chkRowsTerminatedByCarriageReturn->isChecked());
    EXPECT_EQ(d.cboCurrPositiveFormat->count(), 4);
    EXPECT_EQ(d.cboCurrNegativeFormat->count(), 16);
    EXPECT_EQ(d.cboDateFormat->count(), 12);
    // A Text field wider than the list allows is shown, and kept, at 255.
    ASSERT_EQ(d.lstFields->currentRow(), 0);
    EXPECT_EQ(d.jstFieldWidth->getCurrentValue(), 255);
    // Ok with nothing changed.
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    ASSERT_TRUE(d.getExitStatus());
    clsTextSchema back;
    back.readSchema(csv);
    EXPECT_EQ(back.getNumberDecimalDigits(), 12);
    EXPECT_EQ(back.getCurrencyPositiveFormat(), 7);
    EXPECT_EQ(back.getCurrencyNegativeFormat(), 40);
    EXPECT_EQ(back.getCharacterSet(), 3);
    EXPECT_EQ(back.getCharacterSetCodePage(), "65001");
    EXPECT_EQ(back.getCurrencyThousandSymbol(), "'");
    EXPECT_EQ(back.getColumnList()->getColumnAtIndex(1)->getColumnSize(), 255);
    EXPECT_EQ(back.getColumnList()->getColumnAtIndex(2)->getColumnSize(), 1000);
}

// The checks, in their order: the first that fails is shown, its page
// turned to and its box given the focus; nothing is written.
TEST_F(TextFileFormat, ChecksStopOkAndThePreviewOnThePageThatNeedsAValue)
{
    frmZDODefineTextFormat d;
    ASSERT_TRUE(d.initialize(csv));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, kWaitForDefaultMs));
    auto& box = modMessageBox::recorder();
    box.clear();
    d.cboCurrDecimalSymbol->setCurrentIndex(3);
    d.txtCurrDecimalSymbol->clear();
    d.cboNumDecimalSymbol->setCurrentIndex(3);
    d.txtNumDecimalSymbol->clear();
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(d.getExitStatus());
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().text, "Please specify the number decimal symbol.");
    EXPECT_EQ(d.SSTab1->currentIndex(), frmZDODefineTextFormat::NumberTab);
    EXPECT_EQ(QApplication::focusWidget(), d.txtNumDecimalSymbol);
    EXPECT_FALSE(QFile::exists(ini));

    d.txtNumDecimalSymbol->setText(QStringLiteral(";"));
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_EQ(box.last().text, "Please specify the currency decimal symbol.");
    EXPECT_EQ(d.SSTab1->currentIndex(), frmZDODefineTextFormat::CurrencyTab);

    // "Other" as the thousand symbol with its box left blank.
    d.txtCurrDecimalSymbol->setText(QStringLiteral(","));
    d.cboThousandSymbol->setCurrentIndex(2);
    d.txtThousandSymbol->clear();
    box.clear();
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(d.getExitStatus());
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().text, "Please specify the currency thousand symbol.");
    EXPECT_EQ(d.SSTab1->currentIndex(), frmZDODefineTextFormat::CurrencyTab);
    EXPECT_EQ(QApplication::focusWidget(), d.txtThousandSymbol);
    EXPECT_FALSE(QFile::exists(ini));

    // The preview with a blank custom pattern reads no records.
    d.txtThousandSymbol->setText(QStringLiteral("'"));
    d.chkCustomDateFormat->setChecked(true);
    d.txtDateFormat->setText(QStringLiteral("  "));
    d.SSTab1->setCurrentIndex(frmZDODefineTextFormat::PreviewTab);
    EXPECT_EQ(box.last().text, "Please specify the date format.");
    EXPECT_EQ(d.SSTab1->currentIndex(), frmZDODefineTextFormat::DateTab);
    EXPECT_EQ(d.jRecordSelector1->table(), nullptr);
    EXPECT_FALSE(QFile::exists(ini));

    // A digit typed as the number symbol is dropped as the box is left.
    d.txtDateFormat->setText(QStringLiteral("d/M/yy"));
    d.SSTab1->setCurrentIndex(frmZDODefineTextFormat::NumberTab);
    d.txtNumDecimalSymbol->setFocus();
    d.txtNumDecimalSymbol->setText(QStringLiteral("5"));
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_EQ(box.last().text, "Please specify the number decimal symbol.");
    EXPECT_FALSE(d.getExitStatus());
}

// What the Format page's boxes refuse, and what it shows for each format.
TEST_F(TextFileFormat, TheFormatPageRefusesDelimitersTheSourceCannotSplitOn)
{
    frmZDODefineTextFormat d;
    ASSERT_TRUE(d.initialize(csv));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, kWaitForDefaultMs));
    d.cboTextFormat->setCurrentIndex(2);
    EXPECT_TRUE(d.txtDelimiterCharacter->isVisible());
    d.txtDelimiterCharacter->setFocus();
    d.txtDelimiterCharacter->clear();
    for (const char* typed : {"a", "7", "\""}) {
        SCOPED_TRACE(typed);
        QTest::keyClicks(d.txtDelimiterCharacter, QString::fromLatin1(typed));
        EXPECT_EQ(d.txtDelimiterCharacter->text(), "");
    }
    QTest::keyClicks(d.txtDelimiterCharacter, QStringLiteral("|"));
    EXPECT_EQ(d.schema().getDelimiterCharacter(), "|");
    // Pasted, a letter reaches the box but not the schema, and goes as the
    // box is left.
    d.txtDelimiterCharacter->setText(QStringLiteral("x"));
    EXPECT_NE(d.schema().getDelimiterCharacter(), "x");
    d.cboTextIdentifier->setFocus();
    EXPECT_EQ(d.txtDelimiterCharacter->text(), "");

    // The qualifier box takes the double quote; "Other" with an empty box
    // is no qualifier.
    d.cboTextIdentifier->setCurrentIndex(3);
    EXPECT_TRUE(d.txtTextIdentifier->isVisible());
    d.txtTextIdentifier->setFocus();
    d.txtTextIdentifier->clear();
    QTest::keyClicks(d.txtTextIdentifier, QStringLiteral("q"));
    EXPECT_EQ(d.txtTextIdentifier->text(), "");
    EXPECT_EQ(d.schema().getTextIdentifier(), "None");
    QTest::keyClicks(d.txtTextIdentifier, QStringLiteral("\""));
    EXPECT_EQ(d.schema().getTextIdentifier(), "\"");

    // Fixed length: no delimiter, qualifier or Auto Scan; the CR choice.
    d.cboTextFormat->setCurrentIndex(3);
    EXPECT_FALSE(d.txtDelimiterCharacter->isVisible());
    EXPECT_FALSE(d.cboTextIdentifier->isVisible());
    EXPECT_FALSE(d.txtTextIdentifier->isVisible());
    EXPECT_TRUE(d.chkRowsTerminatedByCarriageReturn->isVisible());
    EXPECT_TRUE(d.lblNoteFixedLengthType->isVisible());
    d.SSTab1->setCurrentIndex(frmZDODefineTextFormat::FieldsTab);
    EXPECT_FALSE(d.cmdAutoScanFields->isVisible());
    d.SSTab1->setCurrentIndex(frmZDODefineTextFormat::FormatTab);
    d.cboTextFormat->setCurrentIndex(0);
    EXPECT_TRUE(d.cboTextIdentifier->isVisible());
    EXPECT_TRUE(d.txtTextIdentifier->isVisible());
}

// Hostile settings: a delimiter that is also the qualifier, and a file
// whose name closes a schema.ini section.
TEST_F(TextFileFormat, HostileSettingsAreWrittenAndReadBackAsSet)
{
    writeFile(csv, "'Ann''s';'3'\r\n'Raj';'12'\r\n");
    frmZDODefineTextFormat d;
    ASSERT_TRUE(d.initialize(csv));
    d.chkColumnHeaderPresent->setChecked(false);
    d.cboTextFormat->setCurrentIndex(2);
    d.txtDelimiterCharacter->setText(QStringLiteral("'"));
    d.cboTextIdentifier->setCurrentIndex(1);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    ASSERT_TRUE(d.getExitStatus());
    clsTextSchema back;
    back.readSchema(csv);
    EXPECT_EQ(back.getDelimiterCharacter(), "'");
    EXPECT_EQ(back.getTextIdentifier(), "'");
    // The source reads the file (whatever it makes of it) and stops.
    EXPECT_TRUE(readThroughSource(csv).ok);

    const QString odd = dir.filePath(QStringLiteral("a]b.csv"));
    writeFile(odd, "Name|Visits\r\nAnn|3\r\n");
    const QByteArray other = "[other.csv]\r\nFormat=TabDelimited\r\n";
    writeFile(ini, other);
    frmZDODefineTextFormat e;
    ASSERT_TRUE(e.initialize(odd));
    e.chkColumnHeaderPresent->setChecked(true);
    e.cboTextFormat->setCurrentIndex(2);
    e.txtDelimiterCharacter->setText(QStringLiteral("|"));
    QTest::mouseClick(e.cmdOK, Qt::LeftButton);
    ASSERT_TRUE(e.getExitStatus());
    clsTextSchema oddBack;
    oddBack.readSchema(odd);
    EXPECT_EQ(oddBack.getTextFormatType(), 2);
    EXPECT_EQ(oddBack.getDelimiterCharacter(), "|");
    EXPECT_TRUE(oddBack.getColumnHeadersPresent());
    const Read read = readThroughSource(odd);
    EXPECT_EQ(read.columns, (QStringList{QStringLiteral("Name"), QStringLiteral("Visits")}));
    clsTextSchema otherBack;
    otherBack.readSchema(dir.filePath(QStringLiteral("other.csv")));
    EXPECT_EQ(otherBack.getTextFormatType(), 1);
}

// The field list: names proposed and refused, renames, removal, moves and
// the width each type allows.
TEST_F(TextFileFormat, TheFieldListEditsTheSchemasFields)
{
    frmZDODefineTextFormat d;
    ASSERT_TRUE(d.initialize(csv));
    auto& box = modMessageBox::recorder();
    // Nothing listed: type and width off, the list buttons too.
    ASSERT_EQ(d.lstFields->count(), 0);
    EXPECT_FALSE(d.cboFieldType->isEnabled());
    for (QToolButton* b : {d.cmdUp, d.cmdDown, d.cmdRemove, d.cmdRename})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

    addField(d, QStringLiteral("First"), 203);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), (std::pair{QStringLiteral("Add Field"), QStringLiteral("F1")}));
    // With F1 and f7 listed the next proposal is F8, not the gap F2.
    addField(d, QStringLiteral("F1"), 202);
    addField(d, QStringLiteral("f7"), 202);
    addField(d, QStringLiteral("Gone"), 202);
    EXPECT_EQ(asked.back(), (std::pair{QStringLiteral("Add Field"), QStringLiteral("F8")}));
    for (int i = 0; i < 3; ++i) {
        d.lstFields->setCurrentRow(d.lstFields->count() - 1);
        box.queueReply(mb::Yes);
        QTest::mouseClick(d.cmdRemove, Qt::LeftButton);
    }
    ASSERT_EQ(d.lstFields->count(), 1);
    d.lstFields->setCurrentRow(0);
    box.clear();
    // A memo steps by 5 up to 64000.
    EXPECT_EQ(d.jstFieldWidth->getMaxValue(), 64000);
    EXPECT_EQ(d.jstFieldWidth->getStepValue(), 5);
    d.jstFieldWidth->txtSpin->setText(QStringLiteral("1000"));
    // Memo to Text: the width comes down to what a text field holds.
    d.cboFieldType->setCurrentIndex(d.cboFieldType->findData(202));
    const clsZDOXColumnList* fields = d.schema().getColumnList();
    EXPECT_EQ(fields->getColumnAtIndex(1)->getColumnSize(), 255);
    EXPECT_EQ(fields->getColumnAtIndex(1)->getColumnType(), 202);
    // A Long field shows no width in a delimited file.
    addField(d, QStringLiteral("Second"), 3);
    d.SSTab1->setCurrentIndex(frmZDODefineTextFormat::FieldsTab);
    d.show();
    EXPECT_FALSE(d.jstFieldWidth->isVisible());
    addField(d, QStringLiteral("Third"), 202);
    EXPECT_TRUE(d.jstFieldWidth->isVisible());

    // Another case of a name already there is refused.
    box.clear();
    names.push_back(QStringLiteral("second"));
    QTest::mouseClick(d.cmdAdd, Qt::LeftButton);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().title, "Field Already Exists");
    EXPECT_EQ(d.lstFields->count(), 3);

    // Renamed with blanks: underscores; to another field's name: refused.
    d.lstFields->setCurrentRow(2);
    names.push_back(QStringLiteral("  last one "));
    QTest::mouseClick(d.cmdRename, Qt::LeftButton);
    EXPECT_EQ(d.lstFields->item(2)->text(), "last_one");
    EXPECT_EQ(fields->getColumnAtIndex(3)->getColumnName(), "last_one");
    names.push_back(QStringLiteral("FIRST"));
    QTest::mouseClick(d.cmdRename, Qt::LeftButton);
    EXPECT_EQ(box.last().title, "Field Already Exists");
    EXPECT_EQ(d.lstFields->item(2)->text(), "last_one");

    // Moves: the list and the schema's order together.
    EXPECT_FALSE(d.cmdDown->isEnabled());
    QTest::mouseClick(d.cmdUp, Qt::LeftButton);
    EXPECT_EQ(d.lstFields->currentRow(), 1);
    EXPECT_EQ(fields->getColumnNames(), (QStringList{"First", "last_one", "Second"}));
    d.lstFields->setCurrentRow(0);
    EXPECT_FALSE(d.cmdUp->isEnabled());
    EXPECT_TRUE(d.cmdDown->isEnabled());

    // Removing the last entry selects the new last one; only after a Yes.
    d.lstFields->setCurrentRow(2);
    box.queueReply(mb::No);
    QTest::mouseClick(d.cmdRemove, Qt::LeftButton);
    EXPECT_EQ(d.lstFields->count(), 3);
    box.queueReply(mb::Yes);
    QTest::mouseClick(d.cmdRemove, Qt::LeftButton);
    EXPECT_EQ(box.last().text, "Are you sure you want to delete the field [Second]?");
    ASSERT_EQ(d.lstFields->count(), 2);
    EXPECT_EQ(d.lstFields->currentRow(), 1);
    EXPECT_EQ(fields->getColumnNames(), (QStringList{"First", "last_one"}));
}

// Auto Scan Fields finds the fields with the settings shown, after asking
// when it would replace fields already listed; Cancel then leaves no
// schema.ini behind.
TEST_F(TextFileFormat, AutoScanFindsTheFieldsAndAsksBeforeReplacingThem)
{
    frmZDODefineTextFormat d;
    ASSERT_TRUE(d.initialize(csv));
    define(d);
    auto& box = modMessageBox::recorder();
    box.clear();
    box.queueReply(mb::No);
    QTest::mouseClick(d.cmdAutoScanFields, Qt::LeftButton);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().title, "Auto Scan Confirmation");
    EXPECT_EQ(d.lstFields->count(), 3);
    EXPECT_FALSE(QFile::exists(ini));

    // Scanned with the settings shown: the first line names the fields.
    d.lstFields->setCurrentRow(2);
    box.queueReply(mb::Yes);
    QTest::mouseClick(d.cmdAutoScanFields, Qt::LeftButton);
    const std::pair<const char*, int32_t> found[] = {{"Name", 0}, {"Visits", 3}, {"Born", 0}};
    ASSERT_EQ(d.lstFields->count(), 3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(d.lstFields->item(row)->text(), found[row].first);
        if (found[row].second != 0) {
            EXPECT_EQ(d.schema().getColumnList()->getColumnAtIndex(row + 1)->getColumnType(), found[row].second);
        }
    }
    // The field selected before stays selected.
    EXPECT_EQ(d.lstFields->currentRow(), 2);
    EXPECT_TRUE(QFile::exists(ini));
    QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(ini));
}

// "View File..." shows the data file as it stands, markup as text; Esc
// closes the viewer and the file is untouched.
TEST_F(TextFileFormat, ViewFileShowsTheDataFileAsItStands)
{
    const QByteArray bytes = "{\\rtf1 \\b Caf\xc3\xa9};3\r\n<b>x</b>;4\r\n";
    writeFile(csv, bytes);
    frmZDODefineTextFormat d;
    ASSERT_TRUE(d.initialize(csv));
    QString title;
    QString shown;
    QSize smallest;
    whenDialogShows<frmViewContents>([&](frmViewContents* v) {
        title = v->windowTitle();
        shown = v->rtfContents->toPlainText();
        EXPECT_TRUE(v->rtfContents->isReadOnly());
        v->resize(10, 10);
        smallest = v->size();
        QTest::keyClick(v, Qt::Key_Escape);
    });
    QTest::mouseClick(d.cmdViewFile, Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Contents of [%1]").arg(QDir::toNativeSeparators(csv)));
    EXPECT_EQ(shown, QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_GE(smallest.width(), 300);
    EXPECT_GE(smallest.height(), 300);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(readAll(csv), bytes);
}

// A file without a section is shown as the data layer reads it, its first
// line naming the columns: Ok with nothing changed keeps the names names,
// and the preview shows the same rows as the data layer alone.
TEST_F(TextFileFormat, AFileWithoutASectionOpensAsTheDataLayerReadsIt)
{
    writeFile(csv, "Name,Visits\r\nAnn,3\r\nRaj,12\r\n");
    const Read alone = readThroughSource(csv);
    ASSERT_EQ(alone.rows.size(), 2);

    frmZDODefineTextFormat d;
    ASSERT_TRUE(d.initialize(csv));
    EXPECT_TRUE(d.chkColumnHeaderPresent->isChecked());
    ASSERT_TRUE(d.preview());
    EXPECT_EQ(previewRows(d), 2);
    EXPECT_EQ(d.jRecordSelector1->table()->columns().value(0), "Name");
    EXPECT_EQ(previewCell(d, 0, 0), "Ann");
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    ASSERT_TRUE(d.getExitStatus());
    const Read saved = readThroughSource(csv);
    EXPECT_EQ(saved.columns, alone.columns);
    EXPECT_EQ(saved.rows.size(), 2);
}

// The Format page names the character set the file is read in: what its
// bytes are where they tell it (a byte-order mark, well-formed UTF-8),
// else what schema.ini names; Ok writes that, and the file reads back the
// same.
TEST_F(TextFileFormat, TheCharacterSetShownIsTheOneTheFileIsReadIn)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QByteArray section; // of schema.ini; none when empty
        const char* shown;
        const char* name; // "Zoë" as it reads
    };
    const QByteArray rows = "Name,Visits\r\nZo\xC3\xAB,3\r\n";
    const Case cases[] = {
        {"UTF-8 under the default", rows, {}, "UTF-8", "Zo\u00eb"},
        {"UTF-8 under OEM", rows, "CharacterSet=OEM\r\n", "UTF-8", "Zo\u00eb"},
        {"UTF-8 under ANSI", rows, "CharacterSet=ANSI\r\n", "UTF-8", "Zo\u00eb"},
        {"a UTF-8 mark", "\xEF\xBB\xBF" + rows, "CharacterSet=ANSI\r\n", "UTF-8", "Zo\u00eb"},
        {"Windows-1252 under ANSI", "Name,Visits\r\nZo\xEB,3\r\n", "CharacterSet=ANSI\r\n", "ANSI", "Zo\u00eb"},
        {"ASCII alone under OEM", "Name,Visits\r\nZoe,3\r\n", {}, "OEM", "Zoe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(csv, c.bytes);
        QFile::remove(ini);
        if (!c.section.isEmpty())
            writeFile(ini, "[people.csv]\r\nColNameHeader=True\r\n" + c.section);
        frmZDODefineTextFormat d;
        ASSERT_TRUE(d.initialize(csv));
        EXPECT_EQ(d.cboCharacterSet->currentText().toStdString(), c.shown);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        ASSERT_TRUE(d.getExitStatus());
        const Read back = readThroughSource(csv);
        ASSERT_EQ(back.rows.size(), 1);
        EXPECT_EQ(back.rows[0].value(0).toString().toStdString(), QString::fromUtf8(c.name).toStdString());
    }
}

} // namespace
