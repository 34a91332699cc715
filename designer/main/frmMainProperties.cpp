// The designer main window's colour palette and the property controls of
// its property bar: they show the selected objects' shared properties (the
// drawing defaults when nothing is selected) and set them on every selected
// object that has them, each change one step of the edit history.
#include "designer/main/frmMain.h"

#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "designer/main/jDesignerBar.h"
#include "designer/panels/modPanelDefaults.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/infDesignObject.h"
#include "shell/preferences/modDefaults.h"
#include "texts/modL10.h"
#include "widgets/controls/modKeptPictures.h"
#include "widgets/controls/jAngleBox.h"
#include "widgets/controls/jColorCells.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jDrawPattern.h"
#include "widgets/controls/jDrawWidth.h"
#include "widgets/controls/jFillPattern.h"
#include "widgets/controls/jFontName.h"
#include "widgets/controls/jFontSize.h"
#include "widgets/controls/jSpinText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <cmath>

namespace {


// Runs an action when Enter or Return reaches the watched box, before the
// box's own handling.
class EnterWatcher : public QObject {
public:
    EnterWatcher(std::function<void()> onEnter, QObject* parent) : QObject(parent), m_onEnter(std::move(onEnter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                m_onEnter();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onEnter;
};

// The user's drawing defaults, the values new objects take; nothing
// without a logged-in user.
void storeDefault(const std::function<void(clsOptionsDesign&)>& store)
{
    if (const auto options = modPanelDefaults::drawingOptions())
        store(*options);
}

} // namespace

void frmMain::createColorPalette()
{
    auto* bar = new jDesignerBar(QStringLiteral("Color Palette"), this);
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
    // Clicked on the property bar they leave the keys with the card.
    m_penColor->setFocusPolicy(Qt::NoFocus);
    m_fillColor->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_penColor);
    layout->addWidget(m_fillColor);
    bar->addWidget(frame);
    connect(m_penColor, &jColorLabel::colorChanged, this, [this](int32_t c) { applyColor(c, false); });
    connect(m_fillColor, &jColorLabel::colorChanged, this, [this](int32_t c) { applyColor(c, true); });

