/*
 * Presents three rule editors as one by stacking them and forwarding to the page on top. Reading
 * and writing a rule go to the current page alone, while enabling and frequency visibility go to
 * all three. The page must be chosen before a rule is written or read, since switching carries no
 * values from one editor to another.
 */
#include "records/format/jAutoUpdateByEntryType.h"

#include <QStackedWidget>
#include <QVBoxLayout>

jAutoUpdateByEntryType::jAutoUpdateByEntryType(QWidget* parent) : jAutoUpdateEditor(parent)
{
    setObjectName(QStringLiteral("jAutoUpdateByEntryType"));
    // Each editor brings its own every-N line.
    jAutoUpdateSerializeOn1->hide();
    m_stack = new QStackedWidget(this);
    jAUText = new jAutoUpdateText(m_stack);
    jAUText->setObjectName(QStringLiteral("jAUText"));
    jAUNumeric = new jAutoUpdateNumeric(m_stack);
    jAUNumeric->setObjectName(QStringLiteral("jAUNumeric"));
    jAUDateTime = new jAutoUpdateDateTime(m_stack);
    jAUDateTime->setObjectName(QStringLiteral("jAUDateTime"));
    // The first page added becomes current, so current() is valid, and is the text editor, before
    // a type is chosen.
    m_stack->addWidget(jAUText);
    m_stack->addWidget(jAUNumeric);
    m_stack->addWidget(jAUDateTime);
    rows()->addWidget(m_stack);
}

// Positions 1 and 2 have their own editors; anything else, such as 3, 4 or -1 for no selection,
// falls back to text.
void jAutoUpdateByEntryType::showAutoUpdateControlForType(int32_t position)
{
    m_stack->setCurrentWidget(position == 1 ? static_cast<QWidget*>(jAUNumeric)
                              : position == 2 ? static_cast<QWidget*>(jAUDateTime)
                                              : static_cast<QWidget*>(jAUText));
}

jAutoUpdateEditor* jAutoUpdateByEntryType::current() const
{
    // The unchecked cast holds only while each page of the stack is a jAutoUpdateEditor.
    return static_cast<jAutoUpdateEditor*>(m_stack->currentWidget());
}

void jAutoUpdateByEntryType::writeValuesToUI(const clsZDOAutoFieldUpdate* rule) { current()->writeValuesToUI(rule); }

void jAutoUpdateByEntryType::readValuesFromUI(clsZDOAutoFieldUpdate* rule) const { current()->readValuesFromUI(rule); }

void jAutoUpdateByEntryType::setEnabled(bool enabled)
{
    // Hidden editors are included so that a later page switch shows the same state.
    for (jAutoUpdateEditor* e : {static_cast<jAutoUpdateEditor*>(jAUText), static_cast<jAutoUpdateEditor*>(jAUNumeric),
                                 static_cast<jAutoUpdateEditor*>(jAUDateTime)})
        e->setEnabled(enabled);
}

void jAutoUpdateByEntryType::setUpdateDBFrequencyUIVisibility(bool visible)
{
    for (jAutoUpdateEditor* e : {static_cast<jAutoUpdateEditor*>(jAUText), static_cast<jAutoUpdateEditor*>(jAUNumeric),
                                 static_cast<jAutoUpdateEditor*>(jAUDateTime)})
        e->setUpdateDBFrequencyUIVisibility(visible);
}
