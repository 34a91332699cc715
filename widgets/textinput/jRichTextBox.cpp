/*
 * Keeps the text in Qt's own document and translates it to and from rtf::Document paragraph by
 * paragraph, with user properties carrying what Qt has no place for. Callers see box positions, in
 * which a paragraph break counts as two characters (CR and LF), while Qt counts one; the two
 * position converters sit between every selection call and the cursor. Keys and pastes pass
 * through overrides that apply the length limit and raise signals, and handlers of the two key
 * signals can change or swallow the key through reference arguments.
 */
#include "widgets/textinput/jRichTextBox.h"

#include "objects/richtext/modRTF.h"
#include "objects/text/modRunEdit.h"
#include "platform/rtf/rtfWriter.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextCursor>
#include <algorithm>
#include <vector>

namespace {

// The font's character set travels with the character format.
constexpr int kCharsetProperty = QTextFormat::UserProperty + 1;
// Tab stops travel in the block format as a list of integers. Qt's layout does not read user
// properties, so they are only kept for the way back through document().
constexpr int kTabStopsProperty = QTextFormat::UserProperty + 2;

// The red part is in the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue. toColor packs
// the same way, so a colour survives the round trip.
QColor toQColor(rtf::Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
rtf::Color toColor(const QColor& c)
{
    return static_cast<rtf::Color>(c.red()) | (static_cast<rtf::Color>(c.green()) << 8) |
           (static_cast<rtf::Color>(c.blue()) << 16);
}

rtf::CharFormat fromQt(const QTextCharFormat& f, const QFont& base, rtf::Color defaultColor)
{
    // A fragment's format holds just the attributes set on it; resolving against the base font
    // fills in the rest.
    const QFont font = f.font().resolve(base);
    rtf::CharFormat c;
    c.fontName = font.family();
    // pointSizeF() is -1 for a font sized in pixels, so such text is reported as 12 points.
    c.points = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
    c.bold = font.weight() >= QFont::DemiBold;
    c.italic = font.italic();
    c.underline = font.underline();
    c.strike = font.strikeOut();
    c.color = f.hasProperty(QTextFormat::ForegroundBrush) ? toColor(f.foreground().color()) : defaultColor;
    // A format without the property gives 0 here.
    c.charset = static_cast<uint8_t>(f.intProperty(kCharsetProperty));
    return c;
}

// Sets every field that fromQt reads, so the result can replace a format outright instead of being
// merged into one.
QTextCharFormat toQt(const rtf::CharFormat& c)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{c.fontName});
    f.setFontPointSize(c.points);
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    f.setFontStrikeOut(c.strike);
    f.setForeground(toQColor(c.color));
    f.setProperty(kCharsetProperty, static_cast<int>(c.charset));
    return f;
}

int32_t alignmentCode(Qt::Alignment a)
{
    // Qt's alignment is a set of flags that may also hold a vertical part, hence the bit tests
    // rather than a comparison. Without any of the three flags the paragraph counts as left
    // aligned.
    if (a & Qt::AlignRight)
        return rtf::alignRight;
    if (a & Qt::AlignHCenter)
        return rtf::alignCenter;
    if (a & Qt::AlignJustify)
        return rtf::alignJustify;
    return rtf::alignLeft;
}

Qt::Alignment qtAlignment(int32_t code)
{
    switch (code) {
    case rtf::alignRight:
        return Qt::AlignRight;
    case rtf::alignCenter:
        return Qt::AlignHCenter;
    case rtf::alignJustify:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

QTextBlockFormat blockFormatOf(const rtf::Paragraph& p)
{
    QTextBlockFormat b;
    b.setAlignment(qtAlignment(p.alignment));
    QVariantList stops;
    for (int32_t t : p.tabStops)
        stops.push_back(t);
    b.setProperty(kTabStopsProperty, stops);
    return b;
}

} // namespace

jRichTextBox::jRichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(false);
}

