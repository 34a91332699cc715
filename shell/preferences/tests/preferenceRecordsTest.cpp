#include "shell/startup/modShellClasses.h"
#include "core/taggedtext/modClasses.h"
#include "shell/tests/optionsTestSupport.h"

#include "core/collections/clsItemDescList.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/modPrdMerge.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString wrap(const char* tag, const QString& content)
{
    return modBufferIO::writeElement(QString::fromLatin1(tag), content);
}

const QString kCrLf = QStringLiteral("\r\n");

} // namespace



// The exact stored text of new records: item order, nested blocks, the
// extra line ends, and empty blocks for the nested records of later layers.
// The records keep the blocks of nested classes no one has registered
// exactly as read; these tests work on that form whatever other tests of
// the run registered before.
class PreferenceRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"clsSecurityPolicy", "clsMaskProperties", "clsReportFields"})
            modClasses::unregisterClass(QString::fromLatin1(name));
    }
    void TearDown() override { modShellClasses::registerClasses(); }
};

TEST_F(PreferenceRecords, NewRecordsWriteTheirExactBlock)
{
    // A new workstation looks for files in the user's documents folder (or
    // home), not in the folder the program is installed in.
    const QString documents = clsAdminPrdLocal::defaultWorkingDirectory();
    EXPECT_NE(documents, modFilePathsCommon::getAppPath());
    const QString local = wrap("AdminPrdLocal",
                               item("LastLoginID", "0") + item("LastCardSourceID", "0") + item("L10Language", "0")
                                   + item("ShowLanguageOption", "True") + item("WorkingDirectory", documents)
                                   + item("UndoRedoLevel", "10") + item("AcquisitionDevice", "")
                                   + item("SaveAsDPI", "72") + QStringLiteral("<OptionsCalendar></OptionsCalendar>\r\n")
                                   + clsOptionsHVLocal().writeObject() + clsOptionsSignaturePad().writeObject()
                                   + QStringLiteral("<ImageAttributes></ImageAttributes>\r\n")
                                   + clsOptionsDialogs().writeObject());
    EXPECT_EQ(clsAdminPrdLocal().writeObject(), local);

    const QString user = wrap(
        "AdminPrdUser",
        QStringLiteral("<RecentFiles><Collection><Count>0</Count>\r\n</Collection>\r\n</RecentFiles>\r\n\r\n")
            + item("UseWYSIWYG", "True") + item("DrawMode", "0") + item("ImageSourceChoice", "0")
            + item("DataSourceChoice", "0") + item("TextStyle", "2") + item("FitToBox", "True")
            + clsOptionsBarcode().writeObject() + kCrLf + clsOptionsWizard().writeObject() + kCrLf
            + QStringLiteral("<FavoriteSymbols></FavoriteSymbols>\r\n\r\n") + clsFontSymbol().writeObject() + kCrLf
            + clsOptionsGrid().writeObject() + kCrLf + clsOptionsDesign().writeObject() + kCrLf
            + clsOptionsTemplates().writeObject() + kCrLf + clsOptionsDatabase().writeObject() + kCrLf
            + clsOptionsPrinter().writeObject() + kCrLf + QStringLiteral("<OptionsHistory></OptionsHistory>\r\n\r\n"));
    EXPECT_EQ(clsAdminPrdUser().writeObject(), user);

    // The lists are core's own class; the other members are kept as blocks.
    const QString list = clsItemDescList().writeObject();
    const QString global = wrap(
        "AdminPrdGlobal",
        QStringLiteral("<OptionsHVGlobal></OptionsHVGlobal>\r\n\r\n<SecurityPolicy></SecurityPolicy>\r\n\r\n"
                       "<ReportFields></ReportFields>\r\n\r\n<SerialAssetTag></SerialAssetTag>\r\n\r\n"
                       "<SmtpMail></SmtpMail>\r\n\r\n")
            + wrap("PersonLogs", list) + wrap("EquipmentLogs", list) + wrap("EquipmentLabelList", list)
            + QStringLiteral("<WatchListSettings></WatchListSettings>\r\n\r\n"));
    EXPECT_EQ(clsAdminPrdGlobal().writeObject(), global);
}

