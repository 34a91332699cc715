#pragma once
// The look of the visitor program's card-swipe screen (background picture
// and colour, prompt, whether the picture shows and keeps its aspect) and
// the cardholder group last chosen. Block "GeneralOptions" in two forms:
// the full form with the picture (writeObject/readObject) and the
// preferences form without it (writePreferences/readPreferences):
//   CurrentCardholderGroupID, [BackgroundScanImage], PreserveAspectRatio,
//   ScanScreenBackgroundColor, ScanScreenText, ShowScanScreenGraphic.
#include "core/taggedtext/infPersistent.h"
#include "core/container/modPictureFile.h"
#include "core/taggedtext/modBufferIOPicture.h"

#include <QString>
#include <cstdint>

class clsHalvernGeneralOptions : public infPersistent {
public:
    // The face colour of buttons and dialogs (system colour 15).
    static constexpr int32_t kSystemFaceColor = static_cast<int32_t>(0x8000000FU);

    clsHalvernGeneralOptions();

    QString className() const override { return QStringLiteral("clsHalvernGeneralOptions"); }
    QString getSaveTag() const override { return QStringLiteral("GeneralOptions"); }
    QString writeObject() const override;
    QString writePreferences() const;
    // An empty buffer changes nothing and gives false. A missing or
    // unreadable picture puts the built-in one in place.
    bool readObject(const QString& buffer) override;
    // As readObject, leaving the picture alone.
    bool readPreferences(const QString& buffer);
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing. The copy gets its own picture object.
    void assignObject(const clsHalvernGeneralOptions* other);

    void setCurrentCardholderGroupID(int32_t v) { m_currentCardholderGroupID = v; }
    int32_t getCurrentCardholderGroupID() const { return m_currentCardholderGroupID; }
    // Nothing puts the built-in picture in place.
    void setBackgroundScanImage(modPictureFile::Picture picture);
    modPictureFile::Picture getBackgroundScanImage() const { return m_backgroundScanImage.get(); }
    void setBackgroundColor(int32_t v) { m_backgroundColor = v; }
    int32_t getBackgroundColor() const { return m_backgroundColor; }
    void setScanScreenText(const QString& v) { m_scanScreenText = v; }
    // The prompt in the user's language while the stored text is empty.
    QString getScanScreenText() const;
    void setShowScanScreenGraphic(bool v) { m_showScanScreenGraphic = v; }
    bool getShowScanScreenGraphic() const { return m_showScanScreenGraphic; }
    void setPreserveAspectRatioForBGScanImage(bool v) { m_preserveAspectRatio = v; }
    bool getPreserveAspectRatioForBGScanImage() const { return m_preserveAspectRatio; }

    // The built-in scan-screen background; nullptr when it cannot be loaded.
    static modPictureFile::Picture getBuiltInScanImage();
    // Its picture block as a record stores it, made by the build; a null
    // text when the build made none or the picture file is not the one it
    // was made from (the picture is then encoded and packed).
    static QString getBuiltInScanBlock();

private:
    QString writeForm(bool withPicture) const;
    void readForm(const QString& buffer, bool withPicture);

    int32_t m_currentCardholderGroupID = 0;
    clsDeferredPicture m_backgroundScanImage;
    int32_t m_backgroundColor = kSystemFaceColor;
    QString m_scanScreenText = QStringLiteral("Please swipe your card");
    bool m_showScanScreenGraphic = true;
    bool m_preserveAspectRatio = true;
};
