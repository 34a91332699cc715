#include "widgets/controls/jListSelection.h"

#include "widgets/controls/modPropertyBag.h"

#include "texts/modControlsKeys.h"
#include "texts/modL10.h"
#include "widgets/kit/modWindowKit.h"
#include "widgets/lists/modListControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

QListWidget* makeList(QWidget* owner, const char* name)
{
    auto* list = new QListWidget(owner);
    list->setObjectName(QString::fromLatin1(name));
    list->setSortingEnabled(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    modL10::setDoNotTranslate(list);
    return list;
}

QPushButton* makeButton(QWidget* owner, const char* name, const char* caption, QStringView tooltip)
{
    auto* button = modWindowKit::button(owner, name, QString::fromLatin1(caption), modWindowKit::Enter::Takes, text(tooltip));
    modL10::setDoNotTranslate(button);
    return button;
}

// The copy goes to its sorted place; the target's first item of that text
// is the one highlighted, which is an older one when the text was there.
void addCopy(QListWidget* target, const QListWidgetItem* item)
{
    auto* copy = new QListWidgetItem(item->text());
    copy->setData(Qt::UserRole, item->data(Qt::UserRole));
    target->addItem(copy);
    modListControls::selectListBoxItemByText(target, copy->text());
}

} // namespace

jListSelection::jListSelection(QWidget* parent) : QWidget(parent)
{
    using namespace modControls::key;
    lblSelectedList = new QLabel(this);
    lblSelectedList->setObjectName(QStringLiteral("lblSelectedList"));
    lstSelectedList = makeList(this, "lstSelectedList");
    lblSelectedList->setBuddy(lstSelectedList);
    lblAvailableList = new QLabel(this);
    lblAvailableList->setObjectName(QStringLiteral("lblAvailableList"));
    lstAvailableList = makeList(this, "lstAvailableList");
    lblAvailableList->setBuddy(lstAvailableList);
    cmdAdd = makeButton(this, "cmdAdd", "<", transferSelectedLeft);
    cmdRemove = makeButton(this, "cmdRemove", ">", transferSelectedRight);
    cmdAddAll = makeButton(this, "cmdAddAll", "<<", transferAllLeft);
    cmdRemoveAll = makeButton(this, "cmdRemoveAll", ">>", transferAllRight);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {cmdAdd, cmdRemove, cmdAddAll, cmdRemoveAll})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(lblSelectedList, 0, 0);
    grid->addWidget(lblAvailableList, 0, 2);
    grid->addWidget(lstSelectedList, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(lstAvailableList, 1, 2);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { moveListItems(lstAvailableList, lstSelectedList); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { moveListItems(lstSelectedList, lstAvailableList); });
    connect(cmdAddAll, &QPushButton::clicked, this, [this] { moveAllListItems(lstAvailableList, lstSelectedList); });
    connect(cmdRemoveAll, &QPushButton::clicked, this,
            [this] { moveAllListItems(lstSelectedList, lstAvailableList); });
    connect(lstAvailableList, &QListWidget::itemDoubleClicked, this,
            [this] { moveListItems(lstAvailableList, lstSelectedList); });
    connect(lstSelectedList, &QListWidget::itemDoubleClicked, this,
            [this] { moveListItems(lstSelectedList, lstAvailableList); });
    // Without stored properties the captions and tooltips are the defaults.
    readProperties({});
}

void jListSelection::setSelectedListCaption(const QString& caption)
{
    lblSelectedList->setText(caption);
}

void jListSelection::setAvailableListCaption(const QString& caption)
{
    lblAvailableList->setText(caption);
}

void jListSelection::moveListItems(QListWidget* source, QListWidget* target)
{
    target->clearSelection();
    for (int i = 0; i < source->count();) {
        QListWidgetItem* item = source->item(i);
        if (!item->isSelected()) {
            ++i;
            continue;
        }
        addCopy(target, item);
        delete source->takeItem(i);
    }
}

void jListSelection::moveAllListItems(QListWidget* source, QListWidget* target)
{
    if (source->count() == 0)
        return;
    target->clearSelection();
    while (source->count() > 0) {
        addCopy(target, source->item(0));
        delete source->takeItem(0);
    }
    target->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void jListSelection::readProperties(const QVariantMap& bag)
{
    using namespace modControls::key;
    const QString selected = modL10::getLocalizedString(selectedList.toString());
    const QString selectedTip = modL10::getLocalizedString(selectedListTooltip.toString());
    const QString available = modL10::getLocalizedString(availableList.toString());
    setSelectedListCaption(modPropertyBag::read(bag, QStringLiteral("kvqSelectedListCaption"), selected).toString());
    lstSelectedList->setToolTip(
        modPropertyBag::read(bag, QStringLiteral("kvqSelectedListTooltipText"), selectedTip).toString());
    setAvailableListCaption(
        modPropertyBag::read(bag, QStringLiteral("kvqAvailableListCaption"), available).toString());
    lstAvailableList->setToolTip(
        modPropertyBag::read(bag, QStringLiteral("kvqAvailableListTooltipText"), available).toString());
}

void jListSelection::writeProperties(QVariantMap& bag) const
{
    using namespace modControls::key;
    const QString selected = modL10::getLocalizedString(selectedList.toString());
    const QString selectedTip = modL10::getLocalizedString(selectedListTooltip.toString());
    const QString available = modL10::getLocalizedString(availableList.toString());
    modPropertyBag::write(bag, QStringLiteral("kvqSelectedListCaption"), lblSelectedList->text(), selected);
    modPropertyBag::write(bag, QStringLiteral("kvqSelectedListTooltipText"), lstSelectedList->toolTip(), selectedTip);
    modPropertyBag::write(bag, QStringLiteral("kvqAvailableListCaption"), lblAvailableList->text(), available);
    modPropertyBag::write(bag, QStringLiteral("kvqAvailableListTooltipText"), lstAvailableList->toolTip(),
                          available);
}