// Every field changed away from its initial value, and blocks of classes
// this layer does not know, survive a write and a read exactly.
TEST_F(PreferenceRecords, ChangedRecordsRoundTripExactly)
{
    QTemporaryDir folder;
    clsAdminPrdLocal local;
    local.setLastLoginID(4);
    local.setLastCardSourceID(9);
    local.setL10Language(3);
    local.setShowLanguageOption(false);
    local.setWorkingDirectory(folder.path());
    local.setUndoRedoLevel(17);
    local.setAcquisitionDevice(QStringLiteral("Cam <front> & back"));
    local.setSaveAsDPI(300);
    local.getOptionsHVLocal()->setStartupTab(4);
    local.getOptionsShowDialogs()->setShowTipsDialog(false);
    local.getOptionsSignaturePad()->setLineThickness(3);

    clsAdminPrdUser user;
    for (const char* f : {"/a/one.kvq", "/a/two.kvq", "/a/three.kvq"})
        user.addFileToRecentFiles(QString::fromLatin1(f));
    user.setUseWYSIWYG(false);
    user.setDrawMode(1);
    user.setImageSourceChoice(5);
    user.setDataSourceChoice(7);
    user.setTextStyle(0);
    user.setFitToBox(false);
    user.getOptionsGrid()->setGridSize(250);
    user.getOptionsDrawing()->setDrawWidth(2.5);
    user.getFontSymbol()->setFontChar(QStringLiteral("<"));
    user.getOptionsPrinter()->readObject(item("MeasuringUnit", "2"));

    const QString calendar = QStringLiteral("<Weekends><Collection><Count>1</Count>\r\n<1>1</1>\r\n</Collection>\r\n"
                                            "</Weekends>\r\n");
    const QString history = item("ColumnWidths", "Name=1200");
    const QString policy = item("SignWithServerKey", "True");

    const auto roundTrip = [](const infPersistent& written, infPersistent&& fresh) {
        fresh.readObject(written.writeObject());
        EXPECT_EQ(fresh.writeObject(), written.writeObject()) << written.className().toStdString();
        return fresh.writeObject();
    };
    local.getOptionsCalendar()->readObject(calendar);
    const QString localText = roundTrip(local, clsAdminPrdLocal());
    EXPECT_TRUE(localText.contains(QStringLiteral("<OptionsCalendar>") + calendar + QStringLiteral("</OptionsCalendar>")));
    EXPECT_TRUE(localText.contains(QStringLiteral("Cam &LT;front&GT; & back")));

    user.getOptionsHistory()->readObject(history);
    user.getFavoriteSymbols()->readObject(QStringLiteral("<ArrayList>") + item("NumberOfItems", "0")
                                          + QStringLiteral("</ArrayList>\r\n"));
    roundTrip(user, clsAdminPrdUser());

    clsAdminPrdGlobal global;
    global.getMember(clsAdminPrdGlobal::SecurityPolicy)->readObject(policy);
    global.getMember(clsAdminPrdGlobal::WatchListSettings)->readObject(item("Enabled", "True"));
    const QString globalText = roundTrip(global, clsAdminPrdGlobal());
    EXPECT_TRUE(globalText.contains(QStringLiteral("<SecurityPolicy>") + policy + QStringLiteral("</SecurityPolicy>")));
}

