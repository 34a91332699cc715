// The cut-outs tab of the page setup control: the list of the label's
// cut-outs (clip objects 2 and later, in the order they are combined with
// the outline) and the selected cut-out's shape, place, size, corners and
// combine mode.
#include "document/clsCollObj.h"
#include "document/clsObject.h"
#include "document/clsTemplateInfo.h"
#include "graphics/clsRegion.h"
#include "templates/pagesetup/jPageSetup.h"
#include "texts/modCLShare.h"
#include "templates/pagesetup/modPageLayout.h"
#include "texts/modMSGTemplate.h"
#include "widgets/controls/jTextbox.h"
#include "widgets/lists/modListControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

constexpr double kMaxMils = 50000;
constexpr int kFieldWidth = 110;

struct ButtonRow {
    QPushButton* jPageSetup::*member;
    const char* name;
    const char* icon;
    const char* tip;
    void (jPageSetup::*slot)();
};

constexpr ButtonRow kButtons[] = {
    {&jPageSetup::cmdAdd, "cmdAdd", "list-add", "Add Shape", &jPageSetup::cmdAdd_Click},
    {&jPageSetup::cmdRemove, "cmdRemove", "list-remove", "Delete Shape", &jPageSetup::cmdRemove_Click},
    {&jPageSetup::cmdUp, "cmdUp", "go-up", "Move Up", &jPageSetup::cmdUp_Click},
    {&jPageSetup::cmdDown, "cmdDown", "go-down", "Move Down", &jPageSetup::cmdDown_Click},
    {&jPageSetup::cmdClone, "cmdClone", "edit-copy", "Duplicate Shape", &jPageSetup::cmdClone_Click},
};

} // namespace

QWidget* jPageSetup::buildCutoutTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("fraTab2"));
    lstCutouts = new QListWidget(tab);
    lstCutouts->setObjectName(QStringLiteral("lstCutouts"));
    lstCutouts->installEventFilter(this);
    auto* buttons = new QHBoxLayout;
    for (const ButtonRow& b : kButtons) {
        auto* button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(b.icon)), QString(), tab);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(QString::fromUtf8(b.tip));
        button->setAutoDefault(false);
        this->*b.member = button;
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, b.slot);
    }
    buttons->addStretch();
    auto* list = new QVBoxLayout;
    list->addWidget(lstCutouts, 1);
    list->addLayout(buttons);

    auto* grid = new QGridLayout;
    auto field = [tab](const char* name, double minimum) {
        auto* f = new jTextbox(tab);
        f->setObjectName(QString::fromLatin1(name));
        f->setValues(minimum, kMaxMils, 1, 0, true);
        f->setMinimumWidth(kFieldWidth);
        return f;
    };
    cboCutoutShape = new QComboBox(tab);
    cboCutoutShape->setObjectName(QStringLiteral("cboCutoutShape"));
    cboCutoutShape->addItems({QStringLiteral("Rectangle"), QStringLiteral("Ellipse")});
    txt_cutoutXpos = field("txt_cutoutXpos", -kMaxMils);
    txt_cutoutYpos = field("txt_cutoutYpos", -kMaxMils);
    txt_cutoutwidth = field("txt_cutoutwidth", 0);
    txt_cutoutheight = field("txt_cutoutheight", 0);
    txt_CutoutRDW = field("txt_CutoutRDW", 0);
    txt_CutoutRDH = field("txt_CutoutRDH", 0);
    cboCombineMode = new QComboBox(tab);
    cboCombineMode->setObjectName(QStringLiteral("cboCombineMode"));
    cboCombineMode->addItems(
        {QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("XOR"), QStringLiteral("DIFF"), QStringLiteral("COPY")});
    const struct {
        const char* caption;
        QWidget* field;
        QLabel** label;
    } rows[] = {
        {"&Shape", cboCutoutShape, nullptr},          {"Le&ft", txt_cutoutXpos, nullptr},
        {"&Top", txt_cutoutYpos, nullptr},            {"&Width", txt_cutoutwidth, nullptr},
        {"&Height", txt_cutoutheight, nullptr},       {"Corner W&idth", txt_CutoutRDW, &lblCutoutRDW},
        {"Corner H&eight", txt_CutoutRDH, &lblCutoutRDH}, {"Com&bine Mode", cboCombineMode, nullptr},
    };
    int r = 0;
    for (const auto& row : rows) {
        auto* l = new QLabel(QString::fromUtf8(row.caption), tab);
        l->setBuddy(row.field);
        grid->addWidget(l, r, 0);
        grid->addWidget(row.field, r++, 1);
        if (row.label)
            *row.label = l;
    }
    grid->setRowStretch(r, 1);
    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(list, 1);
    layout->addLayout(grid, 1);

    connect(lstCutouts, &QListWidget::currentRowChanged, this, [this] {
        if (m_loading)
            return;
        refreshCutoutValues();
        refreshCutoutButtons();
    });
    connect(cboCutoutShape, &QComboBox::currentIndexChanged, this, &jPageSetup::cutoutShapeChanged);
    connect(cboCombineMode, &QComboBox::currentIndexChanged, this, [this] {
        const auto cutout = selectedCutout();
        if (m_loading || !cutout || cboCombineMode->currentIndex() < 0)
            return;
        cutout->setCombineMode(clsRegion::combineModeOf(cboCombineMode->currentIndex() + 1));
        refreshPreview();
    });
    const struct {
        jTextbox* field;
        int which;
    } values[] = {{txt_cutoutXpos, 0}, {txt_cutoutYpos, 1},  {txt_cutoutwidth, 2},
                  {txt_cutoutheight, 3}, {txt_CutoutRDW, 4}, {txt_CutoutRDH, 5}};
    for (const auto& v : values)
        connect(v.field, &jTextbox::change, this, [this, field = v.field, which = v.which] {
            const auto cutout = selectedCutout();
            if (m_loading || !cutout)
                return;
            const double mils = field->getValue();
            switch (which) {
            case 0: cutout->setLabelXPos(mils); break;
            case 1: cutout->setLabelYpos(mils); break;
            case 2: cutout->setLabelWidth(mils); break;
            case 3: cutout->setLabelHeight(mils); break;
            case 4: cutout->setLabelRDW(modPageLayout::toWholeMils(mils)); break;
            default: cutout->setLabelRDH(modPageLayout::toWholeMils(mils)); break;
            }
            refreshPreview();
        });
    return tab;
}

