// Opens every window of the programs in English and in each translated
// language and compares them control by control: every text a user can see
// must be a row of the language database with a translation in that
// language, and the translated window must show exactly that translation.
// In every language each label, button, check box and frame title must fit
// its control once the window is shown and laid out, and a shortcut marker
// must pick a whole letter (never a part of a grapheme cluster) and work.
// No two controls of one page (nor two items of one menu, a pop-up menu a
// control opens included) may share an access key in any language, nor a
// control of a page a key of its window's menu bar; each choice a page
// offers is a state of its own. No two shown controls of one frame lie
// over each other, and a tab bar shows each of its tabs whole.
// A marker must be one, on a letter a Latin keyboard types, in its word
// where the word has the letter and in the "(&X)" form after the text
// where it has not. A translated window shows no English text but the
// words its language writes alike, fits a 1024 x 768 screen and shows
// its column headings whole, and its title whole in a title bar. A
// counter shows no English word, a date shown short no year of two
// digits, and each access key, pressed, reaches its control. The visitor
// desk is walked as it runs too, in the states its check-in page reaches.
// Each window's picture, per language and tab page, goes to the folder
// named by QUILLORY_WINDOW_PICTURES (default: window-pictures beside the
// test program) for review.
#include "app/tests/nameCard.h"
#include "app/modMainTessarySuite.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/designReadyCompany.h"
#include "shell/tests/modalDriver.h"
#include "testsupport/waitFor.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGReliabilityKeys.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "windows/logs/frmAdminLogDefinition.h"
#include "windows/logs/frmAdminLogView.h"
#include "windows/logs/jAdminLogDefinitionList.h"
#include "windows/logs/clsLogReportModel.h"
#include "windows/logs/jLogView.h"
#include "visitor/logs/modLogDefinitions.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "shell/help/frmAbout.h"
#include "testsupport/fakeTextsServices.h"
#include "shell/startup/frmAddL10DB.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/help/frmHelpViewer.h"
#include "shell/startup/frmLaunchProcess.h"
#include "shell/startup/frmLogin.h"
#include "windows/accounts/frmAdminAccGroupList.h"
#include "windows/accounts/frmSecurityLog.h"
#include "windows/accounts/frmAdminAccGroupSetup.h"
#include "windows/accounts/frmAdminAccUserList.h"
#include "windows/accounts/frmAdminAccUserSetup.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"
#include "windows/accounts/frmCompanyServer.h"
#include "windows/accounts/jAdminAccFGSelector.h"
#include "windows/accounts/jDaysSelector.h"
#include "dialogs/find/frmZDOFindCriteria.h"
#include "images/acquire/frmCaptureImage.h"
#include "images/editor/frmImageEditor.h"
#include "images/preview/frmImagePreview.h"
#include "images/signature/frmSignatureCapture.h"
#include "images/signature/frmSignaturePadSettings.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/attributes/clsZDOColumnAttributes.h"
#include "records/format/frmZDOColumnFormatBinary.h"
#include "records/format/frmZDOColumnFormatBoolean.h"
#include "records/format/frmZDOColumnFormatDateTime.h"
#include "records/format/frmZDOColumnFormatNumeric.h"
#include "records/format/frmZDOColumnFormatText.h"
#include "barcode/encoders/modBarcode.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "designer/dialogs/frmBarcode.h"
#include "designer/dialogs/frmBarcode2d.h"
#include "designer/dialogs/frmGridProperties.h"
#include "designer/dialogs/frmSpacing.h"
#include "designer/dialogs/frmDBImage.h"
#include "designer/dialogs/frmImage.h"
#include "designer/dialogs/frmObjectGroup.h"
#include "designer/dialogs/frmUserImage.h"
#include "designer/dialogs/frmEllipse.h"
#include "designer/dialogs/frmLine.h"
#include "designer/dialogs/frmRectangle.h"
#include "designer/dialogs/frmTextField.h"
#include "designer/panels/frmColors.h"
#include "designer/panels/frmSymbols.h"
#include "designer/panels/jDrawProperties.h"
#include "designer/panels/jFillProperties.h"
#include "designer/panels/jFontProperties.h"
#include "designer/panels/jTextTransformation.h"
#include "designer/panels/jTextProperties.h"
#include "designer/panels/jImageProperties.h"
#include "designer/panels/jRTF.h"
#include "designer/panels/jSelectDBField.h"
#include "dialogs/data/frmZDOInsertDBField.h"
#include "windows/print/frmPreview.h"
#include "windows/print/frmPrint.h"
#include "windows/print/frmPrintOptions.h"
#include "windows/print/frmPrinterProperties.h"
#include "windows/print/jPrinterSettings.h"
#include "print/printers/clsPrinter.h"
#include "texts/clsQtMessageBox.h"
#include "print/printers/clsPrinterSettings.h"
#include "templates/pagesetup/frmContinuousFeed.h"
#include "designer/layers/frmPrintability.h"
#include "windows/print/frmZDOSelectRecords.h"
#include "widgets/controls/jElidedLabel.h"
#include "widgets/controls/jTextbox.h"
#include "windows/report/frmReportPrint.h"
#include "windows/operator/frmHistory.h"
#include "windows/operator/frmOperator.h"
#include "windows/operator/jAdminResCardSourceCombo.h"
#include "windows/operator/clsOperatorCardSource.h"
#include "dialogs/preferences/frmOptions.h"
#include "dialogs/thermal/frmEPL2.h"
#include "dialogs/thermal/frmMagStripe.h"
#include "dialogs/thermal/frmZPL2.h"
#include "print/stripe/clsMagStripe.h"
#include "app/frmDatabasePassword.h"
#include "core/collections/clsItemDescList.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDORecordset.h"
#include "records/frmRecords.h"
#include "records/forms/frmAutoTabOrder.h"
#include "records/lists/frmDropDownListProperties.h"
#include "records/lists/frmDropDownListsSetup.h"
#include "records/forms/frmZDORecordView.h"
#include "records/forms/frmZDORecordViewCustomization.h"
#include "data/session/clsZDORecordView.h"
#include "records/find/frmZDOFind.h"
#include "records/query/frmZDOFilter.h"
#include "records/query/frmZDOFilterList.h"
#include "records/query/frmZDOSelectFilterChoice.h"
#include "records/query/dOZFilter.h"
#include "records/query/jCriteriaGrid.h"
#include "records/tests/criteriaGridDriver.h"
#include "records/textfile/frmZDODefineTextFormat.h"
#include "records/query/frmZDOSort.h"
#include "records/list/jRecordSelector.h"
#include "records/list/clsRecordPageModel.h"
#include "shell/preferences/clsDataSourceAddress.h"
#include "dialogs/barcode/frmUccAIData.h"
#include "dialogs/barcode/frmUccAIList.h"
#include "records/source/frmZDOOptions.h"
#include "records/schema/frmZDOSchemaJoin.h"
#include "records/schema/frmZDOSchema.h"
#include "records/schema/frmZDOSchemaJoinList.h"
#include "records/schema/frmLinkedTable.h"
#include "records/source/frmDBSetup.h"
#include "windows/launcher/modWindowDialogs.h"
#include "records/source/frmDBSource.h"
#include "records/structure/frmZDOAddFields.h"
#include "records/structure/frmZDOFieldSetup.h"
#include "records/structure/dOZSchemaTableList.h"
#include "records/structure/frmZDOTableSetup.h"
#include "records/source/frmZDOAuthentication.h"
#include "records/source/frmZDODSNAdmin.h"
#include "records/source/frmZDODataLink.h"
#include "document/clsDocument.h"
#include "data/session/clsZDOSession.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDORecordset.h"
#include "core/collections/clsSelectionList.h"
#include "dialogs/fields/frmSerialNumberOptions.h"
#include "dialogs/fields/frmVFDatabase.h"
#include "dialogs/fields/frmVFDialogs.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/kinds/clsVFDate.h"
#include "fields/kinds/clsVFTime.h"
#include "widgets/fields/jVFMoment.h"
#include "widgets/fields/jVFSerialNumber.h"
#include "widgets/textinput/frmInsertSpecialChar.h"
#include "widgets/textinput/jLinkLabel.h"
#include "widgets/datetime/frmDateSelector.h"
#include "widgets/progress/frmProcessProgress.h"
#include "widgets/progress/frmServerWait.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modMSGDB.h"
#include "texts/modTitleRoom.h"
#include "texts/modMSGDBKeys.h"
#include "texts/modPrintTextsKeys.h"
#include "print/tests/cupsTestSupport.h"
#include "texts/modMSGFileKeys.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "app/clsDesignerHost.h"
#include "app/tests/programRun.h"
#include "visitor/company/modCompanyForm.h"
#include "texts/modMessages.h"
#include "widgets/controls/jMessage.h"
#include "designer/files/frmSaveDPI.h"
#include "designer/surface/frmAddImageOptions.h"
#include "designer/layers/frmLayers.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/files/modDesignerFiles.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "designer/main/frmMain.h"
#include "texts/modServices.h"
#include "windows/desk/frmCardholderGroup.h"
#include "windows/admin/jAdminResCardSourceList.h"
#include "widgets/lists/jItemDescList.h"
#include "windows/rules/frmAdminResAccessRule.h"
#include "windows/rules/frmAdminResAccessRuleList.h"
#include "windows/rules/frmAdminResAlert.h"
#include "windows/rules/frmAdminResAlertList.h"
#include "windows/desk/frmCompanySetup.h"
#include "dialogs/preferences/jSecurityPolicy.h"
#include "windows/admin/frmAdminAccChangePassword.h"
#include "windows/admin/frmAdminResCardSourceList.h"
#include "windows/admin/frmAdminResLocation.h"
#include "windows/admin/frmReportFields.h"
#include "windows/admin/frmSecurityPolicy.h"
#include "shell/preferences/clsReportFields.h"
#include <QListWidget>
#include <QTabWidget>
#include "visitor/mail/jSmtpMail.h"
#include "windows/desk/frmHalvern.h"
#include "windows/equipment/frmAdminPrdEquipmentLabels.h"
#include "windows/equipment/frmAdminResEquipment.h"
#include "windows/equipment/frmEquipmentMigrator.h"
#include "windows/equipment/jAdminResEquipmentList.h"
#include "windows/equipment/clsEquipmentListModel.h"
#include "windows/equipment/jEquipmentManager.h"
#include "windows/equipment/jEquipmentTagOptions.h"
#include "windows/equipment/jEquipmentTracker.h"
#include "windows/scan/jAdminScanScreenLayout.h"
#include "windows/scan/jHVScanScreen.h"
#include "windows/scan/frmScanner.h"
#include "windows/scan/jIDScanPanel.h"
#include "images/idscan/modScanner.h"
#include "data/session/clsZDORecordView.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBFind.h"
#include "records/editor/jRecordData.h"
#include "records/forms/jRecordItem.h"
#include "records/editor/jRecordItemHost.h"
#include "windows/desk/frmCompanyLocalSettings.h"
#include "shell/startup/modProductBuildCommon.h"
#include "windows/desk/frmLookupRecord.h"
#include "windows/desk/frmWatchListResults.h"
#include "windows/desk/frmWatchListSettings.h"
#include "windows/desk/frmHalvernWizard.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductBuildHalvern.h"
#include "shell/startup/modProductBuildTessary.h"
#include "dialogs/preferences/frmQLConfiguration.h"
#include "dialogs/print/frmPrintProgress.h"
#include "document/clsCollLayers.h"
#include "document/clsObject.h"
#include "document/clsCollObj.h"
#include "document/infDesignObject.h"
#include "designer/surface/jDesignSurface.h"
#include "fields/kinds/clsVFFillIn.h"
#include "objects/text/clsTextField.h"
#include "platform/rtf/rtfWriter.h"
#include "shell/startup/frmSelectInterface.h"
#include "shell/startup/frmSelectLanguage.h"
#include "shell/update/frmSoftwareUpdate.h"
#include "shell/startup/frmSplashScreen.h"
#include "shell/help/frmTooltip.h"
#include "shell/startup/frmVerifyPassword.h"
#include "shell/tests/shellTestSupport.h"
#include "widgets/controls/modDeferredIcons.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/databases/modSeedDatabase.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/chooser/frmFindTemplate.h"
#include "document/clsPageSettings.h"
#include "templates/managers/frmCustomTemplateManager.h"
#include "templates/managers/frmExportTemplates.h"
#include "templates/managers/frmReplaceFiles.h"
#include "templates/managers/frmLabelProduct.h"
#include "templates/managers/frmItemList.h"
#include "templates/managers/frmStandardTemplateManager.h"
#include "templates/viewer/frmViewContents.h"
#include "templates/pagesetup/frmPageSettings.h"
#include "templates/pagesetup/frmSelectTemplate.h"
#include "templates/welcome/frmWelcome.h"
#include "templates/welcome/jWizardDataSource.h"
#include "templates/properties/frmDocumentProperties.h"
#include "texts/languageSeedRows.h"
#include "texts/modL10.h"
#include "texts/modL10Meaning.h"
#include "texts/modLanguageDatabase.h"
#include "texts/modTextsHost.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QMainWindow>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QDockWidget>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QHash>
#include <QKeySequence>
#include <QMap>
#include <QLabel>
#include <QLayout>
#include <QShortcutEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTimer>
#include <QTabWidget>
#include <QListView>
#include <QTableView>
#include <QTableWidget>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTextLayout>
#include <QtMath>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <memory>

namespace {

struct Shown {
    QString where; // the control's place in its window and what of it shows the text
    QString text;
    // The catalogue row a caption of two meanings is translated by (empty:
    // the row of its English text).
    QString key = {};
};

bool isDnt(const QObject* o) { return o->property(modL10::kTagProperty).toString() == modL10::kTagDoNotTranslate; }

// The row a button's caption of two meanings is translated by, while it
// shows that row's English.
QString captionKey(const QAbstractButton* b)
{
    const QString key = b->property(modL10::kCaptionKeyProperty).toString();
    return modL10::withoutMeaning(key) == b->text() ? key : QString();
}

// Controls whose inner widgets belong to them, not to the window (the same
// kinds the localisation walk does not enter).
bool isClosed(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTabBar*>(w) ||
        qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
        qobject_cast<const QCalendarWidget*>(w);
}

// A control inside another that owns its inner widgets.
bool insideClosed(const QWidget* w, const QWidget* form)
{
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (isClosed(p))
            return true;
    return false;
}

bool showsRichText(const QLabel* l)
{
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

bool isCatalogueText(const QString& text);

class Collector {
public:
    std::vector<Shown> shown;
    // Texts of controls tagged "DNT": set by the code as they stand.
    std::vector<Shown> kept;

    void window(QWidget* form)
    {
        if (!isDnt(form))
            add(QStringLiteral("title"), form->windowTitle());
        actions(QStringLiteral("window"), form->actions());
        children(form, QStringLiteral("/"));
    }

private:
    void add(const QString& where, const QString& text, const QString& key = QString())
    {
        m_into->push_back({where, text, key});
    }

    std::vector<Shown>* m_into = &shown;

    void actions(const QString& where, const QList<QAction*>& list)
    {
        for (int i = 0; i < list.size(); ++i) {
            QAction* a = list[i];
            if (!a || a->isSeparator() || isDnt(a))
                continue;
            // An action showing a caption of two meanings names its row, as a
            // button does.
            const QString key = a->property(modL10::kCaptionKeyProperty).toString();
            add(where + QStringLiteral(" action ") + QString::number(i), a->text(),
                modL10::withoutMeaning(key) == a->text() ? key : QString());
            if (QMenu* m = a->menu())
                actions(where + QStringLiteral(" menu ") + QString::number(i), m->actions());
        }
    }

    void children(QWidget* parent, const QString& path)
    {
        if (isClosed(parent))
            return;
        const auto kids = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < kids.size(); ++i) {
            QWidget* w = kids[i];
            // A dialog the window owns is a window of its own.
            if (w->isWindow())
                continue;
            const QString at = path + (w->objectName().isEmpty() ? QString::number(i) : w->objectName()) + QLatin1Char('/');
            if (!isDnt(w)) {
                control(w, at);
            } else {
                m_into = &kept;
                control(w, at);
                m_into = &shown;
            }
            children(w, at);
        }
    }

    void control(QWidget* w, const QString& at)
    {
        if (!w->toolTip().isEmpty())
            add(at + QStringLiteral(" tip"), w->toolTip());
        if (auto* b = qobject_cast<QToolButton*>(w); b && b->defaultAction())
            return;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(at, b->text(), captionKey(b));
        else if (auto* l = qobject_cast<QLabel*>(w))
            add(at, l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))
                        ? QTextDocumentFragment::fromHtml(l->text()).toPlainText()
                        : l->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add(at, g->title());
        else if (auto* d = qobject_cast<QDockWidget*>(w))
            add(at, d->windowTitle());
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                add(at + QStringLiteral(" item ") + QString::number(i), c->itemText(i));
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < l->count(); ++i)
                add(at + QStringLiteral(" item ") + QString::number(i), l->item(i)->text());
        } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                add(at + QStringLiteral(" tab ") + QString::number(i), t->tabText(i));
        } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
            if (!t->isHeaderHidden())
                for (int i = 0; i < t->headerItem()->columnCount(); ++i)
                    add(at + QStringLiteral(" heading ") + QString::number(i), t->headerItem()->text(i));
        } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
            for (int i = 0; i < t->columnCount(); ++i)
                if (t->horizontalHeaderItem(i))
                    add(at + QStringLiteral(" heading ") + QString::number(i), t->horizontalHeaderItem(i)->text());
        } else if (auto* t = qobject_cast<QTableView*>(w);
                   t && dynamic_cast<const clsEquipmentListModel*>(t->model()) && !t->horizontalHeader()->isHidden()) {
            // The equipment list's headings come from its model (the record
            // lists' headings are the database's field names).
            for (int i = 0; i < t->model()->columnCount(); ++i)
                add(at + QStringLiteral(" heading ") + QString::number(i),
                    t->model()->headerData(i, Qt::Horizontal).toString());
        } else if (auto* t = qobject_cast<QTreeView*>(w);
                   t && qobject_cast<const QFileSystemModel*>(t->model()) && !t->isHeaderHidden()) {
            // The file dialog's headings are Qt's own texts, shown in the
            // windows' language too.
            for (int i = 0; i < t->model()->columnCount(); ++i)
                add(at + QStringLiteral(" heading ") + QString::number(i),
                    t->model()->headerData(i, Qt::Horizontal).toString());
        } else if (auto* m = qobject_cast<QMenuBar*>(w)) {
            actions(at, m->actions());
        } else if (auto* t = qobject_cast<QToolBar*>(w)) {
            actions(at, t->actions());
        } else if (auto* e = qobject_cast<QLineEdit*>(w);
                   e && !e->objectName().contains(QLatin1String("Name")) && isCatalogueText(e->text())) {
            // A box the program filled with a text of its own (a built-in
            // prompt) shows it in the window's language. A name box holds a
            // name the rest of the design refers to (a new field's "Date"),
            // not a caption.
            kept.push_back({at + QStringLiteral(" box"), e->text()});
        }
    }
};

// A text with no letter in it (numbers, punctuation) needs no row.
bool needsRow(const QString& text)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return text.contains(letter);
}

// True when a language writes the text as English does: names, codes and
// units (no word of three or more small letters), or only words the
// language writes alike.
bool writtenAlike(int32_t language, const QString& text)
{
    static const std::array<QStringList, 5> alike = {{
        {},
        // French
        {QStringLiteral("Description"), QStringLiteral("Format"), QStringLiteral("Table"), QStringLiteral("Tables"),
         QStringLiteral("Date"), QStringLiteral("Visible"), QStringLiteral("Normal"), QStringLiteral("Audit"),
         QStringLiteral("Expiration"), QStringLiteral("Original"), QStringLiteral("Restriction"),
         QStringLiteral("Type"), QStringLiteral("Version"), QStringLiteral("Signature"), QStringLiteral("Condition"),
         QStringLiteral("Message"), QStringLiteral("Messages"), QStringLiteral("Action"), QStringLiteral("points"),
         QStringLiteral("picas"), QStringLiteral("Transparent"), QStringLiteral("Invisible"),
         QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("Radial"), QStringLiteral("Option"),
         QStringLiteral("Options"),
         QStringLiteral("Rectangle"), QStringLiteral("Ellipse"), QStringLiteral("Image"), QStringLiteral("Cascade"),
         QStringLiteral("Index"), QStringLiteral("Standard"), QStringLiteral("Zoom"), QStringLiteral("pixels"),
         QStringLiteral("Angle"), QStringLiteral("Octal"), QStringLiteral("Minute"), QStringLiteral("Conditions"),
         QStringLiteral("Confirmation"), QStringLiteral("Direction"), QStringLiteral("Style"), QStringLiteral("Rotation"),
         QStringLiteral("Dimensions"), QStringLiteral("Copies"), QStringLiteral("Pages"), QStringLiteral("Page"),
         QStringLiteral("Arc"), QStringLiteral("Portrait"), QStringLiteral("Pause"), QStringLiteral("mail"),
         QStringLiteral("Administration")},
        // Spanish
        {QStringLiteral("Visible"), QStringLiteral("Normal"), QStringLiteral("Original"), QStringLiteral("No"),
         QStringLiteral("picas"), QStringLiteral("Invisible"), QStringLiteral("Horizontal"), QStringLiteral("Vertical"),
         QStringLiteral("Radial"), QStringLiteral("Zoom"), QStringLiteral("Decimal"), QStringLiteral("Octal"),
         QStringLiteral("Hexadecimal"), QStringLiteral("Color"), QStringLiteral("Error"), QStringLiteral("General"),
         QStringLiteral("Roles"), QStringLiteral("Escape")},
        // Dutch
        {QStringLiteral("Help"), QStringLiteral("Index"), QStringLiteral("Query"), QStringLiteral("Printer"),
         QStringLiteral("Type"), QStringLiteral("object"), QStringLiteral("Object"), QStringLiteral("Begin"),
         QStringLiteral("Operator"), QStringLiteral("Filters"), QStringLiteral("Filter"), QStringLiteral("Status"),
         QStringLiteral("Records"), QStringLiteral("records"), QStringLiteral("record"), QStringLiteral("mils"),
         QStringLiteral("Mils"), QStringLiteral("pixels"), QStringLiteral("Label"), QStringLiteral("Tab"),
         QStringLiteral("Document"), QStringLiteral("Schema"), QStringLiteral("Product"), QStringLiteral("Server"),
         QStringLiteral("Database"), QStringLiteral("Null"), QStringLiteral("Backspace"), QStringLiteral("Shift"),
         QStringLiteral("in"), QStringLiteral("Escape"), QStringLiteral("Interval"), QStringLiteral("Percentage"),
         QStringLiteral("mail"), QStringLiteral("build")},
        // Hindi
        {},
    }};
    // Product and maker names, and the file patterns of a file type.
    static const QStringList names = {QStringLiteral("Topaz"), QStringLiteral("Microsoft"), QStringLiteral("Access"),
                                      QStringLiteral("Excel")};
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.[^)]*\\)"));
    QString plain;
    modL10::shortcutPosition(text, &plain);
    plain.remove(pattern);
    for (const QString& n : names)
        plain.remove(QRegularExpression(QStringLiteral("\\b") + n + QStringLiteral("\\b")));
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (auto m = word.globalMatch(plain); m.hasNext();) {
        const QString w = m.next().captured(0);
        const bool code = w.size() < 3 || w == w.toUpper() || (w[0].isUpper() && w.mid(1) != w.mid(1).toLower());
        if (!code && !alike[static_cast<size_t>(language)].contains(w))
            return false;
    }
    return true;
}

// True when the text has a word of the catalogue's English captions
// followed by a colon: a caption before its value, not data.
bool usesCatalogueWords(const QString& text)
{
    static const QSet<QString> words = [] {
        QSet<QString> found;
        static const QRegularExpression captionWord(QStringLiteral("(\\p{L}{3,}):"));
        for (const auto& row : languageSeed::kRows) {
            QString plain;
            modL10::shortcutPosition(QString::fromUtf16(row.texts[0]), &plain);
            for (auto m = captionWord.globalMatch(plain); m.hasNext();)
                found.insert(m.next().captured(1));
        }
        return found;
    }();
    static const QRegularExpression captionWord(QStringLiteral("(\\p{L}{3,}):"));
    for (auto m = captionWord.globalMatch(text); m.hasNext();)
        if (words.contains(m.next().captured(1)))
            return true;
    return false;
}

using RowTexts = std::array<QString, 5>;

// True when the text is a text of the catalogue in one of its languages
// (without its access-key marker): a caption of the program, not data.
bool isCatalogueText(const QString& text)
{
    static const QSet<QString> texts = [] {
        QSet<QString> found;
        for (const auto& row : languageSeed::kRows)
            for (const auto* t : row.texts) {
                QString plain;
                modL10::shortcutPosition(QString::fromUtf16(t), &plain);
                found.insert(plain);
            }
        return found;
    }();
    return texts.contains(text);
}

// The English words of a counter or a position ("1-20 of 20") a language
// writes otherwise: the words between its numbers that are a row of the
// catalogue on their own, with another translation in the language.
QStringList englishWordsOfCount(int32_t language, const QString& text)
{
    static const QHash<QString, RowTexts> words = [] {
        QHash<QString, RowTexts> found;
        static const QRegularExpression oneWord(QStringLiteral("^\\p{L}+$"));
        for (const auto& row : languageSeed::kRows) {
            const QString english = QString::fromUtf16(row.texts[0]);
            if (!english.contains(oneWord))
                continue;
            RowTexts t;
            for (int i = 0; i < 5; ++i)
                t[i] = QString::fromUtf16(row.texts[i]);
            found.insert(english.toLower(), t);
        }
        return found;
    }();
    QStringList english;
    // A counter: numbers with words between them ("1-20 of 20", "3 of 7").
    static const QRegularExpression counter(QStringLiteral("^\\d[\\d\\s-]*(\\s\\p{L}+\\s[\\d\\s-]*\\d)+$"));
    if (language == 0 || !text.trimmed().contains(counter))
        return english;
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (auto m = word.globalMatch(text); m.hasNext();) {
        const QString w = m.next().captured(0);
        const auto row = words.constFind(w.toLower());
        if (row == words.constEnd())
            continue;
        const QString translated = (*row)[static_cast<size_t>(language)];
        if (!translated.isEmpty() && translated.compare(w, Qt::CaseInsensitive) != 0)
            english << w;
    }
    return english;
}

QString picturesFolder()
{
    const QString named = qEnvironmentVariable("QUILLORY_WINDOW_PICTURES");
    return named.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("window-pictures"))
                           : named;
}

// A letter a Latin keyboard types with Alt: Latin letters (accented ones
// included, which the language's own keyboard has) and digits.
bool typedOnLatinKeyboard(QChar c)
{
    return c.isDigit() || (c.isLetter() && c.script() == QChar::Script_Latin);
}

// The faults of the access-key marker of a caption: two markers (or a
// marker and a "(X)" left from an earlier one), a letter no Latin keyboard
// types, a marker inside a word of another script (the "(&X)" form after
// the text is needed there), or the "(&X)" form after a Latin text whose
// words have the letter (the marker belongs on the letter in its word).
QStringList markerFaults(const QString& caption)
{
    QStringList faults;
    QString plain;
    const int at = modL10::shortcutPosition(caption, &plain);
    if (at < 0)
        return faults;
    int markers = 0;
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            ++markers;
        ++i;
    }
    static const QRegularExpression added(QStringLiteral("\\((.)\\)[\\s:.\\x{2026}\\x{0964}]*$"));
    static const QRegularExpression letterInBrackets(QStringLiteral("\\(([A-Z0-9])\\)"));
    const QRegularExpressionMatch addedMatch = added.match(plain);
    const bool addedForm = addedMatch.hasMatch() && addedMatch.capturedStart(1) == at;
    int lookAlikes = 0;
    for (auto m = letterInBrackets.globalMatch(plain); m.hasNext();)
        if (m.next().capturedStart(1) != at)
            ++lookAlikes;
    if (markers > 1 || lookAlikes > 0)
        faults << QStringLiteral("shows two shortcut markers");
    const QChar letter = plain[at];
    if (!typedOnLatinKeyboard(letter))
        faults << QStringLiteral("takes the shortcut letter \"") + letter +
                QStringLiteral("\", which a Latin keyboard cannot type: the \"(&X)\" form is needed");
    if (!addedForm) {
        // The letters of the word the marker is in.
        int from = at;
        while (from > 0 && (plain[from - 1].isLetterOrNumber() || plain[from - 1].isMark()))
            --from;
        int to = at + 1;
        while (to < plain.size() && (plain[to].isLetterOrNumber() || plain[to].isMark()))
            ++to;
        for (int i = from; i < to; ++i)
            if (plain[i].isLetter() && !typedOnLatinKeyboard(plain[i]) && typedOnLatinKeyboard(letter)) {
                faults << QStringLiteral("puts its marker inside a word of another script: the \"(&X)\" form is needed");
                break;
            }
    } else {
        const QString before = plain.left(addedMatch.capturedStart(0));
        static const QRegularExpression latinWord(QStringLiteral("[\\p{Latin}]+"));
        for (auto m = latinWord.globalMatch(before); m.hasNext();)
            if (m.next().captured(0).contains(letter, Qt::CaseInsensitive)) {
                faults << QStringLiteral("adds \"(") + letter +
                        QStringLiteral(")\" after its text where a word has the letter: the marker belongs in that word");
                break;
            }
    }
    return faults;
}

// The faults a shown window has in one language: texts cut off by their
// control and shortcut markers that break a letter or show as "&".
class Inspector {
public:
    QStringList faults;

    explicit Inspector(QString window) : m_window(std::move(window)) {}

    void page(QWidget* form)
    {
        screen(form);
        title(form);
        actions(form, form->actions());
        for (QWidget* w : form->findChildren<QWidget*>()) {
            // Texts the code sets as they stand must fit as well; only
            // their "&" may be data.
            if (w->window() != form)
                continue;
            if (!w->isVisibleTo(form) || insideClosed(w, form)) {
                if (auto* h = qobject_cast<QHeaderView*>(w); h && h->isVisibleTo(form))
                    headings(h);
                continue;
            }
            years(w);
            clipped(w, form);
            overlaps(w, form);
            squeezed(w);
            if (auto* bar = qobject_cast<QToolBar*>(w))
                overflowing(bar, form);
            if (auto* v = qobject_cast<QAbstractItemView*>(w))
                cells(v);
            if (auto* l = qobject_cast<QLabel*>(w)) {
                label(l);
                if (!l->pixmap().isNull())
                    picture(l, form);
            } else if (auto* b = qobject_cast<QPushButton*>(w))
                pushButton(b);
            else if (auto* e = qobject_cast<QLineEdit*>(w); e && e->objectName() == QLatin1String("txtFindWhat"))
                typedText(e);
            else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                box(static_cast<QAbstractButton*>(w));
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                frame(g);
            else if (auto* t = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < t->count(); ++i)
                    shortcut(t, t->tabText(i));
                tabsShown(t);
            } else if (auto* m = qobject_cast<QMenuBar*>(w))
                actions(m, m->actions());
            else if (auto* t = qobject_cast<QToolButton*>(w)) {
                toolButton(t);
                if (t->menu())
                    actions(t, t->menu()->actions());
            }
            if (auto* p = qobject_cast<QPushButton*>(w); p && p->menu())
                actions(p, p->menu()->actions());
        }
    }

