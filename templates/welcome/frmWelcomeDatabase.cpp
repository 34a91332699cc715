// The new-document wizard's stock-type and database pages: where the new
// design's data comes from (an already configured source, a table of the
// sample database, or a new SQLite file whose columns the user types) and
// which of its columns become fields on the design.
#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXCatalog.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "data/session/modZDOMisc.h"
#include "data/sources/clsZDOAddress.h"
#include "platform/runtime/rtError.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/preferences/clsOptionsTemplates.h"
#include "shell/preferences/clsOptionsWizard.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "templates/chooser/jSelectTemplate.h"
#include "templates/welcome/frmWelcome.h"
#include "templates/welcome/jWizardDataSource.h"
#include "widgets/controls/jDBOptions.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "widgets/kit/modWindowKit.h"
#include "widgets/lists/modListBox.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The table a new database gets, and the types of its typed columns.
const QString kNewTable = QStringLiteral("Table1");
// addFieldToTable compares these codes with the type of a column that already exists, so the value
// a column is created with must also be the one checked on a second visit.
constexpr int32_t kTextType = 202; // Unicode text
// Passed for typed text columns; image columns are created with size 0 instead.
constexpr int32_t kTextSize = 255;
constexpr int32_t kImageType = 205; // long binary

// Returns the widget with its own type, so a control can be created, named and stored in its
// member in one expression.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* label(QWidget* page, QLayout* layout, const char* name, const char* caption)
{
    auto* l = modWindowKit::buddyLabel(page, name, caption);
    l->setWordWrap(true);
    layout->addWidget(l);
    return l;
}

// The button's parent matters as much as its layout: Qt makes radio buttons with the same parent
// exclude one another, so one parent widget holds one question.
QRadioButton* option(QWidget* page, QLayout* layout, const char* name, const char* caption)
{
    auto* b = named(new QRadioButton(QString::fromUtf8(caption), page), name);
    layout->addWidget(b);
    return b;
}

// A Yes/No question page.
void yesNo(QWidget* page, const char* question, QRadioButton*& yes, const char* yesName, QRadioButton*& no,
           const char* noName)
{
    auto* layout = new QVBoxLayout(page);
    label(page, layout, "lblQuestion", question);
    yes = option(page, layout, yesName, "&Yes");
    no = option(page, layout, noName, "N&o");
    yes->setChecked(true);
    layout->addStretch();
}

// May be null, as may the option groups read from it, so the callers test both before use.
std::shared_ptr<clsAdminPrdUser> user()
{
    return modApp::getPrdUser();
}

// The names typed into a box, separated by commas; a trailing comma is
// not an empty name.
QStringList typedNames(const QString& text)
{
    // " ID, Name,, " is trimmed, loses both end commas and gives "ID" and "Name". An empty name
    // between two commas stays in the list: "ID,,Name" gives three entries, and addFieldToTable
    // turns the middle one down.
    QString t = text.trimmed();
    while (t.endsWith(u','))
        t.chop(1);
    // Splitting an empty string would give a list with one empty name, so a blank box or one
    // holding just commas returns an empty list here.
    if (t.trimmed().isEmpty())
        return {};
    QStringList names = t.split(u',');
    for (QString& n : names)
        n = n.trimmed();
    return names;
}

// The user's stored database address.
clsZDOAddress defaultAddress()
{
    // Without a stored address the result is a default-constructed one, which
    // initializeExistingDatabaseUI recognises by a type of 0 or less. The type, connection
    // settings and user ID are copied, but the user password is not.
    clsZDOAddress address;
    if (const DataSourceAddressPtr stored = modDefaults::getDefaultDatabaseAddress()) {
        address.setDBType(stored->getDBType());
        address.setConnectionSettings(stored->getConnectionSettings());
        address.setUserID(stored->getUserID());
    }
    return address;
}

void criticalMessage(const QString& text)
{
    modCLShare::showMessage(text, mb::OKOnly | mb::Critical, QString(), false);
}

} // namespace

