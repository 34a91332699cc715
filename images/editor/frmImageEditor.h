#pragma once
// "Image Editor": prepares a picture before it goes into an image object or
// a record's image field. Exposure, brightness and contrast, a flip, a turn
// and an optional crop box; the result is shown beside the source on a
// reduced copy and computed at full size on Ok. The settings travel with
// the picture as its image attributes, and the last used ones are kept as
// the workstation's.
#include "core/collections/clsEventQueue.h"
#include "graphics/clsStdPicture.h"
#include "objects/images/clsImageAttributes.h"

#include <QDialog>
#include <QList>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class jCropPreview;
class jDimensions;
class jHyperLabel;
class jSpinText;

class frmImageEditor : public QDialog {
    Q_OBJECT
public:
    explicit frmImageEditor(QWidget* parent = nullptr);

    // An invalid picture is replaced by the sample picture, in the caller's
    // variable too. No attributes: the workstation's last ones, else the
    // defaults. The crop flag is the one given, whatever the settings say.
    void initializeDialog(PicturePtr& picture, bool enableCrop, const clsImageAttributes* attributes);
    bool getExitStatus() const { return m_exitStatus; }
    // Full size after Ok.
    PicturePtr getFinalImage() const { return m_final; }
    const clsImageAttributes& getImageAttributes() const { return m_attributes; }

    // Exposure slider value <-> gamma: e 0 is gamma 1.0, 50 is 2.0, and
    // every e up to -45 is 0.1.
    static double gammaForExposure(int32_t exposure);
    // The settings' enhancements, flip and turn applied to a picture (its
    // crop is the caller's). A null image when the adjustments fail; error
    // then says why when they cannot be made at all.
    static QImage processedImage(const QImage& working, const clsImageAttributes& settings,
                                 QString* error = nullptr);
    static int32_t exposureForGamma(double gamma);

    QLabel* picFinalPreview = nullptr;
    jCropPreview* picOriginalPreview = nullptr;
    QSlider* sldExposure = nullptr;
    QSlider* sldBrightness = nullptr;
    QSlider* sldContrast = nullptr;
    jSpinText* jstExposure = nullptr;
    jSpinText* jstBrightness = nullptr;
    jSpinText* jstContrast = nullptr;
    jHyperLabel* jHyperLabel_ResetAll = nullptr;
    QComboBox* cboFlip = nullptr;
    QComboBox* cboRotation = nullptr;
    QCheckBox* chkCropImage = nullptr;
    QCheckBox* chkAspect = nullptr;
    jDimensions* jDimensions1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    // Shown while Ok computes the full-size result.
    QLabel* lblStatus = nullptr;

    bool isApplying() const { return m_applying; }

signals:
    // The window shows the wait (or no longer does) while Ok computes the
    // full-size result.
    void applyingChanged(bool applying);

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void jHyperLabel_ResetAll_Click();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void writeAttributesToUI(const clsImageAttributes& attributes);
    void writeUIToAttributes(clsImageAttributes& attributes) const;
    // The picture enhancements start from: the crop (when on) of the
    // source, reduced to the preview's size unless it is for the result.
    void refreshWorkingImage(bool forFinal);
    void applyChangesToFinalImage();
    // The wait cursor, the status text and the controls held while Ok works.
    void setApplying(bool applying);
    void setCropBounds(const clsBoundingBox& box);
    void enableCropControls(bool enabled);
    void connectEnhancement(QSlider* slider, jSpinText* spin);
    bool locked() const { return m_queue->areEventsLocked(); }

    PicturePtr m_source;
    PicturePtr m_working;
    PicturePtr m_final;
    clsImageAttributes m_attributes;
    bool m_exitStatus = false;
    // The adjustments' failure has been shown (once per dialog, not at
    // every move of a slider).
    bool m_toneErrorShown = false;
    bool m_applying = false;
    QList<QWidget*> m_heldWhileApplying;
    std::shared_ptr<clsEventQueue> m_queue = std::make_shared<clsEventQueue>();
};
