// A user gives the columns of a card's table their captions, display
// formats and auto-update rules in Database Setup, through the field
// format dialogs opened from the record list's column headers: a whole
// number with a thousands separator, an amount with two decimals and a
// thousands separator, a name in upper case and a date set to the current
// date after the card prints. Database Setup is closed and opened again,
// the design saved, the program closed and started again and the design
// opened again, on an SQLite file and on a
// PostgreSQL server: every setting is still there, the record list, the
// record form and the printed PDF (read back by poppler) show the values
// formatted, and printing writes the rules' values into the table.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/recordListHeaderMenu.h"
#include "app/tests/programRun.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/command/clsZDOCommand.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "objects/text/clsVFList.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/editor/jRecordView.h"
#include "records/format/frmZDOColumnFormatDateTime.h"
#include "records/format/frmZDOColumnFormatNumeric.h"
#include "records/format/frmZDOColumnFormatText.h"
#include "records/format/jAutoUpdateByEntryType.h"
#include "records/format/jAutoUpdateEditors.h"
#include "records/list/clsRecordPageModel.h"
#include "records/source/frmDBSetup.h"
#include "records/tests/recordTestSupport.h"
#include "testsupport/pdfPages.h"
#include "testsupport/waitFor.h"
#include "widgets/controls/jSpinText.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// The table's columns: a numbered key, a whole number, an amount, a name
// and the date the card was last printed.
struct Table {
    QString connection; // as Database Source holds it
    int32_t type;
    QString name;
    QString engine; // the connection string of a plain SQL check
};

// One text on the card: the amount, the visits and the name.
void designCard(clsDocument& document)
{
    clsTextField text;
    clsText& properties = text.getTextProperties();
    properties.setTextRTF(plainTextRtf(QStringLiteral("<<Amount>> / <<Visits>> / <<Name>>"), 10));
    properties.getTextBoxProperties().setFitToBox(false);
    properties.getTextBoxProperties().setBoxWidth(3000);
    properties.getTextBoxProperties().setBoxHeight(300);
    properties.setCoordinates(125, 125, 3000, 300);
    for (const char* column : {"Amount", "Visits", "Name"}) {
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(QString::fromLatin1(column));
        text.getCompositeField().getVFList()->addVariableField(QString::fromLatin1(column), field);
    }
    auto designs = clsCollDesigns::ofDocument(document);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, &text);
    designs->getCurrentDesign()->getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(object);
}

