// A user binds a new card to each kind of cardholder source the designer
// reads (an SQLite file, a PostgreSQL server, an ODBC data-source name, a
// CSV file with its schema.ini, a dBASE table and an Excel workbook)
// through Database Setup and Database Source, adds a record with a photo
// through the record form, changes it and prints the card to PDF; the
// sources read into memory refuse the edit and still print. Then hostile
// entries through the same windows: picture file names made from record
// values, Boolean words, numbers out of range or not numbers at all, and a
// password inside a driver's error text.
#include "app/tests/designerWindowFixture.h"

#include "data/command/clsZDOCommand.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "data/tests/odbcEnvironment.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "images/editor/frmImageEditor.h"
#include "objects/images/clsDBImage.h"
#include "objects/images/modPicturePaths.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/rtf/rtfWriter.h"
#include "print/printers/clsPrinter.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jPictureEntry.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordItemHost.h"
#include "records/editor/jRecordModify.h"
#include "records/forms/jRecordItem.h"
#include "records/source/dOZSession.h"
#include "records/source/frmDBSetup.h"
#include "records/source/frmDBSource.h"
#include "records/source/frmZDOOptions.h"
#include "widgets/controls/jDBOptions.h"

#include <QCheckBox>
#include "records/source/modDataSourceDialogs.h"
#include "records/tests/recordTestSupport.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "texts/infMessageBox.h"
#include "texts/modMSGDB.h"
#include "texts/modServices.h"
#include "testsupport/pdfPages.h"
#include "testsupport/zipArchive.h"
#include "widgets/controls/jMessage.h"

#include <QComboBox>
#include <QDate>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <shapefil.h>

