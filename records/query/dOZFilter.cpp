/*
 * Lets the user build a filter from rows of criteria or type it as SQL, and holds the result in
 * m_filter. m_option sets the use: 0 offers the Apply box, 1 treats the filter as applied, and 2
 * edits a join relation with a column on either side. The grid asks makeEditor for cell editors
 * and returns them through commitEditor, after which the grid is read again and the SQL shown is
 * rebuilt. m_filling is raised while code fills the controls, so that their handlers stand back.
 * isInputValid reads everything afresh and ends with a trial of the filter.
 */
#include "records/query/dOZFilter.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/command/clsZDOCommand.h"
#include "data/select/clsZDOSelectStatement.h"
#include "data/filter/modZDOMatch.h"
#include "data/types/modADODataTypes.h"
#include "records/query/jCriteriaGrid.h"
#include "records/query/modFilterLists.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCatalogue.h"
#include "texts/modErrorTextsKeys.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modQueryTextsKeys.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/controls/modBasicControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The grid's columns, in the order of the captions the constructor passes to it.
constexpr int kBegin = 0, kField = 1, kCondition = 2, kValue = 3, kEnd = 4, kCombine = 5;
// The ADO type of the row's column, kept on its Field cell.
constexpr int kTypeRole = Qt::UserRole + 1;
// Taken for a row whose type is 0, that is, with no known column. makeEditor and commitEditor must
// both use it, or a value would be committed as another kind than it was edited as.
constexpr int32_t kCharType = 129;
// Set on a parenthesis list the user picked an entry in.
constexpr const char* kChosen = "chosenByUser";

// Raises the counter while it lives and lowers it however the scope is left. A count lets locks
// nest: initializeFilterData takes it to 1, writeCriteriaToGrid inside it to 2 and back to 1, and
// the handlers stay quiet until the outer lock ends.
class FillLock {
public:
    // The prefix increment yields the counter itself, so the reference binds to the owner's member
    // and not to a copy.
    explicit FillLock(int& count) : m_count(++count) {}
    ~FillLock() { --m_count; }

private:
    int& m_count;
};

// The first entry is empty, followed by one to five signs, which makes six entries.
QStringList parentheses(QChar c)
{
    QStringList out{QString()};
    for (int n = 1; n <= 5; ++n)
        out << QString(n, c);
    return out;
}

} // namespace

