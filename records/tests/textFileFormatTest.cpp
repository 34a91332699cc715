// Text File Format over a real CSV file: the settings previewed are read
// by the data layer, Cancel puts schema.ini back byte for byte (or removes
// it when there was none), and Ok leaves a schema.ini from which the data
// layer reads typed fields.
#include "data/sources/modZDODBTypeText.h"
#include "data/sources/modZDOFileImport.h"
#include "platform/ado/adoConnection.h"
#include "records/textfile/frmZDODefineTextFormat.h"
#include "shell/help/modHelp.h"
#include "shell/tests/modalDriver.h"
#include "templates/viewer/frmViewContents.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/clsRecordingMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TextFileFormat : public ::testing::Test {
protected:
    void SetUp() override
    {
        csv = dir.filePath(QStringLiteral("people.csv"));
        ini = dir.filePath(QStringLiteral("schema.ini"));
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"Name\";\"Visits\";\"Born\"\r\n\"O;Neil\";3;24.12.1990\r\n\"Ann\";12;01.02.2000\r\n");
    }

    // What a user sets: a header, ";" between fields, texts between '"',
    // day-first dates and three typed fields.
    static void define(frmZDODefineTextFormat& d)
    {
        d.chkColumnHeaders->setChecked(true);
        d.cboFormat->setCurrentIndex(2);
        d.txtDelimiter->setText(QStringLiteral(";"));
        d.txtTextQualifier->setText(QStringLiteral("\""));
        d.txtDateFormat->setText(QStringLiteral("dd.MM.yyyy"));
        d.grdFields->setRowCount(0);
        const std::pair<const char*, int32_t> fields[] = {{"Name", 202}, {"Visits", 3}, {"Born", 7}};
        for (const auto& [name, type] : fields) {
            QTest::mouseClick(d.cmdAddField, Qt::LeftButton);
            const int row = d.grdFields->rowCount() - 1;
            d.grdFields->item(row, 0)->setText(QString::fromLatin1(name));
            auto* box = qobject_cast<QComboBox*>(d.grdFields->cellWidget(row, 1));
            box->setCurrentIndex(box->findText(modZDODBTypeText::getTextTypeNameFromDataType(type)));
        }
    }

    QTemporaryDir dir;
    QString csv;
    QString ini;
};

TEST_F(TextFileFormat, CancelAfterPreviewPutsTheOldSchemaBackByteForByte)
{
    const QByteArray before = "; kept as it is\r\n[other.csv]\r\nFormat=TabDelimited\r\n\r\n";
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    frmZDODefineTextFormat d;
    ASSERT_TRUE(d.initialize(csv));
    define(d);
    QTest::mouseClick(d.cmdPreview, Qt::LeftButton);
    ASSERT_EQ(d.grdPreview->rowCount(), 2);
    EXPECT_EQ(d.grdPreview->item(0, 0)->text(), "O;Neil");
    EXPECT_NE(readAll(ini), before);
    QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(d.getExitStatus());
    EXPECT_EQ(readAll(ini), before);

    // With no schema.ini before, Cancel leaves none.
    QFile::remove(ini);
    frmZDODefineTextFormat again;
    ASSERT_TRUE(again.initialize(csv));
    define(again);
    EXPECT_TRUE(again.preview());
    QTest::mouseClick(again.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(ini));
}

TEST_F(TextFileFormat, OkWritesASchemaTheDataLayerReadsWithItsTypes)
{
    frmZDODefineTextFormat d;
    // Its Help opens the text-format topic, not the default one.
    EXPECT_EQ(modHelp::getHelpContextIDForForm(&d), 62);
    ASSERT_TRUE(d.initialize(csv));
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
    EXPECT_TRUE(reopened.chkColumnHeaders->isChecked());
    EXPECT_EQ(reopened.txtDelimiter->text(), ";");
    EXPECT_EQ(reopened.txtDateFormat->text(), "dd.MM.yyyy");
    EXPECT_EQ(reopened.grdFields->rowCount(), 3);
}