namespace {

// How a source is chosen in Database Source: by kind and file, by data
// source name or by connection string, and its table.
struct Source {
    const char* name;
    int32_t type;
    QString location;
    QString table;
    // Read into memory: records are read, never written.
    bool readOnly;
    // A record the source holds before the user adds one.
    QString existing;
    // Set read-only in Database Options before Ok (shown read-only too).
    bool setReadOnly = false;
};

void addObject(clsDocument& document, int32_t type, const infDesignObject& data)
{
    auto designs = clsCollDesigns::ofDocument(document);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(type, &data);
    designs->getCurrentDesign()->getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(object);
}

// The card: the name column as text and, where the source keeps pictures,
// the photo column as a database picture.
void designCard(clsDocument& document, const QString& nameColumn, const QString& photoColumn)
{
    clsTextField text;
    clsText& properties = text.getTextProperties();
    properties.setTextRTF(plainTextRtf(QStringLiteral("<<Name>>")));
    properties.getTextBoxProperties().setFitToBox(false);
    properties.getTextBoxProperties().setBoxWidth(2000);
    properties.getTextBoxProperties().setBoxHeight(300);
    properties.setCoordinates(1250, 125, 2000, 300);
    auto column = std::make_shared<clsVFDatabase>();
    column->setFieldName(nameColumn);
    text.getCompositeField().getVFList()->addVariableField(QStringLiteral("Name"), column);
    addObject(document, infDesignObject::otTextField, text);
    if (photoColumn.isEmpty())
        return;
    clsDBImage photo;
    photo.setDBText(QStringLiteral("<<") + photoColumn + QStringLiteral(">>"));
    photo.reshape(125, 125, 1000, 1250);
    addObject(document, infDesignObject::otDBImage, photo);
}

// The pictures poppler finds in a PDF file (-1 when it cannot tell).
int pdfImageCount(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    // Two heading lines, then one line per picture.
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return std::max<int>(0, lines.size() - 2);
}

class RecordSourcesJourney : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        photo = dir.filePath(QStringLiteral("face.png"));
        QImage face(120, 150, QImage::Format_RGB32);
        face.fill(QColor(30, 120, 200));
        for (int y = 40; y < 110; ++y)
            for (int x = 30; x < 90; ++x)
                face.setPixelColor(x, y, QColor(240, 200, 160));
        ASSERT_TRUE(face.save(photo));
    }

    frmOUDoc* newCard()
    {
        main->show();
        clickNew();
        return main->activeDocumentWindow();
    }

    static clsZDOSession* sessionOf(frmOUDoc* w) { return w->getDocumentData()->getZDOSession().get(); }

    // In Database Source: the kind, where the data is and the table, then Ok.
    static void chooseSource(frmDBSource* d, const Source& s)
    {
        dOZSession* c = d->dOZSession1;
        c->selectDBType(s.type);
        if (s.type == 8) {
            const int at = c->cboODBCDataSource->findText(s.location);
            ASSERT_GE(at, 0) << s.location.toStdString();
            c->cboODBCDataSource->setCurrentIndex(at);
            emit c->cboODBCDataSource->activated(at);
        } else if (s.type == 10) {
            c->txtConnectionString->setText(s.location);
        } else {
            c->txtLocation(s.type)->clear();
            QTest::keyClicks(c->txtLocation(s.type), s.location);
        }
        if (!s.table.isEmpty() && !c->fraSourceTable->isHidden()) {
            // Opening the table list connects to the source entered.
            c->cboLinkedTable->showPopup();
            c->cboLinkedTable->hidePopup();
            const int at = c->cboLinkedTable->findText(s.table);
            ASSERT_GE(at, 0) << s.table.toStdString();
            c->cboLinkedTable->setCurrentIndex(at);
            emit c->cboLinkedTable->activated(at);
        }
        if (s.setReadOnly) {
            whenDialogShows<frmZDOOptions>([](frmZDOOptions* o) {
                o->jDBOptions1->chkReadOnly->setChecked(true);
                QTest::mouseClick(o->cmdOK, Qt::LeftButton);
            });
            QAction* options = d->tlbOption->findChild<QAction*>(QStringLiteral("tlbOPTIONS"));
            ASSERT_TRUE(options);
            options->trigger();
        }
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        if (d->isVisible()) {
            ADD_FAILURE() << "Database Source refused the source";
            d->cmdCancel->click();
        }
    }

    // Opens Database Setup from the menu, binds the design to the source
    // through Database Source and hands the window to `work` before it is
    // closed.
    void inDatabaseSetup(const Source& s, const std::function<void(frmDBSetup*)>& work)
    {
        inDatabaseSetupWindow([&](frmDBSetup* setup) {
            whenDialogShows<frmDBSource>([&s](frmDBSource* d) { chooseSource(d, s); });
            if (setup->cmdDataSource->isVisible())
                QTest::mouseClick(setup->cmdDataSource, Qt::LeftButton);
            else
                QTest::mouseClick(setup->jMessage1->cmdButton, Qt::LeftButton);
            if (!setup->jDBEditor1->isHidden())
                work(setup);
            else
                ADD_FAILURE() << "no records shown";
        });
    }

    // Browse on the photo item: the file chosen in the file dialog, the
    // image editor that follows closed with Cancel (the picture stays).
    void browsePhoto(jPictureEntry* entry)
    {
        whenDialogShows<frmCommonDialog>([this](frmCommonDialog* files) {
            whenDialogShows<frmImageEditor>([](frmImageEditor* editor) { QTest::mouseClick(editor->cmdCancel, Qt::LeftButton); });
            files->setDirectory(dir.path());
            QApplication::processEvents();
            files->fileNameBox()->setText(QFileInfo(photo).fileName());
            QMetaObject::invokeMethod(files, "accept");
        });
        QTest::mouseClick(entry->cmdBrowse, Qt::LeftButton);
    }

    QString printToPdf(frmOUDoc* w, const char* name)
    {
        const QString pdf = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        printEveryRecordToPdf(w, pdf);
        return pdf;
    }

    void runJourney(const Source& s, const QString& nameColumn, const QString& photoColumn);

    QTemporaryDir dir;
    QString photo;
};

