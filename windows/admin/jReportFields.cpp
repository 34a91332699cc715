/*
 * Edits the captions of a company's report fields as rows of a list, each row carrying its place
 * in its item data. A set comes in through initializeReportFields and the places that already mean
 * something through setFieldsInUse; settlePlaces works out each caption's place from both. Add,
 * Rename and Delete change the rows and set the changed flag, and while it is set setFieldsInUse
 * leaves the places alone. getReportFields reads texts and places back into a new set. The rows
 * stay in ascending order of place, which settlePlaces and the insertion in cmdAdd_Click rely on.
 */
#include "windows/admin/jReportFields.h"

#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "texts/modTextsDialogs.h"
#include "widgets/kit/modWindowKit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The place the caption has now: the one getReportFields writes it to.
constexpr int kSlotRole = Qt::UserRole;
// The place the caption had in the set given, while nothing was changed.
constexpr int kStoredSlotRole = Qt::UserRole + 1;

// 0 stands for no place: a null item gives it, and so does an item whose role was never set, as an
// invalid QVariant converts to 0.
int32_t slotOf(const QListWidgetItem* item) { return item ? item->data(kSlotRole).toInt() : 0; }

} // namespace

jReportFields::jReportFields(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jReportFields"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    fraTopButtons = new QFrame(this);
    fraTopButtons->setObjectName(QStringLiteral("fraTopButtons"));
    auto* buttons = new QHBoxLayout(fraTopButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, buttons](const char* name, const char* text) {
        auto* b = modWindowKit::button(fraTopButtons, name, text, modWindowKit::Enter::LeavesToDefault);
        buttons->addWidget(b);
        return b;
    };
    cmdAdd = button("cmdAdd", "&Add");
    cmdRename = button("cmdRename", "&Rename");
    cmdDelete = button("cmdDelete", "&Delete");
    buttons->addStretch(1);
    layout->addWidget(fraTopButtons);
    lstCaptions = new QListWidget(this);
    lstCaptions->setObjectName(QStringLiteral("lstCaptions"));
    modL10::setDoNotTranslate(lstCaptions);
    layout->addWidget(lstCaptions, 1);
    lblPlacesKept = new QLabel(QStringLiteral("Logged visits or cardholder groups use some of these fields: deleting "
                                              "one leaves its place empty, so that what was logged keeps its caption."),
                               this);
    lblPlacesKept->setObjectName(QStringLiteral("lblPlacesKept"));
    lblPlacesKept->setWordWrap(true);
    lblPlacesKept->hide();
    layout->addWidget(lblPlacesKept);
    // The design's smallest size (3480 x 3255 twips).
    setMinimumSize(232, 217);
    connect(cmdAdd, &QPushButton::clicked, this, &jReportFields::cmdAdd_Click);
    connect(cmdRename, &QPushButton::clicked, this, &jReportFields::cmdRename_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &jReportFields::cmdDelete_Click);
    connect(lstCaptions, &QListWidget::itemDoubleClicked, this, &jReportFields::lstCaptions_DblClick);
    // The list is still empty here, so Rename and Delete start disabled.
    updateCaptionButtons();
}

void jReportFields::initializeReportFields(const clsReportFields* fields)
{
    m_changed = false;
    fillCaptionList(fields);
}

void jReportFields::setFieldsInUse(const QList<int32_t>& places)
{
    m_inUse = places;
    lblPlacesKept->setVisible(!m_inUse.isEmpty());
    // settlePlaces starts from the stored places, so after an edit it would undo the moves a
    // deletion made and give an added caption, which has no stored place, place 0.
    if (!m_changed)
        settlePlaces();
    // The places in use also limit nextFreeSlot, so Add may have to change even when no row did.
    updateCaptionButtons();
}

void jReportFields::settlePlaces()
{
    // A set with empty places between its captions closes up, each caption
    // taking the first place after the one before it, except where that
    // would move what logged visits hold: a caption whose place means
    // something stays, and no caption moves into such a place.
    int32_t last = 0;
    // With captions stored at 1, 4 and 6 and places 2 and 6 in use, the first stays at 1, the
    // second skips 2 and takes 3, and the third stays at 6.
    for (int i = 0; i < lstCaptions->count(); ++i) {
        QListWidgetItem* item = lstCaptions->item(i);
        // Reading the stored place, not the current one, lets this run again with other places in
        // use and still give the right result, whichever of the two setters came first.
        const int32_t stored = item->data(kStoredSlotRole).toInt();
        int32_t place = stored;
        if (!m_inUse.contains(stored))
            for (int32_t t = last + 1; t < stored; ++t)
                if (!m_inUse.contains(t)) {
                    place = t;
                    break;
                }
        item->setData(kSlotRole, place);
        last = place;
    }
}

// With captions at 1, 2 and 8 and place 3 in use, the first search has nothing after 8 to try, and
// the second passes 1, 2 and 3 and returns 4.
int32_t jReportFields::nextFreeSlot() const
{
    QList<int32_t> taken = m_inUse;
    int32_t last = 0;
    for (int i = 0; i < lstCaptions->count(); ++i) {
        taken.append(slotOf(lstCaptions->item(i)));
        last = std::max(last, slotOf(lstCaptions->item(i)));
    }
    // After the last caption; past the eighth, an empty place that means
    // nothing yet.
    for (int32_t slot = last + 1; slot <= clsReportFields::kFieldCount; ++slot)
        if (!taken.contains(slot))
            return slot;
    for (int32_t slot = 1; slot <= clsReportFields::kFieldCount; ++slot)
        if (!taken.contains(slot))
            return slot;
    // This can happen with fewer than eight captions, when places in use but without a caption
    // take up the rest.
    return 0;
}

