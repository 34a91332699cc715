/*
 * Sends lists, columns and rows to both stacked controls, so that either can come up with the
 * current record; the preview's layout, document and key column go to the view control alone.
 * Columns go in before the row, since new columns drop a row still waiting in a hidden control. A
 * changed action then swaps the stack's current widget, which alone tells which control is active.
 */
#include "records/editor/jRecordData.h"

#include "records/editor/jRecordModify.h"
#include "records/editor/jRecordView.h"

#include <QStackedLayout>

jRecordData::jRecordData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jRecordData1"));
    jrmRecordsControl = new jRecordModify(this);
    jrvRecordsControl = new jRecordView(this);
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(jrmRecordsControl);
    m_stack->addWidget(jrvRecordsControl);
    // Matches m_action's initial ActionView: an equal action returns early, so another start
    // widget would stay up.
    m_stack->setCurrentWidget(jrvRecordsControl);
    connect(jrmRecordsControl, &jRecordModify::dropDownListsChanged, this, [this] {
        // The lists are shared: the view control's drop-downs show the entry too.
        jrvRecordsControl->refillLists();
        emit dropDownListsChanged();
    });
}

void jRecordData::setDropDownLists(std::shared_ptr<clsDropDownLists> lists)
{
    // Copied here and moved only in the second call; the other way round this control would get
    // null.
    jrmRecordsControl->setDropDownLists(lists);
    jrvRecordsControl->setDropDownLists(std::move(lists));
}

void jRecordData::setColumns(const QStringList& columns,
                             std::shared_ptr<const std::vector<clsZDOColumnAttributes>> attributes,
                             const QStringList& pictureColumns, const QHash<QString, int32_t>& columnTypes)
{
    jrmRecordsControl->setColumns(columns, attributes, pictureColumns, columnTypes);
    jrvRecordsControl->setColumns(columns, std::move(attributes), pictureColumns, columnTypes);
}

void jRecordData::setStoredPlaces(bool on)
{
    jrmRecordsControl->setStoredPlaces(on);
    jrvRecordsControl->setStoredPlaces(on);
}

bool jRecordData::usesStoredPlaces() const
{
    return jrmRecordsControl->usesStoredPlaces();
}

void jRecordData::setRecordView(clsZDORecordView* view)
{
    jrvRecordsControl->setRecordView(view);
}

void jRecordData::setDocument(const DocumentPtr& document)
{
    jrvRecordsControl->setDocument(document);
}

void jRecordData::setKeyColumn(const QString& column)
{
    jrvRecordsControl->setKeyColumn(column);
}

void jRecordData::showRow(const clsKeyedTable::Row* row, const QStringList& columns)
{
    // A hidden control keeps a copy of the row, or notes that it was null, until it is shown.
    jrmRecordsControl->showRow(row, columns);
    jrvRecordsControl->showRow(row, columns);
}

void jRecordData::reconfigureUIForRecordAction(int32_t action)
{
    if (action == m_action)
        return;
    m_action = action;
    // From 0 (add) to 1 (modify) the widget stays the same; only a step to or from 2 swaps
    // controls.
    setActiveRecordControl(action == ActionView ? static_cast<jRecordItemHost*>(jrvRecordsControl)
                                                : static_cast<jRecordItemHost*>(jrmRecordsControl));
}

jRecordItemHost* jRecordData::activeControl() const
{
    return static_cast<jRecordItemHost*>(m_stack->currentWidget());
}

void jRecordData::setActiveRecordControl(jRecordItemHost* control)
{
    // A picture copied in one mode can be pasted in the other.
    if (control != activeControl())
        control->setCopiedImage(activeControl()->getCopiedImage());
    // Comes last: activeControl() reads the stack, so after the switch the outgoing control's
    // picture could not be fetched.
    m_stack->setCurrentWidget(control);
}

void jRecordData::showHideDocumentPreview(bool show)
{
    jrvRecordsControl->showDocumentPreview(show);
}
