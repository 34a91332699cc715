/*
 * Runs the file dialogs as a user would and checks what they return, which messages they raise and
 * how they lay out. A modal call blocks until its dialog closes, so a test first registers a
 * handler with whenModalShows, then opens the dialog; the handler types into the file name box,
 * accepts or rejects, and the assertions follow once the call returns. Messages land in the shared
 * recorder instead of on screen, and replies to questions are queued there beforehand. The fixture
 * gives each test a temporary folder with the same files and resets the shared fakes around it.
 * The layout tests show frmCommonDialog directly and need no handler.
 */
#include "platform/runtime/rtError.h"
#include "testsupport/fakeShellServices.h"
#include "shell/filedialogs/clsCommonDialog.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/filedialogs/modImagePreview.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/clsRecordingMessageBox.h"

#include "shell/tests/modalDriver.h"
#include "testsupport/waitFor.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Holds the temporary folder and the files the tests name by hand. The folder is deleted with the
// fixture object, after TearDown.
class OpenDialogTest : public ::testing::Test {
protected:
    // The seven files made here cover each outcome: two readable pictures, a png whose content is
    // not a picture, two designs, a template and a type no dialog accepts. The detail list test
    // waits for an exact number of rows, so a file added here changes the count it must expect.
    void SetUp() override
    {
        testfakes::installShellFakes();
        modMessageBox::recorder().clear();
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(path("good.png")));
        ASSERT_TRUE(picture.save(path("photo.jpeg"), "JPEG"));
        // The extension passes the type check, so a refusal of this file can only come from its
        // content.
        write("bad.png", "not a picture");
        write("card.kvq", "design");
        write("other.kvq", "design");
        write("stock.kvr", "template");
        write("notes.txt", "text");
    }
    void TearDown() override
    {
        testfakes::installShellFakes();
        // One test gives the fake preview service a template picture. It is cleared here because
        // the refusal of stock.kvr elsewhere depends on templates having none.
        testfakes::shellFakes().preview->templatePicture = nullptr;
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    void write(const char* name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Types each text into the file name box and confirms it, then cancels
    // when the dialog is still open.
    void confirmEach(const QStringList& texts)
    {
        // The texts are captured by value because the handler runs after confirmEach has returned,
        // when the parameter no longer exists.
        whenModalShows([texts](QWidget* modal) {
            auto* dialog = qobject_cast<frmCommonDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            for (const QString& text : texts) {
                dialog->fileNameBox()->setText(text);
                // Lets the dialog react to the new text before it is confirmed, as it would
                // between typing and clicking.
                QApplication::processEvents();
                // The slot is called by name, which does not pass through the OK button. An empty
                // name can therefore be confirmed although the button is disabled for it.
                QMetaObject::invokeMethod(dialog, "accept");
                // A hidden dialog has accepted the text, so later texts are dropped. A refused
                // text leaves it open and the next one is tried.
                if (!dialog->isVisible())
                    return;
            }
            // Without this a dialog that refused every text would stay open and the blocking call
            // in the test would not return.
            dialog->reject();
        });
    }

    QTemporaryDir m_dir;
};

TEST_F(OpenDialogTest, SettingsFallBackToUsableValues)
{
    // The working directory is set with a trailing slash, while the dialog is expected to report
    // the folder without one.
    modShellUiHost::setWorkingDirectory(m_dir.path() + QStringLiteral("/"));
    clsCommonDialog dialog;
    EXPECT_EQ(dialog.getInitialFilePathDir(), m_dir.path());
    dialog.setDialogTitle(QStringLiteral("   "));
    EXPECT_EQ(dialog.getDialogTitle(), QStringLiteral("Quillory"));
    dialog.setFileFilterString(QString());
    EXPECT_EQ(clsCommonDialog::toNameFilters(dialog.getFileFilterString()), QStringList{QStringLiteral("All Files (*.*)")});

    struct Case {
        QString given;
        QString used;
    };
    QDir(m_dir.path()).mkdir(QStringLiteral("sub"));
    // An existing folder is kept, less a trailing separator. The path of a file, a path that does
    // not exist and an empty text all end at m_dir, the working directory set above.
    const Case cases[] = {
        {path("sub"), path("sub")},
        {path("sub") + QStringLiteral("/"), path("sub")},
        {path("good.png"), m_dir.path()},
        {QStringLiteral("/no/such/folder/x.png"), m_dir.path()},
        {QString(), m_dir.path()},
    };
    for (const auto& c : cases) {
        dialog.setInitialFilePathDir(c.given);
        EXPECT_EQ(dialog.getInitialFilePathDir(), c.used) << c.given.toStdString();
    }
    // The number of image filters is fixed here, so adding or removing an entry in imageFilter()
    // means changing the 20.
    EXPECT_EQ(clsCommonDialog::toNameFilters(clsCommonDialog::imageFilter()).size(), 20);
    EXPECT_EQ(clsCommonDialog::toNameFilters(clsCommonDialog::designFilter()),
              QStringList{QStringLiteral("Tarvel Design Files (*.kvq *.kvr)")});
}

TEST_F(OpenDialogTest, FileTypesAllowedByDialogKind)
{
    struct Case {
        const char* file;
        bool designs, templates, images;
    };
    // None of these files exists, so the answer rests on the name alone. "a.KVR" shows that case
    // does not matter, and that a template also counts as a design file but not the reverse:
    // "a.kvq" is refused where only templates are allowed.
    const Case cases[] = {
        {"a.kvq", true, false, false}, {"a.KVR", true, true, false}, {"a.jpeg", false, false, true},
        {"a.tif", false, false, true}, {"a.txt", false, false, false}, {"noextension", false, false, false},
    };
    clsCommonDialog dialog;
    // One dialog object serves every row, so each setAllowFileType must replace the kind set
    // before it. "a.KVR" is allowed twice and then refused once images are the kind.
    for (const auto& c : cases) {
        const QString file = QString::fromUtf8(c.file);
        dialog.setAllowFileType(clsCommonDialog::allowDesignsAndTemplates);
        EXPECT_EQ(dialog.isFileTypeAllowed(file), c.designs) << c.file;
        dialog.setAllowFileType(clsCommonDialog::allowTemplates);
        EXPECT_EQ(dialog.isFileTypeAllowed(file), c.templates) << c.file;
        dialog.setAllowFileType(clsCommonDialog::allowImages);
        EXPECT_EQ(dialog.isFileTypeAllowed(file), c.images) << c.file;
    }
}

TEST_F(OpenDialogTest, ImageDialogRefusesBadChoicesWithTheirMessage)
{
    struct Case {
        const char* typed;
        const char* message;  // empty: accepted
    };
    // Each refused name fails a different check: stock.kvr exists but has the wrong type, bad.png
    // has the right type but unreadable content, missing.png has the right type but is not on
    // disk, and the last row types nothing.
    const Case cases[] = {
        {"photo.jpeg", ""},
        {"stock.kvr", "stock.kvr\r\nInvalid file extension.\r\nPlease select a valid file extension."},
        {"bad.png", "Invalid file format.\r\nPlease verify the selected file name(s) are in the correct format."},
        {"missing.png", "missing.png\r\nFile not found.\r\nPlease verify the file name(s) are correct."},
        {"", "No file specified.\r\nPlease verify that the file name(s) are entered."},
    };
    for (const auto& c : cases) {
        // SetUp clears the recorder only once per test. Clearing it for each row keeps the count
        // of one message below true for that row alone.
        modMessageBox::recorder().clear();
        clsCommonDialog dialog;
        dialog.setInitialFilePathDir(m_dir.path());
        dialog.setDialogTitle(QStringLiteral("Select Image..."));
        confirmEach({QString::fromUtf8(c.typed)});
        dialog.OpenImage();
        const QString message = QString::fromUtf8(c.message);
        if (message.isEmpty()) {
            EXPECT_TRUE(dialog.isSelectionDone());
            EXPECT_EQ(dialog.getFileName(), path(c.typed));
            EXPECT_TRUE(modMessageBox::recorder().shown().empty());
        } else {
            EXPECT_FALSE(dialog.isSelectionDone()) << c.typed;
            EXPECT_TRUE(dialog.getFileName().isEmpty());
            EXPECT_EQ(dialog.getFileCollection(), nullptr);
            ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u) << c.typed;
            // Compared from the end, since the table lists bare names and the message may put the
            // folder in front of them.
            EXPECT_TRUE(modMessageBox::recorder().last().text.endsWith(message)) << c.typed;
            EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Select Image..."));
            EXPECT_EQ(modMessageBox::recorder().last().style, 48);
        }
    }
}

