/*
 * Edits one set of watch-list settings, with each choice narrowing the next: the file fills the
 * table list and the table fills the two column lists. intializeControl loads the settings in that
 * same order and decides through m_editable whether anything can be changed, and
 * getWatchListSettings writes the controls back. The refresh methods read the names from the
 * SQLite file itself and end in enableWatchListUI, which works out afresh what is enabled. Nothing
 * reaches a settings object until the host asks for it or the manage button is pressed.
 */
#include "desk/jWatchListSettings.h"

#include "data/session/clsZDOSession.h"
#include "desk/frmManageWatchList.h"
#include "desk/modCardholderFiles.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/modL10.h"
#include "visitor/company/clsWatchListSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

jWatchListSettings::jWatchListSettings(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jWatchListSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    chkEnableWatchList = new QCheckBox(QStringLiteral("&Enable the watch list"), this);
    chkEnableWatchList->setObjectName(QStringLiteral("chkEnableWatchList"));
    layout->addWidget(chkEnableWatchList);
    auto* form = new QFormLayout;
    auto* fileRow = new QHBoxLayout;
    txtWatchDatabase = new QLineEdit(this);
    txtWatchDatabase->setObjectName(QStringLiteral("txtWatchDatabase"));
    cmdWatchBrowse = new QPushButton(QStringLiteral("Bro&wse..."), this);
    cmdWatchBrowse->setObjectName(QStringLiteral("cmdWatchBrowse"));
    fileRow->addWidget(txtWatchDatabase, 1);
    fileRow->addWidget(cmdWatchBrowse);
    auto* databaseLabel = new QLabel(QStringLiteral("Watch list &database:"), this);
    databaseLabel->setBuddy(txtWatchDatabase);
    form->addRow(databaseLabel, fileRow);
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMinimumContentsLength(16);
        modL10::setDoNotTranslate(box);
        return box;
    };
    cboWatchTable = combo("cboWatchTable");
    cboWatchFirstName = combo("cboWatchFirstName");
    cboWatchLastName = combo("cboWatchLastName");
    form->addRow(QStringLiteral("&Table:"), cboWatchTable);
    form->addRow(QStringLiteral("&First name field:"), cboWatchFirstName);
    form->addRow(QStringLiteral("Last &name field:"), cboWatchLastName);
    layout->addLayout(form);
    cmdManageWatchList = new QPushButton(QStringLiteral("Manage Watch List..."), this);
    cmdManageWatchList->setObjectName(QStringLiteral("cmdManageWatchList"));
    layout->addWidget(cmdManageWatchList, 0, Qt::AlignLeft);
    layout->addStretch(1);

    connect(chkEnableWatchList, &QCheckBox::toggled, this, &jWatchListSettings::enableWatchListUI);
    connect(cmdWatchBrowse, &QPushButton::clicked, this, &jWatchListSettings::cmdWatchBrowse_Click);
    // editingFinished comes on Enter or when the focus leaves, so the file is not opened for every
    // typed character.
    connect(txtWatchDatabase, &QLineEdit::editingFinished, this, &jWatchListSettings::refreshTables);
    // This also fires when refreshTables refills the list, so a different file brings in its own
    // columns without a further call.
    connect(cboWatchTable, &QComboBox::currentTextChanged, this, &jWatchListSettings::refreshColumns);
    connect(cmdManageWatchList, &QPushButton::clicked, this, &jWatchListSettings::cmdManageWatchList_Click);
    // m_editable is still false here, so the controls below the tick box stay disabled until
    // intializeControl is given settings.
    enableWatchListUI();
}

