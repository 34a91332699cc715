#pragma once
// Whether an element's data matches its AI's format, component by
// component ("N13c+[X..17]": 13 digits whose last is the GS1 check digit,
// then up to 17 characters). "N" components hold digits only; the
// character components "X", "Y" and "Z" are held to their lengths, and
// what the code set can carry is checked with the symbol. Only the last
// component may vary in length.
#include <QStringView>

namespace modUccAIFormat {

bool matchesFormat(QStringView format, QStringView data);

} // namespace modUccAIFormat
