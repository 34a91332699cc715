/*
 * Runs literal paths through the path helpers and compares the answers with literal strings or
 * flags. Most checks sit in a table local to their test, whose loop prints the input of a failing
 * row, so a new case is usually one more row. Windows and POSIX spellings stand side by side
 * because the helpers must give the same answers for both, whatever the platform.
 */
#include "core/files/modBasicFileOperations.h"
#include "core/files/modSystemDirectoryPathOperations.h"

#include <gtest/gtest.h>

namespace bfo = modBasicFileOperations;

TEST(PathText, ExtensionIsTakenFromTheLastComponentOnly)
{
    struct Case {
        const char* path;
        const char* extension;
        const char* withoutExtension;
        const char* stripped;
    };
    // For "C:\a.b\c.d.TXT" only the last dot after the last separator splits, giving "txt" and
    // "C:\a.b\c.d". The " Photo.JPG " row shows that outer spaces go and the extension comes back
    // in lower case, while the name keeps its case.
    const Case cases[] = {
        {"C:\\my.folder\\readme", "", "C:\\my.folder\\readme", "C:\\my.folder\\readme"},
        {"/home/u/my.folder/readme", "", "/home/u/my.folder/readme", "/home/u/my.folder/readme"},
        {"/data/card.kvq", "kvq", "/data/card", "/data/card"},
        {"C:\\a.b\\c.d.TXT", "txt", "C:\\a.b\\c.d", "C:\\a.b\\c.d"},
        {" Photo.JPG ", "jpg", "Photo", "Photo"},
        {"noext", "", "noext", "noext"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(bfo::getFileExtension(path), QString::fromUtf8(c.extension)) << c.path;
        EXPECT_EQ(bfo::removeFileExtension(path), QString::fromUtf8(c.withoutExtension)) << c.path;
        EXPECT_EQ(bfo::stripExtension(path), QString::fromUtf8(c.stripped)) << c.path;
    }
    // A dot that opens the name starts no extension.
    EXPECT_EQ(bfo::stripExtension(QStringLiteral(".profile")), QStringLiteral(".profile"));
    // Here the dot is not the first character of the path, so its place has to be judged from the
    // start of the name.
    EXPECT_EQ(bfo::stripExtension(QStringLiteral("/home/u/.profile")), QStringLiteral("/home/u/.profile"));
}

TEST(PathText, NameAndFolderAcceptBothSeparators)
{
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
        const char* withoutTrailing;
    };
    // Folder plus name gives the input back in every row, since the folder keeps its closing
    // separator. Only one trailing separator is removed: two after "C:\Data" leave one. The root
    // "/" stays whole rather than becoming empty.
    const Case cases[] = {
        {"C:\\Data\\card.kvq", "card.kvq", "C:\\Data\\", "C:\\Data\\card.kvq"},
        {"/srv/data/card.kvq", "card.kvq", "/srv/data/", "/srv/data/card.kvq"},
        {"/srv\\mixed/name", "name", "/srv\\mixed/", "/srv\\mixed/name"},
        {"card.kvq", "card.kvq", "", "card.kvq"},
        {"C:\\Data\\\\", "", "C:\\Data\\\\", "C:\\Data\\"},
        {"/srv/data/", "", "/srv/data/", "/srv/data"},
        {"/", "", "/", "/"},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(bfo::getFileName(path), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(bfo::getDirectoryPath(path), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(bfo::removeTrailingBackslash(path), QString::fromUtf8(c.withoutTrailing)) << c.path;
    }
}

TEST(PathText, FileNameValidity)
{
    struct Case {
        const char* name;
        bool fromPath;
        bool valid;
    };
    // With fromPath set only the last component is judged, so "C:\dir\ok.txt" passes as a path and
    // fails as a name, and "/srv/dir/" fails because no name is left.
    const Case cases[] = {
        {"report.kvq", false, true},   {"  report.kvq  ", false, true}, {" .hidden", false, false},
        {"", false, false},            {"   ", false, false},          {"a|b", false, false},
        {"a\"b", false, false},        {"C:\\dir\\ok.txt", true, true}, {"C:\\dir\\ok.txt", false, false},
        {"/srv/dir/ok.txt", true, true}, {"/srv/dir/", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bfo::isValidFileName(QString::fromUtf8(c.name), c.fromPath), c.valid) << c.name;

    EXPECT_EQ(modSystemDirectoryPathOperations::getValidFileName(QStringLiteral(" a/b:c "), QStringLiteral("_")),
              QStringLiteral("a_b_c"));
    // An overlong name is cut, not refused: 300 characters come back as 231.
    EXPECT_EQ(modSystemDirectoryPathOperations::getValidFileName(QString(300, QLatin1Char('x')), QStringLiteral("_"))
                  .size(),
              231);
    // With an empty replacement the forbidden characters simply vanish, so a name made only of
    // them comes back empty and callers must expect that.
    EXPECT_EQ(modSystemDirectoryPathOperations::getValidFileName(QStringLiteral("<>:*?\"/\\|"), QString()), QString());
}

TEST(PathText, AddressesAmpersandsAndTopLevel)
{
    EXPECT_TRUE(bfo::isWebAddress(QStringLiteral("HTTPS://example.org/a")));
    EXPECT_TRUE(bfo::isWebAddress(QStringLiteral("http://x")));
    // Starting with "http" is not enough to count as an address.
    EXPECT_FALSE(bfo::isWebAddress(QStringLiteral("httpdocs/file.txt")));
    EXPECT_FALSE(bfo::isWebAddress(QStringLiteral("ftp://x")));

    // Each ampersand is doubled on its own, so an existing pair becomes four.
    EXPECT_EQ(bfo::escapeAmpersands(QStringLiteral("Tom & Jerry&&")), QStringLiteral("Tom && Jerry&&&&"));
    EXPECT_EQ(bfo::unescapeAmpersands(QStringLiteral("Tom && Jerry")), QStringLiteral("Tom & Jerry"));

    struct Case {
        const char* path;
        bool topLevel;
    };
    // A drive or root with at most one folder below it is top level, and so is a bare server and
    // share; one folder deeper is not.
    const Case cases[] = {
        {"C:", true},        {"C:\\Data", true},           {"C:\\Data\\Sub", false},
        {"/srv", true},      {"/srv/data", false},         {"\\\\server\\share", true},
        {"//server/share", true}, {"\\\\server\\share\\dir", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bfo::isTopLevelPath(QString::fromUtf8(c.path)), c.topLevel) << c.path;
}
