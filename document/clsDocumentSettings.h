#pragma once
// Settings that belong to one document but not to its drawing (block
// "DocumentSettings"): the display unit, the object lock, the ruler and grid
// of the document window, the document password and the server key.
//
// The password and the server key are kept only as salted slow digests
// (modPasswordDigest), written under "PasswordDigest" and "ServerKeyDigest".
// The enciphered "PASSWORD" and "ServerKey" items of older files are still
// read (and turned into digests at once), and are written empty so the
// block keeps its layout without holding a recoverable secret.
#include "core/taggedtext/infPersistent.h"
#include "document/clsGridSettings.h"
#include "document/clsRulerSettings.h"

#include <cstdint>
#include <memory>

class clsDocumentSettings : public infPersistent {
public:
    clsDocumentSettings();

    QString className() const override { return QStringLiteral("clsDocumentSettings"); }
    QString getSaveTag() const override { return QStringLiteral("DocumentSettings"); }
    QString writeObject() const override;
    // The current layout; each item from its first occurrence anywhere in
    // the text. A missing display unit reads 0 (mils).
    bool readObject(const QString& buffer) override;
    // Copies unit, lock, ruler, grid and password; the server key stays.
    bool assignObject(const infPersistent& other) override;
    // The layout of release 5 (pound tags): unit, lock and ruler only.
    void readObjectVerR5(const QString& buffer);
    // The oldest layout: the unit from "DocumentSize" and the ruler only.
    void readOldDOCSettings(const QString& buffer);

    int32_t getDisplayUnit() const { return m_displayUnit; }
    void setDisplayUnit(int32_t unit) { m_displayUnit = unit; }
    bool getLockObjects() const { return m_lockObjects; }
    void setLockObjects(bool lock) { m_lockObjects = lock; }
    // Setters copy into the own objects; nullptr resets them to defaults.
    void setRulerSettings(const clsRulerSettings* ruler);
    std::shared_ptr<clsRulerSettings> getRulerSettings() const { return m_ruler; }
    void setGridSettings(const clsGridSettings* grid);
    std::shared_ptr<clsGridSettings> getGridSettings() const { return m_grid; }

    // An empty password removes it.
    void setPassword(const QString& password);
    bool hasPassword() const { return !m_passwordDigest.isEmpty(); }
    // True when the text is the password; without a password only the empty
    // text is.
    bool verifyPassword(const QString& password) const;
    // An empty key removes it.
    void setServerKey(const QString& key);
    bool hasServerKey() const { return !m_serverKeyDigest.isEmpty(); }
    bool verifyServerKey(const QString& key) const;
    // The document's signature: a keyed digest of the document's text as
    // written without it (written under "DocumentSignature"; empty when the
    // document is not signed). Like the server key it is not copied.
    void setSignature(const QString& signature) { m_signature = signature; }
    QString getSignature() const { return m_signature; }
    // The signature item exactly as the block writes it.
    static QString signatureItem(const QString& signature);

private:
    int32_t m_displayUnit = 1;
    bool m_lockObjects = false;
    std::shared_ptr<clsRulerSettings> m_ruler;
    std::shared_ptr<clsGridSettings> m_grid;
    QString m_passwordDigest;
    QString m_serverKeyDigest;
    QString m_signature;
};
