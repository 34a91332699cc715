// Bad input met by a program started in a language other than English: the
// box that tells of it gives the description in that language (the words of
// an outside library or of the system stay as they came, after a lead text
// in the language), and the file the user pointed at stays as it was.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/keyboardDriving.h"
#include "app/tests/shippedTexts.h"
#include "testsupport/withoutFileRights.h"

#include "data/command/clsZDOCommand.h"
#include "data/filter/clsZDOFilter.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "data/sources/modZDOSourceOpen.h"
#include "records/query/dOZFilter.h"

#include "designer/files/modDesignerFiles.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/filedialogs/modImagePreview.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsSecurityPolicy.h"
#include "images/acquire/modCaptureImage.h"
#include "visitor/company/modFileCompany.h"
#include "document/modDocumentFile.h"
#include "graphics/modPictureBox.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/tests/cupsTestSupport.h"
#include "print/thermal/modThermalJob.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/languageSeedRows.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

#include <QDir>
#include <atomic>
#include <QFile>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <functional>
#include <tuple>
#include <vector>

namespace {

class ErrorLanguage : public DesignerWindowFixture, public ::testing::WithParamInterface<int32_t> {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        headlessProgram::chooseLanguage(modMainTessarySuite::registerProgram, GetParam());
        modMainTessarySuite::registerProgram();
        designReadyCompany::readyBeforeMainWindow();
        ASSERT_TRUE(modMainCommon::Main());
        main = frmMain::instance();
        ASSERT_TRUE(main);
        if (auto local = modApp::getPrdLocal()) {
            local->getOptionsShowDialogs()->setShowTipsDialog(false);
            local->getOptionsShowDialogs()->setShowWelcomeDialog(false);
        }
    }

