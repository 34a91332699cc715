/*
 * Checks the wording, style and title of the file messages in modMSGFile without a user at the
 * screen. The recorder behind modMessageBox keeps each box that a message function asks for, and
 * the tests read that record after the call. Where a question needs an answer, the reply is queued
 * on the recorder before the call. The fixture starts each test without loaded translations and
 * with an empty record, so the expected texts are the English ones. The hint functions are checked
 * by the string they return.
 */
#include "texts/clsRecordingMessageBox.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/modL10.h"
#include "texts/modMSGFile.h"
#include "texts/modTextsHost.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

// The string table, the fakes and the recorder live outside the fixture and are shared by all
// tests, so each test has to start from a known state whatever ran before it.
struct FileMessages : ::testing::Test {
    void SetUp() override
    {
        // A language loaded by another test in the same program would turn the expected English
        // texts into translations.
        modL10::clearStrings();
        testfakes::installTextsFakes();
        // Several messages put this name in their text or title, as in "Halvern was unable to
        // open". It is set after the fakes are installed so that the install cannot replace it.
        testfakes::identity().name = QStringLiteral("Halvern");
        // The test for blank lists counts boxes over its whole run and relies on an empty record
        // here.
        modMessageBox::recorder().clear();
    }
    void TearDown() override { testfakes::installTextsFakes(); }
};

// One row of the table below: name labels a failure, call makes the box appear, and text, style
// and title are what the recorder must then hold. The comparison is exact, so a changed space or
// line break in a message fails its row.
struct Case {
    const char* name;
    // std::function lets lambdas with and without captures share one array. What a question
    // function returns is dropped here.
    std::function<void()> call;
    QString text;
    // The whole value is compared. The five rows that ask a question have something in the low
    // four bits: 52 = 48 + 4, 35 = 32 + 3 (twice), 36 = 32 + 4 and 20 = 16 + 4. The other rows
    // have zero there, including 65584 = 65536 + 48.
    int32_t style;
    QString title;
};

