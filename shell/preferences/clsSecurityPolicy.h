#pragma once
// The company's document security policy: whether saved designs are signed
// with a key (and where the key comes from), and whether designs are
// overlaid with a translucent watermark picture whose background may be
// removed. Block "SecurityPolicy": SignWithServerKey, ServerKeySource,
// ServerKey, OverlayServerMark, ServerMark, ServerMarkOpacity and the nested
// "MaskProperties".
#include "core/taggedtext/infPersistent.h"
#include "core/container/modPictureFile.h"
#include "shell/preferences/clsMaskProperties.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsSecurityPolicy : public infPersistent {
public:
    // Key sources: the installation's key, or a phrase the user typed.
    static constexpr int32_t kKeyAutomatic = 0;
    static constexpr int32_t kKeyCustomPhrase = 1;

    QString className() const override { return QStringLiteral("clsSecurityPolicy"); }
    QString getSaveTag() const override { return QStringLiteral("SecurityPolicy"); }
    QString writeObject() const override;
    // Every key is read on its own with its default (a missing opacity gives
    // 10). A stored opacity outside 0 to 255 leaves the opacity as it was.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // The picture is shared, the mask properties copied; nothing given
    // changes nothing.
    void assignObject(const clsSecurityPolicy* other);

    void setSignWithServerKey(bool v) { m_signWithServerKey = v; }
    bool getSignWithServerKey() const { return m_signWithServerKey; }
    void setServerKeySource(int32_t v) { m_serverKeySource = v; }
    int32_t getServerKeySource() const { return m_serverKeySource; }
    void setServerKey(const QString& v) { m_serverKey = v; }
    QString getServerKey() const { return m_serverKey; }
    void setOverlayServerMark(bool v) { m_overlayServerMark = v; }
    bool getOverlayServerMark() const { return m_overlayServerMark; }
    // Keeps the given picture object.
    void setServerMark(const modPictureFile::Picture& v) { m_serverMark = v; }
    modPictureFile::Picture getServerMark() const { return m_serverMark; }
    // Clamped into 0 to 100.
    void setServerMarkOpacity(int32_t v);
    uint8_t getServerMarkOpacity() const { return m_serverMarkOpacity; }
    // The policy's own record: changes made through it change the policy.
    MaskPropertiesPtr getServerMarkMaskProperties() const { return m_maskProperties; }
    // Copies into the policy's own record; nothing given changes nothing.
    void setServerMarkMaskProperties(const clsMaskProperties* v) { m_maskProperties->assignObject(v); }

private:
    bool m_signWithServerKey = false;
    int32_t m_serverKeySource = kKeyAutomatic;
    QString m_serverKey;
    bool m_overlayServerMark = false;
    modPictureFile::Picture m_serverMark;
    uint8_t m_serverMarkOpacity = 10;
    MaskPropertiesPtr m_maskProperties = std::make_shared<clsMaskProperties>();
};

using SecurityPolicyPtr = std::shared_ptr<clsSecurityPolicy>;
