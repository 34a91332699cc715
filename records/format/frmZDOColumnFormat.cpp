/*
 * Builds the tabbed frame of a column format dialog and moves attributes between a working copy
 * and the controls. A derived constructor calls buildFrame once; setColumnAttributes then copies
 * the caller's attributes into m_working, and the write methods fill the tabs from it. OK runs the
 * read methods in the same tab order and assigns m_working to the caller. Controls that the Shape
 * leaves out stay null, and the code tests for that before using them. The read-only flag reaches
 * into the Auto Update tab, so the General tab is written and read first.
 */
#include "records/format/frmZDOColumnFormat.h"

#include "core/collections/clsEventLock.h"
#include "records/format/jAutoUpdateEditors.h"
#include "shell/help/modHelp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"
#include "widgets/lists/modListControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The grey text system colour a newly ticked caption background starts at.
constexpr int32_t kGrayTextColor = static_cast<int32_t>(0x80000011u);

// readAppearanceFromUI stores the current position as the style number, so Italic at position 2 is
// saved as 2. Reordering or inserting entries would change what is saved.
QComboBox* fontStyleList(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The list position is the style number: 0 Normal, 1 Bold, 2 Italic.
    for (int32_t style = 0; style < 3; ++style)
        box->addItem(modCaptionsCommon::getFontStyleCaption(style));
    modL10::setDoNotTranslate(box);
    return box;
}

jColorLabel* swatch(QWidget* parent, const char* name)
{
    auto* s = new jColorLabel(parent);
    s->setObjectName(QString::fromLatin1(name));
    return s;
}

} // namespace

// Makes no controls yet. buildFrame calls the virtual addGeneralRows, and from this constructor
// that call would not reach a derived class's override.
frmZDOColumnFormat::frmZDOColumnFormat(const Shape& shape, QWidget* parent) : QDialog(parent), m_shape(shape)
{
    setObjectName(QString::fromLatin1(shape.objectName));
    setWindowTitle(QString::fromLatin1(shape.caption));
    setModal(true);
}