dOZFilter::dOZFilter(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dOZFilter"));
    setMinimumSize(440, 180);
    chkApplyMatchCondition = new QCheckBox(QStringLiteral("Apply &Filter"), this);
    chkApplyMatchCondition->setObjectName(QStringLiteral("chkApplyMatchCondition"));
    chkApplyMatchCondition->setToolTip(QStringLiteral("Apply Filter Condition"));
    fraFilter = new QGroupBox(QStringLiteral("Match Condition"), this);
    fraFilter->setObjectName(QStringLiteral("fraFilter"));
    optSpecifyFilter = new QRadioButton(QStringLiteral("&Build SQL Expression"), fraFilter);
    optSpecifyFilter->setObjectName(QStringLiteral("optSpecifyFilter"));
    optUseCustomFilter = new QRadioButton(QStringLiteral("Specify SQL &Expression"), fraFilter);
    optUseCustomFilter->setObjectName(QStringLiteral("optUseCustomFilter"));
    jhlClearFilter = new jHyperLabel(fraFilter);
    jhlClearFilter->setObjectName(QStringLiteral("jhlClearFilter"));
    jhlClearFilter->setKvqText(QStringLiteral("Cle&ar Filter"));
    // Its shortcut reaches the link's keyboard button.
    jhlClearFilter->lblHyperText->setBuddy(jhlClearFilter->cmdAccessor);
    msgFilterCriteria = new jCriteriaGrid({modCaptionsCommon::getCaptionBegin(), modCaptionsCommon::getCaptionField(),
                                           modCaptionsCommon::getCaptionCondition(), modCaptionsCommon::getCaptionValue(),
                                           modCaptionsCommon::getCaptionEndColumn(), modCaptionsCommon::getCaptionCombine()},
                                          fraFilter);
    msgFilterCriteria->setObjectName(QStringLiteral("msgFilterCriteria"));
    txtBuiltSQLExpression = new QLineEdit(fraFilter);
    txtBuiltSQLExpression->setObjectName(QStringLiteral("txtBuiltSQLExpression"));
    txtBuiltSQLExpression->setReadOnly(true);
    txtBuiltSQLExpression->setToolTip(QStringLiteral("SQL Expression"));
    txtCustomFilter = new QPlainTextEdit(fraFilter);
    txtCustomFilter->setObjectName(QStringLiteral("txtCustomFilter"));
    txtCustomFilter->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    txtCustomFilter->setTabChangesFocus(true);
    txtCustomFilter->installEventFilter(this);

    auto* mode = new QHBoxLayout;
    mode->addWidget(optSpecifyFilter);
    mode->addWidget(optUseCustomFilter);
    mode->addStretch();
    mode->addWidget(jhlClearFilter);
    auto* frame = new QVBoxLayout(fraFilter);
    frame->addLayout(mode);
    frame->addWidget(msgFilterCriteria, 1);
    frame->addWidget(txtBuiltSQLExpression);
    frame->addWidget(txtCustomFilter, 1);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(chkApplyMatchCondition);
    top->addWidget(fraFilter, 1);

    msgFilterCriteria->setStretchColumns({kField, kCondition, kValue});
    msgFilterCriteria->makeEditor = [this](QWidget* p, int r, int c) { return makeEditor(p, r, c); };
    msgFilterCriteria->commitEditor = [this](QWidget* e, int r, int c) { commitEditor(e, r, c); };
    connect(msgFilterCriteria, &jCriteriaGrid::editing, this, &dOZFilter::editModeChanged);
    connect(msgFilterCriteria, &jCriteriaGrid::gridGotFocus, this, &dOZFilter::flexGridGotFocus);

    optSpecifyFilter->setChecked(true);
    // clicked is not emitted by setChecked, so showing a filter does not come through here.
    connect(chkApplyMatchCondition, &QCheckBox::clicked, this, [this] {
        if (m_filling)
            return;
        enableMatchConditionUI(chkApplyMatchCondition->isChecked() || m_option != 0);
        writeFilterOption();
    });
    for (QRadioButton* b : {optSpecifyFilter, optUseCustomFilter})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Changing between the two buttons emits toggled for the one going off and the one
            // coming on; the first is passed over, so the mode is handled once.
            if (m_filling || !on)
                return;
            showMode();
            writeFilterOption();
        });
    connect(txtCustomFilter, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_filling)
            m_filter.setCustomSQLFilter(txtCustomFilter->toPlainText());
    });
    connect(jhlClearFilter, &jHyperLabel::labelClicked, this, &dOZFilter::jhlClearFilter_Click);
    // Gives the widget a definite state before initializeFilterData is called: option 0, the
    // building mode, and a filter that is not applied.
    setKvqFilterUIOption(0);
    showMode();
    writeFilterOption();
}

dOZFilter::~dOZFilter()
{
    // The grid and the text box are children, deleted by the QWidget destructor after this body
    // has ended. By then the members used in the callbacks and in eventFilter are gone, so the
    // children are detached here.
    msgFilterCriteria->releaseHost(this);
    txtCustomFilter->removeEventFilter(this);
}

void dOZFilter::setKvqFilterUIOption(int32_t option)
{
    // A value outside 0 to 2 falls back to 0, so 3 and -1 both give the plain filter with its
    // Apply box.
    m_option = option < 0 || option > 2 ? 0 : option;
    chkApplyMatchCondition->setVisible(m_option == 0);
    optSpecifyFilter->setVisible(m_option != 2);
    optUseCustomFilter->setVisible(m_option != 2);
    jhlClearFilter->setVisible(m_option != 2);
    // In a join relation both cells of a row name columns, so the headings speak of a left and a
    // right one.
    if (m_option == 2) {
        msgFilterCriteria->horizontalHeaderItem(kField)->setText(modCaptionsCommon::getCaptionLeftColumn());
        msgFilterCriteria->horizontalHeaderItem(kValue)->setText(modCaptionsCommon::getCaptionRightColumn());
    }
}

