/*
 * Lets the user pick the resolution for saving a design as a picture and shows the resulting size
 * in pixels. Giving the dialog a document sets the range of the spin box from the page size, and
 * each change of the value recomputes both labels. The buttons record how the dialog ended, and
 * showSaveDPIDialog turns that into a resolution or a code for its caller.
 */
#include "designer/files/frmSaveDPI.h"

#include "core/helpers/modMeasurements.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "platform/runtime/rtVariant.h"
#include "shell/help/modHelp.h"
#include "shell/launch/modLaunch.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modApp.h"
#include "texts/modL10.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kMinimumResolution = 50;
constexpr int32_t kResolutionStep = 25;
constexpr double kLongerSidePixels = 4096.0;

} // namespace

frmSaveDPI::frmSaveDPI(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSaveDPI"));
    setWindowTitle(QStringLiteral("Save Options"));
    lblSaveMsg = modWindowKit::buddyLabel(this, "lblSaveMsg",
                           QStringLiteral("Please specify the resolution at which the document should be saved:"));
    lblSaveMsg->setWordWrap(true);
    lblSaveDPI = modWindowKit::buddyLabel(this, "lblSaveDPI", QStringLiteral("Image &Resolution"));
    jSpinTextDPI = new jSpinText(this);
    jSpinTextDPI->setObjectName(QStringLiteral("jSpinTextDPI"));
    lblSaveDPI->setBuddy(jSpinTextDPI);
    lblDPI = modWindowKit::buddyLabel(this, "lblDPI", QStringLiteral("dpi (dots per inch)"));

    auto* frame = new QGroupBox(QStringLiteral("Image Size"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* size = new QGridLayout(frame);
    size->addWidget(modWindowKit::buddyLabel(frame, "lblWidthCaption", QStringLiteral("Width:")), 0, 0);
    lblWidth = modWindowKit::buddyLabel(frame, "lblWidth", QStringLiteral("72"));
    lblWidth->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    size->addWidget(lblWidth, 0, 1);
    size->addWidget(modWindowKit::buddyLabel(frame, "lblPixels1", QStringLiteral("pixels")), 0, 2);
    size->addWidget(modWindowKit::buddyLabel(frame, "lblHeightCaption", QStringLiteral("Height:")), 1, 0);
    lblHeight = modWindowKit::buddyLabel(frame, "lblHeight", QStringLiteral("72"));
    lblHeight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    size->addWidget(lblHeight, 1, 1);
    size->addWidget(modWindowKit::buddyLabel(frame, "lblPixels2", QStringLiteral("pixels")), 1, 2);
    // The empty fourth column takes up the spare width, which keeps captions, numbers and units
    // close together.
    size->setColumnStretch(3, 1);

    clsDialogButtons kit(this, clsDialogButtons::Arrangement::Box);
    QDialogButtonBox* buttons = kit.translateCaptions().windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).box();
    connect(cmdOK, &QPushButton::clicked, this, &frmSaveDPI::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSaveDPI::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    // Connected before the range is first set, so the slot can run while there is no document yet;
    // refreshImageSize returns early in that case.
    connect(jSpinTextDPI, &jSpinText::valueChanged, this, &frmSaveDPI::refreshImageSize);

    auto* row = new QHBoxLayout;
    row->addWidget(lblSaveDPI);
    row->addWidget(jSpinTextDPI);
    row->addWidget(lblDPI);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSaveMsg);
    layout->addLayout(row);
    layout->addWidget(frame);
    layout->addWidget(buttons);
    // Runs once all labels and buttons exist, so that it finds their captions in place.
    modL10::localizeForm(this);
    // Until a design is given, the range is that of a one-inch square.
    initializeResolutionRange(1000, 1000);
}

// A page 3375 mils wide is 3.375 inches, and 4096 / 3.375 rounds to 1214 dpi. A side of 60 inches
// would give 68 and is raised to 72; a page without a size gets 72 too.
int32_t frmSaveDPI::maximumResolution(double widthMils, double heightMils)
{
    const double longer = modMeasurements::convertFromMils(std::max(widthMils, heightMils), 1);
    if (!(longer > 0))
        return 72;
    const double maximum = rt::roundHalfEven(kLongerSidePixels / longer);
    return std::max<int32_t>(static_cast<int32_t>(maximum), 72);
}

void frmSaveDPI::initializeResolutionRange(double widthMils, double heightMils)
{
    jSpinTextDPI->initializeValues(kMinimumResolution, maximumResolution(widthMils, heightMils), kResolutionStep,
                                   false);
    // The preferred resolution is set after the range, and again for each document, so a value
    // chosen before setDocument is replaced.
    jSpinTextDPI->setCurrentValue(modDefaults::getDefaultSaveAsDPI());
}

void frmSaveDPI::setDocument(std::shared_ptr<clsDocument> document)
{
    if (!document)
        return;
    // The dialog shares ownership, so the design stays alive while its size is shown. Without page
    // settings the earlier range remains.
    m_document = std::move(document);
    const auto page = m_document->getPageSettings();
    if (page)
        initializeResolutionRange(page->getDocumentWidth(), page->getDocumentHeight());
    // Called directly, so the labels fit the new page even if the spin box keeps its value and
    // reports no change.
    refreshImageSize();
}

void frmSaveDPI::refreshImageSize()
{
    if (!m_document)
        return;
    const auto page = m_document->getPageSettings();
    if (!page)
        return;
    const double dpi = jSpinTextDPI->getCurrentValue();
    const auto pixels = [dpi](double mils) {
        // Rounded to whole pixels, with halves going to the even number: 3375 mils at 300 dpi make
        // 1012.5, shown as 1012.
        return QString::number(static_cast<qint64>(rt::roundHalfEven(modMeasurements::convertFromMils(mils, 1) * dpi)));
    };
    lblWidth->setText(pixels(page->getDocumentWidth()));
    lblHeight->setText(pixels(page->getDocumentHeight()));
}

int32_t frmSaveDPI::getSaveDPI() const { return jSpinTextDPI->getCurrentValue(); }

void frmSaveDPI::savePreferences()
{
    // Without local preferences the choice is not kept, but the dialog still returns it.
    if (const auto local = modApp::getPrdLocal())
        local->setSaveAsDPI(getSaveDPI());
}

void frmSaveDPI::cmdOK_Click()
{
    // Set before the dialog closes, because showSaveDPIDialog reads it as soon as showModal
    // returns. A dialog closed without either button keeps the initial false and counts as
    // cancelled.
    m_exitStatus = true;
    savePreferences();
    accept();
}

// Leaves the stored resolution as it was; only Ok writes the preference.
void frmSaveDPI::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}

namespace modDialogs {

int32_t showSaveDPIDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    if (!document)
        return 0;
    // The -1 is handed over as the result for a failure, which keeps it apart from the 0 of a
    // cancelled dialog.
    return quietly(int32_t(-1), [&] {
        frmSaveDPI dialog(owner);
        dialog.setDocument(document);
        showModal(dialog);
        // The value is read from the spin box while the dialog still exists, as it is destroyed
        // when this block ends.
        return dialog.getExitStatus() ? dialog.getSaveDPI() : int32_t(0);
    });
}

} // namespace modDialogs
