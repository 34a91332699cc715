#include "designer/layers/frmLayers.h"
#include "designer/layers/frmPrintability.h"

#include "core/helpers/modMeasurements.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "widgets/lists/jHeadingRow.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/clsPrintability.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "platform/runtime/rtError.h"
#include "shell/preferences/modDefaults.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "widgets/controls/modTwips.h"

#include <QAction>
#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSlider>
#include <QStyle>
#include <QRegularExpressionValidator>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

struct Button {
    const char* key;
    const char* tip;
    const char* icon;
    // The main window's command; empty for the layer commands run here.
    const char* command;
};

constexpr Button kLayerButtons[] = {
    {"ADD LAYER", "Add Layer", "list-add", ""},
    {"DELETE", "Delete Layer", "list-remove", ""},
    {"RAISE LAYER", "Raise Layer", "go-up", ""},
    {"LOWER LAYER", "Lower Layer", "go-down", ""},
};

constexpr Button kObjectButtons[] = {
    {"OBJECT PROPERTIES", "Object Properties", "document-properties", "EditProperties"},
    {"DELETE", "Delete", "edit-delete", "EditDelete"},
    {"RAISE OBJECT", "Raise object", "go-up", "EditMoveOneUp"},
    {"LOWER OBJECT", "Lower object", "go-down", "EditMoveOneDown"},
};

// The thumbnails of the objects list, in screen pixels.
constexpr int kThumbWidth = 50;
constexpr int kThumbHeight = 20;
// The objects list's thumbnail column.
constexpr double kPreviewColumnTwips = 1400;

QToolBar* makeToolBar(QWidget* parent, const char* name, const Button* buttons, size_t count,
                      const std::function<void(const Button&)>& run)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setIconSize(QSize(16, 16));
    for (size_t i = 0; i < count; ++i) {
        const Button& b = buttons[i];
        QAction* a = bar->addAction(QIcon::fromTheme(QString::fromLatin1(b.icon)), QString::fromLatin1(b.tip));
        a->setObjectName(QString::fromLatin1(b.key));
        QObject::connect(a, &QAction::triggered, parent, [run, &b] { run(b); });
        // A tool bar's buttons take no focus of their own: Tab reaches these
        // as it reaches the window's lists, and Space presses them.
        if (QWidget* button = bar->widgetForAction(a))
            button->setFocusPolicy(Qt::TabFocus);
    }
    return bar;
}

QPixmap thumbnail(const DocumentPtr& document, DesignSide side, clsObject& object)
{
    QImage image(kThumbWidth, kThumbHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    try {
        auto target = std::make_shared<clsDrawTarget>(&image);
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleLeft(0);
        target->setScaleTop(0);
        target->setScaleWidth(modMeasurements::convertPixelsToMils(kThumbWidth));
        target->setScaleHeight(modMeasurements::convertPixelsToMils(kThumbHeight));
        clsDrawContext context;
        context.setDocument(document);
        context.setDrawMode(modDefaults::getDefaultDrawMode() == 1 ? clsDrawContext::dmLiveData
                                                                   : clsDrawContext::dmDesign);
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.getDesignContext().setDesignSide(side);
        object.drawThumbnailPicture(context);
        target->hdc()->end();
    } catch (...) {
        rt::clearError();
    }
    return QPixmap::fromImage(image);
}

// The whole page of a layer, in a square of this many screen pixels.
constexpr int kLayerPreview = 50;

QPixmap layerPreview(const DocumentPtr& document, DesignSide side, clsLayer& layer, int32_t pageWidth,
                     int32_t pageHeight, QColor background)
{
    if (pageWidth <= 0 || pageHeight <= 0)
        return {};
    // The page's aspect kept inside the square.
    const double scale = std::min(double(kLayerPreview) / pageWidth, double(kLayerPreview) / pageHeight);
    QImage image(std::max(1, int(pageWidth * scale)), std::max(1, int(pageHeight * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    try {
        auto target = std::make_shared<clsDrawTarget>(&image);
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleLeft(0);
        target->setScaleTop(0);
        target->setScaleWidth(pageWidth);
        target->setScaleHeight(pageHeight);
        clsDrawContext context;
        context.setDocument(document);
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.getDesignContext().setDesignSide(side);
        // A hidden layer still shows what it holds.
        context.getDrawAttributes().setIgnoreVisibility(true);
        layer.draw(context);
        target->hdc()->end();
    } catch (...) {
        rt::clearError();
    }
    return QPixmap::fromImage(image);
}

// When a layer prints: always, never or by its condition, and whether in
// the ribbon's black panel.
QString printText(const clsLayer& layer)
{
    const clsPrintability& printability = layer.getPrintability();
    const int32_t criteria = printability.getPrintCriteria();
    QString text = modL10::tr(criteria == 1   ? QStringLiteral("Never")
                              : criteria == 2 ? QStringLiteral("By condition")
                                              : QStringLiteral("Always"));
    if (criteria != 1 && printability.getPrintInKPanel())
        text += QStringLiteral(", ") + modL10::tr(QStringLiteral("K panel"));
    return text;
}

// The objects list's thumbnail, centred in its cell.
class CentredThumbnailDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const QIcon icon = cell.icon;
        cell.icon = QIcon();
        cell.features &= ~QStyleOptionViewItem::HasDecoration;
        QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        icon.paint(painter, QStyle::alignedRect(cell.direction, Qt::AlignCenter, cell.decorationSize, cell.rect));
    }
};

// The rename box over a layer's name cell: Qt's line editor, named so that
// it can be found, with the whole name selected when it opens.
class LayerNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->setObjectName(QStringLiteral("txtEditLayer"));
        return editor;
    }
};

} // namespace

