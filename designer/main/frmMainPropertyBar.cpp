// The designer main window's property bar: the zoom box, the measuring
// unit and the position and size boxes of the selected object, ahead of
// the selected objects' property controls (frmMainProperties.cpp).
#include "designer/main/frmMain.h"

#include "core/helpers/modMeasurements.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "designer/main/jDesignerBar.h"
#include "designer/main/modPropertyBar.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "graphics/clsBoundingBox.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsTemplates.h"
#include "shell/startup/modApp.h"
#include "texts/infMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modDesignerMainKeys.h"
#include "texts/modL10.h"
#include "widgets/controls/modBasicControls.h"
#include "widgets/kit/modWindowKit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

void frmMain::createPropertyBar()
{
    auto* bar = new jDesignerBar(QStringLiteral("Properties"), this);
    bar->setObjectName(QStringLiteral("fraBand"));
    m_toolbars.insert(bar->objectName(), bar);
    m_zoom = new QComboBox(bar);
    m_zoom->setObjectName(QStringLiteral("cboZooming"));
    // The values go in before the box is made editable: each one put in an
    // editable box is also a notice to its line edit and completer. The bar
    // lays the box out, so it is not sized to its contents on the way (a
    // measuring the bar's layout makes again).
    m_zoom->addItems({QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("100%"),
                      QStringLiteral("200%"), QStringLiteral("400%"), QStringLiteral("800%")});
    m_zoom->resize(m_zoom->size());
    // Wide enough for a zoom with its three decimals at the page's limit
    // ("1896.296%"), not only for the listed values.
    m_zoom->setMinimumContentsLength(9);
    m_zoom->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_zoom->setEditable(true);
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    // The box holds values, its tip is a text.
    m_zoom->setToolTip(modL10::tr(QStringLiteral("Zoom Level")));
    modL10::setDoNotTranslate(m_zoom);
    bar->addWidget(m_zoom);
    connect(m_zoom, &QComboBox::activated, this, [this] { applyZoomBox(); });
    connect(m_zoom->lineEdit(), &QLineEdit::editingFinished, this, [this] { applyZoomBox(); });
    connect(m_zoom->lineEdit(), &QLineEdit::returnPressed, this, &frmMain::handFocusToDesign);
    // Escape puts the document's zoom back. The keys reach the box, which
    // hands them to its line itself (no filter of the line sees them).
    m_zoom->installEventFilter(this);
    m_zoom->lineEdit()->installEventFilter(this);

    m_unit = modPropertyBar::newUnitBox(bar);
    m_unit->setObjectName(QStringLiteral("jMeasuringUnit1"));
    m_unit->setToolTip(QStringLiteral("Measuring Scale"));
    for (const auto& [unit, text] : modPropertyBar::units())
        m_unit->addItem(text, unit);
    bar->addWidget(m_unit);
    connect(m_unit, &QComboBox::activated, this, [this] {
        if (frmOUDoc* w = activeDocumentWindow())
            w->setDisplayUnit(m_unit->currentData().toInt());
        updateObjectDimensions();
    });

    struct Box {
        const char* label;
        const char* labelName;
        const char* name;
        const char* scaleName;
        const char* tip;
        QLineEdit** edit;
    };
    const Box boxes[] = {
        {"x", "lblLeftPos", "txtLeftPos", "lblLeftPosScale", "Left Of Object", &m_left},
        {"y", "lblTop", "txtTopPos", "lblTopPosScale", "Top Of Object", &m_top},
        {"w", "lblWidth", "txtWidth", "lblWidthPosScale", "Width Of Object", &m_width},
        {"h", "lblHeight", "txtHeight", "lblHeightPosScale", "Height Of Object", &m_height},
    };
    int which = 0;
    for (const Box& b : boxes) {
        auto* label = new QLabel(QString::fromLatin1(b.label), bar);
        label->setObjectName(QString::fromLatin1(b.labelName));
        modL10::setDoNotTranslate(label);
        // Set apart from the unit of the box before it ("in y", not "iny")
        // and from its own box.
        label->setContentsMargins(6, 0, 2, 0);
        bar->addWidget(label);
        auto* edit = new QLineEdit(bar);
        edit->setObjectName(QString::fromLatin1(b.name));
        edit->setToolTip(QString::fromLatin1(b.tip));
        // Wide enough for "999.99", and no wider: the bar needs its room for
        // the selected object's controls too, in every language.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("999.99")) + 10);
        bar->addWidget(edit);
        // The unit the box's number is in; its abbreviation is the unit's
        // own text in the user's language.
        auto* scale = new QLabel(bar);
        scale->setObjectName(QString::fromLatin1(b.scaleName));
        scale->setContentsMargins(2, 0, 0, 0);
        modL10::setDoNotTranslate(scale);
        bar->addWidget(scale);
        m_unitLabels[which] = scale;
        *b.edit = edit;
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, which] { applyDimension(edit, which); });
        connect(edit, &QLineEdit::returnPressed, this, &frmMain::handFocusToDesign);
        ++which;
    }
    // Until a design is open, the unit the user's new designs take.
    const auto user = modApp::getPrdUser();
    const auto templates = user ? user->getOptionsTemplates() : nullptr;
    const int32_t startUnit = templates ? templates->getMeasuringUnit() : modMeasurements::unitInches;
    if (const int index = m_unit->findData(startUnit); index >= 0)
        m_unit->setCurrentIndex(index);
    setCaptionForMeasuringUnit(m_unit->currentData().toInt());
    bar->addSeparator();
    bar->addAction(m_actions.value(QStringLiteral("mnuFitToScreen")));
    bar->addSeparator();
    createPropertyControls(bar);
    setTip(m_actions.value(QStringLiteral("mnuFitToScreen")), QStringLiteral("Fit To Screen"));
    m_actions.insert(QStringLiteral("FIT TO SCREEN"), m_actions.value(QStringLiteral("mnuFitToScreen")));
    addToolBar(Qt::TopToolBarArea, bar);
}