// Builds two alternative questions on one page. Each has its own parent widget, so choosing a
// label kind does not uncheck the card kind, and a whole question can be shown or hidden at once.
void frmWelcome::addStockTypePage()
{
    QWidget* page = addPage(StockType);
    auto* layout = new QVBoxLayout(page);
    fraSelectCard = named(new QWidget(page), "fraSelectCard");
    auto* card = new QVBoxLayout(fraSelectCard);
    card->setContentsMargins({});
    label(fraSelectCard, card, "lblSelectCard", "Do you want to print on plastic cards or paper badges?");
    optPlasticCard = option(fraSelectCard, card, "optPlasticCard", "&Plastic (PVC) Cards");
    // B is Back's key on this page.
    optPaper = option(fraSelectCard, card, "optPaper", "Paper Ba&dges");
    optCustomBadges = option(fraSelectCard, card, "optCustomBadges", "&My custom badges");
    optReportSheets = option(fraSelectCard, card, "optReportSheets", "&Report Sheets");
    optPlasticCard->setChecked(true);
    fraSelectLabel = named(new QWidget(page), "fraSelectLabel");
    auto* labels = new QVBoxLayout(fraSelectLabel);
    labels->setContentsMargins({});
    label(fraSelectLabel, labels, "lblSelectLabel", "Do you want to print on Standard Labels or Custom Labels?");
    optSelectLabel = option(fraSelectLabel, labels, "optSelectLabel", "Standard &Labels");
    optSelectCustomLabel = option(fraSelectLabel, labels, "optSelectCustomLabel", "&My Custom Labels");
    optSelectLabel->setChecked(true);
    layout->addWidget(fraSelectCard);
    layout->addWidget(fraSelectLabel);
    layout->addStretch();
}

// Creates the controls of the database pages and stores them in the members. The other methods
// here use those members without null checks, so this has to run before options are loaded or a
// page is prepared.
void frmWelcome::addDatabasePages()
{
    yesNo(addPage(DatabaseOption), "Would you like to retrieve data from a database?", optDBYes, "optDBYes", optDBNo,
          "optDBNo");
    yesNo(addPage(ExistingDatabase), "Do you want to connect to a database that you have already configured?",
          optExistYes, "optExistYes", optExistNo, "optExistNo");
    yesNo(addPage(SampleDatabase), "Do you want to store your data in one of the sample databases?", optSampleYes,
          "optSampleYes", optSampleNo, "optSampleNo");
    {
        QWidget* page = addPage(SampleTable);
        auto* layout = new QVBoxLayout(page);
        auto* l = label(page, layout, "lblSampleTables",
                        "Select the database table that best describes the data that you would like to store:");
        lstSampleTables = named(new QListWidget(page), "lstSampleTables");
        // The item texts are real table names, which are later handed to the session as they
        // stand; a translated one would name a table the database does not have.
        modL10::setDoNotTranslate(lstSampleTables);
        l->setBuddy(lstSampleTables);
        layout->addWidget(lstSampleTables);
    }
    {
        QWidget* page = addPage(NewDatabase);
        auto* grid = new QGridLayout(page);
        auto* l = named(new QLabel(QStringLiteral("Save database as:"), page), "lblAccessFile");
        txtAccessFile = named(new QLineEdit(page), "txtAccessFile");
        // The box just displays the path: cmdNewDatabase_Click fills it after it has made the
        // file, so the user cannot type the name of a file that was never created.
        txtAccessFile->setEnabled(false);
        cmdNewDatabase = named(new QPushButton(QStringLiteral("Ne&w..."), page), "cmdNewDatabase");
        // Push buttons in a dialog are auto-default in Qt, so without this the Enter key could
        // open the file chooser instead of moving the wizard on.
        cmdNewDatabase->setAutoDefault(false);
        grid->addWidget(l, 0, 0, 1, 2);
        grid->addWidget(txtAccessFile, 1, 0);
        grid->addWidget(cmdNewDatabase, 1, 1);
        grid->setRowStretch(2, 1);
        connect(cmdNewDatabase, &QPushButton::clicked, this, &frmWelcome::cmdNewDatabase_Click);
    }
    // Each row pairs a page with the address of the member its line edit goes into, so one loop
    // builds both pages.
    const struct {
        Page page;
        const char* text;
        QLineEdit** box;
        const char* name;
    } typed[] = {
        {AddTextColumns,
         "Enter a comma separated list of column headers to create such as ID, FirstName, LastName, Address, etc in the text box below.",
         &txtAddFields, "txtAddFields"},
        {AddImageColumns,
         "Enter a comma separated list of image column headers to create such as Photo, Signature, etc in the text box below.",
         &txtAddImageFields, "txtAddImageFields"},
    };
    for (const auto& t : typed) {
        QWidget* page = addPage(t.page);
        auto* layout = new QVBoxLayout(page);
        auto* l = label(page, layout, "lblAddColumns", t.text);
        *t.box = named(new QLineEdit(page), t.name);
        l->setBuddy(*t.box);
        layout->addWidget(*t.box);
        layout->addStretch();
    }
    // The same scheme for the two selection pages. The list and its note are shown together and
    // the error label takes their place, which showColumnList switches.
    const struct {
        Page page;
        QListWidget** list;
        const char* listName;
        QLabel** note;
        const char* noteName;
        const char* noteText;
        QLabel** error;
        const char* errorName;
    } lists[] = {
        {SelectTextColumns, &lstTextFields, "lstTextFields", &lblTextFieldNote, "lblTextFieldNote",
         "Note: Select the text fields from the list that you want to add to your design.",
         &lblTextFieldsErrorMessage, "lblTextFieldsErrorMessage"},
        {SelectImageColumns, &lstImageFields, "lstImageFields", &lblImageFieldNote, "lblImageFieldNote",
         "Note: Select the image fields from the list which you want to add to your design.",
         &lblImageFieldsErrorMessage, "lblImageFieldsErrorMessage"},
    };
    for (const auto& t : lists) {
        QWidget* page = addPage(t.page);
        auto* layout = new QVBoxLayout(page);
        *t.list = named(new QListWidget(page), t.listName);
        (*t.list)->setSelectionMode(QAbstractItemView::MultiSelection);
        // selectedNames returns the item texts as column names, so they must stay exactly as the
        // database spells them.
        modL10::setDoNotTranslate(*t.list);
        layout->addWidget(*t.list, 1);
        *t.error = label(page, layout, t.errorName, "");
        // The error texts are put in translated when they are shown.
        modL10::setDoNotTranslate(*t.error);
        (*t.error)->hide();
        *t.note = label(page, layout, t.noteName, t.noteText);
    }
    {
        QWidget* page = addPage(DatabaseSettings);
        auto* layout = new QVBoxLayout(page);
        dOZSession1 = new jWizardDataSource(page);
        layout->addWidget(dOZSession1);
    }
    {
        QWidget* page = addPage(DatabaseOptions);
        auto* layout = new QVBoxLayout(page);
        jDBOptions1 = new jDBOptions(page);
        jDBOptions1->setObjectName(QStringLiteral("jDBOptions1"));
        layout->addWidget(jDBOptions1);
        layout->addStretch();
    }
}

