/*
 * Lets the user tone, flip, turn and crop a picture against a reduced copy, then repeats the same
 * computation at full size on Ok. A crop change first runs refreshWorkingImage, which cuts
 * m_source into m_working, and then applyChangesToFinalImage, which reads the controls and passes
 * m_working through processedImage; tone, flip and turn changes need just the second step. Code
 * that sets linked controls holds a clsEventLock on m_queue, which makes the locked() handlers
 * return early, and then starts the recomputation itself where one is needed. The crop box that
 * counts is the one in picOriginalPreview; jDimensions1 shows it as numbers and is brought into
 * step with it.
 */
#include "images/editor/frmImageEditor.h"

#include "core/collections/clsEventLock.h"
#include "graphics/modPictureBox.h"
#include "images/editor/jCropPreview.h"
#include "objects/images/modImageTone.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "shell/help/modHelp.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "widgets/controls/jDimensions.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The reduced copy the sliders work on while the dialog is open.
constexpr int kPreviewSize = 240;
// A crop box narrower or lower than this (mils) is refused.
constexpr int32_t kMinimumCrop = 25;

// Hands the same pointer back, so a control can be created, named and stored in its member in one
// expression.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

// A straight line through the slider's range: exposure 25 gives 75 * 2 / 100 = 1.5. The floor of
// 0.1 keeps gamma above zero, which exposure -50 would otherwise reach.
double frmImageEditor::gammaForExposure(int32_t exposure)
{
    const int32_t e = std::clamp(exposure, -50, 50);
    const double gamma = (e + 50) * 2.0 / 100.0;
    return gamma <= 0.1 ? 0.1 : gamma;
}

// Inverse of gammaForExposure: 1.5 gives 75 - 50 = 25. Rounding removes floating-point residue, so
// values from -45 up come back unchanged. Lower ones do not: -50 is stored as gamma 0.1 and
// returns as -45. The result is not clamped here.
int32_t frmImageEditor::exposureForGamma(double gamma)
{
    return int32_t(rt::roundHalfEven(gamma * 100.0 / 2.0 - 50.0));
}