class ColumnFormatsJourney : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        DesignerWindowFixture::TearDown();
    }

    // Database Setup from the menu, its records in the list with their
    // column headers; `work` runs on it before Close.
    void inDatabaseSetup(const std::function<void(frmDBSetup*)>& work)
    {
        inDatabaseSetupWindow([&](frmDBSetup* setup) {
            setup->mnuSpreadsheetView->trigger();
            if (!setup->jDBEditor1->isHidden())
                work(setup);
            else
                ADD_FAILURE() << "no records shown";
        });
    }

    // The column's header in the record list: its menu's "Field Format..."
    // opens the column's dialog, which `fill` fills and confirms.
    template <typename Dialog>
    static void formatColumn(jDBEditor* editor, const QString& column, std::function<void(Dialog*)> fill)
    {
        bool filled = false;
        whenDialogShows<Dialog>([&](Dialog* d) {
            fill(d);
            filled = true;
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        chooseFirstHeaderMenuItem(editor, column);
        WAIT_FOR_TRUE(filled);
    }

    static void tab(frmZDOColumnFormat* d, int index)
    {
        d->SSTab1->setCurrentIndex(index);
        QApplication::processEvents();
    }

    static void choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // What the user sets in the four dialogs.
    static void formatEveryColumn(jDBEditor* editor)
    {
        formatColumn<frmZDOColumnFormatNumeric>(editor, QStringLiteral("Visits"), [](frmZDOColumnFormatNumeric* d) {
            d->txtCaption->setText(QStringLiteral("Visit count"));
            tab(d, 2);
            d->chkEnableFormatting->click();
            choose(d->cboDecimalPlaces, 0);
            d->chkGroupDigits->click();
            tab(d, 3);
            d->chkEnableAutoUpdate->click();
            auto* rule = dynamic_cast<jAutoUpdateNumeric*>(d->jAutoUpdate);
            ASSERT_NE(rule, nullptr);
            rule->optIncrementDecrement->click();
            rule->jSpinText_incDecBy->setCurrentValue(1);
        });
        formatColumn<frmZDOColumnFormatNumeric>(editor, QStringLiteral("Amount"), [](frmZDOColumnFormatNumeric* d) {
            d->txtCaption->setText(QStringLiteral("Amount paid"));
            tab(d, 2);
            d->chkEnableFormatting->click();
            EXPECT_EQ(d->cboDecimalPlaces->currentText(), QStringLiteral("2"));
            d->chkGroupDigits->click();
            EXPECT_EQ(d->lblPreviewData->text(), QStringLiteral("-1,234.56"));
            tab(d, 3);
            d->chkEnableAutoUpdate->click();
            auto* rule = dynamic_cast<jAutoUpdateNumeric*>(d->jAutoUpdate);
            ASSERT_NE(rule, nullptr);
            rule->optIncrementDecrement->click();
            rule->jSpinText_incDecBy->setCurrentValue(10);
        });
        formatColumn<frmZDOColumnFormatText>(editor, QStringLiteral("Name"), [](frmZDOColumnFormatText* d) {
            d->txtCaption->setText(QStringLiteral("Full name"));
            tab(d, 2);
            d->chkEnableFormatting->click();
            choose(d->cboTextFormat, 2);
            EXPECT_EQ(d->cboTextFormat->currentText(), QStringLiteral("All Uppercase"));
            EXPECT_EQ(d->lblPreviewTextData->text(), QStringLiteral("JOHN SMITH"));
            tab(d, 3);
            d->chkEnableAutoUpdate->click();
            jAutoUpdateText* rule = d->jAUByType->jAUText;
            rule->optAppendText->click();
            QTest::keyClicks(rule->txtAppendedText, QStringLiteral("!"));
        });
        formatColumn<frmZDOColumnFormatDateTime>(editor, QStringLiteral("PrintedOn"), [](frmZDOColumnFormatDateTime* d) {
            d->txtCaption->setText(QStringLiteral("Printed on"));
            tab(d, 2);
            d->chkEnableFormatting->click();
            choose(d->cboDateTimeOption, 1);
            tab(d, 3);
            d->chkEnableAutoUpdate->click();
            auto* rule = dynamic_cast<jAutoUpdateDateTime*>(d->jAutoUpdate);
            ASSERT_NE(rule, nullptr);
            rule->chkDateChange->click();
            EXPECT_EQ(rule->cboDateModification->currentIndex(), 0) << "Current Date";
        });
    }

    static void expectSettings(frmOUDoc* w)
    {
        const auto session = w->getDocumentData()->getZDOSession();
        auto* view = session ? dynamic_cast<clsZDORecordView*>(session->getRecordView()) : nullptr;
        ASSERT_NE(view, nullptr);
        struct Expected {
            const char* column;
            const char* caption;
            int32_t formula;
        };
        for (const Expected& e : {Expected{"Visits", "Visit count", clsZDOAutoFieldUpdate::AddNumber},
                                  Expected{"Amount", "Amount paid", clsZDOAutoFieldUpdate::AddNumber},
                                  Expected{"Name", "Full name", clsZDOAutoFieldUpdate::AppendText},
                                  Expected{"PrintedOn", "Printed on", clsZDOAutoFieldUpdate::CurrentDate}}) {
            SCOPED_TRACE(e.column);
            const auto a = view->getColumnAttributes(QString::fromLatin1(e.column));
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->getCaption(), QString::fromLatin1(e.caption));
            EXPECT_TRUE(a->isFormattingEnabled());
            EXPECT_EQ(a->getAutoFieldUpdate().getFormula(), e.formula);
            EXPECT_EQ(a->getAutoFieldUpdate().getUpdateOnAction(), clsZDOAutoFieldUpdate::Printed);
        }
        EXPECT_EQ(view->getColumnAttributes(QStringLiteral("Amount"))->getAutoFieldUpdate().getValue(), "10");
        EXPECT_EQ(view->getColumnAttributes(QStringLiteral("Name"))->getAutoFieldUpdate().getValue(), "!");
    }

    // The record list's cells and header, and the record form, of the
    // first record.
    static void expectShownFormatted(jDBEditor* editor)
    {
        clsRecordPageModel* model = editor->listModel();
        ASSERT_NE(model, nullptr);
        const QStringList columns = model->table()->columns();
        auto cell = [&](const char* column) {
            const int section = int(columns.indexOf(QString::fromLatin1(column))) + clsRecordPageModel::kFirstDataColumn;
            return model->data(model->index(model->rowOfPosition(1), section), Qt::DisplayRole).toString();
        };
        auto header = [&](const char* column) {
            const int section = int(columns.indexOf(QString::fromLatin1(column))) + clsRecordPageModel::kFirstDataColumn;
            return model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        };
        EXPECT_EQ(cell("Amount"), QStringLiteral("1,234,567.50"));
        EXPECT_EQ(cell("Visits"), QStringLiteral("1,500"));
        EXPECT_EQ(cell("Name"), QStringLiteral("ANN LEE"));
        EXPECT_EQ(header("Amount"), QStringLiteral("Amount paid"));
        EXPECT_EQ(header("PrintedOn"), QStringLiteral("Printed on"));
        jRecordView* form = editor->jRecordData1->jrvRecordsControl;
        ASSERT_NE(form->entry(QStringLiteral("Amount")), nullptr);
        EXPECT_EQ(form->entry(QStringLiteral("Amount"))->text(), QStringLiteral("1,234,567.50"));
        EXPECT_EQ(form->entry(QStringLiteral("Name"))->text(), QStringLiteral("ANN LEE"));
        // The form that edits the record holds the value as stored.
        ASSERT_NE(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Name")), nullptr);
        EXPECT_EQ(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Name"))->text(), QStringLiteral("ann lee"));
    }

    void runJourney(const Table& t);
    void runJoinedJourney(const Table& t);
    // Saves the design as fileName, restarts the program and opens the
    // design again from its recent files; w is the reopened window (null
    // when that failed).
    void saveRestartAndReopen(frmOUDoc*& w, const QString& fileName);
    // A new design whose session points at the table's source.
    frmOUDoc* newDesignOn(const Table& t);

    // Captions and a format on a column of each joined table, as the
    // field format dialogs store them in the design's record view.
    static void captionJoinedColumns(frmOUDoc* w)
    {
        const auto session = w->getDocumentData()->getZDOSession();
        auto* view = session ? dynamic_cast<clsZDORecordView*>(session->getRecordView()) : nullptr;
        ASSERT_NE(view, nullptr);
        for (const auto& [column, caption] : {std::pair{"Name", "Full name"}, std::pair{"Colour", "Badge colour"}}) {
            const auto a = view->getColumnAttributes(QString::fromLatin1(column));
            ASSERT_NE(a, nullptr) << column;
            a->setCaption(QString::fromLatin1(caption));
        }
        auto* text = dynamic_cast<clsDBColumnFormatText*>(view->getColumnAttributes(QStringLiteral("Name"))->getColumnFormatObject());
        ASSERT_NE(text, nullptr);
        text->setFormattingEnabled(true);
    }

    static void expectJoinedSettings(frmOUDoc* w)
    {
        const auto session = w->getDocumentData()->getZDOSession();
        auto* view = session ? dynamic_cast<clsZDORecordView*>(session->getRecordView()) : nullptr;
        ASSERT_NE(view, nullptr);
        for (const auto& [column, caption] : {std::pair{"Name", "Full name"}, std::pair{"Colour", "Badge colour"}}) {
            SCOPED_TRACE(column);
            const auto a = view->getColumnAttributes(QString::fromLatin1(column));
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->getCaption(), QString::fromLatin1(caption));
        }
        EXPECT_TRUE(view->getColumnAttributes(QStringLiteral("Name"))->isFormattingEnabled());
    }

    QTemporaryDir dir;
};

void ColumnFormatsJourney::saveRestartAndReopen(frmOUDoc*& w, const QString& fileName)
{
    // The design saved, closed and opened again.
    const QString path = dir.filePath(fileName);
    designCard(*w->getDocumentData());
    w = nullptr;
    answerFile(path);
    click("tlbMenuOptions", "SAVE");
    ASSERT_TRUE(QFile::exists(path));
    main->action(QStringLiteral("FileClose"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(main->openDocumentWindowCount(), 0);
    // The program closed and started again on the same application data;
    // the design is opened from its recent files.
    // The company was made ready for design at the first start.
    ASSERT_TRUE(programRun::restart(modMainTessarySuite::registerProgram));
    main = frmMain::instance();
    ASSERT_TRUE(main);
    main->show();
    QAction* recent = main->action(QStringLiteral("mnuFilesRecent0"));
    ASSERT_TRUE(recent && recent->isVisible());
    ASSERT_TRUE(recent->text().endsWith(fileName)) << recent->text().toStdString();
    recent->trigger();
    w = main->activeDocumentWindow();
}

frmOUDoc* ColumnFormatsJourney::newDesignOn(const Table& t)
{
    main->show();
    main->resize(1200, 900);
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    auto session = w ? w->getDocumentData()->getZDOSession() : nullptr;
    if (!session)
        return nullptr;
    session->getAddress()->setDBType(t.type);
    session->getAddress()->setConnectionSettings(t.connection);
    // The design is bound to the test's table, as Database Source binds it:
    // the session reaches the new source first, then its table is named (a
    // table the new source lacks is never swapped for another one).
    session->synchronize(false);
    session->getCommand()->setLinkedTable(t.name);
    return w;
}

void ColumnFormatsJourney::runJourney(const Table& t)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    frmOUDoc* w = newDesignOn(t);
    ASSERT_TRUE(w);
    auto session = w->getDocumentData()->getZDOSession();
    ASSERT_TRUE(session);
    session->getCommand()->setLinkedTable(t.name);
    ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();

    inDatabaseSetup([](frmDBSetup* setup) { formatEveryColumn(setup->jDBEditor1); });
    expectSettings(w);
    // Opened again, it shows the values as formatted.
    inDatabaseSetup([](frmDBSetup* setup) { expectShownFormatted(setup->jDBEditor1); });
    expectSettings(w);

    saveRestartAndReopen(w, QStringLiteral("formats.kvq"));
    ASSERT_TRUE(w);
    expectSettings(w);
    inDatabaseSetup([](frmDBSetup* setup) { expectShownFormatted(setup->jDBEditor1); });
    expectSettings(w);

    const QString pdf = dir.filePath(QStringLiteral("formats.pdf"));
    const QDate today = QDate::currentDate();
    printEveryRecordToPdf(w, pdf);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (const char* shown : {"1,234,567.50", "1,500", "ANN LEE"})
        EXPECT_TRUE(pages[0].contains(QLatin1String(shown))) << pages[0].toStdString();
    for (const char* shown : {"42.00", "BO CHAN"})
        EXPECT_TRUE(pages[1].contains(QLatin1String(shown))) << pages[1].toStdString();
    EXPECT_FALSE(pages.join(u' ').contains(QLatin1String("ann lee"))) << "the name as stored";

    // The rules wrote their values into each printed record.
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(t.engine)) << c->lastError().toStdString();
    ado::Command read(c, QStringLiteral("SELECT \"Visits\", \"Amount\", \"Name\", \"PrintedOn\" FROM \"%1\" ORDER BY \"ID\"")
                             .arg(t.name));
    ado::QueryResult rows;
    ASSERT_TRUE(read.executeQuery(rows)) << read.lastError().toStdString();
    ASSERT_EQ(rows.rows.size(), 2);
    EXPECT_EQ(rows.rows[0].value(0).toInt(), 1501);
    EXPECT_DOUBLE_EQ(rows.rows[0].value(1).toDouble(), 1234577.5);
    EXPECT_EQ(rows.rows[0].value(2).toString(), QStringLiteral("ann lee!"));
    EXPECT_EQ(rows.rows[1].value(0).toInt(), 8);
    EXPECT_EQ(rows.rows[1].value(2).toString(), QStringLiteral("bo chan!"));
    for (const QVariantList& row : rows.rows) {
        const QVariant printed = row.value(3);
        const QDate date = printed.typeId() == QMetaType::QDate       ? printed.toDate()
                           : printed.typeId() == QMetaType::QDateTime ? printed.toDateTime().date()
                                                                      : QDate::fromString(printed.toString().left(10), Qt::ISODate);
        EXPECT_TRUE(date == today || date == QDate::currentDate()) << printed.toString().toStdString();
    }
}

// A design bound to a custom join of two tables: the settings on a column
// of each table survive Database Setup, saving, a restart and reopening.
void ColumnFormatsJourney::runJoinedJourney(const Table& t)
{
    frmOUDoc* w = newDesignOn(t);
    ASSERT_TRUE(w);
    auto session = w->getDocumentData()->getZDOSession();
    ASSERT_TRUE(session);
    ASSERT_TRUE(session->synchronize(false)) << session->peekErrorMessage().toStdString();
    auto* joins = dynamic_cast<clsZDOSchemaJoinList*>(session->getSchema()->getJoinSources());
    ASSERT_NE(joins, nullptr);
    clsZDOSchemaJoin join;
    join.setLHSTableName(t.name);
    join.setRHSTableName(QStringLiteral("Badges"));
    join.getFilter()->setOption(2);
    join.getFilter()->setCustomSQL(QStringLiteral("[%1].[ID] = [Badges].[PersonID]").arg(t.name));
    ASSERT_TRUE(joins->addJoin(QStringLiteral("$Badged"), &join));
    session->getCommand()->setLinkedTable(QStringLiteral("$Badged"));
    ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();

    captionJoinedColumns(w);
    // Database Setup opened and closed twice: its synchronisations of the
    // session keep every setting.
    for (int round = 0; round < 2; ++round) {
        inDatabaseSetupWindow([](frmDBSetup*) {});
        expectJoinedSettings(w);
    }

    saveRestartAndReopen(w, QStringLiteral("joined.kvq"));
    ASSERT_TRUE(w);
    expectJoinedSettings(w);
    inDatabaseSetupWindow([](frmDBSetup*) {});
    expectJoinedSettings(w);
}

} // namespace

