/*
 * Matches text against wildcard patterns in two stages. compile turns the pattern into tokens, or
 * into nothing when it is malformed, which is also all that isValidPattern asks. matches then
 * walks the text once, tracking which token prefixes can cover the characters so far, so several
 * "*" cost no backtracking.
 */
#include "shell/preferences/modLikePattern.h"

#include <vector>

namespace modLikePattern {
namespace {

struct Token {
    enum Kind { Literal, AnyRun, AnyOne, Digit, List } kind = Literal;
    QChar ch;
    bool negated = false;
    std::vector<std::pair<QChar, QChar>> ranges; // inclusive
    bool empty = false;                           // "[]" matches no character
};

std::optional<std::vector<Token>> compile(const QString& pattern)
{
    std::vector<Token> tokens;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        Token t;
        if (c == u'*') {
            t.kind = Token::AnyRun;
        } else if (c == u'?') {
            t.kind = Token::AnyOne;
        } else if (c == u'#') {
            t.kind = Token::Digit;
        } else if (c == u'[') {
            // The first "]" ends the list, so it cannot be a member; "*", "?", "#" and "[" inside
            // are ordinary members.
            const qsizetype close = pattern.indexOf(u']', i + 1);
            if (close < 0)
                return std::nullopt;
            QString body = pattern.mid(i + 1, close - i - 1);
            t.kind = Token::List;
            if (body.startsWith(u'!')) {
                t.negated = true;
                body.remove(0, 1);
            }
            // Tested after the "!" is gone: "[!]" is an empty negated list, which matches any one
            // character.
            t.empty = body.isEmpty();
            for (qsizetype k = 0; k < body.size(); ++k) {
                const QChar low = body.at(k);
                // A hyphen makes a range only between two characters. "a-c-e" yields a to c, then
                // "-" and "e" singly.
                if (k + 2 < body.size() && body.at(k + 1) == u'-') {
                    const QChar high = body.at(k + 2);
                    if (low > high)
                        return std::nullopt;
                    t.ranges.emplace_back(low, high);
                    k += 2;
                } else {
                    t.ranges.emplace_back(low, low);
                }
            }
            i = close;
        } else {
            t.ch = c;
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

bool matchesOne(const Token& t, QChar c)
{
    switch (t.kind) {
    case Token::Literal:
        return c == t.ch;
    case Token::AnyOne:
        return true;
    case Token::Digit:
        return c >= u'0' && c <= u'9';
    case Token::List: {
        bool inList = false;
        for (const auto& [low, high] : t.ranges)
            if (c >= low && c <= high)
                inList = true;
        return t.negated ? !inList : inList;
    }
    case Token::AnyRun:
        break;
    }
    return false;
}

} // namespace

bool isValidPattern(const QString& pattern)
{
    return compile(pattern).has_value();
}

std::optional<bool> matches(const QString& text, const QString& pattern)
{
    const auto compiled = compile(pattern);
    if (!compiled)
        return std::nullopt;
    // An empty list takes no character, as the pattern language has it.
    std::vector<Token> tokens;
    // Dropping the token makes "a[]b" match "ab".
    for (const Token& t : *compiled)
        if (!(t.kind == Token::List && t.empty && !t.negated))
            tokens.push_back(t);
    // reach[j]: the first i characters can be matched by the first j tokens.
    const size_t m = tokens.size();
    std::vector<char> reach(m + 1, 0), next(m + 1, 0);
    reach[0] = 1;
    // Leading "*" tokens also match the empty text.
    for (size_t j = 1; j <= m && tokens[j - 1].kind == Token::AnyRun; ++j)
        reach[j] = 1;
    for (const QChar c : text) {
        // next[0] stays 0, since no tokens cannot cover a character.
        std::fill(next.begin(), next.end(), 0);
        for (size_t j = 1; j <= m; ++j) {
            const Token& t = tokens[j - 1];
            // The run takes this character too, starts with it, or takes nothing; the last reads
            // next[j - 1], so j must ascend. For "a*" and "ab" the rows are 100, 011, 001: a
            // match.
            if (t.kind == Token::AnyRun)
                next[j] = static_cast<char>(reach[j] || reach[j - 1] || next[j - 1]);
            else
                next[j] = static_cast<char>(reach[j - 1] && matchesOne(t, c));
        }
        reach.swap(next);
    }
    return reach[m] != 0;
}

} // namespace modLikePattern
