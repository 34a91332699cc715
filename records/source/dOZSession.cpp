/*
 * Lets the user choose a data source, its login and its table, working on m_session, a copy of the
 * document's session. intializeZDOSession fills the copy and the widgets; the read methods carry
 * the widgets back into the copy, and isUserInputValid connects it and checks the table before the
 * host takes it with readZDOSession. A change of source drops the login and puts a placeholder in
 * the table box, which is filled again when it is opened. While code sets widgets itself it holds
 * a Lock, so that the handlers do not take this for user input. The schema window is the exception
 * to working on the copy alone: it needs the document's session, which is then set from here and
 * copied back.
 */
#include "records/source/dOZSession.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXCatalog.h"
#include "data/catalog/modZDOTableSources.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "records/source/frmZDOOptions.h"
#include "records/source/modZDOSourceDialogs.h"
#include "data/session/modZDOMisc.h"
#include "data/sources/clsZDOAddress.h"
#include "data/sources/modZDODBTypeDbase.h"
#include "data/sources/modZDODBTypeExcel.h"
#include "data/sources/modZDODBTypeFoxpro.h"
#include "data/sources/modZDODBTypeOleODBC.h"
#include "data/sources/modZDODBTypes.h"
#include "designer/files/modSessionImport.h"
#include "document/clsDocument.h"
#include "records/schema/modSchemaDialogs.h"
#include "records/source/modConnectProbe.h"
#include "records/source/modDataSourceDialogs.h"
#include "records/textfile/frmZDODefineTextFormat.h"
#include "shell/databases/modDatabaseSecrets.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/startup/modApp.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modMSGFile.h"
#include "widgets/lists/modListBox.h"
#include "widgets/textinput/jLinkLabel.h"

#include <QFileInfo>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <exception>

// The signal goes out before the base class opens the list, so a directly connected slot can fill
// the box and the popup shows the new entries.
void jDropDownList::showPopup()
{
    emit dropDown();
    QComboBox::showPopup();
}

