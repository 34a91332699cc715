#include "core/files/modFilePathsCommon.h"
#include "shell/startup/clsAppStartup.h"
#include "shell/startup/modAppStartupFile.h"
#include "shell/tests/shellTestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class StartupRecord : public FreshAppData {};

clsAppStartup sampleRecord()
{
    clsAppStartup r;
    r.setAutoLogin(true);
    r.setUserName(QStringLiteral("<front desk> & co"));
    r.setPassword(QStringLiteral("s3cr<e>t"));
    r.setAppInterface(1);
    r.setAppDesignMode(3);
    return r;
}

} // namespace

TEST(StartupRecordText, ReadsEveryKeyAndDefaultsWhatIsMissing)
{
    struct Case {
        const char* text;
        bool autoLogin;
        int32_t designMode;
        int32_t appInterface;
    };
    const Case cases[] = {
        {"<AutoLogin>TRUE</AutoLogin>", true, 0, 0},
        {"<AutoLogin>yes</AutoLogin>", false, 0, 0},
        {"<AppDesignMode> 3 </AppDesignMode>", false, 3, 0},
        {"<AppDesignMode>x</AppDesignMode>", false, 0, 0},
        {"<AppDesignMode>2.5</AppDesignMode><AppInterface>3.5</AppInterface>", false, 2, 4},
        {"<AppInterface>-7</AppInterface>", false, 0, -7},
    };
    for (const Case& c : cases) {
        clsAppStartup r = sampleRecord(); // every key is set by a read
        ASSERT_TRUE(r.readObject(QString::fromLatin1(c.text)));
        EXPECT_EQ(r.getAutoLogin(), c.autoLogin) << c.text;
        EXPECT_EQ(r.getAppDesignMode(), c.designMode) << c.text;
        EXPECT_EQ(r.getAppInterface(), c.appInterface) << c.text;
        EXPECT_EQ(r.getUserName(), QString()) << c.text;
        EXPECT_EQ(r.getPassword(), QString()) << c.text;
    }
}

TEST(StartupRecordText, WritesTheBlockAndReadsItBack)
{
    const clsAppStartup r = sampleRecord();
    const QString block = r.writeObject();
    EXPECT_TRUE(block.startsWith(QStringLiteral("<AppStartup><AutoLogin>True</AutoLogin>\r\n<UserName>&LT;front desk&GT;")));
    EXPECT_TRUE(block.endsWith(QStringLiteral("<AppDesignMode>3</AppDesignMode>\r\n</AppStartup>\r\n")));

    clsAppStartup back;
    ASSERT_TRUE(back.readObject(block));
    EXPECT_TRUE(back == r);
    clsAppStartup oneLine;
    ASSERT_TRUE(oneLine.readObject(QString(block).remove(QStringLiteral("\r\n"))));
    EXPECT_TRUE(oneLine == r);

    clsAppStartup defaults, readDefaults = r;
    readDefaults.readObject(defaults.writeObject());
    EXPECT_TRUE(readDefaults == defaults);

    clsAppStartup copy = r;
    copy.assignObject(static_cast<const clsAppStartup*>(nullptr));
    EXPECT_TRUE(copy == r);
    EXPECT_EQ(copy.getActiveAppInfo(), nullptr);
}

TEST_F(StartupRecord, TravelsThroughAPrivateFileThatIsGoneAfterReading)
{
    const clsAppStartup r = sampleRecord();
    const QString path = modAppStartupFile::writeStartupFile(r);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith(modFilePathsCommon::getTempFolder() + QLatin1Char('/')));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, ::getuid());

    // A second record never reuses the first one's file.
    const QString second = modAppStartupFile::writeStartupFile(clsAppStartup());
    EXPECT_NE(second, path);

    clsAppStartup back;
    ASSERT_TRUE(modAppStartupFile::readStartupFile(path, back));
    EXPECT_TRUE(back == r);
    EXPECT_FALSE(QFileInfo::exists(path));
    // Read once only.
    EXPECT_FALSE(modAppStartupFile::readStartupFile(path, back));
    EXPECT_TRUE(back == r);
    QFile::remove(second);
}

TEST_F(StartupRecord, RefusesFilesOthersCouldHaveReadOrPlanted)
{
    const QString path = modAppStartupFile::writeStartupFile(sampleRecord());
    ASSERT_FALSE(path.isEmpty());

    // Through a link: refused, and the file it points to stays.
    const QString link = path + QStringLiteral(".lnk");
    ASSERT_TRUE(QFile::link(path, link));
    clsAppStartup r;
    modMessageBox::recorder().clear();
    EXPECT_FALSE(modAppStartupFile::readStartupFile(link, r));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(shown().size(), 1u);
    QFile::remove(link);

    // Readable by others: refused and removed, since it holds a password.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    EXPECT_FALSE(modAppStartupFile::readStartupFile(path, r));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(r == clsAppStartup());
}