TEST_F(FileMessages, EachBoxShowsItsKeyStyleAndTitle)
{
    using namespace modMSGFile;
    // Used both as an argument and as the expected title: a message that takes a dialog's title
    // must hand it on unchanged.
    const QString dlg = QStringLiteral("Open Picture");
    const QString p = QStringLiteral("/data/a.kvq");
    // The [&] lambdas refer to dlg and p, so the array must not outlive this test body. Some rows
    // show how an argument is put in: the list "\r\nx.kvr" brings a line break of its own, which
    // makes the blank line before the name, while "A" follows a single break. A {%s} inside an
    // argument comes out as it went in and is not taken for a place to fill.
    const Case cases[] = {
        {"noFile", [&] { showNoFileSpecifiedMessage(dlg); },
         QStringLiteral("No file specified.\r\nPlease verify that the file name(s) are entered."), 48, dlg},
        {"invalidFormat", [&] { showInvalidFileFormatMessage(dlg); },
         QStringLiteral("Invalid file format.\r\nPlease verify the selected file name(s) are in the correct format."), 48,
         dlg},
        {"continueInvalidFormat", [&] { confirmContinueWithInvalidFileFormat(dlg); },
         QStringLiteral("Invalid file format.\r\nPlease verify the selected file name(s) are in the correct format."
                        "\r\n\r\nDo you wish to continue?"),
         52, dlg},
        {"notFoundInDialog", [&] { showFileNotFoundInDialogMessage(p, dlg); },
         QStringLiteral("/data/a.kvq\r\nFile not found.\r\nPlease verify the file name(s) are correct."), 48, dlg},
        {"invalidExtension", [&] { showInvalidFileExtensionMessage(p, dlg); },
         QStringLiteral("/data/a.kvq\r\nInvalid file extension.\r\nPlease select a valid file extension."), 48, dlg},
        {"invalidTemplateFiles", [] { showInvalidTemplateFilesMessage(QStringLiteral("\r\nx.kvr")); },
         QStringLiteral("The files below do not comply with the Quillory template file format. Hence they could not "
                        "be imported.\r\n\r\nx.kvr"),
         48, QStringLiteral("Invalid template files")},
        {"invalidTemplateNames", [] { showInvalidTemplateFileNamesMessage(QStringLiteral("A")); },
         QStringLiteral("Please specify valid file names for the following templates:\r\nA"), 48,
         QStringLiteral("Invalid file names")},
        {"unableToOpen", [] { showUnableToOpenDocumentsMessage(QStringLiteral("a.kvq\r\nb.kvq")); },
         QStringLiteral("Halvern was unable to open the following document(s):\r\na.kvq\r\nb.kvq"), 16,
         QStringLiteral("Halvern")},
        {"fileNotFound", [&] { showFileNotFoundMessage(p); }, QStringLiteral("File :' /data/a.kvq ' not found."), 16,
         QStringLiteral("File Not Found")},
        {"unknownFormat", [&] { showUnknownFileFormatMessage(p); }, QStringLiteral("Unkown file format '/data/a.kvq'"),
         0, QStringLiteral("Unknown File Format")},
        {"couldNotOpen", [&] { showCouldNotOpenFileMessage(p); }, QStringLiteral("Could not open '/data/a.kvq'"), 16,
         QStringLiteral("File Open...")},
        {"errorOpening", [&] { showErrorOpeningDocumentMessage(p); },
         QStringLiteral("Error opening document [ /data/a.kvq ] "), 16, QStringLiteral("Document Open")},
        {"saveDocument", [] { askSaveChangesToDocument(QStringLiteral("Badge1")); },
         QStringLiteral("Do you want to save the changes to Badge1?"), 35, QStringLiteral("Confirmation")},
        {"saveDesign", [] { askSaveChangesToDesign(); },
         QStringLiteral("Do you want to save the changes to the design?"), 35, QStringLiteral("Confirmation")},
        {"errorSaving", [&] { showErrorSavingFileMessage(p); },
         QStringLiteral("/data/a.kvq\r\nPlease verify the destination location exists and \r\nthat the file name does "
                        "not contain invalid characters."),
         48, QStringLiteral("Error Saving File")},
        {"readOnly", [&] { showReadOnlyFileMessage(p); },
         QStringLiteral("/data/a.kvq\r\nThe file exists with read-only attributes.\r\nPlease use a different file name."),
         48, QStringLiteral("Error Saving File")},
        {"accessDenied", [&] { showAccessDeniedSavingMessage(p); },
         QStringLiteral("Cannot save /data/a.kvq: Access is denied.\r\n\r\nVerify that the disk is not full or "
                        "write-protected\r\nand that the file is not currently in use."),
         48, QStringLiteral("Error Saving File")},
        {"fileInUse", [] { showFileInUseMessage(); },
         QStringLiteral("Unable to save the file, another application may be using it."), 65584,
         QStringLiteral("Halvern")},
        {"invalidPath", [] { showInvalidFilePathMessage(QStringLiteral("C:\\{%s}")); },
         QStringLiteral("Invalid path for the file: C:\\{%s}"), 0, QStringLiteral("Invalid File Path")},
        {"textPathChars", [] { showTextFilePathInvalidCharactersMessage(); },
         QStringLiteral("The selected text file path contains invalid characters."), 0, QStringLiteral("Halvern")},
        {"dbAccessDenied", [] { showDatabaseAccessDeniedMessage(QStringLiteral("v.kvn")); },
         QStringLiteral("Database v.kvn: File access denied."), 0, QStringLiteral("Access denied!")},
        {"sampleMissing", [] { showSampleDatabaseMissingMessage(); },
         QStringLiteral("The sample database file is missing."), 64, QStringLiteral("Sample Database File Not Found")},
        {"createDirectory", [] { confirmCreateDirectory(); },
         QStringLiteral("The specified directory does not exist.\r\n\r\nDo you wish to create the specified "
                        "directory?\r\n\r\n"),
         36, QStringLiteral("Invalid directory path")},
        {"directoryPath", [] { showDirectoryPathMessage(QStringLiteral("{%s} as given"), QStringLiteral("Paths")); },
         QStringLiteral("{%s} as given"), 64, QStringLiteral("Paths")},
        {"helpMissing", [] { showHelpFileNotFoundMessage(); }, QStringLiteral("Unable to locate the help file."), 0,
         QStringLiteral("Help file not found!")},
        {"autoRepair", [] { confirmRunAutoRepairForMissingFiles(QStringLiteral("a.dll")); },
         QStringLiteral("The following system files are missing:\r\n\r\na.dll\r\n\r\nHalvern will try to run an "
                        "auto-repair to fix this problem.\r\nPlease close all other applications and any anti-virus "
                        "program before\r\nrunning auto-repair. If the auto-repair fails or the problem persists,\r\n"
                        "contact our Technical Support Team.\r\n\r\nRun auto-repair?"),
         20, QStringLiteral("Problem With Installation")},
        {"invalidInstallation", [] { showInvalidInstallationMessage(); },
         QStringLiteral("The Halvern installation appears to be corrupt. Please run the installer to repair the "
                        "installation."),
         16, QStringLiteral("Invalid Halvern Installation")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the count below would be 1 for the first row only, as the record grows with
        // each box.
        modMessageBox::recorder().clear();
        c.call();
        // ASSERT because last() needs a box to refer to. A row that shows no box, or two, ends the
        // test, and the rows after it are not run.
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        const auto& box = modMessageBox::recorder().last();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.style, c.style);
        EXPECT_EQ(box.title, c.title);
    }
}