TEST_F(ColumnFormatsJourney, JoinedTablesOnAnSqliteFile)
{
    const QString file = dir.filePath(QStringLiteral("joined.db"));
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(QStringLiteral("Data Source=\"%1\";Create=True").arg(file))) << c->lastError().toStdString();
    for (const char* sql : {"CREATE TABLE People (ID INTEGER PRIMARY KEY, Visits INTEGER, Amount REAL, Name TEXT, "
                            "PrintedOn DATE)",
                            "CREATE TABLE Badges (BadgeNo INTEGER PRIMARY KEY, PersonID INTEGER, Colour TEXT)",
                            "INSERT INTO People (Visits, Amount, Name) VALUES (1500, 1234567.5, 'ann lee')",
                            "INSERT INTO Badges (PersonID, Colour) VALUES (1, 'Red')"}) {
        ado::Command command(c, QString::fromLatin1(sql));
        ASSERT_TRUE(command.execute()) << command.lastError().toStdString();
    }
    c.reset();
    runJoinedJourney({file, 1, QStringLiteral("People"), QString()});
}

TEST_F(ColumnFormatsJourney, JoinedTablesOnAPostgresServer)
{
    QString why;
    TempPostgres* server = recordTests::sharedServer(&why);
    if (!server)
        GTEST_SKIP() << "no PostgreSQL server: " << why.toStdString();
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(server->connectionString())) << c->lastError().toStdString();
    for (const char* sql : {"DROP TABLE IF EXISTS \"Badges\"", "DROP TABLE IF EXISTS \"Holders\"",
                            "CREATE TABLE \"Holders\" (\"ID\" SERIAL PRIMARY KEY, \"Visits\" INTEGER, \"Amount\" REAL, "
                            "\"Name\" TEXT)",
                            "CREATE TABLE \"Badges\" (\"BadgeNo\" SERIAL PRIMARY KEY, \"PersonID\" INTEGER, "
                            "\"Colour\" TEXT)",
                            "INSERT INTO \"Holders\" (\"Name\") VALUES ('ann lee')",
                            "INSERT INTO \"Badges\" (\"PersonID\", \"Colour\") VALUES (1, 'Red')"}) {
        ado::Command command(c, QString::fromLatin1(sql));
        ASSERT_TRUE(command.execute()) << command.lastError().toStdString();
    }
    c.reset();
    runJoinedJourney({server->connectionString(), 10, QStringLiteral("Holders"), server->connectionString()});
}

