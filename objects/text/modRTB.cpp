/*
 * Reads and edits a rich-text box through its selection: tag bounds, line splitting, format
 * queries and changes, and the dialogs behind variable-field tags. The selection is the state
 * these functions share, and many of them get their answer by moving it. Some put it back
 * (hasMixedFormatting, removeMixedFormatting), while others leave it moved (getLines,
 * getWrappedLines, isLeftAligned, the unify...TagFormats functions), so a caller that needs the
 * user's selection must save it first. Box selections count from 0 and tag positions from 1. A
 * format field that differs within the selection arrives empty, and most getters turn that into 0,
 * false or an empty string.
 */
#include "objects/text/modRTB.h"

#include "core/taggedtext/modTaggedField.h"

namespace modRTB {

bool selectAll(infRichTextBox* box)
{
    if (!box)
        return false;
    box->setSelection(0, static_cast<int32_t>(box->text().size()));
    return true;
}

bool setSelection(infRichTextBox* box, int32_t start, int32_t length)
{
    // Negative arguments are refused here; values beyond the end are left to the box, which clamps
    // them.
    if (!box || start < 0 || length < 0)
        return false;
    box->setSelection(start, length);
    return true;
}

bool selectCharacter(infRichTextBox* box, int32_t position) { return setSelection(box, position, 1); }

QString getSelectedText(infRichTextBox* box) { return box ? box->selText() : QString(); }

bool isSelectionMixedFormat(infRichTextBox* box) { return box && box->selFormat().isMixed(); }

bool hasMixedFormatting(infRichTextBox* box)
{
    if (!box)
        return false;
    // The format can be queried for the selection alone, so the whole text is selected for the
    // test and the caller's selection restored afterwards.
    const int32_t start = box->selStart();
    const int32_t length = box->selLength();
    selectAll(box);
    const bool mixed = isSelectionMixedFormat(box);
    box->setSelection(start, length);
    return mixed;
}

// An empty selection counts as blank, whereas a missing box does not.
bool isSelectionBlank(infRichTextBox* box)
{
    if (!box)
        return false;
    const QString t = box->selText();
    for (QChar c : t)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return false;
    return true;
}

void unifySelectionFormat(infRichTextBox* box)
{
    if (!box)
        return;
    const int32_t start = box->selStart();
    const int32_t length = box->selLength();
    // A one-character selection yields the format of the first character. The full selection must
    // be back before applyFormat, which changes whatever is selected at that moment.
    box->setSelection(start, 1);
    const rtf::SelectionFormat first = box->selFormat();
    box->setSelection(start, length);
    if (!box->selFormat().isMixed())
        return;
    // Fields the first character's format leaves empty are not touched, so they keep their value
    // on every character.
    box->applyFormat([&first](rtf::CharFormat& f) {
        if (first.bold)
            f.bold = *first.bold;
        if (first.color)
            f.color = *first.color;
        if (first.italic)
            f.italic = *first.italic;
        if (first.fontName)
            f.fontName = *first.fontName;
        if (first.charset)
            f.charset = *first.charset;
        if (first.points)
            f.points = *first.points;
        if (first.underline)
            f.underline = *first.underline;
        if (first.strike)
            f.strike = *first.strike;
    });
}

namespace {

// The last opener that begins at or before text position p (1-based) with
// the whole opener inside the first p + length - 1 characters; 0 if none.
int32_t lastOpenerAtOrBefore(const QString& text, const QString& opener, int32_t p)
{
    // The limit lets an opener start at p itself but no later. In "ab<<x>>" with p = 3 the first 4
    // characters are searched and 3 is returned; with p = 2 just "ab<" is searched and the result
    // is 0.
    const qsizetype limit = std::min<qsizetype>(text.size(), p + opener.size() - 1);
    const qsizetype at = QStringView(text).left(limit).lastIndexOf(opener);
    return at < 0 ? 0 : static_cast<int32_t>(at + 1);
}

// True when a caret at 0-based position caret lies strictly inside a tag
// of the delimiters; its first and last 1-based positions then.
bool caretInTag(const QString& text, const QString& opener, const QString& closer, int32_t caret, int32_t& first,
                int32_t& last)
{
    const int32_t p = lastOpenerAtOrBefore(text, opener, caret);
    if (p <= 0)
        return false;
    // The tag found must start at the opener located above; a later one cannot contain the caret.
    if (!modTaggedField::findNextTag(text, opener, closer, p, first, last) || first != p)
        return false;
    // Strictly between the tag's first and last characters.
    return caret >= first && caret < last;
}

} // namespace

bool getTagBoundsAtSelection(infRichTextBox* box, const QString& opener, const QString& closer, int32_t& start,
                             int32_t& end)
{
    if (!box)
        return false;
    const QString text = box->text();
    const int32_t s = box->selStart();
    const int32_t e = s + box->selLength();
    // Without a tag the outputs hold the plain selection bounds. A selection that covers a tag
    // exactly also ends up here with false, because neither of its ends lies strictly inside.
    start = s;
    end = e;
    bool result = false;
    int32_t first = 0;
    int32_t last = 0;
    if (caretInTag(text, opener, closer, s, first, last)) {
        start = first - 1;
        end = std::max(e, last);
        result = true;
    }
    // If the first step moved end, the selection's end was already within that same tag. Otherwise
    // it may cut into another one: in "ab<<x>>" a selection from 1 to 4 keeps its start and has
    // its end moved to 7.
    if (end == e && caretInTag(text, opener, closer, e, first, last)) {
        end = last;
        result = true;
    }
    return result;
}

// On false the selection is left as it was.
bool expandSelectionToTag(infRichTextBox* box, const QString& opener, const QString& closer)
{
    int32_t start = 0;
    int32_t end = 0;
    if (!getTagBoundsAtSelection(box, opener, closer, start, end))
        return false;
    box->setSelection(start, end - start);
    return true;
}

} // namespace modRTB

