/*
 * Checks how file paths and printer names turn into network names and back, and how shares are
 * read from Samba text. The path and Samba tests hand their mounts, shares and configuration in as
 * literals, so the outcome does not hang on the machine's own setup. The printer test instead
 * installs a fake share lister through setShareLister, which stays in force between calls, so that
 * test takes it out again before it ends.
 */
#include "core/files/modUNCName.h"

#include <QSysInfo>
#include <gtest/gtest.h>

namespace unc = modUNCName;

TEST(UncName, RecognisesUncPaths)
{
    struct Case {
        const char* path;
        bool unc;
    };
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
    // A path without a network name to give comes back character for character, so a caller can
    // use the result without asking whether it was converted. An empty path gives an empty result.
    for (const char* p : {"/srv/data/x.mdb", "C:\\Data\\x.mdb", "\\\\server\\share\\x.mdb", "relative/x.mdb", ""})
        EXPECT_EQ(unc::getUNCName(QString::fromUtf8(p)), QString::fromUtf8(p));
}

TEST(UncName, SharedPrintersRoundTripOnThisComputer)
{
    // The expected names are built from the host name at run time, so the test holds on whatever
    // computer runs it.
    const QString host = QSysInfo::machineHostName();
    // The lister fills the list and returns the number of entries. An empty computer name stands
    // for this computer, and the check inside runs on each call.
    unc::setShareLister([](std::vector<unc::ShareInfo>& list, const QString& computer) {
        EXPECT_TRUE(computer.isEmpty());
        // Both entries carry the printer's name in sharePath, so shareType is what tells the
        // folder from the print queue.
        unc::ShareInfo folder;
        folder.shareName = QStringLiteral("Cards");
        folder.shareType = unc::shareDisk;
        folder.sharePath = QStringLiteral("Front Desk");
        unc::ShareInfo queue;
        queue.shareName = QStringLiteral("FD");
        queue.shareType = unc::sharePrintQueue;
        // A queue's sharePath holds the printer name, then a comma and further text. The lookup
        // has to compare the part before the comma and ignore case to find it for "front desk".
        queue.sharePath = QStringLiteral("Front Desk,LocalsplOnly");
        list = {folder, queue};
        return 2;
    });

    // The printer's own name is used, not the share's.
    const QString stored = unc::getSharedPrinterUNCName(QStringLiteral("front desk"));
    EXPECT_EQ(stored, QStringLiteral("\\\\") + host + QStringLiteral("\\front desk"));
    EXPECT_EQ(unc::getLocalPrinterName(stored), QStringLiteral("front desk"));
    // The host part is compared without regard to case, so an upper-case spelling of this computer
    // is still local.
    EXPECT_EQ(unc::getLocalPrinterName(QStringLiteral("\\\\") + host.toUpper() + QStringLiteral("\\P")),
              QStringLiteral("P"));
    // No queue has this name, so it comes back unchanged.
    EXPECT_EQ(unc::getSharedPrinterUNCName(QStringLiteral("Back Office")), QStringLiteral("Back Office"));

    // A printer of another computer keeps its network name.
    const QString other = QStringLiteral("\\\\not-") + host + QStringLiteral("\\front desk");
    // The other computer's name ends with this one's, so a comparison of the tail alone would
    // wrongly strip it.
    EXPECT_EQ(unc::getLocalPrinterName(other), other);
    EXPECT_EQ(unc::getLocalPrinterName(QStringLiteral("front desk")), QStringLiteral("front desk"));

    std::vector<unc::ShareInfo> shares;
    EXPECT_EQ(unc::getNetworkShares(shares, QString()), 2);
    EXPECT_EQ(shares.size(), 2u);

    // Without a lister the list must be emptied, not left with the two entries of the call above,
    // and the printer found earlier falls back to its plain name.
    unc::setShareLister(nullptr);
    EXPECT_EQ(unc::getNetworkShares(shares, QString()), 0);
    EXPECT_TRUE(shares.empty());
    EXPECT_EQ(unc::getSharedPrinterUNCName(QStringLiteral("front desk")), QStringLiteral("front desk"));
}

