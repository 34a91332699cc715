/*
 * Holds a selection of whole numbers as runs of consecutive items. addRange clamps to the list
 * limits, keeps the runs in ascending order and merges those that overlap or adjoin, while
 * deleteRange trims, splits or removes them. Range text, toggling and selecting everything are
 * built on these two. Counting and the conversions between an item and its place in the selection
 * walk the runs in order, so they depend on that ordering.
 */
#include "core/collections/clsSelectionList.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Totals are summed in 64 bits; cutting them at the int32 limits here keeps a very large sum from
// wrapping into a negative number.
int32_t clampToInt(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Overlapping or directly adjacent, computed wide so the limits of the
// integer range cannot wrap.
bool touches(int64_t aStart, int64_t aEnd, int64_t bStart, int64_t bEnd)
{
    // 1-3 and 4-6 touch because 3 >= 4 - 1; 1-3 and 5-6 do not because 3 < 5 - 1.
    return bEnd + 1 >= aStart && aEnd >= bStart - 1;
}

// Stricter than touches, for deleting 4-6 must leave a neighbouring run 1-3 as it is.
bool overlaps(int64_t aStart, int64_t aEnd, int64_t bStart, int64_t bEnd)
{
    return bEnd >= aStart && aEnd >= bStart;
}

QString runText(int32_t start, int32_t end)
{
    return start == end ? QString::number(start) : QString::number(start) + u'-' + QString::number(end);
}

// Leaves out unchanged on failure and clears the conversion error, so one unreadable piece does
// not pass for a failure of the caller.
bool readWholeNumber(const QString& text, int32_t& out)
{
    if (text.trimmed().isEmpty())
        return false;
    bool ok = false;
    const int32_t n = rt::cLng(QVariant(text), &ok);
    if (!ok) {
        rt::clearError();
        return false;
    }
    out = n;
    return true;
}

// Only selection runs may come out of a stored selection.
bool isRun(const infKvqObject& item)
{
    return dynamic_cast<const clsSelectionRange*>(&item) != nullptr;
}

} // namespace

clsSelectionList::clsSelectionList()
{
    m_ranges.setItemCheck(isRun);
}

std::shared_ptr<clsSelectionRange> clsSelectionList::run(int32_t position) const
{
    return m_ranges.getItemAs<clsSelectionRange>(position);
}

std::shared_ptr<clsSelectionRange> clsSelectionList::newRun(int32_t start, int32_t end)
{
    auto r = std::make_shared<clsSelectionRange>();
    r->selectRange(start, end);
    return r;
}

bool clsSelectionList::assignObject(const infPersistent& other)
{
    const auto* list = dynamic_cast<const clsSelectionList*>(&other);
    if (!list)
        return false;
    if (list == this)
        return true;
    m_listMin = list->m_listMin;
    m_listMax = list->m_listMax;
    m_ranges.assignObject(list->m_ranges);
    return true;
}

bool clsSelectionList::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_listMin = rt::roundToInt32(modBufferIO::readValue(buffer, u"ListMin"));
    m_listMax = rt::roundToInt32(modBufferIO::readValue(buffer, u"ListMax"));
    const bool whole = m_ranges.readObject(buffer);
    dropEmptyEntries();
    return whole;
}

bool clsSelectionList::readObjectVerR5(const QString& buffer)
{
    m_listMin = rt::roundToInt32(modBufferIO::readValue(buffer, u"ListMin"));
    m_listMax = rt::roundToInt32(modBufferIO::readValue(buffer, u"ListMax"));
    const int32_t n = rt::roundToInt32(modBufferIO::readValue(buffer, u"NumberOfRanges"));
    m_ranges.clear();
    // Each closing tag ends one piece and the text behind the last one makes another, so a
    // NumberOfRanges of 3 needs 4 pieces. On a mismatch the limits have already been taken over
    // and the selection is left empty.
    const QStringList pieces = buffer.split(QStringLiteral("</Range>"));
    if (n < 0 || pieces.size() != static_cast<qsizetype>(n) + 1)
        return false;
    for (int32_t i = 0; i < n; ++i) {
        auto r = std::make_shared<clsSelectionRange>();
        r->readObject(pieces[i]);
        m_ranges.add(r);
    }
    return true;
}

