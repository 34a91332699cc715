/*
 * Checks how UNC paths are recognised and how printer names change between their local and network
 * forms. The printer test installs a share lister that stands in for the system's share list, so
 * its results do not depend on the shares of the machine it runs on. That lister is shared state
 * of the namespace and has to be cleared before the test ends.
 */
#include "core/modUNCName.h"

#include <QSysInfo>
#include <gtest/gtest.h>

namespace unc = modUNCName;

TEST(UncName, RecognisesUncPaths)
{
    struct Case {
        const char* path;
        bool unc;
    };
    // Either slash direction counts, and a server without a share is enough. After the "\\?\"
    // prefix only the "UNC" form is a network path; a drive letter is not.
    const Case cases[] = {
        {"\\\\server\\share\\x.mdb", true}, {"//server/share/x.mdb", true}, {"\\\\server", true},
        {"\\\\?\\UNC\\server\\share", true}, {"\\\\?\\C:\\x", false},     {"C:\\x.mdb", false},
        {"/srv/x.mdb", false},              {"relative\\x", false},      {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unc::isUNCPath(QString::fromUtf8(c.path)), c.unc) << c.path;
}

TEST(UncName, PathsKeepTheirForm)
{
    for (const char* p : {"/srv/data/x.mdb", "C:\\Data\\x.mdb", "\\\\server\\share\\x.mdb", "relative/x.mdb", ""})
        EXPECT_EQ(unc::getUNCName(QString::fromUtf8(p)), QString::fromUtf8(p));
}

TEST(UncName, SharedPrintersRoundTripOnThisComputer)
{
    const QString host = QSysInfo::machineHostName();
    unc::setShareLister([](std::vector<unc::ShareInfo>& list, const QString& computer) {
        EXPECT_TRUE(computer.isEmpty());
        unc::ShareInfo folder;
        folder.shareName = QStringLiteral("Cards");
        folder.shareType = unc::shareDisk;
        folder.sharePath = QStringLiteral("Front Desk");
        unc::ShareInfo queue;
        queue.shareName = QStringLiteral("FD");
        queue.shareType = unc::sharePrintQueue;
        // The queue's path carries a suffix after the comma, and the lookup of "front desk" must
        // still match it, ignoring case.
        queue.sharePath = QStringLiteral("Front Desk,LocalsplOnly");
        list = {folder, queue};
        return 2;
    });

    // The printer's own name is used, not the share's.
    const QString stored = unc::getSharedPrinterUNCName(QStringLiteral("front desk"));
    EXPECT_EQ(stored, QStringLiteral("\\\\") + host + QStringLiteral("\\front desk"));
    EXPECT_EQ(unc::getLocalPrinterName(stored), QStringLiteral("front desk"));
    // The host part is matched in any case, and P is not in the share list, so removing the host
    // does not need a listed share.
    EXPECT_EQ(unc::getLocalPrinterName(QStringLiteral("\\\\") + host.toUpper() + QStringLiteral("\\P")),
              QStringLiteral("P"));
    EXPECT_EQ(unc::getSharedPrinterUNCName(QStringLiteral("Back Office")), QStringLiteral("Back Office"));

    // A printer of another computer keeps its network name.
    const QString other = QStringLiteral("\\\\not-") + host + QStringLiteral("\\front desk");
    EXPECT_EQ(unc::getLocalPrinterName(other), other);
    EXPECT_EQ(unc::getLocalPrinterName(QStringLiteral("front desk")), QStringLiteral("front desk"));

    std::vector<unc::ShareInfo> shares;
    EXPECT_EQ(unc::getNetworkShares(shares, QString()), 2);
    EXPECT_EQ(shares.size(), 2u);

    // Checks above use EXPECT, so a failed one still reaches this reset. Without a lister the
    // count is 0 and the two entries already in the list are removed.
    unc::setShareLister(nullptr);
    EXPECT_EQ(unc::getNetworkShares(shares, QString()), 0);
    EXPECT_TRUE(shares.empty());
    EXPECT_EQ(unc::getSharedPrinterUNCName(QStringLiteral("front desk")), QStringLiteral("front desk"));
}
