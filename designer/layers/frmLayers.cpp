#include "designer/layers/frmLayers.h"

#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsCollLayers.h"
#include "document/clsLayer.h"
#include "texts/modL10.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

frmLayers::frmLayers(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmLayers"));
    setWindowTitle(QStringLiteral("Layers"));
    setModal(false);
    grdLayerList = new QTreeWidget(this);
    grdLayerList->setObjectName(QStringLiteral("grdLayerList"));
    grdLayerList->setRootIsDecorated(false);
    grdLayerList->setColumnCount(2);
    grdLayerList->setHeaderLabels({QStringLiteral("Visible"), QStringLiteral("Layer")});
    grdLayerList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto* opacityLabel = new QLabel(QStringLiteral("&Opacity:"), this);
    opacityLabel->setObjectName(QStringLiteral("lblOpacity"));
    spnOpacity = new QSpinBox(this);
    spnOpacity->setObjectName(QStringLiteral("spnOpacity"));
    spnOpacity->setRange(0, 100);
    spnOpacity->setSuffix(QStringLiteral(" %"));
    opacityLabel->setBuddy(spnOpacity);
    auto* opacityRow = new QHBoxLayout;
    opacityRow->addWidget(opacityLabel);
    opacityRow->addWidget(spnOpacity);
    opacityRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdLayerList);
    layout->addLayout(opacityRow);
    connect(spnOpacity, &QSpinBox::editingFinished, this, [this] {
        if (m_filling || !m_window || !grdLayerList->currentItem())
            return;
        const auto opacity = static_cast<uint8_t>(spnOpacity->value());
        changeLayer(grdLayerList->indexOfTopLevelItem(grdLayerList->currentItem()) + 1, [opacity](clsLayer& layer) {
            if (layer.getOpacity() == opacity)
                return false;
            layer.setOpacity(opacity);
            return true;
        });
    });
    setMinimumSize(240, 200);
    connect(grdLayerList, &QTreeWidget::itemChanged, this, &frmLayers::itemChanged);
    connect(grdLayerList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_filling || !item || !m_window)
            return;
        if (auto layers = m_window->getDocLayers()) {
            layers->setCurrentLayerIndex(grdLayerList->indexOfTopLevelItem(item) + 1);
            if (auto layer = layers->getCurrentLayer())
                spnOpacity->setValue(layer->getOpacity());
        }
    });
    modL10::localizeForm(this);
}

void frmLayers::refresh(frmOUDoc* window)
{
    m_window = window;
    if (m_inItemChange) {
        QTimer::singleShot(0, this, [this] { refresh(m_window); });
        return;
    }
    m_filling = true;
    grdLayerList->clear();
    auto layers = window ? window->getDocLayers() : nullptr;
    setEnabled(layers != nullptr);
    if (layers) {
        for (int32_t i = 1; i <= layers->getNumberOfLayers(); ++i) {
            auto layer = layers->getLayerItem(i);
            if (!layer)
                continue;
            auto* item = new QTreeWidgetItem(grdLayerList);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
            item->setCheckState(0, layer->isVisible() ? Qt::Checked : Qt::Unchecked);
            item->setText(1, layer->getLayerName());
            if (i == layers->getCurrentLayerIndex()) {
                grdLayerList->setCurrentItem(item);
                spnOpacity->setValue(layer->getOpacity());
            }
        }
    }
    m_filling = false;
}

void frmLayers::itemChanged(QTreeWidgetItem* item, int column)
{
    if (m_filling || !m_window)
        return;
    const QScopedValueRollback<bool> changing(m_inItemChange, true);
    const int32_t position = grdLayerList->indexOfTopLevelItem(item) + 1;
    bool changed = false;
    if (column == 0) {
        const bool visible = item->checkState(0) == Qt::Checked;
        changed = changeLayer(position, [visible](clsLayer& layer) {
            if (layer.isVisible() == visible)
                return false;
            layer.setVisible(visible);
            return true;
        });
    } else if (column == 1) {
        const QString name = item->text(1).trimmed();
        changed = !name.isEmpty() && changeLayer(position, [name](clsLayer& layer) {
            if (layer.getLayerName() == name)
                return false;
            layer.setLayerName(name);
            return true;
        });
    }
    if (!changed)
        refresh(m_window);
}

bool frmLayers::changeLayer(int32_t position, const std::function<bool(clsLayer&)>& change)
{
    auto layers = m_window ? m_window->getDocLayers() : nullptr;
    auto layer = layers ? layers->getLayerItem(position) : nullptr;
    if (!layer)
        return false;
    // The change is one step of the document's edit history, so it marks
    // the document modified and can be undone.
    layers->setCurrentLayerIndex(position);
    clsLayer before;
    before.assignObject(*layer);
    if (!change(*layer))
        return false;
    m_window->surface()->recordModifyLayer(before);
    m_window->surface()->update();
    emit documentChanged();
    return true;
}

void frmLayers::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    emit closedByUser();
}