namespace modTaggedField {

namespace {

bool unifyTags(infRichTextBox* box, const QString& opener, const QString& closer)
{
    if (!box || box->text().trimmed().isEmpty())
        return false;
    // One reading of the text serves the whole loop, because changing formats does not move any
    // character.
    const QString text = box->text();
    int32_t i = 1;
    int32_t first = 0;
    int32_t last = 0;
    while (i < text.size() && findNextTag(text, opener, closer, i, first, last)) {
        box->setSelection(first - 1, last - first + 1);
        modRTB::unifySelectionFormat(box);
        i = last + 1;
    }
    // True means the box held non-blank text, not that a tag was found. The selection is left on
    // the last tag treated.
    return true;
}

bool inTag(infRichTextBox* box, const QString& opener, const QString& closer)
{
    int32_t start = 0;
    int32_t end = 0;
    return modRTB::getTagBoundsAtSelection(box, opener, closer, start, end);
}

} // namespace

bool expandSelectionToFieldTag(infRichTextBox* box)
{
    return modRTB::expandSelectionToTag(box, getFieldTagStart(), getFieldTagEnd());
}
bool expandSelectionToSCTag(infRichTextBox* box)
{
    return modRTB::expandSelectionToTag(box, getSCTagStart(), getSCTagEnd());
}
bool expandSelectionToAnyTag(infRichTextBox* box)
{
    // A special-character tag is tried when neither end of the selection lies in a field tag; once
    // a field tag has widened the selection, the second call is not made.
    return expandSelectionToFieldTag(box) || expandSelectionToSCTag(box);
}
bool isSelectionInFieldTag(infRichTextBox* box) { return inTag(box, getFieldTagStart(), getFieldTagEnd()); }
bool isSelectionInSCTag(infRichTextBox* box) { return inTag(box, getSCTagStart(), getSCTagEnd()); }
bool isSelectionInTag(infRichTextBox* box) { return isSelectionInFieldTag(box) || isSelectionInSCTag(box); }
bool unifyFieldTagFormats(infRichTextBox* box) { return unifyTags(box, getFieldTagStart(), getFieldTagEnd()); }
bool unifySCTagFormats(infRichTextBox* box) { return unifyTags(box, getSCTagStart(), getSCTagEnd()); }

} // namespace modTaggedField

#include "objects/richtext/modSTF.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsVFDescClipboard.h"
#include "objects/text/infVFDialog.h"
#include "objects/text/modCompositeText.h"
#include "platform/rtf/rtfWriter.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"
#include "texts/modServices.h"

#include <cmath>