private:
    // A label's key gives the focus to its buddy only when the buddy itself
    // takes the focus (its proxy then passes it on), as QLabel does: a
    // frame that takes none leaves the key doing nothing.
    static bool takesFocus(const QWidget* w)
    {
        if (w->focusPolicy() == Qt::NoFocus)
            return false;
        while (w->focusProxy())
            w = w->focusProxy();
        return w->focusPolicy() != Qt::NoFocus;
    }

    QString name(const QWidget* w, const QString& text) const
    {
        const QString control =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        return m_window + QStringLiteral(" ") + control +
            QStringLiteral(" \"") + text + QStringLiteral("\"");
    }

    // How much wider a caption is drawn than it is measured: the style
    // draws its access key underlined, laying the letter out apart from
    // the letters around it, so the caption is drawn in pieces not kerned
    // together, while its control measured it whole.
    static int drawnWider(const QWidget* w, const QString& text)
    {
        QString plain;
        const int key = modL10::shortcutPosition(text, &plain);
        if (key < 0 || !w->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, w))
            return 0;
        const auto widthOf = [&](const QList<QTextLayout::FormatRange>& formats) {
            QTextLayout layout(plain, w->font());
            layout.setFormats(formats);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            return line.isValid() ? qCeil(line.naturalTextWidth()) : 0;
        };
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        return std::max(0, widthOf({{key, 1, underlined}}) - widthOf({}));
    }

    void cut(const QWidget* w, const QString& text, const QSize& needs)
    {
        faults << name(w, text) + QStringLiteral(" is cut off: needs %1x%2, has %3x%4")
                                      .arg(needs.width())
                                      .arg(needs.height())
                                      .arg(w->width())
                                      .arg(w->height());
    }

    void shortcut(const QObject* o, const QString& text)
    {
        if (isDnt(o))
            return;
        const QString control = o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                           : o->objectName();
        const QString at = m_window + QStringLiteral(" ") + control + QStringLiteral(" \"") + text + QStringLiteral("\"");
        if (modL10::shortcutSplitsLetter(text))
            faults << at + QStringLiteral(" puts its shortcut inside a letter");
        for (const QString& fault : markerFaults(text))
            faults << at + QLatin1Char(' ') + fault;
    }

    // The items of a menu bar or menu, and of their submenus.
    void actions(const QObject* owner, const QList<QAction*>& list)
    {
        for (QAction* a : list) {
            if (!a || a->isSeparator() || isDnt(a) || isDnt(owner))
                continue;
            const QString text = a->text();
            if (!m_seenActions.contains(a)) {
                m_seenActions.insert(a);
                shortcut(a, text);
                if (a->menu())
                    actions(a->menu(), a->menu()->actions());
            }
        }
    }

    // A window's title must show whole in the title bars of the two common
    // desktops' default themes at 96 dpi. Both centre the title and move it
    // aside only where it would run into a button, so a title is cut exactly
    // when it is wider than the room the bar leaves it:
    // - one draws it in the interface font, bold, with a close button alone
    //   on the bar: the bar's padding (6 px a side), the 32-px button and
    //   6 px between button and title leave the window's width less 50 px;
    // - the other draws it in the interface font as it stands, with the
    //   window's icon on the left and the buttons the window has on the
    //   right: 8-px margins at both ends and the 24-px icon take 40 px, each
    //   button 28 px (24 and the spacing), so a dialog's close button leaves
    //   the width less 68 px and a main window's minimise, maximise and
    //   close less 124 px.
    // A title either bar cuts is cut for the users of that desktop. A
    // dialog's bar may hold more: an X window manager decides a bar's
    // buttons itself, and some draw the icon and the minimise, maximise and
    // close buttons beside a bold title on a dialog too (the one the walks
    // run, among them), which cut a title the two themes show whole; a
    // dialog leaves its title the room the program gives dialogs for that.
    void title(const QWidget* form)
    {
        const Qt::WindowType type = form->windowType();
        if (form->windowFlags().testFlag(Qt::FramelessWindowHint) ||
            (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool && type != Qt::Sheet))
            return;
        QString shown = form->windowTitle();
        shown.replace(QStringLiteral("[*]"), form->isWindowModified() ? QStringLiteral("*") : QString());
        if (shown.isEmpty())
            return;
        int buttons = 0;
        for (const Qt::WindowType button :
             {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            if (form->windowFlags().testFlag(button))
                ++buttons;
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int needs = std::max({QFontMetrics(bold).horizontalAdvance(shown) + 50,
                                    QFontMetrics(QApplication::font()).horizontalAdvance(shown) + 40 + 28 * buttons,
                                    qobject_cast<const QDialog*>(form) ? modTitleRoom::widthFor(*form) : 0});
        // Neither theme draws side borders: the bar is as wide as the window.
        const int has = form->width();
        const QString fault = m_window + QStringLiteral(" title \"") + shown +
            QStringLiteral("\" is cut off by its title bar: needs a window %1 pixels wide, has %2").arg(needs).arg(has);
        if (needs > has && !faults.contains(fault))
            faults << fault;
    }

    // A control must lie within its frame (or window): the part of it past
    // the frame's right or bottom edge is not drawn. A layout given less
    // room than its rows need lays them out past its edge, so the last row
    // of a panel is cut through. Contents scrolled in a viewport run past
    // it by design; hidden controls and the pages a stack does not show
    // are not drawn at all.
    void clipped(const QWidget* w, const QWidget* form)
    {
        const QWidget* frame = w->parentWidget();
        if (!frame || w->isWindow() || w->width() <= 0 || w->height() <= 0)
            return;
        for (const QWidget* up = frame; up && up != form; up = up->parentWidget())
            if (auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget()); area && area->viewport() == up)
                return;
        const QRect room = frame->contentsRect();
        const QRect at = w->geometry();
        if (at.right() <= room.right() && at.bottom() <= room.bottom())
            return;
        const QString inside =
            frame->objectName().isEmpty() ? QString::fromLatin1(frame->metaObject()->className()) : frame->objectName();
        faults << name(w, QString()) + QStringLiteral(" is cut off by %1: reaches %2x%3, its room ends at %4x%5")
                                           .arg(inside)
                                           .arg(at.right() + 1)
                                           .arg(at.bottom() + 1)
                                           .arg(room.right() + 1)
                                           .arg(room.bottom() + 1);
    }

    // A box a user types into or reads a value from keeps room for a few
    // letters: beside a long label and button (in a longer language) a
    // row squeezes a box that stretches to a sliver. A box kept narrow on
    // purpose has a maximum width; the box inside a spin box or a combo box
    // is theirs.
    void squeezed(const QWidget* w)
    {
        const QWidget* parent = w->parentWidget();
        const bool box = qobject_cast<const QComboBox*>(w) ||
            (qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QAbstractSpinBox*>(parent) &&
             !qobject_cast<const QComboBox*>(parent));
        if (!box || w->maximumWidth() < QWIDGETSIZE_MAX)
            return;
        const int least = w->fontMetrics().averageCharWidth() * 6;
        if (w->width() < least)
            faults << name(w, QString()) + QStringLiteral(" is squeezed to %1 pixels wide, less than the %2 of six letters")
                                               .arg(w->width())
                                               .arg(least);
    }

    // A bar too short for its controls puts the last of them away behind
    // its end, where a user sees a chevron and not the controls.
    void overflowing(const QToolBar* bar, const QWidget* form)
    {
        const auto* end = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        if (end && end->isVisibleTo(form))
            faults << name(bar, QString()) + QStringLiteral(" puts controls behind its end: needs %1 pixels, has %2")
                                                 .arg(bar->sizeHint().width())
                                                 .arg(bar->width());
    }

    // What a user reads or works: a control, a frame's title, a label's text.
    static bool isSeen(const QWidget* w)
    {
        if (auto* l = qobject_cast<const QLabel*>(w))
            return !l->text().isEmpty();
        return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
            qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
            qobject_cast<const QTabBar*>(w) || qobject_cast<const QGroupBox*>(w);
    }

    // Such a control, or a panel holding one where it shows.
    static bool holdsSeen(const QWidget* w, const QWidget* form)
    {
        if (isSeen(w))
            return true;
        if (isClosed(w) || qobject_cast<const QAbstractScrollArea*>(w))
            return false;
        for (const QWidget* k : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!k->isWindow() && k->isVisibleTo(form) && k->width() > 0 && k->height() > 0 &&
                k->geometry().intersects(w->rect()) && holdsSeen(k, form))
                return true;
        return false;
    }

    // Two shown controls side by side in one frame must not lie over each
    // other: the one in front hides part of the other (a layout squeezed
    // below what its rows need, a control placed by hand). The pages of a
    // stack show one at a time, and a scroll area's parts are its own.
    void overlaps(const QWidget* parent, const QWidget* form)
    {
        if (isClosed(parent) || qobject_cast<const QStackedWidget*>(parent) ||
            qobject_cast<const QAbstractScrollArea*>(parent) ||
            parent->objectName().startsWith(QLatin1String("qt_scrollarea")))
            return;
        std::vector<const QWidget*> seen;
        for (const QWidget* k : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!k->isWindow() && k->isVisibleTo(form) && k->width() > 0 && k->height() > 0 && holdsSeen(k, form))
                seen.push_back(k);
        // A tab control's pages stand on the frame its tab bar rises from.
        const auto tabPages = [](const QWidget* w) {
            return w->objectName() == QLatin1String("qt_tabwidget_stackedwidget");
        };
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t j = i + 1; j < seen.size(); ++j) {
                const QRect both = seen[i]->geometry().intersected(seen[j]->geometry());
                if (both.isEmpty() || tabPages(seen[i]) || tabPages(seen[j]))
                    continue;
                faults << name(seen[i], shownText(seen[i])) + QStringLiteral(" and ") +
                        name(seen[j], shownText(seen[j])).mid(m_window.size() + 1) +
                        QStringLiteral(" overlap by %1x%2").arg(both.width()).arg(both.height());
            }
    }

    static QString shownText(const QWidget* w)
    {
        if (auto* l = qobject_cast<const QLabel*>(w))
            return l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            return b->text();
        if (auto* g = qobject_cast<const QGroupBox*>(w))
            return g->title();
        return QString();
    }

    // A tab bar shows each of its tabs whole: one too wide for the bar is
    // cut behind the arrows that scroll it.
    void tabsShown(const QTabBar* t)
    {
        for (int i = 0; i < t->count(); ++i) {
            const QRect tab = t->tabRect(i);
            if (t->isTabVisible(i) && (tab.left() < 0 || tab.right() >= t->width()))
                faults << name(t, t->tabText(i)) + QStringLiteral(" is cut off: its tab reaches %1 of the bar's %2")
                                                      .arg(tab.right() + 1)
                                                      .arg(t->width());
        }
    }

    // A window must fit the smallest screen the programs serve.
    void screen(const QWidget* form)
    {
        const QSize size = form->frameGeometry().size().expandedTo(form->size());
        if (size.width() > 1024 || size.height() > 768)
            faults << m_window + QStringLiteral(" is %1x%2 pixels: larger than a 1024x768 screen")
                                     .arg(size.width())
                                     .arg(size.height());
    }

    // A picture a label shows must fit the label and show whole in its
    // window.
    void picture(const QLabel* l, const QWidget* form)
    {
        const QSize shows = l->pixmap().deviceIndependentSize().toSize();
        const QRect room = l->contentsRect();
        if (shows.width() > room.width() || shows.height() > room.height())
            faults << name(l, QStringLiteral("picture")) + QStringLiteral(" is cut off: shows %1x%2 in %3x%4")
                                                             .arg(shows.width())
                                                             .arg(shows.height())
                                                             .arg(room.width())
                                                             .arg(room.height());
        // Every frame around it must hold the whole label.
        QRect seen(l->mapTo(form, QPoint(0, 0)), l->size());
        for (const QWidget* up = l->parentWidget(); up && up != form; up = up->parentWidget())
            seen &= QRect(up->mapTo(form, QPoint(0, 0)), up->size());
        seen &= form->rect();
        if (seen.size() != l->size())
            faults << name(l, QStringLiteral("picture")) + QStringLiteral(" is cut off by its window: %1x%2 of %3x%4 show")
                                                             .arg(seen.width())
                                                             .arg(seen.height())
                                                             .arg(l->width())
                                                             .arg(l->height());
    }

    // Each shown column heading must show its whole text.
    void headings(const QHeaderView* h)
    {
        if (h->orientation() != Qt::Horizontal || !h->model())
            return;
        const QFontMetrics metrics(h->font());
        const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0)
                continue;
            // A last column stretched to the list's edge has all the room there is.
            if (h->stretchLastSection() && h->visualIndex(i) == h->count() - 1)
                continue;
            const QString text = h->model()->headerData(i, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            // A column fitted to its heading must hold the heading's ink,
            // which in some scripts (a Devanagari vowel sign at a word's
            // end) runs past the text's advance.
            const int drawn = h->sectionResizeMode(i) == QHeaderView::ResizeToContents
                ? std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width())
                : metrics.horizontalAdvance(text);
            const int needs = drawn + 2 * margin;
            if (needs > h->sectionSize(i)) {
                const QWidget* list = h->parentWidget();
                const QString control = list && !list->objectName().isEmpty() ? list->objectName()
                                                                              : QStringLiteral("list");
                faults << m_window + QStringLiteral(" ") + control + QStringLiteral(" column \"") + text +
                        QStringLiteral("\" is cut off: needs %1, has %2").arg(needs).arg(h->sectionSize(i));
            }
        }
    }

    // Each shown cell of a list's first rows must show its whole text: on
    // its line, or on the lines it wraps onto within the row's height (a
    // wrapped text taller than its row loses its last lines unmarked).
    void cells(const QAbstractItemView* v)
    {
        const QAbstractItemModel* m = v->model();
        if (!m)
            return;
        bool wraps = false;
        if (auto* t = qobject_cast<const QTableView*>(v))
            wraps = t->wordWrap();
        else if (auto* l = qobject_cast<const QListView*>(v))
            wraps = l->wordWrap();
        const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
        const QRect viewport = v->viewport()->rect();
        for (int r = 0; r < std::min(m->rowCount(v->rootIndex()), 50); ++r)
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
                const QModelIndex index = m->index(r, c, v->rootIndex());
                const QRect rect = v->visualRect(index);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty() || !rect.isValid() || !viewport.contains(rect))
                    continue;
                const QVariant font = index.data(Qt::FontRole);
                const QFont shown = font.isValid() ? font.value<QFont>() : v->font();
                const QFontMetrics metrics(shown);
                int room = rect.width() - 2 * margin;
                if (!index.data(Qt::DecorationRole).isNull())
                    room -= v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v) + 2 * margin;
                // Measured as the list lays its text out, to the fraction of
                // a pixel: a text a fraction wider than its room wraps.
                if (QFontMetricsF(shown).horizontalAdvance(text) <= room)
                    continue;
                const QRect wrapped = metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text);
                // A caption of the program's own (a binary column's "Binary
                // Data") shows on its one line, as in every other row.
                const bool oneLine = !wraps || isCatalogueText(text);
                if (!oneLine && wrapped.width() <= room && wrapped.height() <= rect.height())
                    continue;
                const QString list = v->objectName().isEmpty() ? QStringLiteral("list") : v->objectName();
                faults << m_window + QStringLiteral(" ") + list + QStringLiteral(" row %1 cell \"").arg(r + 1) + text +
                        QStringLiteral("\" is cut off: needs %1x%2, has %3x%4")
                            .arg(oneLine ? metrics.horizontalAdvance(text) : wrapped.width())
                            .arg(oneLine ? metrics.height() : wrapped.height())
                            .arg(room)
                            .arg(rect.height());
            }
    }

    QSet<const QAction*> m_seenActions;

    // A date shown short keeps its year's four digits: "11/2/61" reads as
    // 2061 as well as 1961.
    void years(QWidget* w)
    {
        // A list of date formats to choose from, and the preview of the one
        // chosen, show the formats as they are.
        if (w->objectName().contains(QStringLiteral("Format")) || w->objectName().contains(QStringLiteral("Preview")))
            return;
        QStringList texts;
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            texts << e->text();
        else if (auto* d = qobject_cast<QAbstractSpinBox*>(w))
            texts << d->text();
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel* m = v->model();
            for (int r = 0; r < std::min(m->rowCount(v->rootIndex()), 50); ++r)
                for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                    texts << m->index(r, c, v->rootIndex()).data().toString();
        }
        static const QRegularExpression twoDigitYear(
            QStringLiteral("(?<![\\d/.-])\\d{1,2}([/.-])\\d{1,2}\\1\\d{2}(?![\\d/.-])"));
        for (const QString& t : texts)
            if (const QRegularExpressionMatch m = twoDigitYear.match(t); m.hasMatch()) {
                faults << name(w, t) + QStringLiteral(" shows the date ") + m.captured(0) +
                        QStringLiteral(" with a year of two digits");
                return;
            }
    }

    void label(QLabel* l)
    {
        const QString text = l->text();
        if (text.isEmpty() || !l->pixmap().isNull())
            return;
        if (!showsRichText(l) && !isDnt(l)) {
            shortcut(l, text);
            if (modL10::shortcutPosition(text) >= 0 && !l->buddy())
                faults << name(l, text) + QStringLiteral(" shows its shortcut marker: the label has no buddy");
            else if (l->buddy() && !takesFocus(l->buddy()))
                faults << name(l, text) + QStringLiteral(" has a buddy that cannot take the focus");
        }
        // A status line that elides on purpose (its words come from outside
        // and must not widen the window) shows its beginning and an
        // ellipsis, and its whole text as its tooltip.
        if (const auto* line = qobject_cast<const jElidedLabel*>(l)) {
            if (line->toolTip() != text)
                faults << name(l, text) + QStringLiteral(" is elided without its whole text as its tooltip");
            return;
        }
        if (l->wordWrap()) {
            const int needs = l->heightForWidth(l->width());
            if (needs > l->height())
                cut(l, text, QSize(l->width(), needs));
            return;
        }
        QSize needs = l->sizeHint();
        // A label shows its access key only when it has a buddy to take it.
        if (l->buddy() && !showsRichText(l))
            needs.rwidth() += drawnWider(l, text);
        if (needs.width() > l->width() || needs.height() > l->height())
            cut(l, text, needs);
    }

    // A find box shows the word typed in it whole: a line edit scrolls a
    // text longer than its room, so the start of a name found is not seen.
    void typedText(const QLineEdit* e)
    {
        if (e->text().isEmpty())
            return;
        const QMargins margins = e->textMargins();
        // The line edit keeps two pixels clear on either side of its text.
        const int room = e->contentsRect().width() - margins.left() - margins.right() - 4;
        const int needs = e->fontMetrics().horizontalAdvance(e->text());
        if (needs > room)
            cut(e, e->text(), QSize(needs + 4 + margins.left() + margins.right(), e->height()));
    }

    // Every shown, enabled command button offers an access key, so that a
    // user reaches it by key alone. A dialog's default button (Enter) and
    // its Cancel or Close (Esc, which rejects the dialog) need none; a
    // main window has neither key of its own, and on the desk Enter and Esc
    // belong to its ID boxes. A caption without a letter ("...", "<<")
    // cannot carry one.
    // Database Setup's Find... and the equipment tracker's Back, Next and
    // Cancel were found without one before: they never stand aside.
    static bool needsAccessKey(const QAbstractButton* b, const QString& text)
    {
        if (!b->isEnabled() || isDnt(b) || !text.contains(QRegularExpression(QStringLiteral("\\p{L}"))))
            return false;
        if (b->objectName() == QLatin1String("cmdFindDialog"))
            return true;
        // F1 opens the window's help topic in every window, as Help does.
        if (b->objectName() == QLatin1String("cmdHelp"))
            return false;
        if (auto* box = qobject_cast<const QDialogButtonBox*>(b->parentWidget());
            box && box->buttonRole(const_cast<QAbstractButton*>(b)) == QDialogButtonBox::HelpRole)
            return false;
        for (const QWidget* up = b->parentWidget(); up; up = up->parentWidget())
            if (qobject_cast<const jEquipmentTracker*>(up))
                return true;
        if (!qobject_cast<const QDialog*>(b->window()))
            return true;
        if (auto* p = qobject_cast<const QPushButton*>(b); p && p->isDefault())
            return false;
        // A push button with the focus takes Enter while it has it; OK is
        // the default again once the focus leaves it.
        if (auto* focused = qobject_cast<const QPushButton*>(QApplication::focusWidget());
            b->objectName() == QLatin1String("cmdOK") && focused && focused != b && focused->autoDefault() &&
            focused->window() == b->window())
            return false;
        if (auto* box = qobject_cast<const QDialogButtonBox*>(b->parentWidget());
            box && box->buttonRole(const_cast<QAbstractButton*>(b)) == QDialogButtonBox::RejectRole)
            return false;
        return b->objectName() != QLatin1String("cmdCancel") && b->objectName() != QLatin1String("cmdClose");
    }

    void accessKey(const QAbstractButton* b, const QString& text)
    {
        if (modL10::shortcutPosition(text) < 0 && needsAccessKey(b, text))
            faults << name(b, text) + QStringLiteral(" offers no access key");
    }

    // A tool button showing a text of its own, or a dialog's tool bar
    // button showing its action's text (a main window's tool bar repeats
    // its menus).
    void toolButton(const QToolButton* t)
    {
        // A button of a picture the theme lacks shows as a blank square:
        // nothing tells the user what it does.
        if (t->icon().isNull() && t->text().isEmpty() && t->arrowType() == Qt::NoArrow && !t->size().isEmpty())
            faults << name(t, t->toolTip()) + QStringLiteral(" shows neither a picture nor a text");
        if ((t->defaultAction() && !qobject_cast<const QDialog*>(t->window())) || t->text().isEmpty() ||
            (t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull()))
            return;
        accessKey(t, t->text());
    }

    void pushButton(QPushButton* b)
    {
        const QString text = b->text();
        // (A button of no size only passes its label's key on.)
        if (text.isEmpty() && b->icon().isNull() && !b->size().isEmpty())
            faults << name(b, b->toolTip()) + QStringLiteral(" shows neither a picture nor a text");
        if (text.isEmpty())
            return;
        // A flat button is a line of text: only a link's colour (or an
        // underline) tells the user it can be clicked.
        if (b->isFlat() && !qobject_cast<jLinkLabel*>(b) && !b->font().underline())
            faults << name(b, text) + QStringLiteral(" is a flat button drawn as plain text, not as a link");
        shortcut(b, text);
        accessKey(b, text);
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = text;
        option.icon = b->icon();
        option.iconSize = b->iconSize();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        QString plain;
        modL10::shortcutPosition(text, &plain);
        const QFontMetrics metrics(b->font());
        int width = metrics.horizontalAdvance(plain) + drawnWider(b, text);
        if (!b->icon().isNull())
            width += b->iconSize().width() + 4;
        const int height = metrics.height();
        if (width > room.width() || height > room.height())
            cut(b, text, QSize(width, height));
    }

    void box(QAbstractButton* b)
    {
        const QString text = b->text();
        if (text.isEmpty())
            return;
        shortcut(b, text);
        QSize needs = b->sizeHint();
        needs.rwidth() += drawnWider(b, text);
        if (needs.width() > b->width() || needs.height() > b->height())
            cut(b, text, needs);
    }

    void frame(QGroupBox* g)
    {
        const QString text = g->title();
        if (text.isEmpty())
            return;
        shortcut(g, text);
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = text;
        option.subControls =
            QStyle::SC_GroupBoxLabel | (g->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        option.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        option.lineWidth = 1;
        const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
        // The frame leaves its title the height of its own font's line; a
        // title in a script that font lacks is drawn in another font, whose
        // taller line then reaches over the frame's top edge.
        QString plain;
        modL10::shortcutPosition(text, &plain);
        QTextLayout layout(plain, g->font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const int tall = qCeil(line.ascent() + line.descent());
        const int room = QFontMetrics(g->font()).height();
        if (tall > room)
            faults << name(g, text) + QStringLiteral(" is taller than the room its frame leaves its title, and is drawn "
                                                     "over the frame's edge: needs %1, has %2")
                                          .arg(tall)
                                          .arg(room);
        const int reaches = title.right() + drawnWider(g, text);
        if (reaches >= g->width())
            cut(g, text, QSize(reaches + 1, title.height()));
    }

    QString m_window;
};

// What Enter in the controls of a dialog presses. Each control that takes
// the focus is given it in the order Tab reaches it and Enter is sent to
// it as a user presses it; Qt picks the button (the dialog's default, or
// the push button that last had the focus). The buttons are made
// checkable for the key with their signals held, so a click shows as its
// check flipped and does nothing else, and the control's own signals (a
// list's activated, a box's returnPressed) are held too: the window is
// left as it was. A window that opens all the same is closed.
// accepted says whether a button may be Enter's from the controls; each
// other button pressed is a fault, named with where.
QStringList enterPressesOnlyAccepted(QDialog* dialog, const QString& where,
                                     const std::function<bool(const QPushButton*)>& accepted)
{
    QStringList faults;
    QPointer<QWidget> focused = QApplication::focusWidget();
    QList<QWidget*> chain;
    for (QWidget* at = dialog->nextInFocusChain(); at && at != dialog && !chain.contains(at); at = at->nextInFocusChain())
        if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus) && at->window() == dialog &&
            !qobject_cast<QPushButton*>(at) && !qobject_cast<QToolButton*>(at))
            chain << at;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [dialog] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != dialog && top->isVisible() && top->isModal())
                top->close();
    });
    closer.start(20);
    for (QWidget* control : chain) {
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (QApplication::focusWidget() != control || !dialog->isVisible())
            continue;
        struct Was {
            QPointer<QPushButton> button;
            bool checkable;
            bool checked;
            bool blocked;
        };
        std::vector<Was> buttons;
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            buttons.push_back({b, b->isCheckable(), b->isChecked(), b->signalsBlocked()});
            b->blockSignals(true);
            b->setCheckable(true);
        }
        const bool blocked = control->blockSignals(true);
        QTest::keyClick(control, Qt::Key_Return);
        control->blockSignals(blocked);
        for (const Was& was : buttons) {
            QPushButton* b = was.button;
            if (!b)
                continue;
            if (b->isChecked() != was.checked && !accepted(b))
                faults << where + QStringLiteral(": Enter in ") + QString::fromLatin1(control->metaObject()->className()) +
                              QLatin1Char(' ') + control->objectName() + QStringLiteral(" presses \"") + b->text() +
                              QStringLiteral("\" (") + b->objectName() + QLatin1Char(')');
            b->setChecked(was.checked);
            b->setCheckable(was.checkable);
            b->blockSignals(was.blocked);
        }
    }
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    return faults;
}

// The buttons Enter may press from any control without being the dialog's
// own default: the closing and answering ones (a file dialog answers with
// Open or Save, the file named).
bool closesOrAnswers(const QPushButton* b)
{
    static const QSet<QString> plain{QStringLiteral("ok"),   QStringLiteral("close"),  QStringLiteral("cancel"),
                                     QStringLiteral("yes"),  QStringLiteral("no"),     QStringLiteral("finish"),
                                     QStringLiteral("next"), QStringLiteral("next >"), QStringLiteral("open"),
                                     QStringLiteral("save")};
    QString t = b->text();
    t.remove(QLatin1Char('&'));
    if (t.endsWith(QLatin1String("...")))
        t.chop(3);
    return plain.contains(t.trimmed().toLower());
}

// Every page of a window: the window as it opens, then each further page of
// each tab control in it.
template <class Visit>
void eachPage(QWidget* form, Visit visit)
{
    visit(QString());
    // Each choice of a group of option buttons may show controls of its own.
    // A choice is clicked, as a user makes it (by mouse or by the arrow
    // keys): a window that answers the click, not a mere change of state,
    // shows, hides or enables that choice's controls only then.
    QList<QRadioButton*> choices;
    for (QRadioButton* r : form->findChildren<QRadioButton*>())
        if (r->isVisibleTo(form) && r->isEnabled() && !r->isChecked() && !insideClosed(r, form))
            choices << r;
    for (QRadioButton* r : choices) {
        QList<QRadioButton*> group;
        for (QRadioButton* other : form->findChildren<QRadioButton*>())
            if (other->parentWidget() == r->parentWidget() && other->isChecked())
                group << other;
        r->click();
        QApplication::processEvents();
        visit(QStringLiteral("-") + (r->objectName().isEmpty() ? QStringLiteral("choice") : r->objectName()));
        for (QRadioButton* was : group) {
            if (was->isEnabled())
                was->click();
            was->setChecked(true);
        }
        QApplication::processEvents();
    }
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
        const int first = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == first)
                continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            visit(QStringLiteral("-") + (tabs->objectName().isEmpty() ? QStringLiteral("tab") : tabs->objectName()) +
                  QString::number(i));
        }
        tabs->setCurrentIndex(first);
    }
}

// The access keys (Alt+letter) one page of a window offers: the shown
// controls of the page count together, each menu's items count together.
// A key two controls share reaches only one of them.
class KeyChecker {
public:
    QStringList clashes;

    explicit KeyChecker(QString window) : m_window(std::move(window)) {}

    void page(QWidget* form)
    {
        Keys controls;
        // The control each key of a button or label must reach when pressed.
        QMap<QString, std::pair<QObject*, QString>> reaches;
        // The menus of the window's menu bar, each opened by its key.
        std::vector<std::pair<QMenuBar*, QAction*>> titles;
        const auto reach = [&](QObject* control, const QString& text) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (!key.isEmpty() && !isDnt(control))
                reaches.insert(key.toString(QKeySequence::PortableText), {control, text});
        };
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (w->window() != form || !w->isVisibleTo(form) || insideClosed(w, form))
                continue;
            if (auto* l = qobject_cast<QLabel*>(w)) {
                // A label's key moves the focus to its buddy; without one the
                // label has no key at all.
                if (l->buddy() && !showsRichText(l)) {
                    controls.add(l->buddy(), 0, l->text());
                    if (l->buddy()->isEnabled())
                        reach(l, l->text());
                }
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                // A tool bar's button shows its action's text, with the key
                // the window gave it (a dialog's tool bar) or none.
                auto* action = qobject_cast<QToolButton*>(b);
                if (action && !action->defaultAction())
                    action = nullptr;
                controls.add(b, 0, b->text());
                if (b->isEnabled() && (qobject_cast<QPushButton*>(b) || action))
                    reach(b, b->text());
                if (action)
                    continue;
                if (auto* p = qobject_cast<QPushButton*>(b); p && p->menu())
                    menu(p->menu());
                else if (auto* t = qobject_cast<QToolButton*>(b); t && t->menu())
                    menu(t->menu());
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                controls.add(g, 0, g->title());
            } else if (auto* t = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < t->count(); ++i)
                    if (t->isTabVisible(i))
                        controls.add(t, i, t->tabText(i));
            } else if (auto* m = qobject_cast<QMenuBar*>(w)) {
                menus(QStringLiteral(" menu bar"), m->actions());
                // Alt and a menu's key opens the menu: no control of the
                // page can take that key as well. The bar holds the key of
                // each of its items, shown or hidden.
                for (QAction* a : m->actions())
                    if (!a->isSeparator()) {
                        controls.add(a, 0, a->text());
                        if (a->isVisible() && a->menu() && a->isEnabled() && !isDnt(a) &&
                            !QKeySequence::mnemonic(a->text()).isEmpty())
                            titles.push_back({m, a});
                    }
            }
        }
        // A menu a control of the page opens itself (a link's pop-up menu):
        // its items count together, as a menu bar's menu's do.
        for (QMenu* m : form->findChildren<QMenu*>()) {
            const QWidget* owner = m->parentWidget();
            if (owner && owner->window() == form && (owner == form || owner->isVisibleTo(form)) &&
                !insideClosed(owner, form) && !isDnt(m))
                menu(m);
        }
        report(QString(), controls);
        press(form, controls, reaches);
        open(form, controls, titles);
    }