TEST_F(OpenDialogTest, DesignAndTemplateDialogs)
{
    // Designs without a snapshot are still accepted.
    clsCommonDialog designs;
    designs.setInitialFilePathDir(m_dir.path());
    confirmEach({QStringLiteral("card.kvq")});
    designs.OpenKVQ();
    EXPECT_EQ(designs.getFileName(), path("card.kvq"));

    // Templates: a design is refused, a template that cannot be read too.
    clsCommonDialog templates;
    templates.setInitialFilePathDir(m_dir.path());
    // Both texts go to the same dialog. The design is refused for its extension, the dialog stays
    // open, and stock.kvr is then refused because the fake service has no picture for it; the
    // handler cancels after that.
    confirmEach({QStringLiteral("card.kvq"), QStringLiteral("stock.kvr")});
    templates.openTemplate();
    EXPECT_FALSE(templates.isSelectionDone());
    // The recorder has not been cleared since SetUp, so exactly two messages also shows that the
    // design dialog above accepted card.kvq without any.
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 2u);
    EXPECT_TRUE(modMessageBox::recorder().shown()[0].text.contains(QStringLiteral("Invalid file extension.")));
    EXPECT_TRUE(modMessageBox::recorder().shown()[1].text.startsWith(QStringLiteral("Invalid file format.")));

    // From here the service returns a page for any template. The same stock.kvr, with its bytes
    // unchanged, is now accepted, so a template counts as readable when its preview picture is not
    // null.
    testfakes::shellFakes().preview->templatePicture = [](const QString&) {
        QImage page(10, 10, QImage::Format_RGB32);
        page.fill(Qt::white);
        return page;
    };
    clsCommonDialog readable;
    readable.setInitialFilePathDir(m_dir.path());
    confirmEach({QStringLiteral("stock.kvr")});
    readable.openTemplate();
    EXPECT_EQ(readable.getFileName(), path("stock.kvr"));
}

