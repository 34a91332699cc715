#include "records/editor/jRecordData.h"

#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsDBColumnFormatText.h"
#include "images/editor/modImageDialogs.h"
#include "images/files/modImageFiles.h"
#include "records/editor/jPictureEntry.h"
#include "records/forms/jRecordFrame.h"
#include "records/forms/jRecordItem.h"
#include "records/forms/modRecordFormLayout.h"
#include "records/forms/modRecordEntry.h"
#include "records/lists/clsDropDownLists.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMSGFile.h"
#include "widgets/controls/jFilteredText.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

QAction* command(QMenu* menu, const char* name, const char* caption, bool enabled)
{
    QAction* a = menu->addAction(modL10::tr(QString::fromUtf8(caption)));
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(enabled);
    return a;
}

} // namespace

jRecordData::jRecordData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jRecordData1"));
    m_form = new QFormLayout(this);
}

jRecordData::~jRecordData() = default;

void jRecordData::setDropDownLists(std::shared_ptr<clsDropDownLists> lists)
{
    m_lists = std::move(lists);
}

void jRecordData::setColumns(const QStringList& columns, const std::vector<clsZDOColumnAttributes>& attributes,
                             const QStringList& pictureColumns)
{
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
    for (QWidget* frame : m_frames)
        delete frame;
    m_frames.clear();
    m_items.clear();
    m_attributes.clear();
    m_columns = columns;
    for (const clsZDOColumnAttributes& a : attributes) {
        const QString name = a.getColumnName().section(QLatin1Char('.'), -1).toLower();
        if (!m_attributes.contains(name))
            m_attributes.insert(name, a);
    }
    // The form's (and the tab key's) order: the record view's, columns it
    // does not describe after them in the table's order.
    QStringList ordered;
    for (const clsZDOColumnAttributes& a : attributes) {
        const QString name = a.getColumnName().section(QLatin1Char('.'), -1);
        for (const QString& c : columns)
            if (c.compare(name, Qt::CaseInsensitive) == 0 && !ordered.contains(c))
                ordered << c;
    }
    for (const QString& c : columns)
        if (!ordered.contains(c))
            ordered << c;
    m_columns = ordered;
    for (const QString& c : std::as_const(ordered)) {
        const clsZDOColumnAttributes a = m_attributes.value(c.toLower());
        clsDropDownListProperties* list = nullptr;
        if (const auto* text = dynamic_cast<const clsDBColumnFormatText*>(a.getColumnFormatObject()); text && m_lists)
            if (const auto desc = m_lists->getDropDownListDesc(text->getDropDownListName()))
                list = desc->getDropDownListProperties();
        auto* item = new jRecordItem(this);
        item->initializeUI(c, a, pictureColumns.contains(c), list);
        item->lblFieldName->setBuddy(item->focusInput());
        if (item->picRecord) {
            // The picture or any of its buttons: a right click or the menu
            // key.
            item->picRecord->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(item->picRecord, &QWidget::customContextMenuRequested, this, [this, item](const QPoint& at) {
                if (auto menu = pictureMenu(item))
                    menu->exec(item->picRecord->mapToGlobal(at));
            });
        }
        connect(item, &jRecordItem::imagePathClick, this, [this](jRecordItem* it) {
            if (auto menu = imagePathMenu(it))
                menu->exec(it->cmdImagePath->mapToGlobal(it->cmdImagePath->rect().bottomLeft()));
        });
        const bool visible = a.getColumnName().isEmpty() || a.getIsVisible();
        if (m_storedPlaces) {
            auto* frame = new jRecordFrame(item, this);
            frame->setVisible(visible);
            m_frames.push_back(frame);
        } else {
            m_form->addRow(item->lblFieldName, item);
            // Shown at once (a form already on screen shows new rows only
            // when its events next run).
            m_form->setRowVisible(item, visible);
        }
        m_items.insert(c, item);
    }
    if (m_storedPlaces)
        placeStoredItems();
    else
        setMinimumSize(0, 0);
    setEditable(false);
}

