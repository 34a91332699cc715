#pragma once
// Merging a preference record that this session changed with the version
// another workstation stored meanwhile. All three texts are one record's
// block as its class writes it: base as this session read it, mine as it
// is now, theirs as the row holds it now. Item by item of the block, an
// item this session changed (mine differs from base) keeps mine and every
// other item takes theirs. A nested block whose items are all plain values
// is merged the same way item by item; any other item (lists, deeper
// blocks) counts as one value. Texts that cannot be split give mine.
#include <QString>

namespace modPrdMerge {

QString mergeRecord(const QString& base, const QString& mine, const QString& theirs);

} // namespace modPrdMerge
