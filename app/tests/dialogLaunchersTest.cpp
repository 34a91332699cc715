// Every launcher as the visitor program installs it: it opens its dialog,
// closing the dialog gives the launcher's neutral result and changes
// nothing, and a dialog that fails while it opens is reported under the
// launcher's name (or, for the quiet ones, not at all), leaving no dialog
// open and the caller with the neutral result.
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/clsPageSettings.h"
#include "document/clsPrintability.h"
#include "document/clsTemplateInfo.h"
#include "windows/report/infReportRows.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "visitor/accounts/clsAdminAccFunctionalGroup.h"
#include "app/tests/halvernTestSupport.h"
#include "designer/files/frmSaveDPI.h"
#include "designer/layers/frmPrintability.h"
#include "designer/surface/frmAddImageOptions.h"
#include "dialogs/barcode/modBarcodeDialogs.h"
#include "dialogs/launcher/modDialogs.h"
#include "images/preview/frmImagePreview.h"
#include "images/controls/jFetchImage.h"
#include "images/controls/jImageSource.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "objects/images/clsFieldValue.h"
#include "designer/panels/frmColors.h"
#include "graphics/modColor.h"
#include "images/signature/frmSignatureCapture.h"
#include "images/signature/frmSignaturePadSettings.h"
#include "records/forms/modRecordFormDialogs.h"
#include "shell/startup/frmVerifyPassword.h"
#include "templates/chooser/frmFindTemplate.h"
#include "templates/managers/frmExportTemplates.h"
#include "templates/managers/frmItemList.h"
#include "templates/pagesetup/frmContinuousFeed.h"
#include "templates/pagesetup/frmSelectTemplate.h"
#include "templates/viewer/frmViewContents.h"
#include "windows/launcher/modWindowDialogs.h"
#include "windows/desk/frmCompanySetup.h"
#include "windows/admin/frmAdminResLocation.h"
#include "windows/logs/frmAdminLogView.h"
#include "windows/print/frmPrint.h"
#include "windows/print/frmPrintOptions.h"
#include "platform/ado/adoConnection.h"
#include "shell/databases/clsAdminAccUser.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/logs/clsHistoryQuery.h"
#include "platform/ado/adoRecordset.h"
#include "platform/runtime/rtDate.h"
#include "shell/startup/frmLaunchProcess.h"
#include "texts/infProgramIdentity.h"
#include "texts/modServices.h"
#include "texts/modTextsDialogs.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "widgets/textinput/frmInsertSpecialChar.h"
#include "widgets/datetime/frmDateSelector.h"
#include <QTableWidget>
#include "widgets/datetime/jDate.h"
#include "widgets/datetime/modDate.h"
#include <QCalendarWidget>
#include <QPushButton>
#include <QToolButton>
#include "records/lists/clsDropDownLists.h"
#include "shell/tests/modalDriver.h"
#include "texts/clsRecordingMessageBox.h"
#include "visitor/rules/clsAdminResAccessRule.h"
#include "visitor/rules/clsAdminResAlert.h"
#include "visitor/rules/clsAdminResEquipment.h"
#include "visitor/rules/clsAdminResLocation.h"
#include "widgets/progress/frmProcessProgress.h"

#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Fixture for the launcher tests. The base class supplies the running program, and a test gets its
// main window from start(). What this class adds is cleanup of the before-show hook, which is held
// by modDialogs and not by the fixture, so it would otherwise outlive the test that set it.
class DialogLaunchers : public HalvernProgram {
protected:
    void TearDown() override
    {
        // Clear the hook before the program is torn down. Hooks set below capture test locals by
        // reference, and those locals are gone by now; a dialog shown later would run the hook on
        // dead variables. This also covers a test left early by a failed ASSERT.
        modDialogs::setBeforeShow({});
        HalvernProgram::TearDown();
    }
};

// Closes the named dialog through its window frame once it shows.
void closeWhenShown(const QString& name, bool& opened)
{
    // The launchers block in the dialog's own event loop, so the closing has to be armed before
    // the launch and done from a timer. The timer lives on the heap because this function returns
    // before the dialog exists. The caller's flag must stay alive until the timer has fired.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, &opened] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == name && top->isVisible() && top->isModal()) {
                // Stop before closing, since the close may itself run events and a second tick
                // would act on the same dialog again. deleteLater is used because the timer is
                // still inside its own timeout signal here.
                timer->stop();
                timer->deleteLater();
                opened = true;
                // The cardholder group dialog's close box asks whether to
                // save: No is Cancel.
                if (name == QLatin1String("frmCardholderGroup"))
                    modMessageBox::recorder().queueReply(mb::No);
                top->close();
                // Leave the loop at once: the list of top-level widgets was taken before the
                // close, and the close may have destroyed widgets in it.
                return;
            }
    });
    timer->start();
}

// Looks for a visible window, not merely an existing one, so a dialog that is closed but not yet
// deleted counts as gone.
bool isShown(const char* dialog)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(dialog) && top->isVisible())
            return true;
    return false;
}