void RecordSourcesJourney::runJourney(const Source& s, const QString& nameColumn, const QString& photoColumn)
{
    SCOPED_TRACE(s.name);
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    bool edited = false;
    inDatabaseSetup(s, [&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        if (s.readOnly) {
            // Nothing to change: no add or modify command, the reason in
            // the footnote, and the picture menu offers no edit.
            EXPECT_FALSE(editor->cmdAdd->isEnabled() && editor->cmdAdd->isVisible());
            EXPECT_FALSE(editor->cmdModify->isEnabled() && editor->cmdModify->isVisible());
            EXPECT_EQ(editor->lblFootnote->text(), modMSGDB::getMessageDataSourceReadOnly());
            jRecordItem* item = photoColumn.isEmpty() ? nullptr : editor->jRecordData1->activeControl()->item(photoColumn);
            const auto menu = item ? editor->jRecordData1->activeControl()->pictureMenu(item) : nullptr;
            for (const char* edit : {"mnuBrowseImage", "mnuCaptureImage", "mnuClearImage", "mnuPasteImage"}) {
                QAction* a = menu ? menu->findChild<QAction*>(QString::fromLatin1(edit)) : nullptr;
                EXPECT_FALSE(a && a->isEnabled()) << edit;
            }
            return;
        }
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
        QLineEdit* name = editor->jRecordData1->activeControl()->entry(nameColumn);
        ASSERT_TRUE(name);
        QTest::keyClicks(name, QStringLiteral("Cleo Draft"));
        jPictureEntry* picture = editor->jRecordData1->activeControl()->pictureEntry(photoColumn);
        ASSERT_TRUE(picture);
        browsePhoto(picture);
        EXPECT_FALSE(picture->bytes().isEmpty());
        QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
        ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
        // The new record is current: its name is changed.
        QTest::mouseClick(editor->cmdModify, Qt::LeftButton);
        name = editor->jRecordData1->activeControl()->entry(nameColumn);
        ASSERT_TRUE(name);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Cleo Marsh"));
        QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
        EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
        edited = true;
    });
    ASSERT_TRUE(s.readOnly || edited);
    clsZDOSession* session = sessionOf(w);
    EXPECT_EQ(session->getAddress()->getDBType(), s.type);
    infZDORecordset* rows = session->getRecordset();
    ASSERT_TRUE(rows && rows->isRecordsetOpen());

    designCard(*w->getDocumentData(), nameColumn, s.readOnly ? QString() : photoColumn);
    const QString pdf = printToPdf(w, s.name);
    ASSERT_TRUE(QFile::exists(pdf));
    const QStringList pages = pdfPageTexts(pdf);
    EXPECT_EQ(pages.size(), rows->getRecordCount()) << "a card for each record";
    const QString text = pages.join(u'\f');
    EXPECT_TRUE(text.contains(s.existing)) << text.toStdString();
    if (!s.readOnly) {
        EXPECT_TRUE(text.contains(QStringLiteral("Cleo Marsh"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Cleo Draft")));
        // Only the added record has a photo.
        EXPECT_EQ(pdfImageCount(pdf), 1);
    }
    modMessageBox::recorder().queueReply(mb::No);
}

void makeSqlite(const QString& path, const QStringList& statements)
{
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(QStringLiteral("Data Source=\"%1\";Create=True").arg(path))) << c->lastError().toStdString();
    for (const QString& sql : statements) {
        ado::Command command(c, sql);
        ASSERT_TRUE(command.execute()) << sql.toStdString() << command.lastError().toStdString();
    }
}

} // namespace

TEST_F(RecordSourcesJourney, AnSqliteFile)
{
    const QString file = dir.filePath(QStringLiteral("people.db"));
    makeSqlite(file, {QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Photo BLOB)"),
                      QStringLiteral("INSERT INTO People (Name) VALUES ('Ana Pereira')")});
    runJourney({"sqlite", 1, file, QStringLiteral("People"), false, QStringLiteral("Ana Pereira")}, QStringLiteral("Name"),
               QStringLiteral("Photo"));
}