frmImageEditor::frmImageEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImageEditor"));
    setWindowTitle(QStringLiteral("Image Editor"));
    auto* layout = new QHBoxLayout(this);

    auto* previews = new QVBoxLayout;
    previews->addWidget(named(new QLabel(QStringLiteral("Original Image"), this), "lblOriginalImage"));
    picOriginalPreview = new jCropPreview(this);
    previews->addWidget(picOriginalPreview, 1);
    previews->addWidget(named(new QLabel(QStringLiteral("Final Image"), this), "lblFinalImage"));
    picFinalPreview = named(new QLabel(this), "picFinalPreview");
    picFinalPreview->setMinimumSize(kPreviewSize, kPreviewSize);
    picFinalPreview->setAlignment(Qt::AlignCenter);
    picFinalPreview->setFrameShape(QFrame::StyledPanel);
    modL10::setDoNotTranslate(picFinalPreview);
    previews->addWidget(picFinalPreview, 1);
    layout->addLayout(previews, 1);

    auto* controls = new QVBoxLayout;
    auto* fraAdjust = named(new QGroupBox(QStringLiteral("Enhance Image"), this), "fraAdjust");
    auto* adjust = new QGridLayout(fraAdjust);
    // The pointers s and j are taken by reference, so each call fills the dialog's own members.
    const auto enhancement = [&](int row, const char* caption, const char* label, const char* slider,
                                 const char* spin, QSlider*& s, jSpinText*& j) {
        s = named(new QSlider(Qt::Horizontal, fraAdjust), slider);
        // The same limits are used by the clamps in gammaForExposure and writeUIToAttributes;
        // change them together.
        s->setRange(-50, 50);
        j = named(new jSpinText(fraAdjust), spin);
        j->initializeValues(-50, 50, 1, false);
        j->setCurrentValue(0);
        auto* l = named(new QLabel(QString::fromUtf8(caption), fraAdjust), label);
        l->setBuddy(s);
        adjust->addWidget(l, row, 0);
        adjust->addWidget(s, row, 1);
        adjust->addWidget(j, row, 2);
        // Connected after the start values are set. Each handler leads to
        // applyChangesToFinalImage, which reads all three sliders, and the later ones do not exist
        // yet while the first rows are built.
        connectEnhancement(s, j);
    };
    enhancement(0, "&Exposure", "lblExposure", "sldExposure", "jstExposure", sldExposure, jstExposure);
    enhancement(1, "&Brightness", "lblBrightness", "sldBrightness", "jstBrightness", sldBrightness, jstBrightness);
    enhancement(2, "Co&ntrast", "lblContrast", "sldContrast", "jstContrast", sldContrast, jstContrast);
    jHyperLabel_ResetAll = named(new jHyperLabel(fraAdjust), "jHyperLabel_ResetAll");
    jHyperLabel_ResetAll->setKvqText(QStringLiteral("&Reset All"));
    adjust->addWidget(jHyperLabel_ResetAll, 3, 2);
    controls->addWidget(fraAdjust);

    auto* fraTransform = named(new QGroupBox(QStringLiteral("Transform Image"), this), "fraTransform");
    auto* transform = new QGridLayout(fraTransform);
    cboFlip = named(new QComboBox(fraTransform), "cboFlip");
    // The position in this list is the flip code kept in the settings: 1 horizontal, 2 vertical, 3
    // both, as processedImage reads it. Reordering the entries would change the meaning of stored
    // settings.
    cboFlip->addItems({QStringLiteral("No"), QStringLiteral("Flip Horizontal"), QStringLiteral("Flip Vertical"),
                       QStringLiteral("Flip Both")});
    cboRotation = named(new QComboBox(fraTransform), "cboRotation");
    // The angle travels as item data, so the settings are matched and read by number and not by
    // list position or text.
    for (int angle : {0, 90, 180, 270})
        cboRotation->addItem(QString::number(angle), angle);
    modL10::setDoNotTranslate(cboRotation);
    auto* lblFlip = named(new QLabel(QStringLiteral("&Flip"), fraTransform), "lblFlip");
    lblFlip->setBuddy(cboFlip);
    auto* lblRotation = named(new QLabel(QStringLiteral("R&otate"), fraTransform), "lblRotation");
    lblRotation->setBuddy(cboRotation);
    transform->addWidget(lblFlip, 0, 0);
    transform->addWidget(cboFlip, 0, 1);
    transform->addWidget(lblRotation, 1, 0);
    transform->addWidget(cboRotation, 1, 1);
    controls->addWidget(fraTransform);

    auto* fraCrop = named(new QGroupBox(QStringLiteral("Crop"), this), "fraCrop");
    auto* crop = new QVBoxLayout(fraCrop);
    chkCropImage = named(new QCheckBox(QStringLiteral("&Crop Image"), fraCrop), "chkCropImage");
    chkAspect = named(new QCheckBox(QStringLiteral("Loc&k width-to-height ratio of crop box"), fraCrop), "chkAspect");
    jDimensions1 = named(new jDimensions(fraCrop), "jDimensions1");
    // chkAspect stands in for the control's own lock box. The hidden state still counts, because
    // setCropBounds reads it from jDimensions1, so both must be changed together.
    jDimensions1->setLockWHVisible(false);
    jDimensions1->setLockWHChecked(true);
    crop->addWidget(chkCropImage);
    crop->addWidget(chkAspect);
    crop->addWidget(jDimensions1);
    controls->addWidget(fraCrop);
    controls->addStretch(1);

    // Its place is kept while it is hidden, so the window does not change
    // its size when Ok shows it.
    lblStatus = named(new QLabel(modL10::tr(QStringLiteral("Applying the changes to the picture...")), this),
                      "lblStatus");
    lblStatus->setWordWrap(true);
    modL10::setDoNotTranslate(lblStatus);
    QSizePolicy keptPlace = lblStatus->sizePolicy();
    keptPlace.setRetainSizeWhenHidden(true);
    lblStatus->setSizePolicy(keptPlace);
    lblStatus->setVisible(false);
    controls->addWidget(lblStatus);
    QHBoxLayout* buttons =
        clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    controls->addLayout(buttons);
    // The group boxes are listed, not the controls in them. Qt keeps a child's own disabled state,
    // so chkAspect and jDimensions1 stay disabled after the wait if cropping is off.
    m_heldWhileApplying = {picOriginalPreview, fraAdjust, fraTransform, fraCrop, cmdOK, cmdCancel, cmdHelp};
    layout->addLayout(controls);

    // Connected after the list was filled: adding the first item moves the index from -1 to 0,
    // which would otherwise ask for a preview during construction.
    connect(cboFlip, &QComboBox::currentIndexChanged, this, [this] {
        if (!locked())
            applyChangesToFinalImage();
    });
    connect(cboRotation, &QComboBox::currentIndexChanged, this, [this] {
        if (!locked())
            applyChangesToFinalImage();
    });
    connect(jHyperLabel_ResetAll, &jHyperLabel::labelClicked, this, &frmImageEditor::jHyperLabel_ResetAll_Click);
    connect(chkCropImage, &QCheckBox::toggled, this, [this](bool on) {
        if (locked())
            return;
        // Order matters: the crop controls are brought into step first, then the working copy is
        // cut anew, and the preview is computed from that copy last.
        enableCropControls(on);
        refreshWorkingImage(false);
        applyChangesToFinalImage();
    });
    connect(chkAspect, &QCheckBox::toggled, this, [this](bool on) {
        if (locked())
            return;
        // Nothing is recomputed here. The setting goes to both controls that hold the box, and
        // setCropBounds applies it at the next change.
        jDimensions1->setLockWHChecked(on);
        picOriginalPreview->setLockRatio(on);
    });
    // The comparison drops echoes: values that already match the box in the preview need no new
    // cut and no new preview.
    connect(jDimensions1, &jDimensions::valuesChanged, this, [this](clsBoundingBox& bounds) {
        if (!locked() && !bounds.isSameAs(&picOriginalPreview->cropBounds()))
            setCropBounds(bounds);
    });
    connect(picOriginalPreview, &jCropPreview::cropDragged, this, [this](const clsBoundingBox& box) {
        if (chkCropImage->isChecked())
            setCropBounds(box);
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmImageEditor::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmImageEditor::cmdCancel_Click);
    // The help topic is read at the click, so a property set on the dialog after construction
    // still counts.
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(property(modL10::kHelpContextProperty).toInt()); });

    enableCropControls(false);
    jHyperLabel_ResetAll->setVisible(false);
    // Runs last, when all the controls and their captions exist.
    modL10::localizeForm(this);
}