// Runs when a page is about to be entered, so several cases collect what was entered on the page
// before it. A page that is skipped never has its case run, which is why the Background case
// gathers the results of whichever column page came last.
void frmWelcome::prepareDatabasePage(int page)
{
    switch (page) {
    case ExistingDatabase:
        initializeExistingDatabaseUI();
        break;
    case SampleTable:
        // The user may have come back from another choice that pointed the shared session at a
        // different database.
        m_session->setAddress(modZDOMisc::getSampleDatabaseAddress().get());
        break;
    case DatabaseOptions: {
        // The options the design's session will have, offered for the
        // configured database's kind.
        const auto options = m_session->getZDOOptions();
        jDBOptions1->initializeUI(options.get(), dOZSession1->readZDOSession()->getAddress()->getDBType());
        // From now on applyDatabaseChoiceToSession reads the options from this page; before that
        // the controls hold nothing taken from the session.
        m_optionsPrepared = true;
        break;
    }
    case AddImageColumns:
        // Entering the image page is the moment the text names are final, so the columns are
        // created now. Coming back and going on again repeats the call, which addFieldToTable
        // allows for.
        m_pendingText = createColumns(txtAddFields->text(), kTextType, kTextSize);
        break;
    case SelectTextColumns: {
        // The table comes from the settings page for a configured database and from the sample
        // list otherwise. With no row selected the name is empty, and the column page then shows
        // an error text instead of a list.
        const QString table = optExistYes->isChecked() ? dOZSession1->readLinkedTable()
                                                       : lstSampleTables->currentItem()
                                                           ? lstSampleTables->currentItem()->text()
                                                           : QString();
        linkTableAndFillColumnList(columnSession().get(), table, SelectTextColumns);
        break;
    }
    case SelectImageColumns:
        // The text selection is taken before the image list is filled. The image columns come from
        // the table linked for the text page, so both lists describe the same table.
        m_pendingText = selectedNames(lstTextFields);
        linkTableAndFillColumnList(columnSession().get(), m_session->getCommand()->getLinkedTable(),
                                   SelectImageColumns);
        break;
    case Background: {
        validateBackgroundImage();
        // A design without a database, or one built from the blank format, passes through no
        // column page, so there is nothing to collect.
        if (!optDBYes->isChecked() || !isGuided())
            break;
        const bool card = modProductBuildCommon::isIDCardBuild();
        // Neither a configured nor a sample database means a new file. In an ID card build the
        // image page is the last column page and the text names were collected on entering it, so
        // images are handled here; in other builds the text page is the last one.
        const bool created = !optExistYes->isChecked() && !optSampleYes->isChecked();
        if (created && card)
            m_pendingImages = createColumns(txtAddImageFields->text(), kImageType, 0);
        else if (created)
            m_pendingText = createColumns(txtAddFields->text(), kTextType, kTextSize);
        else if (card)
            m_pendingImages = selectedNames(lstImageFields);
        else
            m_pendingText = selectedNames(lstTextFields);
        break;
    }
    default:
        break;
    }
}