TEST_F(ColumnFormatsJourney, OnAnSqliteFile)
{
    const QString file = dir.filePath(QStringLiteral("people.db"));
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(QStringLiteral("Data Source=\"%1\";Create=True").arg(file))) << c->lastError().toStdString();
    for (const char* sql : {"CREATE TABLE People (ID INTEGER PRIMARY KEY, Visits INTEGER, Amount REAL, Name TEXT, "
                            "PrintedOn DATE)",
                            "INSERT INTO People (Visits, Amount, Name) VALUES (1500, 1234567.5, 'ann lee'), "
                            "(7, 42, 'bo chan')"}) {
        ado::Command command(c, QString::fromLatin1(sql));
        ASSERT_TRUE(command.execute()) << command.lastError().toStdString();
    }
    c.reset();
    runJourney({file, 1, QStringLiteral("People"), QStringLiteral("Data Source=\"%1\"").arg(file)});
}

TEST_F(ColumnFormatsJourney, OnAPostgresServer)
{
    QString why;
    TempPostgres* server = recordTests::sharedServer(&why);
    if (!server)
        GTEST_SKIP() << "no PostgreSQL server: " << why.toStdString();
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(server->connectionString())) << c->lastError().toStdString();
    for (const char* sql : {"DROP TABLE IF EXISTS \"Members\"",
                            "CREATE TABLE \"Members\" (\"ID\" SERIAL PRIMARY KEY, \"Visits\" INTEGER, \"Amount\" REAL, "
                            "\"Name\" TEXT, \"PrintedOn\" DATE)",
                            "INSERT INTO \"Members\" (\"Visits\", \"Amount\", \"Name\") VALUES (1500, 1234567.5, "
                            "'ann lee'), (7, 42, 'bo chan')"}) {
        ado::Command command(c, QString::fromLatin1(sql));
        ASSERT_TRUE(command.execute()) << command.lastError().toStdString();
    }
    c.reset();
    runJourney({server->connectionString(), 10, QStringLiteral("Members"), server->connectionString()});
}