void jRecordData::placeStoredItems()
{
    namespace L = modRecordFormLayout;
    const int dpi = logicalDpiX();
    std::vector<L::Item> places;
    for (QWidget* w : m_frames) {
        const auto* frame = static_cast<jRecordFrame*>(w);
        const jRecordItem* item = frame->item();
        const clsZDOColumnAttributes a = m_attributes.value(item->columnName().toLower());
        L::Item place;
        place.column = item->columnName();
        place.image = item->kind() == jRecordItem::Kind::Picture;
        place.visible = a.getColumnName().isEmpty() || a.getIsVisible();
        const QSize hint = frame->sizeHint();
        place.minimum = QSize(std::max(L::toTwips(hint.width(), dpi), L::kTextColumnWidth - L::kMargin),
                              L::toTwips(hint.height(), dpi));
        const clsColumnBounds& b = a.getColumnBounds();
        place.stored = QRect(b.getX(), b.getY(), b.getWidth(), b.getHeight());
        place.storedSet = !a.getColumnName().isEmpty() && !b.isSameAs(clsColumnBounds());
        places.push_back(place);
    }
    L::positionItems(places, false, L::toTwips(std::max(width(), 600), dpi), L::toTwips(std::max(height(), 400), dpi));
    QRect extent;
    for (size_t i = 0; i < places.size(); ++i) {
        const QRect& b = places[i].bounds;
        const QRect pixels(L::toPixels(b.x(), dpi), L::toPixels(b.y(), dpi), std::max(1, L::toPixels(b.width(), dpi)),
                           std::max(1, L::toPixels(b.height(), dpi)));
        m_frames[i]->setGeometry(pixels);
        if (m_frames[i]->isVisibleTo(this))
            extent = extent.united(pixels);
    }
    // The scroll area around the form scrolls to the farthest item.
    setMinimumSize(extent.right() + 1 + L::toPixels(L::kMargin, dpi), extent.bottom() + 1 + L::toPixels(L::kMargin, dpi));
}

QLineEdit* jRecordData::entry(const QString& column) const
{
    const jRecordItem* i = m_items.value(column);
    return i && i->jftRecord ? i->jftRecord->txtFilter : nullptr;
}

jPictureEntry* jRecordData::pictureEntry(const QString& column) const
{
    const jRecordItem* i = m_items.value(column);
    return i ? i->picRecord : nullptr;
}

QStringList jRecordData::missingRequired() const
{
    QStringList missing;
    for (const QString& c : m_columns) {
        const jRecordItem* i = m_items.value(c);
        if (!i || !i->attributes().getIsRequired() || (m_ticks && !i->isTicked()))
            continue;
        // Blanks count as nothing entered.
        if (i->picRecord ? i->isBlank() : i->getText().trimmed().isEmpty())
            missing << i->getCaption();
    }
    return missing;
}

QStringList jRecordData::refusals()
{
    QStringList out;
    for (const QString& c : m_columns) {
        jRecordItem* i = m_items.value(c);
        // Only what is written: a value nobody touched stays as stored.
        if (!i || (m_ticks ? !i->isTicked() : !i->isModified()))
            continue;
        if (const QString why = i->checkEntry(); !why.isEmpty())
            out << why;
    }
    return out;
}

void jRecordData::showRow(const clsKeyedTable::Row* row, const QStringList& columns)
{
    for (int i = 0; i < columns.size(); ++i)
        if (jRecordItem* item = m_items.value(columns.at(i)))
            item->showValue(row ? row->values.value(i) : QVariant());
}

void jRecordData::clearEntries(bool withDefaults)
{
    for (jRecordItem* item : std::as_const(m_items))
        item->clearValue(withDefaults);
}

void jRecordData::setEditable(bool editable)
{
    m_editable = editable;
    for (jRecordItem* item : std::as_const(m_items))
        item->setEditable(editable);
}

void jRecordData::setUpdateTicks(bool shown)
{
    m_ticks = shown;
    for (jRecordItem* item : std::as_const(m_items))
        item->setUpdateTickVisible(shown);
}

QHash<QString, QVariant> jRecordData::values(bool changedOnly) const
{
    QHash<QString, QVariant> out;
    for (const QString& c : m_columns) {
        const jRecordItem* item = m_items.value(c);
        if (!item)
            continue;
        if (changedOnly && !(m_ticks ? item->isTicked() : item->isModified()))
            continue;
        out.insert(c, item->value());
    }
    return out;
}