// Takes the rule editor and the optional type tab from the derived class and puts them under its
// own widgets. It must run once, and before setColumnAttributes, which writes to the controls made
// here.
void frmZDOColumnFormat::buildFrame(jAutoUpdateEditor* editor, QWidget* typeTab, const QString& typeTabCaption)
{
    auto* layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The window is as wide as its tabs need: none hides behind arrows.
    SSTab1->setUsesScrollButtons(false);
    layout->addWidget(SSTab1);

    auto* general = new QWidget(SSTab1);
    general->setObjectName(QStringLiteral("fraTabs0"));
    auto* generalLayout = new QVBoxLayout(general);
    m_generalRows = new QFormLayout;
    txtCaption = new QLineEdit(general);
    txtCaption->setObjectName(QStringLiteral("txtCaption"));
    auto* lblCaption = new QLabel(QStringLiteral("&Caption:"), general);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setBuddy(txtCaption);
    m_generalRows->addRow(lblCaption, txtCaption);
    // An override adds its rows here, between the caption and the Visible box, and so before
    // localizeForm runs further down.
    addGeneralRows(m_generalRows);
    generalLayout->addLayout(m_generalRows);
    chkFieldVisible = new QCheckBox(QStringLiteral("&Visible"), general);
    chkFieldVisible->setObjectName(QStringLiteral("chkFieldVisible"));
    generalLayout->addWidget(chkFieldVisible);
    if (m_shape.hasRequired) {
        chkFieldRequired = new QCheckBox(QStringLiteral("Required F&ield"), general);
        chkFieldRequired->setObjectName(QStringLiteral("chkFieldRequired"));
        generalLayout->addWidget(chkFieldRequired);
        // clicked answers to the user and not to setChecked, so writeGeneralToUI calls
        // applyVisibleRule itself.
        connect(chkFieldVisible, &QCheckBox::clicked, this, [this] { applyVisibleRule(); });
    }
    chkFieldReadOnly = new QCheckBox(QStringLiteral("Read-O&nly"), general);
    chkFieldReadOnly->setObjectName(QStringLiteral("chkFieldReadOnly"));
    generalLayout->addWidget(chkFieldReadOnly);
    generalLayout->addStretch(1);
    SSTab1->addTab(general, QStringLiteral("&General"));

    auto* appearance = new QWidget(SSTab1);
    appearance->setObjectName(QStringLiteral("fraTabs1"));
    auto* appearanceLayout = new QVBoxLayout(appearance);
    auto* fraCaption = new QGroupBox(QStringLiteral("Caption Appearance"), appearance);
    fraCaption->setObjectName(QStringLiteral("fraCaption"));
    auto* captionRows = new QFormLayout(fraCaption);
    cboCaptionFontStyle = fontStyleList(fraCaption, "cboCaptionFontStyle");
    auto* lblCaptionStyle = new QLabel(QStringLiteral("Font &Style:"), fraCaption);
    lblCaptionStyle->setBuddy(cboCaptionFontStyle);
    captionRows->addRow(lblCaptionStyle, cboCaptionFontStyle);
    jCaptionForeColor = swatch(fraCaption, "jCaptionForeColor");
    auto* lblCaptionForeColor = new QLabel(QStringLiteral("Foreground C&olor:"), fraCaption);
    lblCaptionForeColor->setBuddy(jCaptionForeColor);
    captionRows->addRow(lblCaptionForeColor, jCaptionForeColor);
    chkSetBackgroundColor = new QCheckBox(QStringLiteral("Set Bac&kground Color:"), fraCaption);
    chkSetBackgroundColor->setObjectName(QStringLiteral("chkSetBackgroundColor"));
    jCaptionBackColor = swatch(fraCaption, "jCaptionBackColor");
    captionRows->addRow(chkSetBackgroundColor, jCaptionBackColor);
    // toggled also fires when code changes the tick. Ticking puts the grey start colour into the
    // swatch, so a stored colour has to be set after the tick, as writeAppearanceToUI does.
    connect(chkSetBackgroundColor, &QCheckBox::toggled, this, [this](bool on) {
        jCaptionBackColor->setVisible(on);
        if (on)
            jCaptionBackColor->setBackColor(kGrayTextColor);
    });
    appearanceLayout->addWidget(fraCaption);
    if (m_shape.hasDataAppearance) {
        auto* fraData = new QGroupBox(QStringLiteral("Data Appearance"), appearance);
        fraData->setObjectName(QStringLiteral("fraData"));
        auto* dataRows = new QFormLayout(fraData);
        cboDataFontStyle = fontStyleList(fraData, "cboDataFontStyle");
        auto* label3 = new QLabel(QStringLiteral("&Font Style:"), fraData);
        label3->setBuddy(cboDataFontStyle);
        dataRows->addRow(label3, cboDataFontStyle);
        jDataForeColor = swatch(fraData, "jDataForeColor");
        auto* label2 = new QLabel(QStringLiteral("For&eground Color:"), fraData);
        label2->setBuddy(jDataForeColor);
        dataRows->addRow(label2, jDataForeColor);
        jDataBackColor = swatch(fraData, "jDataBackColor");
        auto* label1 = new QLabel(QStringLiteral("&Background Color:"), fraData);
        label1->setBuddy(jDataBackColor);
        dataRows->addRow(label1, jDataBackColor);
        appearanceLayout->addWidget(fraData);
    }
    appearanceLayout->addStretch(1);
    SSTab1->addTab(appearance, QStringLiteral("&Appearance"));

    if (typeTab)
        SSTab1->addTab(typeTab, typeTabCaption);

    auto* update = new QWidget(SSTab1);
    // Two tabs exist so far, or three with a type tab, so the page is named fraTabs2 or fraTabs3
    // after its own position.
    update->setObjectName(QStringLiteral("fraTabs%1").arg(SSTab1->count()));
    auto* updateLayout = new QVBoxLayout(update);
    auto* fraPostPrintAction = new QGroupBox(update);
    fraPostPrintAction->setObjectName(QStringLiteral("fraPostPrintAction"));
    auto* ruleLayout = new QVBoxLayout(fraPostPrintAction);
    chkEnableAutoUpdate = new QCheckBox(QStringLiteral("&Enable Auto Field Update"), fraPostPrintAction);
    chkEnableAutoUpdate->setObjectName(QStringLiteral("chkEnableAutoUpdate"));
    ruleLayout->addWidget(chkEnableAutoUpdate);
    auto* actionRow = new QHBoxLayout;
    lblUpdate = new QLabel(QStringLiteral("U&pdate:"), fraPostPrintAction);
    lblUpdate->setObjectName(QStringLiteral("lblUpdate"));
    cboAutoUpdateActions = new QComboBox(fraPostPrintAction);
    cboAutoUpdateActions->setObjectName(QStringLiteral("cboAutoUpdateActions"));
    modL10::setDoNotTranslate(cboAutoUpdateActions);
    lblUpdate->setBuddy(cboAutoUpdateActions);
    actionRow->addWidget(lblUpdate);
    actionRow->addWidget(cboAutoUpdateActions, 1);
    ruleLayout->addLayout(actionRow);
    jAutoUpdate = editor;
    editor->setParent(fraPostPrintAction);
    ruleLayout->addWidget(editor);
    updateLayout->addWidget(fraPostPrintAction);
    updateLayout->addStretch(1);
    SSTab1->addTab(update, QStringLiteral("Au&to Update"));

    QHBoxLayout* buttons =
        clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmZDOColumnFormat::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmZDOColumnFormat::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmZDOColumnFormat::cmdHelp_Click);
    connect(chkFieldReadOnly, &QCheckBox::clicked, this, [this] { updateAutoUpdateControls(); });
    connect(chkEnableAutoUpdate, &QCheckBox::clicked, this, [this] { updateAutoUpdateControls(); });
    connect(cboAutoUpdateActions, &QComboBox::activated, this, [this] { showFrequencyForSelectedAction(); });

    // The Auto Update tab starts switched off on the first action.
    modListControls::fillBoxWithAutoUpdateActions(cboAutoUpdateActions);
    cboAutoUpdateActions->setCurrentIndex(0);
    jAutoUpdate->setEnabled(false);
    chkEnableAutoUpdate->setChecked(false);
    m_caption = windowTitle();
    modL10::localizeForm(this);
    // Kept without a column name, so setColumnAttributes can build a fresh title each time instead
    // of adding to the last one.
    m_caption = windowTitle();
    // The dialog opens on the General tab's caption box, where a user
    // begins to type; not on the tab bar, from which typing goes nowhere.
    // OK stays the default there, so Enter in the box presses OK.
    txtCaption->setFocus();
}