// A file the user set read-only in Database Options is shown read-only, as
// a source read into memory is, and prints; the file keeps its one record.
TEST_F(RecordSourcesJourney, AnSqliteFileSetReadOnlyInDatabaseOptions)
{
    const QString file = dir.filePath(QStringLiteral("people.db"));
    makeSqlite(file, {QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Photo BLOB)"),
                      QStringLiteral("INSERT INTO People (Name) VALUES ('Ana Pereira')")});
    runJourney({"sqlite set read-only", 1, file, QStringLiteral("People"), true, QStringLiteral("Ana Pereira"), true},
               QStringLiteral("Name"), QStringLiteral("Photo"));
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(QStringLiteral("Data Source=\"%1\"").arg(file)));
    ado::Command read(c, QStringLiteral("SELECT Name FROM People"));
    ado::QueryResult rows;
    ASSERT_TRUE(read.executeQuery(rows)) << read.lastError().toStdString();
    ASSERT_EQ(rows.rows.size(), 1);
    EXPECT_EQ(rows.rows[0].value(0).toString(), QStringLiteral("Ana Pereira"));
}

TEST_F(RecordSourcesJourney, APostgresServer)
{
    QString why;
    TempPostgres* server = recordTests::sharedServer(&why);
    if (!server)
        GTEST_SKIP() << "no PostgreSQL server: " << why.toStdString();
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(server->connectionString())) << c->lastError().toStdString();
    for (const char* sql : {"DROP TABLE IF EXISTS \"Guests\"",
                            "CREATE TABLE \"Guests\" (\"ID\" SERIAL PRIMARY KEY, \"Name\" TEXT, \"Photo\" BYTEA)",
                            "INSERT INTO \"Guests\" (\"Name\") VALUES ('Dee Okafor')"}) {
        ado::Command command(c, QString::fromLatin1(sql));
        ASSERT_TRUE(command.execute()) << command.lastError().toStdString();
    }
    runJourney({"postgres", 10, server->connectionString(), QStringLiteral("Guests"), false, QStringLiteral("Dee Okafor")},
               QStringLiteral("Name"), QStringLiteral("Photo"));
}

TEST_F(RecordSourcesJourney, AnOdbcDataSourceName)
{
    const dataTests::OdbcEnvironment& odbc = dataTests::odbcEnvironment();
    if (!odbc.ready || !QFile::exists(dataTests::kSqliteOdbcDriver))
        GTEST_SKIP() << "no SQLite ODBC driver";
    runJourney({"odbc", 8, QStringLiteral("CardsDSN"), QStringLiteral("Cardholders"), false, QStringLiteral("Ana")},
               QStringLiteral("Name"), QStringLiteral("Photo"));
}

