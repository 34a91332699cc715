/*
 * Runs the welcome screen and the new-document wizard as pages of one dialog. m_history holds the
 * pages walked through, the current one last: Next checks that page, asks nextPage() for its
 * follower, prepares it and shows it, while Back drops the last entry and shows the one before.
 * Choosing to open a document closes the dialog with just the selection and the exit status set.
 * Finish prepares the pages still ahead, and buildNewDocument() then reads the widgets of all
 * pages, visited or not, into m_built. Cancelling goes through reject(), which clears the exit
 * status.
 */
#include "templates/welcome/frmWelcome.h"

#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/session/modZDOMisc.h"
#include "designer/files/modDesignerFiles.h"
#include "images/controls/jDocumentSnapshot.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsTemplates.h"
#include "shell/preferences/clsOptionsWizard.h"
#include "templates/welcome/jWizardDataSource.h"
#include "templates/welcome/modWizardFields.h"
#include "visitor/rules/modAdminDBIRes.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDocumentSettings.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "widgets/controls/jColorLabel.h"
#include "document/clsDesign.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "print/printers/clsPrinterSettings.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductLabelCommon.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/chooser/jSelectTemplate.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QComboBox>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QEvent>
#include <QTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <optional>

namespace {

// A page's header in its untranslated form; showPage() translates it for display. The pointers
// refer to string literals, so a copy of the struct stays usable for the whole run.
struct PageText {
    int page;
    const char16_t* title;
    const char16_t* note;
};

// The header of each page: its title and a one-line instruction.
constexpr PageText kPageTexts[] = {
    {frmWelcome::StartPage, u"Welcome to {%s}", u"Select an option below to begin."},
    {frmWelcome::GettingStarted, u"Getting Started",
     u"If you are a novice user, you should choose the guided setup wizard which will walk you through setting up your new document. Advanced users may wish to skip this step."},
    {frmWelcome::Sides, u"Single or Double Sided", u"Select the number of sides to design for the ID card."},
    {frmWelcome::DatabaseOption, u"Database Option", u"Select if you would like to use a database."},
    {frmWelcome::ExistingDatabase, u"Use Existing Database", u"Use an existing database."},
    {frmWelcome::SampleDatabase, u"Use Sample Database", u"Use the sample database."},
    {frmWelcome::SampleTable, u"Select Database Table", u"Select a table from the sample database."},
    {frmWelcome::NewDatabase, u"Create New Database", u"Click New to create a new database."},
    {frmWelcome::AddTextColumns, u"Add Text Columns", u"Add columns to store text data to the database."},
    {frmWelcome::AddImageColumns, u"Add Image Columns", u"Add columns to store image data to the database."},
    {frmWelcome::SelectTextColumns, u"Select Text Columns", u"Select the text columns to be added to the design."},
    {frmWelcome::SelectImageColumns, u"Select Image Columns",
     u"Select the images columns to be added to the design."},
    {frmWelcome::DatabaseSettings, u"Database Settings", u"Configure the database connection below."},
    {frmWelcome::DatabaseOptions, u"Select Options",
     u"Select the options below that you want to apply to the selected table."},
    {frmWelcome::Background, u"Document Background", u"Set the document background."},
    {frmWelcome::Password, u"Password Protection", u"Protect your file with password."},
    {frmWelcome::Finished, u"Finished", u"Click Finish to end the wizard."},
};

// The pages whose header depends on the build and the mode.
PageText variablePageText(int page, bool guided)
{
    // Written for StockType and DocumentFormat alone: whatever is not StockType gets the format
    // header, so pageText() sends no other page here.
    const bool card = modProductBuildCommon::isIDCardBuild();
    if (page == frmWelcome::StockType)
        return card ? PageText{page, u"Card Stock", u"Select the type of card stock that you would like to use."}
                    : PageText{page, u"Label Stock", u"Select the type of label stock that you would like to use."};
    const char16_t* title = card ? u"ID Card Format" : u"Label Format";
    // Without the guide no stock page comes before this one, so one text asks for the stock in
    // either build; just the title still follows the build.
    if (!guided)
        return {page, title,
                u"Select your document stock below to define the layout of your document or click Page Setup to enter custom settings. Use the Find button to search for predefined formats."};
    if (card)
        return {page, title,
                u"Select your card or badge stock below or click Page Setup to enter custom settings. Use the Find button to search for predefined formats."};
    return {page, title,
            u"Select your label stock below to set the page size, label size, and layout of your document or click Page Setup to enter custom settings. Use the Find button to search for predefined formats."};
}

// Empty for a page that has no text, in which case showPage() leaves the header of the page before
// in place.
std::optional<PageText> pageText(int page, bool guided)
{
    if (page == frmWelcome::StockType || page == frmWelcome::DocumentFormat)
        return variablePageText(page, guided);
    for (const auto& t : kPageTexts)
        if (t.page == page)
            return t;
    return std::nullopt;
}

// Can be empty, so the result is tested before options are read from it.
std::shared_ptr<clsAdminPrdUser> user()
{
    return modApp::getPrdUser();
}

// Equipment labels, designed for the visitor desk, take no database pages.
bool isEquipmentLabelMode() { return modProductBuildCommon::getAppDesignMode() == 3; }

// Empty when there are no local preferences; showStartUpOption() then leaves its box unticked.
std::shared_ptr<clsOptionsDialogs> dialogOptions()
{
    auto local = modApp::getPrdLocal();
    return local ? local->getOptionsShowDialogs() : nullptr;
}

// With the page as their parent, the radio buttons exclude one another by Qt's default. Each
// page's choices are therefore a group of their own, and a click on one page leaves the answers of
// the others alone.
QRadioButton* option(QWidget* page, QVBoxLayout* layout, const char* name, const char* caption)
{
    auto* b = new QRadioButton(QString::fromUtf8(caption), page);
    b->setObjectName(QString::fromLatin1(name));
    layout->addWidget(b);
    return b;
}

QLabel* question(QWidget* page, QVBoxLayout* layout, const char* name, const char* caption)
{
    auto* l = new QLabel(QString::fromUtf8(caption), page);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    layout->addWidget(l);
    return l;
}

} // namespace

