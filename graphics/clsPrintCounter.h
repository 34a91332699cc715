#pragma once
// One counter of a print job (pages, labels or cells of the current page):
// the first and last value of the run, the value being printed now and the
// run's total, which the progress window shows. All 0 before a job.
#include <cstdint>

class clsPrintCounter {
public:
    int32_t getStartAt() const { return m_startAt; }
    void setStartAt(int32_t n) { m_startAt = n; }
    int32_t getStopAt() const { return m_stopAt; }
    void setStopAt(int32_t n) { m_stopAt = n; }
    int32_t getFullCount() const { return m_fullCount; }
    void setFullCount(int32_t n) { m_fullCount = n; }
    int32_t getNowPrinting() const { return m_nowPrinting; }
    void setNowPrinting(int32_t n) { m_nowPrinting = n; }

    // A new run: it starts (and now prints) at startAt.
    void initialize(int32_t startAt, int32_t stopAt, int32_t fullCount)
    {
        m_startAt = startAt;
        m_nowPrinting = startAt;
        m_stopAt = stopAt;
        m_fullCount = fullCount;
    }

    void assignObject(const clsPrintCounter* source)
    {
        if (source)
            *this = *source;
    }

private:
    int32_t m_startAt = 0;
    int32_t m_nowPrinting = 0;
    int32_t m_stopAt = 0;
    int32_t m_fullCount = 0;
};