TEST_F(RecordSourcesJourney, ACsvFileWithItsSchemaIni)
{
    const QString csv = dir.filePath(QStringLiteral("guests.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name;Badge\r\nBo Lindqvist;7\r\nCy Raman;8\r\n");
    file.close();
    QFile ini(dir.filePath(QStringLiteral("schema.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[guests.csv]\r\nColNameHeader=True\r\nFormat=Delimited(;)\r\nCol1=Name Text Width 30\r\nCol2=Badge Long\r\n");
    ini.close();
    runJourney({"csv", 3, csv, QString(), true, QStringLiteral("Cy Raman")}, QStringLiteral("Name"), QString());
}

// A CSV file written in UTF-8, without a byte-order mark and described as
// ANSI by its schema.ini, shows and prints its accented names as written.
TEST_F(RecordSourcesJourney, AUtf8CsvFileShowsItsAccentedNames)
{
    const QString csv = dir.filePath(QStringLiteral("guests.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name;Badge\r\nBo Lindqvist;7\r\nMar\xc3\xad" "a Fern\xc3\xa1ndez;8\r\n");
    file.close();
    QFile ini(dir.filePath(QStringLiteral("schema.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[guests.csv]\r\nColNameHeader=True\r\nFormat=Delimited(;)\r\nCharacterSet=ANSI\r\n"
              "Col1=Name Text Width 30\r\nCol2=Badge Long\r\n");
    ini.close();
    runJourney({"csv", 3, csv, QString(), true, QStringLiteral("Mar\u00eda Fern\u00e1ndez")}, QStringLiteral("Name"),
               QString());
}

TEST_F(RecordSourcesJourney, ADbaseTable)
{
    const QString path = dir.filePath(QStringLiteral("PEOPLE.dbf"));
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), "LDID/87");
    ASSERT_TRUE(h);
    DBFAddField(h, "NAME", FTString, 20, 0);
    DBFAddField(h, "AGE", FTInteger, 3, 0);
    DBFWriteStringAttribute(h, 0, 0, "Eva Novak");
    DBFWriteIntegerAttribute(h, 0, 1, 31);
    DBFClose(h);
    runJourney({"dbase", 4, path, QStringLiteral("PEOPLE"), true, QStringLiteral("Eva Novak")}, QStringLiteral("NAME"),
               QString());
}

TEST_F(RecordSourcesJourney, AnExcelWorkbook)
{
    const QString book = dir.filePath(QStringLiteral("people.xls"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLORY_SOURCE_DIR "/data/tests/fixtures/people.xls"), book));
    runJourney({"excel", 2, book, QStringLiteral("People$"), true, QStringLiteral("Zoë Ødegård")}, QStringLiteral("Name"),
               QString());
}

// An .xlsx workbook, written here part by part as the format lays it out:
// shared strings (one of rich-text runs), an inline string, a number
// column, a column of dates by a custom format, an empty cell and a second
// sheet. Each sheet is a table, read only, its first row naming the
// columns; names with accents and in Hindi arrive whole.
void writeXlsx(const QString& path, const std::vector<std::pair<QByteArray, QByteArray>>& parts)
{
    const QByteArray archive = testsupport::zipArchive(parts);
    ASSERT_FALSE(archive.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(archive), archive.size());
}

TEST_F(RecordSourcesJourney, AnXlsxWorkbook)
{
    const QByteArray rels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)";
    const QByteArray workbook = R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<workbookPr/><sheets><sheet name="People" sheetId="1" r:id="rId1"/><sheet name="Visits" sheetId="2" r:id="rId2"/></sheets>
</workbook>)";
    const QByteArray workbookRels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>)";
    const QByteArray strings = R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="5" uniqueCount="5">
<si><t>Name</t></si><si><t>Badge</t></si><si><t>Born</t></si>
<si><r><t>Zoë </t></r><r><rPr><b/></rPr><t>Ødegård</t></r></si>
<si><t>प्रिया शर्मा</t></si>
</sst>)";
    // Style 1 is a day/month/year format of the workbook's own, style 2 a
    // number with a quoted word whose letters are no date.
    const QByteArray styles = R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="2"><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/><numFmt numFmtId="165" formatCode="0.0 &quot;days&quot;"/></numFmts>
<cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="164" applyNumberFormat="1"/><xf numFmtId="165" applyNumberFormat="1"/></cellXfs>
</styleSheet>)";
    const QByteArray people = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="inlineStr"><is><t>Note</t></is></c></row>
<row r="2"><c r="A2" t="s"><v>3</v></c><c r="B2" s="2"><v>7</v></c><c r="C2" s="1"><v>32874</v></c><c r="D2" t="inlineStr"><is><t>VIP</t></is></c></row>
<row r="3"><c r="A3" t="s"><v>4</v></c><c r="B3" s="2"><v>12.5</v></c><c r="C3" s="1"><v>31242</v></c><c r="D3" s="1"/></row>
</sheetData></worksheet>)";
    const QByteArray visits = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>Visitor</t></is></c></row>
