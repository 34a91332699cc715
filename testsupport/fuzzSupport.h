#pragma once
// What the fuzz targets share: a failed check ends the run (libFuzzer keeps
// the input that did it), and a folder of the run's own for the files a
// reader takes by path.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

// Names the check that failed, so the log says which promise broke.
inline void check(bool ok, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (ok)
        return;
    std::fprintf(stderr, "check failed at %s:%d\n", file, line);
    std::abort();
}

// The run's folder, made at the first call and removed when the run ends:
// in memory where the system offers it, so the readers' atomic saves cost
// no disk flush.
inline const QTemporaryDir& scratch()
{
    static const QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                       ? QStringLiteral("/dev/shm/quillory-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/quillory-fuzz-XXXXXX"));
    return dir;
}

inline QString scratchPath(const QString& name) { return scratch().filePath(name); }

} // namespace fuzzsupport
