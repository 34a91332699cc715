#include "dialogs/thermal/frmZPL2.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "core/helpers/modMeasurements.h"
#include "dialogs/thermal/jLengthBox.h"
#include "dialogs/thermal/modThermalDialogsCommon.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using namespace modThermalDialogsCommon;

namespace {

const QStringList kSpeeds = {QStringLiteral("Slow"), QStringLiteral("Medium"), QStringLiteral("Fast")};
// The units the chooser offers; another unit of the user's preferences is
// added by its name.
const int32_t kOfferedUnits[] = {modMeasurements::unitMils, modMeasurements::unitInches,
                                 modMeasurements::unitCentimeters, modMeasurements::unitMillimeters};
const char* const kOfferedUnitNames[] = {"Mils", "Inches", "Centimeters", "Millimeters"};

void addRow(QGridLayout* grid, int row, QLabel* caption, QWidget* control)
{
    caption->setBuddy(control);
    grid->addWidget(caption, row, 0);
    grid->addWidget(control, row, 1);
}

QLineEdit* box(const char* name, QWidget* parent)
{
    auto* t = named(new QLineEdit(QStringLiteral("0"), parent), name);
    modL10::setDoNotTranslate(t);
    return t;
}

int32_t mils(const jLengthBox* b) { return static_cast<int32_t>(std::nearbyint(b->value())); }

} // namespace

