#pragma once
// The forms of the windows above the launcher (the operator's print and
// report dialogs, Halvern's administration dialogs) as the launcher opens
// them. The composition root fills one entry per form with the code that
// builds it, hands it the launcher's arguments, shows it through
// modDialogs::showModal and reads it back; the launchers of modDialogs keep
// the rest of the protocol (guards, follow-ups, the error path under their
// own name). An entry nobody filled is an error at its first use.
#include "dialogs/launcher/modDialogTypes.h"

class infReportRows;

namespace modDialogForms {

using DocumentPtr = std::shared_ptr<clsDocument>;

// What the log window hands on when the user opens a row.
using ViewRecord = std::function<void(int32_t cardSourceID, const QString& cardHolderID)>;

// A history query and the values bound to its placeholders, in order.
struct HistoryQuery {
    QString sql;
    QVariantList values;
    bool equipment = false;
};

struct Forms {
    // frmPrint: its three flags as they stood when it closed.
    std::function<infPrintDialogs::Result(const DocumentPtr&, bool recordSelection, QWidget*)> print;
    // frmPrintOptions on the given tabs: its exit status.
    std::function<bool(const DocumentPtr&, int32_t tabs, bool forReport, QWidget*)> printOptions;
    // frmPreview of the document.
    std::function<void(const DocumentPtr&, QWidget*)> preview;

    // frmAdminResLocation: accepted, the edited location is copied in.
    std::function<bool(clsAdminResLocation&, bool edit, QWidget*)> location;
    // frmEquipmentMigrator for the equipment left at a deleted location:
    // false when none was left and nothing was shown.
    std::function<bool(int32_t locationID, const QString& locationName, QWidget*)> equipmentMigrator;
    // frmAdminResEquipment: accepted, the edited item is copied in.
    std::function<bool(clsAdminResEquipment&, bool edit, const QString& assetID, QWidget*)> equipment;
    // The rule and alert lists: whether anything was changed.
    std::function<bool(int32_t selectID, int32_t scope, int32_t cardSourceID, const QString& cardHolderID,
                       QWidget*)>
        accessRuleList;
    std::function<bool(int32_t selectID, int32_t scope, int32_t cardSourceID, const QString& cardHolderID,
                       QWidget*)>
        alertList;
    // One rule or alert: accepted, the stored record is copied in.
    std::function<bool(clsAdminResAccessRule&, int32_t scope, bool edit, int32_t cardSourceID,
                       const QString& cardHolderID, const clsItemDescList*, clsZDOSession*, QWidget*)>
        accessRule;
    std::function<bool(clsAdminResAlert&, bool edit, int32_t scope, int32_t cardSourceID, const QString& cardHolderID,
                       const clsItemDescList*, clsZDOSession*, QWidget*)>
        alert;
    // frmReportFields: true when changed captions were confirmed and stored
    // in the company-wide preferences.
    std::function<bool(QWidget*)> reportFields;
    // Cardholder Group Properties of the group (0: a new one), which stores
    // itself: the stored group's ID when confirmed, else 0.
    std::function<int32_t(int32_t groupID, QWidget*)> cardSource;
    // Manage Cardholder Groups: whether the groups were changed.
    std::function<bool(int32_t cardSourceID, QWidget*)> cardSourceList;
    // Equipment Labels: whether the label list was changed.
    std::function<bool(const QString& nameToSelect, QWidget*)> equipmentLabelList;
    // Change Password on the account: accepted, the edited account (its new
    // password hash) is copied in.
    std::function<bool(clsAdminAccUser&, QWidget*)> changePassword;
    // Company Setup and Local Settings: whether they were confirmed.
    std::function<bool(QWidget*)> companySetup;
    std::function<bool(QWidget*)> localSettings;
    // Watch List Settings: whether they were stored with OK.
    std::function<bool(QWidget*)> watchListSettings;
    // On Watch List over the matching records: whether the user let the
    // person in.
    std::function<bool(const QStringList& columns, const QList<QVariantList>& rows, QWidget*)> watchListResults;
    // The watch list's records (Database Setup over the company's list).
    std::function<void(bool showSettingsButton, QWidget*)> manageWatchList;
    // Scanner Configuration: on OK the dialog writes the scanner settings and
    // the field mapping into the two objects itself.
    std::function<void(const ScannerPtr&, clsZDORecordView*, QWidget*)> scannerConfiguration;
    // Custom Log on the definition: on Save the dialog writes the choices
    // into it; whether it was saved.
    std::function<bool(clsAdminLogDefinition&, int32_t cardSourceID, int32_t locationID, const QStringList& otherNames,
                       QWidget*)>
        logDefinition;
    // Logs of the group at the location; opening a row closes the window and
    // hands the row's cardholder to viewRecord.
    std::function<void(int32_t cardSourceID, int32_t locationID, const ViewRecord&, QWidget*)> logView;
    // frmReportPrint over the rows (the recordset, or else the rows read a
    // page at a time), shown until it closes.
    std::function<void(ado::Recordset*, infReportRows*, const QList<modZDOExport::Column>&, int32_t locationID,
                       int32_t cardSourceID, QWidget*)>
        reportPrint;
    // History over the query's rows (an equipment item's columns when asked).
    std::function<void(int32_t locationID, int32_t cardSourceID, const HistoryQuery&, QWidget*)> history;
};

// The root fills the table once at start-up.
void setForms(Forms forms);
const Forms& forms();

[[noreturn]] void missing(const char* form);

// The entry, or an error naming the form when nobody filled it.
template <class Entry>
const Entry& need(const Entry& entry, const char* form)
{
    if (!entry)
        missing(form);
    return entry;
}

} // namespace modDialogForms
