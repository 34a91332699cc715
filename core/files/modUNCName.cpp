/*
 * Translates between local paths and printer names and their \\server\share form. getUNCName
 * collects the shares and the mount table and passes them to getUNCNameFrom, which works on its
 * arguments alone: a network mount decides first, a local folder share second, and otherwise the
 * path comes back unchanged. Shares come from a registered lister or, without one, from Samba's
 * files through the two parsers. The lister is shared state behind a mutex; the public lookups
 * answer an exception with their input or an empty list.
 */
#include "core/files/modUNCName.h"

#include "core/files/modBasicFileOperations.h"

#include "platform/runtime/rtError.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <mutex>

namespace modUNCName {
namespace {

constexpr qsizetype kMaxComputerName = 256;

// Guards g_lister, which may be replaced while another thread asks for shares.
std::mutex g_listerMutex;
ShareLister g_lister;

// This computer's name as other stations see it.
QString getComputerName()
{
    return QSysInfo::machineHostName().left(kMaxComputerName);
}

// Mount tables escape blanks and a few other bytes as octal "\040".
QString unescapeMountField(const QString& field)
{
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Needs three characters after the backslash. In "/mnt/my\040disk" the digits 040 are
        // octal for 32, a blank, giving "/mnt/my disk"; a sequence that is no octal number from 1
        // to 255 is kept as it stands.
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code > 0 && code < 256) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool isInside(const QString& path, const QString& folder)
{
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    // The separator is part of the comparison so that "/mnt/data2" does not count as inside
    // "/mnt/data".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// "rest" below a folder in backslash form, with its leading separator.
QString restBelow(const QString& path, const QString& folder)
{
    // Expects that isInside holds for the pair, since the folder's length is simply cut off:
    // "/mnt/nas/a/b" below "/mnt/nas" gives "\a\b", and the folder itself gives an empty string.
    QString rest = folder == QLatin1String("/") ? path : path.mid(folder.size());
    if (!rest.isEmpty() && !rest.startsWith(QLatin1Char('/')))
        rest.prepend(QLatin1Char('/'));
    return rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// The server and share of a network mount's source, in backslash form:
// "//server/share/dir" (CIFS) and "server:/export/dir" (NFS).
QString networkSourceName(const QString& type, const QString& source)
{
    // "//nas/data/" becomes "\\nas\data"; trailing slashes go because restBelow brings its own
    // separator. An empty result tells the caller that the mount has no network name.
    if (type == QLatin1String("cifs") || type == QLatin1String("smb3") || type == QLatin1String("smbfs")) {
        if (!source.startsWith(QLatin1String("//")) || source.size() < 3)
            return QString();
        QString s = source;
        while (s.endsWith(QLatin1Char('/')))
            s.chop(1);
        return s.replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    if (type == QLatin1String("nfs") || type == QLatin1String("nfs4")) {
        // "[v6 address]:/export" keeps its colons inside the brackets.
        const qsizetype close = source.startsWith(QLatin1Char('[')) ? source.indexOf(QLatin1Char(']')) : -1;
        // The search starts at the closing bracket: in "[fe80::1]:/srv" it finds the colon at
        // index 9, not the one inside the address, and the name becomes "\\fe80::1\srv".
        const qsizetype colon = source.indexOf(QLatin1Char(':'), close < 0 ? 0 : close);
        if (colon <= 0)
            return QString();
        QString server = source.left(colon);
        if (server.startsWith(QLatin1Char('[')) && server.endsWith(QLatin1Char(']')))
            server = server.mid(1, server.size() - 2);
        QString exportPath = source.mid(colon + 1);
        while (exportPath.size() > 1 && exportPath.endsWith(QLatin1Char('/')))
            exportPath.chop(1);
        // An export of the whole root adds nothing to the name; keeping its slash would double the
        // separator in front of the rest.
        if (exportPath == QLatin1String("/"))
            exportPath.clear();
        return QStringLiteral("\\\\") + server + exportPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    return QString();
}

// A file that cannot be opened reads as empty, which the parsers take as no entries; one longer
// than the limit is cut there.
QString readTextFile(const QString& path, qint64 limit)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.read(limit));
}

// This computer's Samba shares: its configuration, then its user shares.
int32_t listSambaShares(std::vector<ShareInfo>& list)
{
    constexpr qint64 kMaxConfigBytes = 4 * 1024 * 1024;
    list = parseSambaConfiguration(readTextFile(QStringLiteral("/etc/samba/smb.conf"), kMaxConfigBytes));
    const QDir userShares(QStringLiteral("/var/lib/samba/usershares"));
    // Sorted by name so that the list has a stable order: getUNCNameFrom takes the first share
    // that holds a path, and entries of the main configuration come before these.
    const QStringList files = userShares.entryList(QDir::Files, QDir::Name);
    for (const QString& name : files) {
        ShareInfo share;
        if (parseSambaUserShare(readTextFile(userShares.filePath(name), 64 * 1024), share))
            list.push_back(share);
    }
    return static_cast<int32_t>(list.size());
}

} // namespace

std::vector<ShareInfo> parseSambaConfiguration(const QString& confText)
{
    std::vector<ShareInfo> shares;
    ShareInfo current;
    bool inShare = false;
    bool printable = false;
    QString printerName;
    // Stores the section gathered so far. It has to run at each new header, before current is
    // reset, and once more after the last line, or the final share would be lost.
    const auto finish = [&] {
        if (!inShare)
            return;
        if (printable) {
            // For a print queue sharePath holds the printer's name, which is what
            // getSharedPrinterUNCName compares; the share's own name stands in when no printer is
            // given.
            current.shareType = sharePrintQueue;
            current.sharePath = printerName.isEmpty() ? current.shareName : printerName;
            shares.push_back(current);
        } else if (!current.sharePath.isEmpty()) {
            // A folder share without a path is dropped, as there would be nothing to match a file
            // against.
            current.shareType = shareDisk;
            shares.push_back(current);
        }
    };
    const QStringList lines = confText.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            finish();
            const QString name = line.mid(1, line.size() - 2).trimmed();
            const QString lower = name.toLower();
            // These three sections hold defaults or templates and name no share of their own, so
            // their settings are passed over until the next header.
            inShare = !(lower == QLatin1String("global") || lower == QLatin1String("homes") ||
                        lower == QLatin1String("printers"));
            current = ShareInfo();
            current.shareName = name;
            printable = false;
            printerName.clear();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inShare || eq <= 0)
            continue;
        // Inner runs of blanks shrink to one and case is dropped, so "Print   OK" is recognised as
        // "print ok".
        const QString key = line.left(eq).simplified().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        const bool yes = value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 ||
            value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || value == QLatin1String("1");
        if (key == QLatin1String("path") || key == QLatin1String("directory"))
            current.sharePath = value;
        else if (key == QLatin1String("comment"))
            current.shareRemark = value;
        else if (key == QLatin1String("printable") || key == QLatin1String("print ok"))
            printable = yes;
        else if (key == QLatin1String("printer name") || key == QLatin1String("printer"))
            printerName = value;
        else if (key == QLatin1String("max connections"))
            current.shareMaxUses = value.toInt();
    }
    finish();
    return shares;
}

// Reads the one share a user share file describes. Lines without "=" and keys not listed are
// ignored; false means that the name or the path is missing, and share may then be partly filled.
bool parseSambaUserShare(const QString& text, ShareInfo& share)
{
    share = ShareInfo();
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("path"))
            share.sharePath = value;
        else if (key == QLatin1String("comment"))
            share.shareRemark = value;
        else if (key == QLatin1String("sharename"))
            share.shareName = value;
    }
    share.shareType = shareDisk;
    return !share.shareName.isEmpty() && !share.sharePath.isEmpty();
}

