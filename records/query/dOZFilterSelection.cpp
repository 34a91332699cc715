/*
 * Offers saved filters by name in a combo box and lets a dialog behind the button change the list
 * itself. initializeUI must run first, since it supplies the command and the list that the dialog
 * works on. Both it and a dialog call that returns true refill the box through fill(), which
 * records the resulting name in m_lastSelected. User picks are compared with that name, so
 * filterChanged goes out only for a real change, while a changed list is reported by listModified
 * instead.
 */
#include "records/query/dOZFilterSelection.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "records/query/modFilterDialogs.h"
#include "texts/modL10.h"
#include "widgets/lists/modListControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

dOZFilterSelection::dOZFilterSelection(QWidget* parent) : QWidget(parent), m_filling(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("dOZFilterSelection"));
    cboFilterList = new QComboBox(this);
    cboFilterList->setObjectName(QStringLiteral("cboFilterList"));
    modL10::setDoNotTranslate(cboFilterList);
    cboFilterList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboFilterList->setMinimumContentsLength(16);
    cmdShowFilterList = new QToolButton(this);
    cmdShowFilterList->setObjectName(QStringLiteral("cmdShowFilterList"));
    cmdShowFilterList->setText(QStringLiteral("..."));
    modL10::setDoNotTranslate(cmdShowFilterList);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(cboFilterList, 1);
    row->addWidget(cmdShowFilterList);
    connect(cboFilterList, &QComboBox::activated, this, &dOZFilterSelection::cboFilterList_Click);
    connect(cmdShowFilterList, &QToolButton::clicked, this, &dOZFilterSelection::cmdShowFilterList_Click);
}

dOZFilterSelection::~dOZFilterSelection() = default;

void dOZFilterSelection::setKvqAllowModification(bool allow)
{
    m_allowModification = allow;
    cmdShowFilterList->setVisible(allow);
}

void dOZFilterSelection::initializeUI(clsZDOCommand* command, const clsItemDescList* list, const QString& name,
                                      bool includeNone)
{
    m_command = command;
    const clsItemDescList empty;
    m_list.assignObject(list ? *list : empty);
    m_includeNone = includeNone;
    m_lastSelected.clear();
    fill(name);
}

void dOZFilterSelection::fill(const QString& name)
{
    // Held until fill() returns, so cboFilterList_Click ignores anything the refill sets off.
    clsEventLock lock(m_filling);
    modListControls::fillBoxWithItemDescList(cboFilterList, &m_list, false, m_includeNone);
    // Saved filter names are unique without regard to case.
    if (!name.isEmpty())
        if (const int at = cboFilterList->findText(name, Qt::MatchFixedString); at >= 0)
            cboFilterList->setCurrentIndex(at);
    // Covers an empty name or one that is no longer listed; an empty box stays at -1.
    if (cboFilterList->currentIndex() < 0 && cboFilterList->count() > 0)
        cboFilterList->setCurrentIndex(0);
    m_lastSelected = getSelectedFilterName();
}

QString dOZFilterSelection::getSelectedFilterName() const
{
    if (!modListControls::isListIndexValid(cboFilterList))
        return QString();
    // Row 0 is the none entry only when m_includeNone is set; otherwise it is a real filter.
    if (cboFilterList->currentIndex() == 0 && m_includeNone)
        return QString();
    return cboFilterList->currentText();
}

void dOZFilterSelection::cboFilterList_Click()
{
    if (m_filling->areEventsLocked() || !modListControls::isListIndexValid(cboFilterList))
        return;
    const QString name = getSelectedFilterName();
    // activated also fires when the user picks the entry already shown.
    if (name == m_lastSelected)
        return;
    m_lastSelected = name;
    emit filterChanged(name);
}

void dOZFilterSelection::cmdShowFilterList_Click()
{
    const QString noted = getSelectedFilterName();
    if (!modFilterDialogs::showFilterListDialog(m_command, &m_list, noted, this))
        return;
    // If the noted filter is gone from the list, this falls back to the first entry. No
    // filterChanged follows, so a host has to take the new name from listModified.
    fill(noted);
    emit listModified(&m_list, getSelectedFilterName());
}