frmLayers::frmLayers(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmLayers"));
    setWindowTitle(QStringLiteral("Layers"));
    setModal(false);
    tabLayers = new QTabWidget(this);
    tabLayers->setObjectName(QStringLiteral("tabLayers"));
    tabLayers->addTab(makeLayersTab(), QStringLiteral("&Layers"));
    tabLayers->addTab(makeObjectsTab(), QStringLiteral("&Objects"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabLayers);
    // Never smaller than its controls need.
    setMinimumSize(307, 340);
    modL10::localizeForm(this);
    installKeyPreview();
}

QWidget* frmLayers::makeLayersTab()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("fraLayers"));
    tlbLayersList = makeToolBar(page, "tlbLayersList", kLayerButtons, std::size(kLayerButtons),
                                [this](const Button& b) { runLayerCommand(QString::fromLatin1(b.key)); });
    grdLayerList = new QTreeWidget(page);
    grdLayerList->setObjectName(QStringLiteral("grdLayerList"));
    grdLayerList->setRootIsDecorated(false);
    // A tree's heading row, its columns fitted to their headings showing
    // each heading whole.
    auto* headings = new jHeadingRow(Qt::Horizontal, grdLayerList);
    headings->setSectionsMovable(true);
    headings->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdLayerList->setHeader(headings);
    grdLayerList->setColumnCount(4);
    grdLayerList->setHeaderLabels(
        {QStringLiteral("Visible"), QStringLiteral("Layer"), QStringLiteral("Preview"), QStringLiteral("Print")});
    grdLayerList->setIconSize(QSize(kLayerPreview, kLayerPreview));
    grdLayerList->header()->setStretchLastSection(false);
    grdLayerList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grdLayerList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdLayerList->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    grdLayerList->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    grdLayerList->installEventFilter(this);
    // The current layer's row is light grey with black text, as its preview
    // is drawn, whether or not the list has the focus.
    QPalette rows = grdLayerList->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        rows.setColor(group, QPalette::Highlight, QColor(240, 240, 240));
        rows.setColor(group, QPalette::HighlightedText, QColor(Qt::black));
    }
    grdLayerList->setPalette(rows);
    // Every cell is a switch or picks its layer: the hand shows it.
    grdLayerList->viewport()->setCursor(Qt::PointingHandCursor);
    // Only the name cell is renamed in place, on a double click; Enter or
    // leaving the box keeps the name, Escape puts the old one back.
    grdLayerList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLayerList->setItemDelegateForColumn(1, new LayerNameDelegate(grdLayerList));
    grdLayerList->viewport()->installEventFilter(this);
    auto* opacityLabel = new QLabel(QStringLiteral("O&pacity:"), page);
    opacityLabel->setToolTip(QStringLiteral("Use slider or text box to specify the opacity level of the current layer"));
    opacityLabel->setObjectName(QStringLiteral("lblOpacity"));
    sldOpacity = new QSlider(Qt::Horizontal, page);
    sldOpacity->setObjectName(QStringLiteral("sldOpacity"));
    sldOpacity->setRange(0, 100);
    sldOpacity->setSingleStep(1);
    sldOpacity->setPageStep(5);
    sldOpacity->setToolTip(QStringLiteral("Opacity level of the current layer"));
    sldOpacity->installEventFilter(this);
    opacityLabel->setBuddy(sldOpacity);
    // The number box and its "%" sign.
    auto* percent = new QWidget(page);
    percent->setObjectName(QStringLiteral("fraOpacityPercent"));
    txtOpacityVal = new QLineEdit(percent);
    txtOpacityVal->setObjectName(QStringLiteral("txtOpacityVal"));
    txtOpacityVal->setToolTip(
        QStringLiteral("Enter an opacity value between 0 (completely transparent) and 100 (opaque)"));
    // Only digits are typed; a number above 100 is corrected when it is
    // applied.
    txtOpacityVal->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtOpacityVal));
    txtOpacityVal->setMaxLength(5);
    txtOpacityVal->setFixedWidth(txtOpacityVal->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    txtOpacityVal->installEventFilter(this);
    auto* sign = new QLabel(QStringLiteral("%"), percent);
    sign->setObjectName(QStringLiteral("lblOpacityPercentSign"));
    modL10::setDoNotTranslate(sign);
    auto* percentRow = new QHBoxLayout(percent);
    percentRow->setContentsMargins(0, 0, 0, 0);
    percentRow->addWidget(txtOpacityVal);
    percentRow->addWidget(sign);
    auto* opacityRow = new QHBoxLayout;
    opacityRow->addWidget(opacityLabel);
    opacityRow->addWidget(sldOpacity, 1);
    opacityRow->addWidget(percent);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tlbLayersList);
    layout->addWidget(grdLayerList);
    layout->addLayout(opacityRow);
    connect(txtOpacityVal, &QLineEdit::editingFinished, this, &frmLayers::applyOpacityBox);
    // A drag changes the layer once, when the slider is let go; the keys
    // and clicks beside the handle change it at once.
    connect(sldOpacity, &QSlider::valueChanged, this, [this](int value) {
        if (!sldOpacity->isSliderDown())
            applyOpacity(value);
    });
    connect(sldOpacity, &QSlider::sliderReleased, this, [this] { applyOpacity(sldOpacity->value()); });
    connect(grdLayerList, &QTreeWidget::itemChanged, this, &frmLayers::itemChanged);
    // A click on a row's Print cell edits that layer's print condition. The
    // dialog opens once the click is over, since a refresh deletes the row.
    connect(grdLayerList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column != 3 || m_filling)
            return;
        const int32_t position = grdLayerList->indexOfTopLevelItem(item) + 1;
        QTimer::singleShot(0, this, [this, position] { editPrintability(position); });
    });
    connect(grdLayerList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_filling || !item || !m_window)
            return;
        auto layers = m_window->getDocLayers();
        const int32_t position = grdLayerList->indexOfTopLevelItem(item) + 1;
        if (!layers || layers->getCurrentLayerIndex() == position)
            return;
        const QScopedValueRollback<bool> changing(m_inItemChange, true);
        // The previous layer's selection goes with it.
        m_window->unselectAll();
        layers->setCurrentLayerIndex(position);
        emit documentChanged();
        refresh(m_window);
    });
    return page;
}

