#include "platform/runtime/rtFileCopy.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace rt {

int64_t copyInto(int from, const QString& target, int64_t limit)
{
    const int to = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (to < 0)
        return -1;
    int64_t copied = 0;
    bool inKernel = true;
    bool ok = true;
    char buffer[1 << 16];
    while (copied <= limit) {
        const size_t want = size_t(std::min<int64_t>(limit + 1 - copied, 1 << 24));
        ssize_t n = -1;
        if (inKernel) {
            n = ::copy_file_range(from, nullptr, to, nullptr, want, 0);
            // A file system or kernel that cannot copy so, or a file it
            // copies as empty though it holds bytes (those of /proc state
            // a size of 0): read and written instead, from where it stands.
            if ((n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP))
                || (n == 0 && copied == 0)) {
                inKernel = false;
                continue;
            }
        } else {
            n = ::read(from, buffer, std::min(want, sizeof buffer));
            for (ssize_t put = 0; n > 0 && put < n;) {
                const ssize_t w = ::write(to, buffer + put, size_t(n - put));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0) {
                    n = -1;
                    break;
                }
                put += w;
            }
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        copied += n;
    }
    ok = ok && copied <= limit;
    [[maybe_unused]] const int emptied = ok ? 0 : ::ftruncate(to, 0);
    ok = ::close(to) == 0 && ok;
    return ok ? copied : -1;
}

} // namespace rt