TEST_F(OpenDialogTest, MultipleSelectionChecksEveryFile)
{
    clsCommonDialog dialog;
    dialog.setInitialFilePathDir(m_dir.path());
    dialog.setIsMultipleSelectionON(true);
    const QString second = path("other.kvq");
    // The second file disappears before OK; once it is back, OK goes through.
    whenModalShows([this, second](QWidget* modal) {
        auto* box = qobject_cast<frmCommonDialog*>(modal);
        // Quoted names without a folder are taken relative to the dialog's folder.
        box->fileNameBox()->setText(QStringLiteral("\"card.kvq\" \"other.kvq\""));
        QApplication::processEvents();
        // The rename comes after the events are processed, so the dialog has already seen the
        // selection with both files present. OK must look at the disk again to notice the loss.
        ASSERT_TRUE(QFile::rename(second, path("moved.kvq")));
        QMetaObject::invokeMethod(box, "accept");
        EXPECT_TRUE(box->isVisible());
        ASSERT_TRUE(QFile::rename(path("moved.kvq"), second));
        QMetaObject::invokeMethod(box, "accept");
        if (box->isVisible())
            box->reject();
    });
    dialog.OpenKVQ();
    // Only the first OK raised a message; the second, after the file was back, passed silently.
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().last().text.startsWith(second + QStringLiteral("\r\nFile not found.")));
    ASSERT_NE(dialog.getFileCollection(), nullptr);
    ASSERT_EQ(dialog.getFileCollection()->count(), 2);
    // The collection counts from 1 and keeps the order in which the names were typed.
    EXPECT_EQ(dialog.getFileCollection()->item(1), path("card.kvq"));
    EXPECT_EQ(dialog.getFileCollection()->item(2), second);
}

TEST_F(OpenDialogTest, AddedFileWithTheSameFirstFileIsStillChecked)
{
    clsCommonDialog dialog;
    dialog.setInitialFilePathDir(m_dir.path());
    dialog.setIsMultipleSelectionON(true);
    whenModalShows([](QWidget* modal) {
        auto* box = qobject_cast<frmCommonDialog*>(modal);
        box->fileNameBox()->setText(QStringLiteral("card.kvq"));
        QApplication::processEvents();
        // The first name stays card.kvq and only the second is new. A check repeated only when the
        // first name changes would let notes.txt through with the result of the earlier text.
        box->fileNameBox()->setText(QStringLiteral("\"card.kvq\" \"notes.txt\""));
        QApplication::processEvents();
        QMetaObject::invokeMethod(box, "accept");
        if (box->isVisible())
            box->reject();
    });
    dialog.OpenKVQ();
    EXPECT_FALSE(dialog.isSelectionDone());
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("notes.txt\r\nInvalid file extension.")));
}

