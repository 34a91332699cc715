#include "dialogs/preferences/frmOptions.h"

#include "shell/startup/infShellServices.h"
#include "texts/modServices.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "shell/preferences/infPreferenceEditing.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modLanguageChoice.h"
#include "shell/preferences/modComboLists.h"
#include "shell/help/modHelp.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool mayConfigureLocalSettings()
{
    const auto* rights = modServices::Service<infAccessRights>::get("frmOptions.mayConfigureLocalSettings");
    return rights && rights->mayConfigureLocalSettings();
}

std::shared_ptr<infLocalPreferenceEditing> localRecord()
{
    return modApp::getPrdLocalEditing();
}

std::shared_ptr<infUserPreferenceEditing> userRecord()
{
    return modApp::getPrdUserEditing();
}

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel* heading(const QString& text, const char* name, QWidget* parent)
{
    auto* l = named(new QLabel(text, parent), name);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
}

} // namespace


frmOptions::frmOptions(QWidget* parent) : QDialog(parent), m_events(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    clsEventLock lock(m_events);

    fraGeneral = named(new QGroupBox(QStringLiteral("General"), this), "fraGeneral");
    lblGeneralOptions = heading(QStringLiteral("General Options"), "lblGeneralOptions", fraGeneral);
    lblLanguage = named(new QLabel(QStringLiteral("&Language"), fraGeneral), "lblLanguage");
    cboLanguage = named(new QComboBox(fraGeneral), "cboLanguage");
    lblLanguage->setBuddy(cboLanguage);
    lblDesign = heading(QStringLiteral("Design"), "lblDesign", fraGeneral);
    chkUseWYSIWYG = named(new QCheckBox(QStringLiteral("Use W&YSIWYG Text"), fraGeneral), "chkUseWYSIWYG");
    lblUndoRedoLevel = named(new QLabel(QStringLiteral("&Undo/Redo Levels"), fraGeneral), "lblUndoRedoLevel");
    jstUndoRedoLevel = named(new QSpinBox(fraGeneral), "jstUndoRedoLevel");
    jstUndoRedoLevel->setToolTip(QStringLiteral("Number of edit operations to be saved for undo/redo"));
    lblUndoRedoLevel->setBuddy(jstUndoRedoLevel);
    lblPrintingDefaults = heading(QStringLiteral("Printing Defaults"), "lblPrintingDefaults", fraGeneral);
    chkSpoolEachPage = named(new QCheckBox(QStringLiteral("&Spool Each Page"), fraGeneral), "chkSpoolEachPage");
    chkSpoolEachPage->setToolTip(QStringLiteral("spool each printed page as a separate print job"));
    chkPrintAsGraphics = named(new QCheckBox(QStringLiteral("Send &Bitmap"), fraGeneral), "chkPrintAsGraphics");
    chkPrintAsGraphics->setToolTip(QStringLiteral("Print design as a bitmap (uses host PC's graphics engine)"));

    auto* form = new QFormLayout(fraGeneral);
    form->addRow(lblGeneralOptions);
    form->addRow(lblLanguage, cboLanguage);
    form->addRow(lblDesign);
    form->addRow(chkUseWYSIWYG);
    form->addRow(lblUndoRedoLevel, jstUndoRedoLevel);
    form->addRow(lblPrintingDefaults);
    form->addRow(chkSpoolEachPage);
    form->addRow(chkPrintAsGraphics);

    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdOK = dialogButtons.ok();
    cmdCancel = dialogButtons.cancel();
    cmdReset = named(new QPushButton(QStringLiteral("&Reset"), this), "cmdReset");
    dialogButtons.onLeft();
    cmdHelp = dialogButtons.help();
    dialogButtons.onLeft(false);
    for (QPushButton* b : {cmdCancel, cmdReset, cmdHelp})
        b->setAutoDefault(false);
    QHBoxLayout* buttons = dialogButtons.row({cmdReset});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraGeneral);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmOptions::cmdReset_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmOptions::cmdHelp_Click);

    modComboLists::fillLanguageList(cboLanguage);
    jstUndoRedoLevel->setRange(1, 25);
    jstUndoRedoLevel->setSingleStep(1);
    jstUndoRedoLevel->setWrapping(true);
    modL10::localizeForm(this);
}

frmOptions::~frmOptions() = default;

void frmOptions::intializeDialog()
{
    const auto local = localRecord();
    const auto user = userRecord();
    if (!local || !user)
        return;
    clsEventLock lock(m_events);
    // Clamped: a wrapping spin box would wrap a stored 40 round to 1.
    jstUndoRedoLevel->setValue(
        std::clamp(local->getUndoRedoLevel(), jstUndoRedoLevel->minimum(), jstUndoRedoLevel->maximum()));
    if (const auto printer = user->getOptionsPrinter()) {
        chkPrintAsGraphics->setChecked(printer->getPrintAsGraphics());
        chkSpoolEachPage->setChecked(printer->getSpoolEachPage());
    }
    chkUseWYSIWYG->setChecked(user->getUseWYSIWYG());
    modComboLists::selectListItemByItemData(cboLanguage, local->getL10Language());
}

void frmOptions::cmdOK_Click()
{
    const int32_t language = modComboLists::selectedItemData(cboLanguage, 0);
    const auto local = localRecord();
    const auto user = userRecord();
    if (local)
        local->setUndoRedoLevel(jstUndoRedoLevel->value());
    if (user) {
        if (const auto printer = user->getOptionsPrinter()) {
            printer->setPrintAsGraphics(chkPrintAsGraphics->isChecked());
            printer->setSpoolEachPage(chkSpoolEachPage->isChecked());
        }
        user->setUseWYSIWYG(chkUseWYSIWYG->isChecked());
    }
    // Stores the language and writes all of the above with it.
    modLanguageChoice::storeWorkstationLanguage(language);
    m_exitStatus = true;
    done(QDialog::Accepted);
}

void frmOptions::cmdCancel_Click()
{
    m_exitStatus = false;
    done(QDialog::Rejected);
}

void frmOptions::reject()
{
    cmdCancel_Click();
}

void frmOptions::cmdReset_Click()
{
    if (m_events->areEventsLocked())
        return;
    clsEventLock lock(m_events);
    if (!modMessages::confirmResetOptions())
        return;
    if (auto resets = modApp::getPrdResets()) {
        if (mayConfigureLocalSettings())
            resets->resetPrdLocal();
        resets->resetPrdUser();
    }
    intializeDialog();
}

void frmOptions::cmdHelp_Click()
{
    modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this));
}
