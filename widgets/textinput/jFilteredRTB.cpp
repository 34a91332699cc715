/*
 * Keeps the plain text of a rich-text box within a character set and lets the user select and
 * delete a tag only as a whole. An edit reaches onTextChanged, which filters the text and then
 * reports it; a caret move reaches executeSelectionChange, which widens the selection to the tag
 * it touches and then reports that. The handlers share one event queue: while a clsEventLock is
 * held on it they raise no events, so the code can edit the box without answering itself. In RTF
 * mode the filter does nothing, and tags have their formats unified when the value is read.
 */
#include "widgets/textinput/jFilteredRTB.h"

#include "core/collections/clsEventLock.h"
#include "core/taggedtext/modTaggedField.h"
#include "objects/text/modCompositeText.h"
#include "objects/text/modRTB.h"
#include "widgets/textinput/modInputFilter.h"
#include "texts/modCaptionsCommon.h"

#include <QApplication>
#include <QClipboard>
#include <QResizeEvent>
#include <cmath>

namespace modTextInputTwips {

// An inch has 1440 twips, so 96 dpi gives 15 twips per pixel and 120 dpi gives 12. A null widget
// or a dpi of zero or less counts as 96.
double twipsPerPixel(const QWidget* widget)
{
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return 1440.0 / (dpi > 0 ? dpi : 96);
}

int toPixels(const QWidget* widget, double twips) { return static_cast<int>(std::ceil(twips / twipsPerPixel(widget) - 1e-9)); }

} // namespace modTextInputTwips

namespace {

// Keeps the low 24 bits only, so a negative value still yields a colour: -1 becomes 0xFFFFFF.
rtf::Color colorOf(int32_t c) { return static_cast<rtf::Color>(c) & 0xFFFFFFu; }

} // namespace

jFilteredRTB::jFilteredRTB(QWidget* parent)
    : QWidget(parent)
    , m_events(std::make_shared<clsEventQueue>())
{
    // The box is a child of this widget, so Qt deletes it with the parent and the destructor has
    // nothing to do.
    rtbFilter = new jRichTextBox(this);
    rtbFilter->setObjectName(QStringLiteral("rtbFilter"));
    setFocusProxy(rtbFilter);
    // A caption's access key gives the focus only to a buddy that takes
    // the focus itself; this frame does, and passes it on to its box.
    setFocusPolicy(rtbFilter->focusPolicy());
    setMinimumSize(modTextInputTwips::toPixels(this, kMinWidthTwips), modTextInputTwips::toPixels(this, kMinHeightTwips));
    resize(modTextInputTwips::toPixels(this, 1110), modTextInputTwips::toPixels(this, 465));
    setKvqScrollBars(0);
    setKvqMultiLine(false);
    setKvqBackColor(0xFFFFFF);
    rtbFilter->setText(QString());

    // Connected after the initial setters and the empty text above, so that none of those changes
    // reaches a handler.
    connect(rtbFilter, &QTextEdit::textChanged, this, &jFilteredRTB::onTextChanged);
    connect(rtbFilter, &QTextEdit::cursorPositionChanged, this, &jFilteredRTB::onSelectionChanged);
    connect(rtbFilter, &QTextEdit::selectionChanged, this, &jFilteredRTB::onSelectionChanged);
    connect(rtbFilter, &jRichTextBox::keyDownReport, this, &jFilteredRTB::executeKeyDown);
    connect(rtbFilter, &jRichTextBox::keyPressReport, this, &jFilteredRTB::onKeyPress);
    connect(rtbFilter, &jRichTextBox::pasteRefused, this, &jFilteredRTB::onPasteRefused);
    connect(rtbFilter, &jRichTextBox::focusEntered, this, &jFilteredRTB::onFocusEntered);
    connect(rtbFilter, &jRichTextBox::focusLeft, this, &jFilteredRTB::onFocusLeft);
    connect(rtbFilter, &jRichTextBox::doubleClicked, this, &jFilteredRTB::onDblClick);
}

jFilteredRTB::~jFilteredRTB() = default;

bool jFilteredRTB::eventsLocked() const { return m_events->areEventsLocked(); }

void jFilteredRTB::setKvqEnabled(bool enabled)
{
    setEnabled(enabled);
    rtbFilter->setEnabled(enabled);
    emit propertyChanged(QStringLiteral("kvqEnabled"));
}

