#include "designer/layers/frmLayers.h"

#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsCollLayers.h"
#include "document/clsLayer.h"
#include "texts/modL10.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

frmLayers::frmLayers(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmLayers"));
    setWindowTitle(QStringLiteral("Layers"));
    setModal(false);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("grdLayerList"));
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({QStringLiteral("Visible"), QStringLiteral("Layer")});
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    setMinimumSize(240, 200);
    connect(m_list, &QTreeWidget::itemChanged, this, &frmLayers::itemChanged);
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_filling || !item || !m_window)
            return;
        if (auto layers = m_window->getDocLayers())
            layers->setCurrentLayerIndex(m_list->indexOfTopLevelItem(item) + 1);
    });
    modL10::localizeForm(this);
}

void frmLayers::refresh(frmOUDoc* window)
{
    m_window = window;
    m_filling = true;
    m_list->clear();
    auto layers = window ? window->getDocLayers() : nullptr;
    setEnabled(layers != nullptr);
    if (layers) {
        for (int32_t i = 1; i <= layers->getNumberOfLayers(); ++i) {
            auto layer = layers->getLayerItem(i);
            if (!layer)
                continue;
            auto* item = new QTreeWidgetItem(m_list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
            item->setCheckState(0, layer->isVisible() ? Qt::Checked : Qt::Unchecked);
            item->setText(1, layer->getLayerName());
            if (i == layers->getCurrentLayerIndex())
                m_list->setCurrentItem(item);
        }
    }
    m_filling = false;
}

void frmLayers::itemChanged(QTreeWidgetItem* item, int column)
{
    if (m_filling || !m_window)
        return;
    auto layers = m_window->getDocLayers();
    const int32_t position = m_list->indexOfTopLevelItem(item) + 1;
    auto layer = layers ? layers->getLayerItem(position) : nullptr;
    if (!layer)
        return;
    // The change is one step of the document's edit history, so it marks
    // the document modified and can be undone.
    layers->setCurrentLayerIndex(position);
    clsLayer before;
    before.assignObject(*layer);
    if (column == 0) {
        const bool visible = item->checkState(0) == Qt::Checked;
        if (visible == layer->isVisible())
            return;
        layer->setVisible(visible);
    } else if (column == 1) {
        const QString name = item->text(1).trimmed();
        if (name.isEmpty() || name == layer->getLayerName()) {
            refresh(m_window);
            return;
        }
        layer->setLayerName(name);
    } else {
        return;
    }
    m_window->surface()->recordModifyLayer(before);
    m_window->surface()->update();
    emit documentChanged();
}

void frmLayers::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    emit closedByUser();
}