    // A database of one table, People, holding one row (Ada); empty when it
    // could not be made.
    QString writePeople()
    {
        const QString people = appData() + QStringLiteral("/people.db");
        bool made = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(people);
            if (db.open()) {
                QSqlQuery q(db);
                made = q.exec(QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT)"))
                    && q.exec(QStringLiteral("INSERT INTO People (Name) VALUES ('Ada')"));
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        return made ? people : QString();
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = appData() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST_P(ErrorLanguage, TheBoxGivesTheDescriptionInTheLanguageAndTheFileStays)
{
    const int32_t code = GetParam();
    main->show();
    QApplication::processEvents();
    const QString letter = write(QStringLiteral("letter.kvq"), "Dear Ada, this is not a design.");
    const QString png = write(QStringLiteral("photo.png"), QByteArray("\x89PNG\r\n\x1a\n garbage"));
    const QString bmp = write(QStringLiteral("photo.bmp"), QByteArray("BM garbage here"));
    const QString goneFolder = appData() + QStringLiteral("/gone");
    const QString unsaved = goneFolder + QStringLiteral("/card.kvq");
    clsDocument design;
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(design));

    const QString notKnown = QStringLiteral("the format is not known or the file is damaged");
    struct Case {
        const char* what;
        QString file;
        std::function<void()> act;
        QString english;  // the description the failing operation raised
        QString expected; // what the box shows of it in the language
        bool errorBox = true; // shown by the general error box, not a box of its own
    };
    const Case cases[] = {
        // Told in a box of its own that names the file.
        {"a file that is not a design", letter, [&] { EXPECT_EQ(main->openFile(letter), nullptr); },
         QStringLiteral("Invalid file format"),
         shipped(code, QStringLiteral("The file {%s} is damaged and cannot be read."), {QDir::toNativeSeparators(letter)}),
         false},
        // Told by what is wrong with it alone, never by the routine that
        // met it.
        {"a damaged PNG picture", png, [&] { EXPECT_FALSE(modPictureBox::loadPictureFile(png)); },
         QStringLiteral("Invalid picture: ") + notKnown,
         shipped(code, QStringLiteral("Invalid picture: {%s}"), {shipped(code, notKnown)}), false},
        {"a damaged bitmap", bmp, [&] { EXPECT_FALSE(modPictureBox::loadPictureFile(bmp)); },
         QStringLiteral("Invalid picture: ") + notKnown,
         shipped(code, QStringLiteral("Invalid picture: {%s}"), {shipped(code, notKnown)}), false},
        // The system's own words follow the lead text in the language.
        {"a design saved into a folder that is gone", unsaved,
         [&] { EXPECT_FALSE(modDocumentFile::saveDocument(design, unsaved)); },
         QStringLiteral("The document could not be saved to %1").arg(unsaved),
         shipped(code, QStringLiteral("The document could not be saved to {%s}: {%s}"), {unsaved, QString()}), false},
    };
    auto& box = modMessageBox::recorder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool existed = QFileInfo::exists(c.file);
        const QByteArray before = bytesOf(c.file);
        box.clear();
        c.act();
        QApplication::processEvents();
        ASSERT_EQ(box.shown().size(), 1u);
        const QString text = box.last().text;
        EXPECT_TRUE(text.contains(c.expected)) << text.toStdString() << "\n  lacks " << c.expected.toStdString();
        EXPECT_FALSE(text.contains(c.english)) << text.toStdString();
        // The general box itself is in the language; a box of its own
        // names no routine.
        EXPECT_EQ(text.startsWith(shipped(code, QStringLiteral("Error in : {%s}\r\nNumber : {%s}\r\nDescription : {%s}"))
                                      .section(QLatin1Char(':'), 0, 0)),
                  c.errorBox)
            << text.toStdString();
        // Nothing the user had is lost or made.
        EXPECT_EQ(QFileInfo::exists(c.file), existed);
        EXPECT_EQ(bytesOf(c.file), before);
    }
    EXPECT_FALSE(QFileInfo::exists(goneFolder));
    EXPECT_TRUE(main->documentWindows().isEmpty());
}

// A design file that cannot be read, opened by keys, is refused in a box
// that names it, in the language; a save into a folder that became
// read-only says so, naming the file. The design saved before stays as it
// was on disk and the window keeps the changes not saved.
TEST_P(ErrorLanguage, ADesignThatCannotBeReadOrWrittenIsNamedAndTheSavedOneKept)
{
    const int32_t code = GetParam();
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    addText(w, QStringLiteral("Anna"), {150, 150}, {1600, 550});
    KeyboardDriving::activate(main);
    const QString folder = appData() + QStringLiteral("/cards");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString card = folder + QStringLiteral("/card.kvq");
    answerFile(card);
    KeyboardDriving::key(Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = bytesOf(card);
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_FALSE(w->isModified());
    auto& box = modMessageBox::recorder();

    QByteArray flipped = saved;
    for (qsizetype i = 40; i < flipped.size(); i += 13)
        flipped[i] = static_cast<char>(flipped[i] ^ 0x55);
    // A file that holds no design is told as damaged too, naming it.
    const auto damaged = [code](const QString& path) {
        return shipped(code, QStringLiteral("The file {%s} is damaged and cannot be read."), {path});
    };
    const struct {
        const char* name;
        QByteArray bytes;
        std::function<QString(const QString&)> expected;
    } cases[] = {
        {"half.kvq", saved.left(saved.size() / 2), damaged},
        {"header.kvq", saved.left(12), damaged},
        {"flipped.kvq", flipped, damaged},
        {"empty.kvq", QByteArray(), damaged},
        {"letter.kvq", "Dear Ada, this is not a design.", damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        box.clear();
        answerFile(path);
        KeyboardDriving::activate(main);
        KeyboardDriving::key(Qt::Key_O, Qt::ControlModifier);
        QApplication::processEvents();
        // The reason, then the list of the files not opened.
        ASSERT_EQ(box.shown().size(), 2u);
        EXPECT_TRUE(box.shown()[0].text.contains(c.expected(path))) << box.shown()[0].text.toStdString();
        EXPECT_TRUE(box.last().text.contains(path)) << box.last().text.toStdString();
        EXPECT_EQ(bytesOf(path), c.bytes);
        EXPECT_EQ(main->documentWindows(), QList<frmOUDoc*>{w});
    }

    // A change saved into the folder once it is read-only.
    addText(w, QStringLiteral("Bert"), {150, 650}, {1600, 950});
    KeyboardDriving::activate(main);
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        WithoutFileRights asAUser;
        box.clear();
        KeyboardDriving::key(Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().text.toStdString(),
              shipped(code, modL10::decodeLineBreaks(QStringLiteral(
                                "Cannot save {%s}: Access is denied.{\\n}{\\n}Verify that the disk is not full or "
                                "write-protected{\\n}and that the file is not currently in use.")),
                      {card})
                  .toStdString());
    EXPECT_EQ(bytesOf(card), saved);
    EXPECT_TRUE(w->isModified());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("card.kvq")});

    // The file itself read-only: the box names it and Save As offers
    // another name; given up, the file stays as it was.
    ASSERT_TRUE(QFile::setPermissions(card, QFileDevice::ReadOwner));
    bool offeredAnotherName = false;
    whenDialogShows<frmCommonDialog>([&](frmCommonDialog* files) {
        offeredAnotherName = true;
        files->reject();
    });
    KeyboardDriving::activate(main);
    {
        WithoutFileRights asAUser;
        box.clear();
        KeyboardDriving::key(Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
    }
    QFile::setPermissions(card, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().text.toStdString(),
              shipped(code, modL10::decodeLineBreaks(QStringLiteral(
                                "{%s}{\\n}The file exists with read-only attributes.{\\n}Please use a different file name.")),
                      {card})
                  .toStdString());
    EXPECT_TRUE(offeredAnotherName);
    EXPECT_EQ(bytesOf(card), saved);
    EXPECT_TRUE(w->isModified());
}

// A typed filter the database engine refuses at Ok: the lead in the
// language, then the engine's own words; the filter is not taken.
TEST_P(ErrorLanguage, AFilterTheEngineRefusesIsLedInTheLanguage)
{
    const int32_t code = GetParam();
    const QString people = writePeople();
    ASSERT_FALSE(people.isEmpty());
    clsDocument design;
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(design));
    const auto session = design.getZDOSession();
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(people);
    session->getCommand()->setLinkedTable(QStringLiteral("People"));
    ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();

    clsZDOFilter typed;
    typed.setFilterOption(2);
    typed.setCustomSQLFilter(QStringLiteral("[Name] = abs('A', 'B')"));
    dOZFilter editor;
    editor.initializeFilterData(session->getCommand(), &typed, 0, true);
    auto& box = modMessageBox::recorder();
    box.clear();
    EXPECT_FALSE(editor.isInputValid());
    ASSERT_EQ(box.shown().size(), 1u);
    const QString text = box.last().text;
    const QString lead = shipped(code, QStringLiteral("The filter cannot be evaluated."));
    EXPECT_TRUE(text.startsWith(lead + QStringLiteral("\r\n\r\n"))) << text.toStdString();
    // The engine's words follow, as it gave them.
    EXPECT_TRUE(text.contains(QStringLiteral("abs"))) << text.toStdString();
}

// The program's own reasons that reach a box come in the language: a
// capture from a device that is gone, the camera module's reasons (given
// in English by the module and translated where they are shown), and a
// company copied while no company database is open.
TEST_P(ErrorLanguage, TheProgramsOwnReasonsAreInTheLanguage)
{
    const int32_t code = GetParam();
    std::atomic<bool> cancel{false};
    QString captureError;
    EXPECT_TRUE(modCaptureImage::acquireImage(QStringLiteral("Camera 9"), cancel, captureError).isNull());
    QString copyError;
    EXPECT_FALSE(modFileCompany::copyServerCompany(appData() + QStringLiteral("/elsewhere.qdb"),
                                                   appData() + QStringLiteral("/copy.qdb"), copyError));
    // A source whose user gives no password: the password window is closed.
    clsZDOSession guarded;
    const QString people = appData() + QStringLiteral("/people.db");
    guarded.getAddress()->setDBType(1);
    guarded.getAddress()->setConnectionSettings(people);
    guarded.getAddress()->setUserID(QStringLiteral("clerk"));
    QString asked;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            asked = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    answer.start();
    guarded.synchronize(true);
    answer.stop();
    EXPECT_EQ(asked.toStdString(), "frmDatabasePassword");
    // A cardholder source named by a connection string whose file is gone.
    clsZDOAddress gone;
    gone.setDBType(10);
    const QString goneFile = appData() + QStringLiteral("/gone.db");
    gone.setConnectionSettings(QStringLiteral("Data Source=") + goneFile);
    QString goneError;
    EXPECT_FALSE(modZDOSourceOpen::open(gone, QString(), &goneError).connection);
    const struct {
        const char* what;
        QString shown;
        QString expected;
    } cases[] = {
        {"a device that is gone", captureError,
         shipped(code, QStringLiteral("The device \"{%s}\" is not available."), {QStringLiteral("Camera 9")})},
        {"a camera unplugged", modCLShare::localizedDescription(QStringLiteral("The camera is no longer connected.")),
         shipped(code, QStringLiteral("The camera is no longer connected."))},
        {"a camera too slow",
         modCLShare::localizedDescription(QStringLiteral("The camera did not deliver a picture in time.")),
         shipped(code, QStringLiteral("The camera did not deliver a picture in time."))},
        {"a capture cancelled", modCLShare::localizedDescription(QStringLiteral("The capture was cancelled.")),
         shipped(code, QStringLiteral("The capture was cancelled."))},
        {"a signature unreadable", modCLShare::localizedDescription(QStringLiteral("The signature could not be read back.")),
         shipped(code, QStringLiteral("The signature could not be read back."))},
        {"no password given", guarded.readErrorMessage(),
         shipped(code, QStringLiteral("No password was given for \"{%s}\"."), {people})},
        {"no company database open", copyError, shipped(code, QStringLiteral("The company database is not open."))},
        {"a source's file that is gone", goneError,
         shipped(code, QStringLiteral("Could not find file '{%s}'."), {goneFile})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown.toStdString(), c.expected.toStdString()) << c.what;
}

// Sets what the scheduler tells of a queue: the printer's state reasons,
// whether the queue takes jobs and the printer's state message, as a
// printer's driver and an administrator would.
bool setQueueState(const QString& queue, const QList<QByteArray>& reasons, bool accepting,
                   const QByteArray& message = QByteArray())
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    std::vector<const char*> values;
    for (const QByteArray& r : reasons)
        values.push_back(r.constData());
    ippAddStrings(request, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "printer-state-reasons", static_cast<int>(values.size()),
                  nullptr, values.data());
    ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", accepting ? 1 : 0);
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-state-message", nullptr, message.constData());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// A job a real print queue refuses: the box leads in the language and
// gives the scheduler's reasons in it too (the queue's state and the
// printer's state reasons), never the scheduler's English; a reason the
// catalogue has no words for keeps its own text.
TEST_P(ErrorLanguage, APrinterThatRefusesTheJobSaysWhyInTheLanguage)
{
    const int32_t code = GetParam();
    printTest::SocketPrinter device;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("FrontDesk");
    ASSERT_EQ(scheduler.addRawQueue(queue, device.uri()),
              QString());
    const auto reason = [code](const char* english) { return shipped(code, QString::fromUtf8(english)); };
    const auto refused = [&](const QString& why) {
        return shipped(code, QStringLiteral("The printer \"{%s}\" refused the job: {%s}"), {queue, why});
    };
    // A queue that takes no jobs is told before anything is sent.
    const auto held = [&](const QString& why) {
        return shipped(code, QStringLiteral("The printer \"{%s}\" is not printing now, so the job was not sent: {%s}"),
                       {queue, why});
    };
    auto& box = modMessageBox::recorder();

    // Out of paper and low on toner, and taking no jobs: told by the job's
    // box, with what the administrator wrote as it came.
    const QString note = QStringLiteral("Moved to the second floor; ask at reception.");
    ASSERT_TRUE(setQueueState(queue, {"media-empty-error", "toner-low-warning", "com.example-fan-failure-error"},
                              false, note.toUtf8()));
    auto design = std::make_shared<clsDocument>();
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(*design));
    const auto settings = clsPrinterSettings::ofDocument(*design);
    settings->setPrinterName(queue);
    settings->setPrinterObject(std::make_shared<clsPrinter>(queue));
    box.clear();
    clsPrintEngine engine;
    EXPECT_FALSE(engine.printPages(design, 1, 1, PrintSide::front, false, 300, false, false));
    ASSERT_EQ(box.shown().size(), 1u);
    const QString why = reason("The printer is not accepting jobs.") + u' ' + reason("The printer is out of paper.")
                        + u' ' + reason("The printer is running low on toner.")
                        + QStringLiteral(" com.example-fan-failure-error ")
                        + shipped(code, QStringLiteral("The printer reports: {%s}"), {note});
    EXPECT_EQ(box.last().text.toStdString(),
              shipped(code, QStringLiteral("The print job failed: {%s}"), {held(why)}).toStdString());
    EXPECT_FALSE(box.last().text.contains(QStringLiteral("not accepting"))) << box.last().text.toStdString();

    // A label printer's raw job to the same queue is not sent either, and
    // says why.
    auto label = std::make_shared<clsDocument>();
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(*label));
    const auto labelSettings = clsPrinterSettings::ofDocument(*label);
    labelSettings->setPrinterName(queue);
    labelSettings->setPrinterObject(std::make_shared<clsPrinter>(queue));
    labelSettings->setPrinterType(modThermalJob::ptZPL2);
    box.clear();
    EXPECT_FALSE(engine.printPages(label, 1, 1, PrintSide::front, false, 300, false, false));
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().text.toStdString(),
              shipped(code, QStringLiteral("The print job failed: {%s}"), {held(why)}).toStdString());

    // A queue removed while the job was drawn: the scheduler does not know it.
    ASSERT_TRUE(setQueueState(queue, {"none"}, true));
    clsPrinter printer(queue);
    ASSERT_TRUE(printer.startDoc(QStringLiteral("Badge"), 2125, 3375)) << printer.lastError().toStdString();
    ASSERT_EQ(scheduler.lpadmin({QStringLiteral("-x"), queue}), QString());
    EXPECT_FALSE(printer.endDoc());
    EXPECT_EQ(printer.lastError().toStdString(),
              refused(reason("The print scheduler does not know this printer.")).toStdString());
}

