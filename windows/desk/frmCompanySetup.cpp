/*
 * Runs the company-wide setup: a category list beside a stack of pages, with the shown page's note
 * above it. The constructor builds all the pages, lists the categories, translates the form and
 * only then fills the pages and sizes the window. A change of category goes through
 * showCategoryRow, which can refuse to leave the mail page and stores or refreshes what other
 * pages depend on. Close, Escape and the close box all end in cmdClose_Click, which validates,
 * stores and accepts, so there is no way to discard edits. List rows and stack indexes differ;
 * each row carries its page's stack index as user data.
 */
#include "windows/desk/frmCompanySetup.h"

#include "widgets/lists/clsFocusFramedRows.h"

#include "windows/equipment/jAdminResEquipmentList.h"
#include "widgets/lists/jItemDescList.h"
#include "windows/equipment/jEquipmentTagOptions.h"
#include "widgets/fields/jVFSerialNumber.h"
#include "windows/equipment/modEquipmentDesk.h"

#include "visitor/settings/clsOptionsHVGlobal.h"

#include "windows/launcher/modWindowDialogs.h"
#include "dialogs/preferences/jSecurityPolicy.h"
#include "shell/preferences/clsSecurityPolicy.h"
#include "windows/admin/jAdminResCardSourceList.h"
#include "windows/admin/jAdminResLocationList.h"
#include "windows/desk/frmCardholderGroup.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/clsRegistryDBIApp.h"
#include "windows/scan/jAdminScanScreenLayout.h"
#include "windows/desk/modCardholderFiles.h"
#include "data/session/clsZDOSession.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "visitor/company/clsWatchListSettings.h"
#include "windows/desk/jWatchListSettings.h"
#include "visitor/mail/jSmtpMail.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/company/modCompanyResources.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "core/helpers/clsMousePointer.h"
#include "shell/help/modHelp.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "texts/infMessageBox.h"
#include "visitor/company/modCompanyRights.h"
#include "texts/modCLShare.h"
#include "visitor/store/modVisitorStores.h"
#include "widgets/kit/clsDialogButtons.h"

#include <algorithm>

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Word wrap makes the label's height depend on its width, which is why sizeForLargestPage measures
// heights only after the width is settled.
QLabel* note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The location this terminal is assigned to; 0 when none.
int32_t terminalLocationID()
{
    // The registry store and its application part may each be null. Both cases give 0, the same
    // answer as a terminal without a location, so the caller needs no test of its own.
    const auto registry = modApp::getRegistryDB();
    const auto app = registry ? registry->getDBIApp() : nullptr;
    return app ? app->readLocationID() : 0;
}

// The cardholder group this terminal works with (the one its desk chose
// last); 0 when none.
int32_t terminalCardholderGroupID()
{
    const auto local = modApp::getPrdLocal();
    if (!local)
        return 0;
    // The current choice counts only when it is above 0: with a current ID of 0 and a last one of
    // 7, this test fails and 7 is returned below.
    if (const auto options = local->getOptionsHVLocal(); options && options->getCurrentCardsourceID() > 0)
        return options->getCurrentCardsourceID();
    return local->getLastCardSourceID();
}


} // namespace