// Builds the pages up front, because nextPage() and buildNewDocument() read widgets of pages the
// user may not have opened. m_session is the wizard's own session: it collects the database choice
// and is assigned to the document's session when the document is built. The catalogue may be null,
// which prepareTemplatePage() tests before using it.
frmWelcome::frmWelcome(std::shared_ptr<clsTemplateDB> catalogue, QWidget* parent)
    : QDialog(parent), m_catalogue(std::move(catalogue)), m_session(std::make_shared<clsZDOSession>())
{
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowTitle(QStringLiteral("Welcome!"));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    lblTitle->setFont(bold);
    lblForNotes = new QLabel(this);
    lblForNotes->setObjectName(QStringLiteral("lblForNotes"));
    lblForNotes->setWordWrap(true);
    // The header is rewritten, translated, whenever a page is shown.
    modL10::setDoNotTranslate(lblTitle);
    modL10::setDoNotTranslate(lblForNotes);
    fraWizard = new QStackedWidget(this);
    fraWizard->setObjectName(QStringLiteral("fraWizard"));

    {
        QWidget* page = addPage(StartPage);
        auto* layout = new QVBoxLayout(page);
        question(page, layout, "lblWhatWouldYouLikeToDo", "What would you like to do?");
        optCreate = option(page, layout, "optCreate", "&Create new document");
        optOpen = option(page, layout, "optOpen", "&Open existing document");
        optOpenRecentDocument = option(page, layout, "optOpenRecentDocument", "Open &recent document");
        lstRecentFileList = new QListWidget(page);
        lstRecentFileList->setObjectName(QStringLiteral("lstRecentFileList"));
        lstRecentFileList->setMaximumHeight(80);
        modL10::setDoNotTranslate(lstRecentFileList);
        // The chosen recent design's thumbnail beside the list.
        auto* recentRow = new QHBoxLayout;
        recentRow->addWidget(lstRecentFileList, 1);
        jDocumentSnapshot1 = new jDocumentSnapshot(page);
        jDocumentSnapshot1->setObjectName(QStringLiteral("jDocumentSnapshot1"));
        jDocumentSnapshot1->setFixedSize(120, 80);
        recentRow->addWidget(jDocumentSnapshot1);
        layout->addLayout(recentRow);
        // The row is an index into m_recentFiles, which fillRecentFilesList() fills in step with
        // the list. Row -1, when there is no current item, empties the thumbnail.
        connect(lstRecentFileList, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0 && row < m_recentFiles.size())
                jDocumentSnapshot1->setSnapshotFromFile(m_recentFiles.at(row));
            else
                jDocumentSnapshot1->clearSnapshot();
        });
        optSample = option(page, layout, "optSample", "&View sample document");
        layout->addStretch();
        chkShowAtStartup = new QCheckBox(QStringLiteral("&Show at startup"), page);
        chkShowAtStartup->setObjectName(QStringLiteral("chkShowAtStartup"));
        chkShowAtStartup->setToolTip(QStringLiteral("Uncheck this box if you don't want to see this window next time"));
        // Stays hidden until showStartUpOption() asks for it.
        chkShowAtStartup->hide();
        layout->addWidget(chkShowAtStartup);
        // Checked before the connections below are made. refreshStartPageControls() takes an empty
        // history for the start page and would go on to use cmdNext and cmdFinish, which are
        // created much later in this constructor.
        optCreate->setChecked(true);
        // A change of choice toggles two buttons, so the refresh runs twice. It works from the
        // present state and not from the signal, so the second run settles on the final choice.
        for (QRadioButton* b : {optCreate, optOpen, optOpenRecentDocument, optSample})
            connect(b, &QRadioButton::toggled, this, [this] { refreshStartPageControls(); });
        // The list is enabled while the recent choice is checked, so a double click gets here with
        // OpenRecent selected, and Finish closes the dialog with that file.
        connect(lstRecentFileList, &QListWidget::itemDoubleClicked, this, &frmWelcome::cmdFinish_Click);
    }
    {
        QWidget* page = addPage(GettingStarted);
        auto* layout = new QVBoxLayout(page);
        question(page, layout, "lblHowCreate", "How would you like to create your new document?");
        optUsingWizard = option(page, layout, "optUsingWizard", "&Use the guided setup wizard");
        optUsingBlankFormat =
            option(page, layout, "optUsingBlankFormat", "&Skip document setup and use the default settings");
        optUsingWizard->setChecked(true);
        layout->addStretch();
    }
    addStockTypePage();
    {
        QWidget* page = addPage(DocumentFormat);
        auto* layout = new QVBoxLayout(page);
        jSelectTemplate1 = new jSelectTemplate(page);
        layout->addWidget(jSelectTemplate1);
        // The fallback "ID Cards" for an empty group is repeated in prepareTemplatePage() and
        // buildNewDocument(). The three have to agree, or the stock offered, the custom template
        // and the group written to the document would belong to different groups.
        const QString group = modProductBuildCommon::getDefaultDocumentGroup();
        // The product from the user's template options is preselected when there is one, else a
        // fixed card size. It matters even if the format page is not opened, because the document
        // takes its stock from this chooser.
        const auto templates = user() ? user()->getOptionsTemplates() : nullptr;
        const QString product = templates && !templates->getProductName().isEmpty()
            ? templates->getProductName()
            : QStringLiteral("CR80 - Credit Card Size");
        jSelectTemplate1->initializeUI(m_catalogue, group.isEmpty() ? QStringLiteral("ID Cards") : group, product);
        chkDoubleSided = new QCheckBox(QStringLiteral("Double &Sided"), page);
        chkDoubleSided->setObjectName(QStringLiteral("chkDoubleSided"));
        layout->addWidget(chkDoubleSided);
    }
    {
        QWidget* page = addPage(Sides);
        auto* layout = new QVBoxLayout(page);
        question(page, layout, "lblWhatTypeOfCard", "What type of card would you like to design?");
        optDSYes = option(page, layout, "optDSYes", "&Double Sided");
        optDSNo = option(page, layout, "optDSNo", "&Single Sided");
        // Also the answer for a guided user who presses Finish before reaching this page.
        optDSNo->setChecked(true);
        layout->addStretch();
    }
    addDatabasePages();
    {
        QWidget* page = addPage(Background);
        auto* grid = new QGridLayout(page);
        chkBackgroundColor = new QCheckBox(QStringLiteral("Background &Color"), page);
        chkBackgroundColor->setObjectName(QStringLiteral("chkBackgroundColor"));
        jBackgroundColor = new jColorLabel(page);
        jBackgroundColor->setObjectName(QStringLiteral("jBackgroundColor"));
        jBackgroundColor->setBackColor(0xFFFFFF);
        chkBackGroundImage = new QCheckBox(QStringLiteral("Background &Image"), page);
        chkBackGroundImage->setObjectName(QStringLiteral("chkBackGroundImage"));
        imgBackground = new QLabel(page);
        imgBackground->setObjectName(QStringLiteral("imgBackground"));
        imgBackground->setFixedSize(96, 64);
        imgBackground->setFrameShape(QFrame::Box);
        cmdBrowseImage = new QPushButton(QStringLiteral("Brows&e"), page);
        cmdBrowseImage->setObjectName(QStringLiteral("cmdBrowseImage"));
        grid->addWidget(chkBackgroundColor, 0, 0);
        grid->addWidget(jBackgroundColor, 0, 1);
        grid->addWidget(chkBackGroundImage, 1, 0);
        grid->addWidget(imgBackground, 1, 1);
        grid->addWidget(cmdBrowseImage, 1, 2, Qt::AlignTop);
        grid->setRowStretch(2, 1);
        grid->setColumnStretch(3, 1);
        // The present picture is passed in and the result replaces it, so a null result also
        // empties the preview. Only the preview is scaled: a picture of 1920 by 1080 is fitted
        // into 96 by 64 as 96 by 54, while m_background keeps its full size for the document.
        connect(cmdBrowseImage, &QPushButton::clicked, this, [this] {
            QString chosen;
            m_background = modCommonDialog::browseAndLoadImage(QString(), m_background, QString(), this, chosen);
            if (m_background.isNull())
                imgBackground->clear();
            else
                imgBackground->setPixmap(
                    QPixmap::fromImage(m_background).scaled(imgBackground->size(), Qt::KeepAspectRatio));
        });
    }
    {
        QWidget* page = addPage(Password);
        auto* grid = new QGridLayout(page);
        chkUsePassword = new QCheckBox(QStringLiteral("&Protect the design file with a password"), page);
        chkUsePassword->setObjectName(QStringLiteral("chkUsePassword"));
        lblPassword1 = new QLabel(QStringLiteral("Pass&word"), page);
        lblPassword1->setObjectName(QStringLiteral("lblPassword1"));
        auto* one = lblPassword1;
        txtPassword1 = new QLineEdit(page);
        txtPassword1->setObjectName(QStringLiteral("txtPassword1"));
        one->setBuddy(txtPassword1);
        lblPassword2 = new QLabel(QStringLiteral("Re-&type Password"), page);
        lblPassword2->setObjectName(QStringLiteral("lblPassword2"));
        auto* two = lblPassword2;
        txtPassword2 = new QLineEdit(page);
        txtPassword2->setObjectName(QStringLiteral("txtPassword2"));
        two->setBuddy(txtPassword2);
        for (QLineEdit* e : {txtPassword1, txtPassword2})
            e->setEchoMode(QLineEdit::Password);
        grid->addWidget(chkUsePassword, 0, 0, 1, 2);
        grid->addWidget(one, 1, 0);
        grid->addWidget(txtPassword1, 1, 1);
        grid->addWidget(two, 2, 0);
        grid->addWidget(txtPassword2, 2, 1);
        grid->setRowStretch(3, 1);
    }
    for (QCheckBox* c : {chkBackgroundColor, chkBackGroundImage, chkUsePassword})
        connect(c, &QCheckBox::toggled, this, [this] { refreshOptionControls(); });
    // The toggled signal reports changes only, so the controls are brought in line with the boxes
    // once by hand. The call touches widgets of both the background and the password page, which
    // is why it comes after the two.
    refreshOptionControls();
    {
        QWidget* page = addPage(Finished);
        auto* layout = new QVBoxLayout(page);
        question(page, layout, "lblFinished1", "Congratulations! You have finished the New Document Wizard.");
        question(page, layout, "lblFinished2", "Click Finish to create your new document.");
        question(page, layout, "lblFinished3",
                 "Use the Add menu to add shapes, text, barcodes, and images to your design.");
        question(page, layout, "lblFinished4", "If you need additional assistance, refer to the Help menu.");
        layout->addStretch();
    }

    cmdBack = new QPushButton(QStringLiteral("< &Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdNext = new QPushButton(QStringLiteral("&Next >"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdFinish = new QPushButton(QStringLiteral("&Finish"), this);
    cmdFinish->setObjectName(QStringLiteral("cmdFinish"));
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdCancel = dialogButtons.cancel();
    // A focused auto-default button takes the Enter key for itself. With that off, Enter on these
    // four goes to the button that showPage() or refreshStartPageControls() made the default.
    for (QPushButton* b : {cmdBack, cmdNext, cmdFinish, cmdCancel})
        b->setAutoDefault(false);
    connect(cmdBack, &QPushButton::clicked, this, &frmWelcome::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmWelcome::cmdNext_Click);
    connect(cmdFinish, &QPushButton::clicked, this, &frmWelcome::cmdFinish_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWelcome::cmdCancel_Click);
    QHBoxLayout* buttons = dialogButtons.row();
    // Rising positions keep Back, Next and Finish in this order: each one is inserted just after
    // the one before it.
    buttons->insertWidget(1, cmdBack);
    buttons->insertWidget(2, cmdNext);
    buttons->insertWidget(3, cmdFinish);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblForNotes);
    layout->addWidget(fraWizard, 1);
    layout->addLayout(buttons);
    // At least 560 by 400 pixels, and never smaller than what its pages
    // need in the language they show: an explicit minimum on the window
    // would let its layout squeeze the pages.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // In a vertical layout a strut sets the least width of the contents, without the margins. With
    // margins of 9 pixels on each side it is 560 - 9 - 9 = 542.
    layout->addStrut(560 - layout->contentsMargins().left() - layout->contentsMargins().right());
    // The stack's share of the 400 pixels is 240; the other 160 are left to the header, the
    // buttons and the spacing.
    fraWizard->setMinimumHeight(400 - 160);

    // A double click on one of these answers acts as Next; the custom and
    // report-sheet stock choices take a single click.
    for (QRadioButton* b : {optCreate, optOpen, optSample, optUsingWizard, optUsingBlankFormat, optPlasticCard,
                            optPaper, optDSYes, optDSNo, optDBYes, optDBNo, optExistYes, optExistNo, optSampleYes,
                            optSampleNo})
        b->installEventFilter(this);
    // Watched for the focus, not for double clicks: eventFilter() selects the text of a box that
    // is entered.
    for (QLineEdit* box : {txtPassword1, txtPassword2})
        box->installEventFilter(this);

    // An empty list hides the recent choice until the caller supplies files. The call also
    // refreshes Next and Finish, so it has to come after the buttons are made.
    fillRecentFilesList({});
    initializeSampleDatabaseUI();
    loadWizardOptions();
    // Comes after the pages and buttons exist, so that their captions are covered. The header and
    // the window title are left to showPage(), which translates them itself.
    modL10::localizeForm(this);
    // currentPage() would answer StartPage for an empty history too, but Next would then leave a
    // history of one page and Back would be disabled on the second.
    m_history = {StartPage};
    showPage(StartPage);
}