// What a user meets opening designs, pictures and records comes in the
// language: an unsigned design refused where the company signs its
// designs, the picture chooser's word on the current picture and its list
// of picture kinds, and typed SQL the program cannot read.
TEST_P(ErrorLanguage, OpeningDesignsPicturesAndRecordsIsToldInTheLanguage)
{
    const int32_t code = GetParam();
    auto& box = modMessageBox::recorder();
    struct Case {
        const char* what;
        QString shown;
        QString expected;
    };
    std::vector<Case> cases;

    clsDocument plain;
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(plain));
    const QString unsignedDesign = appData() + QStringLiteral("/plain.kvq");
    ASSERT_TRUE(modDocumentFile::saveDocument(plain, unsignedDesign));
    const QByteArray designBytes = bytesOf(unsignedDesign);
    auto policy = modApp::getPrdGlobal()->getSecurityPolicy();
    ASSERT_TRUE(policy);
    policy->setSignWithServerKey(true);
    policy->setServerKey(QStringLiteral("Key-1"));
    box.clear();
    EXPECT_EQ(main->openFile(unsignedDesign), nullptr);
    policy->setSignWithServerKey(false);
    EXPECT_EQ(bytesOf(unsignedDesign), designBytes);
    cases.push_back({"an unsigned design", box.shown().empty() ? QString() : box.shown().front().text,
                     shipped(code, QStringLiteral("This design is not signed with the company's server key. It "
                                                  "cannot be opened."))});

    // The Open dialog names the kind of file it opens in the language.
    QString designKind;
    whenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<frmCommonDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        designKind = dialog->nameFilters().value(0);
        dialog->reject();
    });
    main->action(QStringLiteral("FileOpen"))->trigger();
    cases.push_back({"the kind of file a design is", designKind.section(QStringLiteral(" ("), 0, 0),
                     shipped(code, QStringLiteral("Tarvel Design Files"))});

    // The chooser over a picture whose file is gone, then over one that is
    // damaged.
    const QString damaged = write(QStringLiteral("photo.png"), QByteArray("\x89PNG\r\n\x1a\n garbage"));
    for (const auto& [what, current, english] :
         {std::tuple{"a current picture that is gone", appData() + QStringLiteral("/gone.png"), "Invalid file path"},
          std::tuple{"a current picture that is damaged", damaged, "Invalid or corrupt format"}}) {
        QString said;
        QString firstKind;
        whenModalShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmCommonDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            said = dialog->picOriginal->shownMessage();
            firstKind = dialog->nameFilters().value(0);
            dialog->reject();
        });
        EXPECT_EQ(modCommonDialog::browseForImage(current, QImage(), appData(), main), current);
        cases.push_back({what, said, shipped(code, QString::fromLatin1(english))});
        cases.push_back({"the first kind of picture", firstKind.section(QStringLiteral(" ("), 0, 0),
                         shipped(code, QStringLiteral("All Image Files"))});
    }

    // Typed SQL that cannot be read, as the records of a design.
    const QString people = writePeople();
    ASSERT_FALSE(people.isEmpty());
    for (const auto& [typed, english] :
         {std::pair{"SELECT * FROM [People] WHERE [Name] = 'Ada", "A quoted text is not closed: {%s}"},
          std::pair{"SELECT * FROM [People]; DELETE FROM [People]", "Only one SQL statement can be run at a time."},
          std::pair{"SELECT * FROM [People] -- all of them", "Comments are not allowed in SQL text."}}) {
        clsDocument design;
        ASSERT_TRUE(modDesignerFiles::makeBlankCard(design));
        const auto session = design.getZDOSession();
        session->getAddress()->setDBType(1);
        session->getAddress()->setConnectionSettings(people);
        session->getCommand()->setCommandType(3);
        session->getCommand()->setCommandString(QString::fromLatin1(typed));
        EXPECT_FALSE(session->synchronize(true));
        cases.push_back({typed, session->readErrorMessage(),
                         shipped(code, QString::fromLatin1(english), {QStringLiteral("'Ada")})});
    }
    for (const Case& c : cases)
        EXPECT_TRUE(c.shown.contains(c.expected)) << c.what << ": " << c.shown.toStdString() << "\n  lacks "
                                                  << c.expected.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ErrorLanguage, ::testing::Values(1, 3),
                         [](const auto& info) { return info.param == 1 ? "French" : "Dutch"; });

} // namespace