TEST_F(PreferenceRecords, LocalReadersApplyDefaultsAndLimits)
{
    clsAdminPrdLocal missing;
    missing.setUndoRedoLevel(3);
    missing.setSaveAsDPI(600);
    missing.setShowLanguageOption(false);
    missing.readObject(QStringLiteral("<AdminPrdLocal></AdminPrdLocal>"));
    EXPECT_EQ(missing.getUndoRedoLevel(), 10);
    EXPECT_EQ(missing.getSaveAsDPI(), 72);
    EXPECT_TRUE(missing.getShowLanguageOption());
    EXPECT_EQ(missing.getWorkingDirectory(), clsAdminPrdLocal::defaultWorkingDirectory());

    struct Case {
        const char* stored;
        int32_t level;
    };
    const Case levels[] = {{"0", 1}, {"26", 25}, {"-3", 1}, {"12.5", 12}, {"13.5", 14}, {"7", 7}};
    for (const Case& c : levels) {
        clsAdminPrdLocal r;
        r.readObject(item("UndoRedoLevel", QString::fromLatin1(c.stored)));
        EXPECT_EQ(r.getUndoRedoLevel(), c.level) << c.stored;
    }

    struct Flag {
        const char* stored;
        bool show;
    };
    const Flag flags[] = {{"FALSE", false}, {" false ", false}, {"0", true}, {"no", true}, {"", true}};
    for (const Flag& f : flags) {
        clsAdminPrdLocal r;
        r.readObject(item("ShowLanguageOption", QString::fromLatin1(f.stored)));
        EXPECT_EQ(r.getShowLanguageOption(), f.show) << f.stored;
    }

    for (const char* dir : {"/no/such/folder/anywhere", "   "}) {
        clsAdminPrdLocal r;
        r.readObject(item("WorkingDirectory", QString::fromLatin1(dir)));
        EXPECT_EQ(r.getWorkingDirectory(), clsAdminPrdLocal::defaultWorkingDirectory()) << dir;
    }
}

TEST_F(PreferenceRecords, UserReadersAndRecentFiles)
{
    clsAdminPrdUser r;
    r.setTextStyle(0);
    r.setDrawMode(1);
    r.setUseWYSIWYG(false);
    r.readObject(item("FitToBox", "False"));
    EXPECT_EQ(r.getTextStyle(), 2);
    EXPECT_EQ(r.getDrawMode(), 0);
    EXPECT_TRUE(r.getUseWYSIWYG());
    EXPECT_FALSE(r.getFitToBox());

    struct Case {
        QStringList before;
        const char* added;
        QStringList after;
    };
    const QStringList three{QStringLiteral("c:\\cards\\badge.kvq"), QStringLiteral("D:\\a.kvq"), QStringLiteral("D:\\b.kvq")};
    const Case cases[] = {
        {three, "C:\\Cards\\Badge.KVQ", {"C:\\Cards\\Badge.KVQ", "D:\\a.kvq", "D:\\b.kvq"}},
        {three, "E:\\new.kvq", {"E:\\new.kvq", "c:\\cards\\badge.kvq", "D:\\a.kvq"}},
        {three, "E:\\pic.bmp", three},
        {three, "E:\\x.kvq.bak", three},
        {three, "", three},
        {{}, "a.kvq", {"a.kvq"}},
    };
    for (const Case& c : cases) {
        clsAdminPrdUser u;
        u.setRecentFiles(&c.before);
        u.addFileToRecentFiles(QString::fromLatin1(c.added));
        EXPECT_EQ(u.getRecentFiles(), c.after) << c.added;
    }
    clsAdminPrdUser u;
    u.setRecentFiles(&three);
    u.setRecentFiles(nullptr);
    EXPECT_EQ(u.getRecentFiles(), three);
    u.clearRecentFiles();
    EXPECT_TRUE(u.getRecentFiles().isEmpty());
}

