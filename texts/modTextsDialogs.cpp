#include "texts/modTextsDialogs.h"

#include "texts/modL10.h"
#include "texts/modTextsDialogsKeys.h"

#include <QMessageBox>
#include <QPushButton>

namespace modTextsDialogs {
namespace {

ReplaceFilesDialog& installed()
{
    static ReplaceFilesDialog d;
    return d;
}

int32_t plainReplaceFilesDialog(const QString& message, const QString& question, const QString& title)
{
    QMessageBox box(QMessageBox::Question, title, message + QStringLiteral("\r\n\r\n") + question);
    struct Choice {
        QStringView key;
        QMessageBox::ButtonRole role;
        int32_t answer;
    };
    const Choice choices[] = {
        {key::yes, QMessageBox::YesRole, Yes},         {key::yesToAll, QMessageBox::YesRole, YesToAll},
        {key::no, QMessageBox::NoRole, No},            {key::noToAll, QMessageBox::NoRole, NoToAll},
        {key::cancel, QMessageBox::RejectRole, Cancel},
    };
    QList<QPair<QAbstractButton*, int32_t>> buttons;
    for (const Choice& c : choices)
        buttons.append({box.addButton(modL10::getLocalizedString(c.key.toString()), c.role), c.answer});
    box.setEscapeButton(buttons.last().first);
    box.exec();
    for (const auto& [button, answer] : buttons) {
        if (box.clickedButton() == button)
            return answer;
    }
    return Cancel;
}

} // namespace

void setReplaceFilesDialog(ReplaceFilesDialog dialog) { installed() = std::move(dialog); }

int32_t showReplaceFilesDialog(const QString& message, const QString& question, const QString& title)
{
    if (installed())
        return installed()(message, question, title);
    return plainReplaceFilesDialog(message, question, title);
}

} // namespace modTextsDialogs
