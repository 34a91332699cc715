/*
 * Shows the names of an owner's drop-down lists and lets the user add, edit and delete them in
 * m_working, a private copy. initialize fills that copy, and each accepted change to it is
 * followed by refreshUI, which rebuilds the names shown. OK assigns the copy to the owner's
 * collection, so leaving the dialog in another way keeps the owner's lists as they were.
 */
#include "records/lists/frmDropDownListsSetup.h"

#include "records/forms/modRecordFormDialogs.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmDropDownListsSetup::frmDropDownListsSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDropDownListsSetup"));
    setWindowTitle(QStringLiteral("Drop-Down Lists Setup"));
    auto* lblDropDownLists = new QLabel(QStringLiteral("Drop-Down &Lists"), this);
    lblDropDownLists->setObjectName(QStringLiteral("lblDropDownLists"));
    lstDropDownLists = new QListWidget(this);
    lstDropDownLists->setObjectName(QStringLiteral("lstDropDownLists"));
    // The rows' texts are the keys that Edit and Delete look up in m_working, so a translated row
    // would no longer find its list.
    modL10::setDoNotTranslate(lstDropDownLists);
    lblDropDownLists->setBuddy(lstDropDownLists);
    const auto button = [this](const char* name, const char* caption) {
        return modWindowKit::button(this, name, caption, modWindowKit::Enter::LeavesToDefault);
    };
    cmdAdd = button("cmdAdd", "&Add...");
    cmdEdit = button("cmdEdit", "&Edit...");
    cmdDelete = button("cmdDelete", "&Delete");
    auto* grid = new QGridLayout;
    grid->addWidget(lblDropDownLists, 0, 0);
    grid->addWidget(lstDropDownLists, 1, 0, 4, 1);
    grid->addWidget(cmdAdd, 1, 1);
    grid->addWidget(cmdEdit, 2, 1);
    grid->addWidget(cmdDelete, 3, 1);
    grid->setRowStretch(4, 1);
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("fraSeparator"));
    rule->setFrameShape(QFrame::HLine);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(rule);
    layout->addLayout(clsDialogButtons(this).plainButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row());
    setMinimumSize(323, 233);
    // No list is found under an empty name, which is what makes this an addition.
    connect(cmdAdd, &QPushButton::clicked, this, [this] { editList(QString()); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* i = lstDropDownLists->currentItem())
            editList(i->text());
    });
    connect(lstDropDownLists, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) { editList(i->text()); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        QListWidgetItem* i = lstDropDownLists->currentItem();
        if (!i || !modMessages::confirmDeleteDropDownList(i->text()))
            return;
        // The name is used before refreshUI, which clears the widget and so deletes the item.
        m_working.removeDropDownList(i->text());
        refreshUI();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // The owner's lists are cleared and filled with new copies, so a descriptor fetched from
        // it earlier is no longer the one it holds.
        if (m_lists)
            m_lists->assignObject(m_working);
        m_ok = true;
        accept();
    });
    modL10::localizeForm(this);
    refreshUI();
}

void frmDropDownListsSetup::initialize(clsDropDownLists* lists)
{
    m_lists = lists;
    // assignObject clears too, but does not run when lists is null; the former owner's lists must
    // not stay then.
    m_working.clearDropDownListDescs();
    if (lists)
        m_working.assignObject(*lists);
    m_ok = false;
    refreshUI();
}

void frmDropDownListsSetup::editList(const QString& name)
{
    // The copy is what gets edited, so an accepted edit still waits for this dialog's OK.
    if (modRecordFormDialogs::showDropDownListPropertiesDialog(&m_working, name, this))
        refreshUI();
}

void frmDropDownListsSetup::refreshUI()
{
    // Clearing loses the selection, so after each change the first row becomes current again.
    lstDropDownLists->clear();
    lstDropDownLists->addItems(m_working.getNames());
    const bool any = lstDropDownLists->count() > 0;
    lstDropDownLists->setEnabled(any);
    if (any)
        lstDropDownLists->setCurrentRow(0);
    cmdEdit->setEnabled(any);
    cmdDelete->setEnabled(any);
}