// Keeps a slider and its number box in step, whichever of them the user moves, and refreshes the
// preview.
void frmImageEditor::connectEnhancement(QSlider* slider, jSpinText* spin)
{
    connect(slider, &QSlider::valueChanged, this, [this, spin](int value) {
        if (locked())
            return;
        spin->setCurrentValue(value);
        applyChangesToFinalImage();
    });
    connect(spin, &jSpinText::valueChanged, this, [this, slider, spin] {
        if (locked())
            return;
        // Without the lock the slider's handler would write the value back into the number box and
        // compute the preview a second time.
        clsEventLock lock(m_queue);
        slider->setValue(spin->getCurrentValue());
        lock.unlockEvents();
        applyChangesToFinalImage();
    });
}

void frmImageEditor::initializeDialog(PicturePtr& picture, bool enableCrop, const clsImageAttributes* attributes)
{
    if (!modPictureBox::isValidPicture(picture)) {
        const auto sample = modDefaults::getSamplePicture();
        QImage blank(QSize(100, 100), QImage::Format_RGB32);
        blank.fill(Qt::white);
        // With no sample picture to be had, a white square of 100 by 100 pixels is used, so the
        // dialog has something to work on.
        picture = makePicture(sample ? *sample : blank);
    }
    m_source = picture;
    // Must come before writeAttributesToUI, which limits the stored crop box to the bounds of the
    // picture set here.
    picOriginalPreview->setPicture(m_source);
    if (attributes) {
        m_attributes = *attributes;
    } else if (const auto last = clsImageAttributes::ofWorkstation()) {
        m_attributes = *last;
    }
    // Set after the copies above, which would overwrite the flag.
    m_attributes.setCropEnabled(enableCrop);
    writeAttributesToUI(m_attributes);
}

