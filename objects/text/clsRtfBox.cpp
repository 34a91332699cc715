#include "objects/text/clsRtfBox.h"

#include "objects/richtext/modRTF.h"
#include "objects/text/modRunEdit.h"
#include "platform/rtf/rtfWriter.h"

#include <algorithm>

QString clsRtfBox::textRTF() const { return rtf::write(m_document); }

void clsRtfBox::setTextRTF(const QString& text)
{
    m_document = modRTF::loadRichText(text);
    // An empty box still has its paragraph, in the default format.
    if (m_document.paragraphs.isEmpty()) {
        rtf::Paragraph empty;
        empty.endFormat = modRTF::defaultFormat();
        m_document.paragraphs.push_back(empty);
    }
    m_start = 0;
    m_length = 0;
}

void clsRtfBox::setSelection(int32_t start, int32_t length)
{
    const int32_t n = m_document.length();
    m_start = std::clamp<int32_t>(start, 0, n);
    m_length = std::clamp<int32_t>(length, 0, n - m_start);
}

QString clsRtfBox::selText() const { return text().mid(m_start, m_length); }

void clsRtfBox::setSelText(const QString& text)
{
    const rtf::CharFormat format = modRunEdit::formatForInsert(m_document, m_start, m_length);
    modRunEdit::replaceRange(m_document, m_start, m_length, text, format);
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_start += static_cast<int32_t>(normalized.size() + normalized.count(QLatin1Char('\n')));
    m_length = 0;
    setSelection(m_start, 0);
}

rtf::SelectionFormat clsRtfBox::selFormat() const { return m_document.selectionFormat(m_start, m_length); }

void clsRtfBox::applyFormat(const std::function<void(rtf::CharFormat&)>& change)
{
    modRunEdit::changeFormat(m_document, m_start, m_length, change);
}
