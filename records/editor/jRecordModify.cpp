/*
 * Takes a record's entries through checking, reading and list learning, and builds the menus that
 * fill picture and image-path items. The public functions that ask about entries call catchUp
 * first, so a hidden host builds its items and shows its kept row before it answers. Which items
 * count as changed hangs on m_ticks: with ticks shown the tick decides, otherwise the modified
 * flag, and refusals and values(true) must keep to the same rule so that what is checked is what
 * is written. Menu commands act on the item they were built for.
 */
#include "records/editor/jRecordModify.h"

#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsDBColumnFormatText.h"
#include "images/editor/modImageDialogs.h"
#include "images/files/modImageFiles.h"
#include "records/editor/jPictureEntry.h"
#include "records/forms/jRecordItem.h"
#include "records/forms/modRecordEntry.h"
#include "records/lists/clsDropDownLists.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMSGFile.h"
#include "texts/modRecordsTextsKeys.h"

#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

namespace {

// The object name stays untranslated, so an action can be found whatever the language. The menu
// owns the action, and the enabled state is fixed here: a menu must be built anew to follow a
// change of the item.
QAction* command(QMenu* menu, const char* name, const QString& caption, bool enabled)
{
    QAction* a = menu->addAction(modL10::tr(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(enabled);
    return a;
}

// For captions written as literals; it converts them from UTF-8 and leaves translation to the
// overload above, so a caption is translated once.
QAction* command(QMenu* menu, const char* name, const char* caption, bool enabled)
{
    return command(menu, name, QString::fromUtf8(caption), enabled);
}

} // namespace

jRecordModify::jRecordModify(QWidget* parent) : jRecordItemHost(parent)
{
    setObjectName(QStringLiteral("jrmRecordsControl"));
}

void jRecordModify::itemAdded(jRecordItem* item)
{
    // Only an image path item has the button that asks for its menu.
    if (!item->cmdImagePath)
        return;
    // The unique_ptr keeps the menu alive while exec blocks, and the menu goes when the click is
    // done. An item that may not be written yields no menu, so its button then does nothing. The
    // menu opens at the button's lower left corner, in screen coordinates.
    connect(item, &jRecordItem::imagePathClick, this, [this](jRecordItem* it) {
        if (auto menu = imagePathMenu(it))
            menu->exec(it->cmdImagePath->mapToGlobal(it->cmdImagePath->rect().bottomLeft()));
    });
}

QStringList jRecordModify::missingRequired() const
{
    catchUp();
    QStringList missing;
    for (const QString& c : common.columns()) {
        // With ticks shown, an unticked item is passed over even when it is required and blank,
        // because its column is not going to be written.
        const jRecordItem* i = common.item(c);
        // A column nobody can enter (numbered by the database, read-only,
        // of a type the form cannot show) is never missing an entry.
        if (!i || !i->attributes().getIsRequired() || i->isColumnReadOnly() || (m_ticks && !i->isTicked()))
            continue;
        // Spaces are an entry; only an empty text (or no picture) is missing.
        if (i->isBlank())
            missing << i->getCaption();
    }
    return missing;
}

QStringList jRecordModify::refusals()
{
    catchUp();
    QStringList out;
    for (const QString& c : common.columns()) {
        // The tick replaces the modified flag rather than adding to it: an item that was edited
        // but is unticked is skipped, and one that is ticked but unedited is checked.
        jRecordItem* i = common.item(c);
        // Only what is written: a value nobody touched stays as stored.
        if (!i || (m_ticks ? !i->isTicked() : !i->isModified()))
            continue;
        // The loop goes on after a refusal, so one call gathers the reasons of all faulty items.
        if (const QString why = i->checkEntry(); !why.isEmpty())
            out << why;
    }
    return out;
}

bool jRecordModify::focusFirstEntry()
{
    catchUp();
    for (const QString& c : common.columns()) {
        const jRecordItem* item = common.item(c);
        // isVisibleTo(this), unlike isVisible, also holds while the host itself is not on screen
        // yet, as long as nothing between it and the input is hidden. An item whose input is
        // hidden, disabled or takes no focus is passed over for the next column.
        QWidget* input = item && !item->isColumnReadOnly() ? item->focusInput() : nullptr;
        if (!input || !input->isVisibleTo(this) || !input->isEnabled() || input->focusPolicy() == Qt::NoFocus)
            continue;
        input->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void jRecordModify::setUpdateTicks(bool shown)
{
    // Kept before the early return, since the other functions read it even while no item exists.
    // Showing ticks forces a pending build, because a tick needs an item to stand on.
    m_ticks = shown;
    // Items still to be built are made without a tick.
    if (!shown && itemsPending())
        return;
    catchUp();
    for (jRecordItem* item : common.items())
        item->setUpdateTickVisible(shown);
}

QHash<QString, QVariant> jRecordModify::values(bool changedOnly) const
{
    catchUp();
    QHash<QString, QVariant> out;
    for (const QString& c : common.columns()) {
        const jRecordItem* item = common.item(c);
        if (!item)
            continue;
        // Without changedOnly neither ticks nor modified flags matter. With it, three columns of
        // which one is ticked give a hash of one entry, and a column absent from the hash is one
        // to leave alone.
        if (changedOnly && !(m_ticks ? item->isTicked() : item->isModified()))
            continue;
        out.insert(c, item->value());
    }
    return out;
}

bool jRecordModify::learnDropDownEntries()
{
    catchUp();
    bool learned = false;
    for (const QString& c : common.columns()) {
        jRecordItem* item = common.item(c);
        if (!item || !item->cboDropDownCombo || !m_lists)
            continue;
        // Both steps may end in null: the column may have no text format, and the format may name
        // a list that is not there. Such an item teaches nothing.
        const auto* format = dynamic_cast<const clsDBColumnFormatText*>(item->attributes().getColumnFormatObject());
        const auto desc = format ? m_lists->getDropDownListDesc(format->getDropDownListName()) : nullptr;
        clsDropDownListProperties* list = desc ? desc->getDropDownListProperties() : nullptr;
        const QString text = item->getText().trimmed();
        // Both list settings must be on. A list that allows other entries but does not add them
        // lets the text stand in the record and stays as it is. The text is compared and added
        // trimmed, so " Red " finds an existing "Red".
        if (!list || text.isEmpty() || !list->getAllowNonListEntries() || !list->getAddNonListEntries()
            || list->doesListEntryExist(text))
            continue;
        list->addListEntry(text);
        // A new entry may land out of order, so a sorted list is sorted again after adding.
        if (list->getSortListAlphabetically())
            list->sortList();
        learned = true;
    }
    // Refilled and announced once after the loop, however many lists learned something.
    if (learned) {
        refillLists();
        emit dropDownListsChanged();
    }
    return learned;
}

// Returns the text as the item shows it, for building file names; a name that matches no column
// gives an empty text.
QString jRecordModify::fieldText(const QString& column) const
{
    // Field tags name columns exactly, with case.
    for (const QString& c : common.columns())
        if (c == column)
            return common.item(c)->getText();
    return {};
}

std::unique_ptr<QMenu> jRecordModify::pictureMenu(jRecordItem* item)
{
    if (!item || !item->picRecord)
        return nullptr;
    jPictureEntry* picture = item->picRecord;
    // Commands that change the picture need all three conditions. With a read-only source and a
    // stored picture, Copy and Save stay enabled while Browse, Capture, Edit, Auto Edit, Clear and
    // Paste are disabled.
    const bool open = m_editable && !m_readOnlySource && !item->isColumnReadOnly();
    const bool has = !picture->bytes().isEmpty();
    const auto* format = dynamic_cast<const clsDBColumnFormatBinary*>(item->attributes().getColumnFormatObject());
    // Owned by the caller alone (no parent), so it outlives nothing.
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("mnuImageEditor"));
    connect(command(menu.get(), "mnuBrowse", "Bro&wse...", open), &QAction::triggered, picture,
            &jPictureEntry::cmdBrowse_Click);
    connect(command(menu.get(), "mnuCaptureImage", "Ca&pture...", open), &QAction::triggered, picture,
            &jPictureEntry::cmdCapture_Click);
    // Its own row: beside this menu's items the languages give Edit another
    // letter than in the windows' Edit buttons.
    connect(command(menu.get(), "mnuEditImage", modRecordsTexts::key::pictureMenuEdit.toString(), open && has),
            &QAction::triggered, picture,
            &jPictureEntry::cmdEdit_Click);
    connect(command(menu.get(), "mnuAutoEdit", "&Auto Edit", open && has && format && item->attributes().getSaveFormattedData()),
            &QAction::triggered, this, [picture, format] {
                // The bytes are read when the command runs, not when the menu is built. If they
                // cannot be loaded, or formatting gives no image, the item keeps the picture it
                // has.
                const auto source = modPictureFile::loadPictureBytes(picture->bytes());
                const auto edited = source ? format->getFormattedData(source) : nullptr;
                if (edited && !edited->isNull())
                    picture->setPicture(*edited);
            });
    menu->addSeparator();
    connect(command(menu.get(), "mnuClearImage", "C&lear Picture", open && has), &QAction::triggered, picture,
            &jPictureEntry::cmdClear_Click);
    connect(command(menu.get(), "mnuCopyImage", "&Copy Picture", has), &QAction::triggered, this,
            [this, picture] { m_copiedPicture = picture->bytes(); });
    // Enabled even when nothing was copied; the command then does nothing, so an empty copy never
    // clears a picture.
    connect(command(menu.get(), "mnuPasteImage", "Pas&te Picture", open), &QAction::triggered, this, [this, picture] {
        if (m_copiedPicture.isEmpty())
            return;
        // Bytes and modified flag are set before the signal, so whoever listens to changed finds
        // both in place. The flag is what lets values(true) pick the column up while no ticks are
        // shown.
        picture->setBytes(m_copiedPicture);
        picture->setModified(true);
        emit picture->changed();
    });
    connect(command(menu.get(), "mnuSaveImage", "&Save Picture", has), &QAction::triggered, this,
            [this, item] { savePicture(item); });
    return menu;
}

void jRecordModify::savePicture(jRecordItem* item)
{
    // The stored bytes are decoded first; if they give no image, the user is not asked for a path.
    const auto picture = modPictureFile::loadPictureBytes(item->picRecord->bytes());
    if (!picture || picture->isNull())
        return;
    // The column's name, made fit for a file name, is the suggestion. An empty path ends the
    // command without a message; a failed save shows the text left in error.
    const QString path =
        modImageDialogs::askPictureSavePath(modRecordEntry::fileNamePart(item->columnName()), this);
    QString error;
    if (!path.isEmpty() && !modImageFiles::savePicture(*picture, path, 90, &error))
        modCLShare::showMessage(error, mb::OKOnly | mb::Critical, QString(), false);
}

std::unique_ptr<QMenu> jRecordModify::imagePathMenu(jRecordItem* item)
{
    // Unlike the picture menu, which shows disabled commands, this one is not built at all when
    // the item cannot be written, as both of its commands would change the path.
    if (!item || !item->cmdImagePath || !m_editable || m_readOnlySource || item->isColumnReadOnly())
        return nullptr;
    // Owned by the caller alone (no parent), so it outlives nothing.
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("mnuImagePath"));
    connect(command(menu.get(), "mnuBrowseForPath", "Bro&wse...", true), &QAction::triggered, this, [item] {
        const QString path = modCommonDialog::browseAndObtainImagePath(QString(), QImage(), QString(), item->widget());
        if (!path.isEmpty())
            item->setText(path);
    });
    connect(command(menu.get(), "mnuCaptureForPath", "Ca&pture...", true), &QAction::triggered, this,
            [this, item] { capturePath(item); });
    return menu;
}

void jRecordModify::capturePath(jRecordItem* item)
{
    // The text format holds the naming pattern and the capture settings, so without one there is
    // nothing to capture with.
    const auto* format = dynamic_cast<const clsDBColumnFormatText*>(item->attributes().getColumnFormatObject());
    if (!format)
        return;
    // Named from the record's values as shown, kept inside the picture
    // folder; a name that cannot be kept there is left to the user.
    QString target = modRecordEntry::autonamePath(
        format->getAutonameFormat(), [this](const QString& column) { return fieldText(column); },
        modRecordEntry::pictureFolders());
    // Anyone who may write to the shared folder may have put a link under
    // the name: the picture is not taken for it.
    if (!target.isEmpty() && modImageFiles::isLink(target)) {
        modCLShare::showMessage(modImageFiles::linkRefusal(target), mb::OKOnly | mb::Exclamation, QString(), false);
        return;
    }
    // exists follows a link and is false for one that points nowhere, so it cannot stand in for
    // the link test above. The question's title drops the shortcut mark: "Ca&pture..." becomes
    // "Capture...". Declining leaves both file and item alone.
    if (!target.isEmpty() && QFileInfo::exists(target)
        && !modMSGFile::confirmReplaceExistingFile(target, modL10::tr(QStringLiteral("Ca&pture...")).remove(u'&')))
        return;
    // The target may be empty here. The item therefore takes the path that comes back, not the
    // target, and an empty result leaves its text unchanged.
    const QString saved = modImageDialogs::captureImageToFile(target, format->getDeviceName(),
                                                              format->getShowDeviceSelection(),
                                                              format->getShowImageEditor(), item->widget());
    if (!saved.isEmpty())
        item->setText(saved);
}