// Fills the controls under one lock, so that a single preview is computed at the end and not one
// for each control with half of the settings in place.
void frmImageEditor::writeAttributesToUI(const clsImageAttributes& attributes)
{
    {
        clsEventLock lock(m_queue);
        jDimensions1->setMeasuringUnit(attributes.getMeasuringUnit());
        chkAspect->setChecked(attributes.getMaintainAspectRatio());
        jDimensions1->setLockWHChecked(attributes.getMaintainAspectRatio());
        picOriginalPreview->setLockRatio(attributes.getMaintainAspectRatio());
        const clsBoundingBox limit = picOriginalPreview->pictureBounds();
        const clsBoundingBox& stored = attributes.getCropBounds();
        // A box of no size (settings that never held one) stays as it is:
        // limiting it would turn its edges over into a box of two mils.
        const bool empty = stored.getWidth() <= 0 || stored.getHeight() <= 0;
        const auto box = empty ? nullptr : stored.getBoundsConstrainedToBox(&limit, attributes.getMaintainAspectRatio());
        picOriginalPreview->setCropBounds(box ? *box : stored);
        chkCropImage->setChecked(attributes.getCropEnabled());
        // A flip code outside 0 to 3 falls back to "No".
        cboFlip->setCurrentIndex(attributes.getFlip() >= 0 && attributes.getFlip() < 4 ? attributes.getFlip() : 0);
        // findData gives -1 for an angle that is not in the list, such as 45; the next line turns
        // that into entry 0, no rotation.
        const int rotation = cboRotation->findData(attributes.getAngle());
        cboRotation->setCurrentIndex(rotation > 0 ? rotation : 0);
        sldBrightness->setValue(attributes.getBrightness());
        jstBrightness->setCurrentValue(attributes.getBrightness());
        sldContrast->setValue(attributes.getContrast());
        jstContrast->setCurrentValue(attributes.getContrast());
        // The settings keep exposure as a gamma, while the slider and number box work from -50 to
        // 50.
        const int32_t exposure = exposureForGamma(attributes.getExposure());
        sldExposure->setValue(exposure);
        jstExposure->setCurrentValue(exposure);
    }
    // The check box's handler was locked out above, so its three steps are done here by hand, in
    // the same order.
    enableCropControls(chkCropImage->isChecked());
    refreshWorkingImage(false);
    applyChangesToFinalImage();
}

void frmImageEditor::writeUIToAttributes(clsImageAttributes& attributes) const
{
    attributes.setMeasuringUnit(jDimensions1->getMeasuringUnit());
    attributes.setMaintainAspectRatio(chkAspect->isChecked());
    attributes.setCropEnabled(chkCropImage->isChecked());
    // Read from the preview and not from jDimensions1, which is not given the box while the
    // settings are loaded with cropping off.
    const clsBoundingBox crop = picOriginalPreview->cropBounds();
    attributes.setCropBounds(&crop);
    // A combo box with nothing selected reports -1, which is stored as 0, no flip.
    attributes.setFlip(std::max(0, cboFlip->currentIndex()));
    attributes.setAngle(cboRotation->currentIndex() >= 0 ? cboRotation->currentData().toInt() : 0);
    attributes.setBrightness(std::clamp(sldBrightness->value(), -50, 50));
    attributes.setContrast(std::clamp(sldContrast->value(), -50, 50));
    attributes.setExposure(gammaForExposure(sldExposure->value()));
}

// Starts from m_source each time, so changing the crop box repeatedly never cuts an already cut
// picture. The tone settings play no part here.
void frmImageEditor::refreshWorkingImage(bool forFinal)
{
    if (!modPictureBox::isValidPicture(m_source)) {
        m_working.reset();
        return;
    }
    QImage working = m_source->image();
    // The size checks also guard the divisions below against a picture that reports no size in
    // mils.
    if (chkCropImage->isChecked() && m_source->widthMils() > 0 && m_source->heightMils() > 0) {
        // The box is in mils of the source picture; cut at whole pixels.
        const clsBoundingBox& box = picOriginalPreview->cropBounds();
        // Pixels per mil, for each axis on its own. A picture 4000 pixels and 2000 mils wide gives
        // 2, so a box at X 250 with width 500 is cut from pixel 500, 1000 pixels wide.
        const double sx = working.width() / m_source->widthMils();
        const double sy = working.height() / m_source->heightMils();
        const QRect pixels = QRect(int(std::lround(box.getX() * sx)), int(std::lround(box.getY() * sy)),
                                   int(std::lround(box.getWidth() * sx)), int(std::lround(box.getHeight() * sy)))
                                 .intersected(working.rect());
        // A box with no size, or one wholly outside the picture, leaves the picture uncropped
        // instead of producing an empty one.
        if (!pixels.isEmpty())
            working = working.copy(pixels);
    }
    // Shrinks but never enlarges: 1200 by 800 becomes 240 by 160, while 100 by 80 stays as it is.
    if (!forFinal && (working.width() > kPreviewSize || working.height() > kPreviewSize))
        working = working.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_working = makePicture(working, m_source->dpiX(), m_source->dpiY());
}

