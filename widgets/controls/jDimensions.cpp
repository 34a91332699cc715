/*
 * Keeps a rectangle in m_bounds and shows it through four number boxes, a unit picker and a ratio
 * check box. An edit in a box is rounded into m_bounds, and valuesChanged then passes that
 * rectangle on. With the check box set, an edited side also rescales the other by m_ratio.
 * setValues and a unit change hold a lock on m_queue, which silences valuesChanged while the boxes
 * are refreshed.
 */
#include "widgets/controls/jDimensions.h"

#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "core/helpers/modMeasurements.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jTextbox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr double kPositionLimit = 50000;

} // namespace

jDimensions::jDimensions(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    struct Row {
        jTextbox** box;
        const char* name;
        const char* labelName;
        QStringView caption;
    };
    // The rows hold the addresses of the box members, so the loop can create each box and store
    // it. Array order gives grid rows 0 to 3; the unit picker then takes row 4 and the check box
    // row 5.
    const Row rows[] = {
        {&jTextBoxX, "jTextBoxX", "lblLeft", modControls::key::captionLeft},
        {&jTextBoxY, "jTextBoxY", "lblTop", modControls::key::captionTop},
        {&jTextBoxW, "jTextBoxW", "lblWidth", modControls::key::captionWidth},
        {&jTextBoxH, "jTextBoxH", "lblHeight", modControls::key::captionHeight},
    };
    int row = 0;
    for (const Row& r : rows) {
        *r.box = new jTextbox(this);
        (*r.box)->setObjectName(QString::fromLatin1(r.name));
        auto* label = new QLabel(modL10::getLocalizedString(r.caption.toString()), this);
        label->setObjectName(QString::fromLatin1(r.labelName));
        label->setBuddy((*r.box)->txtNumber);
        grid->addWidget(label, row, 0);
        grid->addWidget(*r.box, row, 1);
        ++row;
    }
    jMeasuringUnit1 = new jMeasuringUnit(this);
    jMeasuringUnit1->setObjectName(QStringLiteral("jMeasuringUnit1"));
    grid->addWidget(jMeasuringUnit1, row++, 1);
    chkLockWH = new QCheckBox(modL10::getLocalizedString(modControls::key::maintainRatio.toString()), this);
    chkLockWH->setObjectName(QStringLiteral("chkLockWH"));
    grid->addWidget(chkLockWH, row, 0, 1, 2);

    connect(jTextBoxX, &jTextbox::change, this, [this] {
        m_bounds.setX(rt::roundToInt32(jTextBoxX->getValue()));
        raiseValuesChanged();
    });
    connect(jTextBoxY, &jTextbox::change, this, [this] {
        m_bounds.setY(rt::roundToInt32(jTextBoxY->getValue()));
        raiseValuesChanged();
    });
    connect(jTextBoxW, &jTextbox::change, this, [this] { sizeChanged(true); });
    connect(jTextBoxH, &jTextbox::change, this, [this] { sizeChanged(false); });
    connect(chkLockWH, &QCheckBox::toggled, this, [this] { takeRatio(); });
    // A new unit changes how the boxes show their values, not the rectangle, so valuesChanged is
    // held back here.
    connect(jMeasuringUnit1, &jMeasuringUnit::measuringUnitChanged, this, [this](int32_t unit) {
        clsEventLock lock(m_queue);
        for (jTextbox* box : {jTextBoxX, jTextBoxY, jTextBoxW, jTextBoxH})
            box->setDisplayUnit(unit);
    });
    jTextBoxW->txtNumber->installEventFilter(this);
    jTextBoxH->txtNumber->installEventFilter(this);

    // Passing m_bounds itself skips the copy in setValues and only shows the initial zeros.
    setValues(modMeasurements::unitInches, &m_bounds);
    for (jTextbox* box : {jTextBoxX, jTextBoxY}) {
        box->setMinValue(-kPositionLimit);
        box->setMaxValue(kPositionLimit);
    }
}

jDimensions::~jDimensions() = default;

void jDimensions::setLockWHVisible(bool visible)
{
    chkLockWH->setVisible(visible);
    // Kept apart from the widget, whose isVisible is also false while its window is not shown;
    // writeProperties stores this flag.
    m_lockVisible = visible;
}

void jDimensions::setLockWHChecked(bool checked)
{
    chkLockWH->setChecked(checked);
}

bool jDimensions::getLockWHChecked() const
{
    return chkLockWH->checkState() == Qt::Checked;
}

void jDimensions::enableWidth(bool enabled)
{
    jTextBoxW->setEnabled(enabled);
}

