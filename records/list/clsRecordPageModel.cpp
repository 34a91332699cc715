/*
 * Holds one page of a keyed table's rows and answers a view's questions about cells, headers and
 * check marks. Rows are read in showPage alone; changing the table, the page size or the column
 * sort, or reloading, leads there. Turning the "#" order only reverses the rows in memory. Check
 * marks are kept by key, apart from the rows, so they outlive a change of page and end with a new
 * table. m_selected and m_checked hold the same marks and have to change together.
 */
#include "records/list/clsRecordPageModel.h"

#include "core/container/modPictureFile.h"
#include "core/helpers/modLocale.h"
#include "data/format/clsDBColumnFormatDateTime.h"
#include "data/format/modZDOValueFormat.h"
#include "data/session/clsZDORecordView.h"
#include "data/types/modADODataTypes.h"
#include "objects/images/modDBPicture.h"
#include "records/list/clsPageNavigation.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

#include <algorithm>
#include <cmath>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QTimer>

#include <utility>

namespace {

// A key compared as a number: an integer, or a fraction without a
// fractional part (a number equals another of its value, whatever its type).
bool isWholeNumber(const QVariant& key)
{
    switch (key.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = key.toDouble();
        // The bound keeps the value within a 64-bit integer, which ends near 9.22e18. So 5.0 is
        // whole and meets the integer 5, while 5.5, an infinity or a NaN goes by its text.
        return std::trunc(d) == d && std::abs(d) < 9.0e18;
    }
    default: return false;
    }
}

} // namespace

void clsRecordPageModel::CheckedKeys::clear()
{
    numbers.clear();
    texts.clear();
}

void clsRecordPageModel::CheckedKeys::insert(const QVariant& key)
{
    // Insert, remove and contains choose the set by the same test; a key filed under one and
    // looked up under the other would not be found. The number 5 and the text "5" are different
    // keys.
    if (isWholeNumber(key))
        numbers.insert(key.toLongLong());
    else
        texts.insert(key.toString());
}

void clsRecordPageModel::CheckedKeys::remove(const QVariant& key)
{
    if (isWholeNumber(key))
        numbers.remove(key.toLongLong());
    else
        texts.remove(key.toString());
}

bool clsRecordPageModel::CheckedKeys::contains(const QVariant& key) const
{
    return isWholeNumber(key) ? numbers.contains(key.toLongLong()) : texts.contains(key.toString());
}

clsRecordPageModel::clsRecordPageModel(QObject* parent)
    : QAbstractTableModel(parent), m_numberCaption(modL10::tr(QStringLiteral("#")))
{
}

// Gives the view's column, not the table's: the check marks and "#" come before the data, hence
// the shift by kFirstDataColumn. It is -1 without a table or a match.
int clsRecordPageModel::columnOfName(const QString& name) const
{
    if (!m_table)
        return -1;
    const QStringList columns = m_table->columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i + kFirstDataColumn;
    return -1;
}

QString clsRecordPageModel::nameOfColumn(int column) const
{
    return m_table && column >= kFirstDataColumn ? m_table->columns().value(column - kFirstDataColumn) : QString();
}

void clsRecordPageModel::setShowPictures(bool pictures)
{
    if (pictures == m_pictures)
        return;
    m_pictures = pictures;
    // An empty page has no last row to name in the range, so nothing is announced.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columnCount() - 1));
}

QString clsRecordPageModel::pageRangeText() const
{
    clsPageNavigation pages;
    // The page comes after both counts, since each of them goes back to page 1. m_page counts from
    // 0 and the navigation from 1: m_page 1 at 100 rows of 523 gives items 101 to 200.
    pages.setNumOfItems(m_table && m_table->isOpen() ? m_table->rowCount() : 0);
    pages.setItemsPerPage(m_pageSize);
    pages.setCurrentPage(m_page + 1);
    return pages.getPageRangeText();
}

