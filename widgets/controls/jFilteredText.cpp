#include "widgets/controls/jFilteredText.h"

#include "core/collections/clsEventLock.h"
#include "core/helpers/modString.h"
#include "texts/modL10.h"
#include "widgets/controls/modBasicControls.h"
#include "widgets/controls/modFilterSets.h"

#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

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
    return modString::filterCharacters(text, allowed);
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
    modString::filterTextBoxCharacters(getFilterCharacters(), txtFilter);
}

void jFilteredText::txtFilter_Change()
{
    if (m_queue->areEventsLocked())
        return;
    applyFilter();
    if (!m_queue->areEventsLocked())
        emit textChanged();
}