bool frmZDOColumnFormat::focusNextPrevChild(bool next)
{
    return modWindowKit::focusNextInTabbedDialog(this, SSTab1->tabBar(), {cmdOK, cmdCancel, cmdHelp}, next)
           || QDialog::focusNextPrevChild(next);
}

// The pointer is kept and written through on OK, so the attributes must live at least until then.
// Null leaves the controls and the working copy as they are, and OK then copies nothing back.
void frmZDOColumnFormat::setColumnAttributes(clsZDOColumnAttributes* attributes)
{
    SSTab1->setCurrentIndex(0);
    m_caller = attributes;
    if (!attributes)
        return;
    m_working = *attributes;
    // For a column named Photo, the image dialog's untranslated title becomes Image Field Format
    // [Photo].
    setWindowTitle(m_caption + QStringLiteral(" [") + attributes->getColumnName() + QLatin1Char(']'));
    writeColumnAttributesToUI();
}

// The order matters: updateAutoUpdateControls looks at the Read-Only box set by writeGeneralToUI,
// and the Auto Update tab comes last so that its enabled state is worked out from the values
// already shown.
void frmZDOColumnFormat::writeColumnAttributesToUI()
{
    writeGeneralToUI();
    writeAppearanceToUI();
    writeTypeToUI();
    writeAutoUpdateToUI();
}

