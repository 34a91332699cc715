#include "windows/operator/frmHistory.h"

#include "data/session/modZDOMisc.h"
#include "records/editor/jDBNavigator.h"
#include "shell/preferences/modDefaults.h"
#include "widgets/lists/modListControls.h"
#include "texts/modZDOTextsKeys.h"
#include "data/types/modADODataTypes.h"
#include "data/types/modADORecordset.h"
#include "core/helpers/modLocale.h"
#include "windows/report/clsReportPrint.h"
#include "windows/report/infReportRows.h"
#include "windows/launcher/modWindowDialogs.h"
#include "data/session/modSaveDialogs.h"
#include "shell/filedialogs/clsCommonDialogControl.h"
#include "windows/operator/clsOptionsHistory.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "texts/modMSGFile.h"
#include "widgets/controls/modTwips.h"
#include "widgets/kit/clsDialogButtons.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int32_t kMinimumWidthTwips = 6000;
constexpr int32_t kMinimumHeightTwips = 3000;

// The query's columns, their captions and their types (ADO codes: 3 whole
// number, 135 date and time, 202 text).
struct HistoryColumn {
    const char* field;
    const char* caption;
    int32_t adoType;
};

// The company file names actions and results in English: the history shows
// them in the user's language, as the log views do.
bool isTranslatedColumn(const QString& field)
{
    return field == QLatin1String("ActionName") || field == QLatin1String("ResultName");
}
constexpr HistoryColumn kRecordHistoryColumns[] = {
    {"LogID", "Log ID", 3},
    {"EventDate", "Date", 135},
    {"ActionName", "Action", 202},
    {"ResultName", "Result", 202},
    {"LocationName", "Location", 202},
    {"OperatorUserName", "Operator User Name", 202},
    {"OperatorName", "Operator", 202},
    {"GroupName", "Group", 202},
};

// An equipment history's own columns, before the person entry's.
constexpr HistoryColumn kEquipmentHistoryColumns[] = {
    {"AssetTag", "ID Tag", 202},
    {"CardHolderID", "Card Holder", 202},
    {"DueDate", "Due Date", 135},
};

// A cell as the list shows it: a date in the short forms of the
// program's language, as the log views show theirs (the print and the
// export write the time whole).
QString shownText(const QVariant& value, int32_t adoType)
{
    const QVariant date = modADODataTypes::isDateTimeDataType(adoType) && !value.isNull()
        ? modZDOExport::dateValue(value)
        : QVariant();
    if (date.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = date.toDateTime().toLocalTime();
        return dt.time() == QTime(0, 0) ? modLocale::shortDate(QLocale(), dt.date())
                                        : modLocale::shortDateTime(QLocale(), dt);
    }
    if (date.typeId() == QMetaType::QDate)
        return modLocale::shortDate(QLocale(), date.toDate());
    return clsReportPrint::cellText(value, adoType);
}

// The rows as the list holds them, for the table report.
class clsHistoryRows : public infReportRows {
public:
    explicit clsHistoryRows(const QList<QVariantList>& rows) : m_rows(rows) {}
    bool rewind(QString*) override
    {
        m_at = 0;
        return true;
    }
    bool next(QVariantList& cells, QString*) override
    {
        if (m_at >= m_rows.size())
            return false;
        cells = m_rows[m_at++];
        return true;
    }

private:
    const QList<QVariantList>& m_rows;
    qsizetype m_at = 0;
};

std::shared_ptr<clsOptionsHistory> userHistoryOptions()
{
    return clsOptionsHistory::ofLoggedInUser();
}

} // namespace

