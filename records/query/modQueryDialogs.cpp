#include "records/query/modQueryDialogs.h"

#include "shell/help/modHelp.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace modQueryDialogs {

QHBoxLayout* makeButtons(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel, QPushButton*& help)
{
    ok = new QPushButton(QStringLiteral("Ok"), dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    help = new QPushButton(QStringLiteral("Help"), dialog);
    help->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* p : {cancel, help})
        p->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, dialog,
                     [dialog] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(dialog)); });
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    return row;
}

void setDefaultButton(QPushButton* ok, bool isDefault)
{
    ok->setDefault(isDefault);
}

} // namespace modQueryDialogs