frmZPL2::frmZPL2(QWidget* parent) : QDialog(parent), m_events(std::make_shared<clsEventQueue>())
{
    clsEventLock lock(m_events);
    setObjectName(QStringLiteral("frmZPL2"));
    setWindowTitle(QStringLiteral("Zebra ZPL2 Printer Settings"));
    setModal(true);

    auto* media = named(new QGroupBox(QStringLiteral("Media Settings"), this), "fraMediaSettings");
    cboPrintMode = list("cboPrintMode", {QStringLiteral("Direct Thermal"), QStringLiteral("Thermal Transfer")}, media);
    cboPageMode = list("cboPageMode",
                       {QStringLiteral("Non Continuous [Web Sensing]"), QStringLiteral("Non Continuous [Mark Sensing]"),
                        QStringLiteral("Continuous")},
                       media);
    auto* mediaGrid = new QGridLayout(media);
    addRow(mediaGrid, 0, modWindowKit::buddyLabel(media, "lblPrintMode", "Print &Mode"), cboPrintMode);
    addRow(mediaGrid, 1, modWindowKit::buddyLabel(media, "lblPageMode", "&Page Mode"), cboPageMode);

    auto* speeds = named(new QGroupBox(QStringLiteral("Speed Settings"), this), "fraSpeedSettings");
    cboPrintSpeed = list("cboPrintSpeed", kSpeeds, speeds);
    cboSlewSpeed = list("cboSlewSpeed", kSpeeds, speeds);
    cboBackfeedSpeed = list("cboBackfeedSpeed", kSpeeds, speeds);
    auto* speedGrid = new QGridLayout(speeds);
    addRow(speedGrid, 0, modWindowKit::buddyLabel(speeds, "lblPrintSpeed", "Pr&int"), cboPrintSpeed);
    addRow(speedGrid, 1, modWindowKit::buddyLabel(speeds, "lblSlewSpeed", "&Slew"), cboSlewSpeed);
    addRow(speedGrid, 2, modWindowKit::buddyLabel(speeds, "lblBackfeedSpeed", "&Backfeed"), cboBackfeedSpeed);

    auto* options = named(new QGroupBox(QStringLiteral("Label Options"), this), "fraLabelOptions");
    cboPrintDarkness = list("cboPrintDarkness",
                            {QStringLiteral("Light"), QStringLiteral("Medium"), QStringLiteral("Dark")}, options);
    cboPrintOrientation = list("cboPrintOrientation", {QStringLiteral("Top First"), QStringLiteral("Bottom First")},
                               options);
    cboFeedMode = list("cboFeedMode",
                       {QStringLiteral("Tear Off"), QStringLiteral("Peel Off"), QStringLiteral("Rewind"),
                        QStringLiteral("Cut")},
                       options);
    cboPauseMode = list("cboPauseMode",
                        {QStringLiteral("No Pause"), QStringLiteral("After Label"), QStringLiteral("After Print Job"),
                         QStringLiteral("After Interval")},
                        options);
    txtPauseInterval = box("txtPauseInterval", options);
    cboCutterMode = named(new QComboBox(options), "cboCutterMode");
    cboCutterMode->addItem(QStringLiteral("After Each Label"), 1);
    cboCutterMode->addItem(QStringLiteral("After Print Job"), 2);
    cboCutterMode->addItem(QStringLiteral("After Interval"), 3);
    cboCutterMode->setCurrentIndex(-1);
    txtCutterInterval = box("txtCutterInterval", options);
    chkPauseAfterCut = named(new QCheckBox(QStringLiteral("Pa&use After Cut"), options), "chkPauseAfterCut");
    cboBackfeedMode = list("cboBackfeedMode",
                           {QStringLiteral("Normal"), QStringLiteral("No Backfeed"), QStringLiteral("Before Printing"),
                            QStringLiteral("After Printing"), QStringLiteral("Percentage")},
                           options);
    txtBackfeedPercentage = box("txtBackfeedPercentage", options);
    lblPause = modWindowKit::buddyLabel(options, "lblPause", "Paus&e");
    lblInterval = modWindowKit::buddyLabel(options, "lblInterval", "Inter&val");
    lblCutter = modWindowKit::buddyLabel(options, "lblCutter", "&Cut");
    lblPercentage = modWindowKit::buddyLabel(options, "lblPercentage", "%");
    modL10::setDoNotTranslate(lblPercentage);
    auto* grid = new QGridLayout(options);
    addRow(grid, 0, modWindowKit::buddyLabel(options, "lblPrintDarkness", "Print &Darkness"), cboPrintDarkness);
    addRow(grid, 1, modWindowKit::buddyLabel(options, "lblPrintOrientation", "Directio&n"), cboPrintOrientation);
    addRow(grid, 2, modWindowKit::buddyLabel(options, "lblFeedMode", "&Feed Mode"), cboFeedMode);
    addRow(grid, 3, lblPause, cboPauseMode);
    addRow(grid, 4, lblCutter, cboCutterMode);
    grid->addWidget(lblInterval, 5, 0);
    lblInterval->setBuddy(txtPauseInterval);
    auto* intervals = new QHBoxLayout;
    intervals->addWidget(txtPauseInterval);
    intervals->addWidget(txtCutterInterval);
    grid->addLayout(intervals, 5, 1);
    grid->addWidget(chkPauseAfterCut, 6, 1);
    addRow(grid, 7, modWindowKit::buddyLabel(options, "lblBackfeedMode", "Bac&kfeed"), cboBackfeedMode);
    auto* percentage = new QHBoxLayout;
    percentage->addWidget(txtBackfeedPercentage);
    percentage->addWidget(lblPercentage);
    grid->addLayout(percentage, 8, 1);

    auto* calibration = named(new QGroupBox(QStringLiteral("Calibration"), this), "fraCalibration");
    jtfTopAdjustment = named(new jLengthBox(calibration), "jtfTopAdjustment");
    jtfTearOffAdjustment = named(new jLengthBox(calibration), "jtfTearOffAdjustment");
    for (jLengthBox* b : {jtfTopAdjustment, jtfTearOffAdjustment})
        b->setValues(-kAdjustmentLimitMils, kAdjustmentLimitMils, 10, modMeasurements::unitMils);
    jMeasuringUnit1 = named(new QComboBox(calibration), "jMeasuringUnit1");
    for (size_t i = 0; i < std::size(kOfferedUnits); ++i)
        jMeasuringUnit1->addItem(QString::fromLatin1(kOfferedUnitNames[i]), kOfferedUnits[i]);
    lblTearOffAdjustment = modWindowKit::buddyLabel(calibration, "lblTearOffAdjustment", "Tear &Off Adjustment");
    auto* calGrid = new QGridLayout(calibration);
    addRow(calGrid, 0, modWindowKit::buddyLabel(calibration, "lblTopAdjustment", "&Top Adjustment"), jtfTopAdjustment);
    addRow(calGrid, 1, lblTearOffAdjustment, jtfTearOffAdjustment);
    calGrid->addWidget(jMeasuringUnit1, 2, 1);

    auto* separator = named(new QFrame(this), "fraSeparator");
    separator->setFrameShape(QFrame::HLine);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(media);
    left->addWidget(speeds);
    left->addWidget(calibration);
    left->addStretch();
    columns->addLayout(left);
    columns->addWidget(options);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(separator);
    clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).addTo(layout);

    connect(cmdOK, &QPushButton::clicked, this, &frmZPL2::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmZPL2::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmZPL2::cmdHelp_Click);
    for (QComboBox* c : {cboFeedMode, cboPauseMode, cboCutterMode, cboBackfeedMode})
        connect(c, &QComboBox::currentIndexChanged, this, &frmZPL2::applyEnablingRules);
    connect(jMeasuringUnit1, &QComboBox::currentIndexChanged, this, &frmZPL2::jMeasuringUnit1_MeasuringUnitChanged);
    modL10::localizeForm(this);
}

frmZPL2::~frmZPL2() = default;

void frmZPL2::setObject(std::shared_ptr<clsZPL2>& settings)
{
    if (!settings)
        settings = std::make_shared<clsZPL2>();
    writeValuesToUI(*settings);
}

void frmZPL2::getObject(const std::shared_ptr<clsZPL2>& settings) const
{
    if (settings)
        readValuesFromUI(*settings);
}