void dOZFilter::initializeFilterData(clsZDOCommand* command, const clsZDOFilter* filter, int32_t uiOption,
                                     bool allowCustomSql)
{
    // The command is kept and not copied. Later edits and isInputValid use it again, so it must
    // stay alive as long as the widget is in use.
    m_command = command;
    m_allowCustom = allowCustomSql;
    // A copy is edited; the caller gets the result from getFilter and its own object is not
    // written to.
    if (filter)
        m_filter.assignObject(*filter);
    {
        // Without the lock, the radio buttons and the text box would write half-loaded states into
        // m_filter. The option is written once after the block instead.
        FillLock lock(m_filling);
        setKvqFilterUIOption(uiOption);
        if (command && uiOption == 2) {
            // A join relation: the first table's columns on the left, the
            // second's on the right, both named with their table.
            const QStringList& tables = command->getSelectStatement()->getSelectTableChoice()->getTableList();
            clsZDOSchema* schema = command->getActiveSchema();
            const auto columnsOf = [&](int index) {
                ZDOXColumnListPtr list;
                if (schema && index < tables.size())
                    list = schema->getZDOXColumnList(tables.at(index), true);
                // An empty list takes the place of a missing schema, table or column list. A
                // relation with a single table thus gets a right side without entries, and no
                // index past the end is read.
                return list ? list : std::make_shared<clsZDOXColumnList>();
            };
            m_left = columnsOf(0);
            m_right = columnsOf(1);
        } else if (command) {
            const ZDOXColumnListPtr all = command->getZDOXColumnList();
            m_left = all ? all->getFilterColumnList() : std::make_shared<clsZDOXColumnList>();
            m_right = std::make_shared<clsZDOXColumnList>();
        }
        // Follows the loading of the columns, because writeCriteriaToGrid looks up the type of
        // each criterion in m_left.
        if (filter)
            showFilter(*filter);
    }
    // Typed SQL is the set-up right's: without it the mode can be seen, not
    // chosen or changed.
    optUseCustomFilter->setEnabled(optUseCustomFilter->isEnabled() && m_allowCustom);
    txtCustomFilter->setReadOnly(!m_allowCustom);
    writeFilterOption();
}

void dOZFilter::showFilter(const clsZDOFilter& filter)
{
    // Options 1 and 2 hide the Apply box, so there the filter counts as applied whatever its
    // stored option says.
    const bool applies = filter.getFilterOption() != 0 || m_option != 0;
    chkApplyMatchCondition->setChecked(applies);
    // An applied filter tells its mode by its option, 2 being typed SQL. One that is not applied
    // has option 0, which tells no mode, so it is judged by whether it holds typed SQL.
    if (applies)
        (filter.getFilterOption() == 2 ? optUseCustomFilter : optSpecifyFilter)->setChecked(true);
    else
        (filter.getCustomSQLFilter().isEmpty() ? optSpecifyFilter : optUseCustomFilter)->setChecked(true);
    showMode();
    writeCriteriaToGrid(*filter.getFilterCriteriaList());
    txtCustomFilter->setPlainText(filter.getCustomSQLFilter());
    enableMatchConditionUI(applies);
}

// Gives 0 when the command, its connection or the address is missing.
int32_t dOZFilter::sourceType() const
{
    if (!m_command || !m_command->getActiveConnection() || !m_command->getActiveConnection()->getActiveAddress())
        return 0;
    return m_command->getActiveConnection()->getActiveAddress()->getDBType();
}