QWidget* frmLayers::makeObjectsTab()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("fraObjects"));
    auto* title = new QLabel(QStringLiteral("Layer:"), page);
    title->setObjectName(QStringLiteral("lblLayerNameTitle"));
    lblLayerName = new QLabel(page);
    lblLayerName->setObjectName(QStringLiteral("lblLayerName"));
    modL10::setDoNotTranslate(lblLayerName);
    lblObjectMessage = new QLabel(page);
    lblObjectMessage->setObjectName(QStringLiteral("lblObjectMessage"));
    lblObjectMessage->setAlignment(Qt::AlignCenter);
    lblObjectMessage->setWordWrap(true);
    modL10::setDoNotTranslate(lblObjectMessage);
    tlbObjects = makeToolBar(page, "tlbObjects", kObjectButtons, std::size(kObjectButtons),
                             [this](const Button& b) { emit commandRequested(QString::fromLatin1(b.command)); });
    grdObjects = new QTreeWidget(page);
    grdObjects->setObjectName(QStringLiteral("grdObjects"));
    grdObjects->setRootIsDecorated(false);
    grdObjects->setColumnCount(2);
    grdObjects->setHeaderLabels({QStringLiteral("Preview"), QStringLiteral("Object")});
    grdObjects->setIconSize(QSize(kThumbWidth, kThumbHeight));
    grdObjects->setToolTip(QStringLiteral("Double click to edit"));
    grdObjects->setSelectionMode(QAbstractItemView::NoSelection);
    // The thumbnail column keeps its width, the identifiers take the rest.
    grdObjects->header()->setStretchLastSection(true);
    grdObjects->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    grdObjects->header()->resizeSection(0, modTwips::toPixels(kPreviewColumnTwips));
    grdObjects->viewport()->setCursor(Qt::PointingHandCursor);
    grdObjects->setItemDelegateForColumn(0, new CentredThumbnailDelegate(grdObjects));
    grdObjects->installEventFilter(this);
    grdObjects->viewport()->installEventFilter(this);
    // A press on the header, of either button, unselects every object.
    grdObjects->header()->viewport()->installEventFilter(this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(title);
    nameRow->addWidget(lblLayerName, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(nameRow);
    layout->addWidget(tlbObjects);
    layout->addWidget(grdObjects);
    layout->addWidget(lblObjectMessage);
    return page;
}

QAction* frmLayers::button(const QString& key) const
{
    // The two toolbars share "DELETE"; the visible tab's is meant.
    QToolBar* first = tabLayers->currentIndex() == 1 ? tlbObjects : tlbLayersList;
    QToolBar* second = first == tlbObjects ? tlbLayersList : tlbObjects;
    for (QToolBar* bar : {first, second})
        for (QAction* a : bar->actions())
            if (a->objectName() == key)
                return a;
    return nullptr;
}

void frmLayers::refresh(frmOUDoc* window)
{
    // A name still being typed belongs to the window the list shows now.
    if (!m_inItemChange)
        commitLayerRename();
    m_window = window;
    if (m_inItemChange) {
        QTimer::singleShot(0, this, [this] { refresh(m_window); });
        return;
    }
    const QScopedValueRollback<bool> filling(m_filling, true);
    setEnabled(window && window->getDocLayers());
    fillLayers();
    fillObjects();
    enableButtons();
}

void frmLayers::fillLayers()
{
    grdLayerList->clear();
    auto layers = m_window ? m_window->getDocLayers() : nullptr;
    if (!layers)
        return;
    // Each layer's row is three and a half times as high as the header.
    const int rowHeight = int(std::lround(grdLayerList->header()->sizeHint().height() * 3.5));
    for (int32_t i = 1; i <= layers->getNumberOfLayers(); ++i) {
        auto layer = layers->getLayerItem(i);
        if (!layer)
            continue;
        auto* item = new QTreeWidgetItem(grdLayerList);
        item->setSizeHint(1, QSize(0, rowHeight));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
        item->setCheckState(0, layer->isVisible() ? Qt::Checked : Qt::Unchecked);
        item->setText(1, layer->getLayerName());
        const bool current = i == layers->getCurrentLayerIndex();
        // The current layer's preview is drawn on its row's grey; the style
        // would tint a selected row's picture with its own highlight.
        const QPixmap preview = layerPreview(m_window->documentData(), m_window->getCurrentDesignSide(), *layer,
                                             m_window->getDocWidth(), m_window->getDocHeight(),
                                             current ? QColor(240, 240, 240) : QColor(Qt::white));
        QIcon shown(preview);
        shown.addPixmap(preview, QIcon::Selected);
        item->setIcon(2, shown);
        item->setText(3, printText(*layer));
        item->setToolTip(3, modL10::tr(QStringLiteral(
                                "Click, or press Enter, to choose when this layer prints. F2 renames the layer.")));
        if (current) {
            grdLayerList->setCurrentItem(item);
            txtOpacityVal->setText(QString::number(layer->getOpacity()));
            sldOpacity->setValue(layer->getOpacity());
        }
    }
    showLayerNamesWhole();
}

void frmLayers::showLayerNamesWhole()
{
    // The switches' columns take what their headers need, which differs by
    // language; the list is kept wide enough for the names beside them
    // (a very long name may still be cut: up to the width of 24 letters).
    QHeaderView* header = grdLayerList->header();
    const QFontMetrics metrics(grdLayerList->font());
    int names = header->sectionSizeHint(1);
    for (int i = 0; i < grdLayerList->topLevelItemCount(); ++i)
        names = std::max(names, metrics.horizontalAdvance(grdLayerList->topLevelItem(i)->text(1)));
    names = std::min(names, metrics.horizontalAdvance(QString(24, QLatin1Char('x')))) +
            2 * grdLayerList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdLayerList) + 16;
    int printed = 0;
    for (int i = 0; i < grdLayerList->topLevelItemCount(); ++i)
        printed = std::max(printed, metrics.horizontalAdvance(grdLayerList->topLevelItem(i)->text(3)) + 16);
    const int tick = grdLayerList->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, grdLayerList) + 16;
    const int switches = std::max(header->sectionSizeHint(0), tick) +
                         std::max(header->sectionSizeHint(2), grdLayerList->iconSize().width() + 16) +
                         std::max(header->sectionSizeHint(3), printed);
    const int frame = 2 * grdLayerList->frameWidth() + grdLayerList->verticalScrollBar()->sizeHint().width();
    grdLayerList->setMinimumWidth(std::max(grdLayerList->minimumWidth(), switches + names + frame));
}