private:
    // The texts that offer each key, one per control (a control may be
    // reached by a label and by its own text under the same key).
    struct Keys {
        QMap<QString, QList<std::pair<std::pair<const void*, int>, QString>>> byKey;

        void add(const void* target, int part, const QString& text)
        {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty())
                return;
            auto& offering = byKey[key.toString(QKeySequence::PortableText)];
            for (const auto& o : offering)
                if (o.first == std::make_pair(target, part))
                    return;
            offering.push_back({{target, part}, text});
        }
    };

    // Catches the shortcut event a key sends, so that nothing runs; a menu
    // bar may take it to open its menu when opens says so.
    // A key Qt finds held twice only moves the focus (ambiguous).
    class Catcher : public QObject {
    public:
        QObject* reached = nullptr;
        bool ambiguous = false;
        bool opens = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() != QEvent::Shortcut)
                return false;
            reached = o;
            ambiguous = static_cast<QShortcutEvent*>(e)->isAmbiguous();
            return !(opens && qobject_cast<QMenuBar*>(o) && !ambiguous);
        }
    };

    // Each menu of the menu bar whose key nothing else of the page offers,
    // its key pressed with Alt, must open (and no other control take the
    // key); Escape closes it and leaves the menu bar as a user does.
    void open(QWidget* form, const Keys& controls, const std::vector<std::pair<QMenuBar*, QAction*>>& titles)
    {
        if (titles.empty() || !form->isWindow())
            return;
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form, kWaitForDefaultMs))
            return;
        Catcher catcher;
        catcher.opens = true;
        qApp->installEventFilter(&catcher);
        for (const auto& [bar, title] : titles) {
            const QString name = QKeySequence::mnemonic(title->text()).toString(QKeySequence::PortableText);
            if (controls.byKey.value(name).size() != 1)
                continue;
            const QKeySequence key = QKeySequence::fromString(name, QKeySequence::PortableText);
            catcher.reached = nullptr;
            catcher.ambiguous = false;
            QTest::keyClick(form, key[0].key(), key[0].keyboardModifiers());
            QMenu* menu = title->menu();
            const bool opened = menu->isVisible();
            if (opened)
                QTest::keyClick(menu, Qt::Key_Escape);
            if (bar->hasFocus())
                QTest::keyClick(bar, Qt::Key_Escape);
            // The window is active again once its menu has closed.
            form->activateWindow();
            const bool active =
                QTest::qWaitFor([form] { return QApplication::activeWindow() == form; }, kWaitForDefaultMs);
            if (!opened)
                clashes << m_window + QStringLiteral(": ") + name + QStringLiteral(" does not open the menu \"") +
                        title->text() + QStringLiteral("\"") +
                        (catcher.reached && catcher.reached != bar
                             ? QStringLiteral(" but reaches ") + catcher.reached->objectName() + QLatin1Char(' ') +
                                 QString::fromLatin1(catcher.reached->metaObject()->className())
                             : QString());
            if (!active) {
                clashes << m_window + QStringLiteral(": the window is not active again after its menu closed");
                break;
            }
        }
        qApp->removeEventFilter(&catcher);
    }

    // Each key only one enabled button or label of the page offers, pressed
    // with Alt, must reach that control (and not a control of another
    // page, a hidden one or none at all).
    void press(QWidget* form, const Keys& controls, const QMap<QString, std::pair<QObject*, QString>>& reaches)
    {
        if (reaches.isEmpty() || !form->isWindow())
            return;
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form, kWaitForDefaultMs))
            return;
        Catcher catcher;
        qApp->installEventFilter(&catcher);
        for (auto r = reaches.cbegin(); r != reaches.cend(); ++r) {
            if (controls.byKey.value(r.key()).size() != 1)
                continue;
            const QKeySequence key = QKeySequence::fromString(r.key(), QKeySequence::PortableText);
            catcher.reached = nullptr;
            catcher.ambiguous = false;
            QTest::keyClick(form, key[0].key(), key[0].keyboardModifiers());
            if (catcher.reached != r->first || catcher.ambiguous)
                clashes << m_window + QStringLiteral(": ") + r.key() + QStringLiteral(" does not reach \"") + r->second +
                        QStringLiteral("\"") +
                        (catcher.ambiguous ? QStringLiteral(": Qt finds the key held twice") : QString()) +
                        (catcher.reached && catcher.reached != r->first
                             ? QStringLiteral(" but ") + catcher.reached->objectName() + QLatin1Char(' ') +
                                 QString::fromLatin1(catcher.reached->metaObject()->className())
                             : QString());
        }
        qApp->removeEventFilter(&catcher);
    }

    void menu(QMenu* m) { menus(QStringLiteral(" menu \"") + m->title() + QLatin1Char('"'), m->actions()); }

    // The items of one menu (or the menus of a menu bar) count together;
    // each submenu counts on its own.
    void menus(const QString& where, const QList<QAction*>& list)
    {
        // A hidden item counts too: the state that shows it (a company
        // loaded, the user's rights) may show it beside the others.
        Keys items;
        // Two items of one menu reading alike cannot be told apart: a user
        // sees the same word twice and must guess which does what.
        QMap<QString, QString> readings;
        for (QAction* a : list) {
            if (a->isSeparator())
                continue;
            items.add(a, 0, a->text());
            // Read without the access key: "(&X)" after the text is not read.
            const QString reading = QString(a->text())
                                        .remove(QRegularExpression(QStringLiteral("\\s*\\(&.\\)")))
                                        .remove(QLatin1Char('&'))
                                        .trimmed()
                                        .toLower();
            if (!reading.isEmpty()) {
                if (readings.contains(reading)) {
                    const QString twice = m_window + where + QStringLiteral(": two items read \"") + readings[reading] +
                        QStringLiteral("\" and \"") + a->text() + QLatin1Char('"');
                    if (!clashes.contains(twice))
                        clashes << twice;
                } else {
                    readings.insert(reading, a->text());
                }
            }
            if (a->menu())
                menu(a->menu());
        }
        report(where, items);
    }

    void report(const QString& where, const Keys& keys)
    {
        for (auto k = keys.byKey.cbegin(); k != keys.byKey.cend(); ++k) {
            if (k->size() < 2)
                continue;
            QStringList texts;
            for (const auto& o : *k)
                texts << QLatin1Char('"') + o.second + QLatin1Char('"');
            texts.sort();
            const QString clash = m_window + where + QStringLiteral(": ") + k.key() + QStringLiteral(" for ") +
                texts.join(QStringLiteral(", "));
            if (!clashes.contains(clash))
                clashes << clash;
        }
    }

    QString m_window;
};

// The shipped label-stock catalogue, created afresh in the test's folder.
std::shared_ptr<clsTemplateDB> walkCatalogue()
{
    const QString path = modFilePathsCommon::getAppDataFolder() + QStringLiteral("/walk-templates.dat");
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(modFilePathsCommon::getAppDataFolder());
        modSeedDatabase::createDatabaseFromSeed(
            path, modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelLabelTemplates.sql")));
    }
    auto catalogue = std::make_shared<clsTemplateDB>();
    catalogue->openFile(path);
    return catalogue;
}

QWidget* standardTemplateManagerOnTab(int tab)
{
    auto* f = new frmStandardTemplateManager(walkCatalogue());
    f->initializeValues();
    f->sstMasterTable->setCurrentIndex(tab);
    return f;
}

// The Layers window over a new card holding a text field, on its page.
QWidget* layersOfACard(int page)
{
    auto* f = new frmLayers;
    clsDocument card;
    modDesignerFiles::makeBlankCard(card);
    designNameCard(card);
    // The card's window goes with the Layers window; it is not shown.
    auto* window = new frmOUDoc(f);
    window->hide();
    modL10::setDoNotTranslate(window);
    window->assignDocumentData(card);
    f->refresh(window);
    f->tabLayers->setCurrentIndex(page);
    return f;
}

// The new-document wizard on one of its pages.
QWidget* wizardPage(int page)
{
    auto* f = new frmWelcome(walkCatalogue());
    f->initializeUIForNewDocumentType();
    f->initializeUIForFrameType(page);
    return f;
}

// The wizard's database settings page on one kind of source.
QWidget* wizardSource(int kind)
{
    auto* f = static_cast<frmWelcome*>(wizardPage(frmWelcome::DatabaseSettings));
    QComboBox* kinds = f->dOZSession1->cboDatabaseType;
    kinds->setCurrentIndex(kinds->findData(kind));
    return f;
}

struct Translations {
    QHash<QString, RowTexts> byKey;

    Translations()
    {
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        for (const auto& row : languageSeed::kRows) {
            RowTexts t;
            for (int i = 0; i < 5; ++i)
                t[i] = modL10::decodeLineBreaks(QString::fromUtf16(row.texts[i]));
            byKey.insert(t[0], t);
            const QStringList parts = t[0].split(modL10::kPlaceholder);
            // A row of placeholders with a word or two around them would
            // match almost any text.
            if (parts.size() > 1 && parts.join(QString()).count(letter) >= 6) {
                QStringList escaped;
                for (const QString& part : parts)
                    escaped << QRegularExpression::escape(part);
                const QString whole = QStringLiteral("^") + escaped.join(QStringLiteral("(.*?)")) + QStringLiteral("$");
                m_patterns.push_back({QRegularExpression(whole, QRegularExpression::DotMatchesEverythingOption), t});
            }
        }
    }

    // The row an English text shows: the row of that text, or a row with
    // placeholders filled in, its translations filled the same way.
    std::optional<RowTexts> find(const QString& english) const
    {
        if (const auto row = byKey.constFind(english); row != byKey.constEnd())
            return *row;
        for (const Pattern& p : m_patterns) {
            const QRegularExpressionMatch m = p.english.match(english);
            if (!m.hasMatch())
                continue;
            // A text filled in may itself be one of the catalogue's (the
            // reason inside a failed job's message), or sentences that
            // each are: each language shows it in its own words.
            std::vector<RowTexts> args;
            for (int i = 1; i <= m.lastCapturedIndex(); ++i)
                args.push_back(inWords(m.captured(i)));
            RowTexts filled;
            for (size_t i = 0; i < filled.size(); ++i) {
                if (p.texts[i].isEmpty())
                    continue;
                QVariantList in;
                for (const RowTexts& a : args)
                    in << a[i];
                filled[i] = modL10::fillPlaceholders(p.texts[i], modL10::kPlaceholder, in, true);
            }
            return filled;
        }
        return std::nullopt;
    }

private:
    // A text filled into a row as each language shows it: the row it is,
    // or the rows of its sentences joined by a blank, else the text as it
    // stands (data: a name, a path).
    RowTexts inWords(const QString& english) const
    {
        RowTexts same;
        same.fill(english);
        if (!needsRow(english))
            return same;
        if (const auto row = find(english)) {
            RowTexts shown = *row;
            for (QString& t : shown)
                if (t.isEmpty())
                    t = english;
            return shown;
        }
        static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?]) (?=\\p{Lu})"));
        const QStringList sentences = english.split(sentenceEnd);
        if (sentences.size() < 2)
            return same;
        RowTexts joined;
        for (const QString& sentence : sentences) {
            const auto row = byKey.constFind(sentence);
            if (row == byKey.constEnd())
                return same;
            for (size_t i = 0; i < joined.size(); ++i) {
                const QString t = (*row)[i].isEmpty() ? sentence : (*row)[i];
                joined[i] = joined[i].isEmpty() ? t : joined[i] + u' ' + t;
            }
        }
        return joined;
    }

public:

private:
    struct Pattern {
        QRegularExpression english;
        RowTexts texts;
    };
    std::vector<Pattern> m_patterns;
};

// Month and weekday names as English writes them, where a language writes
// them otherwise.
QStringList englishDates(const QLocale& language)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QStringList found;
    for (int month = 1; month <= 12; ++month)
        for (auto format : {QLocale::LongFormat, QLocale::ShortFormat})
            if (us.monthName(month, format) != language.monthName(month, format))
                found << us.monthName(month, format);
    for (int day = 1; day <= 7; ++day)
        for (auto format : {QLocale::LongFormat, QLocale::ShortFormat})
            if (us.dayName(day, format) != language.dayName(day, format))
                found << us.dayName(day, format);
    return found;
}

// The English date word or date in a text, or an empty text.
QString englishDateIn(const QString& text, const QStringList& dates)
{
    // Each name as a whole word, its pattern made once (the walk asks for
    // every text of every window in every language).
    static QHash<QString, QRegularExpression> words;
    for (const QString& d : dates) {
        auto word = words.constFind(d);
        if (word == words.constEnd())
            word = words.insert(d, QRegularExpression(QStringLiteral("(^|[^\\p{L}\\d])") + QRegularExpression::escape(d) +
                                                      QStringLiteral("($|[^\\p{L}\\d])")));
        if (text.contains(*word))
            return d;
    }
    return QString();
}

// A property dialog filled from a default object of its kind.
QWidget* editing(frmPropertyDialog* dialog)
{
    dialog->setOriginalObject(nullptr);
    return dialog;
}

// The barcode dialog on a barcode of the symbology, which lives as long
// as the dialog; the symbology notes filled in the window's language, as
// the ID-card program's start-up fills them.
QWidget* editingBarcode(int32_t symbology)
{
    modBarcode::fillSymbologyNotes();
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otBarcode, nullptr);
    dynamic_cast<clsBarcode&>(*object->getObjectData()).setSymbology(symbology);
    auto* dialog = new frmBarcode;
    dialog->setOriginalObject(object.get());
    QObject::connect(dialog, &QObject::destroyed, [object] {});
    return dialog;
}

// A box the user types in: an editable line, spin box, combo box or text
// area. A combo box's or spin box's own line counts as its owner.
bool typingBox(const QWidget* w)
{
    const auto* line = qobject_cast<const QLineEdit*>(w);
    if (line && (qobject_cast<const QComboBox*>(w->parentWidget()) ||
                 qobject_cast<const QAbstractSpinBox*>(w->parentWidget())))
        return false;
    const auto* spin = qobject_cast<const QAbstractSpinBox*>(w);
    const auto* combo = qobject_cast<const QComboBox*>(w);
    const auto* plain = qobject_cast<const QPlainTextEdit*>(w);
    const auto* rich = qobject_cast<const QTextEdit*>(w);
    return (line && !line->isReadOnly()) || (spin && !spin->isReadOnly()) || (combo && combo->isEditable()) ||
           (plain && !plain->isReadOnly()) || (rich && !rich->isReadOnly());
}

// The box to type in that a window opening with the focus on a tab bar
// leaves out of reach: the first shown, enabled one of the page the tab bar
// shows. Typing on the tab bar goes nowhere. Empty when the focus is
// elsewhere or the page has nothing to type in.
QString boxBehindTheTabBar(QWidget* form)
{
    auto* bar = qobject_cast<QTabBar*>(form->focusWidget());
    auto* tabs = bar ? qobject_cast<QTabWidget*>(bar->parentWidget()) : nullptr;
    QWidget* shown = tabs ? tabs->currentWidget() : nullptr;
    if (!shown)
        return {};
    for (QWidget* w : shown->findChildren<QWidget*>())
        if (w->isVisibleTo(form) && w->isEnabled() && !insideClosed(w, form) && typingBox(w))
            return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return {};
}

// The walk of the state being reached, for a window that waits in front
// of the program: a state's reach hands the window to walkInside as it
// shows and answers it afterwards, then returns walkedInside().
std::function<void(QWidget*)>& insideWalk()
{
    static std::function<void(QWidget*)> walk;
    return walk;
}

bool*& insideWalked()
{
    static bool* walked = nullptr;
    return walked;
}

QWidget* walkedInside()
{
    static QWidget* const mark = reinterpret_cast<QWidget*>(&insideWalked);
    return mark;
}

void walkInside(QWidget* w)
{
    if (!insideWalk() || !insideWalked())
        return;
    QApplication::processEvents();
    insideWalk()(w);
    *insideWalked() = true;
}

// A window of a chain that waits in front of the program: is tells it from
// the others, act puts it in its state (the last window of the chain) or
// opens the next window from it (false: the state is not reached), and
// answer closes it (by default it is given up, as Escape gives it up).
struct Waiting {
    std::function<bool(QWidget*)> is;
    std::function<bool(QWidget*)> act;
    std::function<void(QWidget*)> answer;
};

template <class Dialog>
Waiting waitingFor(std::function<bool(Dialog*)> act = {}, std::function<void(Dialog*)> answer = {})
{
    return {[](QWidget* w) { return qobject_cast<Dialog*>(w) != nullptr; },
            [act](QWidget* w) { return !act || act(static_cast<Dialog*>(w)); },
            [answer](QWidget* w) {
                if (answer)
                    answer(static_cast<Dialog*>(w));
            }};
}

// Runs each window's part of the chain from inside its loop as it shows;
// the last is walked once in its state.
void arrangeWaiting(const std::shared_ptr<std::vector<Waiting>>& chain, size_t at, QWidget* before)
{
    auto* timer = new QTimer(pendingModalActions());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, chain, at, before] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before || !modal->isVisible() || !(*chain)[at].is(modal))
            return;
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> shown(modal);
        const Waiting& step = (*chain)[at];
        if (at + 1 < chain->size()) {
            arrangeWaiting(chain, at + 1, modal);
            step.act(modal);
        } else if (step.act(modal)) {
            walkInside(modal);
        }
        if (shown && shown->isVisible() && step.answer)
            step.answer(modal);
        if (shown && shown->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(shown.data()))
                d->reject();
            else
                shown->close();
        }
    });
    timer->start();
}

// A state reached through windows that wait in front of the program: open
// starts the first as the user does (a menu item, a button).
std::function<QWidget*()> waitingChain(std::function<void()> open, std::vector<Waiting> chain)
{
    return [open, chain = std::make_shared<std::vector<Waiting>>(std::move(chain))]() -> QWidget* {
        arrangeWaiting(chain, 0, nullptr);
        open();
        QApplication::processEvents();
        return walkedInside();
    };
}

struct WindowCase {
    const char* name;
    std::function<QWidget*()> open;
};

class WindowLanguages : public HalvernProgram {
protected:
    void SetUp() override
    {
        HalvernProgram::SetUp();
        // The windows are drawn in the programs' own style, which they put
        // in place before their first window.
        modDeferredIcons::installStyle();
        // The root's services go back in place when the test ends: the
        // tests after it run the assembled programs.
        m_identity = modServices::Service<infProgramIdentity>::installed();
        m_launcher = modServices::Service<infDialogLauncher>::installed();
        m_session = modServices::Service<infTextsSession>::installed();
        testfakes::installTextsFakes();
        testfakes::session().ready = true;
        ASSERT_TRUE(modLanguageDatabase::createLanguageDatabase(modLanguageDatabase::getLanguageDatabasePath()));
    }
    void TearDown() override
    {
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
        modBarcode::clearSymbologyNotes();
        modServices::Service<infProgramIdentity>::install(m_identity);
        modServices::Service<infDialogLauncher>::install(m_launcher);
        modServices::Service<infTextsSession>::install(m_session);
        HalvernProgram::TearDown();
    }

    // The services the test's fakes stand in for.
    std::shared_ptr<infProgramIdentity> m_identity;
    std::shared_ptr<infDialogLauncher> m_launcher;
    std::shared_ptr<infTextsSession> m_session;

    Collector open(const WindowCase& c, int32_t language)
    {
        Collector collect;
        show(c, language, [&](QWidget* w) { collect.window(w); });
        return collect;
    }

    // Inspects every page of the window and saves its picture.
    QStringList inspect(const WindowCase& c, int32_t language)
    {
        const QString languageName = modL10::getLanguageNameForCode(language);
        const QString window = QString::fromLatin1(c.name);
        Inspector inspector(window + QStringLiteral(" in ") + languageName);
        const QDir folder(picturesFolder());
        show(c, language, [&](QWidget* w) {
            // The layers window is the exception: every key typed in it
            // but in its opacity box acts on the design (Delete deletes the
            // selection), so it opens where keys go on to the design.
            const QString box = window.startsWith(QLatin1String("frmLayers")) ? QString() : boxBehindTheTabBar(w);
            if (!box.isEmpty())
                inspector.faults << window + QStringLiteral(" in ") + languageName +
                                        QStringLiteral(" opens with the focus on its tab bar, not in ") + box;
            eachPage(w, [&](const QString& page) {
                // A page the walk turns to may put the focus on a command
                // button of its own, which takes Enter while it has it, as
                // every dialog's buttons do; the page is inspected with the
                // dialog's own default, the button Enter presses from any
                // other control, and with that button asked for its key.
                QPointer<QPushButton> focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
                if (!focused || !qobject_cast<QDialog*>(w) || focused->window() != w || !focused->autoDefault())
                    focused = nullptr;
                if (focused)
                    focused->clearFocus();
                inspector.page(w);
                if (focused)
                    focused->setFocus(Qt::OtherFocusReason);
                const QString file =
                    folder.filePath(window + QLatin1Char('-') + languageName + page + QStringLiteral(".png"));
                if (!w->grab().save(file))
                    inspector.faults << QStringLiteral("cannot save ") + file;
            });
        });
        return inspector.faults;
    }

    // The access keys two controls of one page or two items of one menu
    // share, on every page of the window.
    QStringList sharedKeys(const WindowCase& c, int32_t language)
    {
        KeyChecker checker(QString::fromLatin1(c.name) + QStringLiteral(" in ") +
                           modL10::getLanguageNameForCode(language));
        show(c, language, [&](QWidget* w) { eachPage(w, [&](const QString&) { checker.page(w); }); });
        return checker.clashes;
    }

    // What the walk saw of one state of a running program in one language.
    struct SeenState {
        std::vector<Shown> shown;
        std::vector<Shown> kept;
    };
    using States = std::vector<std::pair<QString, std::function<QWidget*()>>>;

    // Starts a program in the language on a fresh application data folder
    // of its own, lets prepare set it up and name the states it reaches, and
    // inspects the window of each state as it is reached, in order: its
    // texts, their fit, its access keys and its picture.
    void walkStates(const QString& program, int32_t language, void (*registerProgram)(),
                    const std::function<States()>& prepare, QMap<QString, std::array<SeenState, 5>>& seen,
                    QStringList& faults, QStringList& clashes)
    {
        const QString languageName = modL10::getLanguageNameForCode(language);
        qputenv("QUILLORY_APPDATA", (appData() + QLatin1Char('/') + program + QLatin1Char('-') + languageName).toUtf8());
        // The states are reached on a company set up by hand.
        makeEmptySampleCompany();
        // The program runs on the root's own services.
        modServices::Service<infProgramIdentity>::install(m_identity);
        modServices::Service<infDialogLauncher>::install(m_launcher);
        modServices::Service<infTextsSession>::install(m_session);
        headlessProgram::chooseLanguage(registerProgram, language);
        // The first run's welcome and account invitation, walked on their
        // own above, stay closed.
        ASSERT_TRUE(headlessProgram::start(registerProgram));
        modApp::getPrdLocal()->getOptionsShowDialogs()->setShowWelcomeDialog(false);
        modApp::getPrdLocal()->getOptionsShowDialogs()->setShowAuthorizationSetupDialog(false);
        headlessProgram::stop();
        const QDir folder(picturesFolder());
        // Inspects the window of a state as it shows: its texts, their fit,
        // its access keys and its picture.
        const auto inspectState = [&](const QString& state, QWidget* w, bool inModal) {
            QApplication::processEvents();
            // A dialog the program opened by itself (the first run's welcome)
            // is closed, as its user closes it; the windows the state's
            // window stands over stay. A window open in front of the others
            // (a box waiting for its answer) has nothing beside it to close.
            const auto owns = [w](const QWidget* top) {
                for (const QWidget* up = w; up; up = up->parentWidget())
                    if (up == top)
                        return true;
                return false;
            };
            if (!inModal)
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (!owns(top) && top->isVisible() && !qobject_cast<QMenu*>(top))
                        top->close();
            QApplication::processEvents();
            const QString window = program + QLatin1Char(' ') + state;
            Collector collect;
            collect.window(w);
            seen[window][static_cast<size_t>(language)] = {collect.shown, collect.kept};
            Inspector inspector(window + QStringLiteral(" in ") + languageName);
            inspector.page(w);
            faults << inspector.faults;
            // A window standing under a box that waits for its answer takes
            // no keys: the box holds them.
            if (QWidget* modal = QApplication::activeModalWidget(); !inModal || !modal || modal == w) {
                KeyChecker keys(window + QStringLiteral(" in ") + languageName);
                keys.page(w);
                clashes << keys.clashes;
            }
            // Enter from the boxes and lists of a dialog the program reached
            // presses its default, not a list's command (asked once, in
            // English: Qt's pick does not depend on the language). Shown, a
            // dialog no longer tells its own default from Qt's pick: the
            // states whose dialog has a default of another name name it.
            // A dialog in front of another waiting one is left out: the
            // check closes every other window waiting for an answer.
            static const QMap<QString, QString> ownDefaults{{QStringLiteral("record history"), QStringLiteral("cmdPrint")},
                                                            {QStringLiteral("operator history"), QStringLiteral("cmdPrint")},
                                                            {QStringLiteral("database field"), QStringLiteral("cmdInsert")},
                                                            {QStringLiteral("print two copies both sides"), QStringLiteral("cmdPrint")},
                                                            {QStringLiteral("log print report"), QStringLiteral("cmdPrint")},
                                                            {QStringLiteral("equipment label print"), QStringLiteral("cmdPrint")}};
            int waiting = 0;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != w && top->isVisible() && top->isModal())
                    ++waiting;
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && language == 0 && waiting == 0)
                faults << enterPressesOnlyAccepted(dialog, window, [&](const QPushButton* b) {
                    return closesOrAnswers(b) || ownDefaults.value(state) == b->objectName();
                });
            const QString file = folder.filePath(window + QLatin1Char('-') + languageName + QStringLiteral(".png"));
            if (!w->grab().save(file))
                faults << QStringLiteral("cannot save ") + file;
        };
        for (const auto& [state, reach] : prepare()) {
            // A state whose window waits in front of the program (a dialog's
            // own loop, a box) is inspected from inside that loop as it
            // shows, by walkInside.
            insideWalk() = [&inspectState, name = state](QWidget* w) { inspectState(name, w, true); };
            bool walked = false;
            insideWalked() = &walked;
            QWidget* w = reach();
            insideWalk() = {};
            insideWalked() = nullptr;
            dropPendingModalActions();
            if (!w || (w == walkedInside() && !walked)) {
                faults << program + QLatin1Char(' ') + state + QStringLiteral(" was not reached in ") + languageName;
                break;
            }
            if (w != walkedInside())
                inspectState(state, w, false);
        }
        // A design a state changed (its print settings) is not to be saved
        // when the program ends.
        programRun::takeOpenDesignsAsSaved();
        programRun::end(programRun::ShellServices | programRun::CompanyBrowser | programRun::CommandLine);
    }

private:
    template <class Use>
    void show(const WindowCase& c, int32_t language, Use use)
    {
        modL10::clearStrings();
        modL10::openLanguageDatabaseAt(modLanguageDatabase::getLanguageDatabasePath(), language);
        std::unique_ptr<QWidget> w(c.open());
        w->show();
        QApplication::processEvents();
        use(w.get());
        w->hide();
    }
};

// A variable-field dialog as its launcher opens it: localised, then given
// a new field of its kind.
template <class Dialog>
QWidget* fieldDialog()
{
    auto* f = new Dialog;
    modL10::localizeForm(f);
    ItemDescListPtr list;
    ItemDescPtr descriptor;
    f->initialize(list, descriptor);
    return f;
}

// The text column format dialog on a text column formatted as the entry
// type given (1 numbers, 2 dates, 3 picture paths, 5 a drop-down list), so
// the walk sees that type's frame and the rule editor it brings, in the
// state a column of that type opens in.
QWidget* textColumnFormat(int32_t entryType)
{
    // The column lives as long as the dialog that edits it.
    auto column = std::make_shared<clsZDOColumnAttributes>();
    clsZDOColumnAttributes& a = *column;
    a.setColumnInfo(QStringLiteral("Badge"), QStringLiteral("202"), false);
    a.setDataEntryType(entryType);
    auto* format = dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject());
    format->setFormattingEnabled(true);
    format->setAutonameFormat(QStringLiteral("<<Badge>>"));
    format->setDropDownListName(QStringLiteral("Floors"));
    auto* f = new frmZDOColumnFormatText;
    f->setChoices(QStringLiteral(
                      "<DropDownLists><ArrayList><NumberOfItems>1</NumberOfItems>\r\n<Item>\r\n"
                      "<TypeName>clsDropDownListDesc</TypeName>\r\n<DropDownListDesc><DropDownListID>1</DropDownListID>\r\n"
                      "<DropDownListName>Floors</DropDownListName>\r\n<DropDownListProperties>"
                      "<NumberOfListEntries>1</NumberOfListEntries>\r\n<ListEntry>Ground</ListEntry>\r\n"
                      "</DropDownListProperties>\r\n</DropDownListDesc>\r\n</Item>\r\n</ArrayList>\r\n"
                      "</DropDownLists>\r\n"),
                  {QStringLiteral("Badge")});
    f->setColumnAttributes(&a);
    QObject::connect(f, &QObject::destroyed, [column] {});
    // The title with the column's name is the plain window's with data.
    f->setWindowTitle(f->windowTitle().section(QStringLiteral(" ["), 0, 0));
    return f;
}

// A small table for the record windows, so their lists and entries show.
std::shared_ptr<clsKeyedTable> peopleTable()
{
    static QTemporaryDir dir;
    static std::shared_ptr<ado::Connection> connection;
    if (!connection) {
        const QString path = dir.filePath(QStringLiteral("records.db"));
        QFile(path).open(QIODevice::WriteOnly);
        connection = std::make_shared<ado::Connection>();
        connection->open(QStringLiteral("Data Source=") + path);
        QSqlQuery q(connection->database());
        q.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, badge TEXT)"));
        q.exec(QStringLiteral("INSERT INTO people (name, badge) VALUES ('Ann', 'B1'), ('Raj', 'B2')"));
    }
    auto table = std::make_shared<clsKeyedTable>(connection, QStringLiteral("people"));
    table->open();
    return table;
}

// The layers of a design with a text asking for two fill-in fields, a
// name and a job title (names a designer gives, kept as given in every
// language): the print-time prompt shows a row for each.
CollLayersPtr promptedLayers()
{
    rtf::CharFormat format;
    format.fontName = QStringLiteral("Arial");
    format.points = 14;
    const QString rtfText = rtf::write(
        rtf::Document::fromPlainText(QStringLiteral("<<EmployeeName>> <<JobTitle>>"), format, rtf::alignLeft));
    clsTextField text;
    // A name longer than the prompt's first column, as users name fields.
    for (const char* name : {"EmployeeName", "JobTitle"}) {
        clsVFFillIn field;
        field.setFieldName(QString::fromLatin1(name));
        text.getCompositeField().getVFList()->addVariableField(QString::fromLatin1(name),
                                                               std::make_shared<clsVFFillIn>(field));
    }
    text.getTextProperties().setTextRTF(rtfText);
    text.getCompositeField().setCompositeText(rtfText);
    text.getTextProperties().setCoordinates(100, 100, 3000, 600);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, &text);
    auto layers = std::make_shared<clsCollLayers>();
    layers->getLayerItem(1)->getObjects()->addObject(object);
    return layers;
}

// A card document bound to the table of an SQLite file, made once in a
// folder of the walk's own with the statements given, with a field of the
// Holder column on the card and the records from 1 to last picked for
// printing. The Print dialog then offers its record choices instead of
// saying the card has none. The columns are named unlike any text of the
// program: they are data, shown as they stand in every language.
std::shared_ptr<clsDocument> sqliteCardDocument(const QString& table, const QStringList& statements, int32_t last)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(table + QStringLiteral(".db"));
    if (!QFile::exists(path)) {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("walkCards"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        for (const QString& statement : statements)
            q.exec(statement);
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("walkCards"));
    auto document = std::make_shared<clsDocument>();
    const auto session = document->getZDOSession();
    session->readObject(
        QStringLiteral("<ZDOSession><Address><DBType>10</DBType>\r\n<ConnectionSettings>Provider=SQLite;Data "
                       "Source=%1</ConnectionSettings>\r\n</Address>\r\n<Command><CommandType>0</CommandType>\r\n"
                       "<CommandString>%2</CommandString>\r\n</Command>\r\n</ZDOSession>\r\n")
            .arg(path, table));
    session->getCommand()->setLinkedTable(table);
    session->synchronize(true);
    designNameCard(*document, QStringLiteral("Holder"));
    document->getSessionRecordset()->getSelectionList()->addRange(1, last);
    document->setCaption(table);
    return document;
}

