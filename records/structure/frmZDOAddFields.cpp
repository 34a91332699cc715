/*
 * Asks for the name, format and type of a new column and adds it to a table through the session's
 * catalog. showAddColumn runs the whole exchange: it prepares the dialog, waits for it and hands
 * back the column only if the database took it. A change of format refills the type list, and a
 * change of type updates the size field and the description. The Add button gathers the fields
 * into a column, and each refusal leaves the dialog open for correction. The session pointer is
 * borrowed and must outlive the dialog.
 */
#include "records/structure/frmZDOAddFields.h"

#include "data/catalog/clsZDOXCatalog.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "data/types/modADODataTypes.h"
#include "data/types/modZDODataTypeFormatting.h"
#include "platform/ado/adoConnection.h"
#include "records/structure/modStructureNames.h"
#include "shell/help/modHelp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/lists/modListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Returns the same pointer with its own type, so a widget can be created, named and stored in one
// statement without a cast.
template <class T>
T* named(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

// Builds the widgets, then sets ranges and starting values, and connects the signals only after
// that. In this order no slot runs while a widget it uses is still missing.
frmZDOAddFields::frmZDOAddFields(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOAddFields"));
    setWindowTitle(QStringLiteral("Add Column"));
    lblColumnName = named(new QLabel(QStringLiteral("Column &Name"), this), "lblColumnName");
    txtColumnName = named(new QLineEdit(QStringLiteral("New Column"), this), "txtColumnName");
    // Typing and pasting stop at the limit, but the other naming rules are checked only when Add
    // is pressed.
    txtColumnName->setMaxLength(modStructureNames::kMaxNameLength);
    lblColumnName->setBuddy(txtColumnName);
    txtColumnName->installEventFilter(this);
    lblDataFormat = named(new QLabel(QStringLiteral("Data &Format"), this), "lblDataFormat");
    cboColumnFormat = named(new QComboBox(this), "cboColumnFormat");
    lblDataFormat->setBuddy(cboColumnFormat);
    fraFormatDescription = named(new QGroupBox(this), "fraFormatDescription");
    lblFormatDescription = named(new QLabel(fraFormatDescription), "lblFormatDescription");
    lblFormatDescription->setWordWrap(true);
    (new QVBoxLayout(fraFormatDescription))->addWidget(lblFormatDescription);

    fraDataType = named(new QGroupBox(this), "fraDataType");
    fraDataType->setFlat(true);
    lblColumnType = named(new QLabel(QStringLiteral("Data &Type*"), fraDataType), "lblColumnType");
    cboColumnType = named(new QComboBox(fraDataType), "cboColumnType");
    // The database's own type names, read back from the list as shown.
    modL10::setDoNotTranslate(cboColumnType);
    lblColumnType->setBuddy(cboColumnType);
    lblColumnSize = named(new QLabel(QStringLiteral("&Size"), fraDataType), "lblColumnSize");
    jstColumnSize = named(new jSpinText(fraDataType), "jstColumnSize");
    lblColumnSize->setBuddy(jstColumnSize);
    fraTypeDescription = named(new QGroupBox(fraDataType), "fraTypeDescription");
    // Titled with the chosen type's name.
    modL10::setDoNotTranslate(fraTypeDescription);
    lblTypeDescription = named(new QLabel(fraTypeDescription), "lblTypeDescription");
    lblTypeDescription->setWordWrap(true);
    (new QVBoxLayout(fraTypeDescription))->addWidget(lblTypeDescription);
    lblDataTypeNote = named(
        new QLabel(QStringLiteral("* Refer to your database manuals for the supported data types"), fraDataType),
        "lblDataTypeNote");
    lblDataTypeNote->setWordWrap(true);
    auto* typeGrid = new QGridLayout(fraDataType);
    typeGrid->setContentsMargins(0, 0, 0, 0);
    typeGrid->addWidget(lblColumnType, 0, 0);
    typeGrid->addWidget(cboColumnType, 0, 1);
    typeGrid->addWidget(lblColumnSize, 1, 0);
    typeGrid->addWidget(jstColumnSize, 1, 1);
    typeGrid->addWidget(fraTypeDescription, 2, 0, 1, 2);
    typeGrid->addWidget(lblDataTypeNote, 3, 0, 1, 2);

    fraAutoNumber = named(new QGroupBox(this), "fraAutoNumber");
    fraAutoNumber->setFlat(true);
    fraAutoNumberSettings = named(new QGroupBox(QStringLiteral("Customize"), fraAutoNumber), "fraAutoNumberSettings");
    chkCustomizeAutoNumber =
        named(new QCheckBox(QStringLiteral("&Customize AutoNumbers*"), fraAutoNumberSettings), "chkCustomizeAutoNumber");
    lblSeed = named(new QLabel(QStringLiteral("&Start from"), fraAutoNumberSettings), "lblSeed");
    jstSeed = named(new jSpinText(fraAutoNumberSettings), "jstSeed");
    lblSeed->setBuddy(jstSeed);
    lblIncrement = named(new QLabel(QStringLiteral("&Increment by"), fraAutoNumberSettings), "lblIncrement");
    jstIncrement = named(new jSpinText(fraAutoNumberSettings), "jstIncrement");
    lblIncrement->setBuddy(jstIncrement);
    lblCustomizationNote = named(
        new QLabel(QStringLiteral("* Custom settings will apply only to the newly added records"), fraAutoNumberSettings),
        "lblCustomizationNote");
    lblCustomizationNote->setWordWrap(true);
    auto* autoGrid = new QGridLayout(fraAutoNumberSettings);
    autoGrid->addWidget(chkCustomizeAutoNumber, 0, 0, 1, 2);
    autoGrid->addWidget(lblSeed, 1, 0);
    autoGrid->addWidget(jstSeed, 1, 1);
    autoGrid->addWidget(lblIncrement, 2, 0);
    autoGrid->addWidget(jstIncrement, 2, 1);
    autoGrid->addWidget(lblCustomizationNote, 3, 0, 1, 2);
    auto* autoBox = new QVBoxLayout(fraAutoNumber);
    autoBox->setContentsMargins(0, 0, 0, 0);
    autoBox->addWidget(fraAutoNumberSettings);
    // This frame and fraDataType take turns: formatChanged shows one and hides the other. Until a
    // format is chosen the data type is the one on view.
    fraAutoNumber->hide();

    cmdAdd = named(new QPushButton(QStringLiteral("Ad&d"), this), "cmdAdd");
    cmdAdd->setDefault(true);
    // The helper is a local object, but the buttons it makes belong to the dialog and live on
    // after it. Their clicks are connected further down.
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    // Without this, Enter would open the help while the Help button has the focus; now it still
    // presses Add, the default button.
    cmdHelp->setAutoDefault(false);
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(1, cmdAdd);

    auto* top = new QGridLayout;
    top->addWidget(lblColumnName, 0, 0);
    top->addWidget(txtColumnName, 0, 1);
    top->addWidget(lblDataFormat, 1, 0);
    top->addWidget(cboColumnFormat, 1, 1);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(fraFormatDescription);
    box->addWidget(fraDataType);
    box->addWidget(fraAutoNumber);
    box->addStretch();
    box->addLayout(buttons);

    // The size starts at the top of its range, 255, so a user who ignores it gets the longest
    // column this field allows.
    jstColumnSize->initializeValues(1, 255, 1, false);
    jstColumnSize->setCurrentValue(255);
    // Seed and increment both start at 1, the values autoNumberRefusal takes as not customised.
    // 2147483647 is the largest signed 32-bit integer.
    jstSeed->initializeValues(1, 2147483647, 1, false);
    jstSeed->setCurrentValue(1);
    jstIncrement->initializeValues(1, 2147483647, 1, false);
    jstIncrement->setCurrentValue(1);
    // Called by hand because the unticked box has sent no signal yet; it greys out the seed and
    // increment fields from the start.
    enableAutoNumberSettings();

    // A name of spaces alone disables Add just as an empty one does. The starting text was set
    // before this connection and is not blank, so Add begins enabled.
    connect(txtColumnName, &QLineEdit::textChanged, this,
            [this](const QString& t) { cmdAdd->setEnabled(!t.trimmed().isEmpty()); });
    connect(cboColumnFormat, &QComboBox::currentIndexChanged, this, &frmZDOAddFields::formatChanged);
    connect(cboColumnType, &QComboBox::currentIndexChanged, this, &frmZDOAddFields::typeChanged);
    connect(chkCustomizeAutoNumber, &QCheckBox::toggled, this, &frmZDOAddFields::enableAutoNumberSettings);
    connect(cmdAdd, &QPushButton::clicked, this, &frmZDOAddFields::cmdAdd_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    // Runs last, when all captions are in place. The type list and its description frame were
    // marked above to be left alone.
    modL10::localizeForm(this);
}

bool frmZDOAddFields::eventFilter(QObject* watched, QEvent* event)
{
    // After the press that gave the focus has placed the cursor.
    if (watched == txtColumnName && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtColumnName, &QLineEdit::selectAll);
    // The event is passed on, not swallowed, so the field still takes the focus in the normal way.
    return QDialog::eventFilter(watched, event);
}

// An unusable session or table name leaves the dialog unprepared, and cmdAdd_Click then does
// nothing. Otherwise the format list is built for the kind of database in the session's address.
void frmZDOAddFields::initializeAdd(clsZDOSession* session, const QString& tableName)
{
    if (!session || !session->isLinked() || tableName.isEmpty())
        return;
    m_session = session;
    m_tableName = tableName;
    setWindowTitle(modCaptionsCommon::getCaptionAddFieldTo(tableName));
    txtColumnName->setText(modL10::tr(QStringLiteral("New Column")));
    txtColumnName->selectAll();
    // Clearing the list and adding the first item would each change the current index and run
    // formatChanged on a half-filled list. The signals are held back and the slot is called once
    // at the end.
    const QSignalBlocker block(cboColumnFormat);
    // The formats in the user's language, each keeping its own name.
    cboColumnFormat->clear();
    for (const QString& format : modZDODataTypeFormatting::getDataFormatsForDBType(session->getAddress()->getDBType()))
        cboColumnFormat->addItem(modL10::getLocalizedString(format), format);
    cboColumnFormat->setCurrentIndex(0);
    formatChanged();
}

// Reads the item data and not the visible text, which is translated and would not be recognised by
// the formatting functions. An empty list gives an empty string.
QString frmZDOAddFields::chosenFormat() const { return cboColumnFormat->currentData().toString(); }

bool frmZDOAddFields::getIsImagePath() const
{
    return modZDODataTypeFormatting::isImagePathDataFormat(chosenFormat());
}

// Refills the type list for the chosen format, then sets everything that depends on it. This also
// happens for an AutoNumber format, whose type list is hidden, because cmdAdd_Click still reads
// the column type from that list.
void frmZDOAddFields::formatChanged()
{
    const QString format = chosenFormat();
    {
        // Held back so that filling the list does not run typeChanged for passing states; it is
        // called once at the end, even if the same type is first again.
        const QSignalBlocker block(cboColumnType);
        modListBox::fillBox(cboColumnType, modZDODataTypeFormatting::listDataTypesForDataFormat(
                                               format, m_session ? m_session->getAddress()->getDBType() : 0));
        cboColumnType->setCurrentIndex(0);
    }
    fraFormatDescription->setTitle(cboColumnFormat->currentText());
    // The format's name in the user's language may be in a script the
    // frame's font lacks.
    modL10::fitTitleToScript(fraFormatDescription);
    lblFormatDescription->setText(modZDODataTypeFormatting::getDataFormatDescription(format));
    const bool autoNumber = modZDODataTypeFormatting::isAutoNumberDataFormat(format);
    fraAutoNumber->setVisible(autoNumber);
    fraDataType->setVisible(!autoNumber);
    typeChanged();
}

// Finds the data type from the name shown in the list, which is why that list must never be
// translated. For types without a size the field is only hidden: it keeps its value, and
// cmdAdd_Click copies that value into the column all the same.
void frmZDOAddFields::typeChanged()
{
    const QString type = cboColumnType->currentText();
    const bool sized = modADODataTypes::isSizedDataType(modZDODataTypeFormatting::getDataTypeFromName(type));
    lblColumnSize->setVisible(sized);
    jstColumnSize->setVisible(sized);
    fraTypeDescription->setTitle(type);
    lblTypeDescription->setText(modZDODataTypeFormatting::getDataTypeDescription(type));
}

void frmZDOAddFields::enableAutoNumberSettings()
{
    const bool on = chkCustomizeAutoNumber->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(lblSeed), static_cast<QWidget*>(jstSeed),
                       static_cast<QWidget*>(lblIncrement), static_cast<QWidget*>(jstIncrement)})
        w->setEnabled(on);
    // Unticking the box puts both values back to 1, so a forgotten entry cannot have an effect. A
    // seed of 100 typed and then switched off is 1 again when Add reads it, and the column is not
    // refused as customised.
    if (!on) {
        jstSeed->setCurrentValue(1);
        jstIncrement->setCurrentValue(1);
    }
}