// A list of nothing but white space counts as nothing to report.
TEST_F(FileMessages, ListBoxesShowNothingForABlankList)
{
    // A null string, spaces and a tab each go to three functions, nine calls in all; the record is
    // read once after them, so one box from any call fails the test.
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\t")}) {
        modMSGFile::showInvalidTemplateFilesMessage(blank);
        modMSGFile::showInvalidTemplateFileNamesMessage(blank);
        modMSGFile::showUnableToOpenDocumentsMessage(blank);
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

// The save questions return the button itself, so a caller can tell Cancel from No. The confirm
// functions reduce the answer to a bool: Yes gives true, No gives false.
TEST_F(FileMessages, QuestionsPassTheAnswerOn)
{
    // The reply has to be waiting before the call, which returns only with an answer. One is
    // queued per question, so each belongs to the call right after it.
    modMessageBox::recorder().queueReply(mb::Cancel);
    EXPECT_EQ(modMSGFile::askSaveChangesToDesign(), mb::Cancel);
    modMessageBox::recorder().queueReply(mb::No);
    EXPECT_EQ(modMSGFile::askSaveChangesToDocument(QStringLiteral("D")), mb::No);
    modMessageBox::recorder().queueReply(mb::Yes);
    EXPECT_TRUE(modMSGFile::confirmCreateDirectory());
    modMessageBox::recorder().queueReply(mb::No);
    EXPECT_FALSE(modMSGFile::confirmRunAutoRepairForMissingFiles(QStringLiteral("x")));
}

// The lead text is followed directly by the sentence about the folder, so "Bad path.\r\n\r\n" has
// to bring its own blank line. Unlike the list boxes, this one still appears when the lead text is
// empty.
TEST_F(FileMessages, PathResetAppendsTheProgramFolderInCapitals)
{
    // The folder depends on where the test program lies, so it is worked out at run time.
    // applicationDirPath needs an existing QCoreApplication.
    const QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toUpper();
    modMSGFile::showPathResetMessage(QString(), QStringLiteral("Export"));
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("The path was reset to %1.").arg(folder));
    modMSGFile::showPathResetMessage(QStringLiteral("Bad path.\r\n\r\n"), QStringLiteral("Export"));
    // The record is not cleared between the two calls; last() gives the newer box.
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Bad path.\r\n\r\nThe path was reset to %1.").arg(folder));
    EXPECT_EQ(modMessageBox::recorder().last().style, 64);
}

// Only the extension of the file itself decides, in either case: people.DBF and p.dbf get the
// longer hint, while p.txt does not, nor does /d.dbf/people, where dbf belongs to the folder.
TEST_F(FileMessages, HintTextsAreEnglishAndTheFoxProHintDependsOnTheExtension)
{
    const QString tail = QStringLiteral("Also make sure that there are no invalid characters present in the file name.");
    const QString dbfExtra = QStringLiteral(" and\r\nthe free table file is not part of the Visual FoxPro Database.");
    struct Hint {
        QString path;
        bool longForm;
    };
    for (const Hint& h : {Hint{QStringLiteral("C:\\data\\people.DBF"), true}, Hint{QStringLiteral("/d/p.dbf"), true},
                          Hint{QStringLiteral("/d/p.txt"), false}, Hint{QStringLiteral("/d.dbf/people"), false}}) {
        const QString hint = modMSGFile::getMessageFoxProFileHint(h.path);
        // The path is joined with + and not with arg, so a percent sign in a path could not be
        // read as a place marker.
        EXPECT_EQ(hint,
                  QStringLiteral("Please make sure the FoxPro file name is present in the mentioned path:\r\n") + h.path +
                      QStringLiteral("\r\n\r\n") + tail + (h.longForm ? dbfExtra : QString()))
            << h.path.toStdString();
    }
    // This text has a sentence the other hints lack, on the length of the name, between the path
    // and the words held in tail.
    EXPECT_EQ(modMSGFile::getMessageDBaseFileHint(QStringLiteral("P")),
              QStringLiteral("Please make sure the dBASE file name is present in the mentioned path:\r\nP\r\n\r\nThe "
                             "file name must not exceed 8 characters excluding the file extension.\r\n\r\nAlso make "
                             "sure that there are no invalid characters present in the file name."));
    // Apart from the word for the kind of file, this equals the short FoxPro hint.
    EXPECT_EQ(modMSGFile::getMessageTextFileHint(QStringLiteral("P")),
              QStringLiteral("Please make sure the Text file name is present in the mentioned path:\r\nP\r\n\r\n") + tail);
}

} // namespace