// With the mount line "//nas/data /mnt/nas cifs rw 0 0", the path "/mnt/nas/a.txt" becomes
// "\\nas\data\a.txt". The root mount holds that path as well, but its mount point is shorter and
// loses.
QString getUNCNameFrom(const QString& path, const QString& mountTable, const std::vector<ShareInfo>& localShares,
                       const QString& computerName)
{
    if (!path.startsWith(QLatin1Char('/')) || isUNCPath(path))
        return path;
    // Containment is compared as text, so doubled slashes and ".." have to be resolved first.
    // Symbolic links are not followed.
    const QString clean = QDir::cleanPath(path);
    // The deepest mount that holds the path decides where it lives.
    QString bestPoint;
    QString bestName;
    bool found = false;
    for (const QString& line : mountTable.split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() < 3)
            continue;
        const QString point = unescapeMountField(f[1]);
        // Only a shorter mount point is passed over. At equal length the later line wins, because
        // a mount made over the same folder hides the earlier one.
        if (!isInside(clean, point) || (found && point.size() < bestPoint.size()))
            continue;
        found = true;
        bestPoint = point;
        // Stored even when empty: a local disk mounted below a network folder must override that
        // folder's name.
        bestName = networkSourceName(f[2], unescapeMountField(f[0]));
    }
    if (found && !bestName.isEmpty())
        return bestName + restBelow(clean, bestPoint);
    // A local path: named through the first folder share that holds it.
    for (const ShareInfo& share : localShares) {
        if (share.shareType != shareDisk || share.sharePath.isEmpty())
            continue;
        QString folder = QDir::cleanPath(share.sharePath);
        // A share "docs" of "/srv/docs" on the computer HOST turns "/srv/docs/x.txt" into
        // "\\HOST\docs\x.txt".
        if (isInside(clean, folder))
            return QStringLiteral("\\\\") + computerName + QLatin1Char('\\') + share.shareName +
                restBelow(clean, folder);
    }
    // The path goes back as it was passed in, not in its cleaned form.
    return path;
}