// 0 means that the Field cell has not been written or that its name was not found among the
// columns.
int32_t dOZFilter::rowType(int row) const
{
    const QTableWidgetItem* it = msgFilterCriteria->item(row, kField);
    return it ? it->data(kTypeRole).toInt() : 0;
}

void dOZFilter::writeCriteriaToGrid(const clsZDOFilterCriteriaList& list)
{
    // Also called from showFilter with a lock already held, which the counter allows.
    FillLock lock(m_filling);
    const int n = list.getNumberOfFilterCriteria();
    msgFilterCriteria->clearContents();
    msgFilterCriteria->setCriteriaRows(n);
    for (int i = 1; i <= n; ++i) {
        const clsZDOFilterCriteria* c = list.getFilterCriteria(i);
        if (!c)
            continue;
        // Criteria are counted from 1 and grid rows from 0.
        const int r = i - 1;
        // A name that m_left does not hold is still shown, with type 0, so a filter on a missing
        // column is not lost on loading.
        const clsZDOXColumn* column = m_left ? m_left->getColumn(c->getColumnName()) : nullptr;
        const int32_t type = column ? column->getColumnType() : 0;
        msgFilterCriteria->setCell(r, kBegin, c->getBegParenthesis());
        msgFilterCriteria->setCell(r, kField, c->getColumnName());
        // The table gives null for a cell never written, so the name has to go in before its type
        // can be attached.
        msgFilterCriteria->item(r, kField)->setData(kTypeRole, type);
        // The cell shows a text and stores the code beside it. readGrid takes the code, so the
        // wording of the text does not matter to the filter.
        msgFilterCriteria->setCell(r, kCondition, modFilterLists::compareMethodText(c->getCompareMethod()), c->getCompareMethod());
        const clsZDOColumnValue* v = c->getColumnValue();
        msgFilterCriteria->setCell(r, kValue, modFilterLists::valueToUI(v->getValueType(), v->getValue(), c->getCompareMethod(), type),
                                   v->getValue());
        msgFilterCriteria->setCell(r, kEnd, c->getEndParenthesis());
        msgFilterCriteria->setCell(r, kCombine, modFilterLists::logicalOperationText(c->getLogicalOperation()),
                                   c->getLogicalOperation());
    }
    refreshBuiltExpression();
}

// Tells which button is set, not which mode counts. Option 2 hides the buttons and works with the
// grid alone, so showMode, writeFilterOption and isInputValid add that test themselves.
bool dOZFilter::isCustomMode() const { return optUseCustomFilter->isChecked(); }

void dOZFilter::showMode()
{
    const bool custom = isCustomMode() && m_option != 2;
    msgFilterCriteria->setVisible(!custom);
    txtBuiltSQLExpression->setVisible(!custom);
    txtCustomFilter->setVisible(custom);
}

// Stores 0 for off, 1 for the grid and 2 for typed SQL. An unchecked Apply box gives 0 under
// option 0, while under option 1 the same box is passed over and the mode gives 1 or 2.
void dOZFilter::writeFilterOption()
{
    if (!chkApplyMatchCondition->isChecked() && m_option == 0)
        m_filter.setFilterOption(0);
    else
        m_filter.setFilterOption(isCustomMode() && m_option != 2 ? 2 : 1);
}

void dOZFilter::enableMatchConditionUI(bool enabled)
{
    msgFilterCriteria->setEnabled(enabled);
    optSpecifyFilter->setEnabled(enabled);
    // The right to type SQL is asked again here, or checking Apply would open the mode to a user
    // without it.
    optUseCustomFilter->setEnabled(enabled && m_allowCustom);
    txtCustomFilter->setEnabled(enabled);
    txtBuiltSQLExpression->setEnabled(enabled);
    jhlClearFilter->enableUI(enabled);
}