TEST_F(OpenDialogTest, OkButtonFollowsTheSelectionAndPreviewShowsThePicture)
{
    clsCommonDialog dialog;
    dialog.setInitialFilePathDir(m_dir.path());
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    // Each flag starts with the value that fails its assertion, so the test cannot pass if the
    // handler never runs.
    bool okAfterEmpty = true, okAfterGood = false, originalShown = true;
    QRect drawn;
    QImage shot;
    QColor face;
    QStringList messages;
    // Capturing by reference is sound here because OpenImage blocks until the handler has
    // finished, while these locals are still alive. The values are read inside the handler because
    // the dialog must still be open for them.
    whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<frmCommonDialog*>(modal);
        EXPECT_EQ(box->openSaveButton()->text(), QStringLiteral("&Select"));
        // A name being typed, a folder and a damaged file: only the file
        // chosen is said to be corrupt.
        for (const char* typed : {"goo", "sub", "bad.png"}) {
            box->fileNameBox()->setText(QString::fromUtf8(typed));
            QApplication::processEvents();
            messages << box->picPreview->shownMessage();
        }
        box->fileNameBox()->setText(QStringLiteral("good.png"));
        QApplication::processEvents();
        okAfterGood = box->openSaveButton()->isEnabled();
        // A fixed size makes the expected position computable. pictureRect works from the widget's
        // current size, so it is right at once, before any repaint.
        box->picPreview->resize(200, 200);
        drawn = box->picPreview->pictureRect();
        shot = box->picPreview->grab().toImage();
        face = box->picPreview->palette().color(QPalette::Button);
        originalShown = box->fraOriginal->isVisible();
        // The box is emptied last, so the dialog closes with nothing chosen and the status checked
        // below is NoFileSpecified.
        box->fileNameBox()->clear();
        QApplication::processEvents();
        okAfterEmpty = box->openSaveButton()->isEnabled();
        box->reject();
    });
    dialog.OpenImage();
    EXPECT_TRUE(dialog.wasHookSuccessful());
    EXPECT_TRUE(okAfterGood);
    EXPECT_FALSE(okAfterEmpty);
    EXPECT_EQ(messages, (QStringList{QString(), QString(), QStringLiteral("Invalid or corrupt format")}));
    EXPECT_EQ(dialog.selectionStatus(), clsCommonDialog::SelectionStatus::NoFileSpecified);
    // A 40 x 20 picture in a 200 x 200 area: natural size, centred.
    EXPECT_EQ(drawn.size(), QSize(40, 20));
    // The tolerance is for whole-number rounding: the picture covers columns 80 to 119, and QRect
    // gives (80 + 119) / 2 = 99 as their centre.
    EXPECT_NEAR(drawn.center().x(), 100, 1);
    // Painted as drawn: the picture there, the button face around it to the
    // area's edges.
    ASSERT_FALSE(shot.isNull());
    // The grabbed image is measured in device pixels while the rectangle is in logical ones, so
    // each point is multiplied by the ratio before its colour is read.
    const qreal ratio = shot.devicePixelRatio();
    EXPECT_EQ(shot.pixelColor((QPointF(drawn.center()) * ratio).toPoint()), QColor(Qt::red));
    // The first two points are opposite corners of the 200 x 200 area. The third, at (78, 99),
    // lies just left of the picture, which begins at column 80, and would be red if the picture
    // were enlarged.
    for (const QPoint corner : {QPoint(0, 0), QPoint(199, 199), QPoint(drawn.left() - 2, drawn.center().y())})
        EXPECT_EQ(shot.pixelColor((QPointF(corner) * ratio).toPoint()), face) << corner.x() << "," << corner.y();
    EXPECT_FALSE(originalShown);
    EXPECT_EQ(dialog.getFileCollection(), nullptr);
}