void frmLayers::fillObjects()
{
    // The list is filled anew on every change of the selection; the row it
    // showed at its top stays there, so a click far down does not scroll.
    const int top = grdObjects->verticalScrollBar()->value();
    grdObjects->clear();
    auto layer = m_window ? m_window->getCurrentLayer() : nullptr;
    auto objects = layer ? layer->getObjects() : nullptr;
    const bool empty = !objects || objects->getNumberOfObjects() == 0;
    lblLayerName->setText(layer ? QLatin1Char(' ') + layer->getLayerName() + QLatin1Char(' ') : QString());
    lblObjectMessage->setText(layer && empty ? modCaptionsCommon::getMessageNoObjectsInLayer(layer->getLayerName())
                                             : QString());
    // A layer without objects shows only the message.
    const bool list = layer && !empty;
    for (QWidget* w : {static_cast<QWidget*>(grdObjects), static_cast<QWidget*>(tlbObjects),
                       static_cast<QWidget*>(lblLayerName),
                       static_cast<QWidget*>(findChild<QLabel*>(QStringLiteral("lblLayerNameTitle")))})
        w->setVisible(list);
    lblObjectMessage->setVisible(layer && empty);
    if (!list)
        return;
    const DesignSide side = m_window->getCurrentDesignSide();
    // Each object's row is half as high again as the header.
    const int rowHeight = int(std::lround(grdObjects->header()->sizeHint().height() * 1.5));
    QFont bold = grdObjects->font();
    bold.setBold(true);
    const QPalette palette = grdObjects->palette();
    for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i) {
        ObjectPtr object = objects->getObjectItem(i);
        if (!object)
            continue;
        auto* item = new QTreeWidgetItem(grdObjects);
        item->setSizeHint(0, QSize(modTwips::toPixels(kPreviewColumnTwips), rowHeight));
        item->setIcon(0, QIcon(thumbnail(m_window->documentData(), side, *object)));
        // The object's kind, in the user's language.
        item->setText(1, modL10::getLocalizedString(object->getObjectIdentifier()));
        item->setFont(1, bold);
        if (object->isSelected()) {
            item->setBackground(1, palette.highlight());
            item->setForeground(1, palette.highlightedText());
        }
        if (object == objects->getActiveObject())
            grdObjects->setCurrentItem(item);
    }
    grdObjects->doItemsLayout();
    grdObjects->verticalScrollBar()->setValue(top);
}