void dOZFilter::readGrid()
{
    clsZDOFilterCriteriaList* list = m_filter.getFilterCriteriaList();
    list->clearCriteriaList();
    const int rows = msgFilterCriteria->rowCount();
    // A lone empty row means no criteria, so the list stays empty and does not hold one blank
    // criterion.
    if (rows == 1 && msgFilterCriteria->isRowEmpty(0))
        return;
    // Blank rows among several are added too, so that grid row r stays criterion r + 1, which
    // isInputValid relies on.
    for (int r = 0; r < rows; ++r) {
        clsZDOFilterCriteria c;
        // A criterion starts with one parenthesis on each side: a row an
        // editor wrote keeps them until its Begin or End cell is chosen.
        bool written = false;
        for (int col = 0; col < msgFilterCriteria->columnCount() && !written; ++col)
            written = msgFilterCriteria->item(r, col) != nullptr;
        // A row without a single item takes the cell's text. A row where just the Field has been
        // chosen has items but none here, so it passes this by and keeps the criterion's default.
        if (!written || msgFilterCriteria->item(r, kBegin))
            c.setBegParenthesis(msgFilterCriteria->cellText(r, kBegin));
        if (!written || msgFilterCriteria->item(r, kEnd))
            c.setEndParenthesis(msgFilterCriteria->cellText(r, kEnd));
        c.setColumnName(msgFilterCriteria->cellText(r, kField));
        const QVariant method = msgFilterCriteria->cellStored(r, kCondition);
        // An invalid value would turn into 0 as a number, so a missing condition is given -1, the
        // code isInputValid refuses.
        c.setCompareMethod(method.isValid() ? method.toInt() : -1);
        const QVariant value = msgFilterCriteria->cellStored(r, kValue);
        // 1 marks the value as the name of a column, as a join relation needs, and 0 as a value
        // the user entered.
        c.getColumnValue()->setValueType(m_option == 2 ? 1 : 0);
        c.getColumnValue()->setValue(value.toString());
        // A cell with nothing stored gives 0, no combination chosen; isInputValid later turns that
        // into 1.
        c.setLogicalOperation(msgFilterCriteria->cellStored(r, kCombine).toInt());
        list->addFilterCriteria(&c);
    }
}

// Returns the widget's own filter, which it goes on owning: a later edit shows through the
// pointer. Grid, option and typed text are all read again, so the result does not depend on a
// handler having run.
clsZDOFilter* dOZFilter::getFilter()
{
    readGrid();
    writeFilterOption();
    m_filter.setCustomSQLFilter(txtCustomFilter->toPlainText());
    return &m_filter;
}

// Reading the grid first also brings the criteria in m_filter up to date, so they follow each
// committed cell and not just the text shown.
void dOZFilter::refreshBuiltExpression()
{
    readGrid();
    const clsZDOSchema* schema = m_command ? m_command->getActiveSchema() : nullptr;
    // Without a schema to ask, names are put in square brackets.
    txtBuiltSQLExpression->setText(m_filter.criteriaCondition(schema ? schema->getIdentifierPrefix() : QStringLiteral("["),
                                                              schema ? schema->getIdentifierSuffix() : QStringLiteral("]")).trimmed());
}