// Returns the reason for a refusal, or an empty string if the column can be made. For SQLite it
// also marks the column as a key, so it has to run before the column goes to the catalog.
QString frmZDOAddFields::autoNumberRefusal(clsZDOXColumn& column) const
{
    const auto ado = m_session->getConnection()->getAdoConnection();
    const QString cannot = modL10::tr(QStringLiteral("This database cannot make an AutoNumber column here."));
    // The values decide, not the tick box: ticked with 1 and 1 is still plain, while a start of
    // 100 counted by 1 is customised.
    const bool customised = column.getSeed() != 1 || column.getIncrement() != 1;
    if (!ado)
        return cannot;
    // The catalog makes AutoNumbers that count from 1 by 1 only.
    if (customised)
        return modL10::tr(QStringLiteral("This database cannot change where AutoNumbers start or how they count."));
    // PostgreSQL can number a column wherever it stands in the table, so the existing columns do
    // not matter.
    if (ado->driver() == ado::Driver::PostgreSQL)
        return QString();
    if (ado->driver() == ado::Driver::SQLite) {
        // SQLite numbers rows only in the key of a new table: the column
        // must be the table's first.
        const auto columns = m_session->getCatalog()->getZDOXColumnList(m_tableName, 0);
        // A table with even one column is refused. An empty one, such as a table just created
        // without fields, passes, and a missing column list counts as empty.
        if (columns && columns->getNumberOfColumns() > 0)
            return cannot;
        column.setKeyType(1);
        return QString();
    }
    // Any other driver is refused here, before the database is asked.
    return cannot;
}

