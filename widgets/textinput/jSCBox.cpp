/*
 * Puts a link above a rich-text box and makes special-character tags in the box behave as single
 * units. The link's click fetches a tag from the dialog and inserts it over the selection; the
 * box's own signals drive the rest. The event queue is shared by the handlers: a held lock keeps
 * caret moves made by the code from being widened again and keeps textChanged and enterPressed
 * from being raised.
 */
#include "widgets/textinput/jSCBox.h"

#include "core/collections/clsEventLock.h"
#include "objects/text/modRTB.h"
#include "widgets/textinput/frmInsertSpecialChar.h"
#include "widgets/textinput/jFilteredRTB.h"
#include "widgets/textinput/jLinkLabel.h"
#include "texts/modCaptionsCommon.h"

#include <QApplication>
#include <QClipboard>
#include <QResizeEvent>

using modTextInputTwips::toPixels;

// resizeEvent uses both children, so they have to exist before a resize can be delivered. Caret
// moves and selection changes share one handler, since either can end up inside a tag.
jSCBox::jSCBox(QWidget* parent)
    : QWidget(parent)
    , m_events(std::make_shared<clsEventQueue>())
{
    jHyperLabel_SC = new jLinkLabel(QStringLiteral("Insert &Special Character"), this);
    jHyperLabel_SC->setObjectName(QStringLiteral("jHyperLabel_SC"));
    rtbSpecialChar = new jRichTextBox(this);
    rtbSpecialChar->setObjectName(QStringLiteral("rtbSpecialChar"));
    rtbSpecialChar->setLineWrapMode(QTextEdit::NoWrap);
    connect(jHyperLabel_SC, &QPushButton::clicked, this, &jSCBox::jHyperLabel_SC_Click);
    connect(rtbSpecialChar, &QTextEdit::cursorPositionChanged, this, &jSCBox::onSelectionChanged);
    connect(rtbSpecialChar, &QTextEdit::selectionChanged, this, &jSCBox::onSelectionChanged);
    connect(rtbSpecialChar, &QTextEdit::textChanged, this, &jSCBox::onTextChanged);
    connect(rtbSpecialChar, &jRichTextBox::keyDownReport, this, &jSCBox::onKeyDown);
    connect(rtbSpecialChar, &jRichTextBox::pasteRefused, this, &jSCBox::onPasteRefused);
    resize(toPixels(this, 3000), toPixels(this, 900));
}

jSCBox::~jSCBox() = default;

bool jSCBox::eventsLocked() const { return m_events->areEventsLocked(); }

void jSCBox::setEnabledState(bool enabled)
{
    rtbSpecialChar->setEnabled(enabled);
    jHyperLabel_SC->enableUI(enabled);
    emit propertyChanged(QStringLiteral("Enabled"));
}

void jSCBox::setKvqToolTipText(const QString& text)
{
    rtbSpecialChar->setToolTip(text);
    emit propertyChanged(QStringLiteral("kvqToolTipText"));
}

void jSCBox::insertText(const QString& text) { rtbSpecialChar->setSelText(text); }

QList<QWidget*> jSCBox::getControls() const { return {jHyperLabel_SC, rtbSpecialChar}; }

void jSCBox::jHyperLabel_SC_Click()
{
    const QString tag = modSpecialCharDialog::showInsertSpecialCharDialog(this);
    // Inserting an empty string would delete the current selection, so an empty answer leaves the
    // box untouched.
    if (!tag.isEmpty())
        insertText(tag);
}

void jSCBox::onSelectionChanged()
{
    if (eventsLocked())
        return;
    // Widening the selection makes the box signal again; the lock lets that nested call return at
    // once.
    clsEventLock lock(m_events);
    modTaggedField::expandSelectionToSCTag(rtbSpecialChar);
}

void jSCBox::onTextChanged()
{
    if (rtbSpecialChar->embeddedObjectCount() > 0) {
        const QString kind = rtbSpecialChar->embeddedObjectType(0);
        if (QApplication::clipboard()->text().isEmpty())
            modCaptionsCommon::showOLEPasteNotSupportedMessage(kind);
        rtbSpecialChar->removeEmbeddedObject(0);
    }
    if (!eventsLocked())
        emit textChanged(rtbSpecialChar->text());
}

void jSCBox::onPasteRefused(const QString& objectType) { modCaptionsCommon::showOLEPasteNotSupportedMessage(objectType); }

void jSCBox::onKeyDown(int16_t& keyCode, int16_t& shift)
{
    if (keyCode == 13) {
        keyCode = 0;
        if (!eventsLocked())
            emit enterPressed();
        return;
    }
    // With Shift held, or with a selection already made, the box handles the key without help.
    if ((keyCode != 8 && keyCode != 46) || (shift & 1) || rtbSpecialChar->selLength() != 0)
        return;
    clsEventLock lock(m_events);
    const int32_t s = rtbSpecialChar->selStart();
    // Probes the position the key would cross. In "a[[CR]]b" with the caret at 7, Backspace probes
    // 6, which lies in the tag; the tag is selected and the key, left unchanged, then deletes it.
    const int32_t moved = keyCode == 8 ? s - 1 : s + 1;
    if (moved < 0 || moved > rtbSpecialChar->text().size())
        return;
    rtbSpecialChar->setSelection(moved, 0);
    if (modTaggedField::isSelectionInSCTag(rtbSpecialChar) && modTaggedField::expandSelectionToSCTag(rtbSpecialChar))
        return;
    // No tag was crossed, so the caret goes back and the key removes one character as usual.
    rtbSpecialChar->setSelection(s, 0);
}

void jSCBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int linkHeight = jHyperLabel_SC->sizeHint().height();
    jHyperLabel_SC->setGeometry(0, 0, std::min(width(), jHyperLabel_SC->sizeHint().width()), linkHeight);
    const int top = linkHeight + toPixels(this, 90);
    rtbSpecialChar->setGeometry(0, top, width(), std::max(0, height() - toPixels(this, 345 + 90)));
}