// One report row, read again from the start as the report asks.
class OneRowReport : public infReportRows {
public:
    // Puts the single row back. The sequence rewind, next, next, rewind, next answers true, true,
    // false, true, true, so the report can be read through more than once.
    bool rewind(QString*) override
    {
        m_read = false;
        return true;
    }
    bool next(QVariantList& cells, QString*) override
    {
        // At the end the cells are left untouched; the false result alone tells the reader that
        // there is no row.
        if (m_read)
            return false;
        m_read = true;
        cells = {QStringLiteral("Ann Lee")};
        return true;
    }

private:
    // Starts false, so the row can be read even without a first rewind.
    bool m_read = false;
};

// Runs each table entry twice: first the dialog is shown and closed, then it is made to throw
// while opening. The records handed to the launchers are shared by the whole table, and are
// compared with a snapshot once all the cases have run.
TEST_F(DialogLaunchers, EachOpensItsDialogClosingGivesTheNeutralResultAndAFailureIsReportedUnderItsName)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    QTemporaryDir folder;

    auto document = std::make_shared<clsDocument>();
    clsAdminResLocation location;
    clsAdminResEquipment equipment;
    clsAdminResAccessRule rule;
    clsAdminResAlert alert;
    clsAdminAccUser account;
    clsAdminLogDefinition definition;
    definition.setName(QStringLiteral("Visits"));
    account.setUserName(QStringLiteral("ann"));
    clsDropDownLists lists;
    const auto serial = std::make_shared<clsVFSerialNumber>();
    // A marker value for "not touched". The image options case answers true if the launcher
    // accepts or if this number changes, so the expected false covers both.
    int32_t imageSource = -7;
    const QString textFile = folder.filePath(QStringLiteral("people.csv"));
    {
        // The inner block ends the life of the file object, which closes it and puts the text on
        // disk before the contents viewer is asked to read it.
        QFile f(textFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Last;First\r\nLee;Ann\r\n");
    }

    // What the report, print condition, template and signature launchers
    // are handed.
    OneRowReport reportRows;
    // One column, to match the single cell that OneRowReport gives for its row. A change to one
    // needs the same change to the other.
    const QList<modZDOExport::Column> reportColumns = {{QStringLiteral("Name"), QStringLiteral("Name"), 202}};
    clsPrintability condition;
    clsAdminAccFunctionalGroup group;
    const QString signatureFile = folder.filePath(QStringLiteral("signature.png"));
    // Non-empty start values, so that a launcher which clears or replaces the names on Cancel
    // shows up in the snapshot comparison.
    QString productName = QStringLiteral("kept");
    QString categoryName = QStringLiteral("kept too");
    clsPageSettings pageSettings;
    clsDocumentSettings documentSettings;
    QStringList exportNames = {QStringLiteral("Card")};
    // Starts empty on purpose: the continuous feed launcher fills it even when the wizard is
    // cancelled. That is why it stays out of the snapshot and has its own check at the end.
    std::shared_ptr<clsTemplateInfo> feedTemplate;
    int32_t feedUnit = 0;
    QString feedPrinter;

    struct Case {
        // Names the case in a failure trace and also forms the default reported name. It need not
        // be unique: captureSignature stands twice, once for each of its dialogs.
        const char* launcher;
        // The object name of the dialog, used both to find the window to close and to check that
        // none is left. A wrong name here would leave the launcher waiting, since nothing would
        // close its dialog.
        const char* dialog;
        // Runs the launcher; answers its result as the caller reads it.
        std::function<bool()> launch;
        // What closing the dialog gives (a "shown" launcher answers true).
        bool closed;
        // The quiet launchers report nothing on a failure.
        bool reported;
        // The name a failure is reported under, when not modDialogs.<launcher>.
        const char* location = nullptr;
    };
    // The launchers return booleans, numbers, texts, pointers and optionals, so each lambda
    // reduces its result to one bool. An entry must be written so that a failed launch gives
    // false, because the second pass expects false whatever the closed column says. Showing the
    // card source dialog, for example, gives false for 0.
    const Case cases[] = {
        {"showPrintDialog", "frmPrint", [&] { return modDialogs::showPrintDialog(document, true, w).printed; }, false,
         true},
        {"showPrintOptionsDialog", "frmPrintOptions",
         [&] { return modDialogs::showPrintOptionsDialog(document, 1, w); }, false, true, "showPrintOptionsDialog"},
        {"showPreviewDialog", "frmPreview", [&] { return modDialogs::showPreviewDialog(document, w); }, true, true,
         "showPreviewDialog"},
        {"showImagePreviewDialog", "frmImagePreview",
         [&] { return !modDialogs::showImagePreviewDialog(QVariant(), w).toString().isEmpty(); }, false, false},
        {"showLoginDialog", "frmLogin", [&] { return modDialogs::showLoginDialog(); }, false, true},
        {"showLocationDialog", "frmAdminResLocation",
         [&] { return modDialogs::showLocationDialog(location, false, w); },
         false, true},
        {"showAddEquipmentDialog", "frmAdminResEquipment",
         [&] { return modDialogs::showAddEquipmentDialog(equipment, false, QStringLiteral("A-1"), w); }, false, true},
        {"showAccessRuleListDialog", "frmAdminResAccessRuleList",
         [&] { return modDialogs::showAccessRuleListDialog(0, 0, 1, QString(), w); }, false, true},
        {"showAlertListDialog", "frmAdminResAlertList",
         [&] { return modDialogs::showAlertListDialog(0, 0, 1, QString(), w); }, false, true},
        {"showAccessRuleDialog", "frmAdminResAccessRule",
         [&] { return modDialogs::showAccessRuleDialog(rule, 0, false, 1, QString(), nullptr, nullptr, w); }, false,
         true},
        {"showAlertDialog", "frmAdminResAlert",
         [&] { return modDialogs::showAlertDialog(alert, false, 0, 1, QString(), nullptr, nullptr, w); }, false, true},
        {"showReportFieldsDialog", "frmReportFields", [&] { return modDialogs::showReportFieldsDialog(w); }, false,
         true},
        {"showCardSourceDialog", "frmCardholderGroup", [&] { return modDialogs::showCardSourceDialog(0, w) != 0; },
         false, true},
        {"showCardSourceListDialog", "frmAdminResCardSourceList",
         [&] { return modDialogs::showCardSourceListDialog(0, w); }, false, false},
        {"showEquipmentLabelListDialog", "frmAdminPrdEquipmentLabels",
         [&] { return modDialogs::showEquipmentLabelListDialog(QString(), w); }, false, true},
        {"showUserListDialog", "frmAdminAccUserList", [&] {
             // The launcher's result is not looked at, so a constant stands in for it. For this
             // entry the evidence comes from the opened flag, the visibility check and the
             // recorded messages.
             modDialogs::showUserListDialog(0, w);
             return false;
         },
         false, true},
        {"showChangePasswordDialog", "frmAdminAccChangePassword",
         [&] { return modDialogs::showChangePasswordDialog(&account, w); }, false, true},
        {"showCompanySetupDialog", "frmCompanySetup", [&] { return modDialogs::showCompanySetupDialog(w); }, true,
         true},
        {"showLocalSettingsDialog", "frmCompanyLocalSettings", [&] { return modDialogs::showLocalSettingsDialog(w); }, false,
         true},
        {"showWatchListSettingsDialog", "frmWatchListSettings",
         [&] { return modDialogs::showWatchListSettingsDialog(w); }, false, true},
        {"showHistoryDialog", "frmHistory",
         [&] { return modDialogs::showHistoryDialog(1, 1, clsHistoryQuery::ofPerson(1, QStringLiteral("1")), w); }, false, true},
        {"showWatchListResultsDialog", "frmWatchListResults",
         [&] {
             return modDialogs::showWatchListResultsDialog({QStringLiteral("First")}, {{QStringLiteral("Anna")}}, w);
         },
         false, true},
        {"showLogDefinitionDialog", "frmAdminLogDefinition",
         [&] { return modDialogs::showLogDefinitionDialog(&definition, 1, 1, {}, w); }, false, true},
        {"showLogViewDialog", "frmAdminLogView", [&] {
             bool viewed = false;
             // The callback is what a chosen record would trigger. Closing the window must not
             // call it, so the flag stays false.
             modDialogs::showLogViewDialog(1, 1, [&viewed](int32_t, const QString&) { viewed = true; }, w);
             return viewed;
         },
         false, true},
        {"showTooltipDialog", "frmTooltip", [&] {
             modDialogs::showTooltipDialog(w);
             return false;
         },
         false, true, "showTooltipDialog"},
        {"showProcessProgressDialog", "frmProcessProgress", [&] {
             // Here the caller owns the form and the launcher only shows it. The form outlives the
             // call, so its visibility can be asked afterwards; false means the launcher did not
             // return with the window still up.
             frmProcessProgress progress(w);
             modDialogs::showProcessProgressDialog(progress, QStringLiteral("Find"), QStringLiteral("Searching"),
                                                   QStringLiteral("Records"));
             return progress.isVisible();
         },
         false, true},
        // Closed, the date selector answers nothing, not the date it was given.
        {"showDateSelector", "frmDateSelector",
         [&] {
             const QVariant given = QVariant::fromValue(rt::OleDate::fromDate(QDate(2004, 1, 5)));
             return modDialogs::showDateSelector(given, w).isValid();
         },
         false, true},
        {"showDropDownListsSetupDialog", "frmDropDownListsSetup",
         [&] { return modRecordFormDialogs::showDropDownListsSetupDialog(&lists, w); }, false, false},
        {"showDropDownListPropertiesDialog", "frmDropDownListProperties",
         [&] { return modRecordFormDialogs::showDropDownListPropertiesDialog(&lists, QString(), w); }, false, false},
        {"showContentsForFileDialog", "frmViewContents",
         [&] { return modDialogs::showContentsForFileDialog(textFile, w); }, true, true, "showContentsForFileDialog"},
        {"showInsertSpecialCharDialog", "frmInsertSpecialChar",
         [&] { return !modSpecialCharDialog::showInsertSpecialCharDialog(w).isEmpty(); }, false, false},
        {"showUccAIListDialog", "frmUccAIList",
         [&] { return !modBarcodeDialogs::showApplicationIdentifierDialog(QStringLiteral("01"), w).isEmpty(); }, false, false},
        // Not accepted, the serial-number options give back the very field given.
        {"showSerialNumberOptionsDialog", "frmSerialNumberOptions",
         [&] { return modDialogs::showSerialNumberOptionsDialog(serial, true, w) != serial; }, false, false},
        {"showSaveDPIDialog", "frmSaveDPI",
         [&] { return modDialogs::showSaveDPIDialog(std::make_shared<clsDocument>(), w) > 0; }, false, false},
        // Not accepted, the image source stays as the caller had it.
        {"showAddImageOptionsDialog", "frmAddImageOptions",
         [&] { return modDialogs::showAddImageOptionsDialog(imageSource, w) || imageSource != -7; }, false, false},
        {"showVerifyPasswordDialog", "frmVerifyPassword",
         [&] {
             // The check accepts any password, so a false result can only come from the dialog
             // being closed and not from a refused password.
             return modDialogs::showVerifyPasswordDialog(QStringLiteral("/designs/locked.kvq"),
                                                         [](const QString&) { return true; }, w);
         },
         false, false},
        {"showSignaturePadSettingsDialog", "frmSignaturePadSettings",
         [&] { return modDialogs::showSignaturePadSettingsDialog(QStringLiteral("Interlink ePad"), w); }, false,
         false},
        {"showPrintReportDialog", "frmReportPrint",
         [&] { return modDialogs::showPrintReportDialog(&reportRows, reportColumns, 1, 1, w); }, true, true},
        {"showPrintabilityDialog", "frmPrintability",
         [&] { return modDialogs::showPrintabilityDialog(QStringLiteral("Print Condition - [Photo]"),
                                                         QStringLiteral("layer"), nullptr, condition, w); },
         false, true},
        {"showUserDialog", "frmAdminAccUser", [&] { return modDialogs::showUserDialog(0, w) != 0; }, false,
         true},
        {"showFunctionalGroupDialog", "frmAdminAccFunctionalGroup",
         [&] { return modDialogs::showFunctionalGroupDialog(0, group, w); }, false, true},
        {"showFunctionalGroupListDialog", "frmAdminAccFunctionalGroupList",
         [&] { return modDialogs::showFunctionalGroupListDialog(0, w); }, false, true},
        // The Topaz pad by its exact name, the IntegriSign dialog for any other.
        {"captureSignature", "frmTopaz",
         [&] { return modDialogs::captureSignature(QStringLiteral("Topaz Signature Pad"), signatureFile, w); }, false,
         false},
        {"captureSignature", "frmIntegriSign",
         [&] { return modDialogs::captureSignature(QStringLiteral("topaz signature pad"), signatureFile, w); }, false,
         false},
        {"showTemplateListDialog", "frmItemList",
         [&] { return modDialogs::showTemplateListDialog(clsTemplateDB::getApplicationCatalogue(), productName, w); },
         false, true, "showTemplateListDialog"},
        {"showSelectTemplateDialog", "frmSelectTemplate",
         [&] {
             return modDialogs::showSelectTemplateDialog(clsTemplateDB::getApplicationCatalogue(), QString(),
                                                         pageSettings, documentSettings, w);
         },
         false, true},
        // Not accepted, the export gives nothing and keeps the names.
        {"showExportTemplatesDialog", "frmExportTemplates",
         [&] {
             // True if a result came back or if the list of names differs from the single "Card",
             // so the expected false rules out both at once.
             return modDialogs::showExportTemplatesDialog(exportNames, w).has_value() ||
                    exportNames != QStringList{QStringLiteral("Card")};
         },
         false, true, "showExportTemplatesDialog"},
        {"showSearchTemplateDialog", "frmFindTemplate",
         [&] {
             return modDialogs::showSearchTemplateDialog(clsTemplateDB::getApplicationCatalogue(), QString(),
                                                         productName, categoryName, true, w);
         },
         false, false},
        {"showContinuousFeedDialog", "frmContinuousFeed",
         [&] { return modDialogs::showContinuousFeedDialog(feedTemplate, feedUnit, feedPrinter, w); }, false, true,
         "showContinuousFeedDialog"},
        // Closed, the question answers Cancel; a failure answers its own code.
        {"showReplaceFilesDialog", "frmReplaceFiles",
         [&] {
             return modTextsDialogs::showReplaceFilesDialog(QStringLiteral("Card exists."), QStringLiteral("Replace it?"),
                                                            QStringLiteral("Confirm replace"))
                    == modTextsDialogs::Cancel;
         },
         true, true, "showReplaceFilesDialog"},
    };
    // The state of the shared records as one text, taken before the first launch. The comparison
    // after the loop must join the same parts in the same order. A new record handed to a launcher
    // is only watched if it is added in both places.
    const QString before = location.writeObject() + equipment.writeObject() + rule.writeObject() +
                           alert.writeObject() +
                           account.getPassword() + definition.getName() + condition.writeObject() +
                           pageSettings.writeObject() + productName + categoryName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launcher);
        // Drops messages from program start or from the case before, so the counts below belong to
        // this launcher alone.
        modMessageBox::recorder().clear();
        bool opened = false;
        // Armed before the launch, because the call below does not return until the dialog has
        // been closed.
        closeWhenShown(QString::fromLatin1(c.dialog), opened);
        EXPECT_EQ(c.launch(), c.closed);
        // Shows that the neutral result came from a dialog that was really open, and not from a
        // launcher that gave up early with the same answer.
        EXPECT_TRUE(opened);
        EXPECT_FALSE(isShown(c.dialog));
        if (QLatin1String(c.dialog) == QLatin1String("frmCardholderGroup")) {
            // Its close box asks whether to save; No was the answer.
            ASSERT_EQ(modMessageBox::recorder().shown().size(), 1U);
            EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Close Dialog"));
            modMessageBox::recorder().clear();
        }
        if (QLatin1String(c.dialog) == QLatin1String("frmCompanySetup")) {
            // Its close box closes as Close does: a company without
            // locations and cardholder groups asks about each, in that order.
            const auto& asked = modMessageBox::recorder().shown();
            // An ASSERT and not an EXPECT, because the next lines index both entries and would
            // read past the end of a shorter list.
            ASSERT_EQ(asked.size(), 2U);
            EXPECT_TRUE(asked[0].text.contains(QStringLiteral("location"))) << asked[0].text.toStdString();
            EXPECT_TRUE(asked[1].text.contains(QStringLiteral("cardholder group"))) << asked[1].text.toStdString();
            modMessageBox::recorder().clear();
        }
        // The two dialogs that ask questions have cleared their messages above, so from here one
        // rule fits the whole table: a normal close reports nothing.
        EXPECT_TRUE(modMessageBox::recorder().shown().empty());

        // The second pass makes the opening fail from inside the hook. No closing timer is armed
        // this time, as the exception must stop the dialog from ever waiting for one. The launcher
        // has to catch it; otherwise it would end the test here.
        modDialogs::setBeforeShow([](QDialog&) { throw std::runtime_error("the form failed"); });
        // False even for launchers whose closed dialog answers true. The replace-files entry shows
        // the difference: closing gives Cancel and so true, while a failure gives another code and
        // so false.
        EXPECT_FALSE(c.launch());
        // Taken out at once, because the next case begins with a launch that has to succeed.
        modDialogs::setBeforeShow({});
        EXPECT_FALSE(isShown(c.dialog));
        if (c.reported) {
            ASSERT_EQ(modMessageBox::recorder().shown().size(), 1U);
            // Within this block the name means the reported text and hides the location record
            // declared above. The login entry has no name of its own and gives
            // "modDialogs.showLoginDialog"; the preview entry gives just "showPreviewDialog".
            const QString location = c.location ? QString::fromLatin1(c.location)
                                                : QStringLiteral("modDialogs.") + QString::fromLatin1(c.launcher);
            // A bare procedure name stands alone, without a module before it.
            const QString& text = modMessageBox::recorder().last().text;
            EXPECT_TRUE(text.contains(location)) << text.toStdString();
            // The check above would also pass for "modDialogs.showPreviewDialog", since that
            // contains the bare name. Looking for the name with a dot before it tells the two
            // apart. Names that already carry a module are skipped.
            if (!location.contains(QLatin1Char('.')))
                EXPECT_FALSE(text.contains(QLatin1Char('.') + location)) << text.toStdString();
        } else {
            EXPECT_TRUE(modMessageBox::recorder().shown().empty());
        }
    }
    // One comparison for the whole table, both passes included. A difference shows that some
    // launcher changed a record but not which one, as the case trace is no longer in scope.
    EXPECT_EQ(location.writeObject() + equipment.writeObject() + rule.writeObject() + alert.writeObject() +
                  account.getPassword() +
                  definition.getName() + condition.writeObject() + pageSettings.writeObject() + productName +
                  categoryName,
              before);
    // The wizard given no template made one, kept after Cancel.
    EXPECT_TRUE(feedTemplate);
    // Both signature dialogs were given this path, so one check covers them: neither a close nor a
    // failure may write the file.
    EXPECT_FALSE(QFile::exists(signatureFile));
    EXPECT_EQ(lists.getNumberOfDropDownListDescs(), 0);
}

