// The family of save dialogs: what each kind of file shows, the extension a
// chosen name gets, and the database and text-export dialogs answered as a
// user answers them.
#include "data/modDataRegistration.h"
#include "data/session/modSaveDialogs.h"
#include "shell/filedialogs/clsCommonDialogControl.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/filedialogs/tests/fileDialogDriver.h"
#include "testsupport/fakeShellServices.h"
#include "texts/clsRecordingMessageBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace modSaveDialogs;

// Checks the save dialogs at three depths. The first test looks at the settings prepareSaveDialog
// puts on a control, the second calls the functions that turn a filter index and a name into a
// path, and the third runs whole browse calls against a modal dialog. A browse call blocks while
// its dialog is open, so answerSave has to queue the answer before the call. The tests share the
// fake shell host, whose working directory each dialog test sets first.
TEST(SaveDialogs, EachKindOfFileHasItsTitleFiltersAndExtension)
{
    testfakes::shellHost().workingDirectory = QStringLiteral("/tmp");
    const struct {
        int32_t type;
        // Counts from 1 within the four picture formats: 3 starts on PNG, while 9 is past the end
        // and falls back to filter 1.
        int32_t imageIndex;
        const char* title;
        const char* filter;
        int32_t firstFilter;
        // Belongs to the kind, not to the starting filter: a picture that starts on filter 3 (PNG)
        // still has "bmp" here.
        const char* extension;
    } cases[] = {
        {sdtDesign, 1, "Save file as...", "Tarvel Quillory (*.kvq)|*.kvq", 1, "kvq"},
        {sdtDesignOrPicture, 1, "Save file as...",
         "Tarvel Quillory (*.kvq)|*.kvq|BMP File (*.bmp)|*.bmp|JPEG File (*.jpg)|*.jpg|PNG File (*.png)|*.png|"
         "TIFF File (*.tif)|*.tif|",
         1, "kvq"},
        // A picture starts on the format chosen last.
        {sdtPicture, 3, "Save Image as...",
         "BMP File (*.bmp)|*.bmp|JPEG File (*.jpg)|*.jpg|PNG File (*.png)|*.png|TIFF File (*.tif)|*.tif|", 3, "bmp"},
        {sdtPicture, 9, "Save Image as...",
         "BMP File (*.bmp)|*.bmp|JPEG File (*.jpg)|*.jpg|PNG File (*.png)|*.png|TIFF File (*.tif)|*.tif|", 1, "bmp"},
        {sdtDatabase, 1, "Save As...", "Database File (SQLite, *.mdb)|*.mdb", 1, "mdb"},
        {sdtTextExport, 1, "Save As...", "CSV (Comma delimited) (*.csv)|*.csv|Text (Tab delimited) (*.txt)|*.txt|", 1,
         "csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::to_string(c.type));
        clsCommonDialogControl dialog;
        // A name from an earlier use must not be offered again, so the control starts with one
        // that has to be gone afterwards.
        dialog.FileName = QStringLiteral("left over");
        prepareSaveDialog(dialog, c.type, c.imageIndex);
        EXPECT_EQ(dialog.DialogTitle, QString::fromLatin1(c.title));
        EXPECT_EQ(dialog.Filter, QString::fromLatin1(c.filter));
        EXPECT_EQ(dialog.FilterIndex, c.firstFilter);
        EXPECT_EQ(dialog.DefaultExt, QString::fromLatin1(c.extension));
        EXPECT_EQ(dialog.InitDir, QStringLiteral("/tmp"));
        EXPECT_TRUE(dialog.FileName.isEmpty());
        EXPECT_TRUE(dialog.CancelError);
        EXPECT_TRUE(dialog.Flags & clsCommonDialogControl::flagOverwritePrompt);
    }
}

TEST(SaveDialogs, AChosenNameGetsTheExtensionOfItsFilter)
{
    const struct {
        int32_t type;
        // The 1-based filter index. Kinds with a single filter ignore it, so a design with 4 still
        // gets ".kvq". In the combined list the design comes first and shifts the pictures by one:
        // TIFF is 5 there but 4 for a picture. An index outside the list leaves the name alone.
        int32_t index;
        const char* path;
        // An extension is added unless the name already ends in exactly that one, ignoring letter
        // case and trailing blanks: "card.jpeg" becomes "card.jpeg.jpg", but "card.TIF " comes
        // back untouched, blank included. An empty name stays empty, and so does a name of an
        // unknown kind such as 9 stay as it was.
        const char* expected;
    } cases[] = {
        {sdtDesign, 4, "card", "card.kvq"},
        {sdtDesignOrPicture, 3, "card.jpeg", "card.jpeg.jpg"},
        {sdtDesignOrPicture, 5, "card.TIF ", "card.TIF "},
        {sdtDesignOrPicture, 6, "card", "card"},
        {sdtPicture, 1, "photo", "photo.bmp"},
        {sdtPicture, 4, "photo", "photo.tif"},
        {sdtPicture, 5, "photo", "photo"},
        {sdtDatabase, 7, "people", "people.mdb"},
        {sdtTextExport, 1, "log", "log.csv"},
        {sdtTextExport, 2, "log", "log.txt"},
        {sdtTextExport, 0, "log", "log"},
        {sdtTextExport, 1, "", ""},
        {9, 1, "other", "other"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(addSaveTypeExtension(c.type, c.index, QString::fromLatin1(c.path)), QString::fromLatin1(c.expected))
            << c.type << " " << c.index << " " << c.path;
    EXPECT_EQ(addImageFilterExtension(2, QStringLiteral("a")), QStringLiteral("a.jpg"));
    EXPECT_EQ(addTextExportExtension(2, QStringLiteral("a")), QStringLiteral("a.txt"));
    EXPECT_EQ(addDesignOrImageExtension(4, QStringLiteral("a")), QStringLiteral("a.png"));
}

// Answers the next save dialog with the name, on the filter given (1-based),
// and then runs what follows.
void answerSave(const QString& name, int filter, std::function<void()> then = {})
{
    // The captures are copies because the callback runs after answerSave has returned.
    whenModalShows([name, filter, then](QWidget* modal) {
        auto* box = qobject_cast<frmCommonDialog*>(modal);
        if (!box) {
            // Any other modal is dismissed, so that the blocked call returns and the test fails
            // instead of hanging.
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        box->selectNameFilter(box->nameFilters().value(filter - 1));
        box->fileNameBox()->setText(name);
        QApplication::processEvents();
        // Runs before the accept, so a follow-up answer is already waiting when a refused name
        // makes the dialog open again.
        if (then)
            then();
        QMetaObject::invokeMethod(box, "accept");
    });
}

TEST(SaveDialogs, TheExportAndDatabaseDialogsAsAUserAnswersThem)
{
    modDataRegistration::registerClasses();
    QTemporaryDir dir;
    testfakes::shellHost().workingDirectory = dir.path();
    clsCommonDialogControl& dialog = modCommonDialog::getCommonDialogControl();
    modMessageBox::recorder().clear();

    // A folder that does not exist is refused and the dialog opens again;
    // the second filter gives ".txt" in place of the name's own extension.
    const QString missing = dir.filePath(QStringLiteral("gone/visits.csv"));
    answerSave(missing, 1, [&] { answerSave(dir.filePath(QStringLiteral("visits.data")), 2); });
    EXPECT_EQ(browseForTextExportSaveAs(dialog), dir.filePath(QStringLiteral("visits.txt")));
    // Stops the test here if nothing was recorded, since the next lines index the first message.
    // Exactly one also means that the second answer was taken without complaint.
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().shown()[0].text, QStringLiteral("Invalid path for the file: ") + missing);
    EXPECT_EQ(modMessageBox::recorder().shown()[0].title, QStringLiteral("Invalid File Path"));
    // The control is shared, so the CancelError and DefaultExt that prepareSaveDialog sets must
    // not remain for its next user.
    EXPECT_FALSE(dialog.CancelError);
    EXPECT_TRUE(dialog.DefaultExt.isEmpty());

    // A new database always ends in ".mdb"; its folder becomes the working
    // directory.
    QDir(dir.path()).mkdir(QStringLiteral("db"));
    answerSave(dir.filePath(QStringLiteral("db/people.sqlite")), 1);
    EXPECT_EQ(browseForDatabaseSaveAs(dialog), dir.filePath(QStringLiteral("db/people.mdb")));
    // Compared as directories, so a different spelling of the same path does not matter.
    EXPECT_EQ(QDir(testfakes::shellHost().workingDirectory), QDir(dir.filePath(QStringLiteral("db"))));

    // Cancelled: nothing, without a word.
    modMessageBox::recorder().clear();
    whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_TRUE(browseForTextExportSaveAs(dialog).isEmpty());
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    // The working directory now lies inside the temporary folder, which is deleted when the test
    // ends, so the fakes are installed anew for the tests that follow.
    testfakes::installShellFakes();
}

} // namespace