    QAction* swap = bar->addAction(modKeptPictures::themeIcon(QStringLiteral("object-flip-horizontal-symbolic")),
                                   QStringLiteral("Swap Colors"));
    swap->setObjectName(QStringLiteral("imgSwap"));
    connect(swap, &QAction::triggered, this, [this] {
        const int32_t pen = m_penColor->getBackColor();
        const int32_t fill = m_fillColor->getBackColor();
        setPenColor(fill);
        setFillColor(pen);
    });
    QAction* picker = bar->addAction(modKeptPictures::themeIcon(QStringLiteral("color-select-symbolic")),
                                     QStringLiteral("Color Chooser"));
    picker->setObjectName(QStringLiteral("imgColorPicker"));
    connect(picker, &QAction::triggered, this, [this] {
        if (activeDocumentWindow())
            setTool(static_cast<int>(DesignTool::ColorPicker));
    });
    m_actions.insert(QStringLiteral("imgSwap"), swap);
    m_actions.insert(QStringLiteral("imgColorPicker"), picker);
    bar->addSeparator();
    // The strip of colour cells: a left press sets the pen colour, any
    // other the fill colour.
    auto* cells = new jColorCells(bar);
    cells->setObjectName(QStringLiteral("jColorCells1"));
    connect(cells, &jColorCells::colorPicked, this,
            [this](int32_t color, bool left) { left ? setPenColor(color) : setFillColor(color); });
    bar->addWidget(cells);
    addToolBar(Qt::BottomToolBarArea, bar);
    m_penColor->setBackColor(modDefaults::getDefaultPenColor());
    m_fillColor->setBackColor(modDefaults::getDefaultFillColor());
}

void frmMain::createPropertyControls(QToolBar* bar)
{
    // The frame only: its controls (pattern pictures, font lists) are made
    // when a document window first needs them.
    auto* frame = new QWidget(bar);
    frame->setObjectName(QStringLiteral("fraPropertiesBar"));
    m_propertyFrame = frame;
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(frame);
}

void frmMain::ensurePropertyControls()
{
    if (m_drawPattern)
        return;
    QWidget* frame = m_propertyFrame;
    m_drawPattern = new jDrawPattern(frame);
    m_drawPattern->setObjectName(QStringLiteral("jDrawPattern1"));
    m_drawPattern->setShowText(false);
    m_drawWidth = new jDrawWidth(frame);
    m_drawWidth->setObjectName(QStringLiteral("jDrawWidth1"));
    m_fillPattern = new jFillPattern(frame);
    m_fillPattern->setObjectName(QStringLiteral("jFillPattern1"));
    m_fillPattern->setShowText(false);
    m_angle = new jAngleBox(frame);
    m_angle->setObjectName(QStringLiteral("jAngleBox1"));
    // The inner boxes hold values; their tips are texts of this bar.
    m_angle->imgCboAngle->setToolTip(modL10::tr(QStringLiteral("Angle")));
    m_angleFrame = new QWidget(frame);
    m_angleFrame->setObjectName(QStringLiteral("fraAngle"));
    auto* angleLayout = new QHBoxLayout(m_angleFrame);
    angleLayout->setContentsMargins(0, 0, 0, 0);
    angleLayout->setSpacing(1);
    m_textAngle = new jSpinText(m_angleFrame);
    m_textAngle->setObjectName(QStringLiteral("jSpinText1"));
    // Whole degrees in steps of five, 360 running over to 0.
    m_textAngle->initializeValues(0, 360, 5, true);
    m_textAngle->txtSpin->setToolTip(modL10::tr(QStringLiteral("Angle")));
    modL10::setDoNotTranslate(m_textAngle->txtSpin);
    // Three digits; the bar keeps its room for the others.
    m_textAngle->setMaximumWidth(m_textAngle->txtSpin->fontMetrics().horizontalAdvance(QStringLiteral("3600")) + 24);
    auto* degree = new QLabel(QString(QChar(0x00B0)), m_angleFrame);
    degree->setObjectName(QStringLiteral("lblDegreeSign"));
    modL10::setDoNotTranslate(degree);
    angleLayout->addWidget(m_textAngle);
    angleLayout->addWidget(degree);
    m_fontName = new jFontName(frame);
    m_fontName->setObjectName(QStringLiteral("jFontName1"));
    m_fontName->cboFontName->setToolTip(modL10::tr(QStringLiteral("Font Name")));
    // Where the bar is short of room (a narrow window, longer texts) the
    // font name gives way first, down to a few letters, rather than every
    // control of the selection going behind the bar's end.
    m_fontName->cboFontName->setMinimumWidth(
        m_fontName->cboFontName->fontMetrics().horizontalAdvance(QStringLiteral("Arial")) + 30);
    m_fontSize = new jFontSize(frame);
    m_fontSize->setObjectName(QStringLiteral("jFontSize1"));
    m_fontSize->cboFontSize->setToolTip(modL10::tr(QStringLiteral("Font Size")));
    // A size or width typed and entered gives the keys back to the design.
    for (QComboBox* typed : {m_fontSize->cboFontSize, m_drawWidth->cboDrawWidth})
        connect(typed->lineEdit(), &QLineEdit::returnPressed, this, &frmMain::handFocusToDesign);
    for (QWidget* w : propertyControls())
        frame->layout()->addWidget(w);
    // The user's defaults until a document window shows its own values.
    m_fillPattern->setFillPattern(modDefaults::getDefaultFillPattern());
    m_drawPattern->setDrawPattern(modDefaults::getDefaultDrawPattern());
    m_fontName->setFontName(modDefaults::getDefaultFontName());
    m_fontSize->setFontSize(modDefaults::getDefaultFontSize());
    modL10::localizeControls(propertyControls());

    // Each choice becomes the user's default for new objects (the angles
    // excepted), then applies to the selection.
    connect(m_drawPattern, &jPatternPicker::patternChanged, this, [this](int32_t p) {
        storeDefault([&](clsOptionsDesign& o) { o.setDrawPattern(p); });
        setObjectProperty(infDesignObject::pidOutlinePattern, p);
    });
    connect(m_fillPattern, &jPatternPicker::patternChanged, this, [this](int32_t p) {
        storeDefault([&](clsOptionsDesign& o) { o.setfillPattern(p); });
        setObjectProperty(infDesignObject::pidFillPattern, p);
    });
    connect(m_drawWidth, &jDrawWidth::drawWidthChanged, this, [this](double w) {
        storeDefault([&](clsOptionsDesign& o) { o.setDrawWidth(w); });
        setObjectProperty(infDesignObject::pidOutlineWidth, w);
    });
    connect(m_fontName, &jFontName::fontNameChanged, this, [this](const QString& n) {
        storeDefault([&](clsOptionsDesign& o) { o.setFontName(n); });
        setObjectProperty(infDesignObject::pidFontName, n);
    });
    connect(m_fontSize, &jFontSize::fontSizeChanged, this, [this](int32_t s) {
        storeDefault([&](clsOptionsDesign& o) { o.setFontSize(s); });
        setObjectProperty(infDesignObject::pidFontSize, s);
    });
    connect(m_angle, &jAngleBox::angleChanged, this,
            [this](double a) { setObjectProperty(infDesignObject::pidAngle, a); });
    // A step with Up or Down applies at once; a typed angle applies once,
    // when the typing is done (Enter or leaving the box), so that typing
    // "45" is one step of the history and not "4" and then "45".
    connect(m_textAngle, &jSpinText::valueChanged, this, [this] {
        if (m_textAngle->txtSpin->isModified()) {
            m_textAngleTyped = true;
            return;
        }
        setObjectProperty(infDesignObject::pidAngle, m_textAngle->getCurrentValue());
    });
    auto applyTypedAngle = [this] {
        m_textAngle->txtSpin->setModified(false);
        if (std::exchange(m_textAngleTyped, false))
            setObjectProperty(infDesignObject::pidAngle, m_textAngle->getCurrentValue());
    };
    connect(m_textAngle->txtSpin, &QLineEdit::editingFinished, this, applyTypedAngle);
    // The box takes Enter for itself, so the line never reports it.
    m_textAngle->txtSpin->installEventFilter(new EnterWatcher(
        [this, applyTypedAngle] {
            applyTypedAngle();
            handFocusToDesign();
        },
        m_textAngle));
    // Enter on a drop-down of the bar (a pattern, an angle or a font name
    // chosen or typed) gives the keys back to the design too, as in the
    // typed boxes, so that Delete, the arrows and the design's letter keys
    // then act on the selection instead of staying in the box. An open
    // list takes its Enter itself; the font name commits what was typed
    // after this watcher, which sees the key first.
    for (QComboBox* box : {m_drawPattern->combo, m_fillPattern->combo, m_angle->imgCboAngle, m_fontName->cboFontName})
        box->installEventFilter(new EnterWatcher([this] { handFocusToDesign(); }, box));
}

QList<QWidget*> frmMain::propertyControls() const
{
    return {m_drawPattern, m_drawWidth, m_fillPattern, m_angle, m_angleFrame, m_fontName, m_fontSize};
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
    jDesignSurface* surface = w ? w->surface() : nullptr;
    // The document's object lock keeps every object as it is.
    const auto layer = surface && !surface->objectsLocked() ? surface->currentLayer() : nullptr;
    if (!layer)
        return false;
    // The layer as it was: the whole change is one step of the history.
    clsLayer before;
    before.assignObject(*layer);
    bool changed = false;
    // Colours are not among the editable properties the controls follow: an
    // object that has none refuses them in setProperty.
    const bool colour = property == infDesignObject::pidPenColor || property == infDesignObject::pidFillColor;
    for (const ObjectPtr& o : selectedObjects()) {
        if ((!colour && !o->isPropertyEditable(property)) || o->getProperty(property) == value)
            continue;
        changed = o->setProperty(property, value) || changed;
    }
    if (changed) {
        surface->recordModifyLayer(before);
        surface->update();
        refreshUIControls();
    }
    return changed;
}

void frmMain::applyColor(int32_t color, bool fill)
{
    storeDefault([&](clsOptionsDesign& o) { fill ? o.setFillColor(color) : o.setPenColor(color); });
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

namespace {

enum PropertyControl : int {
    pcFillPattern = 1,
    pcDrawPattern = 2,
    pcDrawWidth = 4,
    pcFontSize = 8,
    pcFontName = 16,
    pcAngleBox = 32,
    pcTextAngle = 64,
};

// The controls a drawing tool offers while nothing is selected: they set
// the defaults of the objects it draws.
int toolboxControls(DesignTool tool)
{
    switch (tool) {
    case DesignTool::Rectangle:
    case DesignTool::Ellipse:
        return pcFillPattern | pcDrawPattern | pcDrawWidth;
    case DesignTool::Line:
        return pcDrawPattern | pcDrawWidth;
    case DesignTool::Text:
        return pcDrawPattern | pcDrawWidth | pcFontSize | pcFontName | pcTextAngle;
    case DesignTool::Image:
        return pcDrawPattern | pcDrawWidth | pcAngleBox;
    case DesignTool::Barcode:
        return pcFontSize | pcFontName | pcAngleBox;
    case DesignTool::Barcode2D:
        // A 2D barcode has an angle and nothing else the bar sets.
        return pcAngleBox;
    default:
        return 0;
    }
}

// Whole degrees, halves to the even neighbour.
int32_t wholeNumber(const QVariant& value) { return static_cast<int32_t>(std::nearbyint(value.toDouble())); }

} // namespace

void frmMain::refreshPropertyControls()
{
    frmOUDoc* w = activeDocumentWindow();
    m_propertyFrame->setEnabled(w != nullptr);
    if (!w)
        return;
    ensurePropertyControls();
    m_fillingProperties = true;
    const QList<ObjectPtr> selected = selectedObjects();
    int shown = 0;
    if (selected.isEmpty()) {
        // The drawing defaults of the tool's objects; the controls the tool
        // offers without a default of their own keep what they showed.
        const DesignTool tool = w->toolSelected();
        shown = toolboxControls(tool);
        switch (tool) {
        case DesignTool::Rectangle:
        case DesignTool::Ellipse:
            m_fillPattern->setFillPattern(modDefaults::getDefaultFillPattern());
            [[fallthrough]];
        case DesignTool::Line:
            m_drawPattern->setDrawPattern(modDefaults::getDefaultDrawPattern());
            m_drawWidth->setDrawWidth(modDefaults::getDefaultDrawWidth());
            break;
        case DesignTool::Text:
            m_fontSize->setFontSize(modDefaults::getDefaultFontSize());
            m_fontName->setFontName(modDefaults::getDefaultFontName());
            break;
        case DesignTool::Barcode:
            m_fontName->setFontName(modDefaults::getDefaultBarcodeFontName());
            m_fontSize->setFontSize(modDefaults::getDefaultBarcodeFontSize());
            [[fallthrough]];
        case DesignTool::Image:
        case DesignTool::Barcode2D:
            m_angle->setAngle(modDefaults::getDefaultAngle());
            break;
        default:
            break;
        }
        m_penColor->setBackColor(modDefaults::getDefaultPenColor());
        m_fillColor->setBackColor(modDefaults::getDefaultFillColor());
    } else {
        // What every selected object can edit, shown with the active
        // object's values.
        const auto objects = w->getCurrentLayer() ? w->getCurrentLayer()->getObjects() : nullptr;
        ObjectPtr active = objects ? objects->getActiveObject() : nullptr;
        if (!active || !selected.contains(active))
            active = selected.first();
        auto editable = [&selected](int32_t property) {
            return std::all_of(selected.begin(), selected.end(),
                               [property](const ObjectPtr& o) { return o->isPropertyEditable(property); });
        };
        auto value = [&active](int32_t property) { return active->getProperty(property); };
        if (editable(infDesignObject::pidAngle)) {
            // Straight and circular text turn by whole degrees, everything
            // else by right angles.
            if (value(infDesignObject::pidTextStyle).toInt() == 0) {
                shown |= pcAngleBox;
                m_angle->setAngle(value(infDesignObject::pidAngle).toDouble());
            } else {
                shown |= pcTextAngle;
                m_textAngle->setCurrentValue(wholeNumber(value(infDesignObject::pidAngle)));
            }
        }
        if (editable(infDesignObject::pidFontName)) {
            shown |= pcFontName;
            m_fontName->setFontName(value(infDesignObject::pidFontName).toString());
        }
        if (editable(infDesignObject::pidFontSize)) {
            shown |= pcFontSize;
            m_fontSize->setFontSize(wholeNumber(value(infDesignObject::pidFontSize)));
        }
        if (editable(infDesignObject::pidOutlinePattern)) {
            shown |= pcDrawPattern;
            m_drawPattern->setDrawPattern(wholeNumber(value(infDesignObject::pidOutlinePattern)));
        }
        if (editable(infDesignObject::pidFillPattern)) {
            shown |= pcFillPattern;
            m_fillPattern->setFillPattern(wholeNumber(value(infDesignObject::pidFillPattern)));
        }
        if (editable(infDesignObject::pidOutlineWidth)) {
            shown |= pcDrawWidth;
            m_drawWidth->setDrawWidth(value(infDesignObject::pidOutlineWidth).toDouble());
        }
        // The swatches show the active object's colours, black without.
        m_penColor->setBackColor(wholeNumber(value(infDesignObject::pidPenColor)));
        m_fillColor->setBackColor(wholeNumber(value(infDesignObject::pidFillColor)));
    }
    const std::pair<QWidget*, int> controls[] = {
        {m_fillPattern, pcFillPattern}, {m_drawPattern, pcDrawPattern}, {m_drawWidth, pcDrawWidth},
        {m_fontSize, pcFontSize},       {m_fontName, pcFontName},       {m_angle, pcAngleBox},
        {m_angleFrame, pcTextAngle},
    };
    for (const auto& [control, bit] : controls)
        control->setVisible((shown & bit) != 0);
    m_fillingProperties = false;
}