QWidget* dOZFilter::makeEditor(QWidget* parent, int row, int column)
{
    // Each cell's editor carries the name of the control it stands for.
    const auto named = [](QWidget* editor, const char* name) {
        if (editor)
            editor->setObjectName(QString::fromLatin1(name));
        return editor;
    };
    QList<modFilterLists::Entry> entries{{QString(), 0}};
    switch (column) {
    case kBegin:
    case kEnd: {
        // On commit, a blank that was picked looks the same as one left alone, so the pick is
        // noted on the list itself for commitEditor to read.
        QComboBox* list = jCriteriaGrid::makeList(parent, parentheses(column == kBegin ? u'(' : u')'));
        // Passing through the cell is no choice: the row keeps its default.
        connect(list, &QComboBox::activated, list, [list] { list->setProperty(kChosen, true); });
        return named(list, column == kBegin ? "cboBegParenthesis" : "cboEndParenthesis");
    }
    case kCombine: return named(jCriteriaGrid::makeList(parent, modFilterLists::logicalOperations()), "cboLogicalOperation");
    case kCondition:
        // The blank entry carries -1 and not 0, so leaving it stores no condition. The others
        // depend on the row's type, so they change with the column chosen.
        entries = {{QString(), -1}};
        entries += modFilterLists::compareMethods(rowType(row), m_option == 1);
        return named(jCriteriaGrid::makeList(parent, entries), "cboCompareMethod");
    case kField:
    case kValue: {
        // In a join relation the value is a column as well, so it passes this branch and gets the
        // list of m_right below.
        if (column == kValue && m_option != 2) {
            const int32_t type = rowType(row) == 0 ? kCharType : rowType(row);
            switch (modFilterLists::categoryOf(type)) {
            case modFilterLists::Category::Boolean:
                return named(jCriteriaGrid::makeList(parent, QStringList{QString(), QStringLiteral("True"), QStringLiteral("False")}),
                             "cboBoolean");
            case modFilterLists::Category::Binary:
                return named(jCriteriaGrid::makeList(parent, QStringList{QString(), QStringLiteral("Blank")}), "cboBinary");
            default: break;
            }
            auto* box = new QLineEdit(parent);
            box->setObjectName(QStringLiteral("txtEditField"));
            box->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
            modBasicControls::installDataTypeKeyFilter(box, type);
            return box;
        }
        // Both lists are null until a command has been given, hence the test in the loop; the
        // editor then holds just the blank entry.
        const auto& columns = column == kField ? m_left : m_right;
        for (int32_t i = 1; columns && i <= columns->getNumberOfColumns(); ++i) {
            const clsZDOXColumn* c = columns->getColumnAtIndex(i);
            // Option 0 offers columns of binary type as well; the other two leave them out.
            if (c && (m_option == 0 || !modADODataTypes::isBinaryDataType(c->getColumnType())))
                entries.append({c->getColumnName(), c->getColumnType()});
        }
        return named(jCriteriaGrid::makeList(parent, entries), column == kField ? "cboFieldNames" : "cboRHSFieldNames");
    }
    default: return nullptr;
    }
}

void dOZFilter::commitEditor(QWidget* editor, int row, int column)
{
    auto* list = qobject_cast<QComboBox*>(editor);
    // makeEditor hands out combo boxes and line edits and nothing else, so what is not a list can
    // be taken as a line edit.
    const QString text = list ? list->currentText() : qobject_cast<QLineEdit*>(editor)->text();
    const int32_t data = list ? list->currentData().toInt() : 0;
    {
        FillLock lock(m_filling);
        switch (column) {
        case kBegin:
        case kEnd:
            // A blank that was merely passed through writes no item. With an item there, readGrid
            // would take the blank as a choice and drop the criterion's default parenthesis.
            if (msgFilterCriteria->item(row, column) || !text.isEmpty() || list->property(kChosen).toBool())
                msgFilterCriteria->setCell(row, column, text);
            break;
        case kCondition: msgFilterCriteria->setCell(row, column, text, data); break;
        case kField: setRowColumn(row, text); break;
        case kValue: {
            const int32_t type = rowType(row) == 0 ? kCharType : rowType(row);
            if (m_option == 2) {
                // The column's name serves both as the text shown and as the stored value.
                msgFilterCriteria->setCell(row, column, text, text);
            } else if (list && modFilterLists::categoryOf(type) == modFilterLists::Category::Boolean) {
                // The cell keeps the word picked, while the stored value is made for the type of
                // the data source. A blank choice stores an empty text, which isInputValid reports
                // as an unfinished row.
                msgFilterCriteria->setCell(row, column, text, text.isEmpty() ? QString() : modFilterLists::booleanFromUI(text, sourceType()));
            } else if (list) {
                // With the join and Boolean cases dealt with, a list can only be the one for
                // binary data. The text shown is made from the stored form, so the two agree.
                const QString stored = modFilterLists::binaryFromUI(text);
                msgFilterCriteria->setCell(row, column, modFilterLists::binaryToUI(stored), stored);
            } else if (modFilterLists::categoryOf(type) == modFilterLists::Category::DateTime) {
                // The date as the program shows it; the filter holds it in
                // the form every source reads. A text that is no date stays
                // as typed, for the check to name.
                const QString stored = modFilterLists::dateFromUI(text);
                if (stored.isEmpty())
                    msgFilterCriteria->setCell(row, column, text, text);
                else
                    msgFilterCriteria->setCell(row, column, modFilterLists::dateToUI(stored), stored);
            } else {
                QString limited = text;
                // Works on the copy in place, so the cell's text and its stored value are both
                // taken after it and stay alike.
                modBasicControls::limitTextToDataTypeRange(type, limited);
                msgFilterCriteria->setCell(row, column, limited, limited);
            }
            break;
        }
        case kCombine: setLogicalOperation(row, data); break;
        default: break;
        }
    }
    refreshBuiltExpression();
}

