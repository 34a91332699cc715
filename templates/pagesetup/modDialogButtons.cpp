#include "templates/pagesetup/modDialogButtons.h"

#include "shell/help/modHelp.h"

#include <QDialog>
#include <QPushButton>

namespace modDialogButtons {

Buttons addOkCancelHelp(QDialog* dialog, const char* okName, const char* okCaption)
{
    Buttons b;
    b.ok = new QPushButton(QString::fromUtf8(okCaption), dialog);
    b.ok->setObjectName(QString::fromLatin1(okName));
    b.ok->setDefault(true);
    b.cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    b.cancel->setObjectName(QStringLiteral("cmdCancel"));
    b.help = new QPushButton(QStringLiteral("Help"), dialog);
    b.help->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* p : {b.cancel, b.help})
        p->setAutoDefault(false);
    QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(b.help, &QPushButton::clicked, dialog,
                     [dialog] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(dialog)); });
    return b;
}

} // namespace modDialogButtons
