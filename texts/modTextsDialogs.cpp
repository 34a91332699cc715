#include "texts/modTextsDialogs.h"

#include "texts/modL10.h"
#include "texts/modTextsDialogsKeys.h"

#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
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

InputBox& installedInputBox()
{
    static InputBox b;
    return b;
}

NewListItemNamePrompt& installedNamePrompt()
{
    static NewListItemNamePrompt p;
    return p;
}

bool listHolds(QWidget* list, const QString& name)
{
    if (auto* l = qobject_cast<QListWidget*>(list))
        return !l->findItems(name, Qt::MatchFixedString).isEmpty();
    if (auto* c = qobject_cast<QComboBox*>(list))
        return c->findText(name, Qt::MatchFixedString) >= 0;
    return false;
}

} // namespace

void setInputBox(InputBox box) { installedInputBox() = std::move(box); }

bool showInputBox(const QString& prompt, const QString& title, const QString& proposed, QString& answer)
{
    answer.clear();
    if (installedInputBox())
        return installedInputBox()(prompt, title, proposed, answer);
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, proposed, &ok);
    if (ok)
        answer = text;
    return ok;
}

void setNewListItemNamePrompt(NewListItemNamePrompt prompt) { installedNamePrompt() = std::move(prompt); }

QString promptForNewListItemName(QWidget* list, const QString& baseName, const QString& prompt, const QString& title,
                                 int32_t maxLength)
{
    if (installedNamePrompt())
        return installedNamePrompt()(list, baseName, prompt, title, maxLength);
    int n = 1;
    while (listHolds(list, baseName + QString::number(n)))
        ++n;
    QString answer;
    if (!showInputBox(modL10::getLocalizedString(prompt), modL10::getLocalizedString(title),
                      baseName + QString::number(n), answer))
        return QString();
    return answer.trimmed().left(std::max(maxLength, 0)).trimmed();
}

void setReplaceFilesDialog(ReplaceFilesDialog dialog) { installed() = std::move(dialog); }

int32_t showReplaceFilesDialog(const QString& message, const QString& question, const QString& title)
{
    if (installed())
        return installed()(message, question, title);
    return plainReplaceFilesDialog(message, question, title);
}

} // namespace modTextsDialogs