void frmZDOColumnFormat::readColumnAttributesFromUI()
{
    readGeneralFromUI();
    readAppearanceFromUI();
    readTypeFromUI();
    readAutoUpdateFromUI();
}

// A hidden field cannot be required: hiding it clears the tick and locks the box. Showing the
// field again unlocks the box but does not bring the tick back.
void frmZDOColumnFormat::applyVisibleRule()
{
    if (!chkFieldRequired)
        return;
    if (chkFieldVisible->isChecked()) {
        chkFieldRequired->setEnabled(true);
    } else {
        chkFieldRequired->setChecked(false);
        chkFieldRequired->setEnabled(false);
    }
}

void frmZDOColumnFormat::writeGeneralToUI()
{
    txtCaption->setText(m_working.getCaption());
    writeGeneralExtras();
    chkFieldVisible->setChecked(m_working.getIsVisible());
    chkFieldReadOnly->setChecked(m_working.getIsReadOnly());
    if (chkFieldRequired) {
        chkFieldRequired->setChecked(m_working.getIsRequired());
        // Attributes stored as both hidden and required come out of this with Required cleared,
        // and OK saves them that way.
        applyVisibleRule();
    }
}

void frmZDOColumnFormat::writeAppearanceToUI()
{
    modListControls::selectItemByText(cboCaptionFontStyle,
                                      modCaptionsCommon::getFontStyleCaption(m_working.getCaptionFontStyle()));
    jCaptionForeColor->setBackColor(m_working.getCaptionForeColor());
    // -1 means that no caption background is set; readAppearanceFromUI writes the same value for
    // an unticked box.
    if (m_working.getCaptionBackColor() != -1) {
        chkSetBackgroundColor->setChecked(true);
        jCaptionBackColor->setEnabled(true);
        jCaptionBackColor->setBackColor(m_working.getCaptionBackColor());
    } else {
        chkSetBackgroundColor->setChecked(false);
        // Needed although the toggled handler hides the swatch too: a box that was already
        // unticked sends no toggled, as on the first filling of a new dialog.
        jCaptionBackColor->setVisible(false);
    }
    if (cboDataFontStyle) {
        modListControls::selectItemByText(cboDataFontStyle,
                                          modCaptionsCommon::getFontStyleCaption(m_working.getDataFontStyle()));
        jDataForeColor->setBackColor(m_working.getDataForeColor());
        jDataBackColor->setBackColor(m_working.getDataBackColor());
    }
}

// The frequency setting is shown for the Printed action alone. The action code is the data of the
// list entry, not its position.
void frmZDOColumnFormat::showFrequencyForSelectedAction()
{
    jAutoUpdate->setUpdateDBFrequencyUIVisibility(cboAutoUpdateActions->currentData().toInt()
                                                  == clsZDOAutoFieldUpdate::Printed);
}

// A rule counts as enabled when its formula is not None. An enabled rule whose action is missing
// from the list gets an entry of its own and sets m_foreignRule, which disables the controls of
// the tab. A disabled rule with an unknown action simply shows entry 0.
void frmZDOColumnFormat::writeAutoUpdateToUI()
{
    const clsZDOAutoFieldUpdate& rule = m_working.getAutoFieldUpdate();
    const bool enabled = rule.getFormula() != clsZDOAutoFieldUpdate::None;
    int32_t index = cboAutoUpdateActions->findData(rule.getUpdateOnAction());
    if (index < 0 && enabled) {
        // Shown under its own caption and kept: OK must not turn a visitor
        // program's check-in rule into a printing rule.
        const int32_t action = rule.getUpdateOnAction();
        const QString caption = modCaptionsCommon::getAutoUpdateActionCaption(action);
        cboAutoUpdateActions->addItem(caption.isEmpty() ? QString::number(action) : caption, action);
        index = cboAutoUpdateActions->count() - 1;
        m_foreignRule = true;
    }
    // A rule that does nothing shows the first action, and its every-N
    // line as stored.
    cboAutoUpdateActions->setCurrentIndex(std::max(0, index));
    // setCurrentIndex does not send activated, so the connection made in buildFrame does not cover
    // this change.
    showFrequencyForSelectedAction();
    chkEnableAutoUpdate->setChecked(enabled);
    jAutoUpdate->writeValuesToUI(&rule);
    updateAutoUpdateControls();
}

