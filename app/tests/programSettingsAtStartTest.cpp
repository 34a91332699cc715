// The desk's start with the program's settings file (kvq.ini in the
// application data folder) replaced by a pipe or a link to a device: the
// desk opens its Records page on the defaults instead of waiting on the
// file for ever, and leaves what stands at the name alone until it has a
// setting to keep.
#include "app/tests/halvernTestSupport.h"
#include "core/files/modProgramSettings.h"
#include "records/editor/jDBEditor.h"
#include "testsupport/hangWatchdog.h"

#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class ProgramSettingsAtStart : public HalvernProgram {
protected:
    // Plants what plant makes at the settings file's name, starts the desk,
    // which opens on its Records page (whose record editor reads the
    // settings), and checks that it came up and wrote nothing there.
    void startOver(const char* what, const std::function<bool(const QByteArray&)>& plant)
    {
        const QByteArray native = QFile::encodeName(modProgramSettings::path());
        ::unlink(native.constData());
        ASSERT_TRUE(plant(native));
        frmHalvern* w = nullptr;
        {
            const HangWatchdog watchdog(std::string("the desk's start over ") + what);
            w = start();
            ASSERT_TRUE(w);
            setUpLobbyDesk(w, {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)")}, true);
            w->selectTab(frmHalvern::PersonRecords);
        }
        EXPECT_TRUE(w->findChild<jDBEditor*>(QStringLiteral("jDBEditor1")));
        struct stat st {};
        ASSERT_EQ(::lstat(native.constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode) || S_ISLNK(st.st_mode)) << "nothing was written at the name";
        ::unlink(native.constData());
    }
};

TEST_F(ProgramSettingsAtStart, ADeskWhoseSettingsFileIsAPipeOpensOnTheDefaults)
{
    startOver("a pipe", [](const QByteArray& name) { return ::mkfifo(name.constData(), 0600) == 0; });
}

TEST_F(ProgramSettingsAtStart, ADeskWhoseSettingsFileIsALinkToADeviceOpensOnTheDefaults)
{
    startOver("a link to /dev/zero", [](const QByteArray& name) { return ::symlink("/dev/zero", name.constData()) == 0; });
}

} // namespace
