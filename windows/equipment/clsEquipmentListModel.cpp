/*
 * Serves equipment entries to a table view, building cell text, tick states and flags from the
 * stored entry whenever the view asks. Every change to the rows runs between the begin and end
 * calls Qt requires or emits dataChanged, so attached views stay in step. Entries without an item
 * are refused on every way in, which lets the reading methods dereference the item unchecked.
 * Words shared by many rows are cached when the list is replaced, while headings are looked up at
 * each request.
 */
#include "windows/equipment/clsEquipmentListModel.h"
#include "core/helpers/modLocale.h"

#include "windows/equipment/modEquipmentDesk.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"

clsEquipmentListModel::clsEquipmentListModel(QObject* parent) : QAbstractTableModel(parent) { takeTexts(); }

// Runs in the constructor and at each setEntries, so text() needs no lookup per cell. After a
// change of language the rows keep the old words until the next setEntries.
void clsEquipmentListModel::takeTexts()
{
    m_locale = modL10::getLocale();
    m_day = modL10::getLocalizedString(QStringLiteral("Day"));
    m_days = modCaptionsCommon::getCaptionDays();
    m_locationNotFound = modCaptionsCommon::getCaptionLocationNotFound();
    m_company = modEquipmentDesk::kindText(true);
    m_cardHolder = modEquipmentDesk::kindText(false);
    m_checkedIn = modEquipmentDesk::statusText(true);
    m_checkedOut = modEquipmentDesk::statusText(false);
}

void clsEquipmentListModel::setEntries(QList<Entry> entries)
{
    // The filtering below must stay inside the reset: a view that asked for a row without an item
    // would make text() dereference null.
    beginResetModel();
    takeTexts();
    m_entries = std::move(entries);
    // A row without its item would show nothing useful.
    m_entries.removeIf([](const Entry& e) { return !e.item; });
    endResetModel();
}

void clsEquipmentListModel::appendEntry(const Entry& entry)
{
    if (!entry.item)
        return;
    // The new row's index is the old size: with 5 entries the row is announced as 5 before the
    // append makes the size 6.
    const int row = static_cast<int>(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(entry);
    endInsertRows();
}

void clsEquipmentListModel::setEntry(int row, const Entry& entry)
{
    if (row < 0 || row >= m_entries.size() || !entry.item)
        return;
    m_entries[row] = entry;
    // The whole row is reported, since one entry feeds all its columns. The row count is
    // unchanged, so no insert or remove call is needed.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void clsEquipmentListModel::removeEntry(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    // Qt must be told before the entry goes, so that selections and persistent indexes can be
    // adjusted.
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.removeAt(row);
    endRemoveRows();
}

// The pointer leads into m_entries and is good only until the list next changes; a row out of
// range gives null.
const clsEquipmentListModel::Entry* clsEquipmentListModel::entry(int row) const
{
    return row >= 0 && row < m_entries.size() ? &m_entries[row] : nullptr;
}

int clsEquipmentListModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent must report 0.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int clsEquipmentListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString clsEquipmentListModel::text(const Entry& entry, int column) const
{
    const clsAdminResEquipment& item = *entry.item;
    // Both dates are shown only for a company item that is out and has a valid due date; otherwise
    // their cells stay empty.
    const bool lent = item.isInternal && !entry.checkedIn && entry.dueDate.isValid();
    switch (column) {
    case ColTag: return item.assetID;
    case ColName: return item.name;
    case ColDescription: return item.description;
    case ColLocation: return entry.locationFound ? entry.locationName : m_locationNotFound;
    case ColOwner: return item.isInternal ? m_company : m_cardHolder;
    // One day is written in the singular ("1 Dag", not "1 Dagen").
    case ColLoanPeriod: return QString::number(item.loanPeriod) + QLatin1Char(' ') + (item.loanPeriod == 1 ? m_day : m_days);
    case ColOwnersName: return item.owner;
    case ColStatus: return entry.checkedIn ? m_checkedIn : m_checkedOut;
    case ColCheckOutDate:
        // The check-out day is not read from the entry but counted back from the due date: due on
        // 15 March with a loan period of 14 gives 1 March.
        return lent ? modLocale::shortDate(m_locale, entry.dueDate.date().addDays(-item.loanPeriod)) : QString();
    case ColDueDate: return lent ? modLocale::shortDate(m_locale, entry.dueDate.date()) : QString();
    default: return QString();
    }
}

QVariant clsEquipmentListModel::data(const QModelIndex& index, int role) const
{
    const Entry* e = index.isValid() ? entry(index.row()) : nullptr;
    if (!e)
        return QVariant();
    const clsAdminResEquipment& item = *e->item;
    const int column = index.column();
    // These two columns carry a check state instead of text, so their display role is left empty.
    const bool tick = column == ColAllowCheckOut || column == ColDeleteAfterCheckOut;
    switch (role) {
    case Qt::DisplayRole:
        return tick ? QVariant() : QVariant(text(*e, column));
    case Qt::CheckStateRole:
        // A cardholder's own item is always ticked here, whatever its stored flag says.
        if (column == ColAllowCheckOut)
            return !item.isInternal || item.allowCheckOut ? Qt::Checked : Qt::Unchecked;
        // The reverse case: a company item is never ticked, even if its stored flag is set.
        if (column == ColDeleteAfterCheckOut)
            return !item.isInternal && item.deleteOnCheckOut ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::UserRole:
        // Callers must ask the tag column for the ID; other columns return nothing for this role.
        return column == ColTag ? QVariant(item.id) : QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags clsEquipmentListModel::flags(const QModelIndex& index) const
{
    const Entry* e = index.isValid() ? entry(index.row()) : nullptr;
    if (!e)
        return Qt::NoItemFlags;
    // Company items may or may not be lent; a cardholder's own item always
    // leaves with its owner and only it can be deleted on its way out.
    if (index.column() == ColAllowCheckOut && !e->item->isInternal)
        return Qt::ItemIsSelectable;
    if (index.column() == ColDeleteAfterCheckOut && e->item->isInternal)
        return Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant clsEquipmentListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles, such as alignment, keep Qt's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Read each time, so the headings follow the user's language.
    switch (section) {
    case ColTag: return modCaptionsCommon::getCaptionIDTag();
    case ColName: return modL10::getLocalizedString(QStringLiteral("Name"));
    case ColDescription: return modL10::getLocalizedString(QStringLiteral("Description"));
    case ColLocation: return modCaptionsCommon::getLogColumnCaption(4);
    case ColOwner: return modCaptionsCommon::getCaptionOwner();
    case ColLoanPeriod: return modCaptionsCommon::getCaptionLoanPeriod();
    case ColAllowCheckOut: return modCaptionsCommon::getCaptionAllowCheckOut();
    case ColOwnersName: return modCaptionsCommon::getCaptionOwnersName();
    case ColDeleteAfterCheckOut: return modCaptionsCommon::getCaptionDeleteAfterCheckOut();
    case ColStatus: return modCaptionsCommon::getCaptionStatus();
    case ColCheckOutDate: return modCaptionsCommon::getCaptionCheckOutDate();
    case ColDueDate: return modCaptionsCommon::getCaptionDueDate();
    default: return QVariant();
    }
}
