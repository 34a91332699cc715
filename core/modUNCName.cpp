/*
 * Turns printer names into network names and back, and asks a registered callback for a computer's
 * shares. The callback is shared state guarded by a mutex. Until setShareLister supplies one,
 * getNetworkShares gives 0 and getSharedPrinterUNCName returns its argument. Both printer
 * functions also fall back to the name they were given when nothing matches or an exception is
 * thrown.
 */
#include "core/modUNCName.h"

#include "core/modBasicFileOperations.h"

#include "platform/runtime/rtError.h"

#include <QSysInfo>

#include <mutex>

namespace modUNCName {
namespace {

constexpr qsizetype kMaxComputerName = 256;

std::mutex g_listerMutex;
ShareLister g_lister;

// This computer's name as other stations see it.
QString getComputerName()
{
    return QSysInfo::machineHostName().left(kMaxComputerName);
}

} // namespace

bool isUNCPath(const QString& path)
{
    if (path.size() < 2 || !modBasicFileOperations::isPathSeparator(path.at(0)) || !modBasicFileOperations::isPathSeparator(path.at(1)))
        return false;
    // "\\?\" opens a long local path unless it goes on with "UNC\".
    if (path.size() >= 4 && path.at(2) == QLatin1Char('?') && modBasicFileOperations::isPathSeparator(path.at(3)))
        return path.size() >= 8 && path.mid(4, 3).compare(QStringLiteral("UNC"), Qt::CaseInsensitive) == 0
            && modBasicFileOperations::isPathSeparator(path.at(7));
    // Two leading separators are enough; no server or share name has to follow.
    return true;
}

QString getUNCName(const QString& path)
{
    return path;
}

void setShareLister(ShareLister lister)
{
    std::lock_guard<std::mutex> lock(g_listerMutex);
    g_lister = std::move(lister);
}

int32_t getNetworkShares(std::vector<ShareInfo>& list, const QString& computerName)
{
    try {
        list.clear();
        ShareLister lister;
        {
            // The lister is copied under the lock and called after its release, so a slow listing
            // does not block setShareLister, and a lister may call that itself without deadlock.
            std::lock_guard<std::mutex> lock(g_listerMutex);
            lister = g_lister;
        }
        if (!lister)
            return 0;
        const int32_t count = lister(list, computerName);
        if (count == 0 || list.empty()) {
            list.clear();
            return 0;
        }
        return count;
    } catch (...) {
        rt::clearError();
        list.clear();
        return 0;
    }
}

QString getSharedPrinterUNCName(const QString& printerName)
{
    try {
        std::vector<ShareInfo> shares;
        // A negative count means the entries lack the sharePath matched below, so it is treated
        // like no shares.
        if (printerName.isEmpty() || getNetworkShares(shares, QString()) <= 0)
            return printerName;
        for (const ShareInfo& share : shares) {
            if (share.shareType == sharePrintQueue && share.sharePath.startsWith(printerName, Qt::CaseInsensitive))
                return QStringLiteral("\\\\") + getComputerName() + QLatin1Char('\\') + printerName;
        }
        return printerName;
    } catch (...) {
        rt::clearError();
        return printerName;
    }
}

QString getLocalPrinterName(const QString& printerName)
{
    try {
        if (!isUNCPath(printerName))
            return printerName;
        const qsizetype last = modBasicFileOperations::lastPathSeparator(printerName);
        // With only the leading pair, last is 1 and there is no printer part. For "\\PC1\Laser"
        // last is 5: the server is the 3 characters from 2, "PC1", and the printer starts at 6.
        if (last < 2)
            return printerName;
        const QString server = printerName.mid(2, last - 2);
        if (server.compare(getComputerName(), Qt::CaseInsensitive) != 0)
            return printerName;
        return printerName.mid(last + 1);
    } catch (...) {
        rt::clearError();
        return printerName;
    }
}

} // namespace modUNCName
