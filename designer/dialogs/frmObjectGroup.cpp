#include "designer/dialogs/frmObjectGroup.h"

#include "designer/dialogs/modObjectDialogs.h"
#include "document/clsObjectGroup.h"
#include "texts/modL10.h"
#include "texts/modPropertyDialogsKeys.h"

#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The node's member, kept as a pointer to the wrapper inside the group.
constexpr int kMemberRole = Qt::UserRole + 1;

const clsObjectGroup* groupOf(const clsObject& object)
{
    return dynamic_cast<const clsObjectGroup*>(object.getObjectData().get());
}

} // namespace

frmObjectGroup::frmObjectGroup(QWidget* owner) : frmPropertyDialog(owner, infDesignObject::otObjectGroup, 63)
{
    setObjectName(QStringLiteral("frmObjectGroup"));
    setWindowTitle(modL10::getLocalizedString(modPropertyDialogs::key::objectGroupTitle.toString()));
    // Wide enough for the whole title beside the title bar's buttons in
    // every language ("Eigenschappen van objectgroep").
    setMinimumWidth(std::max(minimumWidth(), fontMetrics().horizontalAdvance(windowTitle()) + 140));
    SSTab1->hide();
    auto* page = new QWidget(this);
    lblObjectGroupMessage = new QLabel(
        modL10::getLocalizedString(modPropertyDialogs::key::objectGroupMessage.toString()), page);
    lblObjectGroupMessage->setObjectName(QStringLiteral("lblObjectGroupMessage"));
    lblObjectGroupMessage->setWordWrap(true);
    tviewObjectGroup = new QTreeWidget(page);
    tviewObjectGroup->setObjectName(QStringLiteral("tviewObjectGroup"));
    tviewObjectGroup->setHeaderHidden(true);
    modL10::setDoNotTranslate(tviewObjectGroup); // the members' names
    lblObjectGroupMessage->setBuddy(tviewObjectGroup);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(tviewObjectGroup);
    pageLayout->addWidget(lblObjectGroupMessage);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, page);
    cmdCancel->hide();
    cmdApply->setEnabled(false);
    // The tree is the dialog's first control, ahead of its buttons (made
    // before it by the dialog it builds on): Tab starts there.
    QWidget::setTabOrder(tviewObjectGroup, cmdOK);
    tviewObjectGroup->installEventFilter(this);
    connect(tviewObjectGroup, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { openMember(node); });
}

void frmObjectGroup::disableApply(bool)
{
    cmdApply->setEnabled(false);
}

void frmObjectGroup::writeValuesToUI(const clsObject&)
{
    // The tree shows the group in the document, whose members are edited.
    tviewObjectGroup->clear();
    const clsObject* original = getOriginalObject();
    const clsObjectGroup* group = original ? groupOf(*original) : nullptr;
    if (!group)
        return;
    auto* root = new QTreeWidgetItem(tviewObjectGroup, {QStringLiteral("object group")});
    addNodes(root, *group);
    root->setExpanded(true);
    tviewObjectGroup->setCurrentItem(root);
    // Each showing starts with the keys in the tree, where Down and Enter
    // open a member, not on Ok (where Down went on to Help and Enter
    // opened the help window).
    tviewObjectGroup->setFocus(Qt::OtherFocusReason);
}

void frmObjectGroup::addNodes(QTreeWidgetItem* parent, const clsObjectGroup& group)
{
    for (int32_t i = 1; i <= group.getNumberOfObjects(); ++i) {
        const ObjectPtr member = group.getObjectItem(i);
        if (!member)
            continue;
        auto* node = new QTreeWidgetItem(parent, {member->getObjectName()});
        node->setData(0, kMemberRole, QVariant::fromValue(static_cast<void*>(member.get())));
        if (const clsObjectGroup* nested = groupOf(*member)) {
            addNodes(node, *nested);
            node->setExpanded(true);
        }
    }
}

void frmObjectGroup::openMember(QTreeWidgetItem* node)
{
    if (!node)
        return;
    auto* member = static_cast<clsObject*>(node->data(0, kMemberRole).value<void*>());
    if (!member || groupOf(*member))
        return;
    if (modObjectDialogs::showObjectPropertiesDialog(this, *member)) {
        setChangedObject();
        emit objectApplied();
    }
}

bool frmObjectGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tviewObjectGroup && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            openMember(tviewObjectGroup->currentItem());
            return true;
        }
    }
    return frmPropertyDialog::eventFilter(watched, event);
}

void frmObjectGroup::refitGroup()
{
    if (clsObject* original = getOriginalObject())
        original->setProperty(infDesignObject::pidRefresh, QString());
}

bool frmObjectGroup::handBack()
{
    // No working copy goes back: the members were edited in place.
    refitGroup();
    return true;
}

void frmObjectGroup::reject()
{
    refitGroup();
    frmPropertyDialog::reject();
}
