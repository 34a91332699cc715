#include "designer/layers/frmPrintability.h"

#include "document/clsPrintability.h"
#include "widgets/printability/jPrintability.h"
#include "shell/help/modHelp.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmPrintability::frmPrintability(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintability"));
    setWindowTitle(QStringLiteral("Print Condition"));
    jPrintability1 = new jPrintability(this);
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* b : {cmdCancel, cmdHelp})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jPrintability1);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrintability::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    modL10::localizeForm(this);
}

void frmPrintability::initializePrintability(const QString& title, const QString& appliesTo, clsZDOSession* session,
                                             const clsPrintability* printability)
{
    if (!title.trimmed().isEmpty())
        setWindowTitle(title);
    if (!appliesTo.isEmpty())
        jPrintability1->setAppliesToCaption(appliesTo);
    jPrintability1->initializePrintability(session, printability);
}

clsPrintability* frmPrintability::getPrintability() const { return jPrintability1->getPrintability(); }