// A copy never shares nested records with its source, and the nested
// records a caller took from the target before the copy are the ones the
// target writes afterwards.
TEST_F(PreferenceRecords, AssignCopiesDeeplyIntoTheHeldNestedRecords)
{
    clsAdminPrdUser source;
    source.getOptionsGrid()->setGridSize(333);
    source.getOptionsBarcode()->readObject(item("BarWidth", "21"));
    clsAdminPrdUser target;
    const auto grid = target.getOptionsGrid();
    const auto printer = target.getOptionsPrinter();
    target.assignObject(&source);
    EXPECT_EQ(target.getOptionsGrid(), grid);
    EXPECT_EQ(target.getOptionsPrinter(), printer);
    EXPECT_EQ(grid->getGridSize(), 333.0);
    source.getOptionsGrid()->setGridSize(50);
    EXPECT_EQ(grid->getGridSize(), 333.0);
    grid->setGridSize(444);
    EXPECT_TRUE(target.writeObject().contains(item("GridSize", "444")));
    EXPECT_EQ(target.getOptionsBarcode()->writeObject(), source.getOptionsBarcode()->writeObject());

    clsAdminPrdLocal localSource;
    localSource.getOptionsShowDialogs()->setShowWelcomeDialog(false);
    clsAdminPrdLocal localTarget;
    const auto dialogs = localTarget.getOptionsShowDialogs();
    localTarget.assignObject(&localSource);
    EXPECT_EQ(localTarget.getOptionsShowDialogs(), dialogs);
    EXPECT_FALSE(dialogs->getShowWelcomeDialog());
    localSource.getOptionsShowDialogs()->setShowWelcomeDialog(true);
    EXPECT_FALSE(dialogs->getShowWelcomeDialog());

    // Setters copy too; nothing given takes a new record's values.
    clsOptionsGrid mine;
    mine.setGridSize(10);
    target.setOptionsGrid(&mine);
    mine.setGridSize(20);
    EXPECT_EQ(grid->getGridSize(), 10.0);
    target.setOptionsGrid(nullptr);
    EXPECT_EQ(grid->getGridSize(), clsOptionsGrid().getGridSize());
    localTarget.getOptionsCalendar()->readObject(item("Weekends", "x"));
    localTarget.setOptionsCalendar(nullptr);
    EXPECT_EQ(localTarget.getOptionsCalendar()->writeObject(), QStringLiteral("<OptionsCalendar></OptionsCalendar>\r\n"));

    grid->setGridSize(77);
    target.assignObject(static_cast<const clsAdminPrdUser*>(nullptr));
    EXPECT_EQ(grid->getGridSize(), 77.0);
}

TEST_F(PreferenceRecords, MergeKeepsThisSessionsChangesAndTakesTheRest)
{
    const auto rec = [](const QString& content) { return wrap("AdminPrdUser", content); };
    const auto grid = [](const char* size, const char* color) {
        return wrap("OptionsGrid", item("GridSize", QString::fromLatin1(size)) + item("GridColor", QString::fromLatin1(color)))
            + kCrLf;
    };
    const QString list1 = QStringLiteral("<RecentFiles><Collection><Count>1</Count>\r\n<1>a.kvq</1>\r\n</Collection>\r\n</RecentFiles>\r\n");
    const QString list2 = QStringLiteral("<RecentFiles><Collection><Count>1</Count>\r\n<1>b.kvq</1>\r\n</Collection>\r\n</RecentFiles>\r\n");
    const QString list0 = QStringLiteral("<RecentFiles><Collection><Count>0</Count>\r\n</Collection>\r\n</RecentFiles>\r\n");

    struct Case {
        const char* what;
        QString base, mine, theirs, merged;
    };
    const Case cases[] = {
        {"different items",
         rec(item("DrawMode", "0") + item("TextStyle", "2")), rec(item("DrawMode", "1") + item("TextStyle", "2")),
         rec(item("DrawMode", "0") + item("TextStyle", "0")), rec(item("DrawMode", "1") + item("TextStyle", "0"))},
        {"same item: this session's value",
         rec(item("DrawMode", "0")), rec(item("DrawMode", "1")), rec(item("DrawMode", "5")), rec(item("DrawMode", "1"))},
        {"fields of one nested block",
         rec(grid("100", "1")), rec(grid("250", "1")), rec(grid("100", "7")), rec(grid("250", "7"))},
        {"a list is one value",
         rec(list0), rec(list1), rec(list2), rec(list1)},
        {"a list changed elsewhere only",
         rec(list0 + item("DrawMode", "0")), rec(list0 + item("DrawMode", "1")), rec(list2 + item("DrawMode", "0")),
         rec(list2 + item("DrawMode", "1"))},
        {"unsplittable text gives mine", QStringLiteral("garbage"), rec(item("DrawMode", "1")),
         rec(item("DrawMode", "0")), rec(item("DrawMode", "1"))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modPrdMerge::mergeRecord(c.base, c.mine, c.theirs), c.merged) << c.what;
}