// A card document bound to a small SQLite table of three records with a
// quantity column, all of them selected for printing.
std::shared_ptr<clsDocument> linkedDocument()
{
    return sqliteCardDocument(
        QStringLiteral("Badges"),
        {QStringLiteral("CREATE TABLE Badges (BadgeNo INTEGER PRIMARY KEY, Holder TEXT, Qty INTEGER)"),
         QStringLiteral("INSERT INTO Badges (Holder, Qty) VALUES ('Ann', 1), ('Raj', 2), ('Li', 1)")},
        3);
}

// A card document bound to a small text file (a CSV of three guests):
// Database Setup then offers Text Format beside Find.
std::shared_ptr<clsDocument> textFileDocument()
{
    static QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("guests.csv"));
    if (!QFile::exists(csv)) {
        QFile file(csv);
        file.open(QIODevice::WriteOnly);
        file.write("Guest,Host\nAnn,Raj\nLi,Mo\nSam,Kim\n");
    }
    auto document = std::make_shared<clsDocument>();
    const auto session = document->getZDOSession();
    session->getAddress()->setDBType(3);
    session->getAddress()->setConnectionSettings(csv);
    session->getCommand()->setLinkedTable(QStringLiteral("guests.csv"));
    session->synchronize(true);
    document->setCaption(QStringLiteral("Guests"));
    return document;
}

QWidget* recordsWindow()
{
    auto* w = new frmRecords;
    jDBEditor::Rights rights;
    rights.allowAdd = rights.allowModify = rights.allowDelete = rights.allowPrint = true;
    w->editor()->initializeDBEditor(peopleTable(), rights, nullptr);
    // The Filter and Sort buttons show over a command.
    static clsZDOCommand command;
    w->setQueryCommand(&command);
    return w;
}

// A record view whose form has a number, a True/False column and a
// drop-down, in an order of its own.
clsZDORecordView* formRecordView()
{
    static clsZDORecordView view;
    if (view.getColumnAttributesList().getNumberOfItems() == 0) {
        for (const auto& [name, type] : {std::pair{"badge", "202"}, std::pair{"name", "202"}, std::pair{"id", "3"}}) {
            clsZDOColumnAttributes a;
            a.setColumnInfo(QString::fromLatin1(name), QString::fromLatin1(type), false);
            view.getColumnAttributesList().add(&a);
        }
    }
    return &view;
}

QWidget* recordsFormWindow()
{
    auto* w = new frmRecords;
    jDBEditor::Rights rights;
    rights.allowAdd = rights.allowModify = true;
    std::vector<clsZDOColumnAttributes> attributes;
    for (int32_t i = 1; i <= formRecordView()->getColumnAttributesList().getNumberOfItems(); ++i)
        attributes.push_back(*formRecordView()->getColumnAttributesList().getColumnAttriubtesAtIndex(i));
    w->editor()->initializeDBEditor(peopleTable(), rights, nullptr, attributes);
    w->editor()->setRecordView(formRecordView());
    w->editor()->setRecordViewMode(0);
    return w;
}

QWidget* recordSelector()
{
    auto* w = new jRecordSelector;
    w->initializeRecordSelector(peopleTable(), true, true);
    w->resize(600, 300);
    return w;
}

// Database Source on one kind of source, as the user picks it in its
// Database Type box.
QWidget* dbSourceOfKind(int32_t kind)
{
    auto* f = new frmDBSource;
    f->dOZSession1->selectDBType(kind);
    return f;
}

QWidget* localSettingsPage(int category)
{
    auto* f = new frmCompanyLocalSettings;
    f->lsvCategories->setCurrentRow(category - 1);
    return f;
}

// The visitor desk with the menus of one of its tabs in its menu bar (the
// others hidden) and every item of every menu shown, so that the access
// keys of all the items a menu can show are checked together.
QWidget* halvernWithMenusOf(std::initializer_list<QMenu* frmHalvern::*> tabMenus)
{
    auto* w = new frmHalvern;
    for (QMenu* m : {w->mnuRecords, w->mnuPerson, w->mnuData, w->mnuLogs, w->mnuEquipment})
        m->menuAction()->setVisible(false);
    for (QMenu* frmHalvern::*m : tabMenus)
        (w->*m)->menuAction()->setVisible(true);
    for (QMenu* m : {w->mnuFile, w->mnuView, w->mnuTools, w->mnuAdmin, w->mnuHelp})
        m->menuAction()->setVisible(true);
    for (QAction* menu : w->menuBar()->actions())
        if (menu->isVisible() && menu->menu())
            for (QAction* item : menu->menu()->actions())
                item->setVisible(true);
    return w;
}

// The file dialog as it opens on the program's own pictures (names of
// every length, in capitals), with the folder's files all listed: the
// walk measures each name whatever folder another dialog showed last.
QWidget* fileDialog(bool withPreviews)
{
    auto* f = new frmCommonDialog(nullptr, withPreviews);
    auto* files = f->findChild<QFileSystemModel*>();
    const QString folder = QDir(modFilePathsCommon::getResourcesFolder()).filePath(QStringLiteral("Images"));
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    f->setDirectory(folder);
    const bool listed = files && QTest::qWaitFor([&] {
        for (const QList<QVariant>& signal : loaded)
            if (QDir(signal.value(0).toString()) == QDir(folder))
                return files->rowCount(files->index(folder)) > 0;
        return false;
    }, kWaitForDefaultMs);
    EXPECT_TRUE(listed) << "the file dialog does not list " << folder.toStdString();
    // A picture chosen, as the user who opened the dialog on it is about
    // to: Open stays offered whichever control Tab or Shift+Tab reaches
    // (Qt's dialog offers it only while a file is named).
    if (listed) {
        const QModelIndex root = files->index(folder);
        for (int row = 0; row < files->rowCount(root); ++row)
            if (!files->isDir(files->index(row, 0, root))) {
                f->selectFile(files->filePath(files->index(row, 0, root)));
                break;
            }
    }
    return f;
}

const std::vector<WindowCase>& windows()
{
    static const std::vector<WindowCase> list = {
        {"frmAbout", [] { return new frmAbout; }},
        {"frmAddL10DB", [] { return new frmAddL10DB; }},
        {"frmCommonDialog", [] { return fileDialog(true); }},
        {"frmHelpViewer", [] { return new frmHelpViewer(QString()); }},
        {"frmLaunchProcess", [] {
             // As the badge editor opens it, with no program to start.
             auto* f = new frmLaunchProcess;
             f->initialize(QString(), {}, modL10::tr(QStringLiteral("Editing Design...")),
                           modL10::tr(QStringLiteral("Close {%s} when you are finished to return to {%s}."),
                                      QStringLiteral("Tessary"), QStringLiteral("Halvern")));
             return f;
         }},
        {"frmLogin", [] { return new frmLogin; }},
        {"frmAdminAccUserList", [] {
             auto* f = new frmAdminAccUserList;
             f->initializeUI(1);
             return f;
         }},
        {"frmSecurityLog", [] {
             auto* f = new frmSecurityLog;
             f->initializeUI();
             return f;
         }},
        {"frmAdminAccUser", [] { return new frmAdminAccUserSetup; }},
        {"frmAdminAccGroupList", [] {
             auto* f = new frmAdminAccGroupList;
             f->initializeDialog(1);
             return f;
         }},
        {"frmAdminAccFunctionalGroup", [] { return new frmAdminAccGroupSetup; }},
        {"frmAuthorizationSetupInvitation", [] { return new frmAuthorizationSetupInvitation; }},
        {"frmCompanyServer", [] { return new frmCompanyServer; }},
        {"jDaysSelector", [] {
             auto* f = new jDaysSelector;
             f->writeValuesToUI(0, {});
             return f;
         }},
        {"jAdminAccFGSelector", [] {
             auto* f = new jAdminAccFGSelector;
             f->writeValuesToUI(jAdminAccFGSelector::AllGroups, {});
             return f;
         }},
        {"frmOptions", [] { return new frmOptions; }},
        {"frmEPL2", [] {
             auto* f = new frmEPL2;
             std::shared_ptr<clsEPL2> s;
             f->setObject(s);
             return f;
         }},
        {"frmZPL2", [] {
             auto* f = new frmZPL2;
             std::shared_ptr<clsZPL2> s;
             f->setObject(s);
             return f;
         }},
        {"frmMagStripe", [] {
             auto* f = new frmMagStripe;
             std::shared_ptr<clsMagStripe> s;
             f->setOriginalObject(s);
             return f;
         }},
        {"frmMain", [] {
             modServices::Service<infDesignerHost>::install(std::make_shared<clsDesignerHost>());
             return new frmMain;
         }},
        // Banner mode: the company check's problem and the button to its
        // fix in place of the design area.
        {"frmMain banner", [] {
             modServices::Service<infDesignerHost>::install(std::make_shared<clsDesignerHost>());
             auto* main = new frmMain;
             modCompanyForm::setCompanyStatusMessage(*main->getMessageX(),
                                                     modMessages::getMessageNoTerminalLocation(true), 2);
             main->showMessageUI(true);
             return main;
         }},
        {"frmLayers", [] { return new frmLayers; }},
        // A new card's layer, named in the language, and its objects' kinds
        // on the Objects page.
        {"frmLayers with a card", [] { return layersOfACard(0); }},
        {"frmLayers with a card objects", [] { return layersOfACard(1); }},
        {"frmWelcome", [] {
             // Its heading names the program, as the design program shows it.
             const modProductBuildCommon::BuildDefinition walked = modProductBuildCommon::registeredBuild();
             modProductBuildTessary::registerBuild();
             auto* f = new frmWelcome(walkCatalogue());
             modProductBuildCommon::registerBuild(walked);
             f->fillRecentFilesList({QStringLiteral("/home/user/Badge.kvq")});
             f->showStartUpOption(true);
             return f;
         }},
        {"frmWelcome new document", [] { return wizardPage(frmWelcome::GettingStarted); }},
        {"frmWelcome stock", [] { return wizardPage(frmWelcome::StockType); }},
        {"frmWelcome format", [] { return wizardPage(frmWelcome::DocumentFormat); }},
        {"frmWelcome sides", [] { return wizardPage(frmWelcome::Sides); }},
        {"frmWelcome database", [] { return wizardPage(frmWelcome::DatabaseOption); }},
        {"frmWelcome existing database", [] { return wizardPage(frmWelcome::ExistingDatabase); }},
        {"frmWelcome sample database", [] { return wizardPage(frmWelcome::SampleDatabase); }},
        {"frmWelcome sample table", [] { return wizardPage(frmWelcome::SampleTable); }},
        {"frmWelcome new database", [] { return wizardPage(frmWelcome::NewDatabase); }},
        {"frmWelcome text columns", [] { return wizardPage(frmWelcome::AddTextColumns); }},
        {"frmWelcome image columns", [] { return wizardPage(frmWelcome::AddImageColumns); }},
        {"frmWelcome select text columns", [] { return wizardPage(frmWelcome::SelectTextColumns); }},
        {"frmWelcome select image columns", [] { return wizardPage(frmWelcome::SelectImageColumns); }},
        {"frmWelcome database settings", [] { return wizardPage(frmWelcome::DatabaseSettings); }},
        // Each kind of source shows boxes of its own beside Back and Next.
        {"frmWelcome database settings text file", [] { return wizardSource(jWizardDataSource::TextFile); }},
        {"frmWelcome database settings server", [] { return wizardSource(jWizardDataSource::Server); }},
        {"frmWelcome database options", [] { return wizardPage(frmWelcome::DatabaseOptions); }},
        {"frmWelcome background", [] { return wizardPage(frmWelcome::Background); }},
        {"frmWelcome password", [] { return wizardPage(frmWelcome::Password); }},
        {"frmWelcome finished", [] { return wizardPage(frmWelcome::Finished); }},
        {"frmDocumentProperties", [] { return new frmDocumentProperties; }},
        {"frmPageSettings", [] {
             auto* f = new frmPageSettings;
             auto page = std::make_shared<clsPageSettings>();
             f->setPageSetting(page.get());
             return f;
         }},
        {"frmSelectTemplate", [] { return new frmSelectTemplate(walkCatalogue(), QStringLiteral("ID Cards")); }},
        {"frmCustomTemplateManager", [] {
             auto* f = new frmCustomTemplateManager(walkCatalogue());
             f->initializeValues();
             return f;
         }},
        {"frmLabelProduct", [] { return new frmLabelProduct(walkCatalogue()); }},
        {"frmExportTemplates", [] {
             auto* f = new frmExportTemplates;
             f->initializeUI({QStringLiteral("CR80 - Slot Punch")});
             return f;
         }},
        {"frmReplaceFiles", [] {
             auto* f = new frmReplaceFiles;
             // The texts as the export's question gives them.
             const auto t = [](const char* english) { return modL10::getLocalizedString(QString::fromUtf8(english)); };
             f->initializeUI(t("This folder already contains the file named ") + QStringLiteral("CR80 - SLOT PUNCH.kvr"),
                             t("Would you like to overwrite this file?"), t("Overwrite Template..."));
             return f;
         }},
        {"frmFindTemplate", [] {
             // With matches, their count and a preview.
             auto* f = new frmFindTemplate(walkCatalogue(), QStringLiteral("ID Cards"));
             f->txtProductName->setText(QStringLiteral("CR80"));
             f->cmdSearch_Click();
             return f;
         }},
        {"frmSaveDPI", [] { return new frmSaveDPI; }},
        {"frmAddImageOptions", [] { return new frmAddImageOptions; }},
        {"frmCommonDialog save", [] { return fileDialog(false); }},
        {"frmGridProperties", [] {
             auto* f = new frmGridProperties;
             clsGridSettings grid;
             f->setUIData(&grid, 0);
             return f;
         }},
        {"frmHalvern", [] { return new frmHalvern; }},
        {"frmHalvern check-in menus", [] { return halvernWithMenusOf({}); }},
        {"frmHalvern Records menus",
         [] { return halvernWithMenusOf({&frmHalvern::mnuRecords, &frmHalvern::mnuPerson, &frmHalvern::mnuData}); }},
        {"frmHalvern Logs menus", [] { return halvernWithMenusOf({&frmHalvern::mnuLogs}); }},
        {"frmHalvern Equipment menus", [] { return halvernWithMenusOf({&frmHalvern::mnuEquipment}); }},
        {"frmCompanySetup", [] { return new frmCompanySetup; }},
        {"frmCompanySetup e-mail", [] {
             auto* f = new frmCompanySetup;
             f->stkCategories->setCurrentWidget(f->ctlSmtpMail);
             return f;
         }},
        {"frmCardholderGroup", [] { return new frmCardholderGroup; }},
        {"frmCompanyLocalSettings", [] { return new frmCompanyLocalSettings; }},
        {"frmCompanyLocalSettings in the ID-card program", [] {
             modProductBuildCommon::BuildDefinition card;
             card.buildKind = modProductBuildCommon::IDCardBuild;
             modProductBuildCommon::registerBuild(card);
             auto* f = new frmCompanyLocalSettings;
             modProductBuildCommon::resetBuild();
             return f;
         }},
        {"frmLookupRecord", [] { return new frmLookupRecord; }},
        {"frmWatchListResults", [] {
             auto* d = new frmWatchListResults;
             d->initializeDialog({QStringLiteral("Given"), QStringLiteral("Family")},
                                 {{QStringLiteral("Anna"), QStringLiteral("Leeds")}, {QStringLiteral("Ann"), QStringLiteral("Lee")}});
             return d;
         }},
        {"frmHalvernWizard", [] {
             // Its title names the program, as the visitor program shows it.
             const modProductBuildCommon::BuildDefinition walked = modProductBuildCommon::registeredBuild();
             modProductBuildHalvern::registerBuild();
             auto* f = new frmHalvernWizard;
             f->initializeDialog(nullptr);
             modProductBuildCommon::registerBuild(walked);
             return f;
         }},
        {"frmOperator", [] { return new frmOperator; }},
        {"frmOperator records", [] {
             auto* f = new frmOperator;
             f->stkMain->setCurrentWidget(f->fraWork);
             return f;
         }},
        // A record being added, with the desk's Scan ID beside the card ID:
        // the editor's Save and Cancel and Scan ID share the window with its
        // menu bar.
        {"frmOperator editing", [] {
             auto* f = new frmOperator;
             f->stkMain->setCurrentWidget(f->fraWork);
             jDBEditor::Rights rights;
             rights.allowAdd = rights.allowModify = true;
             f->jDBEditor_CardHolder->initializeDBEditor(peopleTable(), rights, nullptr);
             f->jDBEditor_CardHolder->executeAdd();
             return f;
         }},
        {"frmHistory", [] {
             auto* f = new frmHistory;
             f->initializeDialog(0, 0, clsHistoryQuery::ofRecord(0, QString()));
             return f;
         }},
        {"frmReportPrint", [] {
             // Filled as it opens: the printer's name and the grid choices.
             auto* f = new frmReportPrint;
             f->initializeDialog(static_cast<ado::Recordset*>(nullptr), {}, 1, 1);
             return f;
         }},
        {"frmZDOSelectRecords", [] { return new frmZDOSelectRecords; }},
        {"frmContinuousFeed", [] { return new frmContinuousFeed; }},
        {"frmPrintability", [] { return new frmPrintability; }},
        {"frmContinuousFeed paper", [] {
             auto* f = new frmContinuousFeed;
             f->jtxtLabelWidth->setValue(4000);
             f->jtxtLabelHeight->setValue(1000);
             f->cmdNext_Click();
             f->cmdNext_Click();
             return f;
         }},
        {"frmPrintProgress", [] { return new frmPrintProgress; }},
        // The titles a run shows while it previews a page and while it reads
        // the printer's settings.
        {"frmPrintProgress preview", [] {
             auto* f = new frmPrintProgress;
             f->setWindowTitle(modL10::tr(QStringLiteral("Preview Progress")));
             return f;
         }},
        {"frmPrintProgress synchronizing", [] {
             auto* f = new frmPrintProgress;
             f->setWindowTitle(modL10::tr(QStringLiteral("Synchronizing Printer")));
             return f;
         }},
        // The layout a run shows at a label that asks for data: a row per
        // fill-in field, the counters, the apply-to-all box and the prompt's
        // commands.
        {"frmPrintProgress prompt", [] {
             auto* f = new frmPrintProgress;
             CollLayersPtr layers = promptedLayers();
             f->showPromptLayout(layers);
             return f;
         }},
        {"frmPreview", [] {
             auto* f = new frmPreview;
             f->setDocument(std::make_shared<clsDocument>());
             return f;
         }},
        {"frmPrintOptions", [] {
             auto* f = new frmPrintOptions;
             f->setDocument(std::make_shared<clsDocument>());
             return f;
         }},
        {"frmPrintOptions every printer row", [] {
             // Calibrated, with crop marks and the print side shown.
             auto document = std::make_shared<clsDocument>();
             clsPrinterSettings::ofDocument(*document)->setXCalibration(30);
             auto* f = new frmPrintOptions;
             f->setDocument(document, 2);
             auto* panel = f->findChild<jPrinterSettings*>();
             panel->showCropMarksUI(true);
             panel->enablePrintSide(true);
             return f;
         }},
        {"frmPrintOptions report", [] {
             auto* f = new frmPrintOptions;
             f->setDocument(std::make_shared<clsDocument>(), 2, true);
             return f;
         }},
        {"frmPrinterProperties", [] {
             // A queue's options as its scheduler names them, in its own
             // words; the PDF printer stands in for the queue, for as long
             // as the walk runs.
             static auto* printer = new clsPrinter(clsPrinter::pdfPrinterName());
             const QList<modCups::QueueOption> options = {
                 {"sides", QStringLiteral("2-Sided Printing"),
                  {{QStringLiteral("one-sided"), QStringLiteral("Off")},
                   {QStringLiteral("two-sided-long-edge"), QStringLiteral("Long Edge")}},
                  QStringLiteral("one-sided")},
                 {"print-color-mode", QStringLiteral("Color Mode"),
                  {{QStringLiteral("color"), QStringLiteral("RGB")}, {QStringLiteral("monochrome"), QStringLiteral("Gray")}},
                  QStringLiteral("color")}};
             return new frmPrinterProperties(*printer, options);
         }},
        {"frmPrint", [] {
             // A document without a data source: copies and pages only.
             auto* f = new frmPrint;
             std::shared_ptr<clsDocument> document;
             f->setDocument(document);
             return f;
         }},
        {"frmPrint linked", [] {
             // Copies of each record or from a column, the record summary
             // and Select.
             auto* f = new frmPrint;
             std::shared_ptr<clsDocument> document = linkedDocument();
             // Too short a row for the walk to find the name in: untitled.
             document->setCaption(QString());
             f->setDocument(document);
             f->showRecordSelectionButton(true);
             return f;
         }},
        {"frmPreview linked", [] {
             auto* f = new frmPreview;
             f->setDocument(linkedDocument());
             return f;
         }},
        {"frmQLConfiguration", [] {
             // With its categories listed, as it opens.
             auto* f = new frmQLConfiguration;
             f->initializeDialog();
             return f;
         }},
        {"frmSelectInterface", [] { return new frmSelectInterface; }},
        {"frmSelectLanguage", [] { return new frmSelectLanguage; }},
        {"frmSoftwareUpdate", [] { return new frmSoftwareUpdate(QString(), QStringLiteral("3.1.0"), 100); }},
        {"frmSplashScreen", [] { return new frmSplashScreen; }},
        {"frmTooltip", [] { return new frmTooltip(QStringLiteral("/nonexistent/tips.txt"), nullptr); }},
        {"frmVerifyPassword", [] { return new frmVerifyPassword; }},
        {"frmZDOFindCriteria", [] { return new frmZDOFindCriteria; }},
        {"frmZDOColumnFormatNumeric", [] { return new frmZDOColumnFormatNumeric; }},
        {"frmZDOColumnFormatDateTime", [] { return new frmZDOColumnFormatDateTime; }},
        {"frmZDOColumnFormatBoolean", [] { return new frmZDOColumnFormatBoolean; }},
        {"frmZDOColumnFormatBinary", [] { return new frmZDOColumnFormatBinary; }},
        {"frmZDOColumnFormatText", [] { return new frmZDOColumnFormatText; }},
        {"frmZDOColumnFormatDateTime shifting the date and the time", [] {
             // Both rows checked with their counts and units shown.
             auto column = std::make_shared<clsZDOColumnAttributes>();
             clsZDOColumnAttributes& a = *column;
             a.setColumnInfo(QStringLiteral("Expires"), QStringLiteral("135"), false);
             clsZDOAutoFieldUpdate rule;
             rule.setFormula(11);
             rule.setValue(QStringLiteral("5d$3h"));
             a.setAutoFieldUpdate(&rule);
             auto* f = new frmZDOColumnFormatDateTime;
             f->setColumnAttributes(&a);
             QObject::connect(f, &QObject::destroyed, [column] {});
             f->setWindowTitle(f->windowTitle().section(QStringLiteral(" ["), 0, 0));
             return f;
         }},
        {"frmZDOColumnFormatNumeric in the visitor program", [] {
             // The three actions of the visitor program, a check-in rule
             // chosen: the rule editor without its every-N line.
             const modProductBuildCommon::BuildDefinition walked = modProductBuildCommon::registeredBuild();
             modProductBuildHalvern::registerBuild();
             auto column = std::make_shared<clsZDOColumnAttributes>();
             clsZDOColumnAttributes& a = *column;
             a.setColumnInfo(QStringLiteral("Visits"), QStringLiteral("3"), false);
             clsZDOAutoFieldUpdate rule;
             rule.setUpdateOnAction(clsZDOAutoFieldUpdate::CheckedIn);
             rule.setFormula(23);
             rule.setValue(QStringLiteral("1"));
             a.setAutoFieldUpdate(&rule);
             auto* f = new frmZDOColumnFormatNumeric;
             f->setColumnAttributes(&a);
             QObject::connect(f, &QObject::destroyed, [column] {});
             f->setWindowTitle(f->windowTitle().section(QStringLiteral(" ["), 0, 0));
             modProductBuildCommon::registerBuild(walked);
             return f;
         }},
        {"frmZDOColumnFormatText numbers", [] { return textColumnFormat(1); }},
        {"frmZDOColumnFormatText dates", [] { return textColumnFormat(2); }},
        {"frmZDOColumnFormatText picture paths", [] { return textColumnFormat(3); }},
        {"frmZDOColumnFormatText drop-down list", [] { return textColumnFormat(5); }},
        {"frmCaptureImage", [] { return new frmCaptureImage; }},
        {"frmImagePreview", [] { return new frmImagePreview; }},
        {"frmIntegriSign", [] { return new frmIntegriSign; }},
        {"frmTopaz", [] { return new frmTopaz; }},
        {"frmSignaturePadSettings", [] {
             auto* f = new frmSignaturePadSettings;
             f->setDeviceName(QStringLiteral("Topaz Signature Pad"));
             f->initializeUI();
             return f;
         }},
        {"frmImageEditor", [] {
             auto* f = new frmImageEditor;
             PicturePtr sample;
             f->initializeDialog(sample, true, nullptr);
             return f;
         }},
        {"frmImageEditor enhanced", [] {
             // A changed enhancement shows Reset All beside the others.
             auto* f = new frmImageEditor;
             PicturePtr sample;
             clsImageAttributes brighter;
             brighter.setBrightness(10);
             f->initializeDialog(sample, true, &brighter);
             return f;
         }},
        {"frmVFDate", [] { return fieldDialog<frmVFDate>(); }},
        {"frmVFTime", [] { return fieldDialog<frmVFTime>(); }},
        {"frmVFSerialNumber", [] { return fieldDialog<frmVFSerialNumber>(); }},
        {"frmVFFillIn", [] { return fieldDialog<frmVFFillIn>(); }},
        {"frmVFDate adjusted", [] {
             // The count and unit beside "Current Date Plus".
             auto* f = static_cast<frmVFDate*>(fieldDialog<frmVFDate>());
             clsVFDate field;
             field.setDateFormula(1);
             field.setAdjustment(10);
             field.setAdjustmentUnit(QStringLiteral("m"));
             f->jVFDate1->setVFDate(&field);
             return static_cast<QWidget*>(f);
         }},
        {"frmVFTime adjusted", [] {
             auto* f = static_cast<frmVFTime*>(fieldDialog<frmVFTime>());
             clsVFTime field;
             field.setTimeFormula(2);
             field.setAdjustment(30);
             field.setAdjustmentUnit(QStringLiteral("n"));
             f->jVFTime1->setVFTime(&field);
             return static_cast<QWidget*>(f);
         }},
        {"frmVFSerialNumber fixed length", [] {
             // The number of digits beside a fixed length.
             auto* f = static_cast<frmVFSerialNumber*>(fieldDialog<frmVFSerialNumber>());
             clsVFSerialNumber field;
             field.setPaddingOption(0);
             field.setFixedLength(6);
             f->jVFSerialNumber1->setVFSerialNumber(&field);
             return static_cast<QWidget*>(f);
         }},
        {"frmSerialNumberOptions", [] {
             auto* f = new frmSerialNumberOptions;
             modL10::localizeForm(f);
             clsVFSerialNumber field;
             f->initializeUI(&field, true);
             return f;
         }},
        {"frmVFDatabase", [] {
             // A design without a data source: the window offers to set one up.
             static const auto document = std::make_shared<clsDocument>();
             auto* f = new frmVFDatabase;
             modL10::localizeForm(f);
             ItemDescListPtr list;
             ItemDescPtr descriptor;
             f->initializeVFDatabase(document.get(), list, descriptor);
             return f;
         }},
        {"frmVFDatabase with a table", [] {
             // A design bound to a table: its columns to choose from.
             const auto document = linkedDocument();
             auto* f = new frmVFDatabase;
             modL10::localizeForm(f);
             ItemDescListPtr list;
             ItemDescPtr descriptor;
             f->initializeVFDatabase(document.get(), list, descriptor);
             // The design lives as long as the dialog that reads it.
             QObject::connect(f, &QObject::destroyed, [document] {});
             return f;
         }},
        {"frmProcessProgress", [] {
             // As a search through the records shows it.
             auto* f = new frmProcessProgress;
             f->initializeUI(modCaptionsCommon::getCaptionFind(),
                             modMSGDB::getMessageSearchingDatabase(QStringLiteral("Smith")),
                             modCaptionsCommon::getCaptionSearchingRecords());
             return f;
         }},
        // As a statement waiting on a frozen database server shows it.
        {"frmServerWait", [] { return new frmServerWait; }},
        {"frmUccAIData", [] { return new frmUccAIData; }},
        {"frmUccAIList", [] { return new frmUccAIList; }},
        {"frmInsertSpecialChar", [] { return new frmInsertSpecialChar; }},
        {"frmDateSelector", [] {
             auto* f = new frmDateSelector;
             modL10::localizeForm(f);
             return f;
         }},
        {"frmZDOOptions", [] { return new frmZDOOptions; }},
        {"frmZDODSNAdmin", [] { return new frmZDODSNAdmin; }},
        {"frmZDODataLink", [] { return new frmZDODataLink; }},
        {"frmDatabasePassword", [] {
             clsDataSourceAddress address;
             address.setUserID(QStringLiteral("badges"));
             address.setConnectionSettings(QStringLiteral("Driver=PostgreSQL;Server=db"));
             return new frmDatabasePassword(address);
         }},
        {"frmColors", [] { return new frmColors; }},
        {"frmSymbols", [] { return new frmSymbols; }},
        {"jDrawProperties", [] { return new jDrawProperties; }},
        {"jFillProperties", [] { return new jFillProperties; }},
        {"jFontProperties", [] { return new jFontProperties; }},
        {"jTextTransformation", [] { return new jTextTransformation; }},
        {"jTextProperties", [] { return new jTextProperties; }},
        {"jImageProperties", [] { return new jImageProperties; }},
        {"jRTF", [] { return new jRTF; }},
        {"jSelectDBField", [] { return new jSelectDBField; }},
        {"jSelectDBFieldComposed", [] {
             auto* chooser = new jSelectDBField;
             chooser->setFieldSource(1);
             chooser->setSpecialCharactersAllowed(true);
             chooser->setFolderPathAllowed(true);
             return chooser;
         }},
        {"frmZDOInsertDBField", [] { return new frmZDOInsertDBField; }},
        {"frmRecords", [] { return recordsWindow(); }},
        {"frmZDOFilter", [] {
             static clsZDOFilter filter;
             auto* w = new frmZDOFilter;
             w->initializeFilterData(nullptr, nullptr, QString(), &filter, 0, true);
             return w;
         }},
        {"frmZDOFilterList", [] {
             static clsItemDescList filters;
             auto* w = new frmZDOFilter;
             w->initializeFilterData(nullptr, &filters, QString(), nullptr, 0, true);
             return w;
         }},
        {"frmZDOSelectFilterChoice", [] {
             static clsZDOSelectFilterChoice choice;
             auto* w = new frmZDOSelectFilterChoice;
             w->setUIData(nullptr, &choice, true);
             return w;
         }},
        {"frmZDOFind", [] {
             auto* w = new frmZDOFind;
             w->initializeUI({QStringLiteral("name"), QStringLiteral("badge")}, clsZDOFindCriteria());
             return w;
         }},
        {"frmZDODefineTextFormat", [] { return new frmZDODefineTextFormat; }},
        // A fixed-length file: the carriage-return choice and its note.
        {"frmZDODefineTextFormatFixedLength", [] {
             auto* f = new frmZDODefineTextFormat;
             f->cboTextFormat->setCurrentIndex(3);
             return f;
         }},
        {"frmZDOSort", [] {
             auto* w = new frmZDOSort;
             w->initializeSortData(nullptr, nullptr);
             return w;
         }},
        {"jRecordSelector", [] { return recordSelector(); }},
        {"frmRectangle", [] { return editing(new frmRectangle); }},
        {"frmEllipse", [] { return editing(new frmEllipse); }},
        {"frmLine", [] { return editing(new frmLine); }},
        {"frmTextField", [] { return editing(new frmTextField); }},
        {"frmBarcode", [] { return editing(new frmBarcode); }},
        // The symbology with the most options (check digit, ISBN format,
        // add-on and its text format), one with a check-digit method, and
        // UCC/EAN 128 with its code set and its UCC/EAN 128 Data button.
        {"frmBarcode ISBN", [] { return editingBarcode(modBarcodeAttributes::Isbn); }},
        {"frmBarcode Code 39", [] { return editingBarcode(modBarcodeAttributes::Code39); }},
        {"frmBarcode UCC-EAN 128", [] { return editingBarcode(modBarcodeAttributes::Ucc128); }},
        {"frmImage", [] { return editing(new frmImage); }},
        {"frmDBImage", [] { return editing(new frmDBImage); }},
        {"frmUserImage", [] { return editing(new frmUserImage); }},
        {"frmObjectGroup", [] { return editing(new frmObjectGroup); }},
        {"frmBarcode2d", [] { return editing(new frmBarcode2d); }},
        {"frmSpacing", [] {
             auto* spacing = new frmSpacing;
             spacing->initializeUI(1, 2);
             return spacing;
         }},
        {"frmAdminResAccessRuleList", [] {
             auto* w = new frmAdminResAccessRuleList;
             w->initializeDialog(1, 1, 3, QStringLiteral("7"));
             return w;
         }},
        {"frmAdminResAccessRule", [] {
             auto* w = new frmAdminResAccessRule;
             w->initializeResAccessRule(clsAdminResAccessRule(), false, 1, 3, QStringLiteral("7"), nullptr, nullptr);
             return w;
         }},
        {"frmAdminResAlertList", [] {
             auto* w = new frmAdminResAlertList;
             w->initializeDialog(1, 0, 3, QString());
             return w;
         }},
        {"frmAdminResAlert", [] {
             auto* w = new frmAdminResAlert;
             w->initializeDialog(clsAdminResAlert(), false, 0, 3, QString(), nullptr, nullptr);
             return w;
         }},
        {"frmAdminResAlertEmail", [] {
             clsAdminResAlert mailed;
             mailed.notifyByEmail = true;
             auto* w = new frmAdminResAlert;
             w->initializeDialog(mailed, false, 1, 3, QStringLiteral("7"), nullptr, nullptr);
             return w;
         }},
        {"frmAdminResLocation", [] {
             auto* f = new frmAdminResLocation;
             clsAdminResLocation location;
             f->initializeHVLocation(&location, false);
             return f;
         }},
        {"frmAdminResLocation permission", [] {
             auto* f = new frmAdminResLocation;
             clsAdminResLocation location;
             f->initializeHVLocation(&location, false);
             f->SSTab1->setCurrentIndex(1);
             return f;
         }},
        {"frmCompanySetup locations", [] {
             auto* f = new frmCompanySetup;
             f->lsvCategories->setCurrentRow(1);
             return f;
         }},
        {"frmCompanySetup logs", [] {
             auto* f = new frmCompanySetup;
             f->lsvCategories->setCurrentRow(2);
             return f;
         }},
        {"frmAdminAccChangePassword", [] {
             auto* f = new frmAdminAccChangePassword;
             clsAdminAccUser user;
             user.setUserName(QStringLiteral("Administrator"));
             f->initializeData(&user);
             return f;
         }},
        {"frmReportFields", [] {
             auto* f = new frmReportFields;
             // The captions are the company's own words, shown as typed.
             clsReportFields fields;
             fields.setField(1, QStringLiteral("Sponsor Badge"));
             fields.setField(3, QStringLiteral("Escort Name"));
             f->initializeReportFields(&fields);
             return f;
         }},
        {"frmSecurityPolicy", [] {
             // Over a policy that signs with a typed phrase, so every box shows.
             auto* f = new frmSecurityPolicy;
             auto policy = std::make_shared<clsSecurityPolicy>();
             policy->setSignWithServerKey(true);
             policy->setServerKeySource(clsSecurityPolicy::kKeyCustomPhrase);
             policy->setOverlayServerMark(true);
             f->setSecurityPolicy(policy);
             return f;
         }},
        {"frmAdminResCardSourceList", [] {
             auto* f = new frmAdminResCardSourceList;
             f->initializeDialog(0);
             return f;
         }},
        {"frmCompanySetup security policy", [] {
             auto* f = new frmCompanySetup;
             f->stkCategories->setCurrentWidget(f->jSecurityPolicy1);
             return f;
         }},
        {"frmCardholderGroup data lookup", [] {
             auto* f = new frmCardholderGroup;
             f->tabMain->setCurrentIndex(frmCardholderGroup::LookupTab);
             return f;
         }},
        {"frmCardholderGroup report fields", [] {
             auto* f = new frmCardholderGroup;
             f->tabMain->setCurrentIndex(frmCardholderGroup::ReportFieldsTab);
             return f;
         }},
        {"frmAdminLogView", [] {
             auto* w = new frmAdminLogView;
             w->initializeLogView(-1, -1);
             return w;
         }},
        {"frmAdminLogDefinition", [] {
             static clsAdminLogDefinition definition;
             definition.setName(QStringLiteral("Log1"));
             auto* w = new frmAdminLogDefinition;
             w->initializeDialog(&definition, -1, -1, {});
             return w;
         }},
        {"frmAdminLogDefinitionEquipment", [] {
             static clsAdminLogDefinition definition;
             definition.setLogType(1);
             definition.getDateChoice().setDateOption(clsAdminLogChoiceDate::Custom);
             auto* w = new frmAdminLogDefinition;
             w->initializeDialog(&definition, -1, -1, {});
             return w;
         }},
        {"frmRecords (form)", [] { return recordsFormWindow(); }},
        {"frmRecords (form and design)", [] {
             // The record view control: the fields beside the design's preview.
             auto* w = static_cast<frmRecords*>(recordsFormWindow());
             w->editor()->setDocument(std::make_shared<clsDocument>());
             return w;
         }},
        {"frmZDORecordView", [] {
             auto* w = new frmZDORecordView;
             w->initializeFormat(formRecordView());
             return w;
         }},
        {"frmAutoTabOrder", [] { return new frmAutoTabOrder; }},
        {"frmDropDownListsSetup", [] {
             static clsDropDownLists lists = [] {
                 clsDropDownLists l;
                 auto d = std::make_shared<clsDropDownListDesc>();
                 d->setDropDownListName(QStringLiteral("Departments"));
                 l.addDropDownListDesc(d);
                 return l;
             }();
             auto* w = new frmDropDownListsSetup;
             w->initialize(&lists);
             return w;
         }},
        {"frmDropDownListProperties", [] {
             static clsDropDownLists lists;
             auto* w = new frmDropDownListProperties;
             w->initialize(&lists, QString());
             return w;
         }},
        {"frmAdminResEquipment", [] {
             auto* f = new frmAdminResEquipment;
             f->initializeEquipmentUI(clsAdminResEquipment(), false, QStringLiteral("L-7"));
             return f;
         }},
        {"frmAdminResEquipment card holder", [] {
             auto* f = new frmAdminResEquipment;
             clsAdminResEquipment item;
             item.name = QStringLiteral("Laptop");
             item.isInternal = false;
             f->initializeEquipmentUI(item, true, QString());
             return f;
         }},
        {"jEquipmentTracker", [] { return new jEquipmentTracker; }},
        {"jEquipmentTracker carrier", [] {
             auto* t = new jEquipmentTracker;
             t->stkPages->setCurrentIndex(jEquipmentTracker::CarrierPage);
             return t;
         }},
        {"jEquipmentTracker summary", [] {
             auto* t = new jEquipmentTracker;
             t->stkPages->setCurrentIndex(jEquipmentTracker::SummaryPage);
             return t;
         }},
        {"jEquipmentManager", [] { return new jEquipmentManager; }},
        {"frmAdminPrdEquipmentLabels", [] {
             auto* f = new frmAdminPrdEquipmentLabels;
             f->initializeDialog(QString());
             return f;
         }},
        // A label being added: its name, design, Save and Cancel.
        {"frmAdminPrdEquipmentLabels adding", [] {
             auto* f = new frmAdminPrdEquipmentLabels;
             f->initializeDialog(QString());
             f->cmdAdd_Click();
             return f;
         }},
        {"frmCompanySetup equipment tags", [] {
             auto* f = new frmCompanySetup;
             f->stkCategories->setCurrentWidget(f->ctlEquipmentTags);
             return f;
         }},
        {"frmCompanySetup equipment", [] {
             auto* f = new frmCompanySetup;
             f->stkCategories->setCurrentWidget(f->ctlEquipment);
             return f;
         }},
        {"frmEquipmentMigrator", [] {
             auto* f = new frmEquipmentMigrator;
             f->initializeDialog(QStringLiteral("Lobby"), {});
             return f;
         }},
        {"frmDBSource", [] { return new frmDBSource; }},
        // Each kind of source shows boxes of its own above Source Table and
        // Schema: a file's location and format, a data source's name, a
        // connection string.
        {"frmDBSource Access", [] { return dbSourceOfKind(1); }},
        {"frmDBSource Excel", [] { return dbSourceOfKind(2); }},
        {"frmDBSource text file", [] { return dbSourceOfKind(3); }},
        {"frmDBSource dBase", [] { return dbSourceOfKind(4); }},
        {"frmDBSource FoxPro", [] { return dbSourceOfKind(5); }},
        {"frmDBSource file data source", [] { return dbSourceOfKind(7); }},
        {"frmDBSource data source name", [] { return dbSourceOfKind(8); }},
        {"frmDBSource data link file", [] { return dbSourceOfKind(9); }},
        {"frmDBSource connection string", [] { return dbSourceOfKind(10); }},
        {"frmZDOAuthentication", [] { return new frmZDOAuthentication; }},
        {"frmDBSetup", [] { return new frmDBSetup; }},
        // Over a table with records: the editor, its list and its buttons
        // beside Database Source and Find.
        {"frmDBSetup records", [] {
             auto* f = new frmDBSetup;
             f->initializeEditor(linkedDocument(), false, true, true, false);
             // Its title names the table as the code composes it.
             modL10::setDoNotTranslate(f);
             return f;
         }},
        // Over a text file: Text Format beside Find.
        {"frmDBSetup text file", [] {
             auto* f = new frmDBSetup;
             f->initializeEditor(textFileDocument(), false, true, true, false);
             modL10::setDoNotTranslate(f);
             return f;
         }},
        {"frmZDOFilterList", [] {
             auto* w = new frmZDOFilterList;
             w->initializeDialog(nullptr, nullptr, QString());
             return w;
         }},
        {"jHVScanScreen hints", [] {
             auto* screen = new jHVScanScreen;
             screen->jHLDoNotHaveACard->click();
             return screen;
         }},
        {"frmCompanySetup scan screen", [] {
             auto* f = new frmCompanySetup;
             f->stkCategories->setCurrentWidget(f->ctlScanScreenLayout);
             return f;
         }},
        {"frmScanner", [] {
             static clsZDORecordView view;
             auto* f = new frmScanner;
             f->setData(modScanner::createScanner(0), &view);
             return f;
         }},
        {"frmScanner field mapping", [] {
             static clsZDORecordView view;
             auto* f = new frmScanner;
             f->setData(modScanner::createScanner(0), &view);
             f->tabMain->setCurrentIndex(1);
             return f;
         }},
        {"jIDScanPanel", [] {
             // The editor the panel fills; one for every language's walk.
             static jDBEditor* const editor = new jDBEditor;
             return new jIDScanPanel(editor);
         }},
        {"frmWatchListSettings", [] {
             auto* d = new frmWatchListSettings;
             d->initializeDialog();
             return d;
         }},
        {"frmZDOTableSetup", [] { return new frmZDOTableSetup; }},
        {"frmLinkedTable", [] { return new frmLinkedTable; }},
        {"frmLinkedTable no tables", [] {
             // A design without a source: the banner in place of the list.
             auto* d = new frmLinkedTable;
             d->initializeLinkedTable(std::make_shared<clsDocument>());
             return d;
         }},
        {"frmZDOFieldSetup", [] { return new frmZDOFieldSetup; }},
        {"frmZDOAddFields", [] { return new frmZDOAddFields; }},
        {"frmZDOSchemaJoin", [] { return new frmZDOSchemaJoin; }},
        {"frmZDOSchemaJoinList", [] {
             auto* d = new frmZDOSchemaJoinList;
             d->initializeDialog(nullptr, nullptr, QString(), QString());
             return d;
         }},
        {"frmStandardTemplateManager groups", [] { return standardTemplateManagerOnTab(0); }},
        {"frmStandardTemplateManager categories", [] { return standardTemplateManagerOnTab(1); }},
        {"frmStandardTemplateManager products", [] { return standardTemplateManagerOnTab(2); }},
        {"frmViewContents", [] { return new frmViewContents; }},
        {"frmItemList", [] {
             auto* f = new frmItemList(walkCatalogue());
             f->initializeUIForProducts(modL10::tr(QStringLiteral("Copy Data From...")));
             return f;
         }},
        {"frmZDORecordViewCustomization", [] {
             auto* d = new frmZDORecordViewCustomization;
             // A copy: the walk's arranging never changes the shared view.
             static clsZDORecordView view;
             view.assignObject(*formRecordView());
             // Beside the preview of a two-sided card, with its side link.
             auto card = std::make_shared<clsDocument>();
             modDesignerFiles::makeBlankCard(*card);
             clsCollDesigns::ofDocument(*card)->getCurrentDesign()->setDoubleSided(true);
             d->initializeDialog(&view, {"id", "name", "badge"}, {}, {{"name", "Ann"}, {"badge", "B1"}}, card);
             return d;
         }},
        // The property bar's controls are made with the first document
        // window; each is shown here (the tools show some at a time). The
        // card's caption, which the window's title shows, is its name.
        {"frmMain with a card", [] {
             modServices::Service<infDesignerHost>::install(std::make_shared<clsDesignerHost>());
             auto* main = new frmMain;
             clsDocument card;
             modDesignerFiles::makeBlankCard(card);
             frmOUDoc* window = main->addDocumentWindow(card, true);
             modL10::setDoNotTranslate(window);
             modL10::setDoNotTranslate(window->parentWidget());
             modL10::setDoNotTranslate(main);
             auto* controls = main->findChild<QWidget*>(QStringLiteral("fraPropertiesBar"));
             for (QWidget* control : controls->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                 control->show();
             return main;
         }},
        {"frmZDOSchema", [] { return new frmZDOSchema; }},
        // Local Settings shows one category page at a time.
        {"frmCompanyLocalSettings check in and out", [] { return localSettingsPage(2); }},
        {"frmCompanyLocalSettings calendar", [] { return localSettingsPage(3); }},
        {"frmCompanyLocalSettings startup", [] { return localSettingsPage(4); }},
        // Tessary's Local Settings: the location choice alone.
        {"frmCompanyLocalSettings location only", [] {
             auto* f = new frmCompanyLocalSettings;
             f->setLocationOnly(true);
             return f;
         }},
    };
    return list;
}

// What a window shows in a translated language against what it shows in
// English, control by control.
struct TextFaults {
    QStringList missing;
    QStringList untranslated;
    QStringList wrong;
    QStringList leftInEnglish;

    // The names the walk gave its own data (groups, places, the program),
    // which every language shows as they stand.
    QStringList data;

    void compare(const QString& window, const std::vector<Shown>& english, const std::vector<Shown>& shown,
                 int32_t language)
    {
        static const Translations rows;
        const QString name = modL10::getLanguageNameForCode(language);
        if (shown.size() != english.size()) {
            wrong << window + QStringLiteral(" shows other controls in ") + name;
            return;
        }
        for (size_t i = 0; i < english.size(); ++i) {
            const Shown& e = english[i];
            QString words = e.text;
            for (const QString& name : data)
                words.remove(QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(name) +
                                                QStringLiteral("\\b")));
            if (!needsRow(words))
                continue;
            const QString where = window + QStringLiteral(" ") + e.where + QStringLiteral(": \"") + e.text + '"';
            const auto row = rows.find(e.key.isEmpty() ? e.text : e.key);
            if (!row) {
                if (!missing.contains(where))
                    missing << where;
                continue;
            }
            const QString& expected = (*row)[static_cast<size_t>(language)];
            if (shown[i].text == e.text && !writtenAlike(language, e.text))
                leftInEnglish << where + QStringLiteral(" in ") + name;
            if (expected.isEmpty())
                untranslated << where + QStringLiteral(" in ") + name;
            else if (shown[i].where != e.where || shown[i].text != expected)
                wrong << where + QStringLiteral(" shows \"") + shown[i].text + QStringLiteral("\" in ") + name;
        }
    }

    void expectNone() const
    {
        EXPECT_TRUE(missing.isEmpty()) << "Texts without a row:\n" << missing.join('\n').toStdString();
        EXPECT_TRUE(untranslated.isEmpty()) << "Rows without a translation:\n" << untranslated.join('\n').toStdString();
        EXPECT_TRUE(wrong.isEmpty()) << "Texts not translated:\n" << wrong.join('\n').toStdString();
        EXPECT_TRUE(leftInEnglish.isEmpty()) << "Left in English:\n" << leftInEnglish.join('\n').toStdString();
    }
};