QString jRichTextBox::text() const
{
    QString out;
    // The break goes before each paragraph but the first, so there is none at the end: paragraphs
    // "ab" and "cd" give "ab\r\ncd", six characters. All box positions are offsets into this
    // string.
    for (QTextBlock b = QTextEdit::document()->begin(); b.isValid(); b = b.next()) {
        if (b != QTextEdit::document()->begin())
            out += QStringLiteral("\r\n");
        out += b.text();
    }
    return out;
}

rtf::Document jRichTextBox::document() const
{
    const QTextDocument* doc = QTextEdit::document();
    const QFont base = doc->defaultFont();
    rtf::Document out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        rtf::Paragraph p;
        p.alignment = alignmentCode(b.blockFormat().alignment());
        for (const QVariant& v : b.blockFormat().property(kTabStopsProperty).toList())
            p.tabStops.push_back(v.toInt());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                p.runs.push_back({fragment.text(), fromQt(fragment.charFormat(), base, m_defaultColor)});
        }
        // The paragraph mark has a format of its own, which also keeps the font of an empty
        // paragraph, where there is no run to hold it.
        p.endFormat = fromQt(b.charFormat(), base, m_defaultColor);
        out.paragraphs.push_back(p);
    }
    out.normalize();
    return out;
}

void jRichTextBox::setDocument(const rtf::Document& document)
{
    QTextDocument* doc = QTextEdit::document();
    doc->clear();
    QTextCursor c(doc);
    bool first = true;
    for (const rtf::Paragraph& p : document.paragraphs) {
        // A cleared document still has one empty block. The first paragraph takes over that block;
        // inserting one for it would leave an empty paragraph at the top.
        if (first) {
            c.setBlockFormat(blockFormatOf(p));
            c.setBlockCharFormat(toQt(p.endFormat));
        } else {
            c.insertBlock(blockFormatOf(p), toQt(p.endFormat));
        }
        first = false;
        for (const rtf::Run& r : p.runs)
            c.insertText(r.text, toQt(r.format));
    }
    setTextCursor(QTextCursor(doc));
}

QString jRichTextBox::textRTF() const { return rtf::write(document()); }

void jRichTextBox::setTextRTF(const QString& text)
{
    // Text that is not RTF is taken as plain text, so callers may pass either kind.
    if (!modRTF::isRTF(text)) {
        setText(text);
        return;
    }
    setDocument(modRTF::loadRichText(text));
}

void jRichTextBox::setText(const QString& text)
{
    QString t = text;
    // The pairs must go first: replacing the single CR before them would turn each CR LF into two
    // line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(t);
}

// Walks the paragraphs with both counts side by side. With "ab" and "cd", box position 4 (before
// "c") is past the first paragraph's limit of 3, so the counts move on to 4 and 3 and the result
// is 3. Box position 3, between CR and LF, gives 2, the end of "ab".
int32_t jRichTextBox::toDocumentPosition(int32_t boxPosition) const
{
    int32_t box = 0;
    int32_t doc = 0;
    for (QTextBlock b = QTextEdit::document()->begin(); b.isValid(); b = b.next()) {
        const int32_t length = b.length() - 1; // without the separator
        // A position on the paragraph or between its CR and LF.
        if (boxPosition <= box + length + 1)
            return doc + std::min(boxPosition - box, length);
        box += length + 2;
        doc += length + 1;
    }
    // A position beyond the text ends up at the end of the document; the last paragraph's
    // separator was counted too, hence the 1 taken off.
    return std::max(0, doc - 1);
}

int32_t jRichTextBox::toBoxPosition(int32_t documentPosition) const
{
    const QTextBlock b = QTextEdit::document()->findBlock(documentPosition);
    // Each paragraph before this one adds one character, its CR. Document position 3 in the second
    // paragraph becomes box position 4.
    return documentPosition + (b.isValid() ? b.blockNumber() : 0);
}

