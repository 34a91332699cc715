#pragma once
// The launchers of the windows of this tier: Print, Print Options, Preview
// and Print Report; the visitor desk's administration, company, watch-list,
// scanner and log windows; User Accounts and its setup dialogs. Each keeps
// the launcher's protocol (shell/launch/modLaunch.h): a fresh window per
// call, its data handed in, its result read back, a failure reported under
// the launcher's name.
#include "core/collections/clsItemDescList.h"
#include "data/session/modZDOExport.h"
#include "designer/main/infPrintDialogs.h"
#include "images/idscan/infScanner.h"
#include "shell/launch/modLaunch.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class clsHistoryQuery;
class clsAdminAccFunctionalGroup;
class clsAdminAccUser;
class clsAdminLogDefinition;
class clsAdminResAccessRule;
class clsAdminResAlert;
class clsAdminResEquipment;
class clsAdminResLocation;
class clsDocument;
class clsZDORecordView;
class clsZDOSession;
class frmDBSetup;
class infReportRows;

namespace ado {
class Recordset;
}

namespace modDialogs {

// Print for the document, with "Select..." for the records when asked.
// The three flags as the dialog left them; a document whose print
// settings changed is marked as needing to be saved. No document: nothing.
// The records a caller's list chose, as that list places them (its rows'
// range list, "3,5", of rows).
struct ListedRecords {
    QString places;
    int32_t rows = 0;
};
infPrintDialogs::Result showPrintDialog(const std::shared_ptr<clsDocument>& document, bool recordSelection,
                                        QWidget* owner, const ListedRecords& listed = {});
// Print Options of the document on the given tabs (1 copies, 2 printer
// setup); forReport gives the printer setup the compact layout of a
// report's printer. Confirmed, the document is marked as needing to be saved.
bool showPrintOptionsDialog(const std::shared_ptr<clsDocument>& document, int32_t tabs, QWidget* owner,
                            bool forReport = false);
// Print Preview of the document: true once it has been shown and closed.
bool showPreviewDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner);

// Halvern's administration dialogs. The record dialogs edit a copy and,
// accepted, copy it into the record given (which keeps its identity).
bool showLocationDialog(clsAdminResLocation& location, bool edit, QWidget* owner);
// Relocate Equipment? for the items still at a deleted location; true once
// it has closed (nothing to relocate: nothing shown, false).
bool showEquipmentMigratorDialog(int32_t locationID, const QString& locationName, QWidget* owner);
bool showAddEquipmentDialog(clsAdminResEquipment& item, bool edit, const QString& assetID, QWidget* owner);
// The lists of one group's (scope 0) or one cardholder's (scope 1) rules
// and alerts: true when anything was changed.
bool showAccessRuleListDialog(int32_t selectID, int32_t scope, int32_t cardSourceID, const QString& cardHolderID,
                              QWidget* owner);
bool showAlertListDialog(int32_t selectID, int32_t scope, int32_t cardSourceID, const QString& cardHolderID,
                         QWidget* owner);
bool showAccessRuleDialog(clsAdminResAccessRule& rule, int32_t scope, bool edit, int32_t cardSourceID,
                          const QString& cardHolderID, const clsItemDescList* entries, clsZDOSession* session,
                          QWidget* owner);
bool showAlertDialog(clsAdminResAlert& alert, bool edit, int32_t scope, int32_t cardSourceID,
                     const QString& cardHolderID, const clsItemDescList* entries, clsZDOSession* session,
                     QWidget* owner);
// Report Fields of the company-wide preferences: true when changed
// captions were confirmed and taken.
bool showReportFieldsDialog(QWidget* owner);
// Cardholder Group Properties of the group (0: a new one); the dialog
// stores the group itself. The stored group's ID when confirmed, else 0.
int32_t showCardSourceDialog(int32_t groupID, QWidget* owner);
// Manage Cardholder Groups: true when the groups were changed.
bool showCardSourceListDialog(int32_t cardSourceID, QWidget* owner);
// Equipment Labels: true when the label list was changed.
bool showEquipmentLabelListDialog(const QString& nameToSelect, QWidget* owner);
// User Accounts, with the account given selected first: true when the
// account setup was changed.
bool showUserListDialog(int32_t userIDToSelect, QWidget* owner);
// Change Password on the account (a copy of the stored one): confirmed,
// the account takes the new password's hash. No account: nothing shown.
bool showChangePasswordDialog(clsAdminAccUser* account, QWidget* owner);
// Company Setup: true when it was shown. While one is already open a
// second is refused with "Configuration feature is not completely
// available for you." and the result is false.
bool showCompanySetupDialog(QWidget* owner);
// Local Settings: true after Save.
bool showLocalSettingsDialog(QWidget* owner);
// Watch List Settings: true after OK.
bool showWatchListSettingsDialog(QWidget* owner);
// On Watch List for a person who matches the watch list's records: true
// only when the user let the person in (a failure keeps the person out).
bool showWatchListResultsDialog(const QStringList& columns, const QList<QVariantList>& rows, QWidget* owner);
// The company's watch list records; true in every case.
bool showManageWatchListDialog(bool showSettingsButton, QWidget* owner);
// Its window, Database Setup over a copy of the company's watch-list
// session, not yet shown; closing it puts a changed record view back into
// the company's settings. Null without the company's watch-list session.
frmDBSetup* makeManageWatchListWindow(bool showSettingsButton, QWidget* owner);
// Scanner Configuration of a badge design's scanner settings and its field
// mapping into the record view; true in every case (Cancel changes
// nothing).
bool showScannerConfigurationDialog(const ScannerPtr& scanner, clsZDORecordView* recordView, QWidget* owner);
// Custom Log on the definition, which the dialog itself changes on Save:
// true when saved. No definition, or a built-in one: nothing shown, false.
bool showLogDefinitionDialog(clsAdminLogDefinition* definition, int32_t cardSourceID, int32_t locationID,
                             const QStringList& otherNames, QWidget* owner);
// Logs of the group at the location. Opening a row closes the window and
// then hands the row's cardholder to viewRecord (when given).
void showLogViewDialog(int32_t cardSourceID, int32_t locationID,
                       const std::function<void(int32_t cardSourceID, const QString& cardHolderID)>& viewRecord,
                       QWidget* owner);
// History of a person, a record or an equipment item; false in every case.
bool showHistoryDialog(int32_t locationID, int32_t cardSourceID, const clsHistoryQuery& query, QWidget* owner);

// Print Report over the report's rows (a recordset, or rows read a page at
// a time): true once the dialog has closed.
bool showPrintReportDialog(ado::Recordset* records, const QList<modZDOExport::Column>& columns, int32_t locationID,
                           int32_t cardSourceID, QWidget* owner);
bool showPrintReportDialog(infReportRows* rows, const QList<modZDOExport::Column>& columns, int32_t locationID,
                           int32_t cardSourceID, QWidget* owner);

// User Setup of the account (0: a new one); the dialog stores the account
// itself. The stored account's ID when confirmed, else 0; an account the
// dialog cannot open shows nothing.
int32_t showUserDialog(int32_t userID, QWidget* owner);
// User Group Properties of the group (0: a new one), which stores itself:
// confirmed, the stored group is copied into the record given.
bool showFunctionalGroupDialog(int32_t groupID, clsAdminAccFunctionalGroup& stored, QWidget* owner);
// User Groups, with the group given selected first: true when the groups
// were changed.
bool showFunctionalGroupListDialog(int32_t groupIDToSelect, QWidget* owner);

} // namespace modDialogs