// A null set leaves the list empty. Empty captions get no row, so the row number and the place can
// differ.
void jReportFields::fillCaptionList(const clsReportFields* fields)
{
    lstCaptions->clear();
    if (fields)
        for (int32_t slot = 1; slot <= clsReportFields::kFieldCount; ++slot) {
            const QString caption = fields->getField(slot);
            if (caption.isEmpty())
                continue;
            // Constructed with the list as parent, the item is appended and owned by it; going
            // through the slots upwards gives the rows their order.
            auto* item = new QListWidgetItem(caption, lstCaptions);
            item->setData(kSlotRole, slot);
            item->setData(kStoredSlotRole, slot);
        }
    settlePlaces();
    if (lstCaptions->count() > 0)
        lstCaptions->setCurrentRow(0);
    updateCaptionButtons();
}

// Only places held by a row are written; the set handed to initializeReportFields is not touched.
ReportFieldsPtr jReportFields::getReportFields() const
{
    auto fields = std::make_shared<clsReportFields>();
    for (int i = 0; i < lstCaptions->count(); ++i)
        fields->setField(slotOf(lstCaptions->item(i)), lstCaptions->item(i)->text());
    return fields;
}

void jReportFields::updateCaptionButtons()
{
    const int count = lstCaptions->count();
    // Both tests are needed: places in use can run out before the captions reach the limit.
    cmdAdd->setEnabled(count < clsReportFields::kFieldCount && nextFreeSlot() > 0);
    cmdRename->setEnabled(count > 0);
    cmdDelete->setEnabled(count > 0);
}

bool jReportFields::isCaptionListed(const QString& caption) const
{
    for (int i = 0; i < lstCaptions->count(); ++i)
        if (lstCaptions->item(i)->text().compare(caption, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A cancelled box and a blank answer both come back as an empty string, which the callers take as
// nothing to do.
QString jReportFields::askCaption(const QString& prompt, const QString& proposed) const
{
    QString answer;
    if (!modTextsDialogs::showInputBox(prompt, modCaptionsCommon::getCaptionCaptionForLogField(), proposed, answer))
        return QString();
    return answer.trimmed();
}

void jReportFields::cmdAdd_Click()
{
    const QString caption = askCaption(modL10::tr(QStringLiteral("Please enter a caption")), QString());
    if (caption.isEmpty())
        return;
    if (isCaptionListed(caption)) {
        modMessages::showReportFieldExistsMessage(caption);
        return;
    }
    // This is a public slot, so a call can arrive without the button that updateCaptionButtons
    // disables.
    if (lstCaptions->count() >= clsReportFields::kFieldCount)
        return;
    // The list stays in the order of the places.
    const int32_t slot = nextFreeSlot();
    if (slot <= 0)
        return;
    // With captions at 1, 2 and 8 and the new one at 4, the loop stops at row 2, before the
    // caption at 8.
    int row = 0;
    while (row < lstCaptions->count() && slotOf(lstCaptions->item(row)) < slot)
        ++row;
    // Made without a parent, as a parent would append it at the end; insertItem hands it to the
    // list.
    auto* item = new QListWidgetItem(caption);
    item->setData(kSlotRole, slot);
    lstCaptions->insertItem(row, item);
    lstCaptions->setCurrentItem(item);
    m_changed = true;
    updateCaptionButtons();
}

void jReportFields::cmdRename_Click()
{
    QListWidgetItem* item = lstCaptions->currentItem();
    if (!item)
        return;
    const QString old = item->text().trimmed();
    if (old.isEmpty())
        return;
    const QString answer = askCaption(modCaptionsCommon::getMessageEnterNewCaption(), old);
    if (answer.isEmpty())
        return;
    // A change of case only, such as "badge" to "Badge", is let through: the caption found in the
    // list would be the renamed one itself.
    if (answer.compare(old, Qt::CaseInsensitive) != 0 && isCaptionListed(answer)) {
        modMessages::showReportFieldExistsMessage(answer);
        return;
    }
    // Confirming the proposed text unchanged must not set the changed flag.
    if (answer == old)
        return;
    item->setText(answer);
    lstCaptions->setCurrentItem(item);
    m_changed = true;
}

void jReportFields::cmdDelete_Click()
{
    const int row = lstCaptions->currentRow();
    if (row < 0 || lstCaptions->count() == 0)
        return;
    if (!modMessages::confirmDeleteCardholderInformation(lstCaptions->item(row)->text()))
        return;
    // The place is read before the item goes; takeItem gives up the list's ownership, so the item
    // is deleted here.
    const int32_t removed = slotOf(lstCaptions->item(row));
    delete lstCaptions->takeItem(row);
    // The captions after it move up one place, unless a place from the
    // deleted one on already means something.
    const bool keepPlaces = std::any_of(m_inUse.begin(), m_inUse.end(), [removed](int32_t s) { return s >= removed; });
    // Deleting place 2 of 1, 2, 3 and 4 gives 1, 2 and 3 when nothing from 2 on is in use; with
    // place 4 in use, the rest stay at 1, 3 and 4.
    if (!keepPlaces)
        for (int i = 0; i < lstCaptions->count(); ++i)
            if (const int32_t slot = slotOf(lstCaptions->item(i)); slot > removed)
                lstCaptions->item(i)->setData(kSlotRole, slot - 1);
    // The selection goes to the caption that followed the deleted one, or to the new last one.
    if (lstCaptions->count() > 0)
        lstCaptions->setCurrentRow(std::min(row, lstCaptions->count() - 1));
    m_changed = true;
    updateCaptionButtons();
}