// The texts the code set as they stand in a translated language that are
// English: a caption before a value, a text of the catalogue, a counter's
// words or a date's names.
QStringList keptInEnglish(const QString& window, const std::vector<Shown>& english, const std::vector<Shown>& kept,
                          int32_t language)
{
    static const Translations rows;
    QStringList found;
    const QString name = modL10::getLanguageNameForCode(language);
    const QStringList dates = englishDates(modL10::getLocaleForCode(language));
    // A caption the code writes in English (a label before a value)
    // shows the same words in every language.
    // (Compared place by place: the boxes holding a text of the program's
    // own, found in English only where they are right, stand aside.)
    const auto captions = [](const std::vector<Shown>& all) {
        std::vector<Shown> out;
        for (const Shown& s : all)
            if (!s.where.endsWith(QLatin1String(" box")))
                out.push_back(s);
        return out;
    };
    const std::vector<Shown> keptCaptions = captions(kept);
    const std::vector<Shown> englishCaptions = captions(english);
    if (keptCaptions.size() == englishCaptions.size())
        for (size_t i = 0; i < keptCaptions.size(); ++i)
            if (keptCaptions[i].text == englishCaptions[i].text && usesCatalogueWords(keptCaptions[i].text) &&
                !writtenAlike(language, keptCaptions[i].text))
                found << window + QStringLiteral(" ") + keptCaptions[i].where + QStringLiteral(": \"") +
                        keptCaptions[i].text + QStringLiteral("\" in ") + name;
    // The template managers edit the catalogue's groups and categories by
    // their stored names, which they show as stored; the stock chooser shows
    // the categories, and a new design's title its group, in the language.
    const bool managesCategories = window.startsWith(QLatin1String("frmStandardTemplateManager")) ||
                                   window.startsWith(QLatin1String("frmCustomTemplateManager"));
    for (const Shown& k : kept) {
        if (managesCategories && (k.where.contains(QLatin1String("Categor")) || k.where.contains(QLatin1String("Groups"))))
            continue;
        const QString where = window + QStringLiteral(" ") + k.where + QStringLiteral(": \"") + k.text +
            QStringLiteral("\" in ") + name;
        const auto row = rows.find(k.text);
        const QString translated = row ? (*row)[static_cast<size_t>(language)] : QString();
        if (!needsRow(k.text))
            continue;
        if (!translated.isEmpty() && translated != k.text)
            found << where;
        else if (const QStringList words = englishWordsOfCount(language, k.text); !words.isEmpty())
            found << where + QStringLiteral(" (") + words.join(QStringLiteral(", ")) + QLatin1Char(')');
        else if (const QString date = englishDateIn(k.text, dates); !date.isEmpty())
            found << where + QStringLiteral(" (") + date + QLatin1Char(')');
    }
    return found;
}

TEST_F(WindowLanguages, EveryShownTextIsARowAndShowsItsTranslationInEveryLanguage)
{
    TextFaults faults;
    // The table the walk's designs read, and its columns.
    faults.data = {QStringLiteral("Badges"), QStringLiteral("BadgeNo"), QStringLiteral("Holder"), QStringLiteral("Qty")};
    for (const WindowCase& c : windows()) {
        const QString window = QString::fromLatin1(c.name);
        const std::vector<Shown> english = open(c, 0).shown;
        for (int32_t language = 1; language <= 4; ++language)
            faults.compare(window, english, open(c, language).shown, language);
    }
    faults.expectNone();
}

// Texts the code sets as they stand (limits, previews, sample dates,
// counters) must have been looked up and formatted in the window's language.
TEST_F(WindowLanguages, TextsSetByTheCodeFollowTheLanguage)
{
    QStringList english;
    for (const WindowCase& c : windows()) {
        const QString window = QString::fromLatin1(c.name);
        const std::vector<Shown> keptEnglish = open(c, 0).kept;
        for (int32_t language = 1; language <= 4; ++language)
            english << keptInEnglish(window, keptEnglish, open(c, language).kept, language);
    }
    EXPECT_TRUE(english.isEmpty()) << "Left in English:\n" << english.join('\n').toStdString();
}

TEST_F(WindowLanguages, EveryTextFitsAndEveryShortcutIsAWholeLetterInEveryLanguage)
{
    ASSERT_TRUE(QDir().mkpath(picturesFolder()));
    QStringList faults;
    for (const WindowCase& c : windows())
        for (int32_t language = 0; language <= 4; ++language)
            faults << inspect(c, language);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The windows that open in a box of their first page: typing goes into
// it, and Enter there presses the window's default button, OK, as from
// any other control.
TEST_F(WindowLanguages, AWindowOpeningInABoxTakesTheTypingAndEnterThereIsOK)
{
    const QSet<QString> opensInABox{
        QStringLiteral("frmAdminAccFunctionalGroup"),
        QStringLiteral("frmPrintOptions every printer row"), QStringLiteral("frmZDOColumnFormatNumeric"),
        QStringLiteral("frmZDOColumnFormatDateTime"), QStringLiteral("frmZDOColumnFormatBoolean"),
        QStringLiteral("frmZDOColumnFormatBinary"), QStringLiteral("frmZDOColumnFormatText"),
        QStringLiteral("frmRectangle"), QStringLiteral("frmBarcode2d"), QStringLiteral("frmLine")};
    modL10::clearStrings();
    modL10::openLanguageDatabaseAt(modLanguageDatabase::getLanguageDatabasePath(), 0);
    int seen = 0;
    for (const WindowCase& c : windows()) {
        const QString name = QString::fromLatin1(c.name);
        if (!opensInABox.contains(name))
            continue;
        ++seen;
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> w(c.open());
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }, kWaitForDefaultMs));
        QWidget* box = QApplication::focusWidget();
        ASSERT_TRUE(box);
        // The line of a combo box or spin box is where the keys arrive.
        QWidget* owner = qobject_cast<QComboBox*>(box->parentWidget()) || qobject_cast<QAbstractSpinBox*>(box->parentWidget())
                             ? box->parentWidget()
                             : box;
        EXPECT_TRUE(typingBox(owner)) << owner->metaObject()->className() << " " << owner->objectName().toStdString();
        auto* line = qobject_cast<QLineEdit*>(box);
        if (!line)
            line = box->findChild<QLineEdit*>();
        if (line) {
            line->selectAll();
            QTest::keyClicks(box, QStringLiteral("7"));
            EXPECT_EQ(line->text(), QStringLiteral("7"));
        }
        QPushButton* ok = nullptr;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isDefault())
                ok = b;
        ASSERT_TRUE(ok);
        // Only whether Enter reaches OK is asked here, not what OK does.
        QObject::disconnect(ok, &QPushButton::clicked, nullptr, nullptr);
        QSignalSpy pressed(ok, &QPushButton::clicked);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(pressed.count(), 1);
        w->hide();
    }
    EXPECT_EQ(seen, opensInABox.size());
}

// Enter from a box, list or choice of a dialog presses the dialog's own
// default (or OK, Close, Cancel, Yes, No, Next, Finish), never a command
// of a list beside it: a dialog with no default of its own lets Qt take
// the first button after the focus, and Enter in a list would then press
// its Add or New. (The dialogs the running programs reach are asked the
// same in the walk of their states.)
TEST_F(WindowLanguages, EnterInADialogsBoxesAndListsPressesItsDefaultNeverAListCommand)
{
    modL10::clearStrings();
    modL10::openLanguageDatabaseAt(modLanguageDatabase::getLanguageDatabasePath(), 0);
    QStringList faults;
    for (const WindowCase& c : windows()) {
        std::unique_ptr<QWidget> w(c.open());
        auto* dialog = qobject_cast<QDialog*>(w.get());
        if (!dialog)
            continue;
        // The default the dialog sets for itself, before Qt picks one on
        // showing it.
        QSet<const QPushButton*> own;
        for (const QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->isDefault())
                own.insert(b);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, kWaitForDefaultMs)) {
            faults << QString::fromLatin1(c.name) + QStringLiteral(" does not become the active window");
            continue;
        }
        eachPage(dialog, [&](const QString& page) {
            for (const QString& fault : enterPressesOnlyAccepted(
                     dialog, QString::fromLatin1(c.name) + page,
                     [&](const QPushButton* b) { return own.contains(b) || closesOrAnswers(b); }))
                if (!faults.contains(fault))
                    faults << fault;
        });
        dialog->hide();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The title check on windows made for it. A main window's title runs into