int32_t jRichTextBox::selStart() const { return toBoxPosition(textCursor().selectionStart()); }

int32_t jRichTextBox::selLength() const
{
    const QTextCursor c = textCursor();
    // Both ends are converted separately because each break inside the selection counts twice:
    // document positions 1 to 4 over "ab" and "cd" become 1 to 5, a length of 4.
    return toBoxPosition(c.selectionEnd()) - toBoxPosition(c.selectionStart());
}

void jRichTextBox::setSelection(int32_t start, int32_t length)
{
    const int32_t n = static_cast<int32_t>(text().size());
    // The start is clamped first, as the room for the length depends on it: in a text of 6, start
    // 5 with length 10 selects one character.
    start = std::clamp(start, 0, n);
    length = std::clamp(length, 0, n - start);
    QTextCursor c(QTextEdit::document());
    c.setPosition(toDocumentPosition(start));
    c.setPosition(toDocumentPosition(start + length), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString jRichTextBox::selText() const { return text().mid(selStart(), selLength()); }

void jRichTextBox::setSelText(const QString& text)
{
    // The format is worked out from the document as it is before the selection is replaced.
    const rtf::CharFormat format = modRunEdit::formatForInsert(document(), selStart(), selLength());
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    insertAtSelection(t, toQt(format));
}

// Replaces the selection as one undo step and puts the caret after the new text. The text must
// have its breaks as single LF characters, since each LF is expanded to CR LF for the comparison
// below.
void jRichTextBox::insertAtSelection(const QString& text, const QTextCharFormat& format)
{
    const QString before = this->text();
    const int32_t start = selStart();
    QString crlf = text;
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // What the box holds if no handler interferes. Replacing "b" in "abc" by "x", LF, "y" expects
    // "ax\r\nyc", and the caret goes to 1 + 4 = 5, before "c".
    const QString expected = before.left(start) + crlf + before.mid(start + selLength());
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    c.insertText(text, format);
    c.endEditBlock();
    // A change handler that filtered the text has placed the caret itself.
    if (this->text() == expected)
        setSelection(start + static_cast<int32_t>(crlf.size()), 0);
}

rtf::SelectionFormat jRichTextBox::selFormat() const { return document().selectionFormat(selStart(), selLength()); }

// Applies the change to each run of the selection by itself, so that attributes it leaves alone
// may keep differing from run to run. With an empty selection no run or mark is changed.
void jRichTextBox::applyFormat(const std::function<void(rtf::CharFormat&)>& change)
{
    QTextDocument* doc = QTextEdit::document();
    const QFont base = doc->defaultFont();
    const QTextCursor selection = textCursor();
    const int32_t from = selection.selectionStart();
    const int32_t to = selection.selectionEnd();
    QTextCursor edit(doc);
    edit.beginEditBlock();
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        // Setting a format splits and merges the block's fragments, which ends
        // any iteration over them: the runs are taken first, then changed.
        struct Run {
            int32_t s;
            int32_t e;
            rtf::CharFormat f;
        };
        std::vector<Run> runs;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Cuts the fragment to the selection: one at 10 with length 5 under a selection from
            // 12 to 20 gives 12 to 15. Fragments outside give an empty or reversed range and are
            // dropped.
            const int32_t s = std::max<int32_t>(from, fragment.position());
            const int32_t e = std::min<int32_t>(to, fragment.position() + fragment.length());
            if (s < e)
                runs.push_back({s, e, fromQt(fragment.charFormat(), base, m_defaultColor)});
        }
        for (Run& run : runs) {
            change(run.f);
            QTextCursor part(doc);
            part.setPosition(run.s);
            part.setPosition(run.e, QTextCursor::KeepAnchor);
            // setCharFormat replaces the whole format, which is why the run's full format was read
            // first. A run that had no colour of its own has the default colour set explicitly
            // afterwards.
            part.setCharFormat(toQt(run.f));
        }
        // The mark of a paragraph the range ends.
        if (b.position() + b.length() - 1 < to || (b.next().isValid() == false && from < to)) {
            rtf::CharFormat f = fromQt(b.charFormat(), base, m_defaultColor);
            change(f);
            QTextCursor mark(b);
            mark.setBlockCharFormat(toQt(f));
        }
    }
    edit.endEditBlock();
}