void clsRecordPageModel::setTable(clsKeyedTable* table)
{
    beginResetModel();
    m_table = table;
    // Emptied before showPage runs, because showPage keeps the rows it has when a read fails, and
    // those would belong to the former table.
    m_rows.clear();
    m_selected.clear();
    m_checked.clear();
    m_page = 0;
    m_columnSorted = false;
    endResetModel();
    showPage(0);
    emit orderChanged();
}

void clsRecordPageModel::setNumberOrderDescending(bool descending)
{
    if (descending == m_descending)
        return;
    // The page keeps its records and only their order on screen turns, so the table is not read.
    emit layoutAboutToBeChanged();
    m_descending = descending;
    std::reverse(m_rows.begin(), m_rows.end());
    // A page's pictures are kept by grid cell.
    m_pictureCells.clear();
    emit layoutChanged();
}

int32_t clsRecordPageModel::rowOfPosition(int32_t position) const
{
    // k is the place within the page, from 0. With m_page 2 and 100 rows a page, position 205
    // gives 205 - 201 = 4; on a full page in descending order that is row 99 - 4 = 95.
    const int32_t k = position - (m_page * m_pageSize + 1);
    if (k < 0 || k >= m_rows.size())
        return -1;
    return m_descending ? int32_t(m_rows.size()) - 1 - k : k;
}

void clsRecordPageModel::setPageSize(int32_t rows)
{
    // A size below 1 becomes 1. Under a new size the old page index stands for other records, so
    // the list starts again at the first page.
    m_pageSize = std::max(1, rows);
    showPage(0);
}

int32_t clsRecordPageModel::pageCount() const
{
    return m_table && m_table->isOpen() ? m_table->pageCount(m_pageSize) : 0;
}

void clsRecordPageModel::showPage(int32_t pageIndex)
{
    const int32_t pages = pageCount();
    // An index past the end shows the last page: 7 of 3 pages becomes 2. With no pages the upper
    // bound stays 0, as clamp needs it no lower than the lower one.
    const int32_t page = std::clamp(pageIndex, 0, std::max(0, pages - 1));
    QList<clsKeyedTable::Row> rows = m_table && m_table->isOpen() ? m_table->page(page, m_pageSize) : QList<clsKeyedTable::Row>{};
    // A page of the list that came back without rows and with the table's
    // error was not read (its server stopped answering): the rows shown
    // stay, and the list is told why, instead of going blank.
    if (rows.isEmpty() && pages > 0 && !m_rows.isEmpty() && !m_table->lastError().isEmpty()) {
        emit pageNotRead(m_table->lastError());
        // Names the page still shown, not the one asked for.
        emit pageChanged(m_page, pages);
        return;
    }
    beginResetModel();
    m_page = page;
    m_rows = std::move(rows);
    // The table gives rows in its own order. Only the rows within the page are turned; which
    // records make up the page stays the same.
    if (m_descending)
        std::reverse(m_rows.begin(), m_rows.end());
    m_pictureCells.clear();
    // Fresh for the action that read it: gone when the events next run.
    if (!m_fresh)
        QTimer::singleShot(0, this, [this] { m_fresh = false; });
    // When an earlier read in the same action has already set it, that read's timer clears it for
    // both.
    m_fresh = true;
    endResetModel();
    emit pageChanged(m_page, pages);
    // Comes last, as it goes by the new rows and their positions.
    tellUnreadableDates();
}

void clsRecordPageModel::reload()
{
    if (m_table)
        m_table->refresh();
    // The page is asked for again by its index. If records have gone and it no longer exists,
    // showPage falls back to the last one.
    showPage(m_page);
    emit orderChanged();
}

bool clsRecordPageModel::takeFreshRow(const QVariant& key, clsKeyedTable::Row& row)
{
    // The flag drops on every call, even when the key is not on the page, so one read hands out at
    // most one row. On false the caller's row is left as it was.
    const bool fresh = std::exchange(m_fresh, false);
    const int32_t at = fresh ? rowOfKey(key) : -1;
    if (at < 0)
        return false;
    row = m_rows.at(at);
    return true;
}

// Outside the page this is an invalid value, which isChecked and setChecked take as no key.
QVariant clsRecordPageModel::keyAt(int32_t row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).key : QVariant();
}