namespace modRTB {

namespace {

bool isSeparator(const QString& text, int32_t position) // 1-based
{
    // Positions outside the text count as separators, which stops selectFormatRun at the end of
    // the text.
    if (position < 1 || position > text.size())
        return true;
    const QChar c = text[position - 1];
    return c == u'\t' || c == u'\r' || c == u'\n';
}

// Ties go to the even neighbour under the default rounding mode: 8.5 gives 8 and 9.5 gives 10.
int32_t roundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

} // namespace

// Scans once with 1-based positions: i is the current character, c the first of the current line
// and d the latest place to break. An empty text gives one empty line, unlike getLines, which
// gives none. The selection is left on the last line taken.
QStringList getWrappedLines(infRichTextBox* box, clsDrawTarget* device, int32_t width, bool wordWrap)
{
    QStringList lines;
    if (!box)
        return lines;
    try {
        const QString t = box->text();
        if (t.isEmpty())
            return {QString()};
        // The font must be read before the loop, which moves the selection. This one font measures
        // the whole text, whatever other formats it contains.
        const gdi::LogFont font = getSelectionLogFont(box, device);
        const int32_t n = static_cast<int32_t>(t.size());
        int32_t i = 1;
        int32_t c = 1;
        int32_t d = 1;
        while (i <= n) {
            const QChar ch = t[i - 1];
            if (ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n')
                d = i;
            const int32_t w = modSTF::getLineWidth(device, font, 0, 0.0, 1.0, t.mid(c - 1, i - c + 1));
            if (ch == u'\r' || w > width + 20) {
                // Breaking at d leaves out the blank there; breaking at i leaves the current
                // character for the next line. If "ab cd" grows too wide at the "d", c is 1 and d
                // is 3, so "ab" is taken and the next line starts at 4.
                const int32_t length = (wordWrap && d > c) ? d - c : i - c;
                setSelection(box, c - 1, length);
                lines.push_back(getSelectedText(box));
                if (ch == u'\r') {
                    // Steps over the LF of the pair: together with the increment at the loop's
                    // end, i arrives at the new line's first character.
                    c = i + 2;
                    i = i + 1;
                    d = c;
                } else if (!wordWrap || d <= c) {
                    c = i;
                    d = i;
                } else {
                    c = d + 1;
                    d = c;
                }
            }
            ++i;
        }
        // After a closing line break c is past n, so no empty last line is added.
        if (c >= 1 && c <= n) {
            setSelection(box, c - 1, n - c + 1);
            lines.push_back(getSelectedText(box));
        }
    } catch (...) {
        // A failure while measuring or selecting ends the scan quietly, and the caller gets the
        // lines collected so far.
        rt::clearError();
    }
    return lines;
}

// Empty lines between two breaks are kept, but nothing is added after a closing break:
// "a\r\n\r\nb" gives "a", "" and "b", while "a\r\n" gives just "a".
QStringList getLines(infRichTextBox* box)
{
    QStringList lines;
    if (!box)
        return lines;
    const QString t = box->text();
    qsizetype a = 0;
    for (;;) {
        const qsizetype at = t.indexOf(QStringLiteral("\r\n"), a);
        if (at < 0)
            break;
        setSelection(box, static_cast<int32_t>(a), static_cast<int32_t>(at - a));
        lines.push_back(getSelectedText(box));
        a = at + 2;
    }
    if (a < t.size()) {
        setSelection(box, static_cast<int32_t>(a), static_cast<int32_t>(t.size() - a));
        lines.push_back(getSelectedText(box));
    }
    return lines;
}

// Grows the selection from start one character at a time until the format changes, a separator is
// taken in or end is reached. end is the 0-based index of the last character allowed: start 0 and
// end 2 select at most 3 characters.
bool selectFormatRun(infRichTextBox* box, int32_t start, int32_t end)
{
    if (!box || start < 0 || end < start)
        return false;
    const QString t = box->text();
    int32_t length = 1;
    box->setSelection(start, length);
    for (;;) {
        if (isSelectionMixedFormat(box)) {
            // The character added last brought in the other format, so it is given back.
            --length;
            break;
        }
        const int32_t k = start + length; // 1-based position of the last selected character
        // k is already selected when it is tested, so a tab or line-break character that ends the
        // run belongs to it: from 0, "ab\tc" gives "ab\t".
        if (k + 1 > end + 1 || isSeparator(t, k))
            break;
        ++length;
        box->setSelection(start, length);
    }
    box->setSelection(start, length);
    return true;
}

// 0 stands for mixed sizes as well as for no box.
int32_t getSelectionFontSize(infRichTextBox* box)
{
    if (!box)
        return 0;
    const auto points = box->selFormat().points;
    return points ? roundHalfEven(*points) : 0;
}

bool isSelectionBold(infRichTextBox* box) { return box && box->selFormat().bold.value_or(false); }
bool isSelectionItalic(infRichTextBox* box) { return box && box->selFormat().italic.value_or(false); }
bool isSelectionUnderline(infRichTextBox* box) { return box && box->selFormat().underline.value_or(false); }
rtf::Color getSelectionColor(infRichTextBox* box) { return box ? box->selFormat().color.value_or(0) : 0; }

// The RTF is built anew from the selected text and its common format instead of being cut from the
// box; a field that is mixed falls back to its default.
QString getSelectionRTF(infRichTextBox* box)
{
    if (!box)
        return QString();
    const rtf::SelectionFormat sel = box->selFormat();
    // One run in the selection's format at its start.
    rtf::CharFormat f;
    f.fontName = sel.fontName.value_or(f.fontName);
    f.charset = sel.charset.value_or(0);
    f.points = sel.points.value_or(f.points);
    f.bold = sel.bold.value_or(false);
    f.italic = sel.italic.value_or(false);
    f.underline = sel.underline.value_or(false);
    f.color = sel.color.value_or(0);
    return rtf::write(rtf::Document::fromPlainText(box->selText(), f));
}

QString decodeEscapedCharacter(const QString& rtf)
{
    const qsizetype a = rtf.lastIndexOf(QStringLiteral("\\'"));
    if (a >= 0) {
        bool ok = false;
        const int byte = rtf.mid(a + 2, 2).toInt(&ok, 16);
        return ok ? QString(rt::cp1252::toUnicode(static_cast<unsigned char>(byte))) : QString();
    }
    const qsizetype u = rtf.lastIndexOf(QStringLiteral("\\u"));
    if (u >= 0 && u + 6 < rtf.size() && rtf[u + 6] == u'?') {
        bool ok = false;
        const int code = rtf.mid(u + 2, 4).toInt(&ok, 10);
        return ok ? QString(QChar(static_cast<char16_t>(code))) : QString();
    }
    return QString();
}

QString getSelectedCharacter(infRichTextBox* box)
{
    if (!box)
        return QString();
    if (box->selLength() != 1)
        return box->selText();
    const QString decoded = decodeEscapedCharacter(getSelectionRTF(box));
    // An empty result means there was no escape to decode, and the box's own text is used.
    return decoded.isEmpty() ? box->selText() : decoded;
}

uint8_t getSelectionCharset(infRichTextBox* box)
{
    if (!box)
        return 0;
    // Mixed charsets also give 0, so ask hasMixedCharsets to tell the two cases apart.
    return box->selFormat().charset.value_or(0);
}

void applySelectionFormat(infRichTextBox* box, const SelectionFormat& format)
{
    if (!box)
        return;
    // An empty font name or a size of 0 means "leave as it is", which is what getSelectionFormat
    // returns for mixed ones. Applying its result again therefore keeps mixed names and sizes, but
    // switches mixed bold, italic or underline off.
    box->applyFormat([&format](rtf::CharFormat& f) {
        f.bold = format.bold;
        f.color = format.color;
        if (!format.fontName.isEmpty())
            f.fontName = format.fontName;
        if (format.fontSize > 0)
            f.points = format.fontSize;
        f.italic = format.italic;
        f.underline = format.underline;
    });
}

SelectionFormat getSelectionFormat(infRichTextBox* box)
{
    SelectionFormat out;
    if (!box)
        return out;
    const rtf::SelectionFormat f = box->selFormat();
    out.bold = f.bold.value_or(false);
    out.color = f.color.value_or(0);
    out.italic = f.italic.value_or(false);
    out.fontName = f.fontName.value_or(QString());
    out.fontSize = f.points.value_or(0.0);
    out.underline = f.underline.value_or(false);
    return out;
}

bool hasEscapedCharacter(infRichTextBox* box)
{
    if (!box)
        return false;
    const QString r = getSelectionRTF(box);
    if (r.contains(QStringLiteral("\\'")))
        return true;
    const qsizetype u = r.lastIndexOf(QStringLiteral("\\u"));
    // Recognises the same two escape forms as decodeEscapedCharacter; the tests have to stay in
    // step.
    return u >= 0 && u + 6 < r.size() && r[u + 6] == u'?';
}

int32_t getSelectionAlignment(infRichTextBox* box) { return box ? box->selFormat().alignment.value_or(0) : 0; }

bool isLeftAligned(infRichTextBox* box)
{
    if (!box)
        return false;
    // Alignment is judged over the whole text, which stays selected afterwards. Paragraphs of
    // differing alignment give false.
    selectAll(box);
    const auto a = box->selFormat().alignment;
    return a && *a == rtf::alignLeft;
}

bool hasMixedCharsets(infRichTextBox* box) { return box && !box->selFormat().charset.has_value(); }

gdi::LogFont getSelectionLogFont(infRichTextBox* box, clsDrawTarget* device)
{
    gdi::LogFont font;
    font.weight = 0;
    if (!box || !device)
        return font;
    const double dpi = device->hdc()->dpiY();
    // Points become device pixels: 12 points at 96 dpi are 12 * 96 / 72 = 16. The minimum of 1
    // covers a mixed size, which arrives as 0 and would make GDI pick a default height.
    const double h = std::max(1.0, getSelectionFontSize(box) * dpi / 72.0);
    // A negative height asks GDI for the character height rather than the cell height.
    font.height = -roundHalfEven(h);
    font.weight = isSelectionBold(box) ? 700 : 400;
    font.italic = isSelectionItalic(box) ? 1 : 0;
    font.underline = isSelectionUnderline(box) ? 1 : 0;
    font.charSet = getSelectionCharset(box);
    font.outPrecision = 4;
    font.clipPrecision = 16;
    // A GDI face name has room for 32 characters including the terminator.
    font.faceName = box->selFormat().fontName.value_or(QString()).left(31);
    return font;
}

void removeMixedFormatting(infRichTextBox* box)
{
    if (!box)
        return;
    const int32_t start = box->selStart();
    const int32_t length = box->selLength();
    selectAll(box);
    if (isSelectionMixedFormat(box)) {
        // The text must be taken before the box is emptied. Put back in one insertion it has a
        // single format, and since its characters are unchanged the saved selection still fits.
        const QString t = box->text();
        box->setTextRTF(QString());
        box->setSelection(0, 0);
        box->setSelText(t);
    }
    box->setSelection(start, length);
}

void insertVFItem(infRichTextBox* box, clsCompositeField* field, const std::shared_ptr<clsDocument>& document,
                  int32_t kind)
{
    if (!box || !field)
        return;
    try {
        auto* dialogs = modServices::Service<infVFDialog>::get("modRTB.insertVFItem");
        if (!dialogs)
            return;
        const auto& list = field->getVFList();
        // An empty descriptor asks the dialog to make a new field; the list passed along lets it
        // choose a name not yet used.
        ItemDescPtr descriptor;
        if (!dialogs->showVFDialog(kind, *list->getVariableFieldDescList(), descriptor, document) || !descriptor)
            return;
        const auto item = std::dynamic_pointer_cast<infVariableField>(descriptor->getItem());
        if (item && list->addVariableField(descriptor->getName(), item)) {
            clsVFDescClipboard::programClipboard().copyVFDesc(descriptor.get());
        }
        // The tag replaces whatever was selected, after the field has been offered to the list.
        // Cancelling the dialog returns earlier and leaves the text alone.
        box->setSelText(modCompositeText::getVFTag(descriptor->getName()));
    } catch (...) {
        modCLShare::reportError(QStringLiteral("modRTB.insertVFItem"), rt::errNumber());
    }
}

void modifyVFItem(infRichTextBox* box, clsCompositeField* field, const std::shared_ptr<clsDocument>& document)
{
    if (!box || !field)
        return;
    try {
        const QString selected = box->selText();
        const QString name = modCompositeText::getVFTagName(selected);
        // Rebuilding the tag from its name proves that the selection is exactly one tag. With a
        // part of a tag or extra characters selected nothing happens, so a caret inside a tag has
        // to be expanded first.
        if (selected != modCompositeText::getVFTag(name))
            return;
        const auto& descs = field->getVFList()->getVariableFieldDescList();
        ItemDescPtr descriptor = descs->getItemDescByName(name);
        if (!descriptor)
            return;
        const auto item = std::dynamic_pointer_cast<infVariableField>(descriptor->getItem());
        if (!item)
            return;
        auto* dialogs = modServices::Service<infVFDialog>::get("modRTB.modifyVFItem");
        if (!dialogs || !dialogs->showVFDialog(item->getFieldType(), *descs, descriptor, document))
            return;
        clsVFDescClipboard::programClipboard().copyVFDesc(descriptor.get());
        // The dialog edits the descriptor in place, so its name is read again here and a renamed
        // field gets a matching tag.
        box->setSelText(modCompositeText::getVFTag(descriptor->getName()));
    } catch (...) {
        modCLShare::reportError(QStringLiteral("modRTB.modifyVFItem"), rt::errNumber());
    }
}

int32_t readNumberAt(const QString& text, int32_t position)
{
    if (position < 1 || position > text.size())
        return 0;
    qsizetype end = position - 1;
    // isDigit also accepts digits of other scripts, hence the extra ASCII test.
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
        ++end;
    if (end == position - 1)
        return 0;
    bool ok = false;
    const qlonglong v = text.mid(position - 1, end - position + 1).toLongLong(&ok);
    // Numbers too large for 32 bits give 0, as do a missing digit and a position outside the text,
    // so 0 does not prove that a "0" was read. In "x120y" position 2 gives 120.
    return ok && v <= INT32_MAX ? static_cast<int32_t>(v) : 0;
}

} // namespace modRTB
