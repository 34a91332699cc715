/*
 * Drives the help window through the free functions of modHelp and checks the viewer they leave
 * open, by its current page, its widgets and its parent. Before each test the fixture points the
 * resources folder at the source tree and empties the message recorder; afterwards it closes the
 * viewer and takes the folder setting back. That setting, the shell host's language and texts, and
 * the support files folder outlive a test, so a test that changes the host or writes a Help folder
 * undoes it at its own end. The later tests read the shipped pages themselves and compare
 * languages, links and letter runs.
 */
#include "shell/help/frmHelpViewer.h"
#include "testsupport/fakeShellServices.h"
#include "shell/help/modHelp.h"
#include "shell/help/modHelpPaths.h"
#include "shell/help/modHelpTopics.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/clsRecordingMessageBox.h"

#include "shell/tests/modalDriver.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modHelpPaths::setResourcesFolder(sourceResourcesFolder());
        modMessageBox::recorder().clear();
    }
    void TearDown() override
    {
        // The viewer is closed while the resources folder still leads to its pages; the setting is
        // emptied only after the pending events have run.
        modHelp::closeAllHelp();
        QApplication::processEvents();
        modHelpPaths::setResourcesFolder(QString());
    }
};

// The lookup is by the whole name with its case: frmMain gives 22, while FRMMAIN, frmmain and the
// empty name give 0, the same answer as for a form without a topic.
TEST_F(HelpTest, FormsGetTheirContextIdsByExactName)
{
    struct Case {
        const char* form;
        int32_t id;
    };
    const Case cases[] = {
        {"frmMain", 22},           {"frmOperator", 200},   {"frmOptions", 17},       {"frmPrint", 9},
        {"frmAdminResAlert", 243}, {"frmAdminResAlertList", 243}, {"frmVerifyPassword", 160},
        {"frmSoftwareUpdate", 103}, {"frmAbout", 0},       {"frmHalvern", 0},        {"FRMMAIN", 0},
        {"frmmain", 0},            {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modHelp::getHelpContextIDForFormName(QString::fromUtf8(c.form)), c.id) << c.form;
    // The id comes from the object name, not from the class: a plain label that carries a form's
    // name gets that form's id.
    QLabel form;
    form.setObjectName(QStringLiteral("frmOUDoc"));
    EXPECT_EQ(modHelp::getHelpContextIDForForm(&form), 8);
}

// The viewer is not closed between the rows, so each request after the first comes while help is
// already open and must still end on its own page.
TEST_F(HelpTest, TopicOpensThePageOfItsContextId)
{
    struct Case {
        int32_t id;
        const char* page;
    };
    // The current page keeps its anchor: 160 gives document.html#password, not just document.html.
    // The id 243 belongs to real forms in the test above and yet has no page, so it ends on the
    // index like the unknown 99999.
    const Case cases[] = {
        {22, "designer.html"},   {8, "document.html"},  {200, "operator.html"},
        {3, "visitor.html"},     {17, "options.html"},  {9, "print.html"},
        {160, "document.html#password"},
        // No page of its own, or the default topic: the index.
        {0, "index.html"},       {243, "index.html"},   {99999, "index.html"},
    };
    for (const auto& c : cases) {
        modHelp::showHelpTopic(c.id);
        frmHelpViewer* viewer = modHelp::openViewer();
        ASSERT_NE(viewer, nullptr) << c.id;
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->currentPage(), QString::fromUtf8(c.page)) << c.id;
    }
    // Falling back to the index is silent; a message here would mean that a missing topic was
    // treated as missing help.
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

// The ids are written out here, not read from the table, so an entry dropped from the table fails
// the test as well as a page file that is gone.
TEST_F(HelpTest, EveryPageTheTableNamesIsShipped)
{
    const QString folder = modHelpPaths::getHelpFolder();
    for (int32_t id : {1, 3, 6, 7, 8, 9, 17, 22, 23, 27, 28, 80, 100, 101, 102, 103, 160, 162, 200, 232}) {
        const QString page = modHelp::getTopicPage(id);
        ASSERT_FALSE(page.isEmpty()) << id;
        // The anchor is cut off before the file is looked for: document.html#password is checked
        // as document.html, since no file has the longer name.
        EXPECT_TRUE(QFileInfo(QDir(folder).filePath(page.section(QLatin1Char('#'), 0, 0))).isFile()) << id;
    }
}

// Contents and index are two anchors of the one index page, so only the part after the hash tells
// the two requests apart.
TEST_F(HelpTest, ContentsIndexAndSearch)
{
    modHelp::showHelpContents();
    ASSERT_NE(modHelp::openViewer(), nullptr);
    EXPECT_EQ(modHelp::openViewer()->currentPage(), QStringLiteral("index.html#contents"));
    modHelp::showHelpIndex();
    EXPECT_EQ(modHelp::openViewer()->currentPage(), QStringLiteral("index.html#keywords"));

    modHelp::F1Search();
    frmHelpViewer* viewer = modHelp::openViewer();
    EXPECT_TRUE(viewer->txtSearch->isVisible());
    // All the words must be found on a page: the second word alone has a page, as the next check
    // shows, but together with one that is nowhere the result is empty.
    EXPECT_EQ(viewer->searchPages(QStringLiteral("unicorn password")).size(), 0);
    EXPECT_EQ(viewer->searchPages(QStringLiteral("password attempts")), QStringList{QStringLiteral("document.html")});
    // This search goes through the window's own field and handlers, called directly, and not
    // through searchPages. The single hit is asserted before item 0 is taken, because an empty
    // list would give a null item.
    viewer->txtSearch->setText(QStringLiteral("ADMINISTRATOR check-in"));
    viewer->cmdSearch_Click();
    ASSERT_EQ(viewer->lstSearchResults->count(), 1);
    viewer->lstSearchResults_ItemActivated(viewer->lstSearchResults->item(0));
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("visitor.html"));
}