bool jPageSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstCutouts && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QPushButton* button = nullptr;
        if (key->key() == Qt::Key_Up && mods == Qt::ControlModifier)
            button = cmdUp;
        else if (key->key() == Qt::Key_Down && mods == Qt::ControlModifier)
            button = cmdDown;
        else if (key->key() == Qt::Key_Delete && mods == Qt::NoModifier)
            button = cmdRemove;
        if (button) {
            if (button->isEnabled())
                button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int jPageSetup::getSelectedCutoutIndex() const
{
    if (lstCutouts->count() == 0)
        return 0;
    return std::max(lstCutouts->currentRow(), 0) + 2;
}

std::shared_ptr<clsObject> jPageSetup::selectedCutout() const
{
    const int index = getSelectedCutoutIndex();
    const auto clip = m_template->getClipObjects();
    return index > 1 && clip && index <= clip->getNumberOfObjects() ? clip->getObjectItem(index) : nullptr;
}

void jPageSetup::setCutoutEditorsEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(cboCutoutShape), static_cast<QWidget*>(txt_cutoutXpos),
                       static_cast<QWidget*>(txt_cutoutYpos), static_cast<QWidget*>(txt_cutoutwidth),
                       static_cast<QWidget*>(txt_cutoutheight), static_cast<QWidget*>(txt_CutoutRDW),
                       static_cast<QWidget*>(txt_CutoutRDH), static_cast<QWidget*>(cboCombineMode)})
        w->setEnabled(enabled);
}

void jPageSetup::clearCutoutValues()
{
    QScopedValueRollback<int> lock(m_loading, m_loading + 1);
    cboCutoutShape->setCurrentIndex(0);
    for (QWidget* w : {static_cast<QWidget*>(txt_CutoutRDW), static_cast<QWidget*>(txt_CutoutRDH),
                       static_cast<QWidget*>(lblCutoutRDW), static_cast<QWidget*>(lblCutoutRDH)})
        w->setVisible(true);
    for (jTextbox* f : {txt_cutoutXpos, txt_cutoutYpos, txt_cutoutwidth, txt_cutoutheight, txt_CutoutRDW, txt_CutoutRDH})
        f->setValue(0);
    cboCombineMode->setCurrentIndex(clsRegion::storedValueOf(clsRegion::rgnDiff) - 1);
}

void jPageSetup::writeCutoutValuesToUI()
{
    QScopedValueRollback<int> lock(m_loading, m_loading + 1);
    const auto clip = m_template->getClipObjects();
    lstCutouts->clear();
    if (!clip || clip->getNumberOfObjects() < 2) {
        setCutoutEditorsEnabled(false);
        refreshCutoutButtons();
        clearCutoutValues();
        return;
    }
    setCutoutEditorsEnabled(true);
    for (int32_t i = 2; i <= clip->getNumberOfObjects(); ++i)
        lstCutouts->addItem(clip->getObjectItem(i)->getObjectName());
    lstCutouts->setCurrentRow(lstCutouts->count() - 1);
    refreshCutoutButtons();
    refreshCutoutValues();
}

