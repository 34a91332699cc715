#pragma once
// One run of selected whole-number indices, Start to End inclusive. A run is
// valid when 0 <= Start <= End.
#include "core/taggedtext/infPersistent.h"

#include <cstdint>

class clsSelectionRange : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsSelectionRange"); }
    QString getSaveTag() const override { return QStringLiteral("SelectionRange"); }
    // <SelectionRange><Start>s</Start> CR LF <End>e</End> CR LF </SelectionRange> CR LF
    QString writeObject() const override;
    // Start and End as whole numbers (missing gives 0), without a validity
    // check; false when the buffer holds neither.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // Sets the run when 0 <= start <= end; otherwise nothing changes.
    void selectRange(int32_t start, int32_t end);
    int32_t getStart() const { return m_start; }
    int32_t getEnd() const { return m_end; }
    // End - Start + 1 for a valid run, 0 otherwise.
    int32_t getLength() const;

private:
    int32_t m_start = 1;
    int32_t m_end = 1;
};