void frmLayers::enableButtons()
{
    auto layers = m_window ? m_window->getDocLayers() : nullptr;
    if (!layers)
        return;
    const int32_t count = layers->getNumberOfLayers();
    const int32_t current = layers->getCurrentLayerIndex();
    auto enable = [](QToolBar* bar, const char* key, bool on) {
        for (QAction* a : bar->actions())
            if (a->objectName() == QLatin1String(key))
                a->setEnabled(on);
    };
    enable(tlbLayersList, "DELETE", count > 1);
    enable(tlbLayersList, "RAISE LAYER", current > 1);
    enable(tlbLayersList, "LOWER LAYER", current < count);
    auto selected = m_window->getSelectedObjects();
    auto objects = m_window->getCurrentLayer() ? m_window->getCurrentLayer()->getObjects() : nullptr;
    const bool one = selected && selected->getNumberOfObjects() == 1 && objects;
    const ObjectPtr active = objects ? objects->getActiveObject() : nullptr;
    enable(tlbObjects, "OBJECT PROPERTIES", one);
    enable(tlbObjects, "DELETE", selected && selected->getNumberOfObjects() > 0);
    enable(tlbObjects, "RAISE OBJECT", one && active && !objects->isObjectAtFront(active.get()));
    enable(tlbObjects, "LOWER OBJECT", one && active && !objects->isObjectAtBack(active.get()));
}

