#include "shell/startup/frmSelectLanguage.h"

#include "shell/preferences/infPreferenceEditing.h"
#include "shell/startup/modApp.h"
#include "shell/preferences/modComboLists.h"
#include "shell/help/modHelp.h"
#include "texts/modL10.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::shared_ptr<infLocalPreferenceEditing> localRecord()
{
    return modApp::getPrdLocalEditing();
}

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

frmSelectLanguage::frmSelectLanguage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectLanguage"));
    setWindowTitle(QStringLiteral("Select Language"));
    setModal(true);

    auto* title = named(new QFrame(this), "fraTitle");
    lblWelcome = named(new QLabel(QStringLiteral("Select a Language"), title), "lblWelcome");
    QFont bold = lblWelcome->font();
    bold.setBold(true);
    lblWelcome->setFont(bold);
    auto* titleLayout = new QVBoxLayout(title);
    titleLayout->addWidget(lblWelcome);

    lblLanguage = named(new QLabel(QStringLiteral("&Language:"), this), "lblLanguage");
    cboLanguage = named(new QComboBox(this), "cboLanguage");
    lblLanguage->setBuddy(cboLanguage);
    chkShowAtStartup = named(new QCheckBox(QStringLiteral("&Show At Startup"), this), "chkShowAtStartup");
    chkShowAtStartup->setToolTip(QStringLiteral("Uncheck this box if you don't want to see this window next time"));
    chkShowAtStartup->setChecked(true);
    // Made in the order they stand, which is the order Tab takes them.
    cmdHelp = named(new QPushButton(QStringLiteral("Help"), this), "cmdHelp");
    cmdHelp->setAutoDefault(false);
    cmdOK = named(new QPushButton(QStringLiteral("&Next"), this), "cmdOK");
    cmdOK->setDefault(true);

    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(lblLanguage);
    languageRow->addWidget(cboLanguage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkShowAtStartup);
    buttons->addStretch();
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(languageRow);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmSelectLanguage::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSelectLanguage::cmdHelp_Click);

    modComboLists::fillLanguageList(cboLanguage);
    if (const auto local = localRecord())
        modComboLists::selectListItemByItemData(cboLanguage, local->getL10Language());
    modL10::localizeForm(this);
}

int32_t frmSelectLanguage::readLanguage() const
{
    return modComboLists::selectedItemData(cboLanguage, 0);
}

void frmSelectLanguage::cmdOK_Click()
{
    if (const auto local = localRecord())
        local->setShowLanguageOption(chkShowAtStartup->isChecked());
    m_exitStatus = true;
    done(QDialog::Accepted);
}

void frmSelectLanguage::cmdHelp_Click()
{
    modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this));
}

void frmSelectLanguage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Only a plain Escape closes; with Shift, Ctrl or Alt it does nothing.
        if (event->modifiers() == Qt::NoModifier) {
            m_exitStatus = false;
            done(QDialog::Rejected);
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