// Read-only wins over an update rule: it unticks and disables the box. Clearing Read-Only enables
// the box again, unless the rule is foreign, but leaves it unticked, so the user has to switch the
// rule on anew.
void frmZDOColumnFormat::updateAutoUpdateControls()
{
    if (chkFieldReadOnly->isChecked()) {
        chkEnableAutoUpdate->setEnabled(false);
        chkEnableAutoUpdate->setChecked(false);
    } else {
        chkEnableAutoUpdate->setEnabled(!m_foreignRule);
    }
    cboAutoUpdateActions->setEnabled(!m_foreignRule);
    lblUpdate->setEnabled(!m_foreignRule);
    // Worked out last, because the read-only branch above may just have cleared the tick.
    jAutoUpdate->setEnabled(chkEnableAutoUpdate->isChecked() && !m_foreignRule);
}

void frmZDOColumnFormat::readGeneralFromUI()
{
    m_working.setCaption(txtCaption->text());
    readGeneralExtras();
    m_working.setIsVisible(chkFieldVisible->isChecked());
    m_working.setIsReadOnly(chkFieldReadOnly->isChecked());
    if (chkFieldRequired)
        m_working.setIsRequired(chkFieldRequired->isChecked());
}

void frmZDOColumnFormat::readAppearanceFromUI()
{
    m_working.setCaptionFontStyle(std::max(0, cboCaptionFontStyle->currentIndex()));
    m_working.setCaptionForeColor(jCaptionForeColor->getBackColor());
    // The swatch still holds a colour while it is hidden, so the tick decides whether that colour
    // counts.
    m_working.setCaptionBackColor(chkSetBackgroundColor->isChecked() ? jCaptionBackColor->getBackColor() : -1);
    if (cboDataFontStyle) {
        m_working.setDataFontStyle(std::max(0, cboDataFontStyle->currentIndex()));
        m_working.setDataForeColor(jDataForeColor->getBackColor());
        m_working.setDataBackColor(jDataBackColor->getBackColor());
    }
}

// There are three outcomes. A foreign rule on a writable column stays untouched in the working
// copy. A read-only column or an unticked box gets a default-constructed rule, and read-only
// replaces a foreign rule in this way too. Otherwise a new rule is filled from the action list and
// the editor.
void frmZDOColumnFormat::readAutoUpdateFromUI()
{
    if (m_foreignRule && !m_working.getIsReadOnly())
        return;
    if (m_working.getIsReadOnly() || !chkEnableAutoUpdate->isChecked()) {
        const clsZDOAutoFieldUpdate none;
        m_working.setAutoFieldUpdate(&none);
        return;
    }
    clsZDOAutoFieldUpdate rule;
    rule.setUpdateOnAction(cboAutoUpdateActions->currentData().toInt());
    jAutoUpdate->readValuesFromUI(&rule);
    m_working.setAutoFieldUpdate(&rule);
}

// Does nothing while the event queue is locked, and holds a lock of its own until it returns, so a
// second OK arriving during accept is ignored.
void frmZDOColumnFormat::cmdOK_Click()
{
    if (m_queue->areEventsLocked())
        return;
    clsEventLock lock(m_queue);
    readColumnAttributesFromUI();
    if (m_caller)
        *m_caller = m_working;
    // Set before accept, so slots that run on the accepted or finished signal already see
    // getOkClicked return true.
    m_okClicked = true;
    accept();
}

void frmZDOColumnFormat::cmdCancel_Click() { reject(); }

void frmZDOColumnFormat::cmdHelp_Click()
{
    // The topic number is a property of the dialog; if it was not set, toInt gives 0.
    modHelp::showHelpTopic(property(modL10::kHelpContextProperty).toInt());
}