// Pages are found again by their number through m_pages, so the order in which they are added to
// the stack does not matter. The number also goes into the object name: page 3 would be
// "fraWizard3".
QWidget* frmWelcome::addPage(Page page)
{
    auto* w = new QWidget(fraWizard);
    w->setObjectName(QStringLiteral("fraWizard%1").arg(int(page)));
    fraWizard->addWidget(w);
    m_pages.insert(page, w);
    return w;
}

// Starts the wizard without the start page in the history. Back is therefore disabled here, and
// Next and Finish do not look at the start choice, which they consult on StartPage alone.
void frmWelcome::initializeUIForNewDocumentType()
{
    m_history = {GettingStarted};
    showPage(GettingStarted);
}

void frmWelcome::showStartUpOption(bool show)
{
    m_showStartOption = show;
    chkShowAtStartup->setVisible(show);
    const auto options = dialogOptions();
    // Without stored options the box is shown unticked.
    chkShowAtStartup->setChecked(options && options->getShowWelcomeDialog());
}

void frmWelcome::fillRecentFilesList(const QStringList& recentFiles)
{
    m_recentFiles.clear();
    lstRecentFileList->clear();
    for (const QString& path : recentFiles) {
        if (path.isEmpty())
            continue;
        // A skipped path enters neither list, so row and index stay equal: for "", "/a/one" and
        // "/b/two" row 0 is "/a/one" and row 1 is "/b/two".
        m_recentFiles << path;
        // Stored paths may carry either separator.
        QString name = path;
        name.replace(u'\\', u'/');
        lstRecentFileList->addItem(QFileInfo(name).fileName());
    }
    const bool any = !m_recentFiles.isEmpty();
    optOpenRecentDocument->setVisible(any);
    lstRecentFileList->setVisible(any);
    if (any)
        lstRecentFileList->setCurrentRow(0);
    // Comes after the list is filled, because the recent choice depends on it. The refresh that
    // follows is still needed: when the checked choice stays the same no toggled signal is sent,
    // yet the thumbnail's visibility may have to change.
    applyStartOption();
    refreshStartPageControls();
}

