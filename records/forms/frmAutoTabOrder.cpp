#include "records/forms/frmAutoTabOrder.h"

#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmAutoTabOrder::frmAutoTabOrder(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAutoTabOrder"));
    setWindowTitle(QStringLiteral("Set Tab Order"));
    auto* layout = new QVBoxLayout(this);
    auto* lblPrompt = new QLabel(QStringLiteral("Reset the tab order so that focus moves as described below."), this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setWordWrap(true);
    optLeftToRight = new QRadioButton(QStringLiteral("Move &across fields left to right, then down top to bottom"), this);
    optLeftToRight->setObjectName(QStringLiteral("optLeftToRight"));
    optLeftToRight->setChecked(true);
    optTopToBottom = new QRadioButton(QStringLiteral("Move &down fields top to bottom, then across left to right"), this);
    optTopToBottom->setObjectName(QStringLiteral("optTopToBottom"));
    layout->addWidget(lblPrompt);
    layout->addWidget(optLeftToRight);
    layout->addWidget(optTopToBottom);
    layout->addLayout(clsDialogButtons(this).plainButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row());
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_style = optLeftToRight->isChecked() ? AcrossThenDown : optTopToBottom->isChecked() ? DownThenAcross : None;
        accept();
    });
    connect(this, &QDialog::rejected, this, [this] { m_style = None; });
    modL10::localizeForm(this);
}