frmCompanySetup::frmCompanySetup(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCompanySetup"));
    setWindowTitle(QStringLiteral("Company Setup"));
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    lsvCategories = new QListWidget(this);
    lsvCategories->setObjectName(QStringLiteral("lsvCategories"));
    lsvCategories->setItemDelegate(new clsFocusFramedRows(lsvCategories));
    // As wide as its longest category in the language shown.
    lsvCategories->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    lsvCategories->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed takes the size hint as the width, and the hint follows the rows, so the list never
    // stretches. Spare width goes to the pages, which are added to the row with a stretch of 1.
    lsvCategories->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    body->addWidget(lsvCategories);
    auto* right = new QVBoxLayout;
    stkCategories = new QStackedWidget(this);

    // The first three pages must go into the stack in this order, because addCategories finds them
    // again as widgets 0, 1 and 2. The later pages are looked up through their own members.
    auto* groups = new QWidget;
    auto* groupsLayout = new QVBoxLayout(groups);
    jarcslGroups = new jAdminResCardSourceList(groups);
    jarcslGroups->setObjectName(QStringLiteral("jarcslGroups"));
    groupsLayout->addWidget(jarcslGroups, 1);
    stkCategories->addWidget(groups);

    auto* locations = new QWidget;
    auto* locationsLayout = new QVBoxLayout(locations);
    jarllLocations = new jAdminResLocationList(locations);
    jarllLocations->setObjectName(QStringLiteral("jarllLocations"));
    locationsLayout->addWidget(jarllLocations, 1);
    stkCategories->addWidget(locations);

    auto* logs = new QWidget;
    auto* logsLayout = new QVBoxLayout(logs);
    auto* fraCull = new QGroupBox(QStringLiteral("Automatic Log Deletion"), logs);
    fraCull->setObjectName(QStringLiteral("fraCull"));
    auto* cull = new QGridLayout(fraCull);
    chkLogCullByAge = new QCheckBox(QStringLiteral("&Delete log entries after"), fraCull);
    chkLogCullByAge->setObjectName(QStringLiteral("chkLogCullByAge"));
    jstLogCullMaxAge = new QSpinBox(fraCull);
    jstLogCullMaxAge->setObjectName(QStringLiteral("jstLogCullMaxAge"));
    // The range has to come before the value: setValue clamps, and a new QSpinBox stops at 99, so
    // 1000 would become 99. The same holds for the entry limit below. Both starting values stand
    // only when there are no stored options for showCullOptions to load.
    jstLogCullMaxAge->setRange(0, 36500);
    jstLogCullMaxAge->setValue(1000);
    chkLogCullByTotalEntries = new QCheckBox(QStringLiteral("&Maximum log entries"), fraCull);
    chkLogCullByTotalEntries->setObjectName(QStringLiteral("chkLogCullByTotalEntries"));
    jstLogCullMaxEntries = new QSpinBox(fraCull);
    jstLogCullMaxEntries->setObjectName(QStringLiteral("jstLogCullMaxEntries"));
    jstLogCullMaxEntries->setRange(0, 1000000000);
    jstLogCullMaxEntries->setValue(10000);
    cull->addWidget(chkLogCullByAge, 0, 0);
    cull->addWidget(jstLogCullMaxAge, 0, 1);
    cull->addWidget(new QLabel(QStringLiteral("days"), fraCull), 0, 2);
    cull->addWidget(chkLogCullByTotalEntries, 1, 0);
    cull->addWidget(jstLogCullMaxEntries, 1, 1);
    cmdCullLogs = new QPushButton(QStringLiteral("&Clean Up Logs Now..."), fraCull);
    cmdCullLogs->setObjectName(QStringLiteral("cmdCullLogs"));
    cull->addWidget(cmdCullLogs, 2, 0, 1, 3, Qt::AlignLeft);
    lblCullLogsCaption = note(modCaptionsCommon::getMessageLogsCleanedUpOnClose(), fraCull);
    lblCullLogsCaption->setObjectName(QStringLiteral("lblCullLogsCaption"));
    modL10::setDoNotTranslate(lblCullLogsCaption);
    // Spans all four columns, including the stretching fourth one, so the text wraps at the full
    // width of the box instead of at the width of the fields.
    cull->addWidget(lblCullLogsCaption, 3, 0, 1, 4);
    cull->setColumnStretch(3, 1);
    // Both check boxes start unchecked and toggled fires only on a change, so the fields are
    // disabled by hand to match.
    jstLogCullMaxAge->setEnabled(false);
    jstLogCullMaxEntries->setEnabled(false);
    connect(chkLogCullByAge, &QCheckBox::toggled, this, &frmCompanySetup::chkLogCullByAge_Click);
    connect(chkLogCullByTotalEntries, &QCheckBox::toggled, this, &frmCompanySetup::chkLogCullByTotalEntries_Click);
    logsLayout->addWidget(fraCull);
    cmdReportFields = new QPushButton(QStringLiteral("R&eport Fields..."), logs);
    cmdReportFields->setObjectName(QStringLiteral("cmdReportFields"));
    connect(cmdReportFields, &QPushButton::clicked, this, [this] { modDialogs::showReportFieldsDialog(this); });
    logsLayout->addWidget(cmdReportFields, 0, Qt::AlignLeft);
    logsLayout->addStretch(1);
    stkCategories->addWidget(logs);

    jWatchListSettings1 = new jWatchListSettings;
    // This and the next two members point at the control's own widgets, so they are valid only as
    // long as jWatchListSettings1 is.
    chkEnableWatchList = jWatchListSettings1->chkEnableWatchList;
    txtWatchListFile = jWatchListSettings1->txtWatchListFile;
    cmdWatchListSource = jWatchListSettings1->cmdWatchListSource;
    stkCategories->addWidget(jWatchListSettings1);
    ctlSmtpMail = new jSmtpMail;
    stkCategories->addWidget(ctlSmtpMail);
    jSecurityPolicy1 = new jSecurityPolicy;
    jSecurityPolicy1->setObjectName(QStringLiteral("jSecurityPolicy1"));
    stkCategories->addWidget(jSecurityPolicy1);
    ctlEquipmentTags = new jEquipmentTagOptions;
    stkCategories->addWidget(ctlEquipmentTags);
    ctlEquipment = new jAdminResEquipmentList;
    stkCategories->addWidget(ctlEquipment);
    ctlScanScreenLayout = new jAdminScanScreenLayout;
    stkCategories->addWidget(ctlScanScreenLayout);
    // Called once all the pages are in the stack, since it records their stack indexes, and before
    // the stack joins this layout, so that the notes stand above the pages.
    addCategories(right);
    right->addWidget(stkCategories, 1);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);

    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdClose = dialogButtons.close();
    // Close is the dialog's one answer, so Enter is Close wherever the focus
    // is but on a button: with no default of its own the dialog would take
    // the first button after the category list (the groups page's Add),
    // and Enter in a list would open a new cardholder group.
    cmdClose->setDefault(true);
    cmdHelp = dialogButtons.help();
    // With auto-default off, Help does not become the default button when the focus reaches it,
    // and Close keeps that role.
    cmdHelp->setAutoDefault(false);
    QHBoxLayout* buttons = dialogButtons.row();
    layout->addLayout(buttons);

    connect(lsvCategories, &QListWidget::currentRowChanged, this, [this](int row) { showCategoryRow(row); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    connect(cmdCullLogs, &QPushButton::clicked, this, &frmCompanySetup::cmdCullLogs_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmCompanySetup::cmdClose_Click);
    lsvCategories->setCurrentRow(0);
    // Row 0 is the groups page, which the stack already shows, so nothing is stored or refreshed
    // here. The call makes sure its note appears whether or not setCurrentRow sent a signal.
    showCategoryRow(0);
    // Has to come after the widgets exist and the notes are marked as not to be translated, and
    // before the sizing at the end, which measures the texts in the language shown.
    modL10::localizeForm(this);
    jarcslGroups->initializeUI(terminalCardholderGroupID());
    jarllLocations->initializeUI(terminalLocationID());
    if (auto settings = watchList())
        jWatchListSettings1->intializeControl(settings);
    showCullOptions();
    if (const auto global = modApp::getPrdGlobal()) {
        ctlSmtpMail->initializeUI(modVisitorStores::smtpMail().get());
        // The page gets a policy object of the dialog's own, filled from the held one, and
        // cmdClose_Click hands the result back. Without preferences or a held policy m_policy
        // stays null: the page is disabled and Close writes no policy.
        if (const auto held = global->getSecurityPolicy()) {
            m_policy = std::make_shared<clsSecurityPolicy>();
            m_policy->assignObject(held.get());
        }
    }
    jSecurityPolicy1->setSecurityPolicy(m_policy);
    jSecurityPolicy1->setEnabled(m_policy != nullptr);
    showSerialAssetTag();
    ctlEquipment->initializeUI(0);
    if (auto options = visitorOptions())
        ctlScanScreenLayout->initializeUI(options);
    else
        ctlScanScreenLayout->setEnabled(false);
    sizeForLargestPage();
}

void frmCompanySetup::sizeForLargestPage()
{
    // Once, with every page filled and in the language shown: as wide as
    // the widest page needs (at least the usual width), and as tall as the
    // tallest page takes with its note wrapped at that width. Moving from
    // page to page then never asks the window for more room, so it keeps
    // the size it opened with.
    ensurePolished();
    QLayout* whole = layout();
    const int showing = stkCategories->currentIndex();
    int width = 640;
    int height = 420;
    // The first pass only settles the width: pages needing 600, 820 and 700 give 640, 820 and 820.
    // The second takes every height at 820. In a single pass the first page would be measured at
    // 640, where its note may wrap onto more lines and make the window taller than needed.
    for (int pass = 0; pass < 2; ++pass)
        for (int row = 0; row < lsvCategories->count(); ++row) {
            // Goes through showPage and not the list's current row, so that none of
            // showCategoryRow's checks and storing run while measuring. Pages without a row are
            // never shown and do not count.
            showPage(lsvCategories->item(row)->data(Qt::UserRole).toInt());
            // Every nested layout asked afresh, as the page and note now shown.
            whole->invalidate();
            whole->activate();
            const QSize least = whole->totalMinimumSize();
            // The widest page first, then each page's height at that width.
            width = std::max(width, least.width());
            if (pass == 1)
                height = std::max({height, least.height(), whole->totalHeightForWidth(width)});
        }
    // Returns to the page that was showing before the measuring. The layout is invalidated once
    // more because its cached sizes belong to the last page measured.
    showPage(showing);
    whole->invalidate();
    resize(width, height);
}

// May be null, so each caller tests it: the cull fields then keep their starting values, the scan
// layout page is disabled and Close skips these options.
std::shared_ptr<clsOptionsHVGlobal> frmCompanySetup::visitorOptions() const
{
    return modVisitorStores::optionsHVGlobal();
}

void frmCompanySetup::showCullOptions()
{
    const auto options = visitorOptions();
    if (!options)
        return;
    chkLogCullByAge->setChecked(options->getCullLogsByAge());
    chkLogCullByTotalEntries->setChecked(options->getCullLogsByTotalEntries());
    jstLogCullMaxAge->setValue(options->getCullLogsMaxAge());
    jstLogCullMaxEntries->setValue(options->getCullLogsMaxEntries());
    // Set directly because setChecked sends toggled only when the state changes; a stored value
    // equal to the box's present state would call no slot.
    jstLogCullMaxAge->setEnabled(chkLogCullByAge->isChecked());
    jstLogCullMaxEntries->setEnabled(chkLogCullByTotalEntries->isChecked());
}

std::shared_ptr<clsWatchListSettings> frmCompanySetup::watchList() const
{
    return modVisitorStores::watchListSettings();
}

// All four checks come before the first write below, so input refused here leaves the dialog open
// with none of those writes done.
void frmCompanySetup::cmdClose_Click()
{
    // Locations first, then cardholder groups, the equipment ID tag and the
    // e-mail settings; the first that fails is shown (when it is listed).
    const std::pair<bool (*)(frmCompanySetup*), QWidget*> checks[] = {
        {[](frmCompanySetup* d) { return d->jarllLocations->isInputValid(); }, m_locationsPage},
        {[](frmCompanySetup* d) { return d->jarcslGroups->isInputValid(); }, m_groupsPage},
        {[](frmCompanySetup* d) { return d->ctlEquipmentTags->isInputValid(); }, ctlEquipmentTags},
        {[](frmCompanySetup* d) { return d->ctlSmtpMail->isInputValid(); }, ctlSmtpMail},
    };
    for (const auto& [valid, page] : checks)
        if (!valid(this)) {
            // A page that is not listed is checked all the same; categoryRow then gives -1 and the
            // dialog stays open on the category it has. Otherwise the jump runs showCategoryRow,
            // with whatever leaving the present page entails.
            if (const int row = categoryRow(page); row >= 0)
                lsvCategories->setCurrentRow(row);
            return;
        }
    // The same two routines serve leaving their pages. A tag stored then equals m_tagShown and is
    // not written again, while the mail settings are written once more.
    storeSerialAssetTag();
    storeSmtpSettings();
    // The condition covers both m_policy and the right to edit it; if either is missing the
    // pointer is null and the company's policy is left as it is.
    if (const auto global = modApp::getPrdGlobal()) {
        // The policy is the built-in administrators' alone, whoever closes.
        if (const auto policy = m_policy && mayEditSecurityPolicy() ? jSecurityPolicy1->getSecurityPolicy() : nullptr)
            global->setMember(clsAdminPrdGlobal::SecurityPolicy, policy.get());
    }
    if (auto options = visitorOptions()) {
        ctlScanScreenLayout->getOptions(options);
        options->setCullLogsByAge(chkLogCullByAge->isChecked());
        options->setCullLogsByTotalEntries(chkLogCullByTotalEntries->isChecked());
        // The limits are stored even while their boxes are off, so a number set earlier is still
        // there when the limit is switched on again.
        options->setCullLogsMaxAge(jstLogCullMaxAge->value());
        options->setCullLogsMaxEntries(jstLogCullMaxEntries->value());
    }
    if (const auto settings = watchList())
        settings->assignObject(*jWatchListSettings1->getWatchListSettings());
    // Must be accept: reject is overridden to call this method, so ending with reject would
    // recurse.
    accept();
}

// The baseline in m_tagShown is read back from the control after filling it, not taken from the
// stored tag. Whatever the control changes in the text while loading is thus not mistaken for an
// edit.
void frmCompanySetup::showSerialAssetTag()
{
    ctlEquipmentTags->initializeUI(modEquipmentDesk::companyTagGenerator().get());
    m_tagShown = ctlEquipmentTags->getSerialAssetTag()->writeObject();
}

void frmCompanySetup::storeSerialAssetTag()
{
    const auto tag = ctlEquipmentTags->getSerialAssetTag();
    const QString block = tag->writeObject();
    // An unedited tag must not be written, because the Equipment page may have moved the sequence
    // on. If this page was filled at 100 and the company's sequence has since reached 103, storing
    // the shown tag would set it back to 100.
    if (block == m_tagShown)
        return;
    if (const auto global = modApp::getPrdGlobal()) {
        global->setMember(clsAdminPrdGlobal::SerialAssetTag, tag.get());
        // The baseline moves only along with a write. Without preferences it stays old, so the tag
        // still counts as unstored and the next call tries again.
        m_tagShown = block;
    }
}

// Writes on every call without comparing, unlike the tag. Both callers have validated the control
// first: showCategoryRow does not let an invalid mail page go, and Close runs its checks before
// storing.
void frmCompanySetup::storeSmtpSettings()
{
    if (const auto global = modApp::getPrdGlobal()) {
        const auto mail = ctlSmtpMail->getSmtpSettings();
        global->setMember(clsAdminPrdGlobal::SmtpSettings, mail.get());
        ctlSmtpMail->keepPassword();
    }
}

// The base class's reject is not called, as it would hide the dialog even when a check fails. A
// dialog closed with Escape therefore reports Accepted, like one closed with the button.
void frmCompanySetup::reject()
{
    // The close box (and Escape) close as Close does: validated and stored.
    cmdClose_Click();
}

// Asked twice, when the categories are listed and again when Close stores, so the right in force
// at closing decides whether the policy is written.
bool frmCompanySetup::mayEditSecurityPolicy()
{
    return modCompanyRights::isAllowed(modCompanyRights::Right::SecurityPolicy);
}

void frmCompanySetup::addCategories(QVBoxLayout* notes)
{
    m_groupsPage = stkCategories->widget(0);
    m_locationsPage = stkCategories->widget(1);
    QWidget* logsPage = stkCategories->widget(2);
    const bool visitor = modProductBuildCommon::isVisitorBuild();
    struct Category {
        QString text;
        QWidget* page;
        bool listed;
        const char* noteName;
        QString note;
    };
    const Category categories[] = {
        {QStringLiteral("Cardholder Groups"), m_groupsPage, true, "lblCardholderGroupsSetupNote",
         modCaptionsCommon::getMessageCardholderGroupsHelp()},
        {QStringLiteral("Locations"), m_locationsPage, true, "lblLocationsSetupNote",
         modCaptionsCommon::getMessageLocationsHelp()},
        {QStringLiteral("Logs And Reports"), logsPage, true, "lblLogFieldCaptionsNote",
         modCaptionsCommon::getMessageAdditionalReportFieldsHelp()},
        {QStringLiteral("Scan Screen Layout"), ctlScanScreenLayout, visitor, "lblScanScreenLayoutNote",
         modCaptionsCommon::getMessageCheckInOutScreenHelp()},
        {QStringLiteral("Equipment ID Tag"), ctlEquipmentTags, visitor, "lblEquipmentIDTagSetupNote",
         modCaptionsCommon::getMessageEquipmentIDTagHelp()},
        {QStringLiteral("Equipment"), ctlEquipment, visitor, nullptr, QString()},
        {QStringLiteral("Security Policy"), jSecurityPolicy1, mayEditSecurityPolicy(), "lblSecurityPolicySetupNote",
         modCaptionsCommon::getMessageSecurityPolicyHelp()},
        {QStringLiteral("E-mail Notifications"), ctlSmtpMail, visitor, "lblEmailNotificationSetupNote",
         modCaptionsCommon::getMessageEmailNotificationsHelp()},
        {QStringLiteral("Watch List"), jWatchListSettings1, visitor, "lblWatchListSetupNote",
         modCaptionsCommon::getMessageWatchListHelp()},
    };
    for (const Category& c : categories) {
        if (c.noteName) {
            QLabel* label = note(c.note, this);
            label->setObjectName(QString::fromLatin1(c.noteName));
            modL10::setDoNotTranslate(label);
            // Hidden at once, or all the notes would stand one below the other; showPage reveals
            // the one that belongs to the page.
            label->hide();
            notes->addWidget(label);
            m_notes.insert(c.page, label);
        }
        // Only the row is left out. The page stays in the stack and its note in m_notes, so the
        // code that fills and checks the pages need not know which are listed.
        if (!c.listed)
            continue;
        auto* item = new QListWidgetItem(c.text, lsvCategories);
        // Rows follow the order of the array above, not of the stack: in a visitor build Scan
        // Screen Layout is row 3 but stack page 8. Anything that starts from a row has to read
        // this value.
        item->setData(Qt::UserRole, stkCategories->indexOf(c.page));
    }
}

// The reverse of the index stored in each item. A page outside the stack has index -1, which no
// row carries, so it ends in -1 just like an unlisted page.
int frmCompanySetup::categoryRow(const QWidget* page) const
{
    const int index = stkCategories->indexOf(const_cast<QWidget*>(page));
    for (int row = 0; row < lsvCategories->count(); ++row)
        if (lsvCategories->item(row)->data(Qt::UserRole).toInt() == index)
            return row;
    return -1;
}

void frmCompanySetup::showCategoryRow(int row)
{
    const QListWidgetItem* item = lsvCategories->item(row);
    // A row of -1, when the list has no current row, gives a null item. The flag stops the nested
    // call made while the row is being set back below.
    if (!item || m_changingCategory)
        return;
    const int page = item->data(Qt::UserRole).toInt();
    QWidget* leaving = stkCategories->currentWidget();
    QWidget* entering = stkCategories->widget(page);
    // E-mail settings that cannot work keep their category until mended
    // (the control says what is missing).
    if (leaving == ctlSmtpMail && entering != ctlSmtpMail && !ctlSmtpMail->isInputValid()) {
        // The list has already moved its highlight although the stack has not. Putting the row
        // back sends currentRowChanged and enters this method again, and the flag makes that inner
        // call return at once.
        m_changingCategory = true;
        lsvCategories->setCurrentRow(categoryRow(ctlSmtpMail));
        m_changingCategory = false;
        return;
    }
    // What the other pages use is the company's from the moment its page
    // is left: the Equipment page proposes tags by the sequence set here (a
    // sequence that cannot be read waits for Close, which refuses it), and
    // an e-mail alert set up for a cardholder group finds the mail on.
    if (leaving != entering) {
        // Storing what is left comes before refreshing what is entered, so a move straight from
        // the tag page to Equipment fills the latter with the new sequence already stored.
        if (leaving == ctlEquipmentTags && ctlEquipmentTags->jvfsnTagSequence->getErrorMessage().isEmpty())
            storeSerialAssetTag();
        else if (leaving == ctlSmtpMail)
            storeSmtpSettings();
        // The sequence as the Equipment page may have moved it on (a
        // sequence typed here that could not be stored stays as typed).
        if (entering == ctlEquipmentTags && ctlEquipmentTags->getSerialAssetTag()->writeObject() == m_tagShown)
            showSerialAssetTag();
        // The items as the store holds them now: deleting a location on its
        // page may have moved or deleted them, and an item edited here is
        // written back whole, its location too.
        if (entering == ctlEquipment) {
            // The selection is carried over by ID because the list is filled anew; 0 stands for no
            // selection, as in the constructor.
            const ItemDescPtr selected = ctlEquipment->jItemDescList1->getSelectedItem();
            ctlEquipment->initializeUI(selected ? selected->getID() : 0);
        }
    }
    showPage(page);
}

// Only switches the page and its note, with no validating or storing, which lets
// sizeForLargestPage leaf through the pages without side effects on the settings.
void frmCompanySetup::showPage(int page)
{
    // The note leaving is hidden before the one coming shows: a widget
    // shown lays its window out at once, and with both notes in it the
    // window would grow by the one leaving.
    QWidget* entering = stkCategories->widget(page);
    for (auto it = m_notes.constBegin(); it != m_notes.constEnd(); ++it)
        if (it.key() != entering)
            it.value()->hide();
    stkCategories->setCurrentIndex(page);
    // A page without a note, such as Equipment, has no entry in the map; value() then gives null
    // and the space above the page stays empty.
    if (QLabel* shown = m_notes.value(entering))
        shown->show();
}

void frmCompanySetup::chkLogCullByAge_Click()
{
    jstLogCullMaxAge->setEnabled(chkLogCullByAge->isChecked());
}

void frmCompanySetup::chkLogCullByTotalEntries_Click()
{
    jstLogCullMaxEntries->setEnabled(chkLogCullByTotalEntries->isChecked());
}

// Works with the limits as they stand on the page, whether or not they have been stored, and
// stores none of them; only Close does that.
void frmCompanySetup::cmdCullLogs_Click()
{
    const bool byAge = chkLogCullByAge->isChecked();
    const bool byCount = chkLogCullByTotalEntries->isChecked();
    const int32_t days = jstLogCullMaxAge->value();
    const int32_t entries = jstLogCullMaxEntries->value();
    // With a limit set, the flags tell the confirmation which of the two numbers apply. With none,
    // the question opens on its second button, No, so pressing Enter alone deletes nothing.
    if (byAge || byCount) {
        if (!modMessages::confirmCleanUpLogs(byAge, byCount, days, entries))
            return;
    } else if (modCLShare::showMessage(QStringLiteral("No limit is set: every log entry will be deleted, except open "
                                                      "check-ins and loans.\r\nDelete all log entries?"),
                                       mb::YesNo | mb::DefaultButton2 | mb::Exclamation, QStringLiteral("Clean Up Logs"),
                                       true)
               != mb::Yes) {
        return;
    }
    const auto logs = modVisitorStores::logs();
    if (!logs) {
        modCaptionsCommon::showDataErrorText(modL10::getLocalizedString(QStringLiteral("The company's log cannot be written.")));
        return;
    }
    // Started only after the questions are answered, and restored before any error is shown, so no
    // message box appears under the waiting pointer.
    clsMousePointer pointer;
    pointer.showWaitingState();
    bool ok = true;
    if (!byAge && !byCount)
        ok = logs->deleteAllLogs();
    // Each step runs only while ok holds, so the first failure ends the work and its error is the
    // one shown. With both limits set, say 30 days and 500 entries, age goes first and the count
    // is then applied to what remains.
    if (ok && byAge)
        ok = logs->deleteLogEntriesBasedOnMaximumAge(days, QDate::currentDate());
    if (ok && byCount)
        ok = logs->deleteLogEntriesBeyond(entries);
    pointer.restorePreviousState();
    if (!ok)
        modCaptionsCommon::showDataErrorText(logs->lastError());
}