<row r="2"><c r="A2" t="str"><v>Émile Zola</v></c></row>
</sheetData></worksheet>)";
    const QString book = dir.filePath(QStringLiteral("people.xlsx"));
    writeXlsx(book, {{"[Content_Types].xml", QByteArray("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>")},
                     {"_rels/.rels", rels},
                     {"xl/workbook.xml", workbook},
                     {"xl/_rels/workbook.xml.rels", workbookRels},
                     {"xl/sharedStrings.xml", strings},
                     {"xl/styles.xml", styles},
                     {"xl/worksheets/sheet1.xml", people},
                     {"xl/worksheets/sheet2.xml", visits}});
    runJourney({"xlsx", 2, book, QStringLiteral("People$"), true, QStringLiteral("Zoë Ødegård")}, QStringLiteral("Name"),
               QString());
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    infZDORecordset* rows = sessionOf(w)->getRecordset();
    ASSERT_TRUE(rows && rows->isRecordsetOpen());
    EXPECT_EQ(rows->getFieldNames(),
              (QStringList{QStringLiteral("Name"), QStringLiteral("Badge"), QStringLiteral("Born"), QStringLiteral("Note")}));
    struct Person {
        QVariant badge, born, note;
    };
    QHash<QString, Person> read;
    for (bool at = rows->moveToFirstRecord(); at && !rows->isEOF(); at = rows->moveToNextRecord())
        read.insert(rows->getFieldValue(QStringLiteral("Name")).toString(),
                    {rows->getFieldValue(QStringLiteral("Badge")), rows->getFieldValue(QStringLiteral("Born")),
                     rows->getFieldValue(QStringLiteral("Note"))});
    ASSERT_EQ(read.size(), 2) << read.keys().join(u'|').toStdString();
    const QString hindi = QStringLiteral("प्रिया शर्मा");
    ASSERT_TRUE(read.contains(QStringLiteral("Zoë Ødegård")) && read.contains(hindi));
    EXPECT_EQ(read[QStringLiteral("Zoë Ødegård")].badge.toDouble(), 7.0);
    EXPECT_EQ(read[hindi].badge.toDouble(), 12.5);
    EXPECT_EQ(read[QStringLiteral("Zoë Ødegård")].born.toDate(), QDate(1990, 1, 1));
    EXPECT_EQ(read[hindi].born.toDate(), QDate(1985, 7, 14));
    EXPECT_EQ(read[QStringLiteral("Zoë Ødegård")].note.toString(), QStringLiteral("VIP"));
    // The styled cell without a value is empty, and no date.
    EXPECT_TRUE(read[hindi].note.isNull() || read[hindi].note.toString().isEmpty()) << read[hindi].note.toString().toStdString();

    // The second sheet is a table of its own.
    runJourney({"xlsx visits", 2, book, QStringLiteral("Visits$"), true, QStringLiteral("Émile Zola")},
               QStringLiteral("Visitor"), QString());
}