// Uses its arguments and no state of the dialog, which is what lets cmdOK_Click run it on a worker
// thread while the preview calls it directly.
QImage frmImageEditor::processedImage(const QImage& working, const clsImageAttributes& settings, QString* error)
{
    // Brightness, contrast and gamma, then the flip and the turn, each exact
    // at the picture's own pixels.
    const auto toned = modImageTone::adjust(working, settings.getBrightness(), settings.getContrast(),
                                            settings.getExposure(), error);
    if (!toned)
        return {};
    QImage result = *toned;
    // The flip must stay ahead of the turn: with a quarter turn, swapping the two gives a
    // different picture.
    const int32_t flip = settings.getFlip();
    // The arguments are horizontal and vertical: code 1 gives (true, false), 2 gives (false, true)
    // and 3 gives (true, true). Other codes leave the picture alone.
    if (flip >= 1 && flip <= 3)
        result = result.mirrored(flip != 2, flip != 1);
    const int32_t turns = modImageTone::quadrantIndex(settings.getAngle());
    if (turns != 0) {
        // Counter-clockwise, as the image objects turn.
        QTransform t;
        // In image coordinates, where y grows downward, QTransform turns clockwise for positive
        // angles, hence the minus sign. One turn makes a picture of 1200 by 800 one of 800 by
        // 1200.
        t.rotate(-90.0 * turns);
        result = result.transformed(t);
    }
    return result;
}

void frmImageEditor::applyChangesToFinalImage()
{
    // Comparing with exactly 1.0 works because exposure 0 gives 50 * 2.0 / 100.0, which has no
    // rounding error.
    const bool neutral = sldBrightness->value() == 0 && sldContrast->value() == 0
        && gammaForExposure(sldExposure->value()) == 1.0;
    jHyperLabel_ResetAll->setVisible(!neutral);
    if (!modPictureBox::isValidPicture(m_working))
        return;
    clsImageAttributes settings;
    writeUIToAttributes(settings);
    QString error;
    const QImage result = processedImage(m_working->image(), settings, &error);
    // On failure the last good preview and m_final stay as they were.
    if (result.isNull()) {
        if (!error.isEmpty() && !m_toneErrorShown) {
            m_toneErrorShown = true;
            modCLShare::handleError(QStringLiteral("frmImageEditor.applyChangesToFinalImage"),
                                    rt::errInvalidPropertyValue, error);
        }
        return;
    }
    // This is the result of the working copy, normally the reduced one; cmdOK_Click replaces it
    // with the full-size picture.
    m_final = makePicture(result, m_source->dpiX(), m_source->dpiY());
    picFinalPreview->setPixmap(QPixmap::fromImage(
        result.width() > kPreviewSize || result.height() > kPreviewSize
            ? result.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : result));
}

// Both ways of changing the box, typed numbers and dragging, end here, so the minimum size and the
// limit to the picture hold for either.
void frmImageEditor::setCropBounds(const clsBoundingBox& box)
{
    if (box.getWidth() < kMinimumCrop || box.getHeight() < kMinimumCrop) {
        // The refused numbers are replaced by the box still in force: a typed width of 20 mils
        // jumps back to the former width. The lock keeps this write from coming back as a new
        // change.
        clsEventLock lock(m_queue);
        jDimensions1->setValues(jDimensions1->getMeasuringUnit(), &picOriginalPreview->cropBounds());
        return;
    }
    const clsBoundingBox limit = picOriginalPreview->pictureBounds();
    const auto limited = box.getBoundsConstrainedToBox(&limit, jDimensions1->getLockWHChecked());
    picOriginalPreview->setCropBounds(limited ? *limited : box);
    // The limit may have altered the box, so the numbers are corrected to what was really set,
    // again without raising a further change.
    if (!jDimensions1->getBounds().isSameAs(&picOriginalPreview->cropBounds())) {
        clsEventLock lock(m_queue);
        jDimensions1->setValues(jDimensions1->getMeasuringUnit(), &picOriginalPreview->cropBounds());
    }
    if (chkCropImage->isChecked()) {
        refreshWorkingImage(false);
        applyChangesToFinalImage();
    }
}

