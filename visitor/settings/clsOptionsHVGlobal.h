#pragma once
// The company-wide options of the visitor program, block "OptionsHVGlobal"
// of the company's settings record: the look of the card-swipe screen
// (background colour and picture, prompt, whether and where the picture
// shows) and the automatic deletion of old log entries (by age in days and
// by total number), which runs when the visitor main window closes.
#include "core/container/modPictureFile.h"
#include "core/taggedtext/infPersistent.h"
#include "core/taggedtext/modBufferIOPicture.h"

#include <QString>
#include <cstdint>

class clsOptionsHVGlobal : public infPersistent {
public:
    static constexpr int32_t kWhite = 0xFFFFFF;
    static constexpr int32_t kStretch = 0;
    static constexpr int32_t kBottomRight = 7;

    clsOptionsHVGlobal();

    QString className() const override { return QStringLiteral("clsOptionsHVGlobal"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsHVGlobal"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // The record refers to the picture it is given (nullptr: the built-in one).
    void setScanScreenGraphic(modPictureFile::Picture picture);
    modPictureFile::Picture getScanScreenGraphic() const { return m_graphic.get(); }
    void setBackgroundColor(int32_t v) { m_backgroundColor = v; }
    int32_t getBackgroundColor() const { return m_backgroundColor; }
    void setScanScreenText(const QString& v) { m_text = v; }
    // "Please swipe your card" while the stored text is empty.
    QString getScanScreenText() const;
    void setShowScanScreenGraphic(bool v) { m_showGraphic = v; }
    bool getShowScanScreenGraphic() const { return m_showGraphic; }
    void setScanScreenGraphicPosition(int32_t v) { m_position = v; }
    // The stored place, whatever the prompt: an empty prompt shows the
    // default text but never moves the picture the company placed.
    int32_t getScanScreenGraphicPosition() const { return m_position; }
    void setCullLogsByAge(bool v) { m_cullByAge = v; }
    bool getCullLogsByAge() const { return m_cullByAge; }
    void setCullLogsByTotalEntries(bool v) { m_cullByEntries = v; }
    bool getCullLogsByTotalEntries() const { return m_cullByEntries; }
    void setCullLogsMaxAge(int32_t days) { m_maxAge = days; }
    int32_t getCullLogsMaxAge() const { return m_maxAge; }
    void setCullLogsMaxEntries(int32_t entries) { m_maxEntries = entries; }
    int32_t getCullLogsMaxEntries() const { return m_maxEntries; }

private:
    clsDeferredPicture m_graphic;
    int32_t m_backgroundColor = kWhite;
    QString m_text = QStringLiteral("Please swipe your card");
    bool m_showGraphic = true;
    int32_t m_position = kBottomRight;
    bool m_cullByAge = false;
    bool m_cullByEntries = false;
    int32_t m_maxAge = 1000;
    int32_t m_maxEntries = 10000;
};