// Looks through the shown page only, so -1 also stands for a record on another page.
int32_t clsRecordPageModel::rowOfKey(const QVariant& key) const
{
    for (int32_t i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).key == key)
            return i;
    return -1;
}

const clsKeyedTable::Row* clsRecordPageModel::rowAt(int32_t row) const
{
    // Points into m_rows: it must not be kept over a page read or a change of the number order.
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

void clsRecordPageModel::setSelectedKeys(const QList<QVariant>& keys)
{
    // m_selected keeps the keys in the order given; m_checked is what isChecked asks for the
    // cells.
    m_selected = keys;
    m_checked.clear();
    for (const QVariant& key : keys)
        m_checked.insert(key);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columnCount() - 1),
                         {Qt::CheckStateRole, Qt::BackgroundRole});
    emit selectionChanged();
}

bool clsRecordPageModel::isChecked(const QVariant& key) const
{
    return key.isValid() && m_checked.contains(key);
}

void clsRecordPageModel::setChecked(const QVariant& key, bool checked)
{
    // Without a real change no signal goes out, so a listener that sets the same mark again does
    // not start a loop.
    if (!key.isValid() || checked == isChecked(key))
        return;
    if (checked) {
        m_selected << key;
        m_checked.insert(key);
    } else {
        m_selected.removeAll(key);
        m_checked.remove(key);
    }
    // A key on another page has no row here: its mark changes and selectionChanged is sent, but no
    // cell needs drawing.
    const int32_t row = rowOfKey(key);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::CheckStateRole, Qt::BackgroundRole});
    emit selectionChanged();
}

void clsRecordPageModel::addChecked(const QList<QVariant>& keys)
{
    bool changed = false;
    // Each key is marked as it is added, so a repeat within the list is skipped: 3, 3, 5 with 5
    // already checked adds 3 once. The signals follow once for the whole list.
    for (const QVariant& key : keys)
        if (key.isValid() && !isChecked(key)) {
            m_selected << key;
            m_checked.insert(key);
            changed = true;
        }
    if (!changed)
        return;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columnCount() - 1),
                         {Qt::CheckStateRole, Qt::BackgroundRole});
    emit selectionChanged();
}

int clsRecordPageModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows, nor columns below.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int clsRecordPageModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_table ? 0 : int(m_table->columns().size()) + kFirstDataColumn;
}