void jRichTextBox::setDefaultColor(rtf::Color color)
{
    // Text without a colour of its own is drawn in the palette's colour and reported by document()
    // in m_defaultColor, so the two are set together.
    m_defaultColor = color;
    QPalette p = palette();
    p.setColor(QPalette::Text, toQColor(color));
    setPalette(p);
}

void jRichTextBox::setLocked(bool locked)
{
    // Read-only mode alone need not leave keyboard selection on, so the flags are set after it;
    // unlocking through setReadOnly(false) brings back the editor's full set.
    setReadOnly(locked);
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

int32_t jRichTextBox::embeddedObjectCount() const
{
    return static_cast<int32_t>(QTextEdit::document()->toRawText().count(QChar::ObjectReplacementCharacter));
}

QString jRichTextBox::embeddedObjectType(int32_t index) const
{
    // The raw text has one character per document position, so an index into it serves as a cursor
    // position. An object shows up as the replacement character.
    const QString raw = QTextEdit::document()->toRawText();
    int32_t seen = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != QChar::ObjectReplacementCharacter)
            continue;
        if (seen++ != index)
            continue;
        QTextCursor c(QTextEdit::document());
        // A cursor reports the format of the character before it, so it is placed just behind the
        // object.
        c.setPosition(static_cast<int>(i + 1));
        return c.charFormat().isImageFormat() ? QStringLiteral("Picture") : QStringLiteral("Object");
    }
    return QString();
}

void jRichTextBox::removeEmbeddedObject(int32_t index)
{
    const QString raw = QTextEdit::document()->toRawText();
    int32_t seen = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // The count goes up only at an object, because the second test is skipped for other
        // characters. An index without an object removes nothing; after a removal the later
        // objects move down by one.
        if (raw[i] != QChar::ObjectReplacementCharacter || seen++ != index)
            continue;
        QTextCursor c(QTextEdit::document());
        c.setPosition(static_cast<int>(i));
        c.setPosition(static_cast<int>(i + 1), QTextCursor::KeepAnchor);
        c.removeSelectedText();
        return;
    }
}

int16_t jRichTextBox::keyCodeOf(int key)
{
    // Qt's codes for the letters and digits equal their ASCII codes, so they pass unchanged. F1 to
    // F16 map to 112 to 127.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<int16_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16)
        return static_cast<int16_t>(112 + (key - Qt::Key_F1));
    struct Pair {
        int qt;
        int16_t code;
    };
    static constexpr Pair kKeys[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},      {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
        {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46},
    };
    for (const Pair& p : kKeys)
        if (p.qt == key)
            return p.code;
    // Zero means the key has no code; keyPressEvent then raises no keyDownReport for it.
    return 0;
}

int16_t jRichTextBox::shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    // The values add up: Shift and Ctrl together give 3.
    int16_t s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= 1;
    if (modifiers & Qt::ControlModifier)
        s |= 2;
    if (modifiers & Qt::AltModifier)
        s |= 4;
    return s;
}

bool jRichTextBox::roomFor(int32_t added) const
{
    // A limit of zero or less means no limit. The selection is taken off because the new text
    // replaces it: with a limit of 10, a full box and 3 characters selected, one more makes 8 and
    // fits.
    return m_maxLength <= 0 || static_cast<int32_t>(text().size()) - selLength() + added <= m_maxLength;
}

