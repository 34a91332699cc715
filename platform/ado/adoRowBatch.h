#pragma once
// A batch of rows read together (a server cursor's fetch, a range of a
// key store's places), holding each value as the engine gave it: a row
// taken from it keeps the batch and has a value made only when the value
// is asked for, so that the columns a walk never reads cost nothing but
// their bytes.
#include <QVariant>

namespace ado {

class RowBatch {
public:
    virtual ~RowBatch() = default;
    // Column i of row r, as the engine's Qt driver gives it.
    virtual QVariant value(int r, int i) const = 0;
};

} // namespace ado
