#pragma once
// The process's file-size limit lowered for the life of the object: a
// write past it fails as on a full disk (the programs ignore the signal
// such a write raises, so it fails with EFBIG instead of ending them).
#include <sys/resource.h>

#include <cstdint>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        struct rlimit lowered = m_before;
        lowered.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_before); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return m_set; }

private:
    struct rlimit m_before = {};
    bool m_set = false;
};

// How a write past the limit is told, in two of the user's languages (by
// the language's number): a part of the sentence the user reads.
struct LimitCause {
    int32_t language;
    const char* cause;
};
inline constexpr LimitCause kLimitCauses[] = {{0, "The file is larger than this system allows."},
                                              {1, "Le fichier dépasse la taille autorisée"}};

} // namespace testsupport