void jDimensions::enableHeight(bool enabled)
{
    jTextBoxH->setEnabled(enabled);
}

void jDimensions::enableSize(bool enabled)
{
    enableWidth(enabled);
    enableHeight(enabled);
}

void jDimensions::setValues(int32_t unit, const clsBoundingBox* box)
{
    clsEventLock lock(m_queue);
    // A null box or the control's own bounds, as getBounds hands out, need no copying; the boxes
    // are refreshed from m_bounds either way.
    if (box && box != &m_bounds) {
        m_bounds.setX(box->getX());
        m_bounds.setY(box->getY());
        m_bounds.setWidth(box->getWidth());
        m_bounds.setHeight(box->getHeight());
    }
    jMeasuringUnit1->setMeasuringUnit(unit);
    for (jTextbox* box : {jTextBoxX, jTextBoxY, jTextBoxW, jTextBoxH})
        box->setDisplayUnit(unit);
    jTextBoxX->setValue(m_bounds.getX());
    jTextBoxY->setValue(m_bounds.getY());
    jTextBoxW->setValue(m_bounds.getWidth());
    jTextBoxH->setValue(m_bounds.getHeight());
    takeRatio();
}

int32_t jDimensions::getMeasuringUnit() const
{
    return jMeasuringUnit1->getMeasuringUnit();
}

void jDimensions::setMeasuringUnit(int32_t unit)
{
    jMeasuringUnit1->setMeasuringUnit(unit);
}

void jDimensions::takeRatio()
{
    // Width 2000 and height 1000 give 0.5. A zero width gives 0, which avoids the division and
    // tells sizeChanged not to scale; a zero height has the same effect.
    m_ratio = m_bounds.getWidth() != 0 ? static_cast<double>(m_bounds.getHeight()) / m_bounds.getWidth() : 0.0;
}

void jDimensions::sizeChanged(bool widthEdited)
{
    if (getLockWHChecked()) {
        // With a ratio of 0.5, a width of 3000 sets the height to 1500, and a height of 1500 sets
        // the width to 3000. A ratio of 0 leaves the other box alone.
        if (widthEdited && m_ratio != 0)
            jTextBoxH->setValue(jTextBoxW->getValue() * m_ratio);
        else if (!widthEdited && m_ratio != 0)
            jTextBoxW->setValue(jTextBoxH->getValue() / m_ratio);
        // The other side is read back from its box rather than calculated again, so m_bounds takes
        // what the box holds.
        if (widthEdited)
            m_bounds.setHeight(rt::roundToInt32(jTextBoxH->getValue()));
        else
            m_bounds.setWidth(rt::roundToInt32(jTextBoxW->getValue()));
    }
    if (widthEdited)
        m_bounds.setWidth(rt::roundToInt32(jTextBoxW->getValue()));
    else
        m_bounds.setHeight(rt::roundToInt32(jTextBoxH->getValue()));
    raiseValuesChanged();
}

void jDimensions::raiseValuesChanged()
{
    // Listeners get a reference to m_bounds, so a slot that writes to it changes this control's
    // rectangle without refreshing the boxes.
    if (!m_queue->areEventsLocked())
        emit valuesChanged(m_bounds);
}

bool jDimensions::eventFilter(QObject* watched, QEvent* event)
{
    // Focus is only observed here; the event still goes on to the field.
    if (event->type() == QEvent::FocusIn)
        takeRatio();
    return QWidget::eventFilter(watched, event);
}

void jDimensions::readProperties(const QVariantMap& bag)
{
    chkLockWH->setEnabled(modPropertyBag::read(bag, QStringLiteral("Enabled"), true).toBool());
    for (jTextbox* box : {jTextBoxX, jTextBoxY, jTextBoxW, jTextBoxH})
        box->setEnabled(chkLockWH->isEnabled());
    setLockWHVisible(modPropertyBag::read(bag, QStringLiteral("ShowLockWH"), true).toBool());
    setLockWHChecked(modPropertyBag::read(bag, QStringLiteral("LockWHChecked"), false).toBool());
}

void jDimensions::writeProperties(QVariantMap& bag) const
{
    // The last argument repeats the default used in readProperties; keep each pair in step.
    modPropertyBag::write(bag, QStringLiteral("Enabled"), chkLockWH->isEnabled(), true);
    modPropertyBag::write(bag, QStringLiteral("ShowLockWH"), isLockWHVisible(), true);
    modPropertyBag::write(bag, QStringLiteral("LockWHChecked"), getLockWHChecked(), false);
}