// OpenRecent is what remains when none of the other three is checked, so it needs no test of its
// own.
frmWelcome::Selection frmWelcome::getSelection() const
{
    if (optCreate->isChecked())
        return CreateNew;
    if (optSample->isChecked())
        return OpenSample;
    if (optOpen->isChecked())
        return OpenExisting;
    return OpenRecent;
}

// The full path as it was given to fillRecentFilesList(), not the bare name the list shows; empty
// when no row is current.
QString frmWelcome::getRecentFileName() const
{
    const int row = lstRecentFileList->currentRow();
    return row >= 0 && row < m_recentFiles.size() ? m_recentFiles.at(row) : QString();
}

// Runs again each time the recent list is filled. Falling back to Create leaves m_startOption as
// it is, so a wish for OpenRecent takes effect as soon as a later call brings files.
void frmWelcome::applyStartOption()
{
    // The recent choice needs a recent document; without one the screen
    // offers Create.
    switch (m_startOption) {
    case OpenExisting:
        optOpen->setChecked(true);
        break;
    case OpenRecent:
        (m_recentFiles.isEmpty() ? optCreate : optOpenRecentDocument)->setChecked(true);
        break;
    case OpenSample:
        optSample->setChecked(true);
        break;
    case CreateNew:
        optCreate->setChecked(true);
        break;
    default:
        break;
    }
    focusStartChoice();
}