void jDropDownList::keyPressEvent(QKeyEvent* event)
{
    // Alt and Ctrl combinations are left to the base class: Alt+Down opens the popup, which comes
    // through showPopup and fills the list there.
    const bool step = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
                      && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up
                          || event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp
                          || event->key() == Qt::Key_Home || event->key() == Qt::Key_End);
    if (step && count() <= 1) {
        // The list holds only its caption until it is filled: fill it, and
        // let this key show the entry the filling chose (the first, or the
        // one bound), rather than step past it.
        const QString before = currentText();
        emit dropDown();
        // Tests for a new text as well as for more entries, because a database with a single table
        // leaves the count at 1 while the text changes from the caption to that table. If neither
        // changed, nothing was filled and the key takes its normal course.
        if (count() > 1 || currentText() != before) {
            // A selection made by code does not raise activated, so it is sent here for
            // cboLinkedTable_Click to store the table in the session.
            emit activated(currentIndex());
            event->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

// Counts instead of setting a flag, because locks nest: writeSessionToUI holds one while
// fillTableList and setCaptionInTableBox take their own. The handlers stay quiet until the
// outermost one ends, and the destructor releases it on early returns and exceptions too.
struct dOZSession::Lock {
    explicit Lock(dOZSession* c) : control(c) { ++control->m_lock; }
    ~Lock() { --control->m_lock; }
    dOZSession* control;
};

namespace {

// The list's entry for an SQLite file. An SQLite file is stored as the
// file kind 1 (the kind every stored design and group names, which this
// program opens as SQLite): the entry only chooses its name, its location
// box and its Browse filter. A stored file of kind 1 is shown under it
// unless its name ends in ".mdb".
constexpr int32_t kSQLiteEntry = 11;
// The kinds in the order the list shows them.
constexpr int32_t kListedTypes[] = {0, kSQLiteEntry, 1, 2, 3, 4, 5, 7, 8, 10, 9};
// The kinds read from a file, each with its location box.
constexpr int32_t kFileTypes[] = {kSQLiteEntry, 1, 2, 3, 4, 5, 7, 9};

// Returns the untranslated name; callers put it through modL10::tr before showing it.
QString entryName(int32_t entry)
{
    return entry == kSQLiteEntry ? QStringLiteral("SQLite Database (*.db, *.sqlite, *.sqlite3)")
                                 : modZDODBTypes::getDBTypeName(entry);
}

QString entryFileFilter(int32_t entry)
{
    // A filter is a description and its patterns, parted by a bar. Just the description is
    // translated, since the patterns must stay as they are to match files.
    return entry == kSQLiteEntry
        ? modL10::tr(entryName(entry)) + QStringLiteral("|*.db;*.sqlite;*.sqlite3;*.db3")
        : modZDODBTypes::getFileFilter(entry);
}

// The entry that shows a stored kind and file.
int32_t entryFor(int32_t type, const QString& settings)
{
    if (type != 1)
        return type;
    // "Staff.sqlite" gives "sqlite" and so entry 11, "Staff.MDB" is lowered to "mdb" and gives 1.
    // A path without a suffix also gives 1, among them the empty path of a source not yet set up.
    const QString suffix = QFileInfo(settings.trimmed()).suffix().toLower();
    return suffix.isEmpty() || suffix == QLatin1String("mdb") ? 1 : kSQLiteEntry;
}
constexpr int32_t kCategoryAll = -1;

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QString fileNameOf(const QString& path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    // With no separator lastIndexOf gives -1, so mid(0) returns the whole text;
    // "C:\data\staff.mdb" gives "staff.mdb".
    return p.mid(p.lastIndexOf(u'/') + 1);
}

std::shared_ptr<clsAdminPrdUser> userPreferences()
{
    // Can be null; both users of it test the pointer, and the options behind it, before they go
    // on.
    return modApp::getPrdUser();
}

void reportCaught(const char* where, const std::exception& e)
{
    modCLShare::reportCaught(QStringLiteral("dOZSession.") + QString::fromLatin1(where), &e);
}

} // namespace

dOZSession::dOZSession(QWidget* parent)
    : QWidget(parent), m_session(std::make_shared<clsZDOSession>()), m_initialAddress(std::make_unique<clsZDOAddress>())
{
    setObjectName(QStringLiteral("dOZSession"));
    // A caption's access key is drawn underlined, which breaks the kerning
    // its width was measured with ("Source &Table" drew its last letter
    // under the box beside it): without kerning both agree.
    QFont unkerned = font();
    unkerned.setKerning(false);
    setFont(unkerned);
    // Held until the constructor ends. The handlers connected below return at once meanwhile;
    // clearSourceDependentState, for one, uses the table box, which is created further down.
    Lock lock(this);
    lblDBType = named(new QLabel(QStringLiteral("&Database Type"), this), "lblDBType");
    cboDBType = named(new QComboBox(this), "cboDBType");
    lblDBType->setBuddy(cboDBType);

    fraSource = named(new QStackedWidget(this), "fraSource");
    // One page per kind; kinds without inputs share an empty page.
    auto* empty = new QWidget(fraSource);
    // Page 0 has to be the empty one. The file pages follow in the order of kFileTypes, then the
    // page of kind 8 and last that of kind 10; showDBTypeFrames computes its page numbers from
    // this order.
    fraSource->addWidget(empty);
    for (int32_t type : kFileTypes) {
        auto* page = new QWidget(fraSource);
        page->setObjectName(QStringLiteral("fraSource%1").arg(type));
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(QStringLiteral("&Location"), page);
        label->setObjectName(QStringLiteral("lblLocation%1").arg(type));
        auto* box = new QLineEdit(page);
        box->setObjectName(QStringLiteral("txtLocation%1").arg(type));
        label->setBuddy(box);
        auto* browse = new QPushButton(QStringLiteral("B&rowse..."), page);
        browse->setObjectName(QStringLiteral("cmdBrowse%1").arg(type));
        grid->addWidget(label, 0, 0);
        grid->addWidget(box, 0, 1);
        grid->addWidget(browse, 0, 2);
        QComboBox* format = nullptr;
        if (type == 2) {
            format = cboExcelFileFormat = named(new QComboBox(page), "cboExcelFileFormat");
            modListBox::fillBox(format, modZDODBTypeExcel::listFileTypes());
            // Preselects the last format listed; the dBase box does the same, while the Foxpro box
            // starts at its first.
            format->setCurrentIndex(format->count() - 1);
            format->setToolTip(modL10::tr(QStringLiteral("Select the Excel file format.")));
            format->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
        } else if (type == 4) {
            format = cboDbaseFileFormat = named(new QComboBox(page), "cboDbaseFileFormat");
            modListBox::fillBox(format, modZDODBTypeDbase::listFileTypes());
            format->setCurrentIndex(format->count() - 1);
            format->setToolTip(modL10::tr(QStringLiteral("Select the dBase file format.")));
            format->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
        } else if (type == 5) {
            format = cboFoxproFileFormat = named(new QComboBox(page), "cboFoxproFileFormat");
            modListBox::fillBox(format, modZDODBTypeFoxpro::listFileTypes());
            format->setCurrentIndex(0);
            format->setToolTip(QStringLiteral("Select the Foxpro file format."));
        } else if (type == 3) {
            cmdDefineTextFormat = named(new QPushButton(QStringLiteral("Text File For&mat..."), page), "cmdDefineTextFormat");
            grid->addWidget(cmdDefineTextFormat, 1, 1, 1, 2, Qt::AlignRight);
            connect(cmdDefineTextFormat, &QPushButton::clicked, this, &dOZSession::cmdDefineTextFormat_Click);
        }
        if (format) {
            grid->addWidget(format, 1, 1, 1, 2);
            connect(format, &QComboBox::activated, this, &dOZSession::cboFileFormat_Click);
        }
        fraSource->addWidget(page);
        // Appended in step with the stacked pages, so that entry i of this list belongs to page i
        // + 1.
        m_filePages.push_back({type, box, browse});
        connect(browse, &QPushButton::clicked, this, [this, type] { cmdBrowse_Click(type); });
        // Changing the file of a source that has tables resets the table list
        // (data-link files too: they name another source).
        if (type == kSQLiteEntry || type == 1 || type == 2 || type == 5 || type == 7 || type == 9)
            connect(box, &QLineEdit::textChanged, this, &dOZSession::clearSourceDependentState);
    }
    {
        auto* page = named(new QWidget(fraSource), "fraSource8");
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        auto* label = named(new QLabel(QStringLiteral("DSN &Name"), page), "lblODBCDataSource");
        cboODBCDataSource = named(new QComboBox(page), "cboODBCDataSource");
        // The data sources' names are the user's, never translated.
        modL10::setDoNotTranslate(cboODBCDataSource);
        // Being editable, the box also takes a name that is not in the list: a stored data source
        // missing on this computer can still be shown through setCurrentText.
        cboODBCDataSource->setEditable(true);
        label->setBuddy(cboODBCDataSource);
        cmdDSNAdmin = named(new QPushButton(QStringLiteral("Ad&min..."), page), "cmdDSNAdmin");
        row->addWidget(label);
        row->addWidget(cboODBCDataSource, 1);
        row->addWidget(cmdDSNAdmin);
        fraSource->addWidget(page);
        connect(cboODBCDataSource, &QComboBox::activated, this, &dOZSession::clearSourceDependentState);
        connect(cmdDSNAdmin, &QPushButton::clicked, this, &dOZSession::cmdDSNAdmin_Click);
    }
    {
        auto* page = named(new QWidget(fraSource), "fraSource10");
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        auto* label = named(new QLabel(QStringLiteral("&Connection String"), page), "lblConnectionString");
        txtConnectionString = named(new QLineEdit(page), "txtConnectionString");
        label->setBuddy(txtConnectionString);
        cmdBuild = named(new QPushButton(QStringLiteral("B&uild..."), page), "cmdBuild");
        row->addWidget(label);
        row->addWidget(txtConnectionString, 1);
        row->addWidget(cmdBuild);
        fraSource->addWidget(page);
        connect(cmdBuild, &QPushButton::clicked, this, &dOZSession::cmdBuild_Click);
        // Another string is another source: its tables are not the old ones.
        connect(txtConnectionString, &QLineEdit::textChanged, this, &dOZSession::clearSourceDependentState);
    }

    fraAuthentication = named(new QWidget(this), "fraAuthentication");
    {
        auto* row = new QHBoxLayout(fraAuthentication);
        row->setContentsMargins(0, 0, 0, 0);
        jlblAuthentication = named(new jLinkLabel(QStringLiteral("Login / &Password ..."), fraAuthentication),
                                   "jlblAuthentication");
        row->addWidget(jlblAuthentication);
        row->addStretch();
        connect(jlblAuthentication, &QPushButton::clicked, this, &dOZSession::jlblAuthentication_clicked);
    }
    fraCategory = named(new QWidget(this), "fraCategory");
    {
        auto* row = new QHBoxLayout(fraCategory);
        row->setContentsMargins(0, 0, 0, 0);
        auto* label = named(new QLabel(QStringLiteral("Table Cat&egory"), fraCategory), "lblTableTypeCategory");
        cboTableTypeCategory = named(new QComboBox(fraCategory), "cboTableTypeCategory");
        label->setBuddy(cboTableTypeCategory);
        row->addWidget(label);
        row->addWidget(cboTableTypeCategory, 1);
        connect(cboTableTypeCategory, &QComboBox::activated, this, &dOZSession::cboTableTypeCategory_Click);
    }
    fraSourceTable = named(new QWidget(this), "fraSourceTable");
    {
        auto* row = new QHBoxLayout(fraSourceTable);
        row->setContentsMargins(0, 0, 0, 0);
        auto* label = named(new QLabel(QStringLiteral("Source &Table"), fraSourceTable), "lblLinkedTable");
        cboLinkedTable = named(new jDropDownList(fraSourceTable), "cboLinkedTable");
        label->setBuddy(cboLinkedTable);
        row->addWidget(label);
        row->addWidget(cboLinkedTable, 1);
        connect(cboLinkedTable, &QComboBox::activated, this, &dOZSession::cboLinkedTable_Click);
        // This is what fills the list: the box holds just a placeholder until the user opens it or
        // presses a step key in it.
        connect(cboLinkedTable, &jDropDownList::dropDown, this, &dOZSession::cboLinkedTable_DropDown);
    }

    cmdSchema = named(new QPushButton(QStringLiteral("&Schema..."), this), "cmdSchema");
    // Keeps Enter in one of the boxes from pressing this button as the host dialog's automatic
    // default.
    cmdSchema->setAutoDefault(false);
    connect(cmdSchema, &QPushButton::clicked, this, &dOZSession::cmdSchema_Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(lblDBType);
    typeRow->addWidget(cboDBType, 1);
    layout->addLayout(typeRow);
    layout->addWidget(fraSource);
    layout->addWidget(fraAuthentication);
    layout->addWidget(fraCategory);
    // Flat files have no table box but a schema all the same.
    auto* tableRow = new QHBoxLayout;
    tableRow->addWidget(fraSourceTable, 1);
    // Alone on its row (a text file has no table box), the button keeps its
    // size at the right instead of stretching across the control.
    tableRow->addWidget(cmdSchema, 0, Qt::AlignRight);
    layout->addLayout(tableRow);
    layout->addStretch();
    setMinimumSize(429, 203);

    // A failure to list the ODBC data sources is reported and leaves that box empty, and the rest
    // of the control is still set up.
    try {
        modListBox::fillBox(cboODBCDataSource, modZDODBTypeOleODBC::listODBCDataSources(0, QString()));
        cboODBCDataSource->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        reportCaught("Initialize", e);
    }
    fillTableTypeCategories();
    setCaptionInTableBox(modMSGDB::getCaptionSelectTable());
    connect(cboDBType, &QComboBox::activated, this, &dOZSession::cboDBType_Click);
    // Has to come last: it ends in showDBTypeFrames, which uses the pages, the frames and the file
    // format boxes made above.
    refreshDBTypeList();
}

// Done when the control is shown, because the captions may be translated after the constructor has
// run. A caption that is not in the name list below keeps its own width, so a new row with a
// caption needs its object name added there.
void dOZSession::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each row's caption stands in a frame of its own (shown by the kind of
    // database): they share the widest caption's width, in the language
    // shown, so that every box of the control starts at the same place.
    QList<QLabel*> captions{lblDBType};
    for (QLabel* label : findChildren<QLabel*>())
        if (label != lblDBType && label->buddy() && !label->objectName().isEmpty() &&
            (label->objectName().startsWith(QLatin1String("lblLocation")) ||
             label->objectName() == QLatin1String("lblODBCDataSource") ||
             label->objectName() == QLatin1String("lblConnectionString") ||
             label->objectName() == QLatin1String("lblTableTypeCategory") ||
             label->objectName() == QLatin1String("lblLinkedTable")))
            captions << label;
    int widest = 0;
    for (const QLabel* label : captions)
        widest = std::max(widest, label->sizeHint().width());
    // With captions 60, 84 and 110 pixels wide, all of them get a minimum of 110.
    for (QLabel* label : captions)
        label->setMinimumWidth(widest);
}

// The category box is a child widget, which the QWidget base destroys after this body, so it can
// still be read here. fillTableTypeCategories reads the stored value back in the next control.
dOZSession::~dOZSession()
{
    // The category chosen last is the user's next start.
    if (const auto user = userPreferences())
        if (const auto options = user->getOptionsDatabase())
            options->setTableTypeCategory(cboTableTypeCategory->currentData().toInt());
}

// Takes the number of a list entry, not of a stored kind: the SQLite box is found under 11
// although its source is stored as kind 1. Null for the entries without a file page, 0, 8 and 10.
QLineEdit* dOZSession::txtLocation(int32_t type) const
{
    for (const FilePage& p : m_filePages)
        if (p.type == type)
            return p.location;
    return nullptr;
}

QPushButton* dOZSession::cmdBrowse(int32_t type) const
{
    for (const FilePage& p : m_filePages)
        if (p.type == type)
            return p.browse;
    return nullptr;
}

void dOZSession::cmdSchema_Click()
{
    try {
        // isInputDBPathValid also brings the working session up to date with the widgets and
        // connects it, so the schema read below belongs to the source shown.
        if (!m_document || !isInputDBPathValid())
            return;
        const bool readOnly = m_session->getConnection()->getConnectionOptions()->getIsReadOnly();
        // The question about creating a table appears when the source may be written and its
        // catalog has no table of type 0. Declining it leaves before the document's session is
        // touched.
        const clsZDOSchema* schema = m_session->getSchema();
        if (!readOnly && schema && schema->getCatalog() && !schema->getCatalog()->containsTablesOfTableType(0)
            && !modMSGDB::confirmCreateTable())
            return;
        // The dialog works on the document's session: it takes the choice
        // made here (Cancel of the host puts the old one back).
        m_document->setZDOSession(m_session);
        m_document->getZDOSession()->synchronize(false);
        QString table = getSelectedTableName();
        // When another source than the document's first one is chosen, the linked table messages
        // are suppressed whatever the host asked for, since they concern the table of the old
        // source.
        const bool sameSource = m_session->getAddress()->isSameAs(m_initialAddress.get());
        bool associatedChanged = false;
        modSchemaDialogs::showZDOSchemaDialog(m_document, table, sameSource ? m_suppressLinkedMessages : true,
                                              &associatedChanged, this);
        // The tables, joins and linked table as the dialog left them.
        m_session->getConnection()->closeConnection();
        m_session->assignObject(m_document->getZDOSession().get());
        m_session->synchronize(false);
        fillTableList(m_session.get(), m_session->getCommand()->getLinkedTable());
        // Sent when the table list already shows the new state, so a receiver can ask for the
        // selected table.
        if (associatedChanged)
            emit associatedTableChanged();
    } catch (const std::exception& e) {
        reportCaught("cmdSchema_Click", e);
    }
}

void dOZSession::refreshDBTypeList()
{
    Lock lock(this);
    // The entry is remembered by its number, not its position, because positions shift when the
    // sample entry comes or goes: entry 1 is at index 2 with it and at index 1 without. If the
    // entry itself is gone, findData gives -1 and the first one is taken.
    const int32_t current = getSelectedEntry();
    cboDBType->clear();
    for (int32_t type : kListedTypes)
        if (type != 0 || m_showSampleDB)
            cboDBType->addItem(modL10::tr(entryName(type)), type);
    const int at = cboDBType->findData(current);
    cboDBType->setCurrentIndex(at < 0 ? 0 : at);
    // setCurrentIndex does not raise activated, so the frames are brought in line by hand.
    showDBTypeFrames(getSelectedDBType(), getSelectedFileType());
}

int32_t dOZSession::getSelectedEntry() const
{
    // The number is the item's data. Before the list is filled there is no current item and the
    // result is 0.
    return cboDBType->currentIndex() < 0 ? 0 : cboDBType->currentData().toInt();
}

// Folds entry 11 into the stored kind 1. Code that looks for a page, box or file filter needs
// getSelectedEntry instead, because there the two differ.
int32_t dOZSession::getSelectedDBType() const
{
    const int32_t entry = getSelectedEntry();
    return entry == kSQLiteEntry ? 1 : entry;
}

// The position in the format box is the file type number, so the order in which listFileTypes
// returns its entries matters. An empty box has index -1, which is raised to 0; kinds without a
// format box give 0 as well.
int32_t dOZSession::getSelectedFileType() const
{
    switch (getSelectedDBType()) {
    case 2: return std::max(0, cboExcelFileFormat->currentIndex());
    case 4: return std::max(0, cboDbaseFileFormat->currentIndex());
    case 5: return std::max(0, cboFoxproFileFormat->currentIndex());
    default: return 0;
    }
}

void dOZSession::selectDBType(int32_t type)
{
    const int at = cboDBType->findData(type);
    // Choosing the entry already shown does nothing, so the login and table list survive.
    // Otherwise the handler is called by hand, since setCurrentIndex raises no activated.
    if (at < 0 || at == cboDBType->currentIndex())
        return;
    cboDBType->setCurrentIndex(at);
    cboDBType_Click();
}

bool dOZSession::isFlatFileDatabase() const
{
    return modZDODBTypes::isFlatFileDatabase(getSelectedDBType(), getSelectedFileType());
}

void dOZSession::showDBTypeFrames(int32_t type, int32_t fileType)
{
    int page = 0;
    // The SQLite entry has a page of its own for the stored kind 1.
    const int32_t pageType = type == 1 && getSelectedEntry() == kSQLiteEntry ? kSQLiteEntry : type;
    // There are 11 pages: the empty one, 8 file pages, then those of kinds 8 and 10, so these two
    // are at 9 and 10. For a file kind the position in m_filePages plus 1 is used: kind 3 stands
    // at position 3 and gets page 4. A kind that matches nothing, like 0, keeps the empty page,
    // which is then hidden.
    if (type == 8)
        page = fraSource->count() - 2;
    else if (type == 10)
        page = fraSource->count() - 1;
    else
        for (size_t i = 0; i < m_filePages.size(); ++i)
            if (m_filePages[i].type == pageType)
                page = static_cast<int>(i) + 1;
    fraSource->setCurrentIndex(page);
    fraSource->setVisible(page != 0);
    // These three depend on the file type as well as the kind, so a change in a format box has to
    // come through here too.
    fraAuthentication->setVisible(modZDODBTypes::isAuthenticationRequired(type, fileType));
    fraCategory->setVisible(modZDODBTypes::hasTableTypeCategories(type, fileType));
    fraSourceTable->setVisible(!modZDODBTypes::isFlatFileDatabase(type, fileType));
    m_shownType = type;
}

// Builds the settings text in the form its kind stores. Kinds 2 and 4 combine the chosen format
// with the path, so writeAddressToUI has to take the two apart again. For kind 5 the path alone is
// returned; its format is worked out from the stored settings when they are shown.
QString dOZSession::getConnectionSettingsFromUI() const
{
    const int32_t type = getSelectedDBType();
    // Null for kinds without a file page; location is then empty, and those kinds do not use it.
    const QLineEdit* box = txtLocation(getSelectedEntry());
    const QString location = box ? box->text().trimmed() : QString();
    switch (type) {
    case 0: return modZDOMisc::getSampleDatabaseAddress()->getConnectionSettings();
    case 2: return modZDODBTypeExcel::getConnectionSettings(getSelectedFileType(), location);
    case 4: return modZDODBTypeDbase::getConnectionSettings(getSelectedFileType(), location);
    case 8: return cboODBCDataSource->currentText().trimmed();
    case 10: return txtConnectionString->text().trimmed();
    default: return location;
    }
}

void dOZSession::readAddressFromUI(clsZDOAddress* address) const
{
    if (!address)
        return;
    const int32_t type = getSelectedDBType();
    const QString before = address->getConnectionSettings();
    // The kind is set before the settings, and the file type is asked for after both, so that
    // getFileType answers for the new source and not for the one before.
    address->setDBType(type);
    // A password typed into a connection string is taken out of it: it
    // is used to connect and never stored.
    address->setConnectionSettings(getConnectionSettingsFromUI());
    // A login left from an earlier source is dropped when the present kind does not use one.
    if (!modZDODBTypes::isAuthenticationRequired(type, address->getFileType())) {
        address->setUserID(QString());
        address->setUserPassword(QString());
    }
    if (type == 10 && address->getConnectionSettings() != before) {
        // Without the blocker, setText would reach clearSourceDependentState through textChanged
        // and wipe the user and password from the session whose address has just been read.
        QSignalBlocker block(txtConnectionString);
        txtConnectionString->setText(address->getConnectionSettings());
    }
}

void dOZSession::readSessionFromUI(clsZDOSession* session) const
{
    if (!session)
        return;
    readAddressFromUI(session->getAddress());
    clsZDOCommand* command = session->getCommand();
    // A command the program made to read one table by its name (type 0, as
    // the sample company's badge designs have) would go on reading that
    // table whatever is chosen here; the chosen table is read through the
    // select model, as in every source a user sets up.
    if (command->getCommandType() == 0) {
        command->setCommandType(2);
        command->setCommandString(QString());
    }
    // A placeholder in the table box reads as an empty name, and the command then has no linked
    // table.
    command->setLinkedTable(getSelectedTableName());
}

// Expects the kind to be selected in cboDBType already, because the box for kind 1 is found
// through the selected entry: the SQLite and Access pages each have their own. Kind 0 has no box,
// and nothing is written for it.
void dOZSession::writeAddressToUI(const clsZDOAddress* address)
{
    const QString settings = address->getConnectionSettings();
    switch (const int32_t type = address->getDBType()) {
    case 2:
        cboExcelFileFormat->setCurrentIndex(modZDODBTypeExcel::getFileType(settings));
        txtLocation(2)->setText(modZDODBTypeExcel::getFilePath(settings));
        break;
    case 4:
        cboDbaseFileFormat->setCurrentIndex(modZDODBTypeDbase::getFileType(settings));
        txtLocation(4)->setText(modZDODBTypeDbase::getFilePath(settings));
        break;
    case 5:
        // The format is derived from the stored path, as the settings of this kind hold nothing
        // else.
        cboFoxproFileFormat->setCurrentIndex(modZDODBTypeFoxpro::getFileType(settings));
        txtLocation(5)->setText(settings);
        break;
    case 8: cboODBCDataSource->setCurrentText(settings); break;
    case 10: txtConnectionString->setText(settings); break;
    default:
        if (QLineEdit* box = txtLocation(type == 1 ? getSelectedEntry() : type))
            box->setText(settings);
        break;
    }
}

void dOZSession::writeSessionToUI(clsZDOSession* session)
{
    if (!session)
        return;
    // Needed for more than the combo boxes: writing a location raises textChanged, and without the
    // lock clearSourceDependentState would delete the login of the very session being shown.
    Lock lock(this);
    const clsZDOAddress* address = session->getAddress();
    // The entry is chosen by kind and file suffix together. A kind that the list does not offer
    // falls to the first entry.
    const int at = cboDBType->findData(entryFor(address->getDBType(), address->getConnectionSettings()));
    cboDBType->setCurrentIndex(at < 0 ? 0 : at);
    showDBTypeFrames(getSelectedDBType(), address->getFileType());
    writeAddressToUI(address);
    fillTableList(session, session->getCommand()->getLinkedTable());
    // Called a second time because the file type can now be read from the format box; the first
    // call had to take it from the address, before the boxes were written.
    showDBTypeFrames(getSelectedDBType(), getSelectedFileType());
}

void dOZSession::intializeZDOSession(std::shared_ptr<clsDocument> document, bool suppressLinkedMessages)
{
    if (!document)
        return;
    try {
        m_document = std::move(document);
        const auto source = m_document->getZDOSession();
        if (!source)
            return;
        // The address and table are recorded before any replacement below. hasDatabaseChanged and
        // isInputTableValid compare with them later, so a source replaced here counts as changed.
        m_initialAddress->assignObject(*source->getAddress());
        m_initialLinkedTable = source->getCommand()->getLinkedTable();
        m_suppressLinkedMessages = suppressLinkedMessages;
        m_session->assignObject(source.get());
        const int32_t type = m_session->getAddress()->getDBType();
        // A sample source that is not offered, or a source without a kind, is replaced in the
        // working copy by kind 1 with an empty path. entryFor shows that under entry 1, with an
        // empty location box for the user to fill. The document's own session is left alone.
        if ((type == 0 && !m_showSampleDB) || type == -1) {
            m_session->getAddress()->setDBType(1);
            m_session->getAddress()->setConnectionSettings(QString());
            m_session->getAddress()->setUserPassword(QString());
        }
        m_session->synchronize(false);
        writeSessionToUI(m_session.get());
    } catch (const std::exception& e) {
        reportCaught("intializeZDOSession", e);
    }
}

// Returns the working session itself, not a copy: the caller shares it with this control, and
// later input here changes what the caller holds. The widgets are read without validation, so
// isUserInputValid is to be asked first.
std::shared_ptr<clsZDOSession> dOZSession::readZDOSession()
{
    readSessionFromUI(m_session.get());
    m_session->synchronize(true);
    return m_session;
}

QString dOZSession::readLinkedTable() const { return getSelectedTableName(); }

// Compares the working session, not the widgets, with the first address. Input typed since the
// last read is not seen, so the answer is current after isUserInputValid or readZDOSession. A
// document without linked objects gives false for any source.
bool dOZSession::hasDatabaseChanged() const
{
    if (!m_document || !m_document->isLinkedWithDB())
        return false;
    return !m_session->getAddress()->isSameAs(m_initialAddress.get());
}

// Checks from the general to the particular, so that the user gets one fitting message: empty
// path, missing folder, missing file, wrong extension. The extensions have to be given in lower
// case, since the file's suffix is lowered before the comparison; an empty list accepts any.
bool dOZSession::isValidDBFile(QLineEdit* box, const QStringList& extensions)
{
    const QString path = box->text().trimmed();
    // The trimmed path goes back into the box, so what is checked here is also what the settings
    // are read from.
    box->setText(path);
    const QString name = fileNameOf(path);
    if (path.isEmpty()) {
        modMSGDB::showEnterDataSourcePathMessage();
        return false;
    }
    const QFileInfo file(path);
    if (!file.absoluteDir().exists()) {
        modMSGFile::showInvalidFilePathMessage(name);
        return false;
    }
    if (!file.isFile()) {
        modMSGFile::showFileNotFoundInDialogMessage(name, QStringLiteral("Invalid File"));
        return false;
    }
    if (!extensions.isEmpty() && !extensions.contains(file.suffix().toLower())) {
        modMSGFile::showInvalidFileExtensionMessage(name, QStringLiteral("Invalid File Extension"));
        return false;
    }
    return true;
}

bool dOZSession::validFoxproSource()
{
    QLineEdit* box = txtLocation(5);
    const QString name = fileNameOf(box->text().trimmed());
    if (!isValidDBFile(box, {})) {
        if (box->text().isEmpty())
            modMSGFile::showFileNotFoundInDialogMessage(name, QStringLiteral("Invalid File"));
        return false;
    }
    const QString ext = QFileInfo(box->text()).suffix().toLower();
    const int32_t format = cboFoxproFileFormat->currentIndex();
    // In the format box, position 0 stands for "dbc" and position 1 for "dbf". "staff.dbf" passes
    // at position 1 and is refused at 0.
    if ((ext == QLatin1String("dbf") && format == 1) || (ext == QLatin1String("dbc") && format == 0))
        return true;
    modMSGFile::showInvalidFileExtensionMessage(name, QStringLiteral("Invalid File Extension"));
    return false;
}

bool dOZSession::validDBSource()
{
    const int32_t type = getSelectedDBType();
    bool valid = false;
    switch (type) {
    case 0:
        valid = QFileInfo(modZDOMisc::getSampleDatabaseAddress()->getFilePath()).isFile();
        if (!valid)
            modMSGFile::showSampleDatabaseMissingMessage();
        // Returns here because this kind has no location box to put the focus in, as the end of
        // the method does.
        return valid;
    // Access files are SQLite files here: the usual SQLite names pass too.
    case 1: valid = isValidDBFile(txtLocation(getSelectedEntry()), {QStringLiteral("mdb"), QStringLiteral("db"),
                                                   QStringLiteral("sqlite"), QStringLiteral("sqlite3"), QStringLiteral("db3")}); break;
    case 2: valid = isValidDBFile(txtLocation(2), {QStringLiteral("xls"), QStringLiteral("xlsx")}); break;
    case 3: valid = isValidDBFile(txtLocation(3), {}); break;
    case 4: valid = isValidDBFile(txtLocation(4), {QStringLiteral("dbf")}); break;
    case 5: valid = validFoxproSource(); break;
    case 7: valid = isValidDBFile(txtLocation(7), {QStringLiteral("dsn")}); break;
    case 9: valid = isValidDBFile(txtLocation(9), {QStringLiteral("udl")}); break;
    case 8:
    // There is no file to look at for these two; whether the source can be reached shows when
    // connectCopy connects.
    case 10: return true;
    default: return false;
    }
    if (!valid) {
        // Just the file kinds get this far, and each has a page, so the box is not null. It is
        // looked up by entry, which puts the focus in the SQLite box and not in the Access one
        // when entry 11 is chosen.
        QLineEdit* box = txtLocation(getSelectedEntry());
        box->setFocus();
        box->selectAll();
    }
    return valid;
}

// Connects the working session in two steps: for addresses that need it, a probe the user can
// cancel, then the session's own synchronize. The address must have been read from the widgets
// before. False means not connected, and after a cancelled probe no message is shown.
bool dOZSession::connectCopy()
{
    clsZDOAddress* address = m_session->getAddress();
    if (modConnectProbe::needsProbe(*address)) {
        // The password in the address comes first; a stored one is looked up just for a named user
        // without one. It is used for the probe and not written into the address here.
        QString password = address->getUserPassword();
        if (password.isEmpty() && !address->getUserID().isEmpty())
            password = modDatabaseSecrets::findPassword(*address);
        // Without a password for a named user the session asks as it connects.
        if (address->getUserID().isEmpty() || !password.isEmpty()) {
            const modConnectProbe::Result probe = modConnectProbe::probe(*address, password, this);
            if (probe.cancelled)
                return false;
            if (!probe.reached) {
                modCLShare::showMessage(probe.error, mb::OKOnly | mb::Critical, QString(), false);
                return false;
            }
        }
    }
    m_session->synchronize(false);
    if (m_session->isLinked())
        return true;
    // The message is peeked at first and taken with readErrorMessage when there is one. The
    // address's password is removed from the text before it is shown.
    if (!m_session->peekErrorMessage().isEmpty())
        modCLShare::showMessage(modConnectProbe::scrubCredentials(m_session->readErrorMessage(),
                                                                  {address->getUserPassword()}),
                                mb::OKOnly | mb::Critical, QString(), false);
    return false;
}

bool dOZSession::isInputDBPathValid()
{
    if (!validDBSource())
        return false;
    try {
        // The old connection is closed before the address changes under it, so that connectCopy
        // opens one for the new address instead of going on with the former source.
        m_session->getConnection()->closeConnection();
        readAddressFromUI(m_session->getAddress());
        return connectCopy();
    } catch (const std::exception& e) {
        reportCaught("isInputDBPathValid", e);
    }
    return false;
}

// Judges the table against m_session, so isInputDBPathValid must have read the address and
// connected before. A flat file needs no table, and a database without tables passes with an empty
// name; with tables, a name is required and has to exist.
bool dOZSession::isInputTableValid()
{
    const QString name = getSelectedTableName();
    if (!m_session->getAddress()->isFlatFileDatabase()) {
        clsZDOSchema* schema = m_session->getSchema();
        if (!schema)
            return false;
        if (schema->containsTables()) {
            if (name.isEmpty()) {
                modMSGDB::showNoTableSelectedMessage();
                cboLinkedTable->setFocus();
                return false;
            }
            if (!schema->doesTableExist(name)) {
                modMSGDB::showTableNotDefinedMessage(cboTableTypeCategory->currentData().toInt(), name);
                // The table named in the box is not in the schema, so the list is read again to
                // offer the ones that are.
                fillTableList(m_session.get(), m_session->getCommand()->getLinkedTable());
                cboLinkedTable->setFocus();
                return false;
            }
        }
    }
    if (m_document && m_document->isLinkedWithDB()) {
        // On the same source, a linked document needs consent just for another table: "Staff" to
        // "STAFF" passes without a question, "Staff" to "Visitors" asks. Another source brings the
        // broader question instead, whatever the table is called.
        if (m_initialAddress->hasSameDataSource(m_session->getAddress()))
            return name.compare(m_initialLinkedTable, Qt::CaseInsensitive) == 0 || modMSGDB::confirmChangeLinkedTable();
        return modMSGDB::confirmChangeDatabaseSettings();
    }
    return true;
}

// The order matters: the table check uses the address and schema that the path check has just set
// up, and is skipped when that fails.
bool dOZSession::isUserInputValid() { return isInputDBPathValid() && isInputTableValid(); }

QString dOZSession::browseForDataSourceFile(const QString& current)
{
    try {
        QString start = current.trimmed();
        const QFileInfo info(start);
        // The dialog opens in a folder: a file's path is cut down to its folder, an existing
        // folder is used as it is, and a path that leads nowhere is dropped.
        if (!start.isEmpty() && !info.isFile() && !info.isDir())
            start.clear();
        else if (info.isFile())
            start = info.absolutePath();
        const QString chosen = modCommonDialog::browseForFile(modL10::tr(QStringLiteral("Select file data source...")),
                                                              start, entryFileFilter(getSelectedEntry()));
        // Cancel gives back the text passed in, so callers can write the result into the box
        // without asking whether a file was chosen.
        return chosen.isEmpty() ? current : chosen;
    } catch (const std::exception& e) {
        reportCaught("browseForDataSourceFile", e);
    }
    return current;
}

// Leaves the caption as the single entry. That state means "not filled yet" to keyPressEvent and
// cboLinkedTable_DropDown, so the caption has to stay alone in the box.
void dOZSession::setCaptionInTableBox(const QString& text)
{
    Lock lock(this);
    cboLinkedTable->clear();
    cboLinkedTable->addItem(text);
    cboLinkedTable->setCurrentIndex(0);
}

QString dOZSession::getSelectedTableName() const
{
    const QString text = cboLinkedTable->currentText();
    // Both placeholders read as no table, so that a caption never reaches the session as a table
    // name.
    if (text.compare(modMSGDB::getCaptionSelectTable(), Qt::CaseInsensitive) == 0
        || text.compare(modMSGDB::getCaptionNoTables(), Qt::CaseInsensitive) == 0)
        return QString();
    // With all categories listed, the entries carry a kind label, which is taken off with the help
    // of the kind in the item's data. In a list of one category the text is the name itself.
    if (modZDODBTypes::hasTableTypeCategories(getSelectedDBType(), getSelectedFileType())
        && cboTableTypeCategory->currentData().toInt() == kCategoryAll)
        return modZDOTableSources::getTableNameWithoutCategory(text, cboLinkedTable->currentData().toInt());
    return text;
}

void dOZSession::fillTableList(clsZDOSession* session, const QString& tableName)
{
    if (!session) {
        setCaptionInTableBox(modMSGDB::getCaptionSelectTable());
        return;
    }
    Lock lock(this);
    clsZDOSchema* schema = session->getSchema();
    const clsZDOAddress* address = session->getAddress();
    int32_t category = 0;
    if (modZDODBTypes::hasTableTypeCategories(address->getDBType(), address->getFileType())) {
        // "All" is kept when it is chosen. Any other category gives way to the one the table
        // belongs to, so that the wanted table is in the list; the category box is then moved to
        // match. Kinds without categories use 0.
        category = cboTableTypeCategory->currentData().toInt();
        if (category != kCategoryAll && schema)
            category = schema->getTableTypeCategory(tableName);
    }
    const int at = cboTableTypeCategory->findData(category);
    if (at >= 0)
        cboTableTypeCategory->setCurrentIndex(at);
    // An unconnected session keeps the "select" caption and not the "no tables" one, so opening
    // the box tries again.
    if (!schema || !session->isLinked()) {
        setCaptionInTableBox(modMSGDB::getCaptionSelectTable());
        return;
    }
    modListBox::fillBox(cboLinkedTable, schema->listTablesForCategory(category, tableName));
    if (cboLinkedTable->count() == 0)
        setCaptionInTableBox(modMSGDB::getCaptionNoTables());
    // The entry that became current may differ from tableName, and selecting by code raises no
    // activated, so the session takes the name here. A placeholder reads as empty and leaves the
    // session's table as it was.
    if (const QString chosen = getSelectedTableName(); !chosen.isEmpty())
        session->getCommand()->setLinkedTable(chosen);
}

void dOZSession::fillTableTypeCategories()
{
    Lock lock(this);
    // Without a logged-in user or options, category 0 is preselected.
    int32_t stored = 0;
    if (const auto user = userPreferences())
        if (const auto options = user->getOptionsDatabase())
            stored = options->getTableTypeCategory();
    modListBox::fillBox(cboTableTypeCategory, modZDOTableSources::listTableTypeCategories(stored));
}

// The login and the table list belong to the source that was just changed. The command keeps its
// linked table, so that a refill can select the same name again if the new source has it.
void dOZSession::clearSourceDependentState()
{
    if (locked())
        return;
    m_session->getAddress()->setUserID(QString());
    m_session->getAddress()->setUserPassword(QString());
    setCaptionInTableBox(modMSGDB::getCaptionSelectTable());
}

void dOZSession::cboDBType_Click()
{
    if (locked())
        return;
    showDBTypeFrames(getSelectedDBType(), getSelectedFileType());
    clearSourceDependentState();
}

void dOZSession::cboLinkedTable_Click()
{
    if (locked())
        return;
    // A click on the placeholder gives an empty name and does not erase the stored table.
    if (const QString name = getSelectedTableName(); !name.isEmpty())
        m_session->getCommand()->setLinkedTable(name);
}

void dOZSession::cboLinkedTable_DropDown()
{
    if (locked())
        return;
    // Connects each time the list is opened. If that fails the caption stays, and the next opening
    // tries again.
    if (!isInputDBPathValid())
        return;
    // Fills the list just while the "select" caption is its single entry. A list already filled,
    // or one showing the "no tables" caption, is kept.
    if (cboLinkedTable->count() == 1 && cboLinkedTable->itemText(0) == modMSGDB::getCaptionSelectTable())
        fillTableList(m_session.get(), m_session->getCommand()->getLinkedTable());
}

void dOZSession::cboTableTypeCategory_Click()
{
    if (locked())
        return;
    if (!isInputDBPathValid())
        return;
    Lock lock(this);
    if (clsZDOSchema* schema = m_session->getSchema()) {
        // Uses the category the user has just picked. fillTableList would not do here, because it
        // moves the category back to that of the linked table.
        modListBox::fillBox(cboLinkedTable,
                            schema->listTablesForCategory(cboTableTypeCategory->currentData().toInt(),
                                                          m_session->getCommand()->getLinkedTable()));
        if (cboLinkedTable->count() == 0)
            setCaptionInTableBox(modMSGDB::getCaptionNoTables());
    }
}

void dOZSession::cmdBrowse_Click(int32_t type)
{
    QLineEdit* box = txtLocation(type);
    if (type == 5) {
        // Setting the text under the lock keeps clearSourceDependentState from running; the same
        // clearing is done by hand below, and just when the result is an existing file.
        Lock lock(this);
        const QString chosen = browseForDataSourceFile(box->text());
        box->setText(chosen);
        if (!QFileInfo(chosen).isFile())
            return;
        m_session->getAddress()->setUserID(QString());
        m_session->getAddress()->setUserPassword(QString());
        setCaptionInTableBox(modMSGDB::getCaptionSelectTable());
        const QString ext = QFileInfo(chosen).suffix().toLower();
        // The format follows the file chosen, 1 for "dbf" and 0 for "dbc", which are the pairs
        // validFoxproSource accepts. Other suffixes leave the format as it is, and the validation
        // refuses them later.
        if (ext == QLatin1String("dbf"))
            cboFoxproFileFormat->setCurrentIndex(1);
        else if (ext == QLatin1String("dbc"))
            cboFoxproFileFormat->setCurrentIndex(0);
        showDBTypeFrames(5, cboFoxproFileFormat->currentIndex());
        return;
    }
    box->setText(browseForDataSourceFile(box->text()));
    // Called directly because choosing the same path again leaves the text unchanged, and the box
    // then raises no textChanged.
    if (type == kSQLiteEntry || type == 1 || type == 2 || type == 9)
        clearSourceDependentState();
}

void dOZSession::cboFileFormat_Click()
{
    if (locked())
        return;
    // The file type helps to decide whether the login, category and table rows apply, so they are
    // worked out again.
    showDBTypeFrames(getSelectedDBType(), getSelectedFileType());
}

void dOZSession::cmdDefineTextFormat_Click()
{
    // Any extension will do for a text file, but it must exist, since the format dialog is
    // initialized from it.
    if (!isValidDBFile(txtLocation(3), {}))
        return;
    frmZDODefineTextFormat dialog(this);
    if (!dialog.initialize(txtLocation(3)->text())) {
        txtLocation(3)->setFocus();
        txtLocation(3)->selectAll();
        return;
    }
    dialog.exec();
}

void dOZSession::cmdBuild_Click()
{
    QString cs = txtConnectionString->text();
    // cs goes in as the present string and comes back edited; the box takes it when the prompt
    // returns true.
    if (modZDOSourceDialogs::showOleDBPrompt(this, cs))
        txtConnectionString->setText(cs);
    clearSourceDependentState();
}

void dOZSession::cmdDSNAdmin_Click()
{
    if (modZDOSourceDialogs::showDSNAdmin(this)) {
        Lock lock(this);
        // The name is kept across the refill. As the box is editable, setCurrentText puts it back
        // even when the list no longer has it.
        const QString current = cboODBCDataSource->currentText();
        modListBox::fillBox(cboODBCDataSource, modZDODBTypeOleODBC::listODBCDataSources(0, current));
        cboODBCDataSource->setCurrentText(current);
    }
    clearSourceDependentState();
}

void dOZSession::jlblAuthentication_clicked()
{
    // Read first, so that the login dialog asks about the source on screen and not the one last
    // connected.
    readAddressFromUI(m_session->getAddress());
    modDataSourceDialogs::showZDOAuthenticationDialog(m_session.get(), this);
    // Another login may see other tables, so the list returns to its placeholder and is read again
    // when next opened.
    setCaptionInTableBox(modMSGDB::getCaptionSelectTable());
}

void dOZSession::showDBOptions()
{
    // The options dialog depends on the kind of database, so the address is brought up to date
    // before its kind is passed on.
    readAddressFromUI(m_session->getAddress());
    const auto options = m_session->getZDOOptions();
    if (modZDODialogs::showZDOOptionsDialog(options.get(), m_session->getAddress()->getDBType(), this))
        m_session->setZDOOptions(options.get());
}

void dOZSession::showDBImport()
{
    try {
        const auto imported = modSessionImport::importZDOSessionFromAnotherFile(this);
        if (!imported || !m_document)
            return;
        m_document->setZDOSession(imported);
        const int32_t type = imported->getAddress()->getDBType();
        // The same replacement as in intializeZDOSession: a sample source not offered here, or one
        // without a kind, becomes kind 1 with an empty path.
        if ((type == 0 && !m_showSampleDB) || type == -1) {
            imported->getAddress()->setDBType(1);
            imported->getAddress()->setConnectionSettings(QString());
            imported->getAddress()->setUserPassword(QString());
        }
        // The first address and table stay as recorded when the control was opened, so an imported
        // source is still compared with the document's original one.
        m_session->assignObject(imported.get());
        m_session->synchronize(false);
        writeSessionToUI(m_session.get());
    } catch (const std::exception& e) {
        reportCaught("showDBImport", e);
    }
}

void dOZSession::showDBNew()
{
    try {
        const QString path = modZDOMisc::createNewDatabase().trimmed();
        if (path.isEmpty())
            return;
        // The path goes into the box of entry 1, the page selectDBType shows next, and not into
        // the SQLite box. Both steps must come before isInputDBPathValid, which reads the selected
        // entry and its box.
        txtLocation(1)->setText(path);
        selectDBType(1);
        // The new database has no table yet: the user may create the first
        // one at once in the schema window, which works on the document's
        // session (Cancel of the host puts the old one back). The table
        // list keeps its placeholder and fills when it is opened.
        if (!isInputDBPathValid() || !m_document
            || m_session->getConnection()->getConnectionOptions()->getIsReadOnly()
            || !modMSGDB::confirmCreateTableInNewDatabase())
            return;
        m_document->setZDOSession(m_session);
        m_document->getZDOSession()->synchronize(false);
        QString table = getSelectedTableName();
        // Linked table messages are suppressed and no answer about the associated table is asked
        // for: the database has just been made, so the document's linked table is not one of its
        // own.
        modSchemaDialogs::showZDOSchemaDialog(m_document, table, true, nullptr, this);
        // Closed, copied back and synchronized in the same order as in cmdSchema_Click, so the
        // working copy has the table created in the dialog.
        m_session->getConnection()->closeConnection();
        m_session->assignObject(m_document->getZDOSession().get());
        m_session->synchronize(false);
    } catch (const std::exception& e) {
        reportCaught("showDBNew", e);
    }
}