// The address is set first and synchronize then connects to it; the schema is asked for tables
// after the connection is confirmed. If it fails, the list keeps its present content, which
// loadWizardOptions accepts even when that is empty.
void frmWelcome::initializeSampleDatabaseUI()
{
    m_session->setAddress(modZDOMisc::getSampleDatabaseAddress().get());
    m_session->synchronize(false);
    if (m_session->isConnected())
        modListBox::fillBox(lstSampleTables, m_session->getSchema()->listTablesForCategory(0, QString()));
}

void frmWelcome::initializeExistingDatabaseUI()
{
    // The page is filled once, so settings the user has edited survive Back and Next. The flag
    // also tells applyDatabaseChoiceToSession that the page holds a source worth reading.
    if (m_existingPrepared)
        return;
    m_existingPrepared = true;
    // The user's own database, unless it is the company file or the
    // sample: then a new file source for the user to fill in.
    clsZDOAddress address = defaultAddress();
    // A type of 0 or less means no usable stored source. The address is replaced as a whole, so no
    // leftover connection setting is combined with the new file type.
    if (address.getDBType() <= 0) {
        address = clsZDOAddress();
        address.setDBType(jWizardDataSource::SQLiteFile);
    }
    // A temporary session carries the address and table to the page, so m_session stays on its
    // present source until columnSession or the final choice is applied.
    clsZDOSession start;
    start.setAddress(&address);
    const auto databases = user() ? user()->getOptionsDatabase() : nullptr;
    start.getCommand()->setLinkedTable(databases ? databases->getLinkedTable() : QString());
    dOZSession1->initializeZDOSession(start);
}