QVariant clsRecordPageModel::data(const QModelIndex& index, int role) const
{
    const clsKeyedTable::Row* row = rowAt(index.row());
    if (!row)
        return {};
    // Answered before the columns are told apart, so that the grey covers the whole row, check
    // mark and "#" included.
    if (role == Qt::BackgroundRole)
        return m_markChecked && isChecked(row->key) ? QVariant(QColor(0xE0, 0xE0, 0xE0)) : QVariant();
    if (index.column() == kCheckColumn)
        return role == Qt::CheckStateRole ? QVariant(isChecked(row->key) ? Qt::Checked : Qt::Unchecked) : QVariant();
    if (index.column() == kNumberColumn) {
        if (role == Qt::DisplayRole)
            return positionOfRow(index.row());
        if (m_links && role == Qt::ForegroundRole)
            return QColor(0, 0, 0xFF);
        if (m_links && role == Qt::FontRole) {
            QFont link;
            link.setUnderline(true);
            return link;
        }
        return {};
    }
    const QVariant& v = row->values.value(index.column() - kFirstDataColumn);
    if (v.typeId() == QMetaType::QByteArray
        || (m_table && m_table->isBinaryColumn(m_table->columns().value(index.column() - kFirstDataColumn)))) {
        // Without pictures a binary column reads "Binary Data" where it holds
        // bytes (they are no text to show), and nothing where it holds none:
        // a record without a photo shows an empty cell, as its export does.
        if (!m_pictures) {
            const bool blank = v.isNull() || (v.typeId() == QMetaType::QByteArray && v.toByteArray().isEmpty())
                || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
            return role == Qt::DisplayRole && !blank ? QVariant(modL10::tr(QStringLiteral("Binary Data"))) : QVariant();
        }
        // A picture 300 twips (20 pixels) wide, decoded at that size under
        // the program's allocation limit; an empty value shows nothing.
        if (role != Qt::DecorationRole || v.toByteArray().isEmpty())
            return {};
        // Numbers the cells row by row: with 8 columns, row 3 and column 5 give 3 * 8 + 5 = 29.
        // The number says nothing of the record, so the pictures have to be dropped whenever rows
        // are replaced or turned. Bytes that make no picture are kept as an empty image, which
        // saves decoding them at each drawing.
        const qint64 cell = qint64(index.row()) * columnCount() + index.column();
        auto hit = m_pictureCells.constFind(cell);
        if (hit == m_pictureCells.constEnd()) {
            // An Access OLE object shows the bitmap it wraps.
            const QByteArray bytes = modDBPicture::getBinaryValue(v.toByteArray()).toByteArray();
            const modPictureFile::Picture picture = modPictureFile::loadPictureBytesToFit(bytes, QSize(20, 20));
            hit = m_pictureCells.insert(cell, modPictureFile::isValidPicture(picture)
                                                  ? picture->scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                                  : QImage());
        }
        return hit->isNull() ? QVariant() : QVariant(*hit);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // A Yes/No column shows True or False in the user's language as the
    // record form does, whatever number the engine keeps for it.
    const QString column = m_table ? m_table->columns().value(index.column() - kFirstDataColumn) : QString();
    const bool yesNo = m_table && m_table->isYesNoColumn(column);
    const QString text = modZDOValueFormat::displayText(yesNo ? modZDOValueFormat::yesNoValue(v) : v);
    // The edit role gets the text before the column's format is applied.
    if (role != Qt::DisplayRole || !m_table)
        return text;
    const auto format = m_formats.constFind(column.toLower());
    const QString shown = format == m_formats.constEnd() ? text : (*format)->getFormattedData(text);
    // Only these two words are translated; a format that puts other words in their place keeps
    // them.
    if (yesNo && (shown == QLatin1String("True") || shown == QLatin1String("False")))
        return modL10::tr(shown);
    return shown;
}

bool clsRecordPageModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Check marks are the one thing a view can change here; the records' values are refused.
    if (index.column() != kCheckColumn || role != Qt::CheckStateRole)
        return false;
    setChecked(keyAt(index.row()), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags clsRecordPageModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == kCheckColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant clsRecordPageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_table)
        return {};
    if (orientation == Qt::Vertical)
        return positionOfRow(section);
    if (section == kCheckColumn)
        return QString();
    if (section == kNumberColumn)
        return m_numberCaption;
    const QString name = nameOfColumn(section);
    // Looked up in lower case, as setColumnCaptions stores it; a column without an entry shows its
    // own name.
    return m_captions.value(name.toLower(), name);
}

void clsRecordPageModel::setColumnCaptions(const QHash<QString, QString>& captions)
{
    m_captions.clear();
    for (auto it = captions.begin(); it != captions.end(); ++it)
        m_captions.insert(it.key().toLower(), it.value());
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void clsRecordPageModel::setColumnFormats(const QHash<QString, std::shared_ptr<const clsZDOColumnAttributes>>& formats)
{
    m_formats.clear();
    for (auto it = formats.begin(); it != formats.end(); ++it)
        m_formats.insert(it.key().toLower(), it.value());
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 1), index(int(m_rows.size()) - 1, columnCount() - 1), {Qt::DisplayRole});
    // Formats may arrive after the page was read, when showPage had none to go by, so the rows are
    // looked through here too.
    tellUnreadableDates();
}