// The program-starting launcher waits for the program and answers whether
// it ended well; with no program it shows nothing, and a failure of its
// window is reported under its name.
// A launch cancelled after typing leaves nothing behind: the next launch of
// the same dialog shows the caller's record as it is, in a fresh form.
TEST_F(DialogLaunchers, TheNextLaunchShowsAFreshFormWithNothingOfACancelledOne)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    clsAdminResLocation location;
    location.setName(QStringLiteral("Lobby"));
    QStringList seen;
    // Stays in place for both launches below. It runs before the dialog is shown, so the text
    // noted is what the form was loaded with and not what is typed afterwards.
    modDialogs::setBeforeShow([&](QDialog& dialog) {
        auto* form = qobject_cast<frmAdminResLocation*>(&dialog);
        ASSERT_TRUE(form);
        seen << form->txtLocationName->text();
        // Queued with no delay, so the typing and the Cancel click run once the dialog's event
        // loop is going. Done directly in the hook they would come before the dialog is up. With
        // the form as context, the call is dropped if the form is destroyed first.
        QTimer::singleShot(0, form, [form] {
            form->txtLocationName->setText(QStringLiteral("Typed and given up"));
            form->cmdCancel->click();
        });
    });
    EXPECT_FALSE(modDialogs::showLocationDialog(location, true, w));
    EXPECT_FALSE(modDialogs::showLocationDialog(location, true, w));
    // If the form or the record had kept the cancelled text, the second entry would be "Typed and
    // given up".
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Lobby"), QStringLiteral("Lobby")}));
    EXPECT_EQ(location.getName(), QStringLiteral("Lobby"));
}