void frmWelcome::focusStartChoice()
{
    // The keys start on the choice the screen shows selected: otherwise the
    // focus stayed on the first choice (Create) while another was selected,
    // and Space or an arrow key acted from a choice the user had not made.
    if (currentPage() != StartPage)
        return;
    for (QRadioButton* choice : {optCreate, optOpen, optOpenRecentDocument, optSample})
        if (choice->isChecked()) {
            choice->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// The current page is derived from the history and not stored apart, so changing m_history is what
// moves the wizard; showPage() has to follow to bring the window into line.
int frmWelcome::currentPage() const { return m_history.isEmpty() ? StartPage : m_history.last(); }

void frmWelcome::refreshStartPageControls()
{
    // The list and thumbnail are updated on any page, but Next and Finish only while the start
    // page is current: on the other pages their state is the one showPage() gave them.
    const bool recent = optOpenRecentDocument->isChecked();
    lstRecentFileList->setEnabled(recent);
    jDocumentSnapshot1->setVisible(recent && !m_recentFiles.isEmpty());
    if (currentPage() != StartPage)
        return;
    // A recent document is opened with Finish, so Next is off and Enter goes to Finish. For an
    // existing or sample document Next stays on, and cmdNext_Click() closes the dialog instead of
    // turning the page.
    cmdNext->setEnabled(!recent);
    cmdNext->setDefault(!recent);
    cmdFinish->setDefault(recent);
}

// Read from the button at each call, so going back and changing the answer reroutes the pages and
// texts that follow.
bool frmWelcome::isGuided() const { return optUsingWizard->isChecked(); }

// Works out the follower from the answers as they stand now; -1 means there is none. A guided card
// document without a database goes GettingStarted, StockType, DocumentFormat, Sides,
// DatabaseOption, Background, Password, Finished.
int frmWelcome::nextPage(int page) const
{
    const bool card = modProductBuildCommon::isIDCardBuild();
    switch (page) {
    case StartPage:
        return getSelection() == CreateNew ? GettingStarted : -1;
    case GettingStarted:
        return isGuided() ? StockType : DocumentFormat;
    case StockType:
        return DocumentFormat;
    case DocumentFormat:
        // Without the guide the format page is the last one, which showPage() mirrors in lastPage.
        // The two conditions have to change together.
        if (!isGuided())
            return -1;
        // The build can answer yes to both questions; the sides are asked only for cards without
        // labels. isDoubleSidedChosen() uses the same rule, so an answer that was not asked for is
        // not used.
        if (card && !modProductBuildCommon::isLabelBuild())
            return Sides;
        return isEquipmentLabelMode() ? Background : DatabaseOption;
    case Sides:
        return isEquipmentLabelMode() ? Background : DatabaseOption;
    case DatabaseOption:
        return optDBYes->isChecked() ? ExistingDatabase : Background;
    case ExistingDatabase:
        // Each No leads to the next offer: no existing database leads to the sample, no sample to
        // a new one.
        return optExistYes->isChecked() ? DatabaseSettings : SampleDatabase;
    case SampleDatabase:
        return optSampleYes->isChecked() ? SampleTable : NewDatabase;
    case DatabaseSettings:
        return DatabaseOptions;
    // The sample table needs no connection settings, so it joins the path of an existing database
    // at the choice of columns.
    case SampleTable:
    case DatabaseOptions:
        return SelectTextColumns;
    case NewDatabase:
        return AddTextColumns;
    // Image columns are offered in card builds only; otherwise the text columns lead straight to
    // the background.
    case AddTextColumns:
        return card ? AddImageColumns : Background;
    case SelectTextColumns:
        return card ? SelectImageColumns : Background;
    case AddImageColumns:
    case SelectImageColumns:
        return Background;
    case Background:
        return Password;
    case Password:
        return Finished;
    default:
        return -1;
    }
}

// Displays a page without preparing it. Back relies on this: it returns to a page with the entries
// the user left there, where preparing again could choose the stock category anew. The history has
// to be up to date first, since Back's state is taken from its size.
void frmWelcome::showPage(int page)
{
    if (QWidget* w = m_pages.value(page))
        fraWizard->setCurrentWidget(w);
    if (const auto t = pageText(page, isGuided())) {
        // The start page's title has a place for the program name; the other titles take no
        // argument.
        lblTitle->setText(page == StartPage ? modL10::tr(QString::fromUtf16(t->title), modProductLabelCommon::getProgramName())
                                            : modL10::tr(QString::fromUtf16(t->title)));
        lblForNotes->setText(modL10::tr(QString::fromUtf16(t->note)));
    }
    const char* caption = "New Document Wizard";
    if (page == StartPage)
        caption = "Welcome";
    else if (page == GettingStarted)
        caption = "New Document";
    else if (page == DocumentFormat && !isGuided())
        caption = "Create Blank Document";
    setWindowTitle(modL10::tr(QString::fromUtf8(caption)));
    // On a last page Next is off and Enter goes to Finish. Finish itself is not disabled on the
    // earlier pages.
    const bool lastPage = page == Finished || (page == DocumentFormat && !isGuided());
    cmdBack->setEnabled(m_history.size() > 1);
    cmdNext->setEnabled(!lastPage);
    cmdNext->setDefault(!lastPage);
    cmdFinish->setDefault(lastPage);
    if (page == Finished)
        cmdFinish->setFocus();
    else if (page == GettingStarted)
        cmdNext->setFocus();
    else if (page == AddTextColumns || page == AddImageColumns)
        // The page is there to type the column names: they go into its box
        // however the page was reached (Qt moves the focus onto a new page
        // only from a control of the page before it, so after Next reached
        // by Tab the keys went to Next, whose Space left the page).
        (page == AddTextColumns ? txtAddFields : txtAddImageFields)->setFocus(Qt::OtherFocusReason);
    else if (page == StartPage)
        focusStartChoice();
    else if (page == DocumentFormat) {
        // The page opens on its first list (the card type where it is
        // shown, else the size), so Enter goes on to the next page; the
        // first control in Tab order may be Find Template, whose own Enter
        // would open its window instead.
        QComboBox* first = jSelectTemplate1->cboCategory->isVisibleTo(jSelectTemplate1)
                               ? jSelectTemplate1->cboCategory
                               : jSelectTemplate1->cboProduct;
        first->setFocus(Qt::OtherFocusReason);
    }
    // Has to come last: on the start page it replaces the state of Next and the default button set
    // above with the one that fits the selected choice.
    refreshStartPageControls();
}

// Preparing comes first because showPage() gives the focus to the category box only if it is
// visible, and that is settled in prepareTemplatePage().
void frmWelcome::initializeUIForFrameType(int page)
{
    prepareFrameType(page);
    showPage(page);
}

// Fills a page from the answers before it without showing it, so that prepareRemainingPages() can
// use it for pages the user skips. Pages other than the two named here go to
// prepareDatabasePage().
void frmWelcome::prepareFrameType(int page)
{
    if (page == StockType) {
        const bool card = modProductBuildCommon::isIDCardBuild();
        fraSelectCard->setVisible(card);
        fraSelectLabel->setVisible(!card);
    } else if (page == DocumentFormat) {
        prepareTemplatePage();
    } else {
        prepareDatabasePage(page);
    }
}

void frmWelcome::prepareRemainingPages()
{
    // Each page is left as Next leaves it: a page that Next would not leave
    // (no database made yet, a data source that cannot be reached) ends the
    // walk, and the document takes the choices as they stand there.
    int page = currentPage();
    // The page Finish was pressed on is not prepared again, only those after it. Without the
    // guide, Finish on GettingStarted prepares DocumentFormat, and then nextPage() gives -1 and
    // the walk ends. The step count bounds the loop should the pages ever lead in a circle.
    for (int step = 0; step < Finished; ++step) {
        if (!isPageComplete(page))
            return;
        const int next = nextPage(page);
        if (next < 0 || next == page)
            return;
        prepareFrameType(next);
        page = next;
    }
}

// The test for the walk in prepareRemainingPages(), kept apart from isValidDataInFrameType(),
// which Next asks. A new database counts once the trimmed path names an existing file with an
// accepted extension. The password is not tested here, because cmdFinish_Click() has settled it
// before the walk starts.
bool frmWelcome::isPageComplete(int page) const
{
    switch (page) {
    case NewDatabase: {
        const QString path = txtAccessFile->text().trimmed();
        return !path.isEmpty() && QFileInfo(path).isFile() && hasNewDatabaseExtension(path);
    }
    case DatabaseSettings:
        return dOZSession1->isUserInputComplete();
    default:
        return true;
    }
}

bool frmWelcome::isValidPassword()
{
    if (!chkUsePassword->isChecked())
        return true;
    // Gives the message in any case, but moves the focus only when the boxes are on the current
    // page. From another page cmdFinish_Click() turns to the password page afterwards.
    const auto refuse = [this](QLineEdit* box, void (*say)()) {
        say();
        if (currentPage() == Password) {
            box->setFocus();
            box->selectAll();
        }
        return false;
    };
    // Has to come before the comparison: two empty boxes are equal and would pass as a match.
    // Empty with "Card" is refused here as missing; "Card" with "card" gets past this test and is
    // refused below, because case counts.
    if (txtPassword1->text().isEmpty())
        return refuse(txtPassword1, modCaptionsCommon::showMissingPasswordMessage);
    if (txtPassword1->text() == txtPassword2->text())
        return true;
    return refuse(txtPassword2, modCaptionsCommon::showPasswordMismatchMessage);
}

void frmWelcome::prepareTemplatePage()
{
    const bool card = modProductBuildCommon::isIDCardBuild();
    // The category to preselect. Without the guide it depends on the build alone, because the
    // stock page was not shown; with it, on the stock chosen there, the last alternative standing
    // for the choice that has no test.
    QString category;
    if (!isGuided())
        category = card ? QStringLiteral("PVC Cards") : QStringLiteral("Labels");
    else if (card)
        category = optPlasticCard->isChecked() ? QStringLiteral("PVC Cards")
            : optPaper->isChecked()            ? QStringLiteral("Paper Badges")
            : optCustomBadges->isChecked()     ? QStringLiteral("Custom Badges")
                                               : QStringLiteral("Report Sheets");
    else if (optSelectLabel->isChecked()) {
        // A standard label opens on the category from the user's options, or on an empty name when
        // there are none.
        const auto templates = user() ? user()->getOptionsTemplates() : nullptr;
        category = templates ? templates->getCategoryName() : QString();
    } else
        category = QStringLiteral("Custom Labels");
    // The user's own stock, before they made any: the default custom
    // template, to start from or to change with Page Setup.
    const bool custom = isGuided() && (card ? optCustomBadges->isChecked() : optSelectCustomLabel->isChecked());
    if (custom && m_catalogue) {
        // Done before the category is selected below, so that the selection can already find the
        // new template.
        const QString group = modProductBuildCommon::getDefaultDocumentGroup();
        m_catalogue->ensureCustomTemplate(group.isEmpty() ? QStringLiteral("ID Cards") : group);
    }
    const bool found = jSelectTemplate1->selectCategory(category);
    // With the stock chosen on the page before, the user picks only among
    // its products; a standard label choice keeps the whole list, and so
    // does a catalogue without the category (one made by an older
    // release), so that the user can still choose.
    jSelectTemplate1->showCategoryBox(!isGuided() || !found || (!card && optSelectLabel->isChecked()));
    // The guide asks for the sides on a page of its own, so this box is offered only without it.
    chkDoubleSided->setVisible(!isGuided() && card && !modProductBuildCommon::isLabelBuild());
}

// The single place that settles the sides, for the design as well as for its printer. Without the
// guide the box on the format page counts, with it the answer on the Sides page. A build that does
// not offer the question gets false, whatever the widgets say.
bool frmWelcome::isDoubleSidedChosen() const
{
    if (modProductBuildCommon::isLabelBuild() || !modProductBuildCommon::isIDCardBuild())
        return false;
    return isGuided() ? optDSYes->isChecked() : chkDoubleSided->isChecked();
}

// Asked by Next about the page it is to leave. Back does not ask, so a page can be left with
// unfinished entries; for the password this is why Finish tests again.
bool frmWelcome::isValidDataInFrameType(int page)
{
    switch (page) {
    case NewDatabase:
        return isValidNewDatabase();
    case DatabaseSettings:
        return dOZSession1->isUserInputValid();
    case Password:
        return isValidPassword();
    default:
        return true;
    }
}

void frmWelcome::cmdBack_Click()
{
    // The first entry stays, so the history is not emptied and last() below has something to
    // return.
    if (m_history.size() <= 1)
        return;
    m_history.removeLast();
    showPage(m_history.last());
}

void frmWelcome::validateBackgroundImage()
{
    // A ticked box without a picture gives no background: it is cleared.
    if (chkBackGroundImage->isChecked() && !m_background.isNull())
        return;
    {
        // With the signal blocked refreshOptionControls() does not run, so the two controls that
        // depend on the box are disabled by hand below.
        const QSignalBlocker quiet(chkBackGroundImage);
        chkBackGroundImage->setChecked(false);
    }
    imgBackground->setEnabled(false);
    cmdBrowseImage->setEnabled(false);
}

// Looks at the boxes and not at which one changed, so one function serves all three. Unticking the
// password box keeps the typed text, which is why isValidPassword() and buildNewDocument() test
// the box first.
void frmWelcome::refreshOptionControls()
{
    jBackgroundColor->setEnabledState(chkBackgroundColor->isChecked());
    imgBackground->setEnabled(chkBackGroundImage->isChecked());
    cmdBrowseImage->setEnabled(chkBackGroundImage->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{lblPassword1, txtPassword1, lblPassword2, txtPassword2})
        w->setEnabled(chkUsePassword->isChecked());
}

void frmWelcome::cmdNext_Click()
{
    const int page = currentPage();
    // Opening a document needs no further page: for these choices Next does the same as Finish.
    if (page == StartPage && getSelection() != CreateNew) {
        finishWithOpenAction();
        return;
    }
    if (!isValidDataInFrameType(page))
        return;
    const int next = nextPage(page);
    if (next < 0)
        return;
    // Appended before the page is shown, because showPage() enables Back from the size of the
    // history and the refresh at its end asks for the current page.
    m_history.append(next);
    initializeUIForFrameType(next);
}

void frmWelcome::cmdFinish_Click()
{
    if (currentPage() == StartPage && getSelection() != CreateNew) {
        finishWithOpenAction();
        return;
    }
    // Tested here as well as by Next, since Finish can be pressed on a page before the password
    // page or after the boxes were changed and left with Back.
    if (!isValidPassword()) {
        // The boxes to mend are shown, one step back from the page Finish
        // was pressed on.
        if (currentPage() != Password) {
            m_history.append(Password);
            showPage(Password);
        }
        return;
    }
    // Finish builds what Next would through the pages still ahead: the
    // columns typed or chosen on this page and on those that follow it.
    prepareRemainingPages();
    // Comes before the build, so that the box the user sees and the document agree on whether
    // there is a background picture.
    validateBackgroundImage();
    // If no document can be made the dialog stays open with its pages and answers, and nothing has
    // been saved or removed yet.
    m_built = buildNewDocument();
    if (!m_built)
        return;
    removeUnusedMadeDatabases();
    saveWizardOptions(true);
    // Set before accept(), so that whoever is waiting for the dialog to close finds it in place.
    m_exitStatus = true;
    accept();
}

// Goes through the override of reject(), so the button has the same effect as Escape.
void frmWelcome::cmdCancel_Click() { reject(); }

// Serves two kinds of watched widgets, told apart by the cast: a double click on an answer button
// is used up here, whereas the focus event of a password box is passed on so that the box still
// handles it.
bool frmWelcome::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* option = qobject_cast<QRadioButton*>(watched);
        if (option && option->isEnabled() && option->isVisible()) {
            option->setChecked(true);
            // Next runs once the double click is over, so the button is not
            // left pressed on a page that is no longer shown.
            QTimer::singleShot(0, this, [this] {
                // Asked when the timer fires and not when it is set, because checking the button
                // may have changed the state of Next in between.
                if (cmdNext->isEnabled())
                    cmdNext_Click();
            });
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        // Selecting at once would not last: when a click brings the focus, the mouse press is
        // handled after this event and puts the cursor in the text. The timer lets the press go
        // first, and with the box as its context it is dropped if the box is destroyed.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

void frmWelcome::reject()
{
    // Escape and the close box cancel too: the screen may be shown again
    // after an earlier Finish, whose answer must not stand.
    m_exitStatus = false;
    removeMadeDatabases();
    QDialog::reject();
}

// The way out for the open choices. No document is built here; getSelection() and
// getRecentFileName() tell what is to be opened.
void frmWelcome::finishWithOpenAction()
{
    saveWizardOptions(false);
    m_exitStatus = true;
    accept();
}

// Puts the document together from the widgets. Null means that the blank card could not be made,
// and cmdFinish_Click() then keeps the dialog open. Though const, it changes the session that
// m_session points to.
std::shared_ptr<clsDocument> frmWelcome::buildNewDocument() const
{
    auto document = std::make_shared<clsDocument>();
    if (!modDesignerFiles::makeBlankCard(*document))
        return nullptr;
    // With the default settings the document keeps the stock the chooser
    // starts on; a catalogue that is not open leaves the default stock.
    std::shared_ptr<clsTemplateInfo> stock = jSelectTemplate1->getTemplateInfo();
    QString group = modProductBuildCommon::getDefaultDocumentGroup();
    if (group.isEmpty())
        group = QStringLiteral("ID Cards");
    if (stock) {
        auto pageSettings = document->getPageSettings();
        pageSettings->setTemplateInfo(stock);
        pageSettings->setDocumentGroup(group);
    }
    // A printer chosen for the stock (a continuous-feed strip is laid out
    // on its paper) is the design's printer.
    const QString printerName = jSelectTemplate1->getPrinterName();
    // An empty name means that no printer was chosen with the stock, and the document keeps the
    // one it has.
    if (const auto printer = clsPrinterSettings::ofDocument(*document); printer && !printerName.isEmpty())
        printer->setPrinterName(printerName);
    // The window is named after the group, in the user's language, and
    // numbered: "ID Cards - 1", "Cartes d'identification - 1". The group
    // itself stays as the catalogue names it.
    document->setCaption(modL10::tr(group));
    auto designs = clsCollDesigns::ofDocument(*document);
    const auto design = designs ? designs->getCurrentDesign() : nullptr;
    if (design) {
        design->setDoubleSided(isDoubleSidedChosen());
        // A card designed on both sides prints on both sides.
        if (const auto printer = clsPrinterSettings::ofDocument(*document))
            printer->setPrintSide(isDoubleSidedChosen() ? PrintSide::both : PrintSide::front);
        // The background goes on the front side only, also for a double-sided design. The colour
        // is stored even when it is not applied, the picture only when it is.
        if (const auto front = design->getFrontLayers()) {
            front->setApplyBackgroundColor(chkBackgroundColor->isChecked());
            front->setBackgroundColor(jBackgroundColor->getBackColor());
            // Tests the picture again, because the box alone does not prove that there is one. The
            // document gets a QImage object of its own, so choosing another picture later does not
            // change it.
            const bool image = chkBackGroundImage->isChecked() && !m_background.isNull();
            front->setApplyBackgroundImage(image);
            front->setBackgroundImage(image ? std::make_shared<QImage>(m_background) : nullptr);
        }
    }
    if (const auto settings = document->getDocumentSettings()) {
        // One box is enough: cmdFinish_Click() has made sure that both hold the same text. An
        // unticked box leaves the document without this password, even if text was typed.
        if (chkUsePassword->isChecked() && !txtPassword1->text().isEmpty())
            settings->setPassword(txtPassword1->text());
        // The rulers and measures of the new design read in the unit the
        // stock was chosen in.
        settings->setDisplayUnit(jSelectTemplate1->getMeasuringUnit());
    }
    // The document reads the chosen database; one that cannot be reached
    // falls back to the user's default database or the sample database.
    if (const auto session = document->getZDOSession()) {
        // The session is completed in m_session first and assigned to the document's as a whole.
        // Equipment labels skip the database pages, so they are linked to their own table and the
        // answers on those pages are not applied.
        if (isEquipmentLabelMode()) {
            modAdminDBIRes::linkSessionToEquipmentTable(m_session.get());
        } else {
            // The order matters: the user's choice goes in first, so that the default can step in
            // for a choice that does not work.
            applyDatabaseChoiceToSession(*m_session);
            modZDOMisc::linkSessionToDefaultDatabase(m_session.get());
        }
        session->assignObject(m_session.get());
        // Set after the assignment, so that it holds whatever assignObject() brings along.
        session->setStoredOrigin(false);
    }
    // Comes last, when the design has its stock and sides and the document its session. The guide
    // is asked about too, because the database answer may still be checked although the user
    // switched to the default settings.
    if (isGuided() && optDBYes->isChecked())
        modWizardFields::addFieldObjects(*document, m_pendingText, m_pendingImages);
    return document;
}