void dOZFilter::setRowColumn(int row, const QString& name)
{
    // A blank or unknown name clears the Field cell and sets type 0. A known one is written as the
    // column itself spells it.
    const clsZDOXColumn* column = m_left && !name.isEmpty() ? m_left->getColumn(name) : nullptr;
    const int32_t type = column ? column->getColumnType() : 0;
    msgFilterCriteria->setCell(row, kField, column ? column->getColumnName() : QString());
    msgFilterCriteria->item(row, kField)->setData(kTypeRole, type);
    // The condition stays when the new column's kind offers it.
    const QVariant method = msgFilterCriteria->cellStored(row, kCondition);
    bool offered = false;
    for (const auto& e : modFilterLists::compareMethods(type, m_option == 1))
        offered = offered || (method.isValid() && e.second == method.toInt());
    // A condition the new type does not offer goes back to -1, as if none had been chosen, so the
    // user has to pick again before the filter passes.
    if (!offered)
        msgFilterCriteria->setCell(row, kCondition, QString(), -1);
    // A value that does not suit the new type is cleared in both its forms. In a join relation the
    // cell names a column, to which a test for entered values does not apply.
    if (m_option != 2 && !modFilterLists::isValidColumnValue(msgFilterCriteria->cellText(row, kValue), type))
        msgFilterCriteria->setCell(row, kValue, QString(), QString());
}

void dOZFilter::setLogicalOperation(int row, int32_t op)
{
    msgFilterCriteria->setCell(row, kCombine, modFilterLists::logicalOperationText(op), op);
    // 2 and 3 tie this row to a following one, which is added if there is none; another code ends
    // the filter here and drops the rows below with their contents. With four rows, code 2 in row
    // 3 makes a fifth, and code 1 in row 1 leaves two.
    if (op == 2 || op == 3) {
        if (row + 1 >= msgFilterCriteria->rowCount())
            msgFilterCriteria->setRowCount(row + 2);
    } else {
        msgFilterCriteria->setRowCount(row + 1);
    }
}

void dOZFilter::jhlClearFilter_Click()
{
    if (!modMSGDB::confirmClearFilter())
        return;
    const clsZDOFilter empty;
    m_filter.assignObject(empty);
    {
        FillLock lock(m_filling);
        showFilter(empty);
    }
    // The lock above kept the handlers from writing, so the option is brought into line with the
    // controls here.
    writeFilterOption();
}