void jRichTextBox::keyPressEvent(QKeyEvent* event)
{
    // Tab types a tab in the text: Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab
    // leave the box for the previous or next control, the keyboard's way
    // out (QTextEdit refuses to move the focus while Tab types).
    const bool tab = event->key() == Qt::Key_Tab;
    // Qt usually delivers Shift+Tab as Key_Backtab, but a Tab with the Shift modifier is taken the
    // same way.
    const bool back = event->key() == Qt::Key_Backtab || (tab && (event->modifiers() & Qt::ShiftModifier));
    if (back || (tab && (event->modifiers() & Qt::ControlModifier))) {
        QWidget::focusNextPrevChild(!back);
        event->accept();
        return;
    }
    int16_t code = keyCodeOf(event->key());
    int16_t shift = shiftStateOf(event->modifiers());
    if (code != 0) {
        emit keyDownReport(code, shift);
        // The handler gets the code by reference and swallows the key by setting it to 0. Any
        // other change to code or shift has no effect on what follows.
        if (code == 0) {
            event->accept();
            return;
        }
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !isReadOnly()) {
        // A line break is a new paragraph whatever modifier is held.
        if (roomFor(1))
            textCursor().insertBlock();
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Only a single printable character without Ctrl or Alt goes through keyPressReport.
    // Shortcuts, Backspace and the arrow keys go straight to the editor.
    if (typed.size() == 1 && typed[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // The limit is tested before the report, so handlers do not hear of a character that has
        // no room.
        if (!isReadOnly() && !roomFor(1)) {
            event->accept();
            return;
        }
        QChar c = typed[0];
        emit keyPressReport(c);
        // A null character from the handler drops the key.
        if (c.isNull()) {
            event->accept();
            return;
        }
        if (c != typed[0]) {
            // The event's text cannot be changed in place, so a new event carries the handler's
            // character, with the same key and modifiers.
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(c), event->isAutoRepeat(),
                               static_cast<ushort>(event->count()));
            QTextEdit::keyPressEvent(&replaced);
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void jRichTextBox::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    // Only the focus coming over from another control counts: the box gets
    // it back after a pop-up menu or a dialog it opened itself, and then
    // the caret and selection the user left must stay where they were.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::MouseFocusReason:
        emit focusEntered();
        break;
    default:
        break;
    }
}

void jRichTextBox::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    // A window that hides or goes away takes the focus with it: its
    // dialog may be half destroyed then, and nothing is left to tell. A
    // window being hidden (its destructor hides it first) is marked hidden
    // before its focus goes, while it still counts as visible.
    const QWidget* top = window();
    if (top->isVisible() && !top->testAttribute(Qt::WA_WState_Hidden))
        emit focusLeft();
}

void jRichTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class goes first, so the word under the mouse is already selected when the signal
    // is raised.
    QTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

bool jRichTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    // Accepts data of any format, also what will not be inserted: otherwise Qt would drop a
    // picture before insertFromMimeData could raise pasteRefused.
    return source && !source->formats().isEmpty();
}

void jRichTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source)
        return;
    // Data offering both text and a picture is taken as its text; only data without text is
    // refused.
    if (!source->hasText() || source->text().isEmpty()) {
        // An object (a picture) is never taken into the text.
        QString kind = source->hasImage() ? QStringLiteral("Picture") : QStringLiteral("Object");
        for (const QString& f : source->formats()) {
            if (f.startsWith(QLatin1String("image/"))) {
                kind = QStringLiteral("Picture");
                break;
            }
        }
        emit pasteRefused(kind);
        return;
    }
    QString t = source->text();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (m_maxLength > 0) {
        // The selected text makes room as it is replaced: a limit of 10 with 9 characters, 2 of
        // them selected, leaves 3. Longer text is cut to fit rather than refused.
        const int32_t room = m_maxLength - (static_cast<int32_t>(text().size()) - selLength());
        t = t.left(std::max(0, room));
    }
    // Pasted text takes the format at the caret, whatever format it had at its source.
    insertAtSelection(t, textCursor().charFormat());
}
