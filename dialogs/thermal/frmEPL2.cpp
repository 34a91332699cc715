#include "dialogs/thermal/frmEPL2.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "dialogs/thermal/jLengthBox.h"
#include "dialogs/thermal/modThermalDialogsCommon.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <cmath>

using namespace modThermalDialogsCommon;

namespace {

const QStringList kDisabledEnabled = {QStringLiteral("Disabled"), QStringLiteral("Enabled")};

void addRow(QGridLayout* grid, int row, QLabel* caption, QWidget* control)
{
    caption->setBuddy(control);
    grid->addWidget(caption, row, 0);
    grid->addWidget(control, row, 1);
}

int32_t mils(const jLengthBox* box) { return static_cast<int32_t>(std::nearbyint(box->value())); }

} // namespace

frmEPL2::frmEPL2(QWidget* parent) : QDialog(parent), m_events(std::make_shared<clsEventQueue>())
{
    clsEventLock lock(m_events);
    setObjectName(QStringLiteral("frmEPL2"));
    setWindowTitle(QStringLiteral("Zebra / Eltron EPL2 Printer Settings"));
    setModal(true);

    auto* media = named(new QGroupBox(QStringLiteral("Media Settings"), this), "fraMediaSettings");
    cboPageModes = list("cboPageModes",
                        {QStringLiteral("Labels With Gaps"), QStringLiteral("Labels With Notches"),
                         QStringLiteral("Labels With Marks"), QStringLiteral("Continuous Labels")},
                        media);
    cboPrintModes = list("cboPrintModes", {QStringLiteral("Direct Thermal"), QStringLiteral("Thermal Transfer")}, media);
    auto* mediaGrid = new QGridLayout(media);
    addRow(mediaGrid, 0, modWindowKit::buddyLabel(media, "lblPageModes", "&Page Mode"), cboPageModes);
    addRow(mediaGrid, 1, modWindowKit::buddyLabel(media, "lblPrintModes", "Print &Mode"), cboPrintModes);

    auto* performance = named(new QGroupBox(QStringLiteral("Performance"), this), "fraPerformance");
    cboPrintSpeed = list("cboPrintSpeed", {QStringLiteral("Slow"), QStringLiteral("Medium"), QStringLiteral("Fast")},
                         performance);
    cboPrintDarkness = list("cboPrintDarkness",
                            {QStringLiteral("Light"), QStringLiteral("Medium"), QStringLiteral("Dark")}, performance);
    auto* perfGrid = new QGridLayout(performance);
    addRow(perfGrid, 0, modWindowKit::buddyLabel(performance, "lblPrintSpeed", "Print &Speed"), cboPrintSpeed);
    addRow(perfGrid, 1, modWindowKit::buddyLabel(performance, "lblPrintDarkness", "Print &Darkness"), cboPrintDarkness);

    auto* options = named(new QGroupBox(QStringLiteral("Label Options"), this), "fraLabelOptions");
    jtfGapHeight = named(new jLengthBox(options), "jtfGapHeight");
    jtfGapOffset = named(new jLengthBox(options), "jtfGapOffset");
    jtfMarkHeight = named(new jLengthBox(options), "jtfMarkHeight");
    jtfMarkOffset = named(new jLengthBox(options), "jtfMarkOffset");
    jtfExtraFeed = named(new jLengthBox(options), "jtfExtraFeed");
    cboPrintOrientations = list("cboPrintOrientations", {QStringLiteral("Top First"), QStringLiteral("Bottom First")},
                                options);
    cboTopOfFormBackup = list("cboTopOfFormBackup", kDisabledEnabled, options);
    cboTapToPrint = list("cboTapToPrint", kDisabledEnabled, options);
    cboCutterOptions = list("cboCutterOptions",
                            {QStringLiteral("Disabled"), QStringLiteral("After Each Label"),
                             QStringLiteral("After Print Job"), QStringLiteral("After Interval")},
                            options);
    jftCutterInterval = named(new QLineEdit(options), "jftCutterInterval");
    // Digits only, at most five.
    jftCutterInterval->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), jftCutterInterval));
    jftCutterInterval->setMaxLength(5);
    jtfCutPosition = named(new jLengthBox(options), "jtfCutPosition");
    lblGapHeight = modWindowKit::buddyLabel(options, "lblGapHeight", "Gap &Height");
    lblGapOffset = modWindowKit::buddyLabel(options, "lblGapOffset", "Gap &Offset");
    lblMarkHeight = modWindowKit::buddyLabel(options, "lblMarkHeight", "Mark &Height");
    lblMarkOffset = modWindowKit::buddyLabel(options, "lblMarkOffset", "Mark &Offset");
    lblExtraFeed = modWindowKit::buddyLabel(options, "lblExtraFeed", "&Extra Feed");
    lblCutterInterval = modWindowKit::buddyLabel(options, "lblCutterInterval", "Inter&val");
    lblCutPosition = modWindowKit::buddyLabel(options, "lblCutPosition", "C&ut Position");
    auto* grid = new QGridLayout(options);
    int row = 0;
    addRow(grid, row++, lblGapHeight, jtfGapHeight);
    addRow(grid, row++, lblGapOffset, jtfGapOffset);
    addRow(grid, row++, lblMarkHeight, jtfMarkHeight);
    addRow(grid, row++, lblMarkOffset, jtfMarkOffset);
    addRow(grid, row++, lblExtraFeed, jtfExtraFeed);
    addRow(grid, row++, modWindowKit::buddyLabel(options, "lblPrintOrientations", "Directio&n"), cboPrintOrientations);
    addRow(grid, row++, modWindowKit::buddyLabel(options, "lblTopOfFormBackup", "Top Of Form &Backup"), cboTopOfFormBackup);
    addRow(grid, row++, modWindowKit::buddyLabel(options, "lblTapToPrint", "&Tap To Print"), cboTapToPrint);
    addRow(grid, row++, modWindowKit::buddyLabel(options, "lblCutterOptions", "&Cutter"), cboCutterOptions);
    addRow(grid, row++, lblCutterInterval, jftCutterInterval);
    addRow(grid, row++, lblCutPosition, jtfCutPosition);

    auto* separator = named(new QFrame(this), "fraSeparator");
    separator->setFrameShape(QFrame::HLine);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(media);
    left->addWidget(performance);
    left->addStretch();
    top->addLayout(left);
    top->addWidget(options);
    layout->addLayout(top);
    layout->addWidget(separator);
    clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).addTo(layout);

    connect(cmdOK, &QPushButton::clicked, this, &frmEPL2::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEPL2::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmEPL2::cmdHelp_Click);
    connect(cboPageModes, &QComboBox::currentIndexChanged, this, &frmEPL2::cboPageModes_Click);
    connect(cboCutterOptions, &QComboBox::currentIndexChanged, this, &frmEPL2::cboCutterOptions_Click);
    modL10::localizeForm(this);
}