QString clsSelectionList::writeObject() const
{
    QString content = modBufferIO::writeValue(u"ListMin", m_listMin);
    content += modBufferIO::writeValue(u"ListMax", m_listMax);
    content += m_ranges.writeObject() + kCrLf;
    return modBufferIO::writeElement(getSaveTag(), content);
}

void clsSelectionList::clear()
{
    m_ranges.clear();
}

void clsSelectionList::selectRangeList(const QString& text)
{
    clear();
    if (text.isEmpty())
        return;
    // Parts that cannot be read are skipped and reversed ends are put in order: with limits 1 to
    // 20, "7-3,x,9-,12" selects 3-7 and 12. The hyphen always separates, so a negative number
    // cannot be given.
    for (const QString& part : text.split(u',')) {
        const QStringList pieces = part.split(u'-');
        int32_t start = 0;
        if (!readWholeNumber(pieces[0], start))
            continue;
        int32_t end = start;
        if (pieces.size() == 2 && !readWholeNumber(pieces[1], end))
            continue;
        addRange(std::min(start, end), std::max(start, end));
    }
}

void clsSelectionList::toggleRange(int32_t start, int32_t end)
{
    // The counter is 64 bits wide so that the loop can end when end is the largest int32. Each
    // item flips on its own: with 2-3 selected, toggling 1-4 leaves 1 and 4.
    for (int64_t i = start; i <= end; ++i) {
        const auto index = static_cast<int32_t>(i);
        if (isSelected(index))
            deleteRange(index, index);
        else
            addRange(index, index);
    }
}

std::shared_ptr<clsSelectionList> clsSelectionList::getSublist(int32_t lower, int32_t upper) const
{
    auto sub = std::make_shared<clsSelectionList>();
    sub->assignObject(*this);
    sub->synchronize(lower, upper);
    return sub;
}

void clsSelectionList::addRange(int32_t start, int32_t end)
{
    // With limits 1 to 20, a request for 15-30 becomes 15-20. Ends given in reverse are not
    // swapped here, so callers must order them.
    start = std::min(std::max(start, m_listMin), m_listMax);
    end = std::min(std::max(end, m_listMin), m_listMax);
    if (end < start || start < 0)
        return;

    const int32_t n = m_ranges.getNumberOfItems();
    int32_t at = 0;
    std::shared_ptr<clsSelectionRange> s;
    for (int32_t i = 1; i <= n; ++i) {
        s = run(i);
        if (!s)
            continue;
        if (touches(start, end, s->getStart(), s->getEnd())) {
            at = i;
            break;
        }
        // The runs ascend, so the first one lying wholly beyond the new range marks the place to
        // insert it.
        if (end < s->getStart()) {
            m_ranges.addBefore(i, newRun(start, end));
            return;
        }
    }
    if (at == 0) {
        m_ranges.add(newRun(start, end));
        return;
    }
    if (s->getStart() == start && s->getEnd() == end)
        return;

    int32_t mergedStart = std::min(start, s->getStart());
    int32_t mergedEnd = std::max(end, s->getEnd());
    // Following runs are compared with the range as requested, which is enough because stored runs
    // do not touch one another. Adding 4-8 to 1-3, 5-6, 9-10 starts from 1-3, takes in 5-6 and
    // then 9-10, and ends as 1-10. Each removal brings the next run to at + 1, so the position
    // does not advance.
    while (const auto t = run(at + 1)) {
        if (!touches(t->getStart(), t->getEnd(), start, end))
            break;
        mergedStart = std::min(mergedStart, t->getStart());
        mergedEnd = std::max(mergedEnd, t->getEnd());
        m_ranges.remove(at + 1);
    }
    // A new run takes the old one's place instead of the old one being altered, so a run handed
    // out earlier by getRange keeps its bounds.
    m_ranges.addBefore(at, newRun(mergedStart, mergedEnd));
    m_ranges.remove(at + 1);
}