bool isUNCPath(const QString& path)
{
    if (path.size() < 2 || !modBasicFileOperations::isPathSeparator(path.at(0)) || !modBasicFileOperations::isPathSeparator(path.at(1)))
        return false;
    // "\\?\" opens a long local path unless it goes on with "UNC\".
    if (path.size() >= 4 && path.at(2) == QLatin1Char('?') && modBasicFileOperations::isPathSeparator(path.at(3)))
        return path.size() >= 8 && path.mid(4, 3).compare(QStringLiteral("UNC"), Qt::CaseInsensitive) == 0
            && modBasicFileOperations::isPathSeparator(path.at(7));
    return true;
}

QString getUNCName(const QString& path)
{
    try {
        // Other paths cannot be translated, so they return before the shares and the mount table
        // are read.
        if (!path.startsWith(QLatin1Char('/')))
            return path;
        std::vector<ShareInfo> shares;
        getNetworkShares(shares, QString());
        return getUNCNameFrom(path, readTextFile(QStringLiteral("/proc/self/mounts"), 4 * 1024 * 1024), shares,
                              getComputerName());
    } catch (...) {
        rt::clearError();
        return path;
    }
}

// Replaces the lister for later calls; an empty one brings back the listing of Samba's shares.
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
            std::lock_guard<std::mutex> lock(g_listerMutex);
            // Copied under the lock and called after it is released, so a slow lister holds nobody
            // up and may itself call setShareLister without a deadlock.
            lister = g_lister;
        }
        if (!lister) {
            // Without a registered listing: Samba's shares of this computer.
            if (!computerName.isEmpty() && computerName.compare(getComputerName(), Qt::CaseInsensitive) != 0)
                return 0;
            return listSambaShares(list) > 0 ? static_cast<int32_t>(list.size()) : (list.clear(), 0);
        }
        const int32_t count = lister(list, computerName);
        // Zero and an empty list are made to agree, whichever of the two the lister reported.
        // Otherwise its own count is returned, without a check against the list's size.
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
        if (printerName.isEmpty() || getNetworkShares(shares, QString()) <= 0)
            return printerName;
        // The comparison ignores case and asks only that the queue's printer name begins with
        // printerName. The first match decides, and without one the name stays as it was.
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
        // Without a separator after the leading two there is no printer part to cut out, as in
        // "\\HOST".
        if (last < 2)
            return printerName;
        // In "\\HOST\Laser" the last separator is at index 6, so the 4 characters from index 2 are
        // the server "HOST". On that computer the result is "Laser"; a printer of another server
        // keeps its full name.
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