frmHistory::frmHistory(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral("History"));
    setMinimumSize(modTwips::toPixels(kMinimumWidthTwips), modTwips::toPixels(kMinimumHeightTwips));
    resize(modTwips::toPixels(9000), modTwips::toPixels(5000));
    // The navigator pages through the list, at its top left, as in the
    // record selector; a page holds the user's records per page.
    jDBNavigator1 = new jDBNavigator(this);
    m_pageSize = std::max<int32_t>(1, modDefaults::getDefaultRecordsPerPage());
    jrsLogs = new QTableWidget(this);
    jrsLogs->setObjectName(QStringLiteral("jrsLogs"));
    jrsLogs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    jrsLogs->setSelectionBehavior(QAbstractItemView::SelectRows);
    jrsLogs->verticalHeader()->hide();
    // The arrows move from cell to cell; Tab goes on to the buttons.
    jrsLogs->setTabKeyNavigation(false);
    // Export and Print at the left, Close and Help at the right; Enter
    // stays with Print.
    clsDialogButtons actions(this);
    actions.plainButtons();
    cmdSave = actions.add("cmdSave", u"&Export...");
    cmdPrint = actions.ok(u"Print...", "cmdPrint");
    QWidget* fraActionButtons = actions.frame("fraActionButtons");
    clsDialogButtons closing(this);
    closing.plainButtons();
    cmdClose = closing.close();
    cmdHelp = closing.help();
    QWidget* fraCloseButtons = closing.frame("fraCloseButtons");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fraActionButtons);
    buttons->addStretch(1);
    buttons->addWidget(fraCloseButtons);
    auto* navigator = new QHBoxLayout;
    navigator->addWidget(jDBNavigator1);
    navigator->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(navigator);
    layout->addWidget(jrsLogs, 1);
    layout->addLayout(buttons);
    connect(jDBNavigator1, &jDBNavigator::currentItemChanged, this, [this](int32_t item, int32_t) { showPage(item - 1); });
    jDBNavigator1->setValues(0, 0);
    connect(cmdSave, &QPushButton::clicked, this, &frmHistory::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmHistory::cmdPrint_Click);
    cmdSave->setEnabled(false);
    cmdPrint->setEnabled(false);
    // The window opens in the list of entries (its arrows and Enter);
    // the navigator above it comes after the buttons in the Tab round.
    jrsLogs->setFocus();
    modL10::localizeForm(this);
}

void frmHistory::initializeDialog(int32_t locationID, int32_t cardSourceID, const clsHistoryQuery& query)
{
    const bool equipment = query.isEquipment();
    m_locationID = locationID;
    m_cardSourceID = cardSourceID;
    m_columns.clear();
    if (equipment)
        for (const HistoryColumn& c : kEquipmentHistoryColumns)
            m_columns.append(
                {QString::fromLatin1(c.field), modL10::getLocalizedString(QString::fromUtf8(c.caption)), c.adoType});
    for (const HistoryColumn& c : kRecordHistoryColumns)
        m_columns.append({QString::fromLatin1(c.field), modL10::getLocalizedString(QString::fromUtf8(c.caption)), c.adoType});
    QStringList captions;
    for (const auto& c : std::as_const(m_columns))
        captions << c.caption;
    jrsLogs->setColumnCount(static_cast<int>(captions.size()));
    jrsLogs->setHorizontalHeaderLabels(captions);
    modListControls::fitColumnsToHeadings(jrsLogs);
    applyColumnWidths();

    QString error;
    if (!query.open(m_records, error)) {
        if (!error.isEmpty())
            modCLShare::showMessage(error, mb::OKOnly | mb::Exclamation, QString(), false);
        return;
    }
    m_rows.clear();
    m_values.clear();
    for (bool more = m_records.moveFirst(); more && m_records.hasCurrentRecord(); more = m_records.moveNext()) {
        QStringList texts;
        QVariantList values;
        for (int col = 0; col < m_columns.size(); ++col) {
            QVariant value = m_records.value(m_columns[col].name);
            if (isTranslatedColumn(m_columns[col].name) && !value.isNull() && !value.toString().isEmpty())
                value = modL10::getLocalizedString(value.toString());
            texts << shownText(value, m_columns[col].type);
            values << value;
        }
        m_rows << texts;
        m_values << values;
    }
    m_records.moveFirst();
    showPage(0);
    fitColumnsToEntries();
    const bool any = m_records.recordCount() > 0;
    cmdSave->setEnabled(any);
    cmdPrint->setEnabled(any);
}