bool jRecordData::learnDropDownEntries()
{
    bool learned = false;
    for (const QString& c : m_columns) {
        jRecordItem* item = m_items.value(c);
        if (!item || !item->cboDropDownCombo || !m_lists)
            continue;
        const auto* format = dynamic_cast<const clsDBColumnFormatText*>(item->attributes().getColumnFormatObject());
        const auto desc = format ? m_lists->getDropDownListDesc(format->getDropDownListName()) : nullptr;
        clsDropDownListProperties* list = desc ? desc->getDropDownListProperties() : nullptr;
        const QString text = item->getText().trimmed();
        if (!list || text.isEmpty() || !list->getAllowNonListEntries() || !list->getAddNonListEntries()
            || list->doesListEntryExist(text))
            continue;
        list->addListEntry(text);
        if (list->getSortListAlphabetically())
            list->sortList();
        learned = true;
    }
    if (learned) {
        for (jRecordItem* item : std::as_const(m_items))
            item->refillList();
        emit dropDownListsChanged();
    }
    return learned;
}

QString jRecordData::fieldText(const QString& column) const
{
    // Field tags name columns exactly, with case.
    for (const QString& c : m_columns)
        if (c == column)
            return m_items.value(c)->getText();
    return {};
}

std::unique_ptr<QMenu> jRecordData::pictureMenu(jRecordItem* item)
{
    if (!item || !item->picRecord)
        return nullptr;
    jPictureEntry* picture = item->picRecord;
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
    connect(command(menu.get(), "mnuEditImage", "&Edit...", open && has), &QAction::triggered, picture,
            &jPictureEntry::cmdEdit_Click);
    connect(command(menu.get(), "mnuAutoEdit", "&Auto Edit", open && has && format && item->attributes().getSaveFormattedData()),
            &QAction::triggered, this, [picture, format] {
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
    connect(command(menu.get(), "mnuPasteImage", "&Paste Picture", open), &QAction::triggered, this, [this, picture] {
        if (m_copiedPicture.isEmpty())
            return;
        picture->setBytes(m_copiedPicture);
        picture->setModified(true);
        emit picture->changed();
    });
    connect(command(menu.get(), "mnuSaveImage", "&Save Picture", has), &QAction::triggered, this,
            [this, item] { savePicture(item); });
    return menu;
}

void jRecordData::savePicture(jRecordItem* item)
{
    const auto picture = modPictureFile::loadPictureBytes(item->picRecord->bytes());
    if (!picture || picture->isNull())
        return;
    const QString path = modCommonDialog::browseForSaveAs(modL10::tr(QStringLiteral("&Save Picture")).remove(u'&'),
                                                          QString(), modImageFiles::saveFilter(),
                                                          modRecordEntry::fileNamePart(item->columnName()) + QStringLiteral(".jpg"),
                                                          QStringLiteral("jpg"));
    QString error;
    if (!path.isEmpty() && !modImageFiles::savePicture(*picture, path, 90, &error))
        modCLShare::showMessage(error, mb::OKOnly | mb::Critical, QString(), false);
}

std::unique_ptr<QMenu> jRecordData::imagePathMenu(jRecordItem* item)
{
    if (!item || !item->cmdImagePath || !m_editable || m_readOnlySource || item->isColumnReadOnly())
        return nullptr;
    // Owned by the caller alone (no parent), so it outlives nothing.
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("mnuImagePath"));
    connect(command(menu.get(), "mnuBrowseForPath", "Bro&wse...", true), &QAction::triggered, this, [item] {
        const QString path = modCommonDialog::browseAndObtainImagePath(QString(), QImage(), QString(), item);
        if (!path.isEmpty())
            item->setText(path);
    });
    connect(command(menu.get(), "mnuCaptureForPath", "Ca&pture...", true), &QAction::triggered, this,
            [this, item] { capturePath(item); });
    return menu;
}

void jRecordData::capturePath(jRecordItem* item)
{
    const auto* format = dynamic_cast<const clsDBColumnFormatText*>(item->attributes().getColumnFormatObject());
    if (!format)
        return;
    // Named from the record's values as shown, kept inside the picture
    // folder; a name that cannot be kept there is left to the user.
    QString target = modRecordEntry::autonamePath(
        format->getAutonameFormat(), [this](const QString& column) { return fieldText(column); },
        modRecordEntry::pictureFolders());
    if (!target.isEmpty() && QFileInfo::exists(target)
        && !modMSGFile::confirmReplaceExistingFile(target, modL10::tr(QStringLiteral("Ca&pture...")).remove(u'&')))
        return;
    const QString saved = modImageDialogs::captureImageToFile(target, format->getDeviceName(),
                                                              format->getShowDeviceSelection(),
                                                              format->getShowImageEditor(), item);
    if (!saved.isEmpty())
        item->setText(saved);
}
