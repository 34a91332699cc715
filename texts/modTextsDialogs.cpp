/*
 * Asks the user for a line of text or for leave to replace files. promptForNewListItemName reads
 * the list's entries, lets nextNumberedName work out a proposal from them and hands it to
 * showInputBox. That one prefers the box kept by setInputBox, which all callers share, over the Qt
 * dialog.
 */
#include "texts/modTextsDialogs.h"

#include "texts/infReplaceFilesDialog.h"
#include "texts/modL10.h"
#include "texts/modServices.h"
#include "texts/modTextsDialogsKeys.h"

#include <QComboBox>
#include <QStringList>
#include <QInputDialog>
#include <QListWidget>

#include <algorithm>

namespace modTextsDialogs {
namespace {

InputBox& installedInputBox()
{
    static InputBox b;
    return b;
}

// A null widget or one of another class gives no names, and the proposed name then ends in 1.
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
    // Cleared before either box runs, so a caller that reuses its variable finds no old text after
    // a cancel.
    answer.clear();
    if (installedInputBox())
        return installedInputBox()(prompt, title, proposed, answer);
    // Qt's own OK and Cancel would stay English: the box takes the
    // catalogue's words for them.
    QInputDialog box;
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(proposed);
    box.setOkButtonText(modL10::getLocalizedString(key::ok.toString()));
    box.setCancelButtonText(modL10::getLocalizedString(key::cancel.toString()));
    if (box.exec() != QDialog::Accepted)
        return false;
    answer = box.textValue();
    return true;
}

QString nextNumberedName(const QStringList& names, const QString& baseName)
{
    qint64 largest = 0;
    for (const QString& text : names) {
        if (text.left(baseName.size()).compare(baseName, Qt::CaseInsensitive) != 0)
            continue;
        const QString rest = text.mid(baseName.size());
        // Eighteen digits always fit in a qint64, so toLongLong cannot overflow; the test also
        // turns away signs and spaces.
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

QString promptForNewListItemName(QWidget* list, const QString& baseName, const QString& prompt, const QString& title,
                                 int32_t maxLength)
{
    const QString proposed = nextNumberedName(listEntries(list), baseName);
    QString answer;
    if (!showInputBox(modL10::getLocalizedString(prompt), modL10::getLocalizedString(title), proposed, answer))
        return QString();
    // Cutting can leave a space at the new end, hence the second trim: "Front Desk" cut to 6 gives
    // "Front " and then "Front". A negative maxLength counts as 0, because left() would return the
    // whole text for it.
    return answer.trimmed().left(std::max(maxLength, 0)).trimmed();
}

int32_t showReplaceFilesDialog(const QString& message, const QString& question, const QString& title)
{
    auto* dialog = modServices::Service<infReplaceFilesDialog>::get("modTextsDialogs.showReplaceFilesDialog");
    return dialog ? dialog->askReplaceFiles(message, question, title) : Cancel;
}

} // namespace modTextsDialogs