// its minimise and maximise buttons where a dialog's would fit beside a
// close button alone, but a dialog leaves room for a bar that draws an
// icon and three buttons on it too (a Spanish user read "Contraseña de la
// base de datos" there as "Contraseña …ase de datos"); a window without a
// title bar has no title to cut.
TEST_F(WindowLanguages, ATitleIsCutOffWhereItsTitleBarLeavesItTooLittleRoom)
{
    const QString title = QStringLiteral("Eigenschappen van vervolgkeuzelijst");
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(title);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int boldWidth = QFontMetrics(bold).horizontalAdvance(title);
    struct Case {
        const char* what;
        std::function<QWidget*()> make;
        int wide;
        bool cut;
    };
    const Case cases[] = {
        {"dialog with room for icon and close button", [] { return new QDialog; }, width + 96, true},
        {"dialog with room for icon and three buttons beside its bold title", [] { return new QDialog; },
         boldWidth + 124, false},
        {"dialog as narrow as its title", [] { return new QDialog; }, width, true},
        {"main window with room for a dialog's buttons", [] { return new QMainWindow; }, width + 96, true},
        {"main window with room for its buttons", [] { return new QMainWindow; }, width + 130, false},
        {"window without a title bar", [] { return new QDialog(nullptr, Qt::FramelessWindowHint); }, width / 2,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QWidget> w(c.make());
        w->setWindowTitle(title);
        w->show();
        // At the case's width, whatever width the program gives a dialog.
        w->setMinimumWidth(0);
        w->resize(c.wide, 120);
        QApplication::processEvents();
        Inspector inspector(QStringLiteral("window"));
        inspector.page(w.get());
        EXPECT_EQ(inspector.faults.filter(QStringLiteral("cut off by its title bar")).size(), c.cut ? 1 : 0)
            << inspector.faults.join('\n').toStdString();
    }
}

// The cut-off check on a panel made for it: a list or button running past
// its frame's bottom or right edge is cut, while the same control within
// its frame, hidden, or scrolled in a scroll area is not.
TEST_F(WindowLanguages, AControlRunningPastItsFramesEdgeIsFoundCut)
{
    struct Case {
        const char* what;
        QRect at;
        bool hidden;
        bool scrolled;
        bool cut;
    };
    const Case cases[] = {
        {"within its frame", QRect(10, 10, 100, 80), false, false, false},
        {"past the bottom", QRect(10, 10, 100, 140), false, false, true},
        {"past the right", QRect(150, 10, 100, 80), false, false, true},
        {"past the bottom, hidden", QRect(10, 10, 100, 140), true, false, false},
        {"past the bottom of a scroll area's contents", QRect(10, 10, 100, 140), false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(400, 300);
        auto* frame = new QGroupBox(QStringLiteral("Frame"), &window);
        frame->setGeometry(20, 20, 200, 120);
        QWidget* holder = frame;
        if (c.scrolled) {
            auto* area = new QScrollArea(frame);
            area->setGeometry(frame->rect());
            holder = new QWidget;
            holder->resize(180, 100);
            area->setWidget(holder);
        }
        auto* list = new QListWidget(holder);
        list->setObjectName(QStringLiteral("lstCut"));
        list->setGeometry(c.at);
        list->setVisible(!c.hidden);
        window.show();
        QApplication::processEvents();
        Inspector inspector(QStringLiteral("window"));
        inspector.page(&window);
        EXPECT_EQ(inspector.faults.filter(QStringLiteral("lstCut")).size(), c.cut ? 1 : 0)
            << inspector.faults.join('\n').toStdString();
    }
}

// A flat button drawn as plain text is found; a link, or a flat button
// underlined, is not.
TEST_F(WindowLanguages, AFlatButtonDrawnAsPlainTextIsFound)
{
    struct Case {
        const char* what;
        bool link;
        bool underlined;
        bool found;
    };
    const Case cases[] = {
        {"plain", false, false, true},
        {"a link", true, false, false},
        {"underlined", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(300, 60);
        QPushButton* b = c.link ? new jLinkLabel(QStringLiteral("Database Source ..."), &window)
                                : new QPushButton(QStringLiteral("Database Source ..."), &window);
        b->setObjectName(QStringLiteral("cmdFlat"));
        b->setFlat(true);
        if (c.underlined) {
            QFont f = b->font();
            f.setUnderline(true);
            b->setFont(f);
        }
        b->resize(b->sizeHint());
        window.show();
        QApplication::processEvents();
        Inspector inspector(QStringLiteral("window"));
        inspector.page(&window);
        EXPECT_EQ(inspector.faults.filter(QStringLiteral("not as a link")).size(), c.found ? 1 : 0)
            << inspector.faults.join('\n').toStdString();
    }
}

// A stretching box squeezed to a sliver by its row is found; a box kept
// narrow on purpose, or one with room for its letters, is not.
TEST_F(WindowLanguages, ABoxSqueezedToASliverIsFound)
{
    struct Case {
        const char* what;
        int width;
        bool fixed;
        bool found;
    };
    const Case cases[] = {
        {"with room", 200, false, false},
        {"squeezed", 20, false, true},
        {"narrow on purpose", 20, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(400, 100);
        auto* box = new QLineEdit(&window);
        box->setObjectName(QStringLiteral("txtSqueezed"));
        if (c.fixed)
            box->setFixedWidth(c.width);
        else
            box->setGeometry(10, 10, c.width, 24);
        window.show();
        QApplication::processEvents();
        Inspector inspector(QStringLiteral("window"));
        inspector.page(&window);
        EXPECT_EQ(inspector.faults.filter(QStringLiteral("txtSqueezed")).size(), c.found ? 1 : 0)
            << inspector.faults.join('\n').toStdString();
    }
}

// A bar too short for its controls is found (its chevron shows); one with
// room for them is not.
TEST_F(WindowLanguages, ABarPuttingControlsBehindItsEndIsFound)
{
    for (const int width : {1200, 300}) {
        SCOPED_TRACE(width);
        QMainWindow window;
        auto* bar = window.addToolBar(QStringLiteral("Properties"));
        bar->setObjectName(QStringLiteral("tlbProperties"));
        for (int i = 0; i < 6; ++i) {
            auto* box = new QLineEdit(QStringLiteral("value %1").arg(i));
            box->setFixedWidth(120);
            bar->addWidget(box);
        }
        window.setCentralWidget(new QWidget);
        window.resize(width, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWaitForDefaultMs));
        Inspector inspector(QStringLiteral("window"));
        inspector.page(&window);
        EXPECT_EQ(inspector.faults.filter(QStringLiteral("behind its end")).size(), width < 1000 ? 1 : 0)
            << inspector.faults.join('\n').toStdString();
    }
}

// The overlap check on a panel made for it: two shown controls of one
// frame lying over each other are found, while controls side by side, a
// control hidden, the pages of a stack and a label without text are not.
TEST_F(WindowLanguages, TwoControlsOfOneFrameLyingOverEachOtherAreFound)
{
    enum class Second { Beside, Over, OverHidden, OverOnAnotherPage, EmptyLabelOver };
    const struct {
        const char* what;
        Second second;
        bool found;
    } cases[] = {{"side by side", Second::Beside, false},
                 {"over the first", Second::Over, true},
                 {"over the first, hidden", Second::OverHidden, false},
                 {"on the stack's other page", Second::OverOnAnotherPage, false},
                 {"a label without text over the first", Second::EmptyLabelOver, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(400, 200);
        auto* frame = new QGroupBox(QStringLiteral("Frame"), &window);
        frame->setGeometry(10, 10, 380, 180);
        QWidget* holder = frame;
        QWidget* other = frame;
        if (c.second == Second::OverOnAnotherPage) {
            auto* stack = new QStackedWidget(frame);
            stack->setGeometry(frame->contentsRect());
            holder = new QWidget;
            other = new QWidget;
            stack->addWidget(holder);
            stack->addWidget(other);
        }
        auto* first = new QPushButton(QStringLiteral("Check &In"), holder);
        first->setObjectName(QStringLiteral("cmdFirst"));
        first->setGeometry(10, 30, 120, 28);
        QWidget* second = nullptr;
        if (c.second == Second::EmptyLabelOver)
            second = new QLabel(other);
        else
            second = new QPushButton(QStringLiteral("Check &Out"), other);
        second->setObjectName(QStringLiteral("cmdSecond"));
        second->setGeometry(c.second == Second::Beside ? QRect(140, 30, 120, 28) : QRect(100, 40, 120, 28));
        second->setVisible(c.second != Second::OverHidden);
        window.show();
        QApplication::processEvents();
        Inspector inspector(QStringLiteral("window"));
        inspector.page(&window);
        EXPECT_EQ(inspector.faults.filter(QStringLiteral(" overlap by ")).size(), c.found ? 1 : 0)
            << inspector.faults.join('\n').toStdString();
    }
}

// A pop-up menu a control opens itself (not from a menu bar nor a button's
// own menu) holds each key once among its items.
TEST_F(WindowLanguages, TwoItemsOfALinksPopUpMenuOnOneKeyAreFound)
{
    for (const bool clash : {true, false}) {
        SCOPED_TRACE(clash ? "one key twice" : "a key each");
        QWidget window;
        auto* link = new QPushButton(QStringLiteral("&Insert"), &window);
        auto* insert = new QMenu(QStringLiteral("&Insert"), link);
        insert->addAction(QStringLiteral("&Database Field..."));
        insert->addAction(clash ? QStringLiteral("&Date...") : QStringLiteral("D&ate..."));
        QObject::connect(link, &QPushButton::clicked, insert, [insert] { insert->popup(QCursor::pos()); });
        window.resize(200, 80);
        window.show();
        QApplication::processEvents();
        KeyChecker checker(QStringLiteral("window"));
        checker.page(&window);
        EXPECT_EQ(checker.clashes.filter(QStringLiteral("Alt+D")).size(), clash ? 1 : 0)
            << checker.clashes.join('\n').toStdString();
    }
}

// The walk's checks of what the code writes, on texts made for them: a
// counter keeps no English word a language writes otherwise, and a short
// date no year of two digits.
TEST_F(WindowLanguages, ACounterInEnglishAndAYearOfTwoDigitsAreFound)
{
    EXPECT_EQ(englishWordsOfCount(1, QStringLiteral("1-20 of 20")), QStringList{QStringLiteral("of")});
    EXPECT_EQ(englishWordsOfCount(1, QStringLiteral("1-20 sur 20")), QStringList());
    EXPECT_EQ(englishWordsOfCount(0, QStringLiteral("1-20 of 20")), QStringList()) << "English writes English";
    EXPECT_EQ(englishWordsOfCount(1, QStringLiteral("Ann Lee")), QStringList()) << "no number: data";
    EXPECT_EQ(englishWordsOfCount(1, QStringLiteral("9 x 11 in")), QStringList()) << "a name, not a count";
    const struct {
        const char* shown;
        bool twoDigits;
    } dates[] = {{"11/2/61", true}, {"11-2-61", true}, {"11.02.61 14:00", true}, {"11/2/1961", false},
                 {"1961-02-11", false}, {"1/2/3/4", false}, {"Page 1 of 2", false}};
    for (const auto& d : dates) {
        SCOPED_TRACE(d.shown);
        QWidget window;
        auto* label = new QLabel(QString::fromLatin1(d.shown), &window);
        label->resize(label->sizeHint());
        window.resize(300, 100);
        window.show();
        QApplication::processEvents();
        Inspector inspector(QStringLiteral("window"));
        inspector.page(&window);
        EXPECT_EQ(inspector.faults.filter(QStringLiteral("year of two digits")).size(), d.twoDigits ? 1 : 0)
            << inspector.faults.join('\n').toStdString();
    }
}

// Database Setup made as small as it lets itself be, in every language:
// empty, over a table with records, over a text file (Text Format beside
// Find), and over the records with the row of
// buttons a user with every right has (New, Edit, Delete and Print beside
// Find and Database Source, widest in French). It is no smaller than its
// rows need, so each button shows its whole caption, and the record form
// beside the list keeps its height, so the card's preview shows whole.
TEST_F(WindowLanguages, DatabaseSetupAtItsSmallestShowsEveryButtonWholeInEveryLanguage)
{
    std::vector<WindowCase> cases;
    for (const WindowCase& c : windows())
        if (QString::fromLatin1(c.name).startsWith(QStringLiteral("frmDBSetup")))
            cases.push_back(c);
    ASSERT_EQ(cases.size(), 3U);
    cases.push_back({"frmDBSetup every right", [] {
                         auto* f = new frmDBSetup;
                         f->initializeEditor(linkedDocument(), true, true, true, false);
                         modL10::setDoNotTranslate(f);
                         jDBEditor* e = f->jDBEditor1;
                         for (QPushButton* b : {e->cmdAdd, e->cmdModify, e->cmdDelete, e->cmdPrint})
                             b->show();
                         return f;
                     }});
    for (const WindowCase& c : cases)
        for (int32_t language = 0; language <= 4; ++language) {
            const QString where = QString::fromLatin1(c.name) + QStringLiteral(" in ") +
                modL10::getLanguageNameForCode(language);
            SCOPED_TRACE(where.toStdString());
            modL10::clearStrings();
            modL10::openLanguageDatabaseAt(modLanguageDatabase::getLanguageDatabasePath(), language);
            std::unique_ptr<QWidget> w(c.open());
            w->show();
            QApplication::processEvents();
            w->resize(1, 1);
            QApplication::processEvents();
            ASSERT_TRUE(w->layout());
            EXPECT_GE(w->width(), w->layout()->totalMinimumSize().width());
            EXPECT_GE(w->height(), w->layout()->totalMinimumSize().height());
            Inspector inspector(where);
            inspector.page(w.get());
            // Captions and pictures cut, and controls laid out past their
            // frame's edge.
            const QStringList cut = inspector.faults.filter(QStringLiteral(" is cut off"));
            EXPECT_TRUE(cut.isEmpty()) << "at " << w->width() << "x" << w->height() << ":\n"
                                       << cut.join('\n').toStdString();
        }
}

// The designer's property bar in the window's first size, with a text
// selected (the widest choice of controls an object shows): the selection's
// controls are all on the bar in every language, none put away behind the
// bar's end where the unit's and the line width's names are long
// ("pulgadas", "Línea fina").
TEST_F(WindowLanguages, ThePropertyBarShowsASelectedTextsControlsInEveryLanguage)
{
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(modL10::getLanguageNameForCode(language).toStdString());
        modL10::clearStrings();
        modL10::openLanguageDatabaseAt(modLanguageDatabase::getLanguageDatabasePath(), language);
        modServices::Service<infDesignerHost>::install(std::make_shared<clsDesignerHost>());
        auto main = std::make_unique<frmMain>();
        clsDocument card;
        modDesignerFiles::makeBlankCard(card);
        frmOUDoc* window = main->addDocumentWindow(card, true);
        ASSERT_TRUE(window);
        clsTextField text;
        text.getTextProperties().setCoordinates(100, 100, 1500, 400);
        auto object = std::make_shared<clsObject>();
        object->setObjectData(infDesignObject::otTextField, &text);
        window->getCurrentLayer()->getObjects()->addObject(object);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get(), kWaitForDefaultMs));
        window->selectAll();
        QApplication::processEvents();
        QToolBar* bar = main->toolbar(QStringLiteral("fraBand"));
        ASSERT_TRUE(bar);
        auto* controls = bar->findChild<QWidget*>(QStringLiteral("fraPropertiesBar"));
        ASSERT_TRUE(controls);
        auto* font = controls->findChild<QWidget*>(QStringLiteral("jFontName1"));
        ASSERT_TRUE(font && !font->isHidden()) << "a text's font name is not among its controls";
        auto* end = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(controls->isVisible() && !(end && end->isVisible()))
            << "at " << main->width() << " wide, the bar needs " << bar->sizeHint().width()
            << " and puts the selection's controls behind its end";
        for (auto* box : bar->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^txt"))))
            EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(QStringLiteral("99.99")))
                << box->objectName().toStdString() << " is squeezed";
    }
}

// A picture field's menu on the record form, made when it is asked for and
// owned by no window (so the walk over the windows never meets it): no two
// of its items share a key in any language.
TEST_F(WindowLanguages, ThePictureMenuOfTheRecordFormHasOneItemForEachKey)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photos.db"));
    QFile(path).open(QIODevice::WriteOnly);
    auto connection = std::make_shared<ado::Connection>();
    ASSERT_TRUE(connection->open(QStringLiteral("Data Source=") + path));
    QSqlQuery(connection->database()).exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, photo BLOB)"));
    auto table = std::make_shared<clsKeyedTable>(connection, QStringLiteral("people"));
    ASSERT_TRUE(table->open());
    clsZDOColumnAttributes photo;
    photo.setColumnInfo(QStringLiteral("photo"), QStringLiteral("205"), false);
    jDBEditor::Rights rights;
    rights.allowAdd = rights.allowModify = rights.allowDelete = rights.allowPrint = true;
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(modL10::getLanguageNameForCode(language).toStdString());
        modL10::clearStrings();
        modL10::openLanguageDatabaseAt(modLanguageDatabase::getLanguageDatabasePath(), language);
        frmRecords w;
        w.editor()->initializeDBEditor(table, rights, nullptr, {photo});
        w.editor()->executeAdd();
        jRecordItemHost* form = w.editor()->jRecordData1->activeControl();
        jRecordItem* item = form ? form->item(QStringLiteral("photo")) : nullptr;
        ASSERT_TRUE(item);
        const auto menu = form->pictureMenu(item);
        ASSERT_TRUE(menu);
        QMap<QString, QStringList> byKey;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                byKey[QKeySequence::mnemonic(a->text()).toString().toUpper()] << a->text();
        EXPECT_FALSE(byKey.contains(QString())) << byKey.value(QString()).join(u'|').toStdString();
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1) << it.key().toStdString() << ": " << it.value().join(u'|').toStdString();
    }
}

// The access-key check on windows made for it: a command button without a
// key is found, unless it is a dialog's default button or its Cancel (Enter
// and Esc reach those), disabled, or shows no letter; a main window's
// Cancel has no Esc of its own.
TEST_F(WindowLanguages, ACommandButtonWithoutAnAccessKeyIsFoundUnlessEnterOrEscReachIt)
{
    const struct {
        const char* what;
        bool dialog;
        const char* name;
        const char* text;
        bool isDefault;
        bool enabled;
        // A push button (0), a tool button (1) or a tool bar's button
        // showing its action's text beside its picture (2).
        int kind;
        bool found;
    } cases[] = {
        {"dialog's plain command", true, "cmdRemove", "Remove", false, true, 0, true},
        {"dialog's plain command with a key", true, "cmdRemove", "&Remove", false, true, 0, false},
        {"dialog's default button", true, "cmdOK", "Ok", true, true, 0, false},
        {"dialog's OK that is not the default", true, "cmdOK", "Ok", false, true, 0, true},
        {"dialog's Cancel", true, "cmdCancel", "Cancel", false, true, 0, false},
        {"dialog's Help (F1)", true, "cmdHelp", "Help", false, true, 0, false},
        {"disabled command", true, "cmdRemove", "Remove", false, false, 0, false},
        {"caption without a letter", true, "cmdBrowse", "...", false, true, 0, false},
        {"tool button with a text", true, "cmdRemove", "Remove", false, true, 1, true},
        {"dialog's tool bar button with a text", true, "actRemove", "Remove", false, true, 2, true},
        {"dialog's tool bar button with a key", true, "actRemove", "&Remove", false, true, 2, false},
        {"main window's tool bar button (its menu's item)", false, "actRemove", "Remove", false, true, 2, false},
        {"main window's Cancel", false, "cmdCancel", "Cancel", false, true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QWidget> window(c.dialog ? new QDialog : new QWidget);
        QAbstractButton* button = nullptr;
        if (c.kind == 2) {
            auto* bar = new QToolBar(window.get());
            bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            QAction* action = bar->addAction(QIcon::fromTheme(QStringLiteral("list-remove")), QString::fromLatin1(c.text));
            // The button shows the whole text, its key marked, as the
            // dialogs' tool bars give it.
            action->setIconText(action->text());
            button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            bar->resize(bar->sizeHint());
        } else if (c.kind == 1) {
            button = new QToolButton(window.get());
            button->setText(QString::fromLatin1(c.text));
        } else {
            auto* p = new QPushButton(QString::fromLatin1(c.text), window.get());
            // A dialog makes its only auto-default button its default.
            p->setAutoDefault(c.isDefault);
            p->setDefault(c.isDefault);
            button = p;
        }
        button->setObjectName(QString::fromLatin1(c.name));
        button->setEnabled(c.enabled);
        button->resize(button->sizeHint());
        window->resize(200, 80);
        window->show();
        QApplication::processEvents();
        Inspector inspector(QStringLiteral("window"));
        inspector.page(window.get());
        EXPECT_EQ(inspector.faults.filter(QStringLiteral("offers no access key")).size(), c.found ? 1 : 0)
            << inspector.faults.join('\n').toStdString();
    }
}

TEST_F(WindowLanguages, NoTwoControlsOfOnePageShareAnAccessKeyInAnyLanguage)
{
    QStringList clashes;
    for (const WindowCase& c : windows())
        for (int32_t language = 0; language <= 4; ++language)
            clashes << sharedKeys(c, language);
    EXPECT_TRUE(clashes.isEmpty()) << "Access keys shared:\n" << clashes.join('\n').toStdString();
}

// In every dialog (in English: the order of the controls is the same in
// every language), Tab from the control a page opens on passes every
// control of the page that takes the focus (the buttons of a group of
// option buttons and the cells of a list count once) and comes back to
// where it began, going from a tab bar into its page; Shift+Tab walks the
// same round the other way. A box where Tab types is left with Ctrl+Tab.
namespace {

// The key standing for w in the round: one per group of option buttons
// and one for a list with the editor open in its cell.
const QObject* roundKey(const QWidget* w)
{
    if (auto* r = qobject_cast<const QRadioButton*>(w); r && r->autoExclusive())
        return r->parentWidget();
    for (const QWidget* up = w->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up))
            return up;
    return w;
}

QString controlName(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// The controls of the page Tab must reach.
QSet<const QObject*> tabStops(QWidget* form)
{
    QSet<const QObject*> stops;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus) ||
            w->window() != form || insideClosed(w, form))
            continue;
        // The line of an editable combo box or spin box goes with its owner.
        if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        // An editor open inside a list's cell belongs to the list.
        bool inView = false;
        for (QWidget* up = w->parentWidget(); up && up != form; up = up->parentWidget())
            if (qobject_cast<QAbstractItemView*>(up))
                inView = true;
        if (inView)
            continue;
        if (w->size().isEmpty())
            continue;
        stops << roundKey(w);
    }
    return stops;
}

// The window of a case opened in English, shown and made active; null where
// it is not of the kind asked for (a dialog, or a main window or panel).
std::unique_ptr<QWidget> openActive(const WindowCase& c, bool dialog)
{
    modL10::clearStrings();
    modL10::openLanguageDatabaseAt(modLanguageDatabase::getLanguageDatabasePath(), 0);
    std::unique_ptr<QWidget> w(c.open());
    if ((qobject_cast<QDialog*>(w.get()) != nullptr) != dialog)
        return nullptr;
    w->show();
    QApplication::setActiveWindow(w.get());
    (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }, kWaitForDefaultMs);
    QApplication::processEvents();
    return w;
}

// A stop must show that it has the focus: a plain frame, group box or scroll
// area takes it and draws nothing, so the user's Tab seems lost there. (A
// group of option buttons stands in the round as their frame, which does
// not take the focus itself; a scroll area with more than it shows is a
// stop: its arrow keys scroll it.)
bool showsNoFocus(const QWidget* widget)
{
    if (!(widget->focusPolicy() & Qt::TabFocus))
        return false;
    const char* kind = widget->metaObject()->className();
    if (qstrcmp(kind, "QScrollArea") == 0) {
        const auto* area = static_cast<const QScrollArea*>(widget);
        return area->verticalScrollBar()->maximum() == 0 && area->horizontalScrollBar()->maximum() == 0;
    }
    if (qstrcmp(kind, "QGroupBox") == 0)
        return !static_cast<const QGroupBox*>(widget)->isCheckable();
    return qstrcmp(kind, "QFrame") == 0;
}

// The buttons of one row are reached by Tab from left to right: a button
// put at the left end of a row of Ok and Cancel (a Reset, a Sort) must not
// come after them. The round is read from its top left stop, as a user
// reads the window; buttons of a row share their parent and lie at one height.
QStringList buttonsOutOfRowOrder(const QList<const QObject*>& round)
{
    QList<const QPushButton*> buttons;
    qsizetype first = -1;
    QPoint firstAt;
    for (qsizetype i = 0; i < round.size(); ++i) {
        if (!round[i]->isWidgetType())
            continue;
        const auto* w = static_cast<const QWidget*>(round[i]);
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        if (first < 0 || at.y() < firstAt.y() || (at.y() == firstAt.y() && at.x() < firstAt.x())) {
            first = i;
            firstAt = at;
        }
    }
    for (qsizetype k = 0; first >= 0 && k < round.size(); ++k) {
        const QObject* o = round[(first + k) % round.size()];
        if (const auto* b = qobject_cast<const QPushButton*>(o))
            buttons << b;
    }
    QStringList faults;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        for (qsizetype j = i + 1; j < buttons.size(); ++j) {
            const QPushButton* a = buttons[i];
            const QPushButton* b = buttons[j];
            if (a->parentWidget() != b->parentWidget())
                continue;
            const QRect ra = a->geometry();
            const QRect rb = b->geometry();
            const int overlap = std::min(ra.bottom(), rb.bottom()) - std::max(ra.top(), rb.top());
            if (overlap * 2 < std::min(ra.height(), rb.height()))
                continue;
            if (rb.right() < ra.left())
                faults << QStringLiteral("Tab reaches ") + controlName(a) + QStringLiteral(" before ") +
                              controlName(b) + QStringLiteral(", which lies left of it in its row");
        }
    return faults;
}

// The round Tab (or Shift+Tab) makes from the focused control; empty with
// a fault where it does not come back.
QList<const QObject*> tabRound(QWidget* form, bool forward, QString* fault)
{
    QList<const QObject*> round;
    QWidget* start = QApplication::focusWidget();
    if (!start) {
        *fault = QStringLiteral("no control has the focus");
        return round;
    }
    // A page turned to may leave the focus on its frame: the round starts
    // at the first control Tab reaches from there.
    if (!tabStops(form).contains(roundKey(start))) {
        QTest::keyClick(start, forward ? Qt::Key_Tab : Qt::Key_Backtab);
        start = QApplication::focusWidget();
        if (!start || start->window() != form) {
            *fault = QStringLiteral("the focus leaves the window");
            return round;
        }
    }
    QWidget* at = start;
    for (int step = 0; step < 400; ++step) {
        // The cells of a list count as one stop.
        if (round.isEmpty() || round.last() != roundKey(at))
            round << roundKey(at);
        QTest::keyClick(at, forward ? Qt::Key_Tab : Qt::Key_Backtab);
        QWidget* next = QApplication::focusWidget();
        // A box where Tab types a tab is left with Ctrl+Tab.
        if (next == at && qobject_cast<QTextEdit*>(at)) {
            QTest::keyClick(at, forward ? Qt::Key_Tab : Qt::Key_Backtab, Qt::ControlModifier);
            next = QApplication::focusWidget();
        }
        // A control that steps through its own parts first (a time's
        // fields, a layout's items) lets the focus go after its last one.
        for (int part = 0; next == at && part < 60; ++part) {
            QTest::keyClick(at, forward ? Qt::Key_Tab : Qt::Key_Backtab);
            next = QApplication::focusWidget();
        }
        if (!next || next->window() != form) {
            *fault = QStringLiteral("the focus leaves the window after ") + controlName(at);
            return {};
        }
        if (next == at) {
            // The page's one control.
            if (tabStops(form) == QSet<const QObject*>{roundKey(at)})
                return round;
            *fault = QStringLiteral("Tab stays in ") + controlName(at);
            return {};
        }
        if (next == start)
            return round;
        at = next;
    }
    *fault = QStringLiteral("Tab never comes back to ") + controlName(start);
    return {};
}

} // namespace

