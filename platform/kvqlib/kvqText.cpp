/*
 * Tells digits from other bytes by a plain range test, so the results do not depend on the locale.
 */
#include "platform/kvqlib/kvqText.h"

namespace kvqlib {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

QByteArray filterNumbers(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char c : text)
        if (isDigit(c))
            out.append(c);
    return out;
}

bool areAllCharacterDigits(const QByteArray& text)
{
    // Without this test the loop below would pass an empty text as all digits.
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (!isDigit(c))
            return false;
    return true;
}

int32_t getNumberOfDigitsAtStart(const QByteArray& text)
{
    int32_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    return n;
}

} // namespace kvqlib