void frmZPL2::writeValuesToUI(const clsZPL2& s)
{
    clsEventLock lock(m_events);
    selectPosition(cboPrintMode, modThermalPrintMode::toStored(s.getPrintMode()));
    selectPosition(cboPageMode, s.getPageMode());
    selectPosition(cboPrintSpeed, s.getPrintSpeed());
    selectPosition(cboSlewSpeed, s.getSlewSpeed());
    selectPosition(cboBackfeedSpeed, s.getBackfeedSpeed());
    selectPosition(cboPrintDarkness, s.getPrintDarkness());
    selectPosition(cboPrintOrientation, s.getPrintOrientation());
    selectPosition(cboFeedMode, s.getFeedMode());
    chkPauseAfterCut->setChecked(s.getPauseAfterCut());
    selectPosition(cboPauseMode, s.getPauseMode());
    txtPauseInterval->setText(QString::number(s.getPauseInterval()));
    const int cut = cboCutterMode->findData(s.getCutterMode());
    if (cut >= 0)
        cboCutterMode->setCurrentIndex(cut);
    txtCutterInterval->setText(QString::number(s.getCutterInterval()));
    selectPosition(cboBackfeedMode, s.getBackfeedMode());
    txtBackfeedPercentage->setText(QString::number(s.getBackfeedPercentage()));
    jtfTopAdjustment->setValue(s.getTopAdjustment());
    jtfTearOffAdjustment->setValue(s.getTearOffAdjustment());
    const int32_t unit = userMeasuringUnit();
    int index = jMeasuringUnit1->findData(unit);
    if (index < 0) {
        jMeasuringUnit1->addItem(modMeasurements::getUnitName(unit), unit);
        index = jMeasuringUnit1->count() - 1;
    }
    jMeasuringUnit1->setCurrentIndex(index);
    jtfTopAdjustment->setDisplayUnit(unit);
    jtfTearOffAdjustment->setDisplayUnit(unit);
    applyEnablingRules();
}

void frmZPL2::readValuesFromUI(clsZPL2& s) const
{
    s.setPrintMode(modThermalPrintMode::fromStored(cboPrintMode->currentIndex()));
    s.setPageMode(cboPageMode->currentIndex());
    s.setPrintSpeed(cboPrintSpeed->currentIndex());
    s.setSlewSpeed(cboSlewSpeed->currentIndex());
    s.setBackfeedSpeed(cboBackfeedSpeed->currentIndex());
    s.setPrintDarkness(cboPrintDarkness->currentIndex());
    s.setPrintOrientation(cboPrintOrientation->currentIndex());
    s.setFeedMode(cboFeedMode->currentIndex());
    s.setPauseMode(cboPauseMode->currentIndex());
    s.setBackfeedMode(cboBackfeedMode->currentIndex());
    // A stored cutter mode the list does not offer stays as it was.
    if (cboCutterMode->currentIndex() >= 0)
        s.setCutterMode(cboCutterMode->currentData().toInt());
    s.setPauseAfterCut(chkPauseAfterCut->checkState() == Qt::Checked);
    if (const auto v = wholeNumber(txtPauseInterval->text()))
        s.setPauseInterval(*v);
    if (const auto v = wholeNumber(txtCutterInterval->text()))
        s.setCutterInterval(*v);
    if (const auto v = wholeNumber(txtBackfeedPercentage->text()))
        s.setBackfeedPercentage(*v);
    s.setTopAdjustment(mils(jtfTopAdjustment));
    s.setTearOffAdjustment(mils(jtfTearOffAdjustment));
}

void frmZPL2::applyEnablingRules()
{
    const bool tearOff = cboFeedMode->currentIndex() == 0;
    lblTearOffAdjustment->setEnabled(tearOff);
    jtfTearOffAdjustment->setEnabled(tearOff);
    const bool percentage = cboBackfeedMode->currentIndex() == 4;
    lblPercentage->setEnabled(percentage);
    txtBackfeedPercentage->setEnabled(percentage);
    const bool pauseInterval = cboPauseMode->currentIndex() == 3;
    lblInterval->setEnabled(pauseInterval);
    txtPauseInterval->setEnabled(pauseInterval);
    const bool cut = cboFeedMode->currentIndex() == 3;
    lblCutter->setVisible(cut);
    cboCutterMode->setVisible(cut);
    txtCutterInterval->setVisible(cut);
    chkPauseAfterCut->setEnabled(cut);
    lblPause->setVisible(!cut);
    txtPauseInterval->setVisible(!cut);
    // The one caption serves whichever interval box shows.
    lblInterval->setBuddy(cut ? txtCutterInterval : txtPauseInterval);
    if (cut) {
        const bool interval = cboCutterMode->currentData().toInt() == 3;
        lblInterval->setEnabled(interval);
        txtCutterInterval->setEnabled(interval);
    } else {
        lblInterval->setEnabled(pauseInterval);
        txtPauseInterval->setEnabled(pauseInterval);
    }
}

void frmZPL2::jMeasuringUnit1_MeasuringUnitChanged()
{
    clsEventLock lock(m_events);
    const int32_t unit = jMeasuringUnit1->currentData().toInt();
    jtfTopAdjustment->setDisplayUnit(unit);
    jtfTearOffAdjustment->setDisplayUnit(unit);
}

void frmZPL2::cmdOK_Click()
{
    m_exitStatus = true;
    hide();
}

void frmZPL2::cmdCancel_Click()
{
    m_exitStatus = false;
    hide();
}

void frmZPL2::cmdHelp_Click() { clsDialogButtons::showHelp(this, clsDialogButtons::HelpTopic::ContextProperty); }
