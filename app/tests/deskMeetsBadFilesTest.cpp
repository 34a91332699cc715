// The visitor program, started in a language other than English, meets a
// company file it cannot use: one that is damaged or no company at all,
// chosen with Open Company, and the open company's file and folder made
// read-only while the desk works. Each time the box is the program's own
// text in the language and names the file, the desk goes on, and the rows
// and bytes saved before are as they were.
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/shippedTexts.h"
#include "testsupport/withoutFileRights.h"

#include <QFile>

namespace {

class DeskMeetsBadFiles : public HalvernProgram, public ::testing::WithParamInterface<int32_t> {
protected:
    frmHalvern* lobbyDesk()
    {
        headlessProgram::chooseLanguage(modMainHalvern::registerProgram, GetParam());
        return startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                               QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada'), ('8', 'Bo')")},
                              true);
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = appData() + u'/' + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST_P(DeskMeetsBadFiles, ACompanyFileThatIsNoCompanyIsNamedAndTheOpenOneStays)
{
    const int32_t code = GetParam();
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    const QString company = modFilePathsCommon::getAdminDBPath();
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    const std::string logBefore = personLog(QStringLiteral("ActionID, ResultID, CardHolderID"));
    ASSERT_EQ(logBefore, "4|1|7");
    const QByteArray whole = bytesOf(company);
    QByteArray garbled = whole;
    for (qsizetype i = 4096; i < garbled.size(); i += 97)
        garbled[i] = 'Z';
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"Half.kvn", whole.left(whole.size() / 2)},
        {"Header.kvn", whole.left(100)},
        {"Empty.kvn", QByteArray()},
        {"Letter.kvn", "Dear Ada, this is not a company."},
        {"Garbled.kvn", garbled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        modMessageBox::recorder().clear();
        modFileCompany::setBrowser({[path] { return path; }, {}, {}, {}});
        w->mnuOpenCompany->trigger();
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown().front().title, shipped(code, QStringLiteral("Invalid Company File")));
        EXPECT_EQ(shown().front().text, shipped(code, QStringLiteral("{%s} is not a valid Company file."), {path}));
        EXPECT_EQ(bytesOf(path), c.bytes);
        EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), company);
    }
    // The desk still works on its company, whose rows are as they were.
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), logBefore);
    scan(w, QStringLiteral("8"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), logBefore + "\n4|1|8");
}

// The company's file and folder turn read-only under a working desk: a
// check-in is refused with the file named in the language and writes
// nothing; once they may be written again the same check-in goes through.
TEST_P(DeskMeetsBadFiles, ACheckInIntoACompanyFileMadeReadOnlyIsRefusedAndLosesNothing)
{
    const int32_t code = GetParam();
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    const QString company = modFilePathsCommon::getAdminDBPath();
    const QString folder = QFileInfo(company).absolutePath();
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    const std::string logBefore = personLog(QStringLiteral("ActionID, ResultID, CardHolderID"));
    ASSERT_EQ(logBefore, "4|1|7");
    const QByteArray bytesBefore = bytesOf(company);
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    ASSERT_TRUE(QFile::setPermissions(company, QFileDevice::ReadOwner));
    modMessageBox::recorder().clear();
    {
        WithoutFileRights asAUser;
        scan(w, QStringLiteral("8"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    }
    QFile::setPermissions(folder, writable | QFileDevice::ExeOwner);
    QFile::setPermissions(company, writable);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text.toStdString(),
              shipped(code,
                      QStringLiteral("The database {%s} is read-only, so the change was not saved. Check that you "
                                     "may write the file and its folder."),
                      {company})
                  .toStdString());
    EXPECT_EQ(w->lblScanMessage->text(), shipped(code, QStringLiteral("Check In Failed")));
    EXPECT_EQ(bytesOf(company), bytesBefore);
    EXPECT_TRUE(w->txtScan->isEnabled());

    scan(w, QStringLiteral("8"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), logBefore + "\n4|1|8");
}

INSTANTIATE_TEST_SUITE_P(Languages, DeskMeetsBadFiles, ::testing::Values(2, 4),
                         [](const auto& info) { return info.param == 2 ? "Spanish" : "Hindi"; });

} // namespace
