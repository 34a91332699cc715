#include "objects/text/modRTB.h"

#include "core/modTaggedField.h"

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
    const int32_t start = box->selStart();
    const int32_t length = box->selLength();
    selectAll(box);
    const bool mixed = isSelectionMixedFormat(box);
    box->setSelection(start, length);
    return mixed;
}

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
    box->setSelection(start, 1);
    const rtf::SelectionFormat first = box->selFormat();
    box->setSelection(start, length);
    if (!box->selFormat().isMixed())
        return;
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
    if (end == e && caretInTag(text, opener, closer, e, first, last)) {
        end = last;
        result = true;
    }
    return result;
}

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
    const QString text = box->text();
    int32_t i = 1;
    int32_t first = 0;
    int32_t last = 0;
    while (i < text.size() && findNextTag(text, opener, closer, i, first, last)) {
        box->setSelection(first - 1, last - first + 1);
        modRTB::unifySelectionFormat(box);
        i = last + 1;
    }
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
    return expandSelectionToFieldTag(box) || expandSelectionToSCTag(box);
}
bool isSelectionInFieldTag(infRichTextBox* box) { return inTag(box, getFieldTagStart(), getFieldTagEnd()); }
bool isSelectionInSCTag(infRichTextBox* box) { return inTag(box, getSCTagStart(), getSCTagEnd()); }
bool isSelectionInTag(infRichTextBox* box) { return isSelectionInFieldTag(box) || isSelectionInSCTag(box); }
bool unifyFieldTagFormats(infRichTextBox* box) { return unifyTags(box, getFieldTagStart(), getFieldTagEnd()); }
bool unifySCTagFormats(infRichTextBox* box) { return unifyTags(box, getSCTagStart(), getSCTagEnd()); }

} // namespace modTaggedField
