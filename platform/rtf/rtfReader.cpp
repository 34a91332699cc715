/*
 * Reads RTF into a Document in one forward pass. read and readBytes hand the input to a Reader,
 * whose loop sends braces to a stack of group states, backslashes to controlWord and the rest to
 * literal. Text from all of these ends in appendText, where the top state's destination decides
 * whether it builds a font name, closes a colour or extends the current paragraph. Bytes that need
 * a code page wait in m_pending so that they decode together; braces and control words flush them
 * before changing the state.
 */
#include "platform/rtf/rtfReader.h"

#include "platform/runtime/rtCodePage.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <memory>

namespace rtf {

namespace {

// Where a group's content goes. Nested groups inherit it, so everything inside a skipped group is
// skipped too.
enum class Dest { Text, Skip, FontTable, ColorTable };

struct FontEntry {
    QString name;
    int32_t charset = 0;
};

// The properties that braces scope. A "{" copies the top state and a "}" drops it, so in {\b a{\b0
// b}c} the c is bold again without any undo step.
struct GroupState {
    Dest dest = Dest::Text;
    int32_t font = -1; // -1: the default font
    double points = 12.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // An index into the colour table, not a colour; formatOf looks it up.
    int32_t color = 0;
    int32_t uc = 1;
    int32_t alignment = alignLeft;
    QVector<int32_t> tabs;
};

// Destinations whose content a text never shows (their lengths known, so a
// word is compared with them without measuring each).
constexpr std::array<QLatin1StringView, 34> kSkippedDestinations = {
    QLatin1StringView("stylesheet"), QLatin1StringView("info"), QLatin1StringView("pict"),
    QLatin1StringView("object"), QLatin1StringView("header"), QLatin1StringView("headerl"),
    QLatin1StringView("headerr"), QLatin1StringView("headerf"), QLatin1StringView("footer"),
    QLatin1StringView("footerl"), QLatin1StringView("footerr"), QLatin1StringView("footerf"),
    QLatin1StringView("footnote"), QLatin1StringView("listtable"), QLatin1StringView("listoverridetable"),
    QLatin1StringView("revtbl"), QLatin1StringView("rsidtbl"), QLatin1StringView("filetbl"),
    QLatin1StringView("fldinst"), QLatin1StringView("xmlnstbl"), QLatin1StringView("themedata"),
    QLatin1StringView("colorschememapping"), QLatin1StringView("latentstyles"), QLatin1StringView("datastore"),
    QLatin1StringView("generator"), QLatin1StringView("pgdsctbl"), QLatin1StringView("nonshppict"),
    QLatin1StringView("shppict"), QLatin1StringView("annotation"), QLatin1StringView("atnid"),
    QLatin1StringView("atnauthor"), QLatin1StringView("bkmkstart"), QLatin1StringView("bkmkend"),
    QLatin1StringView("userprops")};

struct Symbol {
    const char* word;
    char16_t ch;
};
constexpr std::array<Symbol, 10> kSymbols = {{{"emdash", 0x2014}, {"endash", 0x2013},
                                              {"bullet", 0x2022}, {"lquote", 0x2018},
                                              {"rquote", 0x2019}, {"ldblquote", 0x201C},
                                              {"rdblquote", 0x201D}, {"emspace", 0x2003},
                                              {"enspace", 0x2002}, {"qmspace", 0x2005}}};

// Gives the name QStringDecoder knows a page by. Null sends decodeCodePage to its Windows-1252
// fallback, so a new page needs an entry here as well as in codePageOfCharset.
const char* decoderName(int32_t codePage)
{
    switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "EUC-KR";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    default: return nullptr;
    }
}

bool isDoubleBytePage(int32_t codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

// Serves one run only, since the tables, stack and position are not reset. It views the input
// without owning it, so the text must outlive the call to run.
class Reader {
public:
    Reader(QStringView text, bool bytes) : m_in(text), m_bytes(bytes) {}

    ReadResult run()
    {
        ReadResult result;
        qsizetype start = 0;
        while (start < m_in.size() && m_in[start].isSpace())
            ++start;
        if (!m_in.mid(start).startsWith(QLatin1String("{\\rtf"))) {
            result.status = ReadStatus::NotRtf;
            result.message = QStringLiteral("The text is not RTF.");
            return result;
        }
        // The position stays on the opening brace, so the loop itself pushes the first state.
        m_pos = start;
        m_stack.reserve(16);
        bool opened = false;
        while (m_pos < m_in.size()) {
            const QChar c = m_in[m_pos];
            if (c == QLatin1Char('{')) {
                // Pending bytes belong to the group being left or interrupted, so they are added
                // before the stack changes.
                flushBytes();
                ++m_pos;
                if (!opened) {
                    opened = true;
                    m_stack.append(GroupState{});
                    continue;
                }
                if (m_stack.isEmpty())
                    break; // text after the document's closing brace
                // The document's own group counts: with 200 groups open, the next "{" ends the
                // reading, and the result carries no document.
                if (m_stack.size() >= maxDepth) {
                    result.status = ReadStatus::Damaged;
                    result.message = QStringLiteral("The RTF nests groups too deeply.");
                    return result;
                }
                m_stack.append(m_stack.last());
                m_skipCount = 0;
            } else if (c == QLatin1Char('}')) {
                flushBytes();
                ++m_pos;
                if (m_stack.isEmpty())
                    break;
                const Dest closing = m_stack.last().dest;
                m_stack.removeLast();
                m_skipCount = 0;
                // Saves a font entry that lacks its closing ";". After {\f0 Arial;} the ";" has
                // already set the number to -1, so nothing is committed twice.
                if (closing == Dest::FontTable && m_fontNumber >= 0)
                    commitFont();
                if (m_stack.isEmpty())
                    break;
            } else if (c == QLatin1Char('\\')) {
                controlWord();
            } else {
                ++m_pos;
                literal(c);
            }
            if (m_stack.isEmpty() && opened)
                break;
        }
        flushBytes();
        // A complete document has emptied the stack by its last brace; any state left means the
        // input ended inside a group.
        result.truncated = !m_stack.isEmpty();
        // A paragraph cut off by the end keeps its text; an empty one after
        // the last \par is no paragraph.
        if (m_hasText)
            endParagraph(m_lastState);
        m_doc.normalize();
        result.document = std::move(m_doc);
        result.status = ReadStatus::Ok;
        return result;
    }

private:
    GroupState& state() { return m_stack.last(); }

    // Resolves the font and colour numbers of a state against the tables read so far. A font
    // missing from the table leaves the default name and charset, and a font without a name still
    // gives its charset.
    CharFormat formatOf(const GroupState& s) const
    {
        CharFormat f;
        const int32_t font = s.font >= 0 ? s.font : m_defaultFont;
        const auto it = m_fonts.constFind(font);
        if (it != m_fonts.constEnd()) {
            if (!it->name.isEmpty())
                f.fontName = it->name;
            // The charset comes from the input as any 32-bit number, so it is bounded before it is
            // narrowed to 8 bits.
            f.charset = static_cast<uint8_t>(std::clamp(it->charset, 0, 255));
        }
        f.points = s.points;
        f.bold = s.bold;
        f.italic = s.italic;
        f.underline = s.underline;
        f.strike = s.strike;
        // Index 0 and indexes outside the table give colour 0.
        f.color = (s.color > 0 && s.color < m_colors.size()) ? m_colors[s.color] : 0;
        return f;
    }

    int32_t fontCodePage(const GroupState& s) const
    {
        // A font's name is written in that font's own character set, not in
        // the one of the text around the font table.
        if (s.dest == Dest::FontTable)
            return codePageOfCharset(m_fontCharset, m_ansiCodePage);
        const int32_t font = s.font >= 0 ? s.font : m_defaultFont;
        const auto it = m_fonts.constFind(font);
        return codePageOfCharset(it != m_fonts.constEnd() ? it->charset : 0, m_ansiCodePage);
    }

    void appendText(const QString& text)
    {
        // The stack is empty once the last brace is read, and state() needs at least one entry.
        if (text.isEmpty() || m_stack.isEmpty())
            return;
        GroupState& s = state();
        if (s.dest == Dest::FontTable) {
            for (QChar ch : text) {
                // A ";" ends an entry, so one piece of text may close several fonts; the rest of
                // the characters collect into the name.
                if (ch == QLatin1Char(';'))
                    commitFont();
                else
                    m_fontName += ch;
            }
            return;
        }
        if (s.dest == Dest::ColorTable) {
            for (QChar ch : text) {
                if (ch == QLatin1Char(';'))
                    commitColor();
            }
            return;
        }
        if (s.dest != Dest::Text)
            return;
        const CharFormat f = formatOf(s);
        if (!m_current.runs.isEmpty() && m_current.runs.last().format == f)
            m_current.runs.last().text += text;
        else
            m_current.runs.append(Run{text, f});
        m_hasText = true;
        // Kept as a copy because the group may be closed by the time run ends a paragraph that has
        // no \par.
        m_lastState = s;
    }

    void appendChar(QChar ch)
    {
        if (m_skipCount > 0) {
            --m_skipCount;
            return;
        }
        appendText(QString(ch));
    }

    void literal(QChar c)
    {
        const char16_t u = c.unicode();
        // Line breaks in the source only wrap it. They return before the skip count is touched, so
        // they do not use up a fallback character.
        if (u == '\r' || u == '\n' || u == 0)
            return;
        if (u == '\t') {
            appendChar(c);
            return;
        }
        if (u < 0x20)
            return;
        if (m_skipCount > 0) {
            --m_skipCount;
            return;
        }
        // A double-byte character needs both its bytes at once, so high bytes are queued with the
        // page of the font now in force.
        if (m_bytes && u >= 0x80) {
            m_pending.append(static_cast<char>(u));
            m_pendingPage = fontCodePage(state());
            return;
        }
        flushBytes();
        appendText(QString(c));
    }

    void flushBytes()
    {
        if (m_pending.isEmpty())
            return;
        // Skipped bytes never enter the queue, so the decoded text goes straight to appendText
        // without looking at the skip count. The page is the one noted when the bytes came in.
        const QByteArray bytes = std::exchange(m_pending, QByteArray());
        appendText(decodeCodePage(bytes, m_pendingPage));
    }

    void commitFont()
    {
        QString name = m_fontName.trimmed();
        // The first definition of a font number wins; later ones with the same number are dropped.
        if (m_fontNumber >= 0 && !m_fonts.contains(m_fontNumber))
            m_fonts.insert(m_fontNumber, FontEntry{name, m_fontCharset});
        m_fontName.clear();
        // The reset marks that no entry is open and keeps this charset from leaking into the next
        // font.
        m_fontNumber = -1;
        m_fontCharset = 0;
    }

    // Packs red into the low byte: \red255\green128\blue0 gives 255 + 128 * 256 = 0x000080FF. An
    // entry without components still adds a 0, because \cf counts entries and the later ones would
    // otherwise shift.
    void commitColor()
    {
        if (m_colorSet)
            m_colors.append(static_cast<Color>((m_red & 0xFF) | ((m_green & 0xFF) << 8) | ((m_blue & 0xFF) << 16)));
        else
            m_colors.append(0);
        m_red = m_green = m_blue = 0;
        m_colorSet = false;
    }

    // Alignment and tabs are read from the state at the paragraph's end, so a \qc anywhere before
    // the \par holds for the whole paragraph.
    void endParagraph(const GroupState& s)
    {
        m_current.alignment = s.alignment;
        m_current.tabStops = s.tabs;
        m_current.endFormat = formatOf(s);
        m_doc.paragraphs.append(m_current);
        m_current = Paragraph{};
        m_hasText = false;
    }

    static int hexValue(QChar c)
    {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            return u - '0';
        if (u >= 'a' && u <= 'f')
            return u - 'a' + 10;
        if (u >= 'A' && u <= 'F')
            return u - 'A' + 10;
        return -1;
    }

    // Splits one backslash sequence into word and number and passes it to apply, or to
    // controlSymbol when no letter follows the backslash. On return m_pos stands just after the
    // sequence.
    void controlWord()
    {
        ++m_pos; // the backslash
        if (m_pos >= m_in.size())
            return;
        const QChar c = m_in[m_pos];
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const qsizetype wordStart = m_pos;
        while (m_pos < m_in.size() && m_pos - wordStart < 32) {
            const char16_t w = m_in[m_pos].unicode();
            if (!((w >= 'a' && w <= 'z') || (w >= 'A' && w <= 'Z')))
                break;
            ++m_pos;
        }
        const QString word = m_in.mid(wordStart, m_pos - wordStart).toString();
        bool hasParam = false;
        bool negative = false;
        int64_t param = 0;
        // A hyphen belongs to the number only when a digit follows; otherwise it stays in the
        // input as text.
        if (m_pos < m_in.size() && m_in[m_pos] == QLatin1Char('-')
            && m_pos + 1 < m_in.size() && m_in[m_pos + 1].isDigit()) {
            negative = true;
            ++m_pos;
        }
        int digits = 0;
        while (m_pos < m_in.size() && m_in[m_pos].unicode() >= '0' && m_in[m_pos].unicode() <= '9') {
            // Further digits are read past but not added, so param stays within 64 bits. Eleven
            // nines give 9999999999, which the clamp below turns into 2147483647.
            if (digits < 10)
                param = param * 10 + (m_in[m_pos].unicode() - '0');
            ++digits;
            ++m_pos;
            hasParam = true;
        }
        if (negative)
            param = -param;
        // One space belongs to the control word; a second one is text. For \bin this also puts
        // m_pos on the first data character.
        if (m_pos < m_in.size() && m_in[m_pos] == QLatin1Char(' '))
            ++m_pos;
        const int32_t p = static_cast<int32_t>(std::clamp<int64_t>(param, INT32_MIN, INT32_MAX));
        apply(word, hasParam, p);
    }

    void controlSymbol(QChar c)
    {
        switch (c.unicode()) {
        case '\'': {
            // Without two hex digits nothing more is consumed, and what follows the quote is read
            // as ordinary input.
            if (m_pos + 1 < m_in.size()) {
                const int hi = hexValue(m_in[m_pos]);
                const int lo = hexValue(m_in[m_pos + 1]);
                if (hi >= 0 && lo >= 0) {
                    m_pos += 2;
                    // A whole \'xx counts as one fallback character.
                    if (m_skipCount > 0) {
                        --m_skipCount;
                        return;
                    }
                    const int32_t page = fontCodePage(state());
                    if (!m_pending.isEmpty() && page != m_pendingPage)
                        flushBytes();
                    // For \'e9 this is 14 * 16 + 9 = 233, still a raw byte; its character depends
                    // on the page.
                    m_pending.append(static_cast<char>(hi * 16 + lo));
                    m_pendingPage = page;
                    return;
                }
            }
            return;
        }
        // Skips the rest of the group whatever word comes next. In a font entry this keeps
        // {\*\panose ...} out of the name, and as that group closes as Skip, the entry stays open.
        case '*':
            flushBytes();
            state().dest = Dest::Skip;
            return;
        case '~':
            flushBytes();
            appendChar(QChar(0x00A0));
            return;
        case '_':
            flushBytes();
            appendChar(QChar(0x2011));
            return;
        case '-':
            return; // optional hyphen
        // A backslash before a line break acts as \par.
        case '\r':
        case '\n':
            flushBytes();
            endParagraphHere();
            return;
        case '\\':
        case '{':
        case '}':
            flushBytes();
            appendChar(c);
            return;
        default:
            return;
        }
    }

    // Control symbols do not pass the destination checks in apply, so the check is made here: a
    // line break in a table or skipped group ends no paragraph.
    void endParagraphHere()
    {
        if (state().dest != Dest::Text)
            return;
        endParagraph(state());
    }

    // Carries out one control word. The destination tests come first and return, so formatting
    // words inside a table or a skipped group never reach the text's state.
    void apply(const QString& word, bool hasParam, int32_t p)
    {
        // Bytes pending decode in the font they were written in.
        flushBytes();
        GroupState& s = state();
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || p != 0;
        if (s.dest == Dest::FontTable) {
            if (word == QLatin1String("f")) {
                // A new \f also closes an entry that had no ";", and clears stray text collected
                // before the first number.
                if (!m_fontName.trimmed().isEmpty() || m_fontNumber >= 0)
                    commitFont();
                m_fontNumber = p;
            } else if (word == QLatin1String("fcharset")) {
                m_fontCharset = p;
            } else if (word == QLatin1String("u")) {
                unicodeChar(p);
            }
            return;
        }
        if (s.dest == Dest::ColorTable) {
            if (word == QLatin1String("red"))
                m_red = p, m_colorSet = true;
            else if (word == QLatin1String("green"))
                m_green = p, m_colorSet = true;
            else if (word == QLatin1String("blue"))
                m_blue = p, m_colorSet = true;
            return;
        }
        if (s.dest == Dest::Skip) {
            // Raw data may hold braces or backslashes, so it is jumped over even in a skipped
            // group; read as RTF, it would upset the group count.
            if (word == QLatin1String("bin") && hasParam && p > 0)
                m_pos = std::min<qsizetype>(m_in.size(), m_pos + p);
            return;
        }
        if (word == QLatin1String("fonttbl")) {
            // Only the current group changes its destination; the state below it on the stack
            // returns at the closing brace.
            s.dest = Dest::FontTable;
            return;
        }
        if (word == QLatin1String("colortbl")) {
            s.dest = Dest::ColorTable;
            // A second colour table replaces the first instead of adding to it, so indexes start
            // from 0 again.
            m_colors.clear();
            return;
        }
        for (const QLatin1StringView d : kSkippedDestinations) {
            if (word == d) {
                s.dest = Dest::Skip;
                return;
            }
        }
        // A control word counts as one fallback character. \par and \line are still carried out,
        // so a fallback does not cost a paragraph break.
        if (m_skipCount > 0 && word != QLatin1String("par") && word != QLatin1String("line")) {
            --m_skipCount;
            return;
        }
        // \line and \row end a paragraph just as \par does, and \cell gives a tab, so a table row
        // reads as one line of tabbed cells.
        if (word == QLatin1String("par") || word == QLatin1String("line") || word == QLatin1String("row")) {
            endParagraph(s);
        } else if (word == QLatin1String("tab") || word == QLatin1String("cell")) {
            appendChar(QLatin1Char('\t'));
        } else if (word == QLatin1String("u")) {
            unicodeChar(p);
        } else if (word == QLatin1String("uc")) {
            s.uc = std::clamp(p, 0, 10);
        } else if (word == QLatin1String("ansicpg")) {
            if (p > 0)
                m_ansiCodePage = p;
        } else if (word == QLatin1String("pc") || word == QLatin1String("pca")) {
            m_ansiCodePage = word == QLatin1String("pc") ? 437 : 850;
        } else if (word == QLatin1String("mac")) {
            m_ansiCodePage = 10000;
        } else if (word == QLatin1String("deff")) {
            m_defaultFont = p;
        } else if (word == QLatin1String("f")) {
            s.font = p;
        } else if (word == QLatin1String("fs")) {
            // The number is in half points, so \fs25 is 12.5 points. A missing, zero, negative or
            // larger value leaves the size as it was.
            if (hasParam && p > 0 && p <= 3276)
                s.points = p / 2.0;
        } else if (word == QLatin1String("b")) {
            s.bold = on;
        } else if (word == QLatin1String("i")) {
            s.italic = on;
        } else if (word == QLatin1String("ul") || word == QLatin1String("uld") || word == QLatin1String("uldb")
                   || word == QLatin1String("ulw") || word == QLatin1String("uldash")) {
            s.underline = on;
        } else if (word == QLatin1String("ulnone")) {
            s.underline = false;
        } else if (word == QLatin1String("strike")) {
            s.strike = on;
        } else if (word == QLatin1String("cf")) {
            s.color = p;
        } else if (word == QLatin1String("plain")) {
            // Resets character formatting only, with -1 leading back to the \deff font; alignment
            // and tabs are left to \pard.
            s.font = -1;
            s.points = 12.0;
            s.bold = s.italic = s.underline = s.strike = false;
            s.color = 0;
        } else if (word == QLatin1String("pard")) {
            s.alignment = alignLeft;
            s.tabs.clear();
        } else if (word == QLatin1String("ql")) {
            s.alignment = alignLeft;
        } else if (word == QLatin1String("qr")) {
            s.alignment = alignRight;
        } else if (word == QLatin1String("qc")) {
            s.alignment = alignCenter;
        } else if (word == QLatin1String("qj")) {
            s.alignment = alignJustify;
        } else if (word == QLatin1String("tx")) {
            // Further stops are ignored, which bounds the list that each nested group copies.
            if (s.tabs.size() < 64)
                s.tabs.append(p);
        } else if (word == QLatin1String("bin")) {
            if (hasParam && p > 0)
                m_pos = std::min<qsizetype>(m_in.size(), m_pos + p);
        } else {
            // Words not found here either have no effect.
            for (const Symbol& sym : kSymbols) {
                if (word == QLatin1String(sym.word)) {
                    appendChar(QChar(sym.ch));
                    break;
                }
            }
        }
    }

    void unicodeChar(int32_t p)
    {
        int32_t v = p < 0 ? p + 65536 : p;
        if (v < 0 || v > 0xFFFF)
            v = 0xFFFD;
        const int32_t skip = state().uc;
        m_skipCount = 0;
        if (v >= 0x20 || v == '\t')
            appendChar(QChar(static_cast<char16_t>(v)));
        m_skipCount = skip;
    }

    QStringView m_in;
    bool m_bytes;
    qsizetype m_pos = 0;
    QVector<GroupState> m_stack;
    Document m_doc;
    Paragraph m_current;
    // Whether m_current holds text that no paragraph end has taken yet.
    bool m_hasText = false;
    GroupState m_lastState;
    int32_t m_skipCount = 0;

    QHash<int32_t, FontEntry> m_fonts;
    int32_t m_defaultFont = 0;
    int32_t m_ansiCodePage = 1252;
    QString m_fontName;
    // The number of the font entry being read, or -1 when none is open.
    int32_t m_fontNumber = -1;
    int32_t m_fontCharset = 0;

    QVector<Color> m_colors;
    int32_t m_red = 0;
    int32_t m_green = 0;
    int32_t m_blue = 0;
    bool m_colorSet = false;

    QByteArray m_pending;
    int32_t m_pendingPage = 1252;
};

} // namespace

// Unknown charsets are treated like 0. An ansiCodePage of 0 or less gives 1252, so the result is a
// positive page number in every case.
int32_t codePageOfCharset(int32_t charset, int32_t ansiCodePage)
{
    switch (charset) {
    case 0:
    case 1: return ansiCodePage > 0 ? ansiCodePage : 1252;
    case 2: return 1252; // symbol fonts keep their byte values
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return ansiCodePage > 0 ? ansiCodePage : 1252;
    }
}

// Falls back on Windows-1252 when Qt offers no decoder for the page, or when a single-byte page
// reports an error.
QString decodeCodePage(QByteArrayView bytes, int32_t codePage)
{
    const char* name = codePage == 1252 ? nullptr : decoderName(codePage);
    if (name) {
        QStringDecoder decoder(name, QStringDecoder::Flag::Stateless);
        if (decoder.isValid()) {
            QString s = decoder.decode(bytes);
            // Double-byte text is kept even with errors, because reading it as Windows-1252 would
            // spoil its intact characters as well.
            if (!decoder.hasError() || isDoubleBytePage(codePage))
                return s;
        }
    }
    return rt::cp1252::decode(bytes.toByteArray());
}

ReadResult read(QStringView text)
{
    // The texts read last, as they read: a design's texts are read again
    // for every label a job prints. Long texts are read each time, so the
    // kept ones take little room.
    constexpr qsizetype kLongestKept = 4096;
    constexpr qsizetype kTextsKept = 64;
    if (text.size() > kLongestKept)
        return Reader(text, false).run();
    // One cache for each thread, so no lock is needed. The result depends on nothing but the text,
    // so an entry never goes stale; refused texts are kept as well.
    thread_local QHash<QString, ReadResult> kept;
    const QString key = text.toString();
    const auto found = kept.constFind(key);
    if (found != kept.constEnd())
        return *found;
    // The whole cache is dropped when full, which needs no record of use order; the next texts
    // fill it again.
    if (kept.size() >= kTextsKept)
        kept.clear();
    ReadResult result = Reader(text, false).run();
    kept.insert(key, result);
    return result;
}

ReadResult readBytes(QByteArrayView bytes)
{
    // Latin-1 maps each byte to the character of the same number, so 0xE9 arrives as U+00E9 and
    // literal can turn it back into the byte. The local string lives until run is done.
    const QString latin = QString::fromLatin1(bytes.data(), bytes.size());
    return Reader(latin, true).run();
}

} // namespace rtf
