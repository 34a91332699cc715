#include "widgets/controls/jFilteredText.h"

#include "core/collections/clsEventLock.h"
#include "texts/modL10.h"
#include "widgets/controls/modBasicControls.h"
#include "widgets/controls/modFilterSets.h"

#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QChar otherCase(QChar c)
{
    return c.isLower() ? c.toUpper() : c.toLower();
}

} // namespace

jFilteredText::jFilteredText(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtFilter);
    setFocusProxy(txtFilter);
    connect(txtFilter, &QLineEdit::textChanged, this, &jFilteredText::txtFilter_Change);
    connect(txtFilter, &QLineEdit::editingFinished, this, [this] {
        applyFilter();
        if (!m_queue->areEventsLocked())
            emit textChanged();
    });
}

jFilteredText::~jFilteredText() = default;

QString jFilteredText::filterText(const QString& text, const QString& allowed)
{
    if (allowed.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (allowed.contains(c))
            out += c;
        else if (isAsciiLetter(c) && allowed.contains(otherCase(c)))
            out += otherCase(c);
    }
    return out;
}

QString jFilteredText::getFilterCharacters() const
{
    if (m_type >= 1 && m_type <= modFilterSets::kLastType)
        return QString::fromLatin1(modFilterSets::kSets[m_type]);
    return m_filter;
}

void jFilteredText::setFilterType(int32_t type)
{
    m_type = type;
    if (type >= 1 && type <= modFilterSets::kLastType)
        m_filter = QString::fromLatin1(modFilterSets::kSets[type]);
    applyFilter();
}

void jFilteredText::setFilterString(const QString& allowed)
{
    QString s = allowed;
    if (s.trimmed().isEmpty()) {
        if (!getFilterCharacters().isEmpty())
            return;
        s = QString::fromLatin1(modFilterSets::kDigits);
    }
    if (m_type == 0) {
        m_filter = s;
        applyFilter();
    }
}

void jFilteredText::setText(const QString& text)
{
    txtFilter->setText(text);
}

QString jFilteredText::getText() const
{
    return txtFilter->text();
}

void jFilteredText::setMaxLength(int32_t length)
{
    txtFilter->setMaxLength(std::max(length, 0));
}

void jFilteredText::applyFilter()
{
    clsEventLock lock(m_queue);
    const QString text = txtFilter->text();
    const QString filtered = filterText(text, getFilterCharacters());
    if (filtered == text)
        return;
    const int start = txtFilter->selectionStart() >= 0 ? txtFilter->selectionStart() : txtFilter->cursorPosition();
    const int length = txtFilter->selectionLength();
    txtFilter->setText(filtered);
    txtFilter->setSelection(std::min<int>(start, filtered.size()), std::min<int>(length, filtered.size() - std::min<int>(start, filtered.size())));
}

void jFilteredText::txtFilter_Change()
{
    if (m_queue->areEventsLocked())
        return;
    applyFilter();
    if (!m_queue->areEventsLocked())
        emit textChanged();
}