TEST_F(OpenDialogTest, BrowseForImageShowsTheOriginalAndRemembersTheFolder)
{
    bool originalShown = false;
    bool originalHasPicture = true;
    whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<frmCommonDialog*>(modal);
        originalShown = box->fraOriginal->isVisible();
        originalHasPicture = !box->picOriginal->picture().isNull();
        box->fileNameBox()->setText(QStringLiteral("good.png"));
        QApplication::processEvents();
        QMetaObject::invokeMethod(box, "accept");
    });
    // The current path names a missing file and the picture passed is null. The original's frame
    // is still shown, but its area stays without a picture.
    EXPECT_EQ(modCommonDialog::browseForImage(path("gone.png"), QImage(), m_dir.path(), nullptr), path("good.png"));
    EXPECT_TRUE(originalShown);
    EXPECT_FALSE(originalHasPicture);
    // Accepting good.png stores its folder as the working directory, this time with the trailing
    // slash.
    EXPECT_EQ(modShellUiHost::getWorkingDirectory(), m_dir.path() + QStringLiteral("/"));

    // Cancel gives back the current path; the design dialog gives no collection.
    whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(modCommonDialog::browseForImage(path("good.png"), QImage(), m_dir.path(), nullptr), path("good.png"));
    whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    // A cancelled choice is a null pointer, not an empty collection, even with multiple selection
    // on. Callers must test the pointer before they count.
    EXPECT_EQ(modCommonDialog::browseForDesignFiles(m_dir.path(), QStringLiteral("Open"), nullptr, true), nullptr);
}

TEST_F(OpenDialogTest, PlainOpenAndSaveDialogs)
{
    // The call below gives no folder, so the dialog has to start in this one.
    testfakes::shellHost().workingDirectory = m_dir.path();
    QString startedIn;
    whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<frmCommonDialog*>(modal);
        startedIn = box->folderPath();
        box->fileNameBox()->setText(QStringLiteral("card.kvq"));
        QMetaObject::invokeMethod(box, "accept");
    });
    EXPECT_EQ(modCommonDialog::browseForFile(QStringLiteral("Open"), QString(), QStringLiteral("Designs|*.kvq")),
              path("card.kvq"));
    EXPECT_EQ(startedIn, m_dir.path());
    // Fresh fakes drop the working directory set above. It is expected to be still empty at the
    // end, which shows that browseForSaveAs does not store the folder it saved to.
    testfakes::installShellFakes();

    // Saving over an existing file asks first; the default extension is added.
    modMessageBox::recorder().queueReply(mb::No);
    modMessageBox::recorder().queueReply(mb::Yes);
    whenModalShows([](QWidget* modal) {
        auto* box = qobject_cast<frmCommonDialog*>(modal);
        box->fileNameBox()->setText(QStringLiteral("card"));
        QMetaObject::invokeMethod(box, "accept");
        EXPECT_TRUE(box->isVisible());
        QMetaObject::invokeMethod(box, "accept");
    });
    const QString saved = modCommonDialog::browseForSaveAs(QStringLiteral("Save As"), m_dir.path(),
                                                           QStringLiteral("Designs|*.kvq"), QString(), QStringLiteral("kvq"));
    EXPECT_EQ(saved, path("card.kvq"));
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 2u);
    EXPECT_TRUE(modShellUiHost::getWorkingDirectory().isEmpty());

    whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    // Cancelling gives an empty path. Empty filter, name and extension texts are accepted as well.
    EXPECT_TRUE(modCommonDialog::browseForSaveAs(QStringLiteral("Save As"), m_dir.path(), QString(), QString(), QString())
                    .isEmpty());
    // None of the open, save and cancel runs above may leave a runtime error set.
    EXPECT_FALSE(rt::hasError());
}