// Makes the new file, links the session to it and gives it the table the typed columns go into. On
// success the box, m_madeDatabases and the session all name the new file; if the chooser gives no
// path, all three stay as they were.
void frmWelcome::cmdNewDatabase_Click()
{
    // A name the page would refuse is refused before anything is made, so
    // no empty file is left behind for the next try to stumble on.
    const QString chosen = modZDOMisc::chooseNewDatabasePath().trimmed();
    // An empty choice is not a refusal, so it shows no message and just returns the focus to the
    // button.
    const bool refused = !chosen.isEmpty() && !hasNewDatabaseExtension(chosen);
    if (refused)
        modMSGDB::showNewDatabaseNameRefusedMessage(QFileInfo(chosen).fileName());
    const QString path = chosen.isEmpty() || refused ? QString() : modZDOMisc::createNewDatabaseAt(chosen);
    if (path.isEmpty()) {
        cmdNewDatabase->setFocus();
        return;
    }
    // Recorded before the table is attempted, so the file is known to the clean-up methods from
    // the moment it exists.
    m_madeDatabases << path;
    txtAccessFile->setText(path);
    m_session->setAddress(modZDOMisc::getAccessDatabaseAddress(path).get());
    // The table name left from the previous source is cleared before synchronizing, since the new
    // file has no such table yet.
    m_session->getCommand()->setLinkedTable(QString());
    m_session->synchronize(false);
    QString error;
    if (m_session->isLinked())
        m_session->getCatalog()->forgetPendingTables();
    if (m_session->isLinked() && m_session->getCatalog()->addTable(kNewTable)) {
        m_session->getCommand()->setLinkedTable(kNewTable);
        // Creating the table is not enough: the session must also read its records. A failure here
        // takes its text from the session, while a failed addTable takes it from the catalogue.
        if (m_session->synchronize(true)) {
            // A database made before this one is no longer the wizard's:
            // only the one the design reads stays.
            for (const QString& made : std::as_const(m_madeDatabases))
                if (QFileInfo(made) != QFileInfo(path))
                    QFile::remove(made);
            // After making A and then B, A has been deleted and the list holds just B. Paths are
            // compared through QFileInfo, so two spellings of the same location do not count as
            // different files.
            m_madeDatabases = {path};
            return;
        }
        // The table's records cannot be read: the design could not use it.
        error = m_session->readErrorMessage();
    } else if (m_session->isLinked()) {
        error = m_session->getCatalog()->readErrorMessage();
    }
    // The file could not be given a table the design can use: it is taken
    // away again rather than left behind, and the step stays for another.
    m_session->setAddress(modZDOMisc::getAccessDatabaseAddress(QString()).get());
    // The session moves off the file before the file is removed, because some platforms, Windows
    // among them, refuse to delete a file that is still open.
    m_session->synchronize(false);
    QFile::remove(path);
    txtAccessFile->clear();
    // The text is empty when the session could not be linked at all; the step then ends without a
    // message box.
    if (!error.isEmpty())
        criticalMessage(error);
    cmdNewDatabase->setFocus();
}

void frmWelcome::removeMadeDatabases()
{
    // With nothing made, the session keeps its source and table; going further would switch it to
    // the sample database for no reason.
    if (m_madeDatabases.isEmpty())
        return;
    // The session lets go of the file first; nothing is read from it again.
    m_session->setAddress(modZDOMisc::getSampleDatabaseAddress().get());
    m_session->getCommand()->setLinkedTable(QString());
    m_session->synchronize(false);
    rt::clearError();
    for (const QString& path : std::as_const(m_madeDatabases))
        QFile::remove(path);
    m_madeDatabases.clear();
    txtAccessFile->clear();
}

// Used once a document exists: the file its session reads is kept and the others are deleted.
// Without a document, or with a source that has no file path, the used path is empty and all the
// recorded files go.
void frmWelcome::removeUnusedMadeDatabases()
{
    const auto session = m_built ? m_built->getZDOSession() : nullptr;
    const clsZDOAddress* address = session ? session->getAddress() : nullptr;
    const QString used = address ? address->getFilePath() : QString();
    for (const QString& made : std::as_const(m_madeDatabases))
        if (used.isEmpty() || QFileInfo(made) != QFileInfo(used))
            QFile::remove(made);
    // The kept file now belongs to the design. Emptying the list makes a later removeMadeDatabases
    // return at once instead of deleting it.
    m_madeDatabases.clear();
}