frmEPL2::~frmEPL2() = default;

void frmEPL2::setObject(std::shared_ptr<clsEPL2>& settings)
{
    if (!settings)
        settings = std::make_shared<clsEPL2>();
    writeValuesToUI(*settings);
}

void frmEPL2::getObject(const std::shared_ptr<clsEPL2>& settings) const
{
    if (settings)
        readValuesFromUI(*settings);
}

void frmEPL2::writeValuesToUI(const clsEPL2& s)
{
    clsEventLock lock(m_events);
    const int32_t unit = userMeasuringUnit();
    selectPosition(cboPrintSpeed, s.getPrintSpeed());
    selectPosition(cboPrintDarkness, s.getPrintDarkness());
    selectPosition(cboPrintModes, modThermalPrintMode::toStored(s.getPrintMode()));
    selectPosition(cboPageModes, s.getPageMode());
    const struct {
        jLengthBox* box;
        double min, max, step;
        int32_t value;
    } lengths[] = {
        {jtfGapHeight, 0, 10000, 1, s.getGapHeight()},     {jtfGapOffset, -2000, 2000, 1, s.getGapOffset()},
        {jtfMarkHeight, 0, 10000, 1, s.getMarkHeight()},   {jtfMarkOffset, -2000, 2000, 1, s.getMarkOffset()},
        {jtfExtraFeed, 0, 150000, 10, s.getExtraFeed()},   {jtfCutPosition, 350, 650, 10, s.getCutPosition()},
    };
    for (const auto& l : lengths) {
        l.box->setValues(l.min, l.max, l.step, unit);
        l.box->setValue(l.value);
    }
    selectPosition(cboCutterOptions, s.getCutterMode());
    jftCutterInterval->setText(QString::number(s.getCutterInterval()));
    selectPosition(cboPrintOrientations, s.getPrintOrientation());
    cboTapToPrint->setCurrentIndex(s.getTapToPrint() ? 1 : 0);
    cboTopOfFormBackup->setCurrentIndex(s.getTopOfFormBackup() ? 1 : 0);
    applyPageModeRule();
    applyCutterRule();
}

