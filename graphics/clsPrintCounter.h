#pragma once
// One counter of a print job (pages, labels or cells): the number of the
// item now printing, as the print engine last set it; 0 before a job.
#include <cstdint>

class clsPrintCounter {
public:
    int32_t getNowPrinting() const { return m_nowPrinting; }
    void setNowPrinting(int32_t n) { m_nowPrinting = n; }

    void assignObject(const clsPrintCounter* source)
    {
        if (source)
            *this = *source;
    }

private:
    int32_t m_nowPrinting = 0;
};