namespace {

TEST(UncName, PathsOnNetworkMountsAndInSambaSharesAreNamedByServerAndShare)
{
    // Each line gives device, mount point, type and options. \040 is the octal escape for a space,
    // and /mnt/cards/local lies inside /mnt/cards, so the deeper mount has to win there.
    const QString mounts = QStringLiteral(
        "/dev/sda1 / ext4 rw 0 0\n"
        "//fileserver/Cards /mnt/cards cifs rw,vers=3.0 0 0\n"
        "//fileserver/Public/Photos/ /mnt/photos cifs rw 0 0\n"
        "nas.local:/export/company /srv/company nfs4 rw 0 0\n"
        "[fd00::5]:/ /mnt/v6 nfs rw 0 0\n"
        "/dev/sdb1 /mnt/cards/local ext4 rw 0 0\n"
        "//fileserver/My\\040Share /mnt/my\\040share cifs rw 0 0\n");
    std::vector<unc::ShareInfo> shares(3);
    shares[0] = {QStringLiteral("Printer1"), unc::sharePrintQueue, {}, 0, 0, 0, QStringLiteral("/srv"), {}};
    shares[1] = {QStringLiteral("Designs"), unc::shareDisk, {}, 0, 0, 0, QStringLiteral("/home/desk/designs/"), {}};
    // Root holds every absolute path, so it stands last; ahead of Designs it would take that
    // share's files as well.
    shares[2] = {QStringLiteral("Root"), unc::shareDisk, {}, 0, 0, 0, QStringLiteral("/"), {}};
    struct Case {
        const char* path;
        const char* name;
    };
    // The mount point is cut off and the device put in its place: /mnt/cards/2024/badge.kvq loses
    // /mnt/cards and gains \\fileserver\Cards. An NFS device drops its colon and the brackets of
    // an IPv6 address. A prefix counts only at a whole folder name, so designsold is not inside
    // designs.
    const Case cases[] = {
        {"/mnt/cards/2024/badge.kvq", "\\\\fileserver\\Cards\\2024\\badge.kvq"},
        {"/mnt/cards", "\\\\fileserver\\Cards"},
        {"/mnt/photos/a.jpg", "\\\\fileserver\\Public\\Photos\\a.jpg"},
        {"/srv/company/Company.kvn", "\\\\nas.local\\export\\company\\Company.kvn"},
        {"/mnt/v6/x.kvn", "\\\\fd00::5\\x.kvn"},
        {"/mnt/my share/x.kvn", "\\\\fileserver\\My Share\\x.kvn"},
        // A local file system mounted inside a network one is local again,
        // and the first folder share that holds it names it.
        {"/mnt/cards/local/x.kvq", "\\\\desk1\\Root\\mnt\\cards\\local\\x.kvq"},
        {"/home/desk/designs/a/b.kvq", "\\\\desk1\\Designs\\a\\b.kvq"},
        {"/home/desk/designsold/b.kvq", "\\\\desk1\\Root\\home\\desk\\designsold\\b.kvq"},
        // Not absolute, or already a network name: as it is.
        {"relative/x.kvq", "relative/x.kvq"},
        {"\\\\server\\share\\x.kvq", "\\\\server\\share\\x.kvq"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unc::getUNCNameFrom(QString::fromUtf8(c.path), mounts, shares, QStringLiteral("desk1")),
                  QString::fromUtf8(c.name))
            << c.path;
    // Without shares a local path stays as it is.
    EXPECT_EQ(unc::getUNCNameFrom(QStringLiteral("/home/x.kvq"), mounts, {}, QStringLiteral("desk1")),
              QStringLiteral("/home/x.kvq"));
}

TEST(UncName, SambaConfigurationAndUserSharesAreListed)
{
    // Two of the six sections are shares to list. The sections global, homes and printers have
    // special meanings and are left out even with a path, and NoPath has no folder to offer.
    const QString conf = QStringLiteral(
        "[global]\n   workgroup = OFFICE\n   path = /not/a/share\n"
        "; a comment\n"
        "[Cards]\n   path = /srv/cards\n   comment = Card designs\n   max connections = 5\n"
        "[homes]\n   browseable = no\n"
        "[printers]\n   path = /var/spool/samba\n   printable = yes\n"
        "[Badge Printer]\n   printable = Yes\n   printer name = badge-zpl\n   path = /var/spool/samba\n"
        "[NoPath]\n   comment = nothing to share\n");
    const std::vector<unc::ShareInfo> shares = unc::parseSambaConfiguration(conf);
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].shareName, QStringLiteral("Cards"));
    EXPECT_EQ(shares[0].shareType, unc::shareDisk);
    EXPECT_EQ(shares[0].sharePath, QStringLiteral("/srv/cards"));
    EXPECT_EQ(shares[0].shareRemark, QStringLiteral("Card designs"));
    EXPECT_EQ(shares[0].shareMaxUses, 5);
    EXPECT_EQ(shares[1].shareName, QStringLiteral("Badge Printer"));
    EXPECT_EQ(shares[1].shareType, unc::sharePrintQueue);
    // For a printer, sharePath carries the printer name rather than the spool folder, in line with
    // what the lister delivers for a queue.
    EXPECT_EQ(shares[1].sharePath, QStringLiteral("badge-zpl"));

    unc::ShareInfo user;
    ASSERT_TRUE(unc::parseSambaUserShare(
        QStringLiteral("#VERSION 2\npath=/home/desk/photos\ncomment=Photos\nusershare_acl=S-1-1-0:F,\n"
                       "guest_ok=n\nsharename=Photos\n"),
        user));
    EXPECT_EQ(user.shareName, QStringLiteral("Photos"));
    EXPECT_EQ(user.sharePath, QStringLiteral("/home/desk/photos"));
    // A path alone is refused, because the share would have no name.
    EXPECT_FALSE(unc::parseSambaUserShare(QStringLiteral("path=/x\n"), user));
}

} // namespace