// Checks run from the cheapest to the database itself: the name, a duplicate, the type, the
// AutoNumber rules and finally the catalog. Each failure after the name is read shows its own
// message where there is one and returns without closing the dialog.
void frmZDOAddFields::cmdAdd_Click()
{
    // A new object for each press, so nothing from a refused attempt, such as a key mark or an
    // AutoNumber setting, carries over into the next.
    m_column = std::make_shared<clsZDOXColumn>();
    if (m_tableName.isEmpty() || !m_session)
        return;
    QString error;
    const QString name = modStructureNames::validate(txtColumnName->text(), m_session, &error);
    if (name.isEmpty()) {
        modCaptionsCommon::showDataErrorText(error);
        return;
    }
    // A name the table has already is refused in the user's words, not the
    // engine's; the name stays to be corrected.
    if (modStructureNames::tableHoldsColumn(m_session, m_tableName, name)) {
        modMSGDB::showFieldExistsMessage();
        txtColumnName->setFocus();
        txtColumnName->selectAll();
        return;
    }
    clsZDOXColumn& column = *m_column;
    column.setColumnName(name);
    column.setColumnType(modZDODataTypeFormatting::getDataTypeFromName(cboColumnType->currentText()));
    // Set for every type, including those whose size field is hidden.
    column.setColumnSize(jstColumnSize->getCurrentValue());
    // Other formats leave the AutoNumber settings of the new column at their defaults, and the
    // refusal check below is then skipped.
    if (modZDODataTypeFormatting::isAutoNumberDataFormat(chosenFormat())) {
        column.setIsAutoNumber(true);
        column.setCustomizeAutoNumber(chkCustomizeAutoNumber->isChecked());
        column.setSeed(jstSeed->getCurrentValue());
        column.setIncrement(jstIncrement->getCurrentValue());
    }
    if (!modADODataTypes::isSupportedDataType(column.getColumnType())) {
        modMSGDB::showInvalidFieldTypeMessage();
        return;
    }
    if (column.getIsAutoNumber()) {
        const QString refusal = autoNumberRefusal(column);
        if (!refusal.isEmpty()) {
            modCaptionsCommon::showDataErrorText(refusal);
            return;
        }
    }
    clsZDOXCatalog* catalog = m_session->getCatalog();
    // The database can still refuse what passed the checks above. The catalog's text is shown if
    // there is one, and the user's entries stay for another try.
    if (!catalog->addColumn(m_tableName, column)) {
        if (!catalog->peekErrorMessage().isEmpty())
            modCaptionsCommon::showDataErrorText(catalog->readErrorMessage());
        return;
    }
    // Reached only when the column exists in the database; this flag is what lets showAddColumn
    // return it.
    m_exitStatus = true;
    accept();
}

// Null means that no column was added, whether the user cancelled or the dialog never opened. An
// unlinked session returns without a word, while a missing table name is explained to the user
// first.
std::shared_ptr<clsZDOXColumn> frmZDOAddFields::showAddColumn(QWidget* parent, clsZDOSession* session,
                                                             const QString& tableName)
{
    if (!session || !session->isLinked())
        return nullptr;
    if (tableName.isEmpty()) {
        modMSGDB::showSelectTableBeforeAddingFieldsMessage();
        return nullptr;
    }
    frmZDOAddFields form(parent);
    form.initializeAdd(session, tableName);
    form.exec();
    // The form is destroyed on return, but the column is held by a shared pointer and stays valid
    // for the caller.
    return form.getExitStatus() ? form.getNewColumn() : nullptr;
}
