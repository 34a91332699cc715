#pragma once
// A set of selected whole-number indices (record numbers) between a lower
// and an upper limit, kept as sorted runs that neither overlap nor touch:
// 1-3 and 4-6 are always stored as the one run 1-6. Stored runs are never
// changed; adding and removing replace them by new runs.
//
// Text form: runs joined by "," with no blanks, a run as "s" or "s-e", for
// example "1-3,5,7-9"; the empty selection is the empty text.
#include "core/collections/clsArrayList.h"
#include "core/collections/clsSelectionRange.h"
#include "core/taggedtext/infPersistent.h"

#include <cstdint>
#include <memory>

class clsSelectionList : public infPersistent {
public:
    static constexpr int32_t kDefaultMin = 1;
    static constexpr int32_t kDefaultMax = 1000000;

    clsSelectionList();

    QString className() const override { return QStringLiteral("clsSelectionList"); }
    QString getSaveTag() const override { return QStringLiteral("SelectionList"); }

    // Copies the limits and replaces the runs with copies of the other's.
    bool assignObject(const infPersistent& other) override;
    // An empty buffer changes nothing (false). Otherwise the limits are read
    // as stored and the runs replace the current ones; only selection runs
    // are accepted from the text.
    bool readObject(const QString& buffer) override;
    // The older layout: "NumberOfRanges" then runs each closed by "</Range>".
    // The runs are read only when the count agrees with the runs found.
    bool readObjectVerR5(const QString& buffer);
    // <SelectionList><ListMin>..</ListMin> CR LF <ListMax>..</ListMax> CR LF
    // the runs' list block, CR LF </SelectionList> CR LF
    QString writeObject() const override;

    // The stored runs themselves.
    const clsArrayList& getRanges() const { return m_ranges; }
    void clear();
    // Replaces the selection with the runs of a text such as "1-3,5". Each
    // part is "a" or "a-b" (either order); a part with more than one "-"
    // selects its first number alone; a part without a number is skipped.
    void selectRangeList(const QString& text);
    // Flips every index from start to end.
    void toggleRange(int32_t start, int32_t end);
    // A copy of this list moved to the limits lower..upper.
    std::shared_ptr<clsSelectionList> getSublist(int32_t lower, int32_t upper) const;
    // Adds start..end, each end clamped into the limits; merges with every
    // run it overlaps or touches.
    void addRange(int32_t start, int32_t end);
    // Removes start..end (not clamped): splits, shortens or drops runs.
    void deleteRange(int32_t start, int32_t end);
    QString getRangeList() const;
    // The run at the 1-based position; nullptr out of range.
    std::shared_ptr<clsSelectionRange> getRange(int32_t position) const;
    int32_t getNumberOfRanges() const { return m_ranges.getNumberOfItems(); }
    // The number of selected indices.
    int32_t getNumberOfItems() const;
    // The 1-based place of item among the selected indices; 0 when not selected.
    int32_t getIndex(int32_t item) const;
    // The selected index at a 1-based place; 0 when there is none.
    int32_t getItem(int32_t place) const;
    bool isSelected(int32_t item) const;
    int32_t getFirstSelectedItem() const { return getItem(1); }
    int32_t getLastSelectedItem() const { return getItem(getNumberOfItems()); }
    // Sets the limits when max >= min; the runs are not adjusted.
    void setLimits(int32_t min, int32_t max);
    int32_t getListMin() const { return m_listMin; }
    int32_t getListMax() const { return m_listMax; }
    void selectAll();
    // Moves the selection to new limits: a selection of everything stays
    // everything; any other loses the indices outside the new limits.
    bool synchronize(int32_t min, int32_t max);

private:
    std::shared_ptr<clsSelectionRange> run(int32_t position) const;
    static std::shared_ptr<clsSelectionRange> newRun(int32_t start, int32_t end);
    // Drops empty entries left by a damaged text.
    void dropEmptyEntries();

    int32_t m_listMin = kDefaultMin;
    int32_t m_listMax = kDefaultMax;
    clsArrayList m_ranges;
};

using SelectionListPtr = std::shared_ptr<clsSelectionList>;