// In the main windows and the panels the walk shows alone, whose keys go to
// menus, bars and documents as well, every control Tab stops on shows that
// it has the focus (the rule of the dialogs' round above).
TEST_F(WindowLanguages, TheMainWindowsTabStopsShowTheFocus)
{
    QStringList faults;
    for (const WindowCase& c : windows()) {
        const QString window = QString::fromLatin1(c.name);
        const std::unique_ptr<QWidget> w = openActive(c, false);
        if (!w)
            continue;
        if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != w.get())
            if (QWidget* first = w->nextInFocusChain(); first && first != w.get())
                first->setFocus(Qt::TabFocusReason);
        QSet<const QWidget*> seen;
        for (int step = 0; step < 200; ++step) {
            QWidget* at = QApplication::focusWidget();
            if (!at || at->window() != w.get() || seen.contains(at))
                break;
            seen << at;
            if (showsNoFocus(at))
                faults << window + QStringLiteral(": Tab stops on ") + controlName(at) +
                              QStringLiteral(", which shows no focus");
            QTest::keyClick(at, Qt::Key_Tab);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_F(WindowLanguages, TabReachesEveryControlOfAPageAndShiftTabGoesBack)
{
    QStringList faults;
    for (const WindowCase& c : windows()) {
        const QString window = QString::fromLatin1(c.name);
        // The dialogs: a main window's keys go to its menus, bars and
        // documents, and a window without controls (a splash) has no round.
        const std::unique_ptr<QWidget> w = openActive(c, true);
        if (!w)
            continue;
        if (tabStops(w.get()).isEmpty())
            continue;
        eachPage(w.get(), [&](const QString& page) {
            const QString where = window + page;
            if (QApplication::activeWindow() != w.get()) {
                faults << where + QStringLiteral(": not the active window");
                return;
            }
            if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != w.get()) {
                QWidget* first = w->nextInFocusChain();
                first->setFocus(Qt::TabFocusReason);
            }
            QString fault;
            const QList<const QObject*> forward = tabRound(w.get(), true, &fault);
            if (!fault.isEmpty()) {
                faults << where + QStringLiteral(": ") + fault;
                return;
            }
            for (const QString& row : buttonsOutOfRowOrder(forward))
                faults << where + QStringLiteral(": ") + row;
            const QSet<const QObject*> stops = tabStops(w.get());
            const QSet<const QObject*> reached(forward.begin(), forward.end());
            for (const QObject* o : forward)
                if (o->isWidgetType() && showsNoFocus(static_cast<const QWidget*>(o)))
                    faults << where + QStringLiteral(": Tab stops on ") +
                                  controlName(static_cast<const QWidget*>(o)) + QStringLiteral(", which shows no focus");
            for (const QObject* o : stops)
                if (!reached.contains(o))
                    faults << where + QStringLiteral(": Tab does not reach ") +
                                  (o->isWidgetType() ? controlName(static_cast<const QWidget*>(o)) : QString());
            // From a tab bar Tab goes into the page it shows.
            for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
                const qsizetype bar = forward.indexOf(tabs->tabBar());
                QWidget* page = tabs->currentWidget();
                const auto onPage = [page](const QObject* o) {
                    return o->isWidgetType() && page->isAncestorOf(static_cast<const QWidget*>(o));
                };
                if (bar < 0 || !page || std::none_of(forward.begin(), forward.end(), onPage))
                    continue;
                const QObject* after = forward[(bar + 1) % forward.size()];
                if (!onPage(after))
                    faults << where + QStringLiteral(": Tab from the tab bar goes to ") + after->objectName() +
                                  QStringLiteral(", not into its page");
            }
            QList<const QObject*> backward = tabRound(w.get(), false, &fault);
            if (!fault.isEmpty()) {
                faults << where + QStringLiteral(" (Shift+Tab): ") + fault;
                return;
            }
            // Shift+Tab from the same control passes the others in the reverse order.
            if (!backward.isEmpty())
                std::reverse(backward.begin() + 1, backward.end());
            if (backward != forward) {
                const auto names = [](const QList<const QObject*>& round) {
                    QStringList list;
                    for (const QObject* o : round)
                        list << o->objectName();
                    return list.join(QStringLiteral(", "));
                };
                faults << where + QStringLiteral(": Shift+Tab does not retrace Tab (") + names(forward) +
                              QStringLiteral(" / reversed: ") + names(backward) + QLatin1Char(')');
            }
        });
        w->hide();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The key check on a window made for it: a menu bar holds the key of each
// of its menus, shown or hidden, so a button with a hidden menu's key only
// takes the focus; a menu taken off the bar leaves the key to the button.
TEST_F(WindowLanguages, AHiddenMenuOnTheMenuBarHoldsItsKey)
{
    enum class Menu { Shown, HiddenOnTheBar, OffTheBar };
    const struct {
        const char* what;
        Menu menu;
        bool clash;
    } cases[] = {{"menu shown", Menu::Shown, true},
                 {"menu hidden on the bar", Menu::HiddenOnTheBar, true},
                 {"menu off the bar", Menu::OffTheBar, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QMainWindow window;
        QMenu* logs = window.menuBar()->addMenu(QStringLiteral("&Logs"));
        logs->addAction(QStringLiteral("Display"));
        window.menuBar()->addMenu(QStringLiteral("&View"))->addAction(QStringLiteral("Records"));
        if (c.menu != Menu::Shown)
            logs->menuAction()->setVisible(false);
        if (c.menu == Menu::OffTheBar)
            window.menuBar()->removeAction(logs->menuAction());
        auto* button = new QPushButton(QStringLiteral("De&lete"));
        button->setObjectName(QStringLiteral("cmdDelete"));
        window.setCentralWidget(button);
        window.show();
        QApplication::processEvents();
        KeyChecker checker(QStringLiteral("window"));
        checker.page(&window);
        EXPECT_EQ(!checker.clashes.filter(QStringLiteral("Alt+L")).isEmpty(), c.clash) << checker.clashes.join('\n').toStdString();
    }
}

// A small photo as an SQL literal, for a picture column of the desk's
// cardholders.
QString photoLiteral()
{
    QImage face(60, 80, QImage::Format_RGB32);
    face.fill(QColor(40, 110, 150));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    face.save(&buffer, "PNG");
    return QStringLiteral("X'") + QString::fromLatin1(bytes.toHex()) + QLatin1Char('\'');
}

// The desk's other tabs as a user reaches them after the check-in page:
// the Records tab listing the group's visitors (a photo column among
// theirs, one visitor without a photo), showing one of them with Check In
// and Check Out and its History beside, and with a record being added, the
// Logs tab before the company has a log and with one shown, the Equipment
// In/Out tab's three pages lending an item to the visitor carrying card 7,
// the Equipment tab listing the item lent and the Equipment Logs tab
// likewise, the loan in it.
//
// At the size the desk opened with, which no tab changes, the Records tab
// shows its records in the single record view a new user has; the first
// time the user chooses the list, the window grows once to give it room
// for a page of visitors: eight rows or more beside the form.
std::vector<std::pair<QString, std::function<QWidget*()>>> deskTabStates(frmHalvern* w, QStringList& faults,
                                                                          const QString& language)
{
    std::vector<std::pair<QString, std::function<QWidget*()>>> states;
    const auto rowsListed = [w, &faults, language]() -> QWidget* {
        // The server answers again: its line goes.
        w->showConnectionState();
        QApplication::processEvents();
        const QSize before = w->size();
        w->selectTab(frmHalvern::PersonRecords);
        QApplication::processEvents();
        if (w->size() != before)
            faults << QStringLiteral("Halvern records in %1: the window was %2x%3 and is %4x%5 on the Records tab")
                          .arg(language)
                          .arg(before.width())
                          .arg(before.height())
                          .arg(w->width())
                          .arg(w->height());
        if (w->edtRecords->getRecordViewMode() != 0)
            faults << QStringLiteral("Halvern records in %1: the Records tab opened in the spreadsheet view, not the "
                                     "single record view of a new user")
                          .arg(language);
        w->mnuViewSpreadsheet->trigger();
        QApplication::processEvents();
        const QTableView* grid = w->edtRecords->jRecordList1;
        const QAbstractItemModel* rows = grid->model();
        const int room = grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize();
        if (room < 8)
            faults << QStringLiteral("Halvern records list in %1: at the size the window has (%2x%3) the list "
                                     "has room for %4 rows, fewer than 8")
                          .arg(language)
                          .arg(w->width())
                          .arg(w->height())
                          .arg(room);
        return w->getSelectedTab() == frmHalvern::PersonRecords && w->edtRecords->getRecordViewMode() == 1 && rows &&
                rows->rowCount() >= 2
            ? w
            : nullptr;
    };
    const auto adding = [w]() -> QWidget* {
        w->mnuRecordsAdd->trigger();
        return w->edtRecords->getRecordAction() == jDBEditor::ActionAdd ? w : nullptr;
    };
    // One record shown in the form, with its Check In and Check Out beside
    // it, and its History as Person > History shows it (beside the window
    // instead of waiting in front of it).
    const auto single = [w, language]() -> QWidget* {
        w->mnuViewSingleRecord->trigger();
        // A name of six letters of the language typed in the find box,
        // which the walk sees whole.
        const QMap<QString, QString> names{{QStringLiteral("English"), QStringLiteral("Walker")},
                                           {QStringLiteral("French"), QStringLiteral("H\u00E9l\u00E8ne")},
                                           {QStringLiteral("Spanish"), QStringLiteral("Ib\u00E1\u00F1ez")},
                                           {QStringLiteral("Dutch"), QStringLiteral("Jansen")},
                                           {QStringLiteral("Hindi"), QStringLiteral("\u0915\u092E\u0932\u0928\u092F\u0928")}};
        w->edtRecords->jDBFind1->txtFindWhat->setText(names.value(language));
        w->edtRecords->jDBFind1->txtFindWhat->setCursorPosition(0);
        return w->edtRecords->getRecordViewMode() == 0 && w->fraRecordsCheckInOut->isVisible()
                && w->cmdRecordsCheckOut->isVisible() && w->cmdPersonHistory->isVisible()
            ? w
            : nullptr;
    };
    const auto history = [w]() -> QWidget* {
        const CardholderGroupPtr group = w->getSelectedCardSource();
        clsKeyedTable* table = w->edtRecords->table();
        if (w->edtRecords->getRecordViewMode() != 0 || !group || !table || !w->cmdPersonHistory->isEnabled())
            return nullptr;
        const QString cardholder = table->readValue(w->edtRecords->currentKey(), group->getIDField()).toString().trimmed();
        if (cardholder.isEmpty())
            return nullptr;
        auto* h = new frmHistory(w);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->initializeDialog(w->getCurrentLocationID(), group->getID(), clsHistoryQuery::ofPerson(group->getID(), cardholder));
        h->show();
        // The visitor's check-in on the first page is listed.
        return h->rowCount() >= 1 ? h : nullptr;
    };
    states.push_back({QStringLiteral("records list"), rowsListed});
    states.push_back({QStringLiteral("single record"), single});
    states.push_back({QStringLiteral("record history"), history});
    states.push_back({QStringLiteral("record added"), adding});
    // A log tab before the company has a log, then with a log of every
    // entry whose date, location and group the viewer may change, shown.
    const auto logs = [w, &states](int32_t tab, jLogView* frmHalvern::*view, const QString& name) {
        const int32_t type = tab == frmHalvern::PersonLogs ? 0 : 1;
        const auto reach = [w, tab, view](int listed) -> jLogView* {
            if (w->edtRecords->getRecordAction() != jDBEditor::ActionView)
                w->edtRecords->executeCancel();
            w->selectTab(tab);
            jLogView* shown = w->*view;
            return w->getSelectedTab() == tab && shown && shown->jAdminLogDefinitionList1->lsvLogs->count() == listed
                ? shown
                : nullptr;
        };
        states.push_back({name + QStringLiteral(" without a log"), [reach, w, type]() -> QWidget* {
                              return modLogDefinitions::definitions(type).isEmpty() && reach(0) ? w : nullptr;
                          }});
        states.push_back({name + QStringLiteral(" shown"), [reach, w, type]() -> QWidget* {
                              clsAdminLogDefinition everything;
                              everything.setName(QStringLiteral("Everything"));
                              everything.getDateChoice().setDateOption(clsAdminLogChoiceDate::All);
                              everything.getDateChoice().setAllowOverride(true);
                              everything.getLocationChoice().setAllowOverride(true);
                              everything.getCardSourceChoice().setAllowOverride(true);
                              everything.getFlagChoice().setLogType(type);
                              QString error;
                              if (!modLogDefinitions::addLogDefinition(type, everything, &error))
                                  return nullptr;
                              // The tab lists the new log when it shows again.
                              w->selectTab(frmHalvern::PersonInOut);
                              jLogView* shown = reach(1);
                              if (!shown)
                                  return nullptr;
                              QTest::mouseClick(shown->cmdDisplayLog, Qt::LeftButton);
                              return shown->reportModel()->rowCount() > 0 ? w : nullptr;
                          }});
    };
    logs(frmHalvern::PersonLogs, &frmHalvern::jLogViewPerson, QStringLiteral("Logs"));
    const auto lending = [w]() -> QWidget* {
        const auto resources = modVisitorStores::resources();
        if (!resources)
            return nullptr;
        if (!resources->getEquipmentFromAssetID(QStringLiteral("L3"))) {
            clsAdminResEquipment laptop;
            laptop.assetID = QStringLiteral("L3");
            laptop.name = QStringLiteral("Laptop 3");
            laptop.isInternal = true;
            laptop.allowCheckOut = true;
            laptop.loanPeriod = 2;
            if (!resources->addEquipment(laptop))
                return nullptr;
        }
        // The company's report fields named by the walk: a carrier's fields
        // show under the names the company gave them.
        if (const auto global = modApp::getPrdGlobal(); global && global->getReportFields()) {
            global->getReportFields()->clearReportFields();
            global->getReportFields()->setField(1, QStringLiteral("Visitor"));
        }
        w->selectTab(frmHalvern::EquipmentInOut);
        jEquipmentTrackList* list = w->jEquipmentTracker1 ? w->jEquipmentTracker1->jEquipmentTrackList1 : nullptr;
        if (!list)
            return nullptr;
        QTest::keyClicks(list->txtAssetID, QStringLiteral("L3"));
        QTest::keyClick(list->txtAssetID, Qt::Key_Return);
        return list->getNumberOfEntries() == 1 ? w : nullptr;
    };
    const auto carrier = [w]() -> QWidget* {
        QTest::mouseClick(w->jEquipmentTracker1->cmdNext, Qt::LeftButton);
        return w->jEquipmentTracker1->getPage() == jEquipmentTracker::CarrierPage ? w : nullptr;
    };
    const auto summary = [w]() -> QWidget* {
        jEquipmentTracker* tracker = w->jEquipmentTracker1;
        QTest::keyClicks(tracker->txtKeyFieldValueScan, QStringLiteral("7"));
        QTest::keyClick(tracker->txtKeyFieldValueScan, Qt::Key_Return);
        return tracker->getPage() == jEquipmentTracker::SummaryPage ? w : nullptr;
    };
    const auto equipment = [w]() -> QWidget* {
        QTest::mouseClick(w->jEquipmentTracker1->cmdCheckOut, Qt::LeftButton);
        if (w->jEquipmentTracker1->getPage() != jEquipmentTracker::EntryPage)
            return nullptr;
        w->selectTab(frmHalvern::EquipmentRecords);
        return w->getSelectedTab() == frmHalvern::EquipmentRecords &&
                w->jEquipmentManager1->equipmentList()->rowCount() >= 1
            ? w
            : nullptr;
    };
    states.push_back({QStringLiteral("equipment in and out"), lending});
    states.push_back({QStringLiteral("equipment carrier"), carrier});
    states.push_back({QStringLiteral("equipment summary"), summary});
    states.push_back({QStringLiteral("equipment records"), equipment});
    logs(frmHalvern::EquipmentLogs, &frmHalvern::jLogViewEquipment, QStringLiteral("Equipment Logs"));
    return states;
}

// The desk's dialogs as its menus and buttons open them, each waiting in
// front of the desk: Local Settings as it opens and on its check-in and
// check-out page, Select Language (Tools > Language), Custom Log Setup on
// each of its tabs (Logs > New), the shown log's Print Report and Export,
// Equipment Labels with a label being added (the Equipment tab's Manage
// Labels) and a saved label's Print dialog,
// Configure Scanner with "Image File..." the device shown, and New
// Company's dialog.
// The windows left open before (settle) are closed first.
std::vector<std::pair<QString, std::function<QWidget*()>>> deskDialogStates(frmHalvern* w,
                                                                            const std::function<void()>& settle)
{
    std::vector<std::pair<QString, std::function<QWidget*()>>> states;
    const auto onTab = [w, settle](int32_t tab, QAction* frmHalvern::*item) {
        return [w, tab, item, settle] {
            settle();
            if (w->edtRecords->getRecordAction() != jDBEditor::ActionView)
                w->edtRecords->executeCancel();
            w->selectTab(tab);
            QApplication::processEvents();
            if (QAction* a = w->*item; a && a->isVisible() && a->isEnabled())
                a->trigger();
        };
    };
    states.push_back({QStringLiteral("local settings"),
                      waitingChain(onTab(frmHalvern::PersonInOut, &frmHalvern::mnuLocalSettings),
                                   {waitingFor<frmCompanyLocalSettings>()})});
    states.push_back({QStringLiteral("local settings check in and out"),
                      waitingChain(onTab(frmHalvern::PersonInOut, &frmHalvern::mnuLocalSettings),
                                   {waitingFor<frmCompanyLocalSettings>([](frmCompanyLocalSettings* f) {
                                       f->lsvCategories->setCurrentRow(1);
                                       return f->lsvCategories->currentRow() == 1;
                                   })})});
    // Tools > Language: the Select Language dialog over the desk.
    states.push_back({QStringLiteral("select language"),
                      waitingChain(onTab(frmHalvern::PersonInOut, &frmHalvern::mnuToolsLanguage),
                                   {waitingFor<frmSelectLanguage>()})});
    for (int tab = 0; tab < 4; ++tab)
        states.push_back({QStringLiteral("custom log setup %1").arg(tab + 1),
                          waitingChain(onTab(frmHalvern::PersonLogs, &frmHalvern::mnuLogsAdd),
                                       {waitingFor<frmAdminLogDefinition>([tab](frmAdminLogDefinition* f) {
                                           f->SSTab1->setCurrentIndex(tab);
                                           return f->SSTab1->currentIndex() == tab;
                                       })})});
    // The log shown on the Logs tab, then its Print, then its Export, which
    // asks for the file to write.
    const auto shownLog = [w, settle](QPushButton* jLogView::*command) {
        return [w, settle, command] {
            settle();
            w->selectTab(frmHalvern::PersonLogs);
            jLogView* logs = w->jLogViewPerson;
            QTest::mouseClick(logs->cmdDisplayLog, Qt::LeftButton);
            if ((logs->*command)->isEnabled())
                QTest::mouseClick(logs->*command, Qt::LeftButton);
        };
    };
    states.push_back({QStringLiteral("log print report"),
                      waitingChain(shownLog(&jLogView::cmdPrint), {waitingFor<frmReportPrint>()})});
    states.push_back({QStringLiteral("log export"),
                      waitingChain(shownLog(&jLogView::cmdExport), {waitingFor<frmCommonDialog>()})});
    states.push_back({QStringLiteral("equipment labels adding"),
                      waitingChain(
                          [w, settle] {
                              settle();
                              w->selectTab(frmHalvern::EquipmentRecords);
                              QTest::mouseClick(w->jEquipmentManager1->cmdManageLabels, Qt::LeftButton);
                          },
                          {waitingFor<frmAdminPrdEquipmentLabels>([](frmAdminPrdEquipmentLabels* f) {
                              QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
                              return f->isEditing();
                          })})});
    // A label added and saved in Equipment Labels (the Equipment tab's
    // Manage Labels, Add, Save), then the Equipment tab's Print... for the
    // listed item: the label's Print dialog, named by the label, offering
    // the PDF file printer as a badge's Print dialog does.
    states.push_back({QStringLiteral("equipment label print"),
                      waitingChain(
                          [w, settle] {
                              settle();
                              w->selectTab(frmHalvern::EquipmentRecords);
                              jEquipmentManager* m = w->jEquipmentManager1;
                              if (m->cboLabelChoice->count() == 0) {
                                  whenDialogShows<frmAdminPrdEquipmentLabels>([](frmAdminPrdEquipmentLabels* f) {
                                      QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
                                      QTest::mouseClick(f->cmdSave, Qt::LeftButton);
                                      if (!f->isEditing())
                                          QTest::mouseClick(f->cmdClose, Qt::LeftButton);
                                  });
                                  QTest::mouseClick(m->cmdManageLabels, Qt::LeftButton);
                              }
                              m->setCurrentRow(1);
                              if (m->cboLabelChoice->count() == 1 && m->cmdPrintLabel->isEnabled())
                                  QTest::mouseClick(m->cmdPrintLabel, Qt::LeftButton);
                          },
                          {waitingFor<frmPrint>([w](frmPrint* f) {
                              const QString label = w->jEquipmentManager1->cboLabelChoice->currentText();
                              // Its title names the label as the code composes it.
                              modL10::setDoNotTranslate(f);
                              const auto* printers = f->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
                              return !label.isEmpty() && f->windowTitle().endsWith(label) && printers &&
                                  printers->findText(clsPrinter::pdfPrinterName()) >= 0;
                          })})});
    // "Image File..." chosen from the devices (the test backend's scanner
    // listed above it) asks for the picture; the picture chosen is then the
    // device shown.
    const auto chooseImageFile = [](frmScanner* f) {
        // The devices are listed as the search for them ends.
        const QString file = modL10::getLocalizedString(QStringLiteral("Image File..."));
        if (!QTest::qWaitFor([f, file] { return f->cboDevice->findText(file) >= 0; }, kWaitForDefaultMs))
            return false;
        f->cboDevice->setCurrentIndex(f->cboDevice->findText(file));
        emit f->cboDevice->activated(f->cboDevice->currentIndex());
        return true;
    };
    states.push_back({QStringLiteral("scanner image file asked for"),
                      waitingChain(onTab(frmHalvern::PersonRecords, &frmHalvern::mnuDataConfigScanner),
                                   {waitingFor<frmScanner>(chooseImageFile), waitingFor<frmCommonDialog>()})});
    states.push_back({QStringLiteral("scanner image file"),
                      waitingChain(onTab(frmHalvern::PersonRecords, &frmHalvern::mnuDataConfigScanner),
                                   {waitingFor<frmScanner>([chooseImageFile](frmScanner* f) {
                                       const QFileInfo picture(modFilePathsCommon::getResourcesFolder() +
                                                               QStringLiteral("/Images/SAMPLE_PICTURE.png"));
                                       whenDialogShows<frmCommonDialog>([picture](frmCommonDialog* file) {
                                           file->setDirectory(picture.absolutePath());
                                           QApplication::processEvents();
                                           file->fileNameBox()->setText(picture.fileName());
                                           QApplication::processEvents();
                                           QMetaObject::invokeMethod(file, "accept");
                                       });
                                       return chooseImageFile(f) &&
                                              QFileInfo(f->cboDevice->currentData().toString()) == picture;
                                   })})});
    states.push_back({QStringLiteral("new company"), waitingChain(onTab(frmHalvern::PersonInOut, &frmHalvern::mnuNewCompany),
                                                                  {waitingFor<QDialog>()})});
    return states;
}

// Company Setup over the open company as Admin > Company Setup opens it
// (shown beside the window instead of waiting in front of it), on each of
// its pages in turn: the company's groups and locations listed, its logs'
// clean-up and the pages the program lists besides, one name a page. Then
// the first group's Properties as a click on it and Edit open them (beside
// Company Setup), on each tab the program shows.
std::vector<std::pair<QString, std::function<QWidget*()>>> companySetupStates(
    QWidget* owner, const QStringList& pages, const std::vector<std::pair<QString, int>>& groupTabs,
    const QString& boundDesign)
{
    const auto setup = std::make_shared<QPointer<frmCompanySetup>>();
    std::vector<std::pair<QString, std::function<QWidget*()>>> states;
    for (int row = 0; row < pages.size(); ++row)
        states.push_back({QStringLiteral("company setup ") + pages[row],
                          [owner, setup, row, count = pages.size()]() -> QWidget* {
                              if (!*setup) {
                                  *setup = new frmCompanySetup(owner);
                                  (*setup)->show();
                              }
                              frmCompanySetup* f = setup->data();
                              if (f->lsvCategories->count() != count)
                                  return nullptr;
                              f->lsvCategories->setCurrentRow(row);
                              const int page = f->lsvCategories->item(row)->data(Qt::UserRole).toInt();
                              return f->isVisible() && f->stkCategories->currentIndex() == page ? f : nullptr;
                          }});
    const auto group = std::make_shared<QPointer<frmCardholderGroup>>();
    for (const auto& [name, tab] : groupTabs)
        states.push_back({QStringLiteral("group properties ") + name, [setup, group, tab]() -> QWidget* {
                              if (!*group) {
                                  frmCompanySetup* f = setup->data();
                                  if (!f)
                                      return nullptr;
                                  f->lsvCategories->setCurrentRow(f->categoryRow(f->jarcslGroups->parentWidget()));
                                  QTreeWidget* rows = f->jarcslGroups->jItemDescList1->lsvItemDescs;
                                  QTreeWidgetItem* first = rows->topLevelItem(0);
                                  if (!first)
                                      return nullptr;
                                  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                                    rows->visualItemRect(first).center());
                                  const ItemDescPtr chosen = f->jarcslGroups->jItemDescList1->getSelectedItem();
                                  if (!chosen || chosen->getID() <= 0)
                                      return nullptr;
                                  *group = new frmCardholderGroup(chosen->getID(), f);
                                  (*group)->show();
                              }
                              frmCardholderGroup* g = group->data();
                              g->tabMain->setCurrentIndex(tab);
                              return g->tabMain->currentIndex() == tab && g->tabMain->isTabVisible(tab) ? g : nullptr;
                          }});
    // Then, on its General tab, a card design bound to a database of its
    // own chosen by keys as a user chooses it (Space on the design's button,
    // B for Browse... in its menu, the file named in the file dialog): the
    // question before the group's database and key fields are replaced.
    // Enter, typed to the window, is its No: the group keeps its database.
    states.push_back({QStringLiteral("group card design question"), [group, boundDesign]() -> QWidget* {
                          frmCardholderGroup* g = group->data();
                          if (!g)
                              return nullptr;
                          g->tabMain->setCurrentIndex(frmCardholderGroup::GeneralTab);
                          const QString database = g->txtDatabaseName->text();
                          if (database.isEmpty())
                              return nullptr;
                          // The question as the user sees it, in the program's box.
                          modMessageBox::setService(std::make_shared<clsQtMessageBox>());
                          const auto recordedAgain = qScopeGuard([] { modMessageBox::setService(nullptr); });
                          const auto answered = std::make_shared<bool>(false);
                          QWidget* walked = waitingChain(
                              [g] {
                                  g->activateWindow();
                                  g->cmdCardDesign->setFocus();
                                  QTest::keyClick(g->windowHandle(), Qt::Key_Space);
                                  const QKeySequence browse = QKeySequence::mnemonic(g->mnuBrowse->text());
                                  if (QWidget* menu = QApplication::activePopupWidget(); menu && !browse.isEmpty())
                                      QTest::keyClick(menu->windowHandle(), browse[0].key());
                              },
                              {waitingFor<frmCommonDialog>([boundDesign](frmCommonDialog* files) {
                                   files->setDirectory(QFileInfo(boundDesign).absolutePath());
                                   QApplication::processEvents();
                                   files->fileNameBox()->setText(QFileInfo(boundDesign).fileName());
                                   QApplication::processEvents();
                                   QMetaObject::invokeMethod(files, "accept");
                                   return true;
                               }),
                               waitingFor<QMessageBox>({}, [answered](QMessageBox* box) {
                                   QTest::keyClick(box->windowHandle(), Qt::Key_Return);
                                   *answered = !box->isVisible();
                               })})();
                          return *answered && !QApplication::activePopupWidget() &&
                                  g->txtDatabaseName->text() == database
                              ? walked
                              : nullptr;
                      }});
    return states;
}

// The operator window of the ID-card program as a user reaches it: the
// group's cardholders listed (a picture column among theirs), one record
// shown, a record being added, and the History of a record changed. The
// History window is made as Tools > History makes it, and shown beside the
// window instead of waiting in front of it.
std::vector<std::pair<QString, std::function<QWidget*()>>> operatorStates(frmOperator* w)
{
    jDBEditor* editor = w->jDBEditor_CardHolder;
    const auto listed = [w, editor]() -> QWidget* {
        w->mnuSpreadsheetView->trigger();
        const QAbstractItemModel* rows = editor->jRecordList1->model();
        return editor->getRecordViewMode() == 1 && rows && rows->rowCount() >= 2 ? w : nullptr;
    };
    const auto single = [w, editor]() -> QWidget* {
        w->mnuSingleRecordView->trigger();
        return editor->getRecordViewMode() == 0 ? w : nullptr;
    };
    const auto adding = [w, editor]() -> QWidget* {
        w->mnuAdd->trigger();
        return editor->getRecordAction() == jDBEditor::ActionAdd ? w : nullptr;
    };
    const auto history = [w, editor]() -> QWidget* {
        w->mnuCancel->trigger();
        w->mnuModify->trigger();
        QLineEdit* last = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Last"));
        if (!last)
            return nullptr;
        last->selectAll();
        QTest::keyClicks(last, QStringLiteral("Okafor"));
        w->mnuSave->trigger();
        const int32_t group = w->jAdminResCardSourceCombo1->getSelectedID();
        if (editor->getRecordAction() != jDBEditor::ActionView || group <= 0)
            return nullptr;
        auto* h = new frmHistory(w);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->initializeDialog(w->getLocationID(), group, clsHistoryQuery::ofRecord(group, w->currentCardholderID()));
        h->show();
        return h->rowCount() >= 1 ? h : nullptr;
    };
    // Database Setup over the group's badge design as the designer opens
    // it, with the logged-in user's rights (New, Edit, Delete, Print beside
    // Find), in each of its views.
    const auto setup = std::make_shared<QPointer<frmDBSetup>>();
    const auto databaseSetup = [w, setup]() -> QWidget* {
        const OperatorCardSourcePtr staff = w->getSelectedCardSource();
        if (!staff || !staff->getDocument())
            return nullptr;
        auto* f = new frmDBSetup(w);
        *setup = f;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->initializeEditor(staff->getDocument(), true, true, true, false);
        // Its title names the table as the code composes it.
        modL10::setDoNotTranslate(f);
        f->show();
        return f->jDBEditor1->isVisible() ? f : nullptr;
    };
    const auto otherView = [setup]() -> QWidget* {
        frmDBSetup* f = setup->data();
        if (!f)
            return nullptr;
        const int32_t was = f->jDBEditor1->getRecordViewMode();
        (was == 0 ? f->mnuSpreadsheetView : f->mnuSingleRecordView)->trigger();
        return f->jDBEditor1->getRecordViewMode() != was ? f : nullptr;
    };
    // A record being added there (New pressed), then one being changed in
    // the single record view (a field typed into, not yet saved): the
    // source's commands are greyed and the form's fields and their buttons
    // are offered beside Save and Cancel.
    const auto setupAdding = [setup]() -> QWidget* {
        frmDBSetup* f = setup->data();
        if (!f)
            return nullptr;
        QTest::mouseClick(f->jDBEditor1->cmdAdd, Qt::LeftButton);
        return f->jDBEditor1->getRecordAction() == jDBEditor::ActionAdd ? f : nullptr;
    };
    // The entry before is cancelled, as its user ends it, and the window
    // turned to the view of the next.
    const auto cancelledIn = [setup](QAction* frmDBSetup::*view) -> frmDBSetup* {
        frmDBSetup* f = setup->data();
        if (!f)
            return nullptr;
        QTest::mouseClick(f->jDBEditor1->cmdCancel, Qt::LeftButton);
        (f->*view)->trigger();
        return f;
    };
    const auto setupModifying = [cancelledIn]() -> QWidget* {
        frmDBSetup* f = cancelledIn(&frmDBSetup::mnuSingleRecordView);
        if (!f)
            return nullptr;
        jDBEditor* editor = f->jDBEditor1;
        QTest::mouseClick(editor->cmdModify, Qt::LeftButton);
        QLineEdit* first = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("First"));
        if (!first || editor->getRecordAction() != jDBEditor::ActionModify)
            return nullptr;
        first->selectAll();
        QTest::keyClicks(first, QStringLiteral("Ines"));
        return first->text() == QStringLiteral("Ines") ? f : nullptr;
    };
    // Two records ticked in the spreadsheet view and changed at once: the
    // form offers a tick beside each field to write.
    const auto setupUpdating = [cancelledIn]() -> QWidget* {
        frmDBSetup* f = cancelledIn(&frmDBSetup::mnuSpreadsheetView);
        clsRecordPageModel* list = f ? f->jDBEditor1->listModel() : nullptr;
        if (!list || list->rowCount() < 2)
            return nullptr;
        list->setSelectedKeys({list->keyAt(0), list->keyAt(1)});
        QTest::mouseClick(f->jDBEditor1->cmdModify, Qt::LeftButton);
        return f->jDBEditor1->getRecordAction() == jDBEditor::ActionUpdateSelected ? f : nullptr;
    };
    // Insert > Database Field of a text on the group's badge design, with
    // the logged-in user's right to set up the source: Database Source is
    // offered beside Insert.
    const auto databaseField = [w, setup]() -> QWidget* {
        // The change in Database Setup is cancelled first, as its user
        // ends it before turning to the card.
        if (frmDBSetup* f = setup->data())
            QTest::mouseClick(f->jDBEditor1->cmdCancel, Qt::LeftButton);
        const OperatorCardSourcePtr staff = w->getSelectedCardSource();
        if (!staff || !staff->getDocument())
            return nullptr;
        auto* f = new frmVFDatabase(w);
        f->setAttribute(Qt::WA_DeleteOnClose);
        modL10::localizeForm(f);
        ItemDescListPtr list;
        ItemDescPtr descriptor;
        f->initializeVFDatabase(staff->getDocument().get(), list, descriptor);
        // The table's columns, listed as they are named.
        modL10::setDoNotTranslate(f->lstFields);
        f->show();
        return f->cmdDBSource->isEnabled() ? f : nullptr;
    };
    return {{QStringLiteral("operator list"), listed},
            {QStringLiteral("operator record"), single},
            {QStringLiteral("operator adding"), adding},
            {QStringLiteral("operator history"), history},
            {QStringLiteral("database setup"), databaseSetup},
            {QStringLiteral("database setup other view"), otherView},
            {QStringLiteral("database setup adding"), setupAdding},
            {QStringLiteral("database setup modifying"), setupModifying},
            {QStringLiteral("database setup updating"), setupUpdating},
            {QStringLiteral("database field"), databaseField}};
}

// The designer of the ID-card program with a new card, as a user draws on
// it with the toolbox: each object just drawn stays selected, and the
// property bar shows that kind's controls (a text's font, a barcode's
// symbology, a shape's pen and fill) at the size the window opened with.
// A text, barcode or picture asks for its content first; the dialog is
// answered as a user answers it (a text typed, then OK).
std::vector<std::pair<QString, std::function<QWidget*()>>> designerStates(frmMain* main)
{
    struct Drawn {
        const char* state;
        const char* tool;
        int32_t type;
        QPoint from;
        QPoint to;
    };
    static const Drawn drawn[] = {
        {"text selected", "TEXT", infDesignObject::otTextField, {200, 200}, {1600, 500}},
        {"barcode selected", "BARCODE", infDesignObject::otBarcode, {200, 700}, {1800, 1200}},
        {"picture selected", "IMAGE", infDesignObject::otImage, {2000, 200}, {3000, 1200}},
        {"rectangle selected", "RECTANGLE", infDesignObject::otRectangle, {200, 1400}, {1000, 1900}},
        {"ellipse selected", "ELLIPSE", infDesignObject::otEllipse, {1200, 1400}, {2000, 1900}},
        {"line selected", "LINE", infDesignObject::otLine, {2200, 1500}, {3100, 1900}},
    };
    std::vector<std::pair<QString, std::function<QWidget*()>>> states;
    for (const Drawn& d : drawn)
        states.push_back({QString::fromLatin1(d.state), [main, &d]() -> QWidget* {
                              frmOUDoc* card = main->activeDocumentWindow();
                              QToolBar* toolbox = main->toolbar(QStringLiteral("tlbToolboxObjects"));
                              QAction* tool = main->action(QString::fromLatin1(d.tool));
                              QWidget* button = toolbox && tool ? toolbox->widgetForAction(tool) : nullptr;
                              if (!card || !button || !button->isEnabled())
                                  return nullptr;
                              QTest::mouseClick(button, Qt::LeftButton);
                              const QByteArray kind(d.tool);
                              if (kind == "TEXT")
                                  whenDialogShows<frmTextField>([](frmTextField* f) {
                                      if (auto* editor = f->jRTF1->findChild<QTextEdit*>())
                                          QTest::keyClicks(editor, QStringLiteral("Card"));
                                      f->cmdOK->click();
                                  });
                              else if (kind == "BARCODE")
                                  whenDialogShows<frmBarcode>([](frmBarcode* f) { f->cmdOK->click(); });
                              else if (kind == "IMAGE") {
                                  // Where the picture comes from (a file), the file, then
                                  // the picture's dialog.
                                  whenDialogShows<frmImage>([](frmImage* f) { f->cmdOK->click(); });
                                  whenDialogShows<frmAddImageOptions>([](frmAddImageOptions* source) {
                                      source->optImageFromFile->setChecked(true);
                                      whenDialogShows<frmCommonDialog>([](frmCommonDialog* file) {
                                          const QFileInfo picture(modFilePathsCommon::getResourcesFolder() +
                                                                  QStringLiteral("/Images/SAMPLE_PICTURE.png"));
                                          file->setDirectory(picture.absolutePath());
                                          QApplication::processEvents();
                                          file->fileNameBox()->setText(picture.fileName());
                                          QApplication::processEvents();
                                          QMetaObject::invokeMethod(file, "accept");
                                      });
                                      QTest::mouseClick(source->cmdNext, Qt::LeftButton);
                                  });
                              }
                              jDesignSurface* surface = card->surface();
                              const QPoint a = surface->milsToPixels(d.from.x(), d.from.y()).toPoint();
                              const QPoint b = surface->milsToPixels(d.to.x(), d.to.y()).toPoint();
                              QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, a);
                              QTest::mouseMove(surface, (a + b) / 2);
                              QTest::mouseMove(surface, b);
                              QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, b);
                              QApplication::processEvents();
                              // The card is not to be saved when the program ends.
                              card->markSaved();
                              const auto selection = card->getSelectedObjects();
                              return selection && selection->getNumberOfObjects() == 1 &&
                                      selection->getObjectItem(1)->getObjectType() == d.type
                                  ? main
                                  : nullptr;
                          }});
    return states;
}

// A two-sided card bound to a table of five cardholders, all of them
// picked for printing, printed to the PDF printer.
std::shared_ptr<clsDocument> fiveCardholdersDocument()
{
    auto document = sqliteCardDocument(
        QStringLiteral("Holders"),
        {QStringLiteral("CREATE TABLE Holders (HolderNo INTEGER PRIMARY KEY, Holder TEXT, Joined DATE)"),
         QStringLiteral("INSERT INTO Holders (Holder, Joined) VALUES ('Ann', '2020-01-02'), ('Raj', '2021-03-04'), "
                        "('Li', '2022-05-06'), ('Mo', '2023-07-08'), ('Sam', '2024-09-10')")},
        5);
    clsCollDesigns::ofDocument(*document)->getCurrentDesign()->setDoubleSided(true);
    clsPrinterSettings::ofDocument(*document)->setPrinterName(clsPrinter::pdfPrinterName());
    return document;
}

// The folder of the designs the walk saves, the same in every language, as
// the messages naming them are.
QString walkFilesFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

// The same card on the same table as the New Document wizard binds a
// database the user chose: its structure may be changed.
std::shared_ptr<clsDocument> ownDatabaseDocument()
{
    auto document = fiveCardholdersDocument();
    document->getZDOSession()->setStoredOrigin(false);
    document->getZDOSession()->synchronize(true);
    return document;
}

// The control of that name in a window; the walk fails without it.
template <class Control>
Control* child(QWidget* in, const char* name)
{
    auto* c = in->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_TRUE(c) << name;
    return c;
}