void frmLayers::runLayerCommand(const QString& key)
{
    if (!m_window)
        return;
    jDesignSurface* surface = m_window->surface();
    auto layers = m_window->getDocLayers();
    bool changed = false;
    if (key == QLatin1String("ADD LAYER"))
        changed = surface->addLayer();
    else if (key == QLatin1String("DELETE"))
        changed = layers && layers->getNumberOfLayers() > 1 && surface->deleteLayer(layers->getCurrentLayerIndex());
    else if (key == QLatin1String("RAISE LAYER"))
        changed = surface->moveCurrentLayer(true);
    else if (key == QLatin1String("LOWER LAYER"))
        changed = surface->moveCurrentLayer(false);
    if (changed) {
        surface->update();
        emit documentChanged();
    }
    refresh(m_window);
}

bool frmLayers::objectsClickable() const
{
    auto layer = m_window ? m_window->getCurrentLayer() : nullptr;
    auto objects = layer ? layer->getObjects() : nullptr;
    // A hidden layer's objects cannot be selected, as on the canvas.
    return layer && layer->isVisible() && objects && objects->getNumberOfObjects() > 0;
}

void frmLayers::objectPressed(QTreeWidgetItem* item, Qt::KeyboardModifiers keys)
{
    if (!item || !objectsClickable())
        return;
    const QScopedValueRollback<bool> changing(m_inItemChange, true);
    // Shift or Ctrl alone toggles; no key, or several, is a plain click.
    const int32_t mask = (keys & Qt::ShiftModifier ? 1 : 0) | (keys & Qt::ControlModifier ? 2 : 0) |
                         (keys & Qt::AltModifier ? 4 : 0);
    m_window->setToolSelected(DesignTool::Pointer);
    m_window->surface()->selectObjectAt(grdObjects->indexOfTopLevelItem(item) + 1, mask);
    emit documentChanged();
    refresh(m_window);
}

