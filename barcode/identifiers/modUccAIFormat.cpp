/*
 * Checks data against a format by cutting both into components from left to right. matchesFormat
 * has parse read each component's limits, then tests the length, the digits and the check digit of
 * its part.
 */
#include "barcode/identifiers/modUccAIFormat.h"

#include <QLatin1StringView>
#include <algorithm>

namespace modUccAIFormat {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The GS1 check digit closes the digits.
bool checkDigitHolds(QStringView digits)
{
    // Weights 3 and 1 alternate from the digit before the last: 1234567 sums to 60, so its check
    // digit is 0. The outer % 10 turns 10 into 0. The digits must not be empty.
    int32_t sum = 0, weight = 3;
    for (qsizetype i = digits.size() - 2; i >= 0; --i) {
        sum += (digits[i].unicode() - u'0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    return digits.back().unicode() - u'0' == (10 - sum % 10) % 10;
}

struct Component {
    QChar kind;
    qsizetype min = 0;
    qsizetype max = 0;
    bool check = false;
};

// Strips brackets, then "c", then the kind. "[X..17]" gives 0 to 17, "N..8" 1 to 8 and "N13c"
// exactly 13.
bool parse(QStringView text, Component& c)
{
    const bool optional = text.startsWith(u'[') && text.endsWith(u']');
    if (optional)
        text = text.mid(1, text.size() - 2);
    c.check = text.endsWith(u'c');
    if (c.check)
        text.chop(1);
    if (text.isEmpty())
        return false;
    c.kind = text.front();
    text = text.mid(1);
    const bool ranged = text.startsWith(QLatin1StringView(".."));
    if (ranged)
        text = text.mid(2);
    bool ok = false;
    c.max = text.toInt(&ok);
    c.min = optional ? 0 : (ranged ? 1 : c.max);
    return ok && c.max > 0;
}

} // namespace

bool matchesFormat(QStringView format, QStringView data)
{
    qsizetype at = 0;
    qsizetype from = 0;
    // With <=, a trailing "+" yields an empty component, which parse refuses, as it does an empty
    // format.
    while (from <= format.size()) {
        qsizetype plus = format.indexOf(u'+', from);
        if (plus < 0)
            plus = format.size();
        Component c;
        if (!parse(format.mid(from, plus - from), c))
            return false;
        const bool last = plus == format.size();
        const qsizetype rest = data.size() - at;
        // Fixed components take their length; the last takes what is left.
        const qsizetype length = last ? rest : std::min(c.max, rest);
        if (length < c.min || length > c.max || (!last && c.min != c.max))
            return false;
        const QStringView part = data.mid(at, length);
        if (c.kind == u'N') {
            for (QChar ch : part)
                if (!isDigit(ch))
                    return false;
        }
        // An optional component left out has no check digit to test.
        if (c.check && !part.isEmpty() && !checkDigitHolds(part))
            return false;
        at += length;
        from = plus + 1;
        if (last)
            break;
    }
    return at == data.size();
}

} // namespace modUccAIFormat
