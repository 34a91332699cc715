// The designer main window's colour palette and the property controls of
// its property bar: they show the selected objects' shared properties (the
// drawing defaults when nothing is selected) and set them on every selected
// object that has them, each change one step of the edit history.
#include "designer/main/frmMain.h"

#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsCollObj.h"
#include "document/clsObject.h"
#include "document/infDesignObject.h"
#include "shell/preferences/modDefaults.h"
#include "texts/modL10.h"
#include "widgets/controls/jColorLabel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace {

QColor toQColor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The palette's cells, 0x00BBGGRR.
constexpr int32_t kCells[] = {
    0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000080, 0x0000FF, 0x008080, 0x00FFFF,
    0x008000, 0x00FF00, 0x808000, 0xFFFF00, 0x800000, 0xFF0000, 0x800080, 0xFF00FF,
};

// A cell: left click chooses the pen colour, right click the fill colour.
class ColorCell : public QToolButton {
public:
    ColorCell(int32_t color, std::function<void(int32_t, bool)> chosen, QWidget* parent)
        : QToolButton(parent), m_color(color), m_chosen(std::move(chosen))
    {
        QPixmap swatch(14, 14);
        swatch.fill(toQColor(color));
        setIcon(QIcon(swatch));
        setAutoRaise(true);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QToolButton::mouseReleaseEvent(event);
        if (rect().contains(event->position().toPoint()))
            m_chosen(m_color, event->button() == Qt::RightButton);
    }

private:
    int32_t m_color;
    std::function<void(int32_t, bool)> m_chosen;
};

// The font names: the installed families are listed when the list first
// opens, so the window does not wait for the font database at start.
class FontNameBox : public QComboBox {
public:
    explicit FontNameBox(QWidget* parent) : QComboBox(parent)
    {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        setMinimumContentsLength(14);
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    void showPopup() override
    {
        if (!m_filled) {
            const QString current = currentText();
            clear();
            addItems(QFontDatabase::families());
            setCurrentText(current);
            m_filled = true;
        }
        QComboBox::showPopup();
    }

private:
    bool m_filled = false;
};

} // namespace

void frmMain::createColorPalette()
{
    auto* bar = new QToolBar(QStringLiteral("Color Palette"), this);
    bar->setObjectName(QStringLiteral("CoolBar1"));
    m_toolbars.insert(bar->objectName(), bar);
    auto* frame = new QWidget(bar);
    frame->setObjectName(QStringLiteral("fraPenColor"));
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(2, 0, 2, 0);
    m_penColor = new jColorLabel(frame);
    m_penColor->setObjectName(QStringLiteral("jPenColorLabel"));
    m_penColor->setKvqToolTipText(QStringLiteral("Pen Color"));
    m_fillColor = new jColorLabel(frame);
    m_fillColor->setObjectName(QStringLiteral("jFillColorLabel"));
    m_fillColor->setKvqToolTipText(QStringLiteral("Fill Color"));
    layout->addWidget(m_penColor);
    layout->addWidget(m_fillColor);
    bar->addWidget(frame);
    connect(m_penColor, &jColorLabel::colorChanged, this, [this](int32_t c) { applyColor(c, false); });
    connect(m_fillColor, &jColorLabel::colorChanged, this, [this](int32_t c) { applyColor(c, true); });

    QAction* swap = bar->addAction(QIcon::fromTheme(QStringLiteral("object-flip-horizontal-symbolic")),
                                   QStringLiteral("Swap Colors"));
    swap->setObjectName(QStringLiteral("imgSwap"));
    connect(swap, &QAction::triggered, this, [this] {
        const int32_t pen = m_penColor->getBackColor();
        const int32_t fill = m_fillColor->getBackColor();
        setPenColor(fill);
        setFillColor(pen);
    });
    QAction* picker = bar->addAction(QIcon::fromTheme(QStringLiteral("color-select-symbolic")),
                                     QStringLiteral("Color Chooser"));
    picker->setObjectName(QStringLiteral("imgColorPicker"));
    connect(picker, &QAction::triggered, this, [this] {
        if (activeDocumentWindow())
            setTool(static_cast<int>(DesignTool::ColorPicker));
    });
    m_actions.insert(QStringLiteral("imgSwap"), swap);
    m_actions.insert(QStringLiteral("imgColorPicker"), picker);
    bar->addSeparator();
    auto* cells = new QWidget(bar);
    cells->setObjectName(QStringLiteral("jColorCells1"));
    auto* grid = new QHBoxLayout(cells);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int32_t c : kCells)
        grid->addWidget(new ColorCell(
            c, [this](int32_t color, bool fill) { fill ? setFillColor(color) : setPenColor(color); }, cells));
    bar->addWidget(cells);
    addToolBar(Qt::BottomToolBarArea, bar);
    m_penColor->setBackColor(modDefaults::getDefaultPenColor());
    m_fillColor->setBackColor(modDefaults::getDefaultFillColor());
}