TEST_F(DialogLaunchers, TheLaunchProcessWaitsForTheProgramAndReportsAFailure)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    modMessageBox::recorder().clear();
    bool shown = false;
    QString message;
    // Only observes. Nothing here closes the window, so the launches below return only because the
    // started program ends.
    modDialogs::setBeforeShow([&](QDialog& d) {
        shown = d.objectName() == QLatin1String("frmLaunchProcess");
        if (auto* launch = qobject_cast<frmLaunchProcess*>(&d))
            message = launch->lblMessage->text();
    });
    EXPECT_FALSE(modDialogs::showLaunchProcess(QString(), {}));
    // The flag can only be set by the hook, so false means that no dialog reached the point of
    // being shown for the empty program name.
    EXPECT_FALSE(shown);
    // The two programs do nothing but end, with exit code 0 here and a non-zero one for /bin/false
    // below. They give the two answers without depending on any installed application.
    EXPECT_TRUE(modDialogs::showLaunchProcess(QStringLiteral("/bin/true"), {}));
    EXPECT_TRUE(shown);
    // The window names the ID-card program and the one waiting for it.
    const auto* identity = modServices::Service<infProgramIdentity>::find();
    ASSERT_TRUE(identity);
    // Both names go into one arg call, which fills the two places in a single pass; a percent mark
    // inside a name is then not taken for a place to fill.
    EXPECT_EQ(message, QStringLiteral("Close %1 when you are finished to return to %2.")
                           .arg(identity->cardProgramName(), identity->programName()));
    EXPECT_FALSE(
        modDialogs::showLaunchProcess(QStringLiteral("/bin/false"), {}));
    // A program that ends badly is an ordinary false and not an error: the message box is kept for
    // a failure of the window itself, tested next.
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());

    modDialogs::setBeforeShow([](QDialog&) { throw std::runtime_error("the form failed"); });
    EXPECT_FALSE(modDialogs::showLaunchProcess(QStringLiteral("/bin/true"), {}));
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1U);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("modDialogs.showLaunchProcess")));
    EXPECT_FALSE(isShown("frmLaunchProcess"));
}