// Entered values the column cannot hold are refused where they are
// entered, whether typed or filled in from outside (a scan): Boolean words
// both ways, numbers past the column's range and text that is no number.
// Nothing refused reaches the table, and what the user typed stays.
TEST_F(RecordSourcesJourney, BooleanWordsAndNumbersAreCheckedAtEntry)
{
    const QString file = dir.filePath(QStringLiteral("checks.db"));
    makeSqlite(file, {QStringLiteral("CREATE TABLE Checks (ID INTEGER PRIMARY KEY, Name TEXT, Active BOOLEAN, Level SMALLINT)")});
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    inDatabaseSetup({"checks", 1, file, QStringLiteral("Checks"), false, QString()}, [&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
        jRecordItem* active = editor->jRecordData1->activeControl()->item(QStringLiteral("Active"));
        jRecordItem* level = editor->jRecordData1->activeControl()->item(QStringLiteral("Level"));
        ASSERT_TRUE(active && level);
        struct Word {
            const char* text;
            bool known;
            bool value;
        };
        const Word words[] = {{"true", true, true},   {"FALSE", true, false}, {" yes ", true, true}, {"No", true, false},
                              {"on", true, true},     {"off", true, false},   {"1", true, true},     {"0", true, false},
                              {"-1", true, true}, // the True the stored files hold
                              {"maybe", false, false}, {"2", false, false},   {"yes please", false, false},
                              {"t", false, false},    {"nein", false, false}};
        for (const Word& c : words) {
            SCOPED_TRACE(c.text);
            active->setText(QStringLiteral("no"));
            EXPECT_EQ(active->setText(QString::fromUtf8(c.text)), c.known);
            // A refused word leaves the value entered before it.
            EXPECT_EQ(active->value().toBool(), c.known ? c.value : false);
        }
        // Letters never reach a typed number (the entry drops them as
        // they are typed), so typing is tried with digits alone.
        struct Number {
            const char* text;
            bool accepted;
            bool typed;
        };
        const Number numbers[] = {{"32767", true, true},   {"-32768", true, true}, {"32768", false, true},
                                  {"-32769", false, true}, {"99999999999", false, true},
                                  {"1e9", false, false},   {"12abc", false, false}, {"abc", false, false}};
        for (const Number& c : numbers) {
            SCOPED_TRACE(c.text);
            // From outside: refused with the reason at the item, the entry as it was.
            level->setText(QStringLiteral("5"));
            EXPECT_EQ(level->setText(QString::fromUtf8(c.text)), c.accepted);
            EXPECT_EQ(level->getText(), c.accepted ? QString::fromUtf8(c.text) : QStringLiteral("5"));
            if (!c.typed)
                continue;
            // Typed: Save refuses it and keeps the form open with the text.
            QLineEdit* entry = editor->jRecordData1->activeControl()->entry(QStringLiteral("Level"));
            ASSERT_TRUE(entry);
            entry->selectAll();
            QTest::keyClicks(entry, QString::fromUtf8(c.text));
            if (c.accepted)
                continue;
            const QString typed = entry->text();
            modMessageBox::recorder().clear();
            QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
            EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
            EXPECT_EQ(entry->text(), typed);
            EXPECT_FALSE(editor->jRecordData1->jrmRecordsControl->refusals().isEmpty() && modMessageBox::recorder().shown().empty())
                << "refused without a word";
        }
        QLineEdit* entry = editor->jRecordData1->activeControl()->entry(QStringLiteral("Level"));
        entry->selectAll();
        QTest::keyClicks(entry, QStringLiteral("-32768"));
        ASSERT_TRUE(active->setText(QStringLiteral("On")));
        modMessageBox::recorder().clear();
        QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
        EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    });
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("checks"));
    {
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT Active, Level FROM Checks")));
        ASSERT_TRUE(q.next());
        EXPECT_TRUE(q.value(0).toBool());
        EXPECT_EQ(q.value(1).toInt(), -32768);
        EXPECT_FALSE(q.next()) << "only the record saved";
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("checks"));
    modMessageBox::recorder().queueReply(mb::No);
}

// A driver's reason for refusing a connection can hold the password the
// user typed (here the driver's own path names it): what the user is shown
// never does.
TEST_F(RecordSourcesJourney, ADriversErrorTextNeverShowsThePassword)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    const QString secret = QStringLiteral("Tr0ub4dor");
    const QString missing = dir.filePath(QStringLiteral("drivers/") + secret + QStringLiteral("/libnone.so"));
    struct Case {
        const char* name;
        QString connection;
    };
    const Case cases[] = {
        {"PWD", QStringLiteral("Driver=%1;Database=x.db;UID=ana;PWD=%2").arg(missing, secret)},
        {"Password", QStringLiteral("Driver=%1;User ID=ana;Password=%2").arg(missing, secret)},
        {"braced", QStringLiteral("Driver=%1;UID=ana;PWD={%2}").arg(missing, secret)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        whenDialogShows<frmDBSource>([&c](frmDBSource* d) {
            dOZSession* control = d->dOZSession1;
            control->selectDBType(10);
            control->txtConnectionString->setText(c.connection);
            control->cboLinkedTable->showPopup();
            control->cboLinkedTable->hidePopup();
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            if (d->isVisible())
                d->cmdCancel->click();
        });
        EXPECT_FALSE(modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w));
        const auto shown = modMessageBox::recorder().shown();
        EXPECT_FALSE(shown.empty()) << "the failure is told";
        for (const auto& m : shown) {
            EXPECT_FALSE(m.text.contains(secret)) << m.text.toStdString();
            EXPECT_FALSE(m.title.contains(secret)) << m.title.toStdString();
        }
    }
    // Nor does the design keep it.
    EXPECT_FALSE(sessionOf(w)->writeObject().contains(secret));
}