bool frmWelcome::hasNewDatabaseExtension(const QString& path)
{
    // The file made is SQLite whatever it is called: the names an SQLite
    // file goes by, the Access name older designs use, or none (the save
    // dialog then adds the Access one).
    const QString suffix = QFileInfo(path).suffix();
    for (const char* taken : {"", "db", "sqlite", "sqlite3", "mdb"})
        if (suffix.compare(QLatin1String(taken), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool frmWelcome::isValidNewDatabase()
{
    const QString path = txtAccessFile->text().trimmed();
    // The trimmed path is written back because applyDatabaseChoiceToSession passes on the box's
    // text without trimming it.
    txtAccessFile->setText(path);
    // The file must still exist as a regular file; it may have been deleted or moved since it was
    // made.
    if (!path.isEmpty() && QFileInfo(path).isFile() && hasNewDatabaseExtension(path))
        return true;
    modMSGDB::showEnterDataSourcePathMessage();
    // The message is about the database still to be made: New... makes it,
    // so the keys go there once it is closed.
    if (currentPage() == NewDatabase)
        cmdNewDatabase->setFocus(Qt::OtherFocusReason);
    return false;
}

// Failed names are blanked rather than removed, so the result keeps the typed positions: if the
// second of "ID, Photo, Name" fails, the list is "ID", "", "Name". Whoever uses the pending
// columns must expect empty entries.
QStringList frmWelcome::createColumns(const QString& typed, int32_t type, int32_t size)
{
    QStringList names = typedNames(typed);
    for (QString& name : names)
        if (!addFieldToTable(kNewTable, name, type, size))
            name.clear();
    return names;
}

// Returns true when the table holds a usable column of that name afterwards, whether it was just
// made or was there before.
bool frmWelcome::addFieldToTable(const QString& table, const QString& column, int32_t type, int32_t size)
{
    if (column.isEmpty() || !m_session->isLinked())
        return false;
    clsZDOSchema* schema = m_session->getSchema();
    if (!schema)
        return false;
    // Back and Next come here again with the same names: a column made on
    // the first visit is kept, neither made twice nor dropped.
    if (const auto existing = schema->getZDOXColumnList(table, false)) {
        // An existing column counts when its kind fits, even if its type code differs: any
        // non-binary column serves as text and any binary one as image. A name first typed as text
        // and then again as an image finds the text column, fails, and is blanked by
        // createColumns.
        if (const clsZDOXColumn* made = existing->getColumn(column))
            return made->getColumnType() == type || (type == kTextType && !made->isBinary())
                || (type == kImageType && made->isBinary());
    }
    clsZDOXColumn definition;
    definition.setColumnName(column);
    definition.setColumnType(type);
    definition.setColumnSize(size);
    if (m_session->getCatalog()->addColumn(table, definition))
        return true;
    // Peeking first avoids an empty message box when the column was refused without a text.
    if (!schema->getCatalog()->peekErrorMessage().isEmpty())
        criticalMessage(schema->getCatalog()->readErrorMessage());
    return false;
}

std::shared_ptr<clsZDOSession> frmWelcome::columnSession() const
{
    // For the sample and the new database m_session already points at the right source, set when
    // the page was entered or the file was made.
    if (!optExistYes->isChecked())
        return m_session;
    auto session = dOZSession1->readZDOSession();
    // Copies the settings page's session into the existing object instead of replacing the
    // pointer, so holders of getZDOSession see the change. It is repeated on every call to pick up
    // settings edited since the last visit.
    m_session->assignObject(session.get());
    return m_session;
}

// Serves both selection pages. It returns true when the table was found, even if it has no column
// of the wanted kind; otherwise the page shows the reason in place of the list.
bool frmWelcome::linkTableAndFillColumnList(clsZDOSession* session, const QString& table, int page)
{
    const bool images = page == SelectImageColumns;
    lblTextFieldsErrorMessage->clear();
    lblImageFieldsErrorMessage->clear();
    if (!session)
        return false;
    // The session reaches the chosen source before the table is named: a
    // table named against the source read before would be taken for one
    // the chosen source lacks.
    session->synchronize(false);
    session->getCommand()->setLinkedTable(table);
    // The second pass makes the session take up the table just named; the connection and schema
    // checks below depend on it.
    session->synchronize(false);
    const bool connected = session->isConnected();
    if (connected && session->getSchema()->doesTableExist(table)) {
        fillListBoxWithColumns(session, table, images);
        return true;
    }
    // The causes are tested from the outside in: no connection, then a database without tables,
    // and last everything else, such as an empty or unknown table name.
    QString error;
    if (!connected)
        error = QStringLiteral(
            "Connection to the database could not be established.{\\n}Please check the database connection settings.");
    else if (!session->getSchema()->containsTables())
        error = QStringLiteral("No Tables are defined in the database.");
    else
        error = QStringLiteral("An unknown error has occurred. Please check the database connection settings.");
    showColumnList(images, false, error);
    return false;
}

void frmWelcome::fillListBoxWithColumns(clsZDOSession* session, const QString& table, bool images)
{
    QListWidget* list = images ? lstImageFields : lstTextFields;
    // The page can be entered repeatedly; without clearing, each visit would append the same
    // columns again. The user's earlier selection is lost with it.
    list->clear();
    const auto all = session->getSchema()->getZDOXColumnList(table, false);
    const auto columns = !all ? nullptr : images ? all->getBinaryColumnList() : all->getTextColumnList();
    // A table without fitting columns is no failure: the text tells the user to go on, and the
    // empty list later yields no fields.
    if (!columns || columns->getNumberOfColumns() == 0) {
        showColumnList(images, false,
                       images ? QStringLiteral("There are no Image fields present in the table.{\\n}Click Next to "
                                               "continue.")
                              : QStringLiteral("There are no text fields present in the table.{\\n}Click Next to "
                                               "continue."));
        return;
    }
    showColumnList(images, true);
    for (const QString& name : columns->getColumnNames()) {
        auto* item = new QListWidgetItem(name, list);
        // The column's type code travels with the item, while the text remains the plain column
        // name.
        item->setData(Qt::UserRole, columns->getColumn(name)->getColumnType());
    }
    // The early return above guarantees at least one item. A user who just clicks Next therefore
    // gets the first column.
    list->item(0)->setSelected(true);
}

void frmWelcome::showColumnList(bool images, bool visible, const QString& error)
{
    QListWidget* list = images ? lstImageFields : lstTextFields;
    QLabel* note = images ? lblImageFieldNote : lblTextFieldNote;
    QLabel* label = images ? lblImageFieldsErrorMessage : lblTextFieldsErrorMessage;
    // The list with its note and the error label exclude each other, so the page shows either
    // columns or a reason.
    list->setVisible(visible);
    note->setVisible(visible);
    label->setVisible(!visible);
    label->setText(error.isEmpty() ? QString() : modL10::tr(error));
    // A list that could not be filled gives no fields.
    if (!visible)
        list->clear();
}

// Walks the rows from top to bottom, so the names come in list order whatever order they were
// clicked in: clicking Photo and then ID gives ID, Photo if ID stands higher.
QStringList frmWelcome::selectedNames(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            names << list->item(i)->text();
    return names;
}

// Points the given session at the source chosen in the wizard. The branches set the address and,
// where they know it, the table; one synchronize at the end then takes both up together.
void frmWelcome::applyDatabaseChoiceToSession(clsZDOSession& session) const
{
    // A choice whose page was never filled in (Finish before it) reads the
    // user's default database rather than a source without a name.
    const bool noSource = optExistYes->isChecked() ? !m_existingPrepared
        : optSampleYes->isChecked()                 ? false
                                                    : txtAccessFile->text().trimmed().isEmpty();
    if (!isGuided() || !optDBYes->isChecked() || noSource) {
        const clsZDOAddress address = defaultAddress();
        session.setAddress(&address);
        // The default settings name the user's table with the user's
        // database: the table the session started on is the sample
        // database's, which the user's own file need not hold.
        if (const auto databases = user() ? user()->getOptionsDatabase() : nullptr)
            session.getCommand()->setLinkedTable(databases->getLinkedTable());
    } else if (optExistYes->isChecked()) {
        const auto chosen = dOZSession1->readZDOSession();
        session.setAddress(chosen->getAddress());
        session.getCommand()->setLinkedTable(chosen->getCommand()->getLinkedTable());
        // The options page's choices, the session's other options kept.
        if (m_optionsPrepared) {
            // The session's own options are the starting point and the page's values are written
            // over them before they are set back.
            auto options = session.getZDOOptions();
            jDBOptions1->readValuesFromUI(options);
            session.setZDOOptions(options.get());
        }
    } else if (optSampleYes->isChecked()) {
        session.setAddress(modZDOMisc::getSampleDatabaseAddress().get());
        // With no row selected the session keeps the table it already names.
        if (lstSampleTables->currentItem())
            session.getCommand()->setLinkedTable(lstSampleTables->currentItem()->text());
    } else {
        // No table is named here: the session must already have it linked, as cmdNewDatabase_Click
        // does for m_session after making the file.
        session.setAddress(modZDOMisc::getAccessDatabaseAddress(txtAccessFile->text()).get());
    }
    session.synchronize(false);
}

// Puts the last saved choices into the controls. Checking one button of a pair unchecks its
// sibling, so setting the chosen one is enough.
void frmWelcome::loadWizardOptions()
{
    const auto wizard = user() ? user()->getOptionsWizard() : nullptr;
    if (!wizard)
        return;
    m_startOption = wizard->getStartOption();
    applyStartOption();
    (wizard->getUseGuidedSetup() ? optUsingWizard : optUsingBlankFormat)->setChecked(true);
    (wizard->getMakeDoubleSided() ? optDSYes : optDSNo)->setChecked(true);
    chkDoubleSided->setChecked(wizard->getMakeDoubleSided());
    (wizard->getUseDatabase() ? optDBYes : optDBNo)->setChecked(true);
    (wizard->getUseExistingDB() ? optExistYes : optExistNo)->setChecked(true);
    (wizard->getUseSampleDB() ? optSampleYes : optSampleNo)->setChecked(true);
    // The search needs the sample list to be filled already. A saved table that no longer exists
    // falls back to the first row, and an empty list leaves nothing selected.
    const auto found = lstSampleTables->findItems(wizard->getSampleTableName(), Qt::MatchExactly);
    if (!found.isEmpty())
        lstSampleTables->setCurrentItem(found.first());
    else if (lstSampleTables->count() > 0)
        lstSampleTables->setCurrentRow(0);
}

void frmWelcome::saveWizardOptions(bool documentBuilt)
{
    const auto u = user();
    const auto wizard = u ? u->getOptionsWizard() : nullptr;
    const auto templates = u ? u->getOptionsTemplates() : nullptr;
    // Both option groups are required; if either is missing, nothing is saved, not even the start
    // option.
    if (!wizard || !templates)
        return;
    // A window that began on a later page never asked the start question, so the stored answer is
    // left alone. An empty history also reads as 0 here, the number of the start page.
    if (m_history.value(0) == StartPage) {
        wizard->setStartOption(getSelection());
        if (m_showStartOption)
            if (const auto local = modApp::getPrdLocal())
                if (const auto dialogs = local->getOptionsShowDialogs())
                    dialogs->setShowWelcomeDialog(chkShowAtStartup->isChecked());
    }
    // Opening a document keeps the choices of the last document built.
    if (!documentBuilt)
        return;
    const QString group = modProductBuildCommon::getDefaultDocumentGroup();
    if (!group.isEmpty())
        templates->setDocumentGroup(group);
    templates->setMeasuringUnit(jSelectTemplate1->getMeasuringUnit());
    // An empty category or product means nothing was selected, and the previously stored name is
    // kept instead of being blanked.
    if (!jSelectTemplate1->getSelectedCategory().isEmpty())
        templates->setCategoryName(jSelectTemplate1->getSelectedCategory());
    if (!jSelectTemplate1->getSelectedProduct().isEmpty())
        templates->setProductName(jSelectTemplate1->getSelectedProduct());
    wizard->setUseGuidedSetup(isGuided());
    // Label builds store single-sided whatever the controls say, ID card builds store the choice,
    // and any other build leaves the stored value as it was.
    if (modProductBuildCommon::isLabelBuild())
        wizard->setMakeDoubleSided(false);
    else if (modProductBuildCommon::isIDCardBuild())
        wizard->setMakeDoubleSided(isDoubleSidedChosen());
    wizard->setUseExistingDB(optExistYes->isChecked());
    wizard->setUseSampleDB(optSampleYes->isChecked());
    if (lstSampleTables->currentItem())
        wizard->setSampleTableName(lstSampleTables->currentItem()->text());
    wizard->setUseDatabase(optDBYes->isChecked());
    // The database the document was built on is the user's next default;
    // the preferences keep where the data is, never a password.
    if (const auto databases = u->getOptionsDatabase(); databases && m_session->getAddress()) {
        // The password is blanked in a separate copy, so the session's own address keeps the one
        // it may still need to connect.
        auto address = std::make_shared<clsZDOAddress>();
        address->assignObject(*m_session->getAddress());
        address->setUserPassword(QString());
        databases->setZDOAddress(address);
        // Address and table are saved as a pair, since a table name means something only in its
        // own database; applyDatabaseChoiceToSession relies on that when it falls back to the
        // defaults.
        databases->setLinkedTable(m_session->getCommand()->getLinkedTable());
    }
}