// Insert Special Character gives the chosen character as a tag, or nothing.
TEST_F(DialogLaunchers, SpecialCharacterGivesTheChosenTagOrNothing)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    struct Case {
        const char* name;
        std::function<void(frmInsertSpecialChar*)> act;
        const char* expected;
    };
    const Case cases[] = {
        {"Insert without touching the list", [](auto* f) { QTest::mouseClick(f->cmdInsert, Qt::LeftButton); },
         "[[NUL]]"},
        {"a double-click on a row",
         [](auto* f) {
             // The signal is emitted by hand instead of by a real double-click, so the row has to
             // be made current first, as a mouse would have done.
             f->msgInsertSpecialChar->setCurrentCell(33, 0);
             emit f->msgInsertSpecialChar->cellDoubleClicked(33, 0);
         },
         "[[FNC1]]"},
        {"an extended code",
         [](auto* f) {
             // The extended codes follow one another from row 37, which stands for code 128. Code
             // 200 is therefore in row 37 + 200 - 128 = 109, and code 255 in row 164, the last of
             // the 165 rows expected below.
             f->msgInsertSpecialChar->setCurrentCell(37 + 200 - 128, 1);
             QTest::mouseClick(f->cmdInsert, Qt::LeftButton);
         },
         "[[200]]"},
        {"Cancel", [](auto* f) { QTest::mouseClick(f->cmdCancel, Qt::LeftButton); }, ""},
        {"the close box", [](auto* f) { f->close(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int rows = 0;
        QString first;
        onDialog<frmInsertSpecialChar>([&](frmInsertSpecialChar* form) {
            // The row count and the first choice are read while the form is open and before the
            // action changes the selection. They are checked after the launcher has returned.
            rows = form->msgInsertSpecialChar->rowCount();
            first = form->getSelectedChar();
            c.act(form);
        });
        // The form names the character plainly, as "NUL", while the launcher answers it in double
        // brackets. Cancel and the close box give an empty text, without brackets.
        EXPECT_EQ(modSpecialCharDialog::showInsertSpecialCharDialog(w), QString::fromLatin1(c.expected));
        EXPECT_EQ(rows, 165);
        EXPECT_EQ(first, QStringLiteral("NUL"));
    }
}

// A date box of the running program opens its calendar through the
// launcher and takes the date chosen there; a cancelled calendar leaves
// the box as it was.
TEST_F(DialogLaunchers, ADateBoxTakesTheDateChosenInTheLaunchersCalendar)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    jDate box(w);
    box.setDate(QVariant::fromValue(rt::OleDate::fromDate(QDate(2004, 1, 5))));
    // The order matters. The cancelled pass must leave 5 January 2004 in the box, because the
    // confirmed pass expects its calendar to open on that day; the other way round it would open
    // on 3 March 2010.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        QDate opened;
        onDialog<frmDateSelector>([&](frmDateSelector* d) {
            // Read before the next line selects another day, so this is the date the box handed
            // over.
            opened = d->Calendar1->selectedDate();
            d->Calendar1->setSelectedDate(QDate(2010, 3, 3));
            QTest::mouseClick(confirm ? d->cmdOK : d->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(box.cmdSelectDate, Qt::LeftButton);
        EXPECT_EQ(opened, QDate(2004, 1, 5));
        const QDate kept = confirm ? QDate(2010, 3, 3) : QDate(2004, 1, 5);
        // The expected text is made by the same formatting function and not written out, so the
        // check does not depend on the date format in use.
        EXPECT_EQ(box.getDate(), modDate::getShortDateText(QVariant::fromValue(rt::OleDate::fromDate(kept))));
        EXPECT_FALSE(isShown("frmDateSelector"));
    }
}

// The launchers that need something to work on show nothing without it,
// and a second Company Setup started while one is open is refused with the
// message, leaving the first one as it was.
TEST_F(DialogLaunchers, WithoutWhatTheyNeedOrWhileCompanySetupIsOpenTheyShowNothing)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    modMessageBox::recorder().clear();
    EXPECT_FALSE(modDialogs::showPrintDialog(nullptr, true, w).printed);
    EXPECT_FALSE(modDialogs::showPrintOptionsDialog(nullptr, 1, w));
    EXPECT_FALSE(modDialogs::showPreviewDialog(nullptr, w));
    EXPECT_FALSE(modDialogs::showChangePasswordDialog(nullptr, w));
    EXPECT_FALSE(modDialogs::showLogDefinitionDialog(nullptr, 1, 1, {}, w));
    // An existing definition that is marked as built in is turned away just as a null one is:
    // false, with no dialog and no message.
    clsAdminLogDefinition builtIn;
    builtIn.setIsBuiltIn(true);
    EXPECT_FALSE(modDialogs::showLogDefinitionDialog(&builtIn, 1, 1, {}, w));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());

    // Starts as true, so that only a real refusal from the nested launch can make it false.
    bool second = true;
    bool stillOpen = false;
    QStringList told;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        // Runs inside the event loop of the first dialog, which is how a second launch can happen
        // while the first call has not yet returned.
        second = modDialogs::showCompanySetupDialog(w);
        stillOpen = d->isVisible();
        // The messages are copied before Close is clicked. Closing this dialog asks its own
        // questions about missing locations and cardholder groups, and those would otherwise mix
        // with the refusal.
        for (const auto& box : modMessageBox::recorder().shown())
            told << box.text;
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    EXPECT_TRUE(modDialogs::showCompanySetupDialog(w));
    EXPECT_FALSE(second);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(told, QStringList{QStringLiteral("Configuration feature is not completely available for you.")});
}

// Print Options confirmed marks the document as needing to be saved;
// closed, it leaves the document as it was.
TEST_F(DialogLaunchers, ConfirmedPrintOptionsMarkTheDocumentModified)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        // A new document for each pass, so that a mark set in one cannot be mistaken for the
        // result of the other.
        auto document = std::make_shared<clsDocument>();
        onDialog<frmPrintOptions>([confirm](frmPrintOptions* d) {
            if (confirm)
                d->cmdOK_Click();
            else
                d->close();
        });
        EXPECT_EQ(modDialogs::showPrintOptionsDialog(document, 1, w), confirm);
        EXPECT_EQ(document->getNeedToSave(), confirm);
    }
}