// A refused page returns false and leaves the page shown before in place.
TEST_F(HelpTest, ViewerStaysInsideItsFolder)
{
    modHelp::showHelpTopic(0);
    frmHelpViewer* viewer = modHelp::openViewer();
    ASSERT_NE(viewer, nullptr);
    // This path leads out of the folder and back to a page that exists, so the refusal has to come
    // from leaving the folder and not from a missing file.
    EXPECT_FALSE(viewer->showPage(QStringLiteral("../help/index.html")));
    EXPECT_FALSE(viewer->showPage(QStringLiteral("missing.html")));
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("index.html"));
}

// Each way into help is tried against an empty resources folder. The support files folder must
// hold no Help folder either, since a copy there would be found first.
TEST_F(HelpTest, MissingHelpShowsTheMessageOnceAndOpensNothing)
{
    QTemporaryDir empty;
    modHelpPaths::setResourcesFolder(empty.path());
    const std::function<void()> requests[] = {modHelp::showHelpContents, modHelp::showHelpIndex, modHelp::F1Search,
                                              [] { modHelp::showHelpTopic(22); }};
    for (const auto& request : requests) {
        // Cleared for each request, so that the count of one below belongs to this request alone.
        modMessageBox::recorder().clear();
        request();
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Unable to locate the help file."));
        EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Help file not found!"));
        EXPECT_EQ(modHelp::openViewer(), nullptr);
    }
}

// Closing is complete only when openViewer returns null again, not when the window is merely
// hidden.
TEST_F(HelpTest, CloseAllHelpClosesTheWindow)
{
    modHelp::showHelpTopic(22);
    ASSERT_NE(modHelp::openViewer(), nullptr);
    modHelp::closeAllHelp();
    QApplication::processEvents();
    // Outside a running event loop processEvents does not deliver deferred deletions, so they are
    // sent by their type before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(modHelp::openViewer(), nullptr);
}