// Warns of values that a date format would show as nothing. Each column is told once, by its first
// such record on the page, and stays silent on later pages.
void clsRecordPageModel::tellUnreadableDates()
{
    if (!m_table || m_formats.isEmpty() || m_rows.isEmpty())
        return;
    const QStringList columns = m_table->columns();
    for (int c = 0; c < columns.size(); ++c) {
        const QString key = columns[c].toLower();
        const auto format = m_formats.constFind(key);
        if (format == m_formats.constEnd() || m_toldUnreadableDates.contains(key))
            continue;
        const clsZDOColumnAttributes& a = **format;
        // A date column, or a text column whose values are entered as dates.
        constexpr int32_t kDateEntry = 2;
        const bool dates = modADODataTypes::isDateTimeDataType(a.getColumnType())
            || (modADODataTypes::isTextDataType(a.getColumnType()) && a.getDataEntryType() == kDateEntry);
        if (!dates)
            continue;
        // The first record of the page, in the records' order, that shows so.
        int first = -1;
        QString text;
        for (int r = 0; r < int(m_rows.size()); ++r) {
            const QString shown = modZDOValueFormat::displayText(m_rows[r].values.value(c));
            // Read as a date and a time: a date alone under a format that
            // shows the time (or a time under one that shows the date) is
            // read, and shows nothing on purpose.
            if (shown.trimmed().isEmpty() || !clsDBColumnFormatDateTime::formatForOption(shown, 0).isEmpty())
                continue;
            // Compares positions, not rows, as in descending order the top row has the highest
            // one. With positions 200 down to 101 and bad values at 150 and 120, row 50 is met
            // first, then row 80 takes over.
            if (first < 0 || positionOfRow(r) < positionOfRow(first)) {
                first = r;
                text = shown;
            }
        }
        if (first < 0)
            continue;
        m_toldUnreadableDates.insert(key);
        const QString field = a.getDisplayCaption().trimmed().isEmpty() ? columns[c] : a.getDisplayCaption();
        const QString message = modL10::tr(
            QStringLiteral("Record {%s}: \"{%s}\" holds \"{%s}\", which cannot be read as a date in the form "
                           "{%s}. It is shown without a date."),
            QString::number(positionOfRow(first)), field, text, modLocale::shortDateFormat(QLocale()));
        // Told once the list has been drawn, never from inside the change
        // that showed it.
        QTimer::singleShot(0, this, [message] {
            // Runs after the method has returned, so it has its own copy of the text. With the
            // model as the timer's context, it is not run once the model is gone.
            modCLShare::showMessage(message, mb::OKOnly | mb::Exclamation, QString(), false);
        });
    }
}

void clsRecordPageModel::showColumnsAs(const clsZDORecordView* view)
{
    QHash<QString, QString> captions;
    QHash<QString, std::shared_ptr<const clsZDOColumnAttributes>> formats;
    // Without a table or a view the loop has no columns, and the empty hashes passed on below
    // clear the former captions and formats.
    for (const QString& column : m_table && view ? m_table->columns() : QStringList()) {
        const auto attributes = view->getColumnAttributes(column);
        if (!attributes)
            continue;
        captions.insert(column, attributes->getDisplayCaption());
        // A copy: the view's entries are replaced when it is reordered.
        if (attributes->isFormattingEnabled())
            formats.insert(column, std::make_shared<const clsZDOColumnAttributes>(*attributes));
    }
    setColumnCaptions(captions);
    setColumnFormats(formats);
}

void clsRecordPageModel::sort(int column, Qt::SortOrder order)
{
    if (!m_table)
        return;
    if (column >= kFirstDataColumn) {
        // The table sorts all its records, not just this page, so the list goes to the first page.
        // The rows then arrive in the wanted direction, and m_descending has to be off or showPage
        // would turn them again.
        m_table->setSort(nameOfColumn(column), order == Qt::DescendingOrder);
        m_columnSorted = true;
        m_descending = false;
        showPage(0);
        emit orderChanged();
        return;
    }
    // The check marks and "#" sort by the records' places.
    if (m_columnSorted) {
        m_table->setSort(QString(), false);
        m_columnSorted = false;
        // Set before showPage, which turns the rows it reads by this flag.
        m_descending = order == Qt::DescendingOrder;
        showPage(0);
        emit orderChanged();
        return;
    }
    // With no column sort to undo, the rows in memory are enough: the page stays and nothing is
    // read.
    setNumberOrderDescending(order == Qt::DescendingOrder);
}