bool frmLayers::eventFilter(QObject* watched, QEvent* event)
{
    if (!grdObjects || !grdLayerList)
        return QDialog::eventFilter(watched, event);
    if (watched == grdLayerList && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            m_listByKeys = true;
        else if (reason == Qt::MouseFocusReason)
            m_listByKeys = false;
    }
    if (watched == grdLayerList->viewport() && event->type() == QEvent::MouseButtonPress)
        m_listByKeys = false;
    // The opacity box selects its whole number when it gets the focus, by
    // a click too.
    if (watched == txtOpacityVal && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtOpacityVal, [box = txtOpacityVal] { box->selectAll(); });
    if ((watched == sldOpacity || watched == txtOpacityVal) &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return opacityKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    if (watched == grdObjects->header()->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The header row: every object unselected, and no Edit menu.
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button != Qt::LeftButton && button != Qt::RightButton)
            return false;
        if (objectsClickable()) {
            m_window->unselectAll();
            emit documentChanged();
            refresh(m_window);
        }
        return true;
    }
    // The press before a double click rebuilt the list (the view keeps no
    // press of its own), so the double click is taken here: the object its
    // first press selected opens in its property dialog.
    if (watched == grdObjects->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton && grdObjects->itemAt(click->position().toPoint()))
            QTimer::singleShot(0, this, [this] {
                if (m_window)
                    m_window->editObjectProperties();
            });
        return true;
    }
    if (watched == grdObjects->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        QTreeWidgetItem* item = grdObjects->itemAt(press->position().toPoint());
        if (press->button() == Qt::RightButton) {
            // Not for a hidden layer, whose objects the menu could not reach.
            if (objectsClickable())
                emit editMenuRequested(press->globalPosition().toPoint());
            return true;
        }
        if (press->button() == Qt::LeftButton) {
            objectPressed(item, press->modifiers());
            return true;
        }
    }
    // A press may rebuild the list (it refreshes the designer), so the
    // double click finds its cell itself rather than through the view's
    // remembered press.
    if (watched == grdLayerList->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        QTreeWidgetItem* item = grdLayerList->itemAt(at);
        if (item && m_window && grdLayerList->header()->logicalIndexAt(at.x()) == 1)
            grdLayerList->editItem(item, 1);
        return true;
    }
    // The keyboard reaches the layer's cells too: F2 renames the current
    // layer, Enter opens its print condition (Space switches its
    // visibility, as for any check box in a list).
    // (Enter in the rename box reaches the list too, after the box took it.)
    if (watched == grdLayerList && event->type() == QEvent::KeyPress && m_window && !renameBox()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QTreeWidgetItem* item = grdLayerList->currentItem();
        if (item && (key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (key == Qt::Key_F2) {
                grdLayerList->editItem(item, 1);
            } else {
                const int32_t position = grdLayerList->indexOfTopLevelItem(item) + 1;
                QTimer::singleShot(0, this, [this, position] { editPrintability(position); });
            }
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && m_window) {
        if (watched == grdObjects) {
            m_window->deleteSelection();
            emit documentChanged();
            refresh(m_window);
            return true;
        }
        if (watched == grdLayerList && !grdLayerList->isPersistentEditorOpen(grdLayerList->currentItem(), 1)) {
            runLayerCommand(QStringLiteral("DELETE"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QWidget* frmLayers::renameBox() const
{
    QTreeWidgetItem* item = grdLayerList ? grdLayerList->currentItem() : nullptr;
    return item ? grdLayerList->indexWidget(grdLayerList->model()->index(grdLayerList->indexOfTopLevelItem(item), 1))
                : nullptr;
}

void frmLayers::commitLayerRename()
{
    if (m_filling)
        return;
    QWidget* editor = renameBox();
    QAbstractItemDelegate* delegate = grdLayerList->itemDelegateForColumn(1);
    if (!editor || !delegate)
        return;
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void frmLayers::applyOpacity(int value)
{
    if (m_filling || !m_window || !grdLayerList->currentItem())
        return;
    {
        // Both controls show the value the layer takes.
        const QScopedValueRollback<bool> filling(m_filling, true);
        txtOpacityVal->setText(QString::number(value));
        sldOpacity->setValue(value);
    }
    const auto opacity = static_cast<uint8_t>(std::clamp(value, 0, 100));
    changeLayer(grdLayerList->indexOfTopLevelItem(grdLayerList->currentItem()) + 1, [opacity](clsLayer& layer) {
        if (layer.getOpacity() == opacity)
            return false;
        layer.setOpacity(opacity);
        return true;
    });
}

bool frmLayers::layerNameTaken(const QString& name) const
{
    auto layers = m_window ? m_window->getDocLayers() : nullptr;
    for (int32_t i = 1; layers && i <= layers->getNumberOfLayers(); ++i) {
        auto layer = layers->getLayerItem(i);
        if (layer && layer->getLayerName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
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
        // Hiding the current layer lets go of its selection: nothing hidden
        // stays selected.
        if (const auto layers = m_window->getDocLayers();
            !visible && layers && layers->getCurrentLayerIndex() == position)
            m_window->unselectAll();
        changed = changeLayer(position, [visible](clsLayer& layer) {
            if (layer.isVisible() == visible)
                return false;
            layer.setVisible(visible);
            return true;
        });
    } else if (column == 1) {
        // The name is kept as typed. A blank name, or the same name in
        // other letter case or with blanks around it, changes nothing;
        // another layer's name in any letter case is refused.
        const QString name = item->text(1);
        auto layers = m_window->getDocLayers();
        auto layer = layers ? layers->getLayerItem(position) : nullptr;
        const QString old = layer ? layer->getLayerName() : QString();
        const bool same =
            name.trimmed().isEmpty() || name.trimmed().compare(old.trimmed(), Qt::CaseInsensitive) == 0;
        const bool taken = !same && layerNameTaken(name);
        if (taken)
            modCaptionsCommon::showLayerNameExistsMessage(name);
        if (same || taken) {
            // The cell shows the kept name at once.
            const QScopedValueRollback<bool> filling(m_filling, true);
            item->setText(1, old);
            return;
        }
        changed = changeLayer(position, [name](clsLayer& layer) {
            layer.setLayerName(name);
            return true;
        });
    }
    if (!changed)
        refresh(m_window);
}

void frmLayers::editPrintability(int32_t position)
{
    auto layers = m_window ? m_window->getDocLayers() : nullptr;
    auto layer = layers && position >= 1 ? layers->getLayerItem(position) : nullptr;
    if (!layer)
        return;
    clsPrintability edited;
    edited.assignObject(layer->getPrintability());
    const QString title =
        modCaptionsCommon::getCaptionPrintCondition(QStringLiteral(" - [") + layer->getLayerName() + QLatin1Char(']'));
    if (!modDialogs::showPrintabilityDialog(title, modCaptionsCommon::getCaptionLayerWord(),
                                            m_window->documentData()->getZDOSession().get(), edited, this))
        return;
    if (!changeLayer(position, [&edited](clsLayer& changed) {
            if (changed.getPrintability().writeObject() == edited.writeObject())
                return false;
            changed.setPrintability(&edited);
            return true;
        }))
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

void frmLayers::reject()
{
    QDialog::reject();
    emit closedByUser();
}

namespace {

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == 0 ||
           key == Qt::Key_unknown;
}

bool isTabKey(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

} // namespace

// Sees the keys of the whole program and hands those typed in the layers
// window to it before the focused control gets them.
class LayersKeyPreview : public QObject {
public:
    explicit LayersKeyPreview(frmLayers* window) : QObject(window), m_window(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            return m_window->previewKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    frmLayers* m_window;
};

void frmLayers::installKeyPreview()
{
    qApp->installEventFilter(new LayersKeyPreview(this));
}

bool frmLayers::previewKey(QWidget* receiver, QKeyEvent* key)
{
    if (m_forwarding || receiver->window() != this)
        return false;
    // A key the control left is passed on to its parents: it was seen.
    if (key == m_previewedEvent && m_previewedReceiver && receiver != m_previewedReceiver &&
        receiver->isAncestorOf(m_previewedReceiver))
        return false;
    m_previewedEvent = key;
    m_previewedReceiver = receiver;
    const int code = key->key();
    if (renameBox() || code == Qt::Key_F1 || isTabKey(code) || isModifierKey(code))
        return false;
    if (code == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (receiver == txtOpacityVal || receiver == sldOpacity || !m_window)
        return false;
    // Space presses the tool button that has the focus.
    if (code == Qt::Key_Space && key->modifiers() == Qt::NoModifier && qobject_cast<QToolButton*>(receiver) &&
        (tlbLayersList->isAncestorOf(receiver) || tlbObjects->isAncestorOf(receiver)))
        return false;
    // The lists' own keys: Delete deletes the current layer or the selected
    // objects, F2 renames, Enter edits the print condition and Space shows
    // or hides the current layer. The design does not get them as well.
    const bool listKey = code == Qt::Key_Delete || code == Qt::Key_F2 || code == Qt::Key_Return ||
                         code == Qt::Key_Enter || code == Qt::Key_Space;
    if ((receiver == grdLayerList && listKey) || (receiver == grdObjects && code == Qt::Key_Delete))
        return false;
    // Tabbed into, the list's arrows pick the current layer.
    const bool moves = code == Qt::Key_Up || code == Qt::Key_Down || code == Qt::Key_Home || code == Qt::Key_End;
    if (receiver == grdLayerList && m_listByKeys && moves && key->modifiers() == Qt::NoModifier)
        return false;
    forwardKeyToMainWindow(*key);
    return true;
}

void frmLayers::forwardKeyToMainWindow(const QKeyEvent& key)
{
    if (!m_window)
        return;
    if (QWidget* main = parentWidget()) {
        main->activateWindow();
        m_window->surface()->setFocus();
    }
    if ((key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0)
        return;
    // A whole key stroke: the canvas acts on some keys when they are let go.
    const QScopedValueRollback<bool> forwarding(m_forwarding, true);
    QKeyEvent press(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
    QCoreApplication::sendEvent(m_window->surface(), &press);
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.modifiers(), key.text());
    QCoreApplication::sendEvent(m_window->surface(), &release);
}

void frmLayers::applyOpacityBox()
{
    if (m_filling || !m_window)
        return;
    const QString text = txtOpacityVal->text();
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    // Five digits at most are typed; more would still read as above 100.
    const int value = digits == 0 ? 0 : std::min(text.left(std::min<qsizetype>(digits, 6)).toInt(), 1000000);
    if (value > 100) {
        const QScopedValueRollback<bool> filling(m_filling, true);
        txtOpacityVal->setText(QStringLiteral("100"));
    }
    const int opacity = std::min(value, 100);
    if (opacity != sldOpacity->value())
        applyOpacity(opacity);
}

bool frmLayers::opacityKey(QWidget* control, QKeyEvent* key)
{
    const int code = key->key();
    const bool sliderKey =
        code == Qt::Key_Left || code == Qt::Key_Right || code == Qt::Key_Home || code == Qt::Key_End;
    if (key->type() == QEvent::KeyPress) {
        // The slider moves by its four keys alone; the box takes what its
        // validator lets through.
        return control == sldOpacity && !sliderKey && !isTabKey(code);
    }
    if (key->isAutoRepeat() || renameBox() || !m_window || isTabKey(code) || isModifierKey(code))
        return false;
    if (control == sldOpacity && sliderKey)
        return false;
    if (control == txtOpacityVal &&
        ((code >= Qt::Key_0 && code <= Qt::Key_9) || code == Qt::Key_Return || code == Qt::Key_Enter ||
         code == Qt::Key_Delete || code == Qt::Key_Backspace))
        return false;
    // Arrow keys in the box, letters, ...: the box's number first, then the
    // key goes to the design.
    applyOpacityBox();
    forwardKeyToMainWindow(*key);
    return true;
}
