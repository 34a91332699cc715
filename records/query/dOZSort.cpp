/*
 * Edits a sort as grid rows, one criterion per row. initializeSortData turns criteria into cell
 * text and getSort turns the text back into codes, so the converters at the top must stay exact
 * inverses. The grid calls back into makeEditor and commitEditor for its cells, and a Combine
 * choice committed there can add or remove rows. isInputValid also writes to the grid, so a sort
 * taken after it can differ from one taken before.
 */
#include "records/query/dOZSort.h"

#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/command/clsZDOCommand.h"
#include "records/query/jCriteriaGrid.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modMSGDB.h"
#include "widgets/controls/modTwips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

namespace {

// Grid column numbers; they must match the order of the headings passed to jCriteriaGrid in the
// constructor.
constexpr int kField = 0, kOrder = 1, kCombine = 2;
// Room for the three columns and a few rows, whatever the host makes of it.
constexpr int kMinWidthTwips = 7590, kMinHeightTwips = 2400;

QString orderText(int32_t order)
{
    if (order == 1)
        return QStringLiteral("Ascending");
    return order == 2 ? QStringLiteral("Descending") : QString();
}

int32_t orderOf(const QString& text)
{
    if (text == QLatin1String("Ascending"))
        return 1;
    return text == QLatin1String("Descending") ? 2 : 0;
}

QString combineText(int32_t op)
{
    if (op == 1)
        return modCaptionsCommon::getCaptionEnd();
    return op == 2 ? modCaptionsCommon::getCaptionAnd() : QString();
}

int32_t combineOf(const QString& text)
{
    // The empty test comes first because an empty caption would otherwise make a blank cell count
    // as END.
    if (!text.isEmpty() && text == modCaptionsCommon::getCaptionEnd())
        return 1;
    return !text.isEmpty() && text == modCaptionsCommon::getCaptionAnd() ? 2 : 0;
}

} // namespace

dOZSort::dOZSort(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dOZSort"));
    setMinimumSize(modTwips::toPixels(kMinWidthTwips), modTwips::toPixels(kMinHeightTwips));
    chkSortFields = new QCheckBox(QStringLiteral("&Sort Fields"), this);
    chkSortFields->setObjectName(QStringLiteral("chkSortFields"));
    msgSortCriteria = new jCriteriaGrid({modCaptionsCommon::getCaptionSortOnField(), modCaptionsCommon::getCaptionSortingOrder(),
                                         modCaptionsCommon::getCaptionSortCombine()},
                                        this);
    msgSortCriteria->setObjectName(QStringLiteral("msgSortCriteria"));
    msgSortCriteria->setStretchColumns({kField, kOrder});
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(chkSortFields);
    top->addWidget(msgSortCriteria, 1);
    msgSortCriteria->makeEditor = [this](QWidget* p, int r, int c) { return makeEditor(p, r, c); };
    msgSortCriteria->commitEditor = [this](QWidget* e, int r, int c) { commitEditor(e, r, c); };
    connect(msgSortCriteria, &jCriteriaGrid::editing, this, &dOZSort::editModeChanged);
    connect(msgSortCriteria, &jCriteriaGrid::gridGotFocus, this, &dOZSort::flexGridGotFocus);
    connect(chkSortFields, &QCheckBox::toggled, msgSortCriteria, &QWidget::setEnabled);
    // The box starts unchecked and toggled fires only on a change, so the grid's first state has
    // to be set here.
    msgSortCriteria->setEnabled(false);
}

dOZSort::~dOZSort()
{
    // The grid is a child, destroyed by the QWidget base after this destructor has run. Its
    // callbacks capture this and its signals lead here, so both are cut while the object is still
    // whole.
    msgSortCriteria->releaseHost(this);
}

void dOZSort::initializeSortData(clsZDOCommand* command, const clsZDOSort* sort)
{
    m_command = command;
    const ZDOXColumnListPtr all = command ? command->getZDOXColumnList() : nullptr;
    m_columns = all ? all->getSortColumnList() : std::make_shared<clsZDOXColumnList>();
    // Without a sort only the command and the column choices change; rows and check box stay as
    // they were.
    if (!sort)
        return;
    const clsZDOSortCriteriaList* list = sort->getSortCriteriaList();
    const int n = list->getNumberOfSortCriteria();
    msgSortCriteria->clearContents();
    // The grid keeps at least one row, so an empty sort shows one blank row to fill in.
    msgSortCriteria->setCriteriaRows(n);
    for (int i = 1; i <= n; ++i)
        if (const clsZDOSortCriteria* c = list->getSortCriteria(i)) {
            msgSortCriteria->setCell(i - 1, kField, c->getColumnName());
            msgSortCriteria->setCell(i - 1, kOrder, orderText(c->getSortOrder()));
            msgSortCriteria->setCell(i - 1, kCombine, combineText(c->getLogicalOperation()));
        }
    chkSortFields->setChecked(sort->getSortOption() != 0);
    // setChecked emits nothing when the state is unchanged, so the grid is brought into line
    // explicitly.
    msgSortCriteria->setEnabled(chkSortFields->isChecked());
}

