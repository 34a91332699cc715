#pragma once
// Network names of paths and printers. On Linux a UNC name is an ordinary
// path text ("\\server\share\..." or "//server/share/..."); there are no
// drive letters to resolve, so a path keeps its own form. A printer this
// computer shares is stored as "\\computer\printer" and read back as the
// local printer name on this computer.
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
// The path unchanged: Linux paths carry no drive letter to map.
QString getUNCName(const QString& path);
QString getSharedPrinterUNCName(const QString& printerName);
QString getLocalPrinterName(const QString& printerName);

// Lists the shares of a computer ("" this one): the count, negative when
// only names, types and remarks were available, 0 when none or on failure.
int32_t getNetworkShares(std::vector<ShareInfo>& list, const QString& computerName);

// The printing layer registers the share listing at start-up (shared print
// queues, shared folders); without one no computer has shares.
using ShareLister = std::function<int32_t(std::vector<ShareInfo>& list, const QString& computerName)>;
void setShareLister(ShareLister lister);

} // namespace modUNCName
