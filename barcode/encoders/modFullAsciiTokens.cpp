/*
 * Finds tokens and leaves the caller's position on the last character consumed, so a loop that
 * then adds one reaches the next token. The lookup that gives a token its code also decides
 * whether bracketed text is a tag.
 */
#include "barcode/encoders/modFullAsciiTokens.h"

namespace modFullAsciiTokens {
namespace {

constexpr const char* kControlNames[32] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "HT", "LF", "VT", "FF", "CR", "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US",
};

bool printable(QChar c) { return c.unicode() >= 32 && c.unicode() <= 126; }

} // namespace

int32_t getAsciiIndex(QStringView token)
{
    // A raw control character gives -1; codes 0 to 31 are reached only through their names.
    if (token.size() == 1)
        return printable(token.at(0)) ? token.at(0).unicode() : -1;
    if (token.size() < 2 || token.size() > 3)
        return -1;
    for (int32_t i = 0; i < 32; ++i)
        if (token == QLatin1StringView(kControlNames[i]))
            return i;
    return token == u"DEL" ? 127 : -1;
}

QStringView getNextToken(QStringView data, qsizetype& p)
{
    if (p < 0 || p >= data.size())
        return {};
    if (data.mid(p, 2) == u"[[") {
        const qsizetype b = data.indexOf(u"]]", p + 2);
        if (b > p) {
            const QStringView name = data.mid(p + 2, b - p - 2);
            // On an unknown name the first bracket is returned alone and p stays put, so "[[[CR]]"
            // gives "[" and then CR.
            if (getAsciiIndex(name) >= 0) {
                p = b + 1;
                return name;
            }
        }
    }
    return data.mid(p, 1);
}

QString refineData(const QString& raw)
{
    QString out;
    out.reserve(raw.size());
    for (QChar c : raw)
        if (printable(c))
            out += c;
    return out;
}

bool isPrintableAscii(const QString& raw)
{
    for (QChar c : raw)
        if (!printable(c))
            return false;
    return true;
}

} // namespace modFullAsciiTokens