std::unique_ptr<clsZDOSort> dOZSort::getSort() const
{
    auto sort = std::make_unique<clsZDOSort>();
    sort->setSortOption(chkSortFields->isChecked() ? 1 : 0);
    for (int r = 0; r < msgSortCriteria->rowCount(); ++r) {
        clsZDOSortCriteria c;
        c.setColumnName(msgSortCriteria->cellText(r, kField));
        c.setSortOrder(orderOf(msgSortCriteria->cellText(r, kOrder)));
        c.setLogicalOperation(combineOf(msgSortCriteria->cellText(r, kCombine)));
        sort->getSortCriteriaList()->addSortCriteria(&c);
    }
    return sort;
}

bool dOZSort::isInputValid()
{
    if (!chkSortFields->isChecked())
        return true;
    // A single blank row means nothing was entered and gets its own message; a blank row among
    // others is refused below as an invalid criterion.
    if (msgSortCriteria->rowCount() == 1 && msgSortCriteria->isRowEmpty(0)) {
        modMSGDB::showIncompleteSortMessage();
        return false;
    }
    for (int r = 0; r < msgSortCriteria->rowCount(); ++r) {
        if (msgSortCriteria->cellText(r, kField).isEmpty() || msgSortCriteria->cellText(r, kOrder).isEmpty()) {
            modMSGDB::showInvalidSortCriteriaMessage();
            return false;
        }
        // A blank Combine cell becomes END. This is written to the grid before getSort reads it,
        // so the checks below and a later getSort see the same text.
        if (msgSortCriteria->cellText(r, kCombine).isEmpty())
            msgSortCriteria->setCell(r, kCombine, combineText(1));
    }
    auto sort = getSort();
    clsZDOSortCriteriaList* list = sort->getSortCriteriaList();
    if (!list->isSortCriteriaValid(m_columns.get())) {
        if (!list->peekErrorMessage().isEmpty())
            modCaptionsCommon::showDataErrorText(list->readErrorMessage());
        return false;
    }
    // The command is asked only over an open connection; without one the column check above
    // decides alone.
    if (m_command && m_command->getActiveConnection() && m_command->getActiveConnection()->isConnectionOpen()
        && !m_command->isSortValid(sort.get())) {
        if (!m_command->peekErrorMessage().isEmpty())
            modCLShare::showMessage(m_command->readErrorMessage(), mb::Exclamation | mb::OKOnly, QString(), false);
        else
            modMSGDB::showSortNotAppliedMessage();
        return false;
    }
    return true;
}

QWidget* dOZSort::makeEditor(QWidget* parent, int, int column)
{
    switch (column) {
    case kField: {
        QStringList names{QString()};
        // Columns count from 1. m_columns is null until initializeSortData has run, which leaves
        // just the blank entry.
        for (int32_t i = 1; m_columns && i <= m_columns->getNumberOfColumns(); ++i)
            if (const clsZDOXColumn* c = m_columns->getColumnAtIndex(i))
                names << c->getColumnName();
        QComboBox* list = jCriteriaGrid::makeList(parent, names);
        list->setObjectName(QStringLiteral("cboFieldNames"));
        return list;
    }
    case kOrder: {
        QComboBox* list = jCriteriaGrid::makeList(parent, QStringList{QString(), orderText(1), orderText(2)});
        list->setObjectName(QStringLiteral("cboSortOrder"));
        return list;
    }
    case kCombine: {
        // The codes travel as item data, so commitEditor can recognise AND by its 2 without
        // comparing captions.
        QComboBox* list = jCriteriaGrid::makeList(parent, {{QString(), 0}, {combineText(1), 1}, {combineText(2), 2}});
        list->setObjectName(QStringLiteral("cboLogicalOperator"));
        return list;
    }
    default: return nullptr;
    }
}

void dOZSort::commitEditor(QWidget* editor, int row, int column)
{
    auto* list = qobject_cast<QComboBox*>(editor);
    if (!list)
        return;
    msgSortCriteria->setCell(row, column, list->currentText());
    if (column != kCombine)
        return;
    // AND needs a row after it: chosen in row 0 of a one-row grid, 1 >= 1 holds and the grid grows
    // to 2 rows. Rows already below are kept.
    if (list->currentData().toInt() == 2) {
        if (row + 1 >= msgSortCriteria->rowCount())
            msgSortCriteria->setRowCount(row + 2);
    } else {
        // END or blank makes this the last criterion: in row 1 of four, the count becomes 2 and
        // rows 2 and 3 are dropped with their contents.
        msgSortCriteria->setRowCount(row + 1);
    }
}