// The order matters: these lists are not editable, so setCurrentText can only pick an entry that
// is already there. Tables are therefore read before the table is chosen, and columns before the
// name fields. A stored name that the file no longer offers leaves the selection as it was.
void jWatchListSettings::intializeControl(const clsWatchListSettings* settings)
{
    m_editable = settings != nullptr;
    if (settings) {
        chkEnableWatchList->setChecked(settings->getEnableWatchList());
        const clsZDOSession* session = settings->getZDOSession();
        txtWatchDatabase->setText(modCardholderFiles::sessionFile(session));
        refreshTables();
        if (session && session->getCommand())
            cboWatchTable->setCurrentText(session->getCommand()->getCommandString());
        // Called outright because the combo box sends no signal when the stored table was already
        // the current one.
        refreshColumns();
        cboWatchFirstName->setCurrentText(settings->getKeyFields().getKeyField(clsPGKeyFields::FirstName));
        cboWatchLastName->setCurrentText(settings->getKeyFields().getKeyField(clsPGKeyFields::LastName));
    }
    chkEnableWatchList->setEnabled(m_editable);
    enableWatchListUI();
}

// The session is replaced only when both a file and a table are given; otherwise the settings keep
// the one they had, while the tick and the two field names are written in any case. The path is
// stored absolute: "lists/watch.db" with /data as the working directory becomes
// "/data/lists/watch.db".
void jWatchListSettings::getWatchListSettings(clsWatchListSettings& settings) const
{
    settings.setEnableWatchList(chkEnableWatchList->isChecked());
    if (!txtWatchDatabase->text().isEmpty() && !cboWatchTable->currentText().isEmpty())
        settings.getZDOSession()->readObject(modCardholderFiles::sessionBlock(
            QFileInfo(txtWatchDatabase->text()).absoluteFilePath(), cboWatchTable->currentText()));
    settings.getKeyFields().setKeyField(clsPGKeyFields::FirstName, cboWatchFirstName->currentText());
    settings.getKeyFields().setKeyField(clsPGKeyFields::LastName, cboWatchLastName->currentText());
}

void jWatchListSettings::setManageButtonVisibility(bool visible) { cmdManageWatchList->setVisible(visible); }

void jWatchListSettings::enableWatchListUI()
{
    const bool on = m_editable && chkEnableWatchList->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{txtWatchDatabase, cmdWatchBrowse, cboWatchTable})
        control->setEnabled(on);
    // The name columns need a table to choose from, so an unreadable file, which yields no tables,
    // keeps them disabled even when the list is ticked.
    const bool columns = on && !txtWatchDatabase->text().isEmpty() && cboWatchTable->count() > 0;
    cboWatchFirstName->setEnabled(columns);
    cboWatchLastName->setEnabled(columns);
    // Managing the records depends only on having settings, not on the tick, so the list can be
    // prepared while it is switched off.
    cmdManageWatchList->setEnabled(m_editable);
}

void jWatchListSettings::cmdWatchBrowse_Click()
{
    const QString path = modCommonDialog::browseForFile(modL10::getLocalizedString(QStringLiteral("Cardholder database")),
                                                        QFileInfo(txtWatchDatabase->text()).absolutePath(),
                                                        QStringLiteral("SQLite|*.db;*.sqlite;*.sqlite3"));
    // An empty path means no file was chosen, and the present one stays.
    if (path.isEmpty())
        return;
    txtWatchDatabase->setText(path);
    // setText does not emit editingFinished, so the tables have to be read here.
    refreshTables();
}

void jWatchListSettings::cmdManageWatchList_Click()
{
    if (const auto settings = modManageWatchList::companyWatchList()) {
        // The choices go into the company settings first, so unsaved changes in the control take
        // effect there before the dialog opens.
        getWatchListSettings(*settings);
        modManageWatchList::showManageWatchListDialog(this, false);
    }
}

void jWatchListSettings::refreshTables()
{
    modCardholderFiles::fill(cboWatchTable, modCardholderFiles::readNames(txtWatchDatabase->text(), QString()), false);
    enableWatchListUI();
}

void jWatchListSettings::refreshColumns()
{
    // Both lists get the same columns plus a blank first entry, so either name field can be left
    // unset.
    const QStringList columns = modCardholderFiles::readNames(txtWatchDatabase->text(), cboWatchTable->currentText());
    modCardholderFiles::fill(cboWatchFirstName, columns, true);
    modCardholderFiles::fill(cboWatchLastName, columns, true);
    enableWatchListUI();
}
