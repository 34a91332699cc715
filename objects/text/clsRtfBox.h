#pragma once
// The scratch rich-text box of the model: a text held as runs with a
// selection, answering the rich-text box operations without any window.
// Made for one use; any number may be open at once.
#include "objects/text/infRichTextBox.h"

class clsRtfBox : public infRichTextBox {
public:
    clsRtfBox() = default;
    explicit clsRtfBox(const QString& text) { setTextRTF(text); }

    QString text() const override { return m_document.plainText(); }
    QString textRTF() const override;
    void setTextRTF(const QString& text) override;
    int32_t selStart() const override { return m_start; }
    int32_t selLength() const override { return m_length; }
    void setSelection(int32_t start, int32_t length) override;
    QString selText() const override;
    void setSelText(const QString& text) override;
    rtf::SelectionFormat selFormat() const override;
    void applyFormat(const std::function<void(rtf::CharFormat&)>& change) override;

    const rtf::Document& document() const { return m_document; }

private:
    rtf::Document m_document;
    int32_t m_start = 0;
    int32_t m_length = 0;
};