// The folder is looked up anew at each call: with the copy in place the support folder is
// returned, and once it is removed the shipped pages are found again.
TEST_F(HelpTest, SupportFolderCopyWinsOverTheShippedPages)
{
    const QString support = QDir(modHelpPaths::getSupportFilesFolder(0)).filePath(QStringLiteral("Help"));
    ASSERT_TRUE(QDir().mkpath(support));
    QFile index(QDir(support).filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("<html><body>local</body></html>");
    index.close();
    EXPECT_EQ(modHelpPaths::getHelpFolder(), support);
    // Must be removed before the test ends: a copy left behind would win over the shipped pages in
    // the tests that follow.
    QDir(support).removeRecursively();
    // Both sides are made canonical, so that two spellings of one folder, by a link or by dots in
    // the path, compare equal.
    EXPECT_EQ(QDir(modHelpPaths::getHelpFolder()).canonicalPath(),
              QDir(sourceResourcesFolder() + QStringLiteral("/help")).canonicalPath());
}

// Help pages copied into the application data folder are read as small
// regular files: a picture of the page that is a pipe or a link to a device,
// or a huge sparse file, shows as a missing picture and never holds the
// window; the page's text still shows.
TEST_F(HelpTest, APageWhosePicturesAreNoSmallRegularFilesStillShows)
{
    const QString support = QDir(modHelpPaths::getSupportFilesFolder(0)).filePath(QStringLiteral("Help"));
    ASSERT_TRUE(QDir().mkpath(support));
    const QDir folder(support);
    QFile index(folder.filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // The text stands before the three pictures, so the page has something to show even when none
    // of them can be loaded.
    index.write("<html><body><p>Welcome to the desk</p><img src=\"pipe.png\"><img src=\"zero.png\">"
                "<img src=\"sparse.png\"></body></html>");
    index.close();
    // Nothing ever writes to this pipe, so a plain blocking open for reading would wait without
    // end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    // The link leads to a device that never reports its end, so reading it whole would not finish.
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(folder.filePath(QStringLiteral("zero.png"))).constData()), 0);
    QFile sparse(folder.filePath(QStringLiteral("sparse.png")));
    // The size is 4 times 2 to the 30th, 4294967296 bytes. The cast comes first because the shift
    // would overflow a 32-bit int. The file is only resized, not written, so a file system with
    // sparse files stores next to nothing.
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(4) << 30));
    sparse.close();
    // Makes sure the prepared page is the one that will be shown; with the shipped pages the test
    // would pass without meeting these pictures.
    ASSERT_EQ(modHelpPaths::getHelpFolder(), support);

    modHelp::showHelpTopic(0);
    frmHelpViewer* viewer = modHelp::openViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("index.html"));
    // Laid out, as shown: the pictures are asked for.
    EXPECT_GT(viewer->txtHelp->document()->size().height(), 0);
    QApplication::processEvents();
    EXPECT_TRUE(viewer->txtHelp->toPlainText().contains(QStringLiteral("Welcome to the desk")));
    // The viewer is closed before its folder is deleted, and the folder has to go because it would
    // hide the shipped pages from later tests.
    modHelp::closeAllHelp();
    QApplication::processEvents();
    QDir(support).removeRecursively();
}

} // namespace

