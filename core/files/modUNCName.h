#pragma once
// Network names of paths and printers, so that other desks reach what one
// desk stores. A local path under a mounted network file system (CIFS/SMB,
// NFS) is named by its server and share ("\\server\share\rest"); a path
// inside a folder this computer exports through Samba by this computer's
// name and the share. A printer this computer shares is stored as
// "\\computer\printer" and read back as the local printer name here.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace modUNCName {

// One share of a computer.
struct ShareInfo {
    QString shareName;
    int32_t shareType = 0; // 0 a disk folder, 1 a print queue
    QString shareRemark;
    int32_t sharePermissions = 0;
    int32_t shareMaxUses = 0;
    int32_t shareCurrentUses = 0;
    QString sharePath;     // the local folder; for a print queue the printer name
    QString sharePassword;
};

enum ShareType : int32_t {
    shareDisk = 0,
    sharePrintQueue = 1,
};

// True for "\\server...", "//server..." and "\\?\UNC\..." (either separator).
bool isUNCPath(const QString& path);
// The network name of an absolute local path (see above); any other path,
// and a path that is on no network file system and in no share, unchanged.
QString getUNCName(const QString& path);
// The same from a given mount table (the text of /proc/self/mounts) and
// share list of this computer.
QString getUNCNameFrom(const QString& path, const QString& mountTable, const std::vector<ShareInfo>& localShares,
                       const QString& computerName);
// The shares of a Samba configuration (smb.conf text): folders with a path,
// and print queues ("printable = yes"); [global], [homes] and [printers]
// are left out. A share marked "available = no" or "browseable = no" is
// still listed: other desks reach it by name.
std::vector<ShareInfo> parseSambaConfiguration(const QString& confText);
// A Samba user share definition (a file of /var/lib/samba/usershares).
bool parseSambaUserShare(const QString& text, ShareInfo& share);
QString getSharedPrinterUNCName(const QString& printerName);
QString getLocalPrinterName(const QString& printerName);

// Lists the shares of a computer ("" this one): the count, negative when
// only names, types and remarks were available, 0 when none or on failure.
int32_t getNetworkShares(std::vector<ShareInfo>& list, const QString& computerName);

// The printing layer may register the share listing at start-up; without
// one this computer's shares are those Samba exports (its configuration
// and user shares), and other computers list none.
using ShareLister = std::function<int32_t(std::vector<ShareInfo>& list, const QString& computerName)>;
void setShareLister(ShareLister lister);

} // namespace modUNCName