// A row opened in the Logs window closes it and hands its cardholder on:
// Halvern then shows the person records.
TEST_F(DialogLaunchers, ARowOpenedInTheLogsClosesThemAndHandsItsCardholderOn)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    // Only the signal is sent and the window is not closed here. The launch below can return only
    // if the launcher itself closes the window in answer to it.
    onDialog<frmAdminLogView>([](frmAdminLogView* d) { emit d->viewRecord(3, QStringLiteral("C7")); });
    std::pair<int32_t, QString> viewed;
    modDialogs::showLogViewDialog(1, 1, [&](int32_t group, const QString& card) { viewed = {group, card}; }, w);
    EXPECT_EQ(viewed, std::make_pair(3, QStringLiteral("C7")));
    EXPECT_FALSE(isShown("frmAdminLogView"));

    // The same signal once more, this time with the window opened from the main window's menu. The
    // handler blocks until the logs are closed, so the tab can be checked right after it.
    onDialog<frmAdminLogView>([](frmAdminLogView* d) { emit d->viewRecord(1, QStringLiteral("C1")); });
    w->mnuLogReports_Click();
    EXPECT_EQ(w->getSelectedTab(), static_cast<int32_t>(frmHalvern::PersonRecords));
}

// Print closed without printing after the number of copies was changed:
// nothing printed, the change kept, and the document marked as needing to
// be saved.
TEST_F(DialogLaunchers, APrintSettingChangedAndClosedMarksTheDocumentModified)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    auto document = std::make_shared<clsDocument>();
    onDialog<frmPrint>([](frmPrint* d) {
        auto* copies = d->findChild<QSpinBox*>(QStringLiteral("jSpinText_Copies"));
        ASSERT_TRUE(copies);
        // Setting the value from code does not emit editingFinished, which the spin box sends when
        // a user leaves the field or presses Enter. The next line emits it, so the dialog sees a
        // finished edit.
        copies->setValue(3);
        emit copies->editingFinished();
        d->close();
    });
    // The result keeps printing and changing apart, so closing without printing can still tell the
    // caller that the document was modified.
    const infPrintDialogs::Result result = modDialogs::showPrintDialog(document, true, w);
    EXPECT_FALSE(result.printed);
    EXPECT_TRUE(result.modified);
    EXPECT_TRUE(document->getNeedToSave());
}