void clsSelectionList::deleteRange(int32_t start, int32_t end)
{
    if (end < start || start < 0)
        return;
    bool removed = false;
    int32_t i = 1;
    while (i <= m_ranges.getNumberOfItems()) {
        const auto s = run(i);
        if (!s || !overlaps(start, end, s->getStart(), s->getEnd())) {
            // In ascending order the runs hit by the range lie side by side, so the first miss
            // after a hit ends the work.
            if (removed)
                return;
            ++i;
            continue;
        }
        // What is left of the run goes in behind it before the run itself is removed. Deleting 4-5
        // from 1-9 adds 1-3 and 6-9, and i then moves on by 2, past both remainders. Neither start
        // - 1 nor end + 1 can overflow, since each is computed only when the run reaches further.
        int32_t inserted = 0;
        if (s->getStart() < start)
            m_ranges.addAfter(i + inserted++, newRun(s->getStart(), std::min(s->getEnd(), start - 1)));
        if (end < s->getEnd())
            m_ranges.addAfter(i + inserted++, newRun(end + 1, s->getEnd()));
        m_ranges.remove(i);
        i += inserted;
        removed = true;
    }
}

// Gives text such as "3-7,12", the form selectRangeList reads; synchronize compares it too, so
// both must keep using runText's format.
QString clsSelectionList::getRangeList() const
{
    QStringList parts;
    const int32_t n = m_ranges.getNumberOfItems();
    for (int32_t i = 1; i <= n; ++i) {
        if (const auto s = run(i))
            parts << runText(s->getStart(), s->getEnd());
    }
    return parts.join(u',');
}

std::shared_ptr<clsSelectionRange> clsSelectionList::getRange(int32_t position) const
{
    return run(position);
}

int32_t clsSelectionList::getNumberOfItems() const
{
    int64_t sum = 0;
    const int32_t n = m_ranges.getNumberOfItems();
    for (int32_t i = 1; i <= n; ++i) {
        if (const auto s = run(i))
            sum += s->getLength();
    }
    return clampToInt(sum);
}

// The counterpart of getItem, counting from 1. With runs 3-5 and 9-10, item 9 has 3 items in
// earlier runs and gets index 4; getItem(4) computes 9 + (4 - 3) - 1 and returns 9. An unselected
// item gives 0.
int32_t clsSelectionList::getIndex(int32_t item) const
{
    int64_t sum = 0;
    const int32_t n = m_ranges.getNumberOfItems();
    for (int32_t i = 1; i <= n; ++i) {
        const auto s = run(i);
        if (!s)
            continue;
        if (s->getStart() <= item && item <= s->getEnd())
            return clampToInt(sum + (static_cast<int64_t>(item) - s->getStart()) + 1);
        sum += s->getLength();
    }
    return 0;
}

int32_t clsSelectionList::getItem(int32_t place) const
{
    if (place <= 0)
        return 0;
    int64_t sum = 0;
    const int32_t n = m_ranges.getNumberOfItems();
    for (int32_t i = 1; i <= n; ++i) {
        const auto s = run(i);
        if (!s)
            continue;
        const int32_t length = s->getLength();
        if (sum + length >= place)
            return clampToInt(s->getStart() + (place - sum) - 1);
        sum += length;
    }
    return 0;
}

bool clsSelectionList::isSelected(int32_t item) const
{
    const int32_t n = m_ranges.getNumberOfItems();
    for (int32_t i = 1; i <= n; ++i) {
        const auto s = run(i);
        if (s && s->getStart() <= item && item <= s->getEnd())
            return true;
    }
    return false;
}

// A reversed pair is ignored, which keeps the minimum at or below the maximum as addRange's
// clamping needs. Runs already selected are not trimmed here; synchronize does that.
void clsSelectionList::setLimits(int32_t min, int32_t max)
{
    if (max >= min) {
        m_listMin = min;
        m_listMax = max;
    }
}

void clsSelectionList::selectAll()
{
    clear();
    addRange(m_listMin, m_listMax);
}

bool clsSelectionList::synchronize(int32_t min, int32_t max)
{
    // Must be determined before the limits change. A fully selected list stays fully selected: 1-5
    // of 1 to 5 becomes 1-8 when the limits grow to 1 to 8, whereas a selection of 2-3 stays 2-3.
    const bool everything = getRangeList() == runText(m_listMin, m_listMax);
    if (!everything) {
        if (max < m_listMax)
            deleteRange(max + 1, m_listMax);
        if (m_listMin < min)
            deleteRange(m_listMin, min - 1);
    }
    setLimits(min, max);
    if (everything)
        selectAll();
    return true;
}

void clsSelectionList::dropEmptyEntries()
{
    // Counts down so that a removal shifts only entries already looked at.
    for (int32_t i = m_ranges.getNumberOfItems(); i >= 1; --i) {
        if (!m_ranges.getItem(i))
            m_ranges.remove(i);
    }
}