int32_t frmHistory::rowCount() const { return static_cast<int32_t>(m_rows.size()); }

int32_t frmHistory::pageCount() const
{
    return static_cast<int32_t>((m_rows.size() + m_pageSize - 1) / m_pageSize);
}

// The list shows the rows of one page; the columns keep their widths.
void frmHistory::showPage(int32_t page)
{
    const int32_t pages = pageCount();
    m_page = std::clamp(page, 0, std::max(pages - 1, 0));
    const qsizetype first = static_cast<qsizetype>(m_page) * m_pageSize;
    const qsizetype count = std::clamp<qsizetype>(m_rows.size() - first, 0, m_pageSize);
    jrsLogs->clearContents();
    jrsLogs->setRowCount(static_cast<int>(count));
    for (qsizetype row = 0; row < count; ++row) {
        const QStringList& texts = m_rows[first + row];
        for (int col = 0; col < texts.size(); ++col)
            jrsLogs->setItem(static_cast<int>(row), col, new QTableWidgetItem(texts[col]));
    }
    jrsLogs->scrollToTop();
    jDBNavigator1->setValues(pages, pages > 0 ? m_page + 1 : 0);
}

void frmHistory::applyColumnWidths()
{
    const auto options = userHistoryOptions();
    for (int col = 0; options && col < m_columns.size(); ++col) {
        const int32_t twips = options->getColumnWidth(m_columns[col].caption);
        if (twips > 0)
            jrsLogs->setColumnWidth(col, modTwips::toPixels(twips));
    }
}

// A column the user has not sized shows each entry whole on one line: an
// action or a date in another language runs longer than its heading.
void frmHistory::fitColumnsToEntries()
{
    const auto options = userHistoryOptions();
    const QAbstractItemView* view = jrsLogs;
    for (int col = 0; col < m_columns.size(); ++col)
        if (!options || options->getColumnWidth(m_columns[col].caption) <= 0)
            jrsLogs->setColumnWidth(col, std::max(jrsLogs->columnWidth(col), view->sizeHintForColumn(col)));
}

void frmHistory::saveColumnWidths()
{
    const auto options = userHistoryOptions();
    for (int col = 0; options && col < m_columns.size(); ++col)
        options->setColumnWidth(m_columns[col].caption, modTwips::toTwips(jrsLogs->columnWidth(col)));
}

void frmHistory::cmdSave_Click()
{
    if (!m_records.isOpen()) {
        modMessages::showNoLogEntriesToSaveMessage();
        return;
    }
    clsCommonDialogControl& dialog = modCommonDialog::getCommonDialogControl();
    dialog.Owner = this;
    const QString path = modSaveDialogs::browseForTextExportSaveAs(dialog);
    dialog.Owner = nullptr;
    if (path.isEmpty())
        return;
    QString separator;
    QString quote;
    modZDOExport::choosePunctuation(path, separator, quote);
    // The entries as the list shows them: actions and results in the
    // user's language. A file that cannot be made or written is told in the
    // user's words with its path, not in the system's English ones.
    if (!modZDOExport::exportRows(path, m_columns, m_values, separator, quote, true, nullptr))
        modMSGFile::showAccessDeniedSavingMessage(path);
}

void frmHistory::cmdPrint_Click()
{
    ado::Recordset* records = m_records.isOpen() ? &m_records : nullptr;
    if (!modADORecordset::hasRecords(records)) {
        modMessages::showNoRecordsToPrintMessage();
        return;
    }
    if (m_locationID <= 0)
        return;
    clsHistoryRows rows(m_values);
    modDialogs::showPrintReportDialog(&rows, m_columns, m_locationID, m_cardSourceID, this);
}

void frmHistory::done(int result)
{
    saveColumnWidths();
    QDialog::done(result);
}