void frmImageEditor::enableCropControls(bool enabled)
{
    chkAspect->setEnabled(enabled);
    jDimensions1->setEnabled(enabled);
    picOriginalPreview->setCropShown(enabled);
    // The box may have been set in the preview alone, as writeAttributesToUI does, so the numbers
    // catch up when cropping is switched on.
    if (enabled && !jDimensions1->getBounds().isSameAs(&picOriginalPreview->cropBounds())) {
        clsEventLock lock(m_queue);
        jDimensions1->setValues(jDimensions1->getMeasuringUnit(), &picOriginalPreview->cropBounds());
    }
}

// Resets exposure, brightness and contrast only; flip, turn and crop stay. Sliders and number
// boxes are each set because their handlers, which normally copy the value across, are locked out.
// The closing call also hides the link again.
void frmImageEditor::jHyperLabel_ResetAll_Click()
{
    {
        clsEventLock lock(m_queue);
        for (QSlider* s : {sldExposure, sldBrightness, sldContrast})
            s->setValue(0);
        for (jSpinText* j : {jstExposure, jstBrightness, jstContrast})
            j->setCurrentValue(0);
    }
    applyChangesToFinalImage();
}

void frmImageEditor::cmdOK_Click()
{
    // The event loop below keeps delivering events, so this slot could be entered again while a
    // result is being computed.
    if (m_applying)
        return;
    refreshWorkingImage(true);
    if (!modPictureBox::isValidPicture(m_working))
        return;
    clsImageAttributes settings;
    writeUIToAttributes(settings);
    // At full size the adjustments take a while on a camera's photograph:
    // the window says so at once and keeps painting while a worker thread
    // computes the result. Its controls are held meanwhile and Esc waits, so
    // a key pressed then does nothing (kept back instead, it would reach the
    // window below once this one closed).
    setApplying(true);
    // The worker captures these locals by reference. They outlive it because this method does not
    // go on until the thread has ended.
    const QImage working = m_working->image();
    QImage result;
    QString error;
    QEventLoop wait;
    const std::unique_ptr<QThread> worker(
        QThread::create([&] { result = processedImage(working, settings, &error); }));
    // The loop lives in the window's thread and the signal comes from the worker, so the quit is
    // queued. A worker that finishes before exec starts still ends the loop.
    connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit);
    worker->start();
    wait.exec();
    // finished is emitted shortly before the thread has really stopped, and a QThread must not be
    // destroyed while it runs.
    worker->wait();
    setApplying(false);
    if (result.isNull()) {
        // Nothing is handed back for a result that could not be made; the
        // user can change the settings or cancel.
        modCLShare::handleError(QStringLiteral("frmImageEditor.applyChangesToFinalImage"),
                                rt::errInvalidPropertyValue, error);
        // m_working still holds the full-size cut; without this, each further slider move would be
        // computed on it in the window's own thread.
        refreshWorkingImage(false);
        // Disabling the button for the wait took the keyboard focus away from it.
        cmdOK->setFocus();
        return;
    }
    m_final = makePicture(result, m_source->dpiX(), m_source->dpiY());
    m_exitStatus = true;
    // Written only after success, so until then getImageAttributes gives the settings the dialog
    // was opened with.
    writeUIToAttributes(m_attributes);
    if (const auto local = modApp::getPrdLocal())
        local->setImageAttributes(&m_attributes);
    accept();
}

void frmImageEditor::setApplying(bool applying)
{
    // Override cursors stack in Qt, so each one set needs exactly one restore. Ignoring a repeated
    // state keeps the two paired.
    if (applying == m_applying)
        return;
    m_applying = applying;
    for (QWidget* w : m_heldWhileApplying)
        w->setEnabled(!applying);
    if (applying)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    lblStatus->setVisible(applying);
    // Emitted last, when controls, cursor and status text already show the new state.
    emit applyingChanged(applying);
}

void frmImageEditor::reject()
{
    // Esc or the title bar's close button while Ok works waits for it.
    if (!m_applying)
        QDialog::reject();
}

void frmImageEditor::closeEvent(QCloseEvent* event)
{
    // Refuses a close request from code as well, so the window outlasts the computation that
    // cmdOK_Click is waiting for.
    if (m_applying) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// m_final may still hold a reduced preview after a cancel, so callers must go by getExitStatus and
// not by whether there is a final image.
void frmImageEditor::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}
