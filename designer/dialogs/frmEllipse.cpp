#include "designer/dialogs/frmEllipse.h"

#include "objects/shapes/clsEllipse.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modL10.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jArcSpan.h"
#include "widgets/controls/jSpinText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

// A captioned control of the shape tab.
template <class Control>
Control* makeCaptioned(QWidget* page, QStringView caption, const char* name)
{
    auto* control = new Control(text(caption), page);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

frmEllipse::frmEllipse(QWidget* owner) : frmBoxShapeDialog(owner, infDesignObject::otEllipse, 52)
{
    using namespace modPropertyDialogs::key;
    setObjectName(QStringLiteral("frmEllipse"));
    setWindowTitle(text(ellipseTitle));
    auto* page = new QWidget(this);
    auto makeOption = [page](QStringView caption, const char* name) {
        return makeCaptioned<QRadioButton>(page, caption, name);
    };
    optEllipse = makeOption(ellipseOption, "optEllipse");
    optArc = makeOption(arcOption, "optArc");
    optPie = makeOption(pieOption, "optPie");
    jArcSpan1 = new jArcSpan(page);
    jArcSpan1->setObjectName(QStringLiteral("jArcSpan1"));
    jSpinTextInnerRadius = new jSpinText(page);
    jSpinTextInnerRadius->setObjectName(QStringLiteral("jSpinTextInnerRadius"));
    jSpinTextInnerRadius->initializeValues(0, 100, 5, false);
    // The box tells what to type; the rest of the control what it sets.
    jSpinTextInnerRadius->setToolTip(text(innerRadiusExtentTip));
    jSpinTextInnerRadius->txtSpin->setToolTip(text(innerRadiusTip));
    auto makeLabel = [page](QStringView caption, const char* name) {
        return makeCaptioned<QLabel>(page, caption, name);
    };
    lblStartAngle = makeLabel(startAngle, "lblStartAngle");
    lblEndAngle = makeLabel(endAngle, "lblEndAngle");
    lblInsideRadius = makeLabel(insideRadius, "lblInsideRadius");
    lblInsideRadius->setBuddy(jSpinTextInnerRadius);
    lblStartAngle->setBuddy(jArcSpan1->jstArcStart);
    lblEndAngle->setBuddy(jArcSpan1->jstArcEnd);
    lblInsideRadius->setToolTip(text(innerRadiusTip));
    lblInsideRadiusPercent = makeLabel(percentSign, "lblInsideRadiusPercent");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(optEllipse, 0, 0);
    grid->addWidget(optArc, 1, 0);
    grid->addWidget(optPie, 2, 0);
    // The arc span stacks its start box over its end box: each angle's
    // label stands on the row of its own box.
    grid->addWidget(lblStartAngle, 0, 1);
    grid->addWidget(lblEndAngle, 1, 1);
    grid->addWidget(jArcSpan1, 0, 2, 2, 2);
    grid->addWidget(lblInsideRadius, 2, 1);
    grid->addWidget(jSpinTextInnerRadius, 2, 2);
    grid->addWidget(lblInsideRadiusPercent, 2, 3);
    grid->setRowStretch(3, 1);
    addTab(page, shapeTab);
    addCommonTabs();
    for (QRadioButton* option : {optEllipse, optArc, optPie})
        connect(option, &QRadioButton::toggled, this, [this] {
            if (!isFilling())
                refreshUI();
        });
    connect(jSpinTextInnerRadius, &jSpinText::valueChanged, this, [this] {
        if (!isFilling())
            refreshUI();
    });
}

void frmEllipse::refreshUI()
{
    const bool pie = !optEllipse->isChecked() && !optArc->isChecked();
    const bool angles = !optEllipse->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(lblInsideRadius), static_cast<QWidget*>(jSpinTextInnerRadius),
                             static_cast<QWidget*>(lblInsideRadiusPercent)})
        control->setVisible(pie);
    for (QWidget* control :
         {static_cast<QWidget*>(lblStartAngle), static_cast<QWidget*>(lblEndAngle), static_cast<QWidget*>(jArcSpan1)})
        control->setVisible(angles);
    jArcSpan1->setInnerRadius(pie ? jSpinTextInnerRadius->getCurrentValue() : 100);
}

void frmEllipse::writeValuesToUI(const clsObject& object)
{
    auto* shape = dynamic_cast<const clsEllipse*>(object.getObjectData().get());
    if (!shape)
        return;
    jArcSpan1->setArcSpan(shape->getArcStartAngle(), shape->getArcEndAngle());
    jSpinTextInnerRadius->setCurrentValue(static_cast<int32_t>(rt::roundHalfEven(shape->getInnerRadiusPercentage())));
    if (shape->isEllipse())
        optEllipse->setChecked(true);
    else if (shape->isArc())
        optArc->setChecked(true);
    else
        optPie->setChecked(true);
    refreshUI();
    writeCommonTabs(*shape);
}

void frmEllipse::readValuesFromUI(clsObject& object)
{
    auto* shape = dynamic_cast<clsEllipse*>(object.getObjectData().get());
    if (!shape)
        return;
    int32_t start = 0;
    int32_t end = 360;
    jArcSpan1->getArcSpan(start, end);
    if (optEllipse->isChecked()) {
        start = 0;
        end = 360;
    }
    shape->setArcStartAngle(start);
    shape->setArcEndAngle(end);
    shape->setInnerRadiusPercentage(optPie->isChecked() ? jSpinTextInnerRadius->getCurrentValue() : 100);
    readCommonTabs(*shape);
}