// A picture captured for an image-path column is saved under a name made
// from the record's values: whatever they hold, the file lands in the
// picture folder.
TEST_F(RecordSourcesJourney, CaptureFileNamesFromRecordValuesStayInThePictureFolder)
{
    const QString device = recordTests::testCaptureDevice();
    if (device.isEmpty())
        GTEST_SKIP() << "no SANE test device";
    const QString pictures = dir.filePath(QStringLiteral("a/b/pictures"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    ASSERT_TRUE(modApp::getRegistryDB()->setValue(QString::fromLatin1(modPicturePaths::kFoldersSetting), pictures));
    const QString file = dir.filePath(QStringLiteral("shots.db"));
    makeSqlite(file, {QStringLiteral("CREATE TABLE Shots (ID INTEGER PRIMARY KEY, Name TEXT, Shot TEXT)")});
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    inDatabaseSetup({"shots", 1, file, QStringLiteral("Shots"), false, QString()}, [](frmDBSetup*) {});
    auto* view = dynamic_cast<clsZDORecordView*>(sessionOf(w)->getRecordView());
    ASSERT_TRUE(view);
    auto shot = view->getColumnAttributes(QStringLiteral("Shot"));
    ASSERT_TRUE(shot);
    shot->setDataEntryType(clsZDOColumnAttributes::EntryImagePath);
    auto* format = dynamic_cast<clsDBColumnFormatText*>(shot->getColumnFormatObject());
    ASSERT_TRUE(format);
    format->setAutonameFormat(QStringLiteral("<<Name>>.jpg"));
    format->setDeviceName(device);
    format->setShowDeviceSelection(false);
    format->setShowImageEditor(false);

    const char* const hostile[] = {"../../etc/x", "C:\\x",   "http://x", "\\\\server\\share\\x", "/etc/passwd",
                                   "..",          "a<b>c:d", "e\"f|g?h*", "tab\there"};
    bool shown = false;
    whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
        shown = true;
        jDBEditor* editor = setup->jDBEditor1;
        for (const char* value : hostile) {
            SCOPED_TRACE(value);
            QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
            QLineEdit* name = editor->jRecordData1->activeControl()->entry(QStringLiteral("Name"));
            jRecordItem* item = editor->jRecordData1->activeControl()->item(QStringLiteral("Shot"));
            ASSERT_TRUE(name && item);
            name->setText(QString::fromUtf8(value));
            const auto menu = editor->jRecordData1->jrmRecordsControl->imagePathMenu(item);
            ASSERT_TRUE(menu);
            QAction* capture = menu->findChild<QAction*>(QStringLiteral("mnuCaptureForPath"));
            ASSERT_TRUE(capture);
            capture->trigger();
            const QString saved = item->getText();
            ASSERT_FALSE(saved.isEmpty());
            const QFileInfo info(saved);
            EXPECT_TRUE(info.isFile()) << saved.toStdString();
            EXPECT_EQ(info.canonicalPath(), QFileInfo(pictures).canonicalFilePath()) << saved.toStdString();
            QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
            EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
        }
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuDBSetup"))->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(shown);
    // Nothing was written beside or above the folder.
    for (const QString& outside : {dir.filePath(QStringLiteral("a/etc")), dir.filePath(QStringLiteral("a/b/x.jpg")),
                                   dir.filePath(QStringLiteral("a/b/x")), QStringLiteral("/etc/passwd.jpg")})
        EXPECT_FALSE(QFileInfo::exists(outside)) << outside.toStdString();
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("a/b"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("pictures")});
    modMessageBox::recorder().queueReply(mb::No);
}