// The print prompt's picture preview: Browse cancelled while a picture is
// shown takes that picture in again, so OK answers it; with no picture
// shown the cancelled Browse leaves nothing to answer.
TEST_F(DialogLaunchers, APicturesBrowseCancelledTakesThePictureShownInAgain)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    QImage shown(40, 20, QImage::Format_RGB32);
    shown.fill(Qt::darkGreen);
    clsFieldValue picture;
    picture.loadFromPicture(makePicture(shown));
    for (const bool withPicture : {true, false}) {
        SCOPED_TRACE(withPicture);
        bool browsed = false;
        onDialog<frmImagePreview>([&browsed](frmImagePreview* d) {
            // Armed before the Browse click, which blocks in the file dialog. Escape ends that
            // inner dialog, and only then does the click return and OK get pressed.
            whenDialogShows<frmCommonDialog>([&browsed](frmCommonDialog* files) {
                browsed = true;
                QTest::keyClick(files, Qt::Key_Escape);
            });
            QTest::mouseClick(d->jImageSource1->jFetchImage1->cmdBrowse, Qt::LeftButton);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        const QVariant answer = modDialogs::showImagePreviewDialog(withPicture ? picture.getValue() : QVariant(), w);
        // Without this check the test could pass with the file dialog never opened, as OK alone
        // might answer the same picture.
        EXPECT_TRUE(browsed);
        if (!withPicture) {
            EXPECT_EQ(answer.toString(), QString());
            continue;
        }
        // Takes the answer back into a picture through the same class that produced the value
        // handed in, so the two images can be compared.
        clsFieldValue answered;
        answered.setValue(answer);
        ASSERT_FALSE(answered.isBlank());
        const PicturePtr taken = answered.generatePicture();
        ASSERT_TRUE(taken);
        // QImage equality also depends on the pixel format, so the answer is first brought to the
        // format of the original. Size and pixels must then match.
        EXPECT_EQ(taken->image().convertToFormat(QImage::Format_RGB32), shown);
    }
}

// Choose Color cancelled gives back the colour it was given, made safe for
// display: a value that is no colour comes back as the blue the dialog
// started on, the reserved mask colour as its substitute.
TEST_F(DialogLaunchers, ChooseColorCancelledGivesTheColourItWasGivenMadeSafe)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    // The expected answers go through the program's own substitution, so they still hold if the
    // fallback blue should itself be a reserved colour.
    const auto safe = [](int32_t c) { return static_cast<int32_t>(modColor::getUnreservedColor(gdi::ColorRef(c))); };
    const auto reserved = static_cast<int32_t>(modColor::reservedColor);
    struct Case {
        int32_t given;
        int32_t startsOn;
        int32_t answer;
    };
    // Colours run from 0 to 0xFFFFFF with blue in the highest byte, so 0xFF0000 is pure blue. The
    // values -1 and 0x1000000 lie just outside either end and fall back to it. The reserved colour
    // is shown as it is when the dialog starts and is replaced only in the answer.
    const Case cases[] = {
        {0x336699, 0x336699, 0x336699},
        {-1, 0xFF0000, safe(0xFF0000)},
        {0x1000000, 0xFF0000, safe(0xFF0000)},
        {reserved, reserved, static_cast<int32_t>(modColor::reservedSubstituteColor)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // A value that is no expected start colour, so a dialog that never opened cannot pass the
        // check.
        int32_t startedOn = -2;
        onDialog<frmColors>([&startedOn](frmColors* d) {
            startedOn = d->getColorInRGBLong();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // Starts as true, so the launcher has to write false on Cancel and not merely leave the
        // flag alone.
        bool accepted = true;
        EXPECT_EQ(modDialogs::showColorsDialog(w, c.given, &accepted), c.answer);
        EXPECT_EQ(startedOn, c.startsOn);
        EXPECT_FALSE(accepted);
    }
}

} // namespace
