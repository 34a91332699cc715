/*
 * Filters typed text and text set by code through the one static filter(). Typing arrives by
 * textEdited, which setText does not raise, so onEdited never calls itself.
 */
#include "dialogs/barcode/jFilteredLine.h"

#include <QSignalBlocker>

namespace {
const QString kPunctuation = QStringLiteral("\"!%&'*+,-./:;<=>?_");
}

jFilteredLine::jFilteredLine(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &jFilteredLine::onEdited);
}

QString jFilteredLine::filter(const QString& text, int32_t filterType)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        // Any type other than 9 admits digits only.
        if (digit || (filterType == 9 && (letter || kPunctuation.contains(c))))
            out += c;
    }
    return out;
}

void jFilteredLine::setFilterType(int32_t type)
{
    m_filterType = type;
    setFilteredText(text());
}

void jFilteredLine::setFilteredText(const QString& text)
{
    const QSignalBlocker block(this);
    // Filtering comes before the cut, so rejected characters use up none of maxLength.
    setText(filter(text, m_filterType).left(maxLength()));
}

void jFilteredLine::onEdited(const QString& text)
{
    const QString kept = filter(text, m_filterType);
    if (kept != text) {
        // Typing "a" after "12" gives length 3 and cursor 3; one character is dropped, so the
        // cursor returns to 2.
        const int cursor = cursorPosition() - static_cast<int>(text.size() - kept.size());
        const QSignalBlocker block(this);
        setText(kept);
        setCursorPosition(std::max(0, cursor));
    }
    emit changed();
}
