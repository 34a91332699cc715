#pragma once
// The rich-text box of the input controls: a QTextEdit that answers the
// rich-text box operations of the text code (plain text with CR LF breaks,
// RTF through the run model, a selection counted in that plain text) and
// reports keys the way the controls handle them: key-down with the
// keyboard's key code and modifier state (1 Shift, 2 Ctrl, 4 Alt), which a
// handler may set to 0 to swallow the key, and the typed character, which a
// handler may replace. Pastes insert text only: a paste without text is
// refused and reported (pasteRefused) with its kind of object.
#include "objects/text/infRichTextBox.h"

#include <QTextEdit>
#include <cstdint>

class QMimeData;
class QTextCharFormat;

class jRichTextBox : public QTextEdit, public infRichTextBox {
    Q_OBJECT
public:
    explicit jRichTextBox(QWidget* parent = nullptr);

    QString text() const override;
    QString textRTF() const override;
    void setTextRTF(const QString& text) override;
    int32_t selStart() const override;
    int32_t selLength() const override;
    void setSelection(int32_t start, int32_t length) override;
    QString selText() const override;
    void setSelText(const QString& text) override;
    rtf::SelectionFormat selFormat() const override;
    void applyFormat(const std::function<void(rtf::CharFormat&)>& change) override;

    // The plain text in the box's own font; the caret goes to the start.
    void setText(const QString& text);
    // The content as the run model.
    rtf::Document document() const;
    void setDocument(const rtf::Document& document);

    // The colour of characters that have none of their own.
    void setDefaultColor(rtf::Color color);
    rtf::Color defaultColor() const { return m_defaultColor; }
    // Read-only, with the selection still moved by mouse and keys.
    void setLocked(bool locked);
    bool isLocked() const { return isReadOnly(); }
    // 0 allows any length.
    void setMaxLength(int32_t length) { m_maxLength = length < 0 ? 0 : length; }
    // The focus goes on to the next control (or back to the previous one),
    // as Ctrl+Tab and Shift+Tab take it.
    void leaveBox(bool forward) { QWidget::focusNextPrevChild(forward); }
    int32_t maxLength() const { return m_maxLength; }

    // Embedded objects (pictures) in the text and their removal.
    int32_t embeddedObjectCount() const;
    QString embeddedObjectType(int32_t index) const;
    void removeEmbeddedObject(int32_t index);

    // The key code of the keyboard for a Qt key (0 for keys without one).
    static int16_t keyCodeOf(int key);
    static int16_t shiftStateOf(Qt::KeyboardModifiers modifiers);

signals:
    void keyDownReport(int16_t& keyCode, int16_t& shift);
    void keyPressReport(QChar& character);
    // The focus came from another control (Tab, a mnemonic or a click).
    void focusEntered();
    void focusLeft();
    void doubleClicked();
    void pasteRefused(const QString& objectType);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int32_t toDocumentPosition(int32_t boxPosition) const;
    int32_t toBoxPosition(int32_t documentPosition) const;
    bool roomFor(int32_t added) const;
    // Replaces the selection by the text (line breaks as LF) in the format;
    // the caret follows the text.
    void insertAtSelection(const QString& text, const QTextCharFormat& format);

    rtf::Color m_defaultColor = 0;
    int32_t m_maxLength = 0;
};