// Auto Scan Fields finds the fields with the settings shown, after asking
// when it would replace fields already listed; Cancel then leaves no
// schema.ini behind.
TEST_F(TextFileFormat, AutoScanFindsTheFieldsAndAsksBeforeReplacingThem)
{
    frmZDODefineTextFormat d;
    ASSERT_TRUE(d.initialize(csv));
    define(d);
    d.grdFields->item(0, 0)->setText(QStringLiteral("Stale"));
    auto& box = modMessageBox::recorder();
    box.clear();
    box.queueReply(mb::No);
    QTest::mouseClick(d.cmdAutoScanFields, Qt::LeftButton);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().title, "Auto Scan Confirmation");
    EXPECT_EQ(d.grdFields->item(0, 0)->text(), "Stale");

    box.queueReply(mb::Yes);
    QTest::mouseClick(d.cmdAutoScanFields, Qt::LeftButton);
    const std::pair<const char*, int32_t> found[] = {{"Name", 0}, {"Visits", 3}, {"Born", 0}};
    ASSERT_EQ(d.grdFields->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(d.grdFields->item(row, 0)->text(), found[row].first);
        if (found[row].second != 0) {
            const auto* type = qobject_cast<QComboBox*>(d.grdFields->cellWidget(row, 1));
            EXPECT_EQ(type->currentText(), modZDODBTypeText::getTextTypeNameFromDataType(found[row].second));
        }
    }
    QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(ini));
}

// "View File..." shows the data file as it stands, markup as text; Esc
// closes the viewer and the file is untouched.
TEST_F(TextFileFormat, ViewFileShowsTheDataFileAsItStands)
{
    const QByteArray bytes = "{\\rtf1 \\b Caf\xc3\xa9};3\r\n<b>x</b>;4\r\n";
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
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
    // The viewer comes through the dialog launcher, here opened as it opens it.
    QString handed;
    testfakes::dialogLauncher().contentsForFile = [&handed](const QString& path, QWidget* owner) {
        handed = path;
        frmViewContents viewer(owner);
        viewer.initializeUI(path);
        viewer.exec();
        return true;
    };
    QTest::mouseClick(d.cmdViewFile, Qt::LeftButton);
    EXPECT_EQ(handed, csv);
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
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("Name,Visits\r\nAnn,3\r\nRaj,12\r\n");
    f.close();
    ado::Connection alone;
    ASSERT_TRUE(alone.open(QStringLiteral("Data Source=:memory:")));
    ASSERT_TRUE(modZDOFileImport::importTextFile(csv, alone, nullptr));
    QSqlQuery q(alone.database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM \"people.csv\"")) && q.next());
    const int rows = q.value(0).toInt();
    ASSERT_EQ(rows, 2);

    frmZDODefineTextFormat d;
    ASSERT_TRUE(d.initialize(csv));
    EXPECT_TRUE(d.chkColumnHeaders->isChecked());
    ASSERT_TRUE(d.preview());
    EXPECT_EQ(d.grdPreview->rowCount(), rows);
    EXPECT_EQ(d.grdPreview->horizontalHeaderItem(0)->text(), "Name");
    EXPECT_EQ(d.grdPreview->item(0, 0)->text(), "Ann");
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    ASSERT_TRUE(d.getExitStatus());
    ado::Connection saved;
    ASSERT_TRUE(saved.open(QStringLiteral("Data Source=:memory:")));
    ASSERT_TRUE(modZDOFileImport::importTextFile(csv, saved, nullptr));
    QSqlQuery again(saved.database());
    ASSERT_TRUE(again.exec(QStringLiteral("SELECT \"Name\" FROM \"people.csv\" ORDER BY 1")));
    QStringList names;
    while (again.next())
        names << again.value(0).toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ann"), QStringLiteral("Raj")}));
}

} // namespace
