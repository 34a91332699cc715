#include "shell/help/frmHelpViewer.h"
#include "shell/help/modHelp.h"
#include "shell/help/modHelpPaths.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/clsRecordingMessageBox.h"

#include "shell/tests/modalDriver.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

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
        modHelp::closeAllHelp();
        QApplication::processEvents();
        modHelpPaths::setResourcesFolder(QString());
    }
};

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
    QLabel form;
    form.setObjectName(QStringLiteral("frmOUDoc"));
    EXPECT_EQ(modHelp::getHelpContextIDForForm(&form), 8);
}

TEST_F(HelpTest, TopicOpensThePageOfItsContextId)
{
    struct Case {
        int32_t id;
        const char* page;
    };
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
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(HelpTest, EveryPageTheTableNamesIsShipped)
{
    const QString folder = modHelpPaths::getHelpFolder();
    for (int32_t id : {1, 3, 6, 7, 8, 9, 17, 22, 23, 27, 28, 80, 100, 101, 102, 103, 160, 162, 200, 232}) {
        const QString page = modHelp::getTopicPage(id);
        ASSERT_FALSE(page.isEmpty()) << id;
        EXPECT_TRUE(QFileInfo(QDir(folder).filePath(page.section(QLatin1Char('#'), 0, 0))).isFile()) << id;
    }
}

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
    EXPECT_EQ(viewer->searchPages(QStringLiteral("unicorn password")).size(), 0);
    EXPECT_EQ(viewer->searchPages(QStringLiteral("password attempts")), QStringList{QStringLiteral("document.html")});
    viewer->txtSearch->setText(QStringLiteral("ADMINISTRATOR check-in"));
    viewer->cmdSearch_Click();
    ASSERT_EQ(viewer->lstSearchResults->count(), 1);
    viewer->lstSearchResults_ItemActivated(viewer->lstSearchResults->item(0));
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("visitor.html"));
}

TEST_F(HelpTest, ViewerStaysInsideItsFolder)
{
    modHelp::showHelpTopic(0);
    frmHelpViewer* viewer = modHelp::openViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->showPage(QStringLiteral("../help/index.html")));
    EXPECT_FALSE(viewer->showPage(QStringLiteral("missing.html")));
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("index.html"));
}

TEST_F(HelpTest, MissingHelpShowsTheMessageOnceAndOpensNothing)
{
    QTemporaryDir empty;
    modHelpPaths::setResourcesFolder(empty.path());
    const std::function<void()> requests[] = {modHelp::showHelpContents, modHelp::showHelpIndex, modHelp::F1Search,
                                              [] { modHelp::showHelpTopic(22); }};
    for (const auto& request : requests) {
        modMessageBox::recorder().clear();
        request();
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Unable to locate the help file."));
        EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Help file not found!"));
        EXPECT_EQ(modHelp::openViewer(), nullptr);
    }
}

TEST_F(HelpTest, CloseAllHelpClosesTheWindow)
{
    modHelp::showHelpTopic(22);
    ASSERT_NE(modHelp::openViewer(), nullptr);
    modHelp::closeAllHelp();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(modHelp::openViewer(), nullptr);
}

TEST_F(HelpTest, SupportFolderCopyWinsOverTheShippedPages)
{
    const QString support = QDir(modHelpPaths::getSupportFilesFolder(0)).filePath(QStringLiteral("Help"));
    ASSERT_TRUE(QDir().mkpath(support));
    QFile index(QDir(support).filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("<html><body>local</body></html>");
    index.close();
    EXPECT_EQ(modHelpPaths::getHelpFolder(), support);
    QDir(support).removeRecursively();
    EXPECT_EQ(QDir(modHelpPaths::getHelpFolder()).canonicalPath(),
              QDir(sourceResourcesFolder() + QStringLiteral("/help")).canonicalPath());
}

} // namespace

namespace {

TEST_F(HelpTest, F1OpensTheWindowsTopicAndHelpFromAModalDialogBelongsToIt)
{
    modHelp::registerHelpKey();
    QDialog options;
    options.setObjectName(QStringLiteral("frmOptions"));
    auto* inner = new QLineEdit(&options);
    bool checked = false;
    whenModalShows([&](QWidget* modal) {
        inner->setFocus();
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
        static_cast<QDialog*>(modal)->accept();
    });
    options.exec();
    EXPECT_TRUE(checked);
    // The help window outlives the dialog it was opened from.
    ASSERT_NE(modHelp::openViewer(), nullptr);
    EXPECT_NE(modHelp::openViewer()->parentWidget(), &options);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

} // namespace