// The detail list shows every name of the folder whole as it is read, in
// the folder the dialog opens in and in one entered after, though its Name
// column was left narrow (the dialog keeps the widths of the last one); a
// name longer than the whole list is cut short in a column no wider than
// the list, and its tooltip shows it whole.
TEST_F(OpenDialogTest, TheDetailListShowsEachNameWholeOrInItsTooltip)
{
    // The second name is longer than the first and lies in the inner folder, so a column fitted
    // once for the outer folder would be too narrow there. The third has 244 characters, too wide
    // for the list yet within the usual limit of 255 for a file name.
    const QString wide = QStringLiteral("HALVERN_BACKGROUND_SCAN_IMAGE_OF_THE_FRONT_DESK.png");
    const QString longer = QStringLiteral("HALVERN_BACKGROUND_SCAN_IMAGE_OF_THE_FRONT_DESK_WIDER.png");
    const QString endless = QString(240, QLatin1Char('M')) + QStringLiteral(".png");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("inner")));
    write(wide.toUtf8().constData(), "x");
    write(("inner/" + longer).toUtf8().constData(), "x");
    write(("inner/" + endless).toUtf8().constData(), "x");

    frmCommonDialog dialog(nullptr, false);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(m_dir.path());
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(list);
    // Narrowed before the dialog is shown, so the names can fit only if the dialog widens the
    // column itself.
    list->header()->resizeSection(0, 120);
    dialog.show();
    auto* files = qobject_cast<QFileSystemModel*>(list->model());
    ASSERT_TRUE(files);
    // The room a row gives its text, as the list lays it out: the cell less
    // the icon and the margins on both sides of each.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int icon = list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list);
    // The rectangle is invalid until the model has listed the file, which is why the waits below
    // test it together with the row count.
    const auto cell = [&](const QString& name) {
        return list->visualRect(files->index(QDir(dialog.folderPath()).filePath(name)));
    };
    const auto fits = [&](const QString& name) {
        return QFontMetricsF(list->font()).horizontalAdvance(name) <= cell(name).width() - icon - 4 * margin;
    };
    // Eight files and a folder: the name of each shows whole once listed.
    WAIT_FOR_TRUE(files->rowCount(list->rootIndex()) == 9 && cell(wide).isValid());
    EXPECT_TRUE(fits(wide)) << cell(wide).width();
    EXPECT_TRUE(fits(QStringLiteral("inner")));

    dialog.setDirectory(m_dir.filePath(QStringLiteral("inner")));
    // QFileSystemModel reads a folder in the background, so the rows arrive some time after
    // setDirectory returns. The inner folder holds just the two files written above.
    WAIT_FOR_TRUE(files->rowCount(list->rootIndex()) == 2 && cell(longer).isValid());
    EXPECT_TRUE(fits(longer)) << cell(longer).width();
    EXPECT_FALSE(fits(endless));
    EXPECT_LE(list->header()->sectionSize(0), list->viewport()->width()) << "the Name column stays within the list";

    // The name is cut short, but its cell stays within the list, so the centre is a point the
    // mouse could rest on.
    const QPoint at = cell(endless).center();
    // Item views answer tooltip events on their viewport, so the event goes there with the
    // position in viewport coordinates; the global position only places the tip.
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    EXPECT_EQ(QToolTip::text().toStdString(), endless.toStdString());
    // The tooltip is shared by the whole application and would otherwise stay up after this test.
    QToolTip::hideText();
}

// The previews of a picture come beside the file list, which keeps the
// room it has in the dialog without them.
TEST_F(OpenDialogTest, ThePreviewsLeaveTheFileListItsRoom)
{
    // Each call builds and shows its own dialog, so the two widths do not influence each other
    // through one window. A list that is not found counts as 0.
    const auto listWidth = [](bool withPreviews) {
        frmCommonDialog dialog(nullptr, withPreviews);
        dialog.show();
        QApplication::processEvents();
        const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        return list ? list->width() : 0;
    };
    const int plain = listWidth(false);
    // Without this check a missing list would give 0 both times, and the comparison below would
    // pass.
    EXPECT_GT(plain, 0);
    EXPECT_GE(listWidth(true), plain);
}

TEST(FileNameBoxTest, SplitsQuotedNames)
{
    struct Case {
        const char* text;
        QStringList names;
    };
    // Text without quotes is one name, trimmed at both ends. Quotes keep the space inside "a
    // b.kvq", and several spaces between quoted names add no empty entry. An empty box gives an
    // empty list, not a list with one empty name.
    const Case cases[] = {
        {"", {}},
        {"  a.kvq ", {QStringLiteral("a.kvq")}},
        {"\"a b.kvq\" \"c.kvq\"", {QStringLiteral("a b.kvq"), QStringLiteral("c.kvq")}},
        {"\"a.kvq\"   \"c.kvq\"", {QStringLiteral("a.kvq"), QStringLiteral("c.kvq")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modCommonDialog::splitFileNameBox(QString::fromUtf8(c.text)), c.names) << c.text;
}

} // namespace
