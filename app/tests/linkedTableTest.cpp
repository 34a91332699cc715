// The linked table chooser as a designer user reaches it: Database Setup's
// File > Linked Table over the design's SQLite file, its list of every
// table source with its kind, the checks before the choice is applied, the
// banner of a database without tables and its way into Database Schema.
#include "app/tests/designerWindowFixture.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/command/clsZDOCommand.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/select/clsZDOSelectStatement.h"
#include "data/filter/clsZDOFilter.h"
#include "data/select/clsZDOSelectChoices.h"
#include "data/session/infZDORecordset.h"
#include "dialogs/fields/frmVFDatabase.h"
#include "core/collections/clsItemDesc.h"
#include "core/collections/clsItemDescList.h"
#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDOSession.h"
#include "data/session/clsZDORecordView.h"
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "records/schema/frmLinkedTable.h"
#include "records/schema/frmZDOSchema.h"
#include "records/schema/jLinkedTable.h"
#include "records/schema/modSchemaDialogs.h"
#include "records/source/frmDBSetup.h"
#include "records/structure/dOZSchemaTableList.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modTextsDialogs.h"
#include "widgets/controls/jMessage.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class LinkedTable : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        path = dir.filePath(QStringLiteral("cards.db"));
        seed({"CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Age INTEGER)",
              "CREATE TABLE Badges (Code TEXT, PersonID INTEGER)",
              "CREATE VIEW Adults AS SELECT * FROM People WHERE Age >= 18"});
        modMessageBox::recorder().clear();
    }
    void TearDown() override
    {
        // No to saving the changed design at exit.
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::No);
        DesignerWindowFixture::TearDown();
    }

    void seed(std::initializer_list<const char*> statements)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const char* sql : statements)
                ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
    }

    // A new design bound to the file's table, with the custom join $Staff.
    std::shared_ptr<clsDocument> newDesign(const QString& table)
    {
        main->show();
        clickNew();
        frmOUDoc* w = main->activeDocumentWindow();
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        std::shared_ptr<clsDocument> document = w->getDocumentData();
        clsZDOSession* session = document->getZDOSession().get();
        session->getAddress()->setDBType(1);
        session->getAddress()->setConnectionSettings(path);
        session->getCommand()->setLinkedTable(table);
        session->synchronize(false);
        if (clsZDOSchema* schema = session->getSchema()) {
            auto* joins = dynamic_cast<clsZDOSchemaJoinList*>(schema->getJoinSources());
            clsZDOSchemaJoin join;
            join.setLHSTableName(QStringLiteral("People"));
            join.setRHSTableName(QStringLiteral("Badges"));
            join.getFilter()->setOption(2);
            join.getFilter()->setCustomSQL(QStringLiteral("[People].[ID] = [Badges].[PersonID]"));
            EXPECT_TRUE(joins && joins->addJoin(QStringLiteral("$Staff"), &join));
        }
        return document;
    }

    // Runs body in Linked Table, opened from Database Setup's File menu,
    // which the designer's menu opens; Database Setup is then closed.
    void inLinkedTable(const std::function<void(frmLinkedTable*)>& body, frmDBSetup** setupSeen = nullptr,
                       QString* captionAfter = nullptr)
    {
        bool shown = false;
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            if (setupSeen)
                *setupSeen = setup;
            EXPECT_TRUE(setup->mnuLinkedTable->isVisible());
            EXPECT_TRUE(setup->mnuLinkedTable->isEnabled());
            whenDialogShows<frmLinkedTable>([&](frmLinkedTable* chooser) {
                shown = true;
                body(chooser);
                if (chooser->isVisible())
                    QTest::mouseClick(chooser->cmdCancel, Qt::LeftButton);
            });
            setup->mnuLinkedTable->trigger();
            if (captionAfter)
                *captionAfter = setup->windowTitle();
            QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
        });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(shown);
    }

    // The design's records filtered by an SQL condition.
    static void filterBy(clsZDOSession* session, const QString& condition)
    {
        clsZDOSelectStatement* select = session->getCommand()->getSelectStatement();
        select->getSelectFilterChoice()->setFilterChoice(1);
        select->getSelectFilterChoice()->getFilterObject()->setOption(2);
        select->getSelectFilterChoice()->getFilterObject()->setCustomSQL(condition);
    }

    static QStringList entries(const jLinkedTable* chooser)
    {
        QStringList out;
        for (int i = 0; i < chooser->lstSourceTable->count(); ++i) {
            const QListWidgetItem* item = chooser->lstSourceTable->item(i);
            out << item->text() + QLatin1Char('|') + item->data(Qt::UserRole).toString();
        }
        return out;
    }

    static void choose(jLinkedTable* chooser, const QString& text)
    {
        const auto found = chooser->lstSourceTable->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        chooser->lstSourceTable->setCurrentItem(found.first());
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(LinkedTable, DatabaseSetupLinksTheDesignToTheChosenTableSource)
{
    const auto document = newDesign(QStringLiteral("People"));
    ASSERT_TRUE(document);
    clsZDOCommand* command = document->getZDOSession()->getCommand();

    QString caption;
    inLinkedTable(
        [&](frmLinkedTable* d) {
            jLinkedTable* c = d->jLinkedTable1;
            EXPECT_TRUE(c->jMessage1->isHidden());
            // Every table source with its kind, the joins after the catalog.
            const QStringList listed = entries(c);
            EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()),
                      (QSet<QString>{"Table: Badges|0", "Table: People|0", "View: Adults|1", "Custom Join: $Staff|3"}));
            EXPECT_EQ(listed.value(3), QStringLiteral("Custom Join: $Staff|3"));
            EXPECT_EQ(c->getLinkedTable(), QStringLiteral("People"));
            choose(c, QStringLiteral("Table: Badges"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        },
        nullptr, &caption);
    EXPECT_EQ(command->getLinkedTable(), QStringLiteral("Badges"));
    EXPECT_TRUE(caption.contains(QStringLiteral("Badges"))) << caption.toStdString();
    EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << "a design without linked objects asks nothing";

    // The join and a view are chosen the same way; Cancel applies nothing.
    inLinkedTable([&](frmLinkedTable* d) {
        EXPECT_EQ(d->jLinkedTable1->getLinkedTable(), QStringLiteral("Badges"));
        choose(d->jLinkedTable1, QStringLiteral("Custom Join: $Staff"));
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(command->getLinkedTable(), QStringLiteral("Badges"));
    inLinkedTable([&](frmLinkedTable* d) {
        choose(d->jLinkedTable1, QStringLiteral("Custom Join: $Staff"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(command->getLinkedTable(), QStringLiteral("$Staff"));
}

// A design whose table another program renamed is opened and printed: the
// table is told as missing from the source and no other table's records
// are read in its place; Linked Table then binds it to a table the source holds.
TEST_F(LinkedTable, ADesignsTableGoneFromTheSourceIsToldAndNoOtherTableIsRead)
{
    ASSERT_TRUE(newDesign(QStringLiteral("People")));
    seed({"INSERT INTO People (ID, Name, Age) VALUES (1, 'Ann', 30)", "INSERT INTO Badges VALUES ('B-7', 1)"});
    const QString design = dir.filePath(QStringLiteral("people.kvq"));
    answerFile(design);
    main->action(QStringLiteral("FileSaveAs"))->trigger();
    QApplication::processEvents();
    main->action(QStringLiteral("FileClose"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(main->openDocumentWindowCount(), 0);
    seed({"ALTER TABLE People RENAME TO Staff"});

    modMessageBox::recorder().clear();
    answerFile(design);
    main->action(QStringLiteral("FileOpen"))->trigger();
    QApplication::processEvents();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    // Print reads the records first: the reason they cannot be read is told,
    // and no Print dialog offers another table's records.
    bool printOffered = false;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&printOffered] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            printOffered = true;
            modal->close();
        }
    });
    closer.start();
    click("tlbMenuOptions", "PRINT");
    QApplication::processEvents();
    closer.stop();
    EXPECT_FALSE(printOffered);
    QStringList texts;
    for (const auto& shown : modMessageBox::recorder().shown())
        texts << shown.text;
    const QString missing = QStringLiteral("The data source has no table or view named \"People\".");
    EXPECT_EQ(texts.count(missing), 1) << texts.join(u'|').toStdString();
    clsZDOSession* session = w->getDocumentData()->getZDOSession().get();
    EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("People"));
    EXPECT_FALSE(session->getRecordset()->isRecordsetOpen());

    // Database Setup tells the same once and lists no other table's records.
    modMessageBox::recorder().clear();
    bool setupShown = false;
    whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
        setupShown = true;
        QStringList told;
        for (const auto& shown : modMessageBox::recorder().shown())
            told << shown.text;
        EXPECT_EQ(told.count(missing), 1) << told.join(u'|').toStdString();
        EXPECT_TRUE(setup->jMessage1->isVisible());
        EXPECT_FALSE(setup->jDBEditor1->isVisible());
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuDBSetup"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(setupShown);

    inLinkedTable([&](frmLinkedTable* d) {
        choose(d->jLinkedTable1, QStringLiteral("Table: Staff"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("Staff"));
    ASSERT_TRUE(session->getRecordset()->isRecordsetOpen());
    EXPECT_EQ(session->getRecordset()->getRecordCount(), 1);
}

// The ticks belong to their table: once Linked Table has put another table
// behind the design, none of the old table's ticks stands on the new
// table's rows of the same numbers, so Print prints none of them.
TEST_F(LinkedTable, AnotherTableTakesNoneOfTheOldTablesTicks)
{
    seed({"INSERT INTO People (Name, Age) VALUES ('Ada', 30), ('Ben', 40), ('Cy', 50)",
          "INSERT INTO Badges (Code, PersonID) VALUES ('B1', 1), ('B2', 2), ('B3', 3)"});
    const auto document = newDesign(QStringLiteral("People"));
    ASSERT_TRUE(document);
    clsZDOSession* session = document->getZDOSession().get();
    ASSERT_TRUE(session->getPrintSelection());
    session->getPrintSelection()->clear();
    session->getPrintSelection()->addRange(2, 3);

    inLinkedTable([&](frmLinkedTable* d) {
        choose(d->jLinkedTable1, QStringLiteral("Table: Badges"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    ASSERT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("Badges"));
    ASSERT_TRUE(session->getPrintSelection());
    EXPECT_EQ(session->getPrintSelection()->getRangeList(), QString());

    // Cancel, or the same table again, keeps the ticks made on it.
    session->getPrintSelection()->addRange(1, 1);
    inLinkedTable([&](frmLinkedTable* d) {
        choose(d->jLinkedTable1, QStringLiteral("Table: People"));
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    inLinkedTable([&](frmLinkedTable* d) { QTest::mouseClick(d->cmdOK, Qt::LeftButton); });
    EXPECT_EQ(session->getPrintSelection()->getRangeList(), QStringLiteral("1"));
}

// A table whose records the engine refuses to read with the design's
// filter (a column the new table lacks) is told with the engine's reason,
// once, and the design stays on its table with its records, ticks and
// column settings: it never goes on as a table with no records.
TEST_F(LinkedTable, ATableWhoseRecordsCannotBeReadIsToldAndTheDesignKeepsItsTable)
{
    seed({"INSERT INTO People (Name, Age) VALUES ('Ada', 30), ('Ben', 12), ('Cy', 50)",
          "INSERT INTO Badges (Code, PersonID) VALUES ('B1', 1)"});
    const auto document = newDesign(QStringLiteral("People"));
    ASSERT_TRUE(document);
    clsZDOSession* session = document->getZDOSession().get();
    filterBy(session, QStringLiteral("[Age] >= 18"));
    ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
    ASSERT_EQ(session->getRecordset()->getRecordCount(), 2);
    session->getPrintSelection()->clear();
    session->getPrintSelection()->addRange(2, 2);
    // A caption of the design's own for one of its columns.
    auto* view = dynamic_cast<clsZDORecordView*>(session->getRecordView());
    ASSERT_TRUE(view && view->getColumnAttributes(QStringLiteral("Name")));
    view->getColumnAttributes(QStringLiteral("Name"))->setCaption(QStringLiteral("Full name"));
    const QString viewBefore = view->writeObject();

    bool stayed = false;
    inLinkedTable([&](frmLinkedTable* d) {
        modMessageBox::recorder().clear();
        choose(d->jLinkedTable1, QStringLiteral("Table: Badges"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        stayed = d->isVisible();
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        const QString told = modMessageBox::recorder().last().text;
        EXPECT_TRUE(told.contains(QStringLiteral("Age"))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("synchronize"))) << told.toStdString();
        modMessageBox::recorder().clear();
    });
    EXPECT_TRUE(stayed) << "the choice is not taken";
    EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << "told once";
    EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("People"));
    ASSERT_TRUE(session->getRecordset()->isRecordsetOpen());
    EXPECT_EQ(session->getRecordset()->getRecordCount(), 2);
    EXPECT_EQ(session->getPrintSelection()->getRangeList(), QStringLiteral("2"));
    // Its columns too, as the user set them up: the try on the other table
    // did not reset them.
    ASSERT_TRUE(view->getColumnAttributes(QStringLiteral("Name")));
    EXPECT_EQ(view->getColumnAttributes(QStringLiteral("Name"))->getCaption(), QStringLiteral("Full name"));
    EXPECT_EQ(view->writeObject(), viewBefore);
}

// The Database Field dialog over a design whose records cannot be read
// (its filter names a column the table lacks) says why, rather than
// offering an empty list as of a table without columns.
TEST_F(LinkedTable, TheDatabaseFieldDialogOverRecordsThatCannotBeReadSaysWhy)
{
    const auto document = newDesign(QStringLiteral("People"));
    ASSERT_TRUE(document);
    filterBy(document->getZDOSession().get(), QStringLiteral("[Nowhere] = 1"));
    modMessageBox::recorder().clear();
    frmVFDatabase field(main->activeDocumentWindow());
    auto list = std::make_shared<clsItemDescList>();
    auto descriptor = std::make_shared<clsItemDesc>();
    field.initializeVFDatabase(document.get(), list, descriptor);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("Nowhere")))
        << modMessageBox::recorder().last().text.toStdString();
    EXPECT_EQ(field.lstFields->count(), 0);
}

// A field tag typed in a new text over a design whose records cannot be
// read (its file damaged, or gone when the design is bound) is refused at Ok with one message, the
// reason; no second one calls the tag unknown.
TEST_F(LinkedTable, ATypedFieldTagOverRecordsThatCannotBeReadIsRefusedWithTheReasonOnly)
{
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "file gone" : "file damaged");
        if (removed)
            ASSERT_TRUE(QFile::remove(path));
        const auto document = newDesign(QStringLiteral("People"));
        ASSERT_TRUE(document);
        if (!removed) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(4096, 'x'));
        }
        modMessageBox::recorder().clear();
        bool refused = false;
        whenDialogShows<frmTextField>([&](frmTextField* d) {
            QTest::keyClicks(d->jRTF1->jCompositeText1->getRtbBox(), QStringLiteral("<<Name>>"));
            d->cmdOK->click();
            refused = d->isVisible();
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        main->action(QStringLiteral("ObjectsText"))->trigger();
        EXPECT_TRUE(refused);
        const auto& shown = modMessageBox::recorder().shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_FALSE(shown.front().text.contains(QStringLiteral("names no column"))) << shown.front().text.toStdString();
        QFile::remove(path);
        seed({"CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Age INTEGER)"});
    }
}

TEST_F(LinkedTable, TheListChoosesAKnownNameInAnyCaseAndElseTheFirstTable)
{
    const auto document = newDesign(QStringLiteral("People"));
    ASSERT_TRUE(document);
    struct Case {
        const char* given;
        const char* current;
    };
    const Case cases[] = {
        {"People", "People"}, {"PEOPLE", "People"}, {"adults", "Adults"}, {"$staff", "$Staff"},
        {"Gone", nullptr},    {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        jLinkedTable chooser;
        chooser.initializeSourceTableUI(document, QString::fromUtf8(c.given), false);
        // An unknown name: the catalog's first table, the list's first entry.
        if (c.current) {
            EXPECT_EQ(chooser.getLinkedTable(), QString::fromUtf8(c.current));
        } else {
            EXPECT_EQ(chooser.lstSourceTable->currentRow(), 0);
            EXPECT_EQ(chooser.lstSourceTable->currentItem()->data(Qt::UserRole).toInt(), 0);
        }
    }
    // The same data source again leaves the list and its choice alone.
    jLinkedTable chooser;
    chooser.initializeSourceTableUI(document, QStringLiteral("People"), false);
    chooser.initializeSourceTableUI(document, QStringLiteral("Badges"), false);
    EXPECT_EQ(chooser.getLinkedTable(), QStringLiteral("People"));
}

TEST_F(LinkedTable, TheDescriptionAndSchemaStandApartFromTheList)
{
    jLinkedTable chooser;
    chooser.resize(520, 220);
    chooser.show();
    QApplication::processEvents();
    const int listEnd = chooser.lstSourceTable->geometry().right();
    for (QWidget* beside : std::initializer_list<QWidget*>{chooser.lblDescription, chooser.cmdSchema})
        EXPECT_GE(beside->x() - listEnd, 5) << beside->objectName().toStdString();
}

TEST_F(LinkedTable, TheChecksBeforeTheChoiceIsApplied)
{
    const auto document = newDesign(QStringLiteral("People"));
    ASSERT_TRUE(document);
    clsZDOSession* session = document->getZDOSession().get();
    jLinkedTable chooser;
    chooser.initializeSourceTableUI(document, QStringLiteral("People"), false);

    // Nothing chosen in a database with tables.
    chooser.lstSourceTable->setCurrentRow(-1);
    EXPECT_FALSE(chooser.isValidLinkedTable(session));
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("No Table Source Selected"));
    EXPECT_FALSE(chooser.isValidLinkedTable(nullptr));
    choose(&chooser, QStringLiteral("Table: Badges"));
    EXPECT_TRUE(chooser.isValidLinkedTable(session));

    // Changing the table of a design with linked objects asks, and only a
    // real change asks: the present table in other letters does not.
    struct Case {
        const char* present;
        bool linked;
        int32_t reply;
        bool asked;
        bool result;
    };
    const Case cases[] = {
        {"People", true, mb::Yes, true, true},  {"People", true, mb::No, true, false},
        {"BADGES", true, mb::No, false, true},  {"People", false, mb::No, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.present) + (c.linked ? " linked" : ""));
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(c.reply);
        EXPECT_EQ(chooser.checkForDocumentLinkedWithDB(QString::fromUtf8(c.present), c.linked), c.result);
        EXPECT_EQ(modMessageBox::recorder().shown().size(), c.asked ? 1u : 0u);
    }
    modMessageBox::recorder().clear();
}

TEST_F(LinkedTable, ADatabaseWithoutTablesShowsTheBannerWhichLeadsToDatabaseSchema)
{
    path = dir.filePath(QStringLiteral("empty.db"));
    seed({"PRAGMA user_version = 1"});
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const std::shared_ptr<clsDocument> document = w->getDocumentData();
    clsZDOSession* session = document->getZDOSession().get();
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(path);
    session->synchronize(false);

    jLinkedTable chooser;
    chooser.initializeSourceTableUI(document, QString(), false);
    chooser.show();
    EXPECT_TRUE(chooser.jMessage1->isVisible());
    EXPECT_FALSE(chooser.lstSourceTable->isVisible());
    EXPECT_TRUE(chooser.isValidLinkedTable(session)) << "nothing to choose is no error";

    // The banner's button opens Database Schema with no table chosen; its
    // table list asks for the first table at once.
    modTextsDialogs::setInputBox([](const QString&, const QString&, const QString&, QString& answer) {
        answer = QStringLiteral("Guests");
        return true;
    });
    bool sawSchema = false;
    whenDialogShows<frmZDOSchema>([&](frmZDOSchema* schema) {
        sawSchema = true;
        // Closed once its list has made the table.
        auto* poll = new QTimer(schema);
        QObject::connect(poll, &QTimer::timeout, schema, [schema, poll] {
            if (!schema->jDOSTLTables->isTableModified())
                return;
            poll->stop();
            QTest::mouseClick(schema->cmdClose, Qt::LeftButton);
        });
        poll->start(5);
    });
    modMessageBox::recorder().queueReply(mb::No);
    QTest::mouseClick(chooser.jMessage1->cmdButton, Qt::LeftButton);
    modTextsDialogs::setInputBox({});
    EXPECT_TRUE(sawSchema);
    EXPECT_FALSE(chooser.jMessage1->isVisible());
    EXPECT_TRUE(chooser.lstSourceTable->isVisible());
    EXPECT_EQ(chooser.getLinkedTable(), QStringLiteral("Guests"));
    chooser.hide();
}

TEST_F(LinkedTable, AUserWithoutTheSetUpRightCannotChangeTheLinkedTable)
{
    const auto document = newDesign(QStringLiteral("People"));
    ASSERT_TRUE(document);
    ASSERT_TRUE(logInDesignerOnly(QStringLiteral("Designers")));
    // Should the dialog open after all, it is closed so the test ends.
    bool opened = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<frmLinkedTable*>(QApplication::activeModalWidget())) {
            opened = true;
            d->reject();
        }
    });
    guard.start(5);
    EXPECT_FALSE(modSchemaDialogs::showLinkedTableDialog(document, main));
    EXPECT_FALSE(opened);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(document->getZDOSession()->getCommand()->getLinkedTable(), QStringLiteral("People"));
}

} // namespace