bool dOZFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Tells the host that typing has begun or ended, through the signal the grid's editing also
    // raises. The event itself still goes on to the text box.
    if (watched == txtCustomFilter && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        emit editModeChanged(event->type() == QEvent::FocusIn);
    // While the SQL text is being typed, Escape is the text box's: it does
    // not cancel the host dialog and lose what was typed.
    if (watched == txtCustomFilter && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool dOZFilter::isInputValid()
{
    // Read first, so that the filter as read is the one checked.
    clsZDOFilter* filter = getFilter();
    // A filter that is not applied passes whatever it holds, unfinished rows included. Its
    // contents have already been read into m_filter above.
    if (!chkApplyMatchCondition->isChecked() && m_option == 0)
        return true;
    const bool custom = isCustomMode() && m_option != 2;
    if (custom) {
        // Typed SQL is checked in the command that takes it, whoever
        // opened the editor.
        if (!m_allowCustom) {
            modCatalogue::show(modQueryTexts::key::customSqlNeedsSetupRight, mb::Exclamation | mb::OKOnly);
            return false;
        }
        // The answer to the question is the result, and the trial further down is not run for an
        // empty filter. The empty grid below is treated in the same way.
        if (txtCustomFilter->toPlainText().trimmed().isEmpty())
            return modMSGDB::confirmIncompleteFilter();
    } else {
        if (msgFilterCriteria->rowCount() == 1 && msgFilterCriteria->isRowEmpty(0))
            return modMSGDB::confirmIncompleteFilter();
        clsZDOFilterCriteriaList* list = filter->getFilterCriteriaList();
        bool combined = false;
        for (int r = 0; r < msgFilterCriteria->rowCount(); ++r) {
            const clsZDOFilterCriteria* c = list->getFilterCriteria(r + 1);
            // A row needs a column, a condition and a value. Parentheses are not asked for here,
            // and a missing Combine is filled in below.
            if (!c || c->getColumnName().isEmpty() || c->getColumnValue()->getValue().isEmpty() || c->getCompareMethod() == -1) {
                modMSGDB::showInvalidFilterCriteriaMessage();
                return false;
            }
            // The list was read before this loop, so the 1 goes both into the grid and into the
            // criterion. Set in the grid alone, it would leave a 0 in the list for the check that
            // follows.
            if (c->getLogicalOperation() == 0) {
                FillLock lock(m_filling);
                setLogicalOperation(r, 1);
                list->getFilterCriteria(r + 1)->setLogicalOperation(1);
                combined = true;
            }
        }
        // A join relation names columns from both sides, so the check gets them in one list. In a
        // plain filter the right side holds none and adds nothing.
        clsZDOXColumnList both;
        for (const auto& columns : {m_left, m_right})
            for (int32_t i = 1; columns && i <= columns->getNumberOfColumns(); ++i)
                both.addColumn(columns->getColumnAtIndex(i));
        if (!list->isFilterCriteriaValid(&both)) {
            if (!list->peekErrorMessage().isEmpty())
                modCaptionsCommon::showDataErrorText(list->readErrorMessage());
            return false;
        }
        // The expression shown follows every edit; only a Combine set here
        // changes it.
        if (combined)
            refreshBuiltExpression();
    }
    QString error;
    // A host's trial tries the filter where it will be applied, the
    // command's own trial among its checks.
    bool ok = false;
    // A trial given by the host takes the place of the command's check here and fills in the error
    // text itself.
    if (m_trial) {
        ok = m_trial(*filter, &error);
    } else {
        // Without a command or an open connection there is nothing to try the filter on, and it
        // passes. A false result therefore means that the command refused it, so m_command cannot
        // be null where its message is read below.
        ok = !m_command || !m_command->getActiveConnection() || !m_command->getActiveConnection()->isConnectionOpen()
            || m_command->isFilterValid(filter);
        if (!ok)
            error = m_command->readErrorMessage();
    }
    if (ok)
        return true;
    if (!error.isEmpty()) {
        // The lead in the user's language, then the engine's own words (a
        // reason of this program's own comes in the language too).
        const QString lead = modCatalogue::text(modErrorTexts::key::errFilterCannotBeEvaluated);
        const QString why = modCLShare::localizedDescription(error);
        // When the reason comes out as the lead sentence itself, it is shown once and not repeated
        // beneath.
        modCatalogue::showFinished(why == lead ? lead : lead + QStringLiteral("\r\n\r\n") + why,
                                   mb::Exclamation | mb::OKOnly);
    } else if (custom)
        modMSGDB::showInvalidCustomFilterMessage();
    else
        modMSGDB::showFilterNotAppliedMessage();
    return false;
}