void frmEPL2::readValuesFromUI(clsEPL2& s) const
{
    s.setPrintSpeed(cboPrintSpeed->currentIndex());
    s.setPrintDarkness(cboPrintDarkness->currentIndex());
    s.setPrintMode(modThermalPrintMode::fromStored(cboPrintModes->currentIndex()));
    s.setPageMode(cboPageModes->currentIndex());
    s.setPrintOrientation(cboPrintOrientations->currentIndex());
    s.setCutterMode(cboCutterOptions->currentIndex());
    s.setGapHeight(mils(jtfGapHeight));
    s.setGapOffset(mils(jtfGapOffset));
    s.setMarkHeight(mils(jtfMarkHeight));
    s.setMarkOffset(mils(jtfMarkOffset));
    s.setCutPosition(mils(jtfCutPosition));
    s.setExtraFeed(mils(jtfExtraFeed));
    if (const auto interval = wholeNumber(jftCutterInterval->text()))
        s.setCutterInterval(*interval);
    s.setTapToPrint(cboTapToPrint->currentIndex() != 0);
    s.setTopOfFormBackup(cboTopOfFormBackup->currentIndex() != 0);
}

void frmEPL2::applyPageModeRule()
{
    const int32_t mode = cboPageModes->currentIndex();
    if (mode < 0)
        return;
    const bool gap = mode == 0 || mode == 1;
    const bool mark = mode == 2;
    const bool feed = mode == 3;
    for (QWidget* w : {static_cast<QWidget*>(lblGapHeight), static_cast<QWidget*>(jtfGapHeight),
                       static_cast<QWidget*>(lblGapOffset), static_cast<QWidget*>(jtfGapOffset)})
        w->setVisible(gap);
    for (QWidget* w : {static_cast<QWidget*>(lblMarkHeight), static_cast<QWidget*>(jtfMarkHeight),
                       static_cast<QWidget*>(lblMarkOffset), static_cast<QWidget*>(jtfMarkOffset)})
        w->setVisible(mark);
    lblExtraFeed->setVisible(feed);
    jtfExtraFeed->setVisible(feed);
}

void frmEPL2::applyCutterRule()
{
    const int32_t cutter = cboCutterOptions->currentIndex();
    if (cutter < 0)
        return;
    lblCutterInterval->setVisible(cutter == 3);
    jftCutterInterval->setVisible(cutter == 3);
    jtfCutPosition->setEnabled(cutter != 0);
}

void frmEPL2::cboPageModes_Click()
{
    if (!m_events->areEventsLocked())
        applyPageModeRule();
}

void frmEPL2::cboCutterOptions_Click()
{
    if (!m_events->areEventsLocked())
        applyCutterRule();
}

void frmEPL2::cmdOK_Click()
{
    m_exitStatus = true;
    hide();
}

void frmEPL2::cmdCancel_Click()
{
    m_exitStatus = false;
    hide();
}

void frmEPL2::cmdHelp_Click() { clsDialogButtons::showHelp(this, clsDialogButtons::HelpTopic::ContextProperty); }