void jPageSetup::refreshCutoutValues()
{
    const auto cutout = selectedCutout();
    if (!cutout)
        return;
    QScopedValueRollback<int> lock(m_loading, m_loading + 1);
    const bool ellipse = cutout->getLabelShapeType() == 2;
    cboCutoutShape->setCurrentIndex(ellipse ? 1 : 0);
    for (QWidget* w : {static_cast<QWidget*>(txt_CutoutRDW), static_cast<QWidget*>(txt_CutoutRDH),
                       static_cast<QWidget*>(lblCutoutRDW), static_cast<QWidget*>(lblCutoutRDH)})
        w->setVisible(!ellipse);
    txt_cutoutXpos->setValue(cutout->getLabelXPos());
    txt_cutoutYpos->setValue(cutout->getLabelYpos());
    txt_cutoutwidth->setValue(cutout->getLabelWidth());
    txt_cutoutheight->setValue(cutout->getLabelHeight());
    if (!ellipse) {
        txt_CutoutRDW->setValue(cutout->getLabelRDW());
        txt_CutoutRDH->setValue(cutout->getLabelRDH());
    }
    cboCombineMode->setCurrentIndex(clsRegion::storedValueOf(cutout->getCombineMode()) - 1);
}

void jPageSetup::refreshCutoutButtons()
{
    const int count = lstCutouts->count();
    const int row = count ? std::max(lstCutouts->currentRow(), 0) : -1;
    cmdRemove->setEnabled(count > 0);
    cmdClone->setEnabled(count > 0);
    cmdUp->setEnabled(count > 0 && row > 0);
    cmdDown->setEnabled(count > 0 && row < count - 1);
}

void jPageSetup::addCutout(const clsObject* copyOf)
{
    const QString name = modListControls::getUniqueNameForNewListItem(lstCutouts, QStringLiteral("shape"));
    if (name.isEmpty())
        return;
    auto cutout = std::make_shared<clsObject>();
    if (copyOf)
        cutout->assignObject(*copyOf);
    else
        cutout->initializeForCutout(0);
    cutout->setObjectName(name);
    if (!m_template->getClipObjects()->addObjectToBottom(cutout))
        return;
    QScopedValueRollback<int> lock(m_loading, m_loading + 1);
    if (lstCutouts->count() == 0)
        setCutoutEditorsEnabled(true);
    lstCutouts->addItem(name);
    lstCutouts->setCurrentRow(lstCutouts->count() - 1);
    refreshCutoutValues();
    refreshCutoutButtons();
}

void jPageSetup::cmdAdd_Click() { addCutout(nullptr); }

void jPageSetup::cmdClone_Click() { cloneCurrentCutout(); }

void jPageSetup::cloneCurrentCutout()
{
    try {
        const auto source = selectedCutout();
        if (!source)
            return;
        addCutout(source.get());
        refreshPreview();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("cloneCurrentCutout"), &e);
    }
}

void jPageSetup::cmdRemove_Click()
{
    const int index = getSelectedCutoutIndex();
    if (index < 2 || !modMSGTemplate::confirmRemoveCutout(lstCutouts->item(index - 2)->text()))
        return;
    {
        QScopedValueRollback<int> lock(m_loading, m_loading + 1);
        const int row = index - 2;
        m_template->getClipObjects()->removeObject(index);
        delete lstCutouts->takeItem(row);
        if (lstCutouts->count() > 0) {
            lstCutouts->setCurrentRow(std::min(row, lstCutouts->count() - 1));
            refreshCutoutValues();
            refreshCutoutButtons();
        } else {
            setCutoutEditorsEnabled(false);
            refreshCutoutButtons();
            clearCutoutValues();
        }
    }
    refreshPreview();
}

void jPageSetup::moveSelectedCutout(bool up)
{
    const int row = lstCutouts->currentRow();
    const int other = up ? row - 1 : row + 1;
    if (row < 0 || other < 0 || other >= lstCutouts->count())
        return;
    {
        QScopedValueRollback<int> lock(m_loading, m_loading + 1);
        const QString text = lstCutouts->item(row)->text();
        lstCutouts->item(row)->setText(lstCutouts->item(other)->text());
        lstCutouts->item(other)->setText(text);
        const auto clip = m_template->getClipObjects();
        if (up)
            clip->raiseObject(row + 2);
        else
            clip->lowerObject(row + 2);
        lstCutouts->setCurrentRow(other);
        refreshCutoutButtons();
    }
    refreshPreview();
}

void jPageSetup::cmdUp_Click() { moveSelectedCutout(true); }

void jPageSetup::cmdDown_Click() { moveSelectedCutout(false); }

void jPageSetup::cutoutShapeChanged()
{
    const auto cutout = selectedCutout();
    if (m_loading || !cutout)
        return;
    const bool ellipse = cboCutoutShape->currentIndex() == 1;
    cutout->setLabelShapeType(ellipse ? 2 : 1);
    if (!ellipse) {
        cutout->setLabelRDW(modPageLayout::toWholeMils(txt_CutoutRDW->getValue()));
        cutout->setLabelRDH(modPageLayout::toWholeMils(txt_CutoutRDH->getValue()));
    }
    for (QWidget* w : {static_cast<QWidget*>(txt_CutoutRDW), static_cast<QWidget*>(txt_CutoutRDH),
                       static_cast<QWidget*>(lblCutoutRDW), static_cast<QWidget*>(lblCutoutRDH)})
        w->setVisible(!ellipse);
    refreshPreview();
}