void frmMain::setZoomValue(double percent)
{
    m_zoom->setEditText(modPropertyBar::formatZoom(percent, QLocale()));
}

double frmMain::readZoomValue() const { return modPropertyBar::parseZoom(m_zoom->currentText(), QLocale()); }

void frmMain::applyZoomBox()
{
    frmOUDoc* w = activeDocumentWindow();
    if (!w)
        return;
    // Text without a number reads as 0 and so gives the smallest zoom.
    w->setZoom(w->surface()->clipZoom(readZoomValue()));
    setZoomValue(w->zoom());
    refreshUIControls();
}

void frmMain::updateObjectDimensions()
{
    frmOUDoc* w = activeDocumentWindow();
    // With no design the unit box and its labels keep what they show.
    const int32_t unit = w ? w->getDisplayUnit() : m_unit->currentData().toInt();
    if (w) {
        if (const int index = m_unit->findData(unit); index >= 0)
            m_unit->setCurrentIndex(index);
        setCaptionForMeasuringUnit(unit);
    }
    // The current layer's active object; with several selected it is shown
    // and the boxes are disabled.
    ObjectPtr object;
    if (w && w->selectedCount() >= 1)
        if (const auto layer = w->getCurrentLayer(); layer && layer->getObjects())
            object = layer->getObjects()->getActiveObject();
    if (!object && w && w->selectedCount() == 1)
        if (auto selection = w->getSelectedObjects())
            object = selection->getObjectItem(1);
    const auto box = object ? object->getBoundingBox() : nullptr;
    // Locked objects are neither moved nor sized: their boxes only show.
    const bool one = box && w->selectedCount() == 1 && !w->surface()->objectsLocked();
    QLineEdit* edits[] = {m_left, m_top, m_width, m_height};
    for (int i = 0; i < 4; ++i) {
        const QString text =
            box ? modPropertyBar::formatLength(modPropertyBar::boxValue(*box, i), unit, QLocale()) : QString();
        edits[i]->setText(text);
        edits[i]->setProperty("shownValue", text);
        const bool enabled = one && (i < 2 || object->isResizable());
        // A box that is disabled does not keep the keys: they go to the
        // design, not to the next control of the bar.
        if (!enabled && focusWidget() == edits[i] && w)
            w->surface()->setFocus(Qt::OtherFocusReason);
        edits[i]->setEnabled(enabled);
    }
}

void frmMain::setCaptionForMeasuringUnit(int32_t unit)
{
    const QString abbreviation = modMeasurements::getUnitAbbreviation(unit);
    for (QLabel* label : m_unitLabels)
        if (label)
            label->setText(abbreviation);
}

// Enter in a box of the property bar gives the keys back to the design
// once the box's value is applied, so that Ctrl+X, Delete or the arrows act
// on the selected object rather than on the box's text.
void frmMain::handFocusToDesign()
{
    QTimer::singleShot(0, this, [this] {
        if (frmOUDoc* w = activeDocumentWindow())
            w->surface()->setFocus(Qt::OtherFocusReason);
    });
}

void frmMain::applyDimension(QLineEdit* edit, int which)
{
    frmOUDoc* w = activeDocumentWindow();
    if (!w || w->selectedCount() != 1)
        return;
    auto selection = w->getSelectedObjects();
    ObjectPtr object = selection ? selection->getObjectItem(1) : nullptr;
    if (!object || !object->getBoundingBox())
        return;
    bool ok = false;
    const int32_t unit = w->getDisplayUnit();
    // Both the shown and the typed value count to two decimals: a change in
    // the third moves nothing.
    const auto twoDecimals = [](double v) { return std::round(v * 100.0) / 100.0; };
    const double typed = modBasicControls::readDecimal(edit->text(), &ok);
    bool shownOk = false;
    const double shown = QLocale().toDouble(edit->property("shownValue").toString(), &shownOk);
    const bool same = ok && shownOk && twoDecimals(typed) == twoDecimals(shown);
    const double mils = ok && !same ? modPropertyBar::parseLength(QLocale().toString(twoDecimals(typed), 'f', 2), unit,
                                                                  QLocale(), &ok)
                                    : 0;
    // Text that is no number (an emptied box included) changes nothing.
    const auto change = ok && !same ? modPropertyBar::boxChange(*object->getBoundingBox(), which, mils) : std::nullopt;
    if (change) {
        const double before = modPropertyBar::boxValue(*object->getBoundingBox(), which);
        if (change->move)
            w->surface()->moveObject(object, change->a, change->b);
        else
            w->surface()->resizeObject(object, change->a, change->b);
        w->surface()->update();
        // A 2D symbol's size follows its data and module width: a size it
        // did not take is told, not dropped without a word.
        if (!change->move && object->getObjectType() == infDesignObject::otBarcode2d && object->getBoundingBox()
            && modPropertyBar::boxValue(*object->getBoundingBox(), which) == before)
            modCatalogue::show(modDesignerMain::key::sizeFollowsContents, mb::OKOnly | mb::Information);
    }
    updateObjectDimensions();
}