void jFilteredRTB::setKvqLocked(bool locked)
{
    rtbFilter->setLocked(locked);
    emit propertyChanged(QStringLiteral("kvqLocked"));
}

void jFilteredRTB::setKvqFont(const QFont& font)
{
    rtbFilter->setFont(font);
    rtbFilter->QTextEdit::document()->setDefaultFont(font);
    emit propertyChanged(QStringLiteral("kvqFont"));
}

void jFilteredRTB::setKvqForeColor(int32_t color)
{
    m_foreColor = color;
    applyForeColor();
    emit propertyChanged(QStringLiteral("kvqForeColor"));
}

void jFilteredRTB::setKvqBackColor(int32_t color)
{
    m_backColor = color;
    QPalette p = rtbFilter->palette();
    const rtf::Color c = colorOf(color);
    // Red sits in the lowest byte and blue in the third: 0xFF8040 gives red 0x40, green 0x80 and
    // blue 0xFF.
    p.setColor(QPalette::Base, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    rtbFilter->setPalette(p);
    emit propertyChanged(QStringLiteral("kvqBackColor"));
}

// The value is a pair of bits: 1 allows the horizontal bar, 2 the vertical one, 3 both and 0
// neither.
void jFilteredRTB::setKvqScrollBars(int32_t bars)
{
    m_scrollBars = bars;
    rtbFilter->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    rtbFilter->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    emit propertyChanged(QStringLiteral("kvqScrollBars"));
}

// Only the wrapping changes here; what Enter does depends on m_isRTF in executeKeyDown.
void jFilteredRTB::setKvqMultiLine(bool multiLine)
{
    m_multiLine = multiLine;
    rtbFilter->setLineWrapMode(multiLine ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    emit propertyChanged(QStringLiteral("kvqMultiLine"));
}

// Takes no lock around the write, unlike setText, so the box's change signal can go on to the host
// as eveTextChanged.
void jFilteredRTB::setKvqText(const QString& text)
{
    rtbFilter->setText(text);
    applyInputFilter();
    emit propertyChanged(QStringLiteral("kvqText"));
}

void jFilteredRTB::setKvqTextRTF(const QString& text)
{
    rtbFilter->setTextRTF(text);
    applyInputFilter();
    emit propertyChanged(QStringLiteral("kvqTextRTF"));
}

void jFilteredRTB::setKvqToolTipText(const QString& text)
{
    rtbFilter->setToolTip(text);
    emit propertyChanged(QStringLiteral("kvqToolTipText"));
}

void jFilteredRTB::setKvqMaxLength(int32_t length)
{
    rtbFilter->setMaxLength(length < 0 ? 0 : length);
    emit propertyChanged(QStringLiteral("kvqMaxLength"));
}

void jFilteredRTB::setKvqAccessKeys(const QString& keys)
{
    m_accessKeys = keys;
    emit propertyChanged(QStringLiteral("kvqAccessKeys"));
}

void jFilteredRTB::setKvqAllowSCTag(bool allow)
{
    // Stored before filtering because applyInputFilter reads the flag; text already in the box is
    // judged by the new rule at once.
    m_allowSC = allow;
    applyInputFilter();
    emit propertyChanged(QStringLiteral("kvqAllowSCTag"));
}

void jFilteredRTB::setKvqAllowVFTag(bool allow)
{
    m_allowVF = allow;
    applyInputFilter();
    emit propertyChanged(QStringLiteral("kvqAllowVFTag"));
}

void jFilteredRTB::setKvqIsRTF(bool isRTF)
{
    m_isRTF = isRTF;
    // Set in both modes: RTF mode concerns how the code reads and writes the box, while rich
    // content from the user is still not accepted as such.
    rtbFilter->setAcceptRichText(false);
    applyInputFilter();
    emit propertyChanged(QStringLiteral("kvqIsRTF"));
}

void jFilteredRTB::setKvqInputCharset(int32_t number)
{
    m_inputCharset = number;
    // Set 0 keeps the characters of the set in force as the custom set.
    if (number != 0)
        m_charset = modInputFilter::getCharset(number);
    applyInputFilter();
    emit propertyChanged(QStringLiteral("kvqInputCharset"));
}

void jFilteredRTB::setKvqCustomCharset(const QString& charset)
{
    m_charset = charset;
    if (m_inputCharset == 0)
        applyInputFilter();
    emit propertyChanged(QStringLiteral("kvqCustomCharset"));
}

// Loads text without telling the host that it changed. The text is taken as RTF code or plain text
// by m_isRTF, so the mode must be set first. applyInputFilter takes a second lock on the same
// queue, so locks have to nest.
void jFilteredRTB::setText(const QString& text)
{
    clsEventLock lock(m_events);
    if (m_isRTF)
        rtbFilter->setTextRTF(text);
    else
        rtbFilter->setText(text);
    applyInputFilter();
}

QString jFilteredRTB::getText() const { return m_isRTF ? rtbFilter->textRTF() : rtbFilter->text(); }

bool jFilteredRTB::containsSCTags() const
{
    if (!m_allowSC)
        return false;
    int32_t first = 0;
    int32_t last = 0;
    // The search starts at position 1, and the bounds it finds are not used. In RTF mode it runs
    // over the RTF code, since that is what getText returns.
    return modTaggedField::findNextSCTag(getText(), 1, first, last);
}

// Unlike getText this may alter the box, because the tag formats are unified before the text is
// read.
QString jFilteredRTB::readValue()
{
    unifyTagFormats();
    return getText();
}

void jFilteredRTB::unifyTagFormats()
{
    if (!m_isRTF)
        return;
    clsEventLock lock(m_events);
    if (m_allowVF)
        modTaggedField::unifyFieldTagFormats(rtbFilter);
    if (m_allowSC)
        modTaggedField::unifySCTagFormats(rtbFilter);
}

// Only space, tab, carriage return and line feed count as white, so a no-break space makes the
// text not blank. If reading the text throws, the answer is blank.
bool jFilteredRTB::isBlank() const
{
    try {
        QString t = rtbFilter->text();
        const auto white = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
        while (!t.isEmpty() && white(t.front()))
            t.remove(0, 1);
        while (!t.isEmpty() && white(t.back()))
            t.chop(1);
        return t.isEmpty();
    } catch (...) {
        return true;
    }
}

// Replaces the current selection. No lock is held, so the new text goes through onTextChanged and
// is filtered and reported like typed text.
void jFilteredRTB::insertText(const QString& text) { rtbFilter->setSelText(text); }

void jFilteredRTB::clearText()
{
    rtbFilter->setSelection(0, static_cast<int32_t>(rtbFilter->text().size()));
    rtbFilter->setSelText(QString());
}

void jFilteredRTB::applyInputFilter()
{
    if (m_isRTF)
        return;
    clsEventLock lock(m_events);
    const QString plain = rtbFilter->text();
    // Read before setText, and passed on so that the filter can adjust both: if it drops one
    // character before a caret at 3, the caret comes back as 2.
    int32_t start = rtbFilter->selStart();
    int32_t length = rtbFilter->selLength();
    const QString filtered =
        modInputFilter::filterTextKeepingSelection(plain, m_charset, m_allowSC, m_allowVF, start, length);
    // Leaving here when nothing was filtered out spares the box a rewrite at each accepted
    // keystroke.
    if (filtered == plain)
        return;
    rtbFilter->setText(filtered);
    // The caret stays after the same character of the user's text.
    rtbFilter->setSelection(start, length);
}

void jFilteredRTB::applyForeColor()
{
    if (rtbFilter->text().isEmpty() && m_isRTF)
        return;
    // Held so that the recolouring is no change of text or selection.
    clsEventLock lock(m_events);
    const int32_t start = rtbFilter->selStart();
    const int32_t length = rtbFilter->selLength();
    const rtf::Color color = colorOf(m_foreColor);
    rtbFilter->setDefaultColor(color);
    // The format is applied to the selection, so everything is selected first and the user's own
    // range is put back afterwards.
    modRTB::selectAll(rtbFilter);
    rtbFilter->applyFormat([color](rtf::CharFormat& f) { f.color = color; });
    rtbFilter->setSelection(start, length);
}

void jFilteredRTB::onTextChanged()
{
    if (eventsLocked())
        return;
    if (rtbFilter->embeddedObjectCount() > 0) {
        const QString kind = rtbFilter->embeddedObjectType(0);
        if (QApplication::clipboard()->text().isEmpty())
            modCaptionsCommon::showOLEPasteNotSupportedMessage(kind);
        // Removing the object changes the text again; the lock keeps that change from running this
        // handler a second time.
        clsEventLock lock(m_events);
        rtbFilter->removeEmbeddedObject(0);
    }
    applyInputFilter();
    if (!eventsLocked())
        emit eveTextChanged(rtbFilter);
}

void jFilteredRTB::onPasteRefused(const QString& objectType)
{
    if (!eventsLocked())
        modCaptionsCommon::showOLEPasteNotSupportedMessage(objectType);
}

void jFilteredRTB::onSelectionChanged()
{
    const int32_t start = rtbFilter->selStart();
    const int32_t length = rtbFilter->selLength();
    // Qt reports a caret move and a selection change of one edit apart.
    if (start == m_lastStart && length == m_lastLength)
        return;
    executeSelectionChange();
}

// Called directly, it skips the comparison made in onSelectionChanged and so reports even when
// nothing has moved. In a locked box any selection becomes the whole text.
void jFilteredRTB::executeSelectionChange()
{
    if (eventsLocked())
        return;
    {
        // The inner block must end before raiseSelectionChanged is called: that method returns at
        // once while a lock is held, and the host would never hear of the selection.
        clsEventLock lock(m_events);
        if (rtbFilter->isLocked())
            rtbFilter->setSelection(0, static_cast<int32_t>(rtbFilter->text().size()));
        else
            expandSelectionToTags();
    }
    // Recorded after the widening, so the second signal of one edit is recognised. A caret at 5 in
    // a tag that starts at 3 and is 6 long is stored as 3 and 6; a later signal with 3 and 6 ends
    // in onSelectionChanged.
    m_lastStart = rtbFilter->selStart();
    m_lastLength = rtbFilter->selLength();
    raiseSelectionChanged();
}

void jFilteredRTB::raiseSelectionChanged()
{
    if (eventsLocked())
        return;
    // Held during the signal so that a host that moves the selection in its handler does not set
    // off another round.
    clsEventLock lock(m_events);
    emit eveSelectionChanged(rtbFilter);
}

// Variable-field tags are tried first, and special-character tags only if none was found. The
// answer tells whether the selection now covers a tag.
bool jFilteredRTB::expandSelectionToTags()
{
    clsEventLock lock(m_events);
    if (m_allowVF && modCompositeText::expandSelectionToVFTag(rtbFilter))
        return true;
    if (m_allowSC)
        return modTaggedField::expandSelectionToSCTag(rtbFilter);
    return false;
}

// Runs before the box handles the key, so that the key then deletes the whole tag. With "[[x]]"
// starting at 4 and the caret at 4, looking forward moves the caret to 5, inside the tag, and the
// selection grows to start 4, length 5. Without an allowed tag there, the caret returns to where
// it was. An existing selection is left alone.
void jFilteredRTB::selectTagForDeletion(bool forward)
{
    if (rtbFilter->selLength() != 0)
        return;
    clsEventLock lock(m_events);
    const int32_t s = rtbFilter->selStart();
    const int32_t moved = forward ? s + 1 : s - 1;
    // Stops looking back from the start of the text, where moved is -1, and looking forward from
    // its end.
    if (moved < 0 || moved > rtbFilter->text().size())
        return;
    rtbFilter->setSelection(moved, 0);
    if (modTaggedField::isSelectionInTag(rtbFilter) && expandSelectionToTags())
        return;
    rtbFilter->setSelection(s, 0);
}

// Both arguments are references, so a change made here or by the host goes back to the caller. In
// plain mode code 13 is set to 0 even while events are locked, and eveKeyDown then carries that 0.
// Any shift value other than 0 skips the tag selection.
void jFilteredRTB::executeKeyDown(int16_t& keyCode, int16_t& shift)
{
    if (shift == 0) {
        if (keyCode == 13) {
            if (!m_isRTF) {
                keyCode = 0;
                if (!eventsLocked())
                    emit eveEnterPressed();
            }
        } else if (keyCode == 8) {
            selectTagForDeletion(false);
        } else if (keyCode == 46) {
            selectTagForDeletion(true);
        }
    }
    if (!eventsLocked())
        emit eveKeyDown(rtbFilter, keyCode, shift);
}

void jFilteredRTB::onKeyPress(QChar& character)
{
    // Letters take the case the set holds; nothing is refused here.
    const QChar folded = modInputFilter::filterCharacter(character, m_charset);
    // A null answer leaves the character as typed; the filter run from onTextChanged then decides
    // about it.
    if (!folded.isNull())
        character = folded;
}

void jFilteredRTB::onFocusEntered()
{
    if (!m_isRTF)
        rtbFilter->setSelection(0, static_cast<int32_t>(rtbFilter->text().size()));
}

// Raises eveTextChanged even if nothing was edited, so hosts must not take it as proof of a
// change. The filter writes under its own lock, which makes this signal the one that tells them of
// text it altered.
void jFilteredRTB::onFocusLeft()
{
    applyInputFilter();
    if (!eventsLocked())
        emit eveTextChanged(rtbFilter);
}

void jFilteredRTB::onDblClick()
{
    if (!eventsLocked())
        emit eveDblClick(rtbFilter);
}

void jFilteredRTB::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rtbFilter->setGeometry(0, 0, width(), height());
}

void jFilteredRTB::readProperties(const QVariantMap& bag)
{
    const auto value = [&bag](const char* key, const QVariant& fallback) {
        // A key absent from the bag yields the fallback. These fallbacks must match those in
        // writeProperties, which leaves out values equal to them.
        return bag.value(QString::fromLatin1(key), fallback);
    };
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    setKvqEnabled(value("kvqEnabled", true).toBool());
    setKvqLocked(value("kvqLocked", false).toBool());
    setKvqFont(value("kvqFont", ambient).value<QFont>());
    setKvqForeColor(value("kvqForeColor", 0).toInt());
    setKvqBackColor(value("kvqBackColor", 0xFFFFFF).toInt());
    setKvqScrollBars(value("kvqScrollBars", 0).toInt());
    setKvqMultiLine(value("kvqMultiLine", false).toBool());
    setKvqText(value("kvqText", QString()).toString());
    setKvqTextRTF(value("kvqTextRTF", QString()).toString());
    setKvqToolTipText(value("kvqToolTipText", QString()).toString());
    setKvqMaxLength(value("kvqMaxLength", 0).toInt());
    setKvqAccessKeys(value("kvqAccessKeys", QString()).toString());
    setKvqAllowSCTag(value("kvqAllowSCTag", false).toBool());
    setKvqAllowVFTag(value("kvqAllowVFTag", false).toBool());
    setKvqIsRTF(value("kvqIsRTF", false).toBool());
    setKvqInputCharset(value("kvqInputCharset", 17).toInt());
    setKvqCustomCharset(value("kvqCustomCharset", QString()).toString());
}

void jFilteredRTB::writeProperties(QVariantMap& bag) const
{
    const auto put = [&bag](const char* key, const QVariant& v, const QVariant& fallback) {
        // A value equal to its fallback is not stored: an input charset of 17 leaves no entry, and
        // readProperties supplies 17 again.
        if (v != fallback)
            bag.insert(QString::fromLatin1(key), v);
    };
    // The font is compared with the parent's, so a control that uses its parent's font stores none
    // and takes the font of whichever parent it has when read back.
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    put("kvqEnabled", getKvqEnabled(), true);
    put("kvqLocked", getKvqLocked(), false);
    put("kvqFont", getKvqFont(), ambient);
    put("kvqForeColor", getKvqForeColor(), 0);
    put("kvqBackColor", getKvqBackColor(), 0xFFFFFF);
    put("kvqScrollBars", getKvqScrollBars(), 0);
    put("kvqMultiLine", getKvqMultiLine(), false);
    put("kvqText", getKvqText(), QString());
    put("kvqTextRTF", getKvqTextRTF(), QString());
    put("kvqToolTipText", getKvqToolTipText(), QString());
    put("kvqMaxLength", getKvqMaxLength(), 0);
    put("kvqAccessKeys", getKvqAccessKeys(), QString());
    put("kvqAllowSCTag", getKvqAllowSCTag(), false);
    put("kvqAllowVFTag", getKvqAllowVFTag(), false);
    put("kvqIsRTF", getKvqIsRTF(), false);
    put("kvqInputCharset", getKvqInputCharset(), 17);
    put("kvqCustomCharset", getKvqCustomCharset(), QString());
}