namespace {

// F1 is pressed inside a modal dialog, the case in which a help window with another parent could
// not be used. The form name frmOptions leads to id 17 and so to the options page.
TEST_F(HelpTest, F1OpensTheWindowsTopicAndHelpFromAModalDialogBelongsToIt)
{
    modHelp::registerHelpKey();
    QDialog options;
    options.setObjectName(QStringLiteral("frmOptions"));
    auto* inner = new QLineEdit(&options);
    bool checked = false;
    // Set up before exec, which does not return until the dialog ends: the checks run from inside
    // the dialog's own event loop.
    whenModalShows([&](QWidget* modal) {
        inner->setFocus();
        // The key goes to the field and not to the dialog, so the topic has to be found from the
        // window that holds the focused widget.
        QTest::keyClick(inner, Qt::Key_F1);
        frmHelpViewer* viewer = modHelp::openViewer();
        EXPECT_NE(viewer, nullptr);
        if (viewer) {
            EXPECT_EQ(viewer->currentPage(), modHelp::getTopicPage(17));
            // A window of the modal dialog is not blocked by it.
            EXPECT_EQ(viewer->parentWidget(), modal);
            EXPECT_TRUE(viewer->isVisible());
        }
        checked = true;
        // Ends the exec below; without it the test would stay in the dialog.
        static_cast<QDialog*>(modal)->accept();
    });
    options.exec();
    // Proves that the callback ran. Without the flag, a dialog that closed early would skip the
    // checks in it and still pass.
    EXPECT_TRUE(checked);
    // The help window outlives the dialog it was opened from.
    ASSERT_NE(modHelp::openViewer(), nullptr);
    // The dialog is about to be destroyed, and Qt deletes children with their parent, so the
    // viewer must have been given another parent by now.
    EXPECT_NE(modHelp::openViewer()->parentWidget(), &options);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

// The pages of every language, with the anchors the topics and the index
// link to; a language whose pages are missing gets the English ones.
TEST_F(HelpTest, EachLanguageOpensItsOwnPagesAndFallsBackToEnglish)
{
    const QDir english(sourceResourcesFolder() + QStringLiteral("/help"));
    const QStringList pages = english.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(pages.isEmpty());
    // Reduces a page to its name and href values, sorted and joined to one string. Two pages give
    // equal strings only if they hold the same values the same number of times, whatever their
    // order and their text.
    auto anchors = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QStringList names;
        static const QRegularExpression name(QStringLiteral("(?:name|href)=\"([^\"]*)\""));
        for (auto it = name.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
            names << it.next().captured(1);
        // The index is sorted by each language's own words.
        names.sort();
        return names.join(' ').toStdString();
    };
    struct Case {
        int language;
        const char* folder;
        const char* title; // of the options page
    };
    // The French title is the same word as the English one, so for that row only the folder checks
    // show that the right language was opened.
    const Case cases[] = {
        {0, "help", "Options"},
        {1, "help/French", "Options"},
        {2, "help/Spanish", "Opciones"},
        {3, "help/Dutch", "Opties"},
        {4, "help/Hindi", "\u0935\u093F\u0915\u0932\u094D\u092A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        testfakes::shellHost().language = c.language;
        const QDir folder(modHelpPaths::getHelpFolder());
        EXPECT_EQ(folder.canonicalPath(), QDir(sourceResourcesFolder() + '/' + c.folder).canonicalPath());
        for (const QString& page : pages)
            EXPECT_EQ(anchors(folder.filePath(page)), anchors(english.filePath(page))) << page.toStdString();
        modHelp::showHelpTopic(17);
        frmHelpViewer* viewer = modHelp::openViewer();
        ASSERT_NE(viewer, nullptr);
        // The open viewer is asked for its folder too, since the page name options.html is the
        // same in every language.
        EXPECT_EQ(QDir(viewer->helpFolder()).canonicalPath(), folder.canonicalPath());
        EXPECT_EQ(viewer->currentPage(), QStringLiteral("options.html"));
        QFile options(folder.filePath(QStringLiteral("options.html")));
        ASSERT_TRUE(options.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(options.readAll())
                        .contains(QStringLiteral("<title>") + QString::fromUtf8(c.title) + QStringLiteral("</title>")));
        // Closed for each language, so that the next round starts without a viewer on the previous
        // folder.
        modHelp::closeAllHelp();
        QApplication::processEvents();
    }

    // A resources folder with an English index and no language folders: language 3 would use
    // help/Dutch, finds none and gets help.
    QTemporaryDir onlyEnglish;
    ASSERT_TRUE(QDir().mkpath(onlyEnglish.filePath(QStringLiteral("help"))));
    ASSERT_TRUE(QFile::copy(english.filePath(QStringLiteral("index.html")),
                            onlyEnglish.filePath(QStringLiteral("help/index.html"))));
    modHelpPaths::setResourcesFolder(onlyEnglish.path());
    testfakes::shellHost().language = 3;
    EXPECT_EQ(modHelpPaths::getHelpFolder(), onlyEnglish.filePath(QStringLiteral("help")));
    // The fixture does not reset the language, so it is put back to 0 here for the tests that
    // follow.
    testfakes::shellHost().language = 0;
}

// Every page of every language is drawn with each letter whole: a heading
// opening with a named anchor marks its first character apart, and a letter
// cut from its vowel signs there showed them on a dotted circle (Hindi's
// headings). No run of the shown page ends inside a letter's cluster, and
// the names still lead to their headings.
TEST_F(HelpTest, EveryPageShowsEachLetterWholeAndItsAnchorsStillLead)
{
    const QString root = sourceResourcesFolder() + QStringLiteral("/help");
    const QStringList pages = QDir(root).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(pages.isEmpty());
    const struct {
        int language;
        const char* folder;
    } languages[] = {{0, ""}, {1, "/French"}, {2, "/Spanish"}, {3, "/Dutch"}, {4, "/Hindi"}};
    for (const auto& language : languages) {
        testfakes::shellHost().language = language.language;
        modHelp::showHelpTopic(0);
        frmHelpViewer* viewer = modHelp::openViewer();
        ASSERT_NE(viewer, nullptr);
        for (const QString& page : pages) {
            SCOPED_TRACE((QString::fromLatin1(language.folder) + '/' + page).toStdString());
            // The page is loaded straight into the text browser, past showPage, because only the
            // document that results from it matters here.
            viewer->txtHelp->setSource(QUrl::fromLocalFile(root + QString::fromLatin1(language.folder) + '/' + page));
            const QTextDocument* document = viewer->txtHelp->document();
            int cut = 0;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                const QString text = block.text();
                QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    // Fragment positions count from the start of the document, the finder's from
                    // the start of the block. In a block at 120, a first run at 120 with length 1
                    // ends at 1; if the character at 1 is a vowel sign, that is inside a cluster.
                    const int end = it.fragment().position() + it.fragment().length() - block.position();
                    // The end of the block's text is a boundary in any case, so the last run needs
                    // no check.
                    if (end >= text.size())
                        continue;
                    clusters.setPosition(end);
                    if (!clusters.isAtBoundary()) {
                        ++cut;
                        ADD_FAILURE() << "a run ends inside a letter of: " << text.toStdString();
                    }
                }
            }
            EXPECT_EQ(cut, 0);
        }
        // A heading's name still leads to it.
        viewer->txtHelp->setSource(QUrl::fromLocalFile(root + QString::fromLatin1(language.folder) + "/visitor.html"));
        // The window is made low so that the page is longer than the view. If everything fitted,
        // the scroll bar could not move and the check below would fail for good anchors.
        viewer->resize(600, 300);
        // Lets the new size take effect before the scroll position is read as the starting point.
        QApplication::processEvents();
        const int top = viewer->txtHelp->verticalScrollBar()->value();
        viewer->txtHelp->scrollToAnchor(QStringLiteral("shortcut-keys"));
        QApplication::processEvents();
        EXPECT_GT(viewer->txtHelp->verticalScrollBar()->value(), top) << language.folder;
        modHelp::closeAllHelp();
        QApplication::processEvents();
    }
    testfakes::shellHost().language = 0;
}

// Every link of every language's pages reaches a shipped page and, with an
// anchor, a name on it; and no English page tells the user a window is
// still to come.
TEST_F(HelpTest, EveryLinkReachesItsPageAndAnchorAndNoPageSaysItIsUnfinished)
{
    const QString root = sourceResourcesFolder() + QStringLiteral("/help");
    const QStringList pages = QDir(root).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(pages.isEmpty());
    auto read = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    };
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    static const QRegularExpression name(QStringLiteral("name=\"([^\"]*)\""));
    // The help topics' pages count as links of the contents.
    QStringList topics;
    // The page text is taken with its length, so it need not end in a zero byte.
    for (const auto& topic : modHelpTopics::kTopicPages)
        topics << QString::fromUtf8(topic.page.data(), int(topic.page.size()));
    for (const char* language : {"", "/French", "/Spanish", "/Dutch", "/Hindi"}) {
        const QDir folder(root + QString::fromLatin1(language));
        for (const QString& page : pages) {
            // The topics are added to the links of the index page alone, which checks them once
            // for each language instead of once for each page.
            QStringList links = page == QStringLiteral("index.html") ? topics : QStringList();
            for (auto it = href.globalMatch(read(folder.filePath(page))); it.hasNext();)
                links << it.next().captured(1);
            for (const QString& link : links) {
                SCOPED_TRACE(QString(folder.path() + '/' + page + " -> " + link).toStdString());
                // A link that is only an anchor, such as #contents, has no page part and points
                // into the page it stands on; document.html#password is split into the file and
                // the name to look for in it.
                const QString target = link.section('#', 0, 0).isEmpty() ? page : link.section('#', 0, 0);
                ASSERT_TRUE(QFileInfo(folder.filePath(target)).isFile());
                const QString fragment = link.section('#', 1);
                if (fragment.isEmpty())
                    continue;
                QStringList names;
                for (auto n = name.globalMatch(read(folder.filePath(target))); n.hasNext();)
                    names << n.next().captured(1);
                EXPECT_TRUE(names.contains(fragment));
            }
        }
    }
    // Turned into plain text first, so that words in tags and attributes do not count. The phrases
    // are English, so only the English pages are read.
    QTextDocument document;
    for (const QString& page : pages) {
        document.setHtml(read(QDir(root).filePath(page)));
        const QString text = document.toPlainText();
        for (const char* stale : {"this release", " yet", "not part of", "not available"})
            EXPECT_FALSE(text.contains(QString::fromLatin1(stale), Qt::CaseInsensitive)) << page.toStdString() << ": " << stale;
    }
}

