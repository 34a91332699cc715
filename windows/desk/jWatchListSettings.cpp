#include "windows/desk/jWatchListSettings.h"

#include "core/collections/clsTokenValuePairList.h"
#include "data/catalog/modFieldMapping.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "dialogs/launcher/modDialogs.h"
#include "document/clsDocument.h"
#include "windows/desk/frmManageWatchList.h"
#include "windows/desk/modCardholderFiles.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "widgets/lists/modListControls.h"
#include "visitor/company/clsWatchListSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

jWatchListSettings::jWatchListSettings(QWidget* parent)
    : QWidget(parent)
    , m_settings(std::make_unique<clsWatchListSettings>())
{
    setObjectName(QStringLiteral("jWatchListSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    chkEnableWatchList = new QCheckBox(QStringLiteral("&Enable Watch List"), this);
    chkEnableWatchList->setObjectName(QStringLiteral("chkEnableWatchList"));
    layout->addWidget(chkEnableWatchList);
    auto* fileRow = new QHBoxLayout;
    lblWatchListDB = new QLabel(QStringLiteral("Watch List  Database:"), this);
    lblWatchListDB->setObjectName(QStringLiteral("lblWatchListDB"));
    txtWatchListFile = new QLineEdit(this);
    txtWatchListFile->setObjectName(QStringLiteral("txtWatchListFile"));
    txtWatchListFile->setReadOnly(true);
    modL10::setDoNotTranslate(txtWatchListFile);
    // Beside a long label and button (French, Spanish) the row would squeeze
    // the box to a sliver: it keeps room for a file's name (fitFileBox).
    fitFileBox();
    cmdWatchListSource = new QPushButton(QStringLiteral("Select &Database..."), this);
    cmdWatchListSource->setObjectName(QStringLiteral("cmdWatchListSource"));
    fileRow->addWidget(lblWatchListDB);
    fileRow->addWidget(txtWatchListFile, 1);
    fileRow->addWidget(cmdWatchListSource);
    layout->addLayout(fileRow);
    fraKeyFields = new QGroupBox(this);
    fraKeyFields->setObjectName(QStringLiteral("fraKeyFields"));
    auto* keyLayout = new QVBoxLayout(fraKeyFields);
    lblMapWatchListFields = new QLabel(QStringLiteral("&Map key fields to watch list database fields:"), fraKeyFields);
    lblMapWatchListFields->setObjectName(QStringLiteral("lblMapWatchListFields"));
    keyLayout->addWidget(lblMapWatchListFields);
    auto* form = new QFormLayout;
    const auto row = [this, form](const char* name, const char* caption, QLabel*& label) {
        auto* box = new QComboBox(fraKeyFields);
        box->setObjectName(QString::fromLatin1(name));
        box->setMinimumContentsLength(16);
        modL10::setDoNotTranslate(box);
        label = new QLabel(QString::fromUtf8(caption), fraKeyFields);
        label->setBuddy(box);
        form->addRow(label, box);
        return box;
    };
    cboIDField = row("cboIDField", "&ID Field:", lblIDField);
    cboFirstNameField = row("cboFirstNameField", "&First Name Field:", lblFirstNameField);
    cboLastNameField = row("cboLastNameField", "&Last Name Field:", lblLastNameField);
    lblMapWatchListFields->setBuddy(cboIDField);
    keyLayout->addLayout(form);
    layout->addWidget(fraKeyFields);
    cmdManageWatchList = new QPushButton(QStringLiteral("Ma&nage Watch List..."), this);
    cmdManageWatchList->setObjectName(QStringLiteral("cmdManageWatchList"));
    layout->addWidget(cmdManageWatchList, 0, Qt::AlignLeft);
    layout->addStretch(1);

    connect(chkEnableWatchList, &QCheckBox::clicked, this, &jWatchListSettings::enableWatchListUI);
    connect(cmdWatchListSource, &QPushButton::clicked, this, &jWatchListSettings::cmdWatchListSource_Click);
    connect(cmdManageWatchList, &QPushButton::clicked, this, &jWatchListSettings::cmdManageWatchList_Click);
    enableWatchListUI(false);
}

jWatchListSettings::~jWatchListSettings() = default;

void jWatchListSettings::intializeControl(std::shared_ptr<clsWatchListSettings>& settings)
{
    if (!settings)
        settings = std::make_shared<clsWatchListSettings>();
    m_settings->assignObject(*settings);
    writeSettingsToUI(false);
}

clsWatchListSettings* jWatchListSettings::getWatchListSettings()
{
    readSettingsFromUI();
    return m_settings.get();
}

void jWatchListSettings::setManageButtonVisibility(bool visible) { cmdManageWatchList->setVisible(visible); }

void jWatchListSettings::writeSettingsToUI(bool guess)
{
    chkEnableWatchList->setChecked(m_settings->getEnableWatchList());
    txtWatchListFile->setText(modCardholderFiles::sessionDisplayName(m_settings->getZDOSession()));
    fitFileBox();
    writeValuesToKeyFieldsUI(guess);
    enableWatchListUI(chkEnableWatchList->isChecked());
}

void jWatchListSettings::fitFileBox()
{
    // The name whole, and never less than sixteen letters' room; a name
    // longer than forty letters reads cut, so that the window still fits a
    // small screen. What the box needs beside its text (frame, margins)
    // is what its own size hint adds to the seventeen letters it is made
    // for.
    const QFontMetrics metrics = txtWatchListFile->fontMetrics();
    const int beside = txtWatchListFile->sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
    const int letter = metrics.averageCharWidth();
    const int name = metrics.horizontalAdvance(txtWatchListFile->text()) + std::max(0, beside);
    txtWatchListFile->setMinimumWidth(std::clamp(name, letter * 16, letter * 40));
}

void jWatchListSettings::writeValuesToKeyFieldsUI(bool guess)
{
    try {
        // A list that cannot be read keeps the lists as they were.
        const modCardholderFiles::SessionColumns read = modCardholderFiles::readSessionColumns(m_settings->getZDOSession());
        const QStringList& columns = read.asciiNames;
        if (columns.isEmpty())
            return;
        const clsPGKeyFields& keys = m_settings->getKeyFields();
        const clsZDOXColumnList* offered = read.asciiColumns.get();
        // The stored ID column, else the table's key, else its first column.
        modListControls::fillComboWithColumnNames(cboIDField, QString(), true, {}, offered,
                                                  keys.getKeyField(clsPGKeyFields::ID), false, false);
        // A name column is guessed by its English caption ("FirstName"), as
        // the sample database and most tables name it, else by the caption
        // in the user's language ("Prénom").
        for (const auto& [box, role, english] :
             {std::tuple{cboFirstNameField, clsPGKeyFields::FirstName, QStringLiteral("First Name")},
              std::tuple{cboLastNameField, clsPGKeyFields::LastName, QStringLiteral("Last Name")}}) {
            modListControls::fillComboWithColumnNames(box, english, false, {}, offered, keys.getKeyField(role), true,
                                                      guess);
            if (!guess || box->currentIndex() > 0)
                continue;
            const QString caption = modL10::getLocalizedString(english);
            clsTokenValuePairList guesses;
            guesses.addTokenValuePair(caption, QString());
            modFieldMapping::autoMapFields(&guesses, &columns);
            const QString column = guesses.getValueForToken(caption).toString();
            if (const int at = column.isEmpty() ? -1 : box->findText(column, Qt::MatchFixedString); at >= 0)
                box->setCurrentIndex(at);
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jWatchListSettings.writeValuesToKeyFieldsUI"), &e);
    }
}

void jWatchListSettings::readSettingsFromUI()
{
    m_settings->setEnableWatchList(chkEnableWatchList->isChecked());
    try {
        clsPGKeyFields& keys = m_settings->getKeyFields();
        keys.setKeyField(clsPGKeyFields::ID, cboIDField->currentText());
        keys.setKeyField(clsPGKeyFields::FirstName, cboFirstNameField->currentText());
        keys.setKeyField(clsPGKeyFields::LastName, cboLastNameField->currentText());
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jWatchListSettings.readValuesFromKeyFieldsUI"), &e);
    }
}

void jWatchListSettings::enableWatchListUI(bool enable)
{
    cmdWatchListSource->setEnabled(enable);
    lblWatchListDB->setEnabled(enable);
    lblMapWatchListFields->setEnabled(enable);
    const bool columns = enable && !txtWatchListFile->text().isEmpty()
                         && modCardholderFiles::readSessionColumns(m_settings->getZDOSession()).connected;
    for (QWidget* control : std::initializer_list<QWidget*>{lblIDField, cboIDField, lblFirstNameField,
                                                            cboFirstNameField, lblLastNameField, cboLastNameField})
        control->setEnabled(columns);
}

void jWatchListSettings::cmdWatchListSource_Click()
{
    // The database source dialog works on a document: a scratch one carries
    // the watch list's session there and back.
    auto scratch = std::make_shared<clsDocument>();
    scratch->getZDOSession()->assignObject(m_settings->getZDOSession());
    readSettingsFromUI();
    if (!modDialogs::showDatabaseSourceDialog(scratch, this))
        return;
    m_settings->getZDOSession()->assignObject(scratch->getZDOSession().get());
    writeSettingsToUI(true);
}

void jWatchListSettings::cmdManageWatchList_Click()
{
    if (const auto settings = modManageWatchList::companyWatchList()) {
        settings->assignObject(*getWatchListSettings());
        modManageWatchList::showManageWatchListDialog(this, false);
        // The list's view as it was left there (captions, columns shown,
        // filter, sort) is the company's now: the host stores this control's
        // settings on closing and must not put the earlier view back.
        if (const auto session = settings->getZDOSession())
            m_settings->getZDOSession()->assignObject(*session);
    }
}