// The designer's dialogs as its menus open them over a card bound to five
// cardholders: Print with a printer type picked and then a queue chosen in
// its Print Options, Print with two copies of each record on both sides
// (20 pages to print), Page Setup, Select Template and Find Template with
// what it found, a 2D barcode's Dimensions page and the Layers window.
std::vector<std::pair<QString, std::function<QWidget*()>>> designerDialogStates(frmMain* main,
                                                                                const QString& refusingQueue)
{
    std::vector<std::pair<QString, std::function<QWidget*()>>> states;
    const auto menu = [main](const char* item) {
        return [main, item] {
            if (QAction* a = main->action(QString::fromLatin1(item)); a && a->isEnabled())
                a->trigger();
        };
    };
    // A card opened in a window of its own, the one the menus act on. Its
    // caption, which the titles show, is its name.
    const auto openCard = [main](std::shared_ptr<clsDocument> (*document)()) {
        return [main, document]() -> QWidget* {
            frmOUDoc* card = main->addDocumentWindow(*document(), true);
            if (!card)
                return nullptr;
            card->markSaved();
            modL10::setDoNotTranslate(card);
            modL10::setDoNotTranslate(card->parentWidget());
            return main->activeDocumentWindow() == card ? main : nullptr;
        };
    };
    states.push_back({QStringLiteral("bound card"), openCard(fiveCardholdersDocument)});
    const auto toOptions = [](frmPrint* print) {
        QTest::mouseClick(child<QPushButton>(print, "cmdPrintSetup"), Qt::LeftButton);
        return true;
    };
    // A type other than the one shown picked, then the queue chosen: the
    // type stays.
    states.push_back({QStringLiteral("print options type and queue"),
                      waitingChain(menu("mnuPrint"),
                                   {waitingFor<frmPrint>(toOptions), waitingFor<frmPrintOptions>([](frmPrintOptions* f) {
                                        auto* panel = f->findChild<jPrinterSettings*>();
                                        if (!panel)
                                            return false;
                                        QComboBox* types = child<QComboBox>(panel, "cboPrinterTypes");
                                        const int picked = types->currentIndex() == types->count() - 1 ? 0 : types->count() - 1;
                                        const QVariant type = types->itemData(picked);
                                        types->setCurrentIndex(picked);
                                        emit types->activated(picked);
                                        QComboBox* queues = child<QComboBox>(panel, "cboPrinterNames");
                                        const int queue = queues->findText(clsPrinter::pdfPrinterName());
                                        queues->setCurrentIndex(queue);
                                        emit queues->activated(queue);
                                        QApplication::processEvents();
                                        return queue >= 0 && types->currentData() == type;
                                    })})});
    // Both Sides chosen in Print Options and OK pressed, then two copies
    // typed: every copy of the five records is a card, the sides shown
    // beside the count.
    states.push_back({QStringLiteral("print two copies both sides"),
                      waitingChain(menu("mnuPrint"),
                                   {waitingFor<frmPrint>([](frmPrint* f) {
                                        whenDialogShows<frmPrintOptions>([](frmPrintOptions* o) {
                                            auto* panel = o->findChild<jPrinterSettings*>();
                                            if (panel)
                                                child<QComboBox>(panel, "cboPrintSide")->setCurrentIndex(2);
                                            if (auto* ok = o->findChild<QPushButton*>(QStringLiteral("cmdOK")))
                                                QTest::mouseClick(ok, Qt::LeftButton);
                                        });
                                        QTest::mouseClick(child<QPushButton>(f, "cmdPrintSetup"), Qt::LeftButton);
                                        // Its title names the card as the code composes it.
                                        modL10::setDoNotTranslate(f);
                                        f->activateWindow();
                                        QTest::qWaitForWindowActive(f, kWaitForDefaultMs);
                                        auto* copies = child<QSpinBox>(f, "jSpinText_Copies");
                                        copies->setFocus();
                                        copies->selectAll();
                                        QTest::keyClicks(copies, QStringLiteral("2"));
                                        QTest::keyClick(copies, Qt::Key_Tab);
                                        return child<QLabel>(f, "lblPages")->text() == QStringLiteral("10")
                                               && child<QLabel>(f, "txtPrintSide")->isVisible();
                                    })})});
    states.push_back({QStringLiteral("page setup"), waitingChain(menu("mnuPageSetup"), {waitingFor<frmPageSettings>()})});
    const auto toSelect = [](frmPageSettings* f) {
        QTest::mouseClick(f->cmdChangeTemplate, Qt::LeftButton);
        return true;
    };
    states.push_back({QStringLiteral("select template"),
                      waitingChain(menu("mnuPageSetup"),
                                   {waitingFor<frmPageSettings>(toSelect), waitingFor<frmSelectTemplate>()})});
    // Find Template searching for the templates one across: it lists them.
    states.push_back({QStringLiteral("find template results"),
                      waitingChain(menu("mnuPageSetup"),
                                   {waitingFor<frmPageSettings>(toSelect), waitingFor<frmSelectTemplate>([](frmSelectTemplate* f) {
                                        QTest::mouseClick(child<QPushButton>(f, "cmdFind"), Qt::LeftButton);
                                        return true;
                                    }),
                                    waitingFor<frmFindTemplate>([](frmFindTemplate* f) {
                                        QTest::mouseClick(f->chkLabelsAcross, Qt::LeftButton);
                                        QTest::mouseClick(f->cmdSearch, Qt::LeftButton);
                                        return f->lsvProductMap->topLevelItemCount() > 0;
                                    })})});
    // Add > 2D Barcode..., then its Dimensions page.
    states.push_back({QStringLiteral("2d barcode dimensions"),
                      waitingChain(menu("ObjectsBarcode2d"), {waitingFor<frmBarcode2d>([](frmBarcode2d* f) {
                                       const int page = f->SSTab1->indexOf(f->jDimensions1->parentWidget() == f->SSTab1
                                                                               ? f->jDimensions1
                                                                               : f->jDimensions1->parentWidget());
                                       f->SSTab1->setCurrentIndex(page);
                                       return page >= 0 && f->jDimensions1->isVisible();
                                   })})});
    // Database Setup over the card (File > Database Setup), closed by its
    // Close button after the windows opened from it.
    const auto inSetup = [menu](std::function<bool(frmDBSetup*)> act, std::vector<Waiting> then) {
        std::vector<Waiting> chain{waitingFor<frmDBSetup>(std::move(act), [](frmDBSetup* f) {
            QTest::mouseClick(f->cmdClose, Qt::LeftButton);
        })};
        for (Waiting& w : then)
            chain.push_back(std::move(w));
        return waitingChain(menu("mnuDBSetup"), std::move(chain));
    };
    const auto open = [](QAction* frmDBSetup::*item) {
        return [item](frmDBSetup* f) {
            QAction* a = f->*item;
            if (!a->isVisible() || !a->isEnabled())
                return false;
            a->trigger();
            return true;
        };
    };
    // Two records ticked in the spreadsheet view, as the Print dialog then
    // prints them.
    states.push_back({QStringLiteral("database setup ticks"), inSetup([](frmDBSetup* f) {
                          f->mnuSpreadsheetView->trigger();
                          clsRecordPageModel* list = f->jDBEditor1->listModel();
                          if (!list || list->rowCount() < 5)
                              return false;
                          list->setSelectedKeys({list->keyAt(2), list->keyAt(4)});
                          // Its title names the table as the code composes it.
                          modL10::setDoNotTranslate(f);
                          return true;
                      }, {})});
    // Its list names each table after its kind, in the language.
    states.push_back({QStringLiteral("linked table"),
                      inSetup(open(&frmDBSetup::mnuLinkedTable), {waitingFor<frmLinkedTable>([](frmLinkedTable* f) {
                                  auto* tables = child<QListWidget>(f, "lstSourceTable");
                                  if (!tables || tables->count() == 0)
                                      return false;
                                  modL10::setDoNotTranslate(tables);
                                  return tables->item(0)->text() ==
                                         modCaptionsCommon::getTableSourceKindLabel(0) + QStringLiteral("Holders");
                              })})});
    // Select Filter with a filter of its own, its first row on the date
    // column.
    states.push_back({QStringLiteral("filter on a date column"),
                      inSetup(open(&frmDBSetup::mnuSelectFilter),
                              {waitingFor<frmZDOSelectFilterChoice>([](frmZDOSelectFilterChoice* f) {
                                  QTest::mouseClick(f->optFilterObject, Qt::LeftButton);
                                  jCriteriaGrid* grid = f->dOZFilter1->msgFilterCriteria;
                                  grid->setFocus();
                                  grid->setCurrentCell(0, 1);
                                  QTest::keyClick(grid, Qt::Key_Return);
                                  auto* columns = qobject_cast<QComboBox*>(criteriaGridDriver::openEditor(grid));
                                  const int joined = columns ? columns->findText(QStringLiteral("Joined")) : -1;
                                  if (joined < 0)
                                      return false;
                                  columns->setCurrentIndex(joined);
                                  QTest::keyClick(columns, Qt::Key_Return);
                                  QApplication::processEvents();
                                  return grid->cellText(0, 1) == QStringLiteral("Joined");
                              })})});
    // A card bound to the five cardholders as the New Document wizard binds
    // a database the user chose (not read from a design file, whose
    // database opens read-only): File > Table Setup, the card's table
    // chosen and Modify pressed, then Field Setup's Add: the Add Column
    // dialog over the table's columns.
    states.push_back({QStringLiteral("card on its own database"), openCard(ownDatabaseDocument)});
    states.push_back({QStringLiteral("table setup add column"),
                      inSetup(open(&frmDBSetup::mnuTableSetup),
                              {waitingFor<frmZDOTableSetup>([](frmZDOTableSetup* f) {
                                   QListWidget* tables = f->dOZSchemaTableList1->lstTables;
                                   const QList<QListWidgetItem*> found =
                                       tables->findItems(QStringLiteral("Holders"), Qt::MatchExactly);
                                   if (found.size() != 1)
                                       return false;
                                   tables->setCurrentItem(found.front());
                                   QTest::mouseClick(f->dOZSchemaTableList1->cmdFieldStructure, Qt::LeftButton);
                                   return true;
                               }),
                               waitingFor<frmZDOFieldSetup>([](frmZDOFieldSetup* f) {
                                   if (f->msgColumns->rowCount() != 3 || !f->cmdAdd->isVisible())
                                       return false;
                                   QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
                                   return true;
                               }),
                               waitingFor<frmZDOAddFields>([](frmZDOAddFields* f) { return f->cmdAdd->isVisible(); })})});
    // A card bound to a text file: Database Setup's Text Format, the UTF-8
    // entry of its Character Set list chosen.
    states.push_back({QStringLiteral("text file card"), openCard(textFileDocument)});
    states.push_back({QStringLiteral("text format utf-8"),
                      inSetup(
                          [](frmDBSetup* f) {
                              if (!f->cmdTextFormat->isVisible())
                                  return false;
                              QTest::mouseClick(f->cmdTextFormat, Qt::LeftButton);
                              return true;
                          },
                          {waitingFor<frmZDODefineTextFormat>([](frmZDODefineTextFormat* f) {
                              const int utf8 = f->cboCharacterSet->findText(QStringLiteral("UTF-8"), Qt::MatchContains);
                              f->cboCharacterSet->setCurrentIndex(utf8);
                              return utf8 >= 0 && f->cboCharacterSet->isVisible();
                          })})});
    states.push_back({QStringLiteral("layers"), [main]() -> QWidget* {
                          if (frmLayers* shown = main->layersWindow(); shown && shown->isVisible())
                              return shown;
                          main->action(QStringLiteral("mnuLayersWindow"))->trigger();
                          QApplication::processEvents();
                          frmLayers* layers = main->layersWindow();
                          return layers && layers->isVisible() ? layers : nullptr;
                      }});
    // After the Layers window, the states of the designer's files.
    // The file dialog answered as a user answers it: the file's name typed
    // into its name box, then Enter.
    const auto typeFileName = [](frmCommonDialog* files, const QString& path) {
        QLineEdit* name = files->fileNameBox();
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    };
    // The active card saved with File > Save As under a new name.
    const auto saveActiveAs = [main, typeFileName](const QString& path) {
        whenDialogShows<frmCommonDialog>([typeFileName, path](frmCommonDialog* files) { typeFileName(files, path); });
        if (QAction* a = main->action(QStringLiteral("FileSaveAs")); a && a->isEnabled())
            a->trigger();
        QApplication::processEvents();
        return QFileInfo(path).isFile();
    };
    // The program's message boxes shown as a user meets them, for a state
    // whose window is one.
    const auto withBoxes = [](std::function<QWidget*()> reach) {
        return [reach]() -> QWidget* {
            modMessageBox::setService(std::make_shared<clsQtMessageBox>());
            QWidget* w = reach();
            modMessageBox::setService(nullptr);
            return w;
        };
    };
    // A box of that text, waiting in front of the program.
    const auto boxSaying = [](const QString& text, std::function<void(QMessageBox*)> answer = {}) {
        return Waiting{[text](QWidget* w) {
                           auto* box = qobject_cast<QMessageBox*>(w);
                           return box && box->text() == text;
                       },
                       [](QWidget*) { return true; },
                       [answer](QWidget* w) {
                           if (answer)
                               answer(static_cast<QMessageBox*>(w));
                       }};
    };
    // The card bound to a text file saved under a name, then another card
    // saved with Save As under that name: Yes to replacing the file, then
    // the message that it is open in another window of this program. Its OK
    // brings the file dialog back for another name, which is given up.
    states.push_back({QStringLiteral("save as onto an open design"), [menu, openCard, saveActiveAs, typeFileName,
                                                                    withBoxes, boxSaying]() -> QWidget* {
                          const QString held = walkFilesFolder() + QStringLiteral("/Guests.kvq");
                          QFile::remove(held);
                          if (!saveActiveAs(held))
                              return nullptr;
                          if (!openCard(fiveCardholdersDocument)())
                              return nullptr;
                          const QString told = modCatalogue::text(modMSGFile::key::fileOpenInThisProgram,
                                                                  {QDir::toNativeSeparators(held)});
                          return withBoxes(waitingChain(
                              menu("FileSaveAs"),
                              {waitingFor<frmCommonDialog>([held, typeFileName](frmCommonDialog* files) {
                                   typeFileName(files, held);
                                   return true;
                               }),
                               Waiting{[](QWidget* w) {
                                           auto* box = qobject_cast<QMessageBox*>(w);
                                           return box && box->button(QMessageBox::Yes);
                                       },
                                       [](QWidget* w) {
                                           QTest::mouseClick(static_cast<QMessageBox*>(w)->button(QMessageBox::Yes),
                                                             Qt::LeftButton);
                                           return true;
                                       },
                                       {}},
                               boxSaying(told, [](QMessageBox* box) {
                                   whenDialogShows<frmCommonDialog>([](frmCommonDialog* files) { files->reject(); });
                                   QTest::keyClick(box, Qt::Key_Return);
                               })}))();
                      }});
    // A recent file that is gone: a card saved, closed and its file taken
    // away, then the first of File's recent files chosen. Its message, then
    // the list without it.
    const QString goneName = QStringLiteral("Gone.kvq");
    states.push_back({QStringLiteral("recent file gone"), [main, menu, saveActiveAs, withBoxes, goneName]() -> QWidget* {
                          const QString gone = walkFilesFolder() + u'/' + goneName;
                          if (!main->addDocumentWindow(*fiveCardholdersDocument(), true) || !saveActiveAs(gone))
                              return nullptr;
                          main->activeDocumentWindow()->markSaved();
                          menu("FileClose")();
                          QApplication::processEvents();
                          QAction* first = main->action(QStringLiteral("mnuFilesRecent0"));
                          if (!QFile::remove(gone) || !first || !first->isVisible() || !first->text().endsWith(goneName))
                              return nullptr;
                          return withBoxes(waitingChain([first] { first->trigger(); }, {waitingFor<QMessageBox>()}))();
                      }});
    states.push_back({QStringLiteral("recent files after one gone"), [main, goneName]() -> QWidget* {
                          const auto user = modApp::getPrdUser();
                          QAction* first = main->action(QStringLiteral("mnuFilesRecent0"));
                          if (!user || !first || user->getRecentFiles().isEmpty())
                              return nullptr;
                          for (const QString& file : user->getRecentFiles())
                              if (file.endsWith(goneName))
                                  return nullptr;
                          return first->isVisible() && first->text().endsWith(QStringLiteral("Guests.kvq")) ? main : nullptr;
                      }});
    // File > New's wizard answered up to Create New Database (a database
    // of the user's own, a new one), New... pressed and a name it does not
    // take typed into the file dialog: its refusal, saying which names it
    // takes. The wizard is then cancelled.
    const auto click = [](QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
        return true;
    };
    states.push_back(
        {QStringLiteral("new database name refused"),
         withBoxes(waitingChain(
             menu("FileNew"),
             {waitingFor<frmWelcome>([click](frmWelcome* wizard) {
                  QRadioButton* const none = nullptr;
                  for (QRadioButton* answer : {none, none, none, wizard->optDSYes, wizard->optDBYes, wizard->optExistNo,
                                               wizard->optSampleNo}) {
                      if (answer)
                          click(answer);
                      click(child<QPushButton>(wizard, "cmdNext"));
                  }
                  if (wizard->currentPage() != frmWelcome::NewDatabase)
                      return false;
                  return click(child<QPushButton>(wizard, "cmdNewDatabase"));
              }),
              waitingFor<frmCommonDialog>([typeFileName](frmCommonDialog* files) {
                  typeFileName(files, walkFilesFolder() + QStringLiteral("/cards.txt"));
                  return true;
              }),
              boxSaying(modCatalogue::text(modMSGDB::key::newDatabaseNameRefused, {QStringLiteral("cards.txt")}))}))});
    // A card bound to the five cardholders printed with File > Print on a
    // queue that refuses jobs: the failed job's message over Print
    // Progress, then Print Progress under the message (its window found as
    // the message waits). Each print starts on a card of its own.
    if (!refusingQueue.isEmpty()) {
        const auto printRefused = [menu, openCard, withBoxes, refusingQueue](std::function<bool(QMessageBox*)> atMessage) {
            return [=]() -> QWidget* {
                if (!openCard(fiveCardholdersDocument)())
                    return nullptr;
                const QString failed = modCatalogue::text(modPrintTexts::key::printJobFailed, {QString()});
                return withBoxes(waitingChain(
                    menu("mnuPrint"),
                    {waitingFor<frmPrint>([refusingQueue](frmPrint* f) {
                         // Its title names the card as the code composes it.
                         modL10::setDoNotTranslate(f);
                         auto* printers = child<QComboBox>(f, "cboPrinter");
                         const int queue = printers->findText(refusingQueue);
                         if (queue < 0)
                             return false;
                         printers->setCurrentIndex(queue);
                         emit printers->activated(queue);
                         QTest::mouseClick(child<QPushButton>(f, "cmdPrint"), Qt::LeftButton);
                         return true;
                     }),
                     Waiting{[failed, refusingQueue](QWidget* w) {
                                 auto* box = qobject_cast<QMessageBox*>(w);
                                 return box && box->text().startsWith(failed) && box->text().contains(refusingQueue);
                             },
                             [atMessage](QWidget* w) { return atMessage(static_cast<QMessageBox*>(w)); },
                             {}}}))();
            };
        };
        states.push_back({QStringLiteral("print refused by the queue"), printRefused([](QMessageBox*) { return true; })});
        states.push_back({QStringLiteral("print progress under a refused job"), printRefused([](QMessageBox*) {
                              for (QWidget* top : QApplication::topLevelWidgets())
                                  if (auto* progress = qobject_cast<frmPrintProgress*>(top); progress && progress->isVisible())
                                      walkInside(progress);
                              return false;
                          })});
    }
    return states;
}

// The visitor desk as a user runs it, in the states its check-in page
// reaches only so: a visitor inside (Check Out offered), an alert and the
// notice of its cancelling in the messenger, the help for a visitor without
// a card, and the status line of a lost server. The designer is walked with
// each kind of object drawn and selected. Each state is checked in every
// language as the windows above are, its access keys pressed.
TEST_F(WindowLanguages, EveryStateOfTheProgramsAUserReachesPassesTheWalkInEveryLanguage)
{
    ASSERT_TRUE(QDir().mkpath(picturesFolder()));
    // A print queue of a scheduler of the test's own that refuses jobs (added
    // without being enabled); without a scheduler the designer's refused
    // print is not walked.
    printTest::SocketPrinter device;
    printTest::LocalScheduler scheduler;
    QString refusingQueue;
    if (scheduler.skipReason().empty() &&
        scheduler.lpadmin({QStringLiteral("-p"), QStringLiteral("FrontDesk"), QStringLiteral("-v"), device.uri(),
                           QStringLiteral("-m"), QStringLiteral("raw")})
            .isEmpty())
        refusingQueue = QStringLiteral("FrontDesk");
    QMap<QString, std::array<SeenState, 5>> seen;
    QStringList faults;
    QStringList clashes;
    // A card design bound to a database of its own (a People table), in the
    // started program's data folder, for a group's card design question.
    const auto boundDesign = [] {
        const QString folder = modFilePathsCommon::getAppDataFolder();
        runSql(folder + QStringLiteral("/people.db"),
               {QStringLiteral("CREATE TABLE IF NOT EXISTS People (Badge TEXT, Name TEXT)")});
        const QString path = folder + QStringLiteral("/people.kvq");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(badgeDocument(folder + QStringLiteral("/people.db"), QStringLiteral("People"))) <= 0)
            return QString();
        return path;
    };
    for (int32_t language = 0; language <= 4; ++language) {
        walkStates(QStringLiteral("Halvern"), language, modMainHalvern::registerProgram, [&]() -> States {
            frmHalvern* w = start();
            if (!w)
                return {};
            // The desk opens behind the banner (the company has no location
            // yet) at the size the work area has when it comes: its Check
            // In/Out page, built with the work area, needs no more room.
            const QSize behindBanner = w->minimumSizeHint();
            setUpLobbyDesk(
                w,
                {QStringLiteral("CREATE TABLE IF NOT EXISTS Visitors (CardID TEXT PRIMARY KEY, Visitor TEXT, Photo BLOB)"),
                 QStringLiteral("INSERT OR IGNORE INTO Visitors VALUES ('7', 'Ada', %1), ('8', 'Bob', %1), ('9', 'Cy', NULL)")
                     .arg(photoLiteral())},
                true);
            if (w->minimumSizeHint() != behindBanner)
                faults << QStringLiteral("Halvern in %1: behind the banner the window's smallest size is %2x%3, with the "
                                         "work area %4x%5")
                              .arg(modL10::getLanguageNameForCode(language))
                              .arg(behindBanner.width())
                              .arg(behindBanner.height())
                              .arg(w->minimumSizeHint().width())
                              .arg(w->minimumSizeHint().height());
            w->show();
            // The visitor checked in comes back: Check Out is the command.
            const auto inside = [w]() -> QWidget* {
                scan(w, QStringLiteral("7"));
                QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
                scan(w, QStringLiteral("7"));
                return w->cmdCheckOut->isDefault() ? w : nullptr;
            };
            // An alert on checking in, then the notice that the check-in
            // stopped when it is cancelled.
            const auto alert = [w]() -> QWidget* {
                QTest::mouseClick(w->cmdCancelCheckIn, Qt::LeftButton);
                clsAdminResAlert escort;
                escort.name = QStringLiteral("Escort");
                escort.header = QStringLiteral("Escort");
                escort.message = QStringLiteral("Escort");
                escort.showOnAction = 4;
                clsAdminResScope scope;
                scope.setCardSourceID(3);
                const auto resources = modVisitorStores::resources();
                if (!resources || !resources->addAlert(escort, {scope}))
                    return nullptr;
                scan(w, QStringLiteral("8"));
                QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
                return w->jHVMessenger1->isWaiting() ? w : nullptr;
            };
            const auto notice = [w]() -> QWidget* {
                QTest::mouseClick(w->jHVMessenger1->cmdCancel, Qt::LeftButton);
                return w->jHVMessenger1->isNoticeWaiting() ? w : nullptr;
            };
            // The status line as the desk shows it while its company's
            // server does not answer (the walk has no server to stop).
            // The help a visitor without a card opens on the scan screen.
            const auto cardHelp = [w]() -> QWidget* {
                QTest::mouseClick(w->jHVMessenger1->cmdAlertAck, Qt::LeftButton);
                QTest::mouseClick(w->jHVScanScreen1->jHLDoNotHaveACard, Qt::LeftButton);
                return w->jHVScanScreen1->areHintsShown() ? w : nullptr;
            };
            const auto outage = [w]() -> QWidget* {
                QTest::mouseClick(w->jHVScanScreen1->jHLDoNotHaveACard, Qt::LeftButton);
                auto* line = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
                if (!line)
                    return nullptr;
                const QString text = modCatalogue::text(modMSGReliability::key::databaseUnreachable,
                                                        {QStringLiteral("frontdesk"), QStringLiteral("db:5432")});
                line->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
                line->setText(text);
                line->setToolTip(text);
                line->show();
                return w;
            };
            States states = {{QStringLiteral("visitor inside"), inside},
                             {QStringLiteral("alert"), alert},
                             {QStringLiteral("notice"), notice},
                             {QStringLiteral("card help"), cardHelp},
                             {QStringLiteral("server lost"), outage}};
            for (const auto& state : deskTabStates(w, faults, modL10::getLanguageNameForCode(language)))
                states.push_back(state);
            for (const auto& state : companySetupStates(
                     w, {QStringLiteral("groups"), QStringLiteral("locations"), QStringLiteral("logs"),
                         QStringLiteral("scan screen"), QStringLiteral("equipment tag"), QStringLiteral("equipment"),
                         QStringLiteral("security policy"), QStringLiteral("e-mail"), QStringLiteral("watch list")},
                     {{QStringLiteral("general"), frmCardholderGroup::GeneralTab},
                      {QStringLiteral("key fields"), frmCardholderGroup::KeyFieldsTab},
                      {QStringLiteral("report fields"), frmCardholderGroup::ReportFieldsTab},
                      {QStringLiteral("access rules"), frmCardholderGroup::AccessRulesTab},
                      {QStringLiteral("alerts"), frmCardholderGroup::AlertsTab},
                      {QStringLiteral("permission"), frmCardholderGroup::PermissionTab},
                      {QStringLiteral("data lookup"), frmCardholderGroup::LookupTab}},
                     boundDesign()))
                states.push_back(state);
            // Database Setup over the company's watch list, as Tools > Manage
            // Watch List makes it with its Watch List Settings (shown beside
            // the desk instead of waiting in front of it): the list's records
            // shown, then a record being added to it.
            const auto watchList = std::make_shared<QPointer<frmDBSetup>>();
            const auto watched = [w, watchList, &faults, language]() -> QWidget* {
                const QString file = modFilePathsCommon::getAppDataFolder() + QStringLiteral("/watch.db");
                runSql(file, {QStringLiteral("CREATE TABLE IF NOT EXISTS Banned (Seq INTEGER PRIMARY KEY, Given TEXT, "
                                             "Family TEXT)"),
                              QStringLiteral("INSERT OR IGNORE INTO Banned VALUES (1, 'Eve', 'Mallory'), "
                                             "(2, 'Oscar', 'Trudy')")});
                if (!watchBannedList(file) || !w->mnuToolsManageWatchList->isVisible() ||
                    !w->mnuToolsManageWatchList->isEnabled())
                    return nullptr;
                *watchList = modDialogs::makeManageWatchListWindow(true, w);
                frmDBSetup* f = watchList->data();
                if (!f)
                    return nullptr;
                f->setAttribute(Qt::WA_DeleteOnClose);
                f->show();
                // Its title names the list's table as the code composes it.
                if (!f->windowTitle().endsWith(QStringLiteral(" Banned]")))
                    faults << QStringLiteral("Halvern watch list records in %1: the title \"%2\" does not name the table")
                                  .arg(modL10::getLanguageNameForCode(language), f->windowTitle());
                modL10::setDoNotTranslate(f);
                clsKeyedTable* rows = f->jDBEditor1->table();
                return f->cmdWatchListSettings->isVisible() && rows && rows->rowCount() == 2 ? f : nullptr;
            };
            const auto watchAdding = [watchList]() -> QWidget* {
                frmDBSetup* f = watchList->data();
                if (!f)
                    return nullptr;
                f->mnuNewRecord->trigger();
                return f->jDBEditor1->getRecordAction() == jDBEditor::ActionAdd ? f : nullptr;
            };
            states.push_back({QStringLiteral("watch list records"), watched});
            states.push_back({QStringLiteral("watch list record added"), watchAdding});
            // The watch list's window is closed, its new record given up, as
            // its user ends it before turning to the desk's own dialogs.
            const auto closeWatchList = [watchList] {
                if (frmDBSetup* f = watchList->data()) {
                    QTest::mouseClick(f->jDBEditor1->cmdCancel, Qt::LeftButton);
                    f->close();
                    QApplication::processEvents();
                }
            };
            for (const auto& state : deskDialogStates(w, closeWatchList))
                states.push_back(state);
            return states;
        }, seen, faults, clashes);
        walkStates(QStringLiteral("Tessary"), language, modMainTessarySuite::registerProgram, [&]() -> States {
            modMainTessarySuite::setCommandLine({QStringLiteral("/operator")});
            modMainCommon::ShellServices services;
            services.showSplashScreen = [] {};
            modMainCommon::setShellServices(std::move(services));
            modMainTessarySuite::registerProgram();
            if (!modMainCommon::Main())
                return {};
            auto* w = qobject_cast<frmOperator*>(modMainCommon::mainWindow());
            const auto resources = modVisitorStores::resources();
            if (!w || !resources)
                return {};
            const QString staff = modFilePathsCommon::getAppDataFolder() + QStringLiteral("/staff.db");
            QStringList rows;
            for (int id = 1; id <= 20; ++id)
                rows << QStringLiteral("(%1, 'C%2', 'Ann', 'Lee%1', X'89504E47')").arg(id).arg(1000 + id);
            // The columns are named unlike any text of the program: they
            // are data, shown as they stand in every language.
            runSql(staff, {QStringLiteral("CREATE TABLE Cardholders (Seq INTEGER PRIMARY KEY, CardID TEXT, First TEXT, "
                                          "Last TEXT, Photo BLOB)"),
                           QStringLiteral("INSERT INTO Cardholders VALUES ") + rows.join(QLatin1Char(','))});
            int32_t location = 0;
            int32_t group = 0;
            if (!resources->addLocation(QStringLiteral("Front Desk"), QString(), location) ||
                !modApp::getRegistryDB()->getDBIApp()->writeLocationID(location) ||
                !resources->addCardSource(QStringLiteral("Staff"),
                                          clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), {}, {})
                                              .toUtf8(),
                                          badgeDocument(staff, QStringLiteral("Cardholders")), {-1}, group))
                return {};
            w->reloadForm();
            w->show();
            States states = operatorStates(w);
            for (const auto& state : companySetupStates(
                     w, {QStringLiteral("groups"), QStringLiteral("locations"), QStringLiteral("logs"),
                         QStringLiteral("security policy")},
                     {{QStringLiteral("general"), frmCardholderGroup::GeneralTab},
                      {QStringLiteral("key fields"), frmCardholderGroup::KeyFieldsTab},
                      {QStringLiteral("report fields"), frmCardholderGroup::ReportFieldsTab},
                      {QStringLiteral("permission"), frmCardholderGroup::PermissionTab}},
                     boundDesign()))
                states.push_back(state);
            return states;
        }, seen, faults, clashes);
        walkStates(QStringLiteral("Tessary designer"), language, modMainTessarySuite::registerProgram, [&]() -> States {
            modMainTessarySuite::registerProgram();
            designReadyCompany::readyBeforeMainWindow();
            if (!modMainCommon::Main())
                return {};
            frmMain* main = frmMain::instance();
            if (!main || main->isBannerShown())
                return {};
            // The location's preferences, read as the terminal was put
            // there, show the tip and the welcome again at the first
            // activation; they were walked on their own.
            modApp::getPrdLocal()->getOptionsShowDialogs()->setShowTipsDialog(false);
            modApp::getPrdLocal()->getOptionsShowDialogs()->setShowWelcomeDialog(false);
            clsDocument card;
            modDesignerFiles::makeBlankCard(card);
            frmOUDoc* window = main->addDocumentWindow(card, true);
            if (!window)
                return {};
            // The card's caption, which the titles show, is its name.
            modL10::setDoNotTranslate(window);
            modL10::setDoNotTranslate(window->parentWidget());
            modL10::setDoNotTranslate(main);
            main->show();
            States states = designerStates(main);
            for (const auto& state : designerDialogStates(main, refusingQueue))
                states.push_back(state);
            return states;
        }, seen, faults, clashes);
    }
    TextFaults texts;
    texts.data = {QStringLiteral("Halvern"), QStringLiteral("Lobby"), QStringLiteral("Visitors"),
                  QStringLiteral("Laptop 3"), QStringLiteral("Everything"), QStringLiteral("Tessary"),
                  QStringLiteral("Front Desk"), QStringLiteral("Staff"), QStringLiteral("Banned"),
                  QStringLiteral("Seq"), QStringLiteral("Given"), QStringLiteral("Family")};
    QStringList english;
    for (auto s = seen.cbegin(); s != seen.cend(); ++s)
        for (int32_t language = 1; language <= 4; ++language) {
            texts.compare(s.key(), (*s)[0].shown, (*s)[static_cast<size_t>(language)].shown, language);
            english << keptInEnglish(s.key(), (*s)[0].kept, (*s)[static_cast<size_t>(language)].kept, language);
        }
    texts.expectNone();
    EXPECT_TRUE(english.isEmpty()) << "Set by the code in English:\n" << english.join('\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_TRUE(clashes.isEmpty()) << "Access keys shared:\n" << clashes.join('\n').toStdString();
}

} // namespace
