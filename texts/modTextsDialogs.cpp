#include "texts/modTextsDialogs.h"

#include "texts/modL10.h"
#include "texts/modTextsDialogsKeys.h"

#include <QComboBox>
#include <QStringList>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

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

QStringList listEntries(QWidget* list)
{
    QStringList names;
    if (auto* l = qobject_cast<QListWidget*>(list))
        for (int i = 0; i < l->count(); ++i)
            names << l->item(i)->text();
    if (auto* c = qobject_cast<QComboBox*>(list))
        for (int i = 0; i < c->count(); ++i)
            names << c->itemText(i);
    return names;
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

QString nextNumberedName(const QStringList& names, const QString& baseName)
{
    qint64 largest = 0;
    for (const QString& text : names) {
        if (text.left(baseName.size()).compare(baseName, Qt::CaseInsensitive) != 0)
            continue;
        const QString rest = text.mid(baseName.size());
        if (rest.isEmpty() || rest.size() > 18
            || !std::all_of(rest.begin(), rest.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        const qint64 value = rest.toLongLong();
        if (QString::number(value) != rest)
            continue;
        largest = std::max(largest, value);
    }
    if (largest >= 2147483647)
        return QString();
    return baseName + QString::number(largest + 1);
}

void setNewListItemNamePrompt(NewListItemNamePrompt prompt) { installedNamePrompt() = std::move(prompt); }

QString promptForNewListItemName(QWidget* list, const QString& baseName, const QString& prompt, const QString& title,
                                 int32_t maxLength)
{
    if (installedNamePrompt())
        return installedNamePrompt()(list, baseName, prompt, title, maxLength);
    const QString proposed = nextNumberedName(listEntries(list), baseName);
    QString answer;
    if (!showInputBox(modL10::getLocalizedString(prompt), modL10::getLocalizedString(title), proposed, answer))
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