// A window without a topic of its own opens its program's page: the
// visitor program's own page in the visitor program, the contents in the
// card program.
TEST_F(HelpTest, F1InAWindowWithoutATopicOpensItsProgramsPage)
{
    modHelp::registerHelpKey();
    const auto texts = testfakes::shellHost().texts;
    struct Case {
        const char* program;
        const char* window;
        const char* page;
    };
    // The first three windows have no topic, so the program's name decides: frmAbout opens
    // visitor.html in one program and index.html in the other. The last row shows that a window's
    // own topic comes before its program's page.
    const Case cases[] = {
        {"Halvern", "frmHalvern", "visitor.html"},
        {"Halvern", "frmAbout", "visitor.html"},
        {"Tessary", "frmAbout", "index.html"},
        {"Halvern", "frmOptions", "options.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.window);
        // The row is captured by value, because the host keeps this function beyond the loop's
        // pass, until the next row or the end of the test replaces it.
        testfakes::shellHost().texts = [c] {
            ShellProductTexts t;
            t.programBaseName = QString::fromUtf8(c.program);
            return t;
        };
        QWidget window;
        window.setObjectName(QString::fromUtf8(c.window));
        auto* inner = new QLineEdit(&window);
        window.show();
        inner->setFocus();
        QTest::keyClick(inner, Qt::Key_F1);
        ASSERT_NE(modHelp::openViewer(), nullptr);
        EXPECT_EQ(modHelp::openViewer()->currentPage(), QString::fromUtf8(c.page));
        // Closed while the window it was opened from still exists, and so that the next row cannot
        // pass on a viewer left from this one.
        modHelp::closeAllHelp();
        QApplication::processEvents();
    }
    // Puts back the texts saved at the start; the fixture would leave the last row's program in
    // place.
    testfakes::shellHost().texts = texts;
}

} // namespace