void frmMain::createPropertyControls(QToolBar* bar)
{
    auto* frame = new QWidget(bar);
    frame->setObjectName(QStringLiteral("fraPropertiesBar"));
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    m_drawWidth = new QDoubleSpinBox(frame);
    m_drawWidth->setObjectName(QStringLiteral("jDrawWidth1"));
    m_drawWidth->setToolTip(QStringLiteral("Line Width"));
    m_drawWidth->setRange(0, 100);
    m_drawWidth->setDecimals(1);
    m_angle = new QComboBox(frame);
    m_angle->setObjectName(QStringLiteral("jAngleBox1"));
    m_angle->setToolTip(modL10::tr(QStringLiteral("Angle")));
    for (int a : {0, 90, 180, 270})
        m_angle->addItem(QString::number(a) + QChar(0x00B0), a);
    modL10::setDoNotTranslate(m_angle);
    m_fontSize = new QSpinBox(frame);
    m_fontSize->setObjectName(QStringLiteral("jFontSize1"));
    m_fontSize->setToolTip(QStringLiteral("Font Size"));
    m_fontSize->setRange(1, 999);
    m_fontName = new FontNameBox(frame);
    m_fontName->setObjectName(QStringLiteral("jFontName1"));
    m_fontName->setToolTip(modL10::tr(QStringLiteral("Font Name")));
    modL10::setDoNotTranslate(m_fontName);
    for (QWidget* w : std::initializer_list<QWidget*>{m_drawWidth, m_angle, m_fontSize, m_fontName})
        layout->addWidget(w);
    bar->addWidget(frame);
    connect(m_drawWidth, &QDoubleSpinBox::editingFinished, this,
            [this] { setObjectProperty(infDesignObject::pidOutlineWidth, m_drawWidth->value()); });
    connect(m_angle, &QComboBox::activated, this,
            [this] { setObjectProperty(infDesignObject::pidAngle, m_angle->currentData()); });
    connect(m_fontSize, &QSpinBox::editingFinished, this,
            [this] { setObjectProperty(infDesignObject::pidFontSize, m_fontSize->value()); });
    connect(m_fontName, &QComboBox::activated, this,
            [this] { setObjectProperty(infDesignObject::pidFontName, m_fontName->currentText()); });
}

QList<ObjectPtr> frmMain::selectedObjects() const
{
    QList<ObjectPtr> list;
    frmOUDoc* w = activeDocumentWindow();
    const auto selection = w ? w->getSelectedObjects() : nullptr;
    for (int32_t i = 1; selection && i <= selection->getNumberOfObjects(); ++i)
        if (ObjectPtr o = selection->getObjectItem(i))
            list << o;
    return list;
}

bool frmMain::setObjectProperty(int32_t property, const QVariant& value)
{
    if (m_fillingProperties)
        return false;
    frmOUDoc* w = activeDocumentWindow();
    bool changed = false;
    // Colours are not among the editable properties the controls follow: an
    // object that has none refuses them in setProperty.
    const bool colour = property == infDesignObject::pidPenColor || property == infDesignObject::pidFillColor;
    for (const ObjectPtr& o : selectedObjects()) {
        if ((!colour && !o->isPropertyEditable(property)) || o->getProperty(property) == value)
            continue;
        clsObject before;
        before.assignObject(*o);
        if (o->setProperty(property, value)) {
            w->surface()->recordModifyObject(before, o);
            changed = true;
        }
    }
    if (changed) {
        w->surface()->update();
        refreshUIControls();
    }
    return changed;
}

void frmMain::applyColor(int32_t color, bool fill)
{
    setObjectProperty(fill ? infDesignObject::pidFillColor : infDesignObject::pidPenColor, color);
}

void frmMain::setPenColor(int32_t color)
{
    if (m_penColor->getBackColor() == color)
        return;
    m_penColor->setBackColor(color);
    applyColor(color, false);
}

void frmMain::setFillColor(int32_t color)
{
    if (m_fillColor->getBackColor() == color)
        return;
    m_fillColor->setBackColor(color);
    applyColor(color, true);
}

void frmMain::refreshPropertyControls()
{
    m_fillingProperties = true;
    const QList<ObjectPtr> selected = selectedObjects();
    const ObjectPtr active = selected.isEmpty() ? nullptr : selected.first();
    // A control shows when every selected object has its property, or when
    // nothing is selected (it then sets the default for new objects).
    auto shared = [&selected](int32_t property) {
        for (const ObjectPtr& o : selected)
            if (!o->isPropertyEditable(property))
                return false;
        return true;
    };
    struct Control {
        QWidget* widget;
        int32_t property;
    };
    const Control controls[] = {
        {m_drawWidth, infDesignObject::pidOutlineWidth},
        {m_angle, infDesignObject::pidAngle},
        {m_fontSize, infDesignObject::pidFontSize},
        {m_fontName, infDesignObject::pidFontName},
    };
    for (const Control& c : controls)
        c.widget->setVisible(selected.isEmpty() ? c.property == infDesignObject::pidOutlineWidth : shared(c.property));
    if (active) {
        if (shared(infDesignObject::pidOutlineWidth))
            m_drawWidth->setValue(active->getProperty(infDesignObject::pidOutlineWidth).toDouble());
        if (shared(infDesignObject::pidAngle))
            m_angle->setCurrentIndex(std::max(0, m_angle->findData(active->getProperty(infDesignObject::pidAngle).toInt())));
        if (shared(infDesignObject::pidFontSize))
            m_fontSize->setValue(active->getProperty(infDesignObject::pidFontSize).toInt());
        if (shared(infDesignObject::pidFontName))
            m_fontName->setCurrentText(active->getProperty(infDesignObject::pidFontName).toString());
        for (const auto& [property, swatch] : {std::pair{infDesignObject::pidPenColor, m_penColor},
                                               std::pair{infDesignObject::pidFillColor, m_fillColor}})
            if (const QVariant c = active->getProperty(property); c.isValid())
                swatch->setBackColor(c.toInt());
    }
    m_fillingProperties = false;
}
