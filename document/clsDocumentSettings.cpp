/*
 * Turns one document's settings into a tagged block and back, with separate readers for two older
 * layouts that first rename pound tags and then look up items by name. The ruler and grid objects
 * read and write their own items within the same text. Secrets pass through one digest step on the
 * way in, whether set by a caller or found enciphered in a file, and are afterwards only verified,
 * not recovered.
 */
#include "document/clsDocumentSettings.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOSecret.h"
#include "core/container/modPasswordDigest.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <limits>

namespace {

constexpr char16_t kPassword[] = u"PASSWORD";
constexpr char16_t kServerKey[] = u"ServerKey";
constexpr char16_t kPasswordDigest[] = u"PasswordDigest";
constexpr char16_t kServerKeyDigest[] = u"ServerKeyDigest";
constexpr char16_t kSignature[] = u"DocumentSignature";

// Leaves the output untouched when the number does not convert to 32 bits, so callers keep the
// value they had before the call.
bool toLong(double v, int32_t& out)
{
    const std::optional<int32_t> r = rt::toInt32(v);
    if (r)
        out = *r;
    return r.has_value();
}

// An empty secret stays empty instead of being digested, because an empty digest is how the rest
// of the class recognises that no secret is set.
QString digestOf(const QString& secret) { return secret.isEmpty() ? QString() : modPasswordDigest::makeDigest(secret); }

// The digest item when it holds a valid digest, else a digest of the
// enciphered item an older file holds.
QString readSecret(const QString& buffer, QStringView digestKey, QStringView legacyKey)
{
    const QString digest = modBufferIO::readText(buffer, digestKey);
    // A valid digest wins over the enciphered item; a missing or malformed one falls through to
    // it.
    if (modPasswordDigest::isValidDigest(digest))
        return digest;
    return digestOf(modBufferIO::readEncryptedText(buffer, legacyKey));
}

// Digests are salted, so two digests of one secret differ and cannot be compared as strings; the
// check has to go through verifyDigest.
bool verify(const QString& digest, const QString& secret)
{
    if (digest.isEmpty())
        return secret.isEmpty();
    return modPasswordDigest::verifyDigest(digest, secret);
}

} // namespace

// Both objects are created here and later only copied or read into, not replaced, so methods use
// them without null checks and holders of the shared pointers see every change.
clsDocumentSettings::clsDocumentSettings()
    : m_ruler(std::make_shared<clsRulerSettings>()), m_grid(std::make_shared<clsGridSettings>())
{
}

QString clsDocumentSettings::writeObject() const
{
    using namespace modBufferIO;
    QString s;
    s += writeValue(u"DisplayUnit", m_displayUnit);
    s += writeBoolean(u"LockObjects", m_lockObjects);
    s += m_ruler->writeObject() + QStringLiteral("\r\n");
    s += m_grid->writeObject() + QStringLiteral("\r\n");
    s += writeEncryptedText(kPassword, QString());
    s += writeEncryptedText(kServerKey, QString());
    if (!m_passwordDigest.isEmpty())
        s += writeText(kPasswordDigest, m_passwordDigest);
    if (!m_serverKeyDigest.isEmpty())
        s += writeText(kServerKeyDigest, m_serverKeyDigest);
    // An unsigned document gets no signature item at all, not an empty one.
    if (!m_signature.isEmpty())
        s += signatureItem(m_signature);
    s += QStringLiteral("\r\n");
    return writeElement(getSaveTag(), s);
}

bool clsDocumentSettings::readObject(const QString& buffer)
{
    using namespace modBufferIO;
    // An exception ends the reading early: members already read keep their new values, later ones
    // their old, and the result is still true.
    try {
        toLong(readValue(buffer, u"DisplayUnit"), m_displayUnit);
        m_lockObjects = readBoolean(buffer, u"LockObjects", false);
        m_ruler->readObject(buffer);
        m_grid->readObject(buffer);
        m_passwordDigest = readSecret(buffer, kPasswordDigest, kPassword);
        m_serverKeyDigest = readSecret(buffer, kServerKeyDigest, kServerKey);
        m_signature = modBufferIO::readText(buffer, kSignature);
    } catch (const std::exception&) {
    }
    rt::clearError();
    return true;
}

bool clsDocumentSettings::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsDocumentSettings*>(&other);
    if (!o)
        return false;
    if (o == this)
        return true;
    m_displayUnit = o->m_displayUnit;
    m_lockObjects = o->m_lockObjects;
    m_ruler->assignObject(*o->m_ruler);
    m_grid->assignObject(*o->m_grid);
    m_passwordDigest = o->m_passwordDigest;
    return true;
}

void clsDocumentSettings::readObjectVerR5(const QString& buffer)
{
    using namespace modBufferIO;
    QString t = convertPoundTags(buffer, u"PSDSM", u"ScaleMode");
    t = convertPoundTags(t, u"DLO", u"LockObjects");
    t = convertPoundTags(t, u"DRV", u"RulerVisibility");
    int32_t scale = 0;
    toLong(readValue(t, u"ScaleMode"), scale);
    m_lockObjects = readBoolean(t, u"LockObjects", false);
    // A missing or zero scale mode becomes unit 1, whereas readObject keeps a 0.
    m_displayUnit = scale == 0 ? 1 : scale;
    m_ruler->readObject(t);
    rt::clearError();
}

void clsDocumentSettings::readOldDOCSettings(const QString& buffer)
{
    using namespace modBufferIO;
    QString t = convertPoundTags(buffer, u"DOCSIZE", u"DocumentSize");
    t = convertPoundTags(t, u"DOCFrul", u"RulerVisibility");
    const QStringList parts = readText(t, u"DocumentSize").split(u'|');
    int32_t unit = 0;
    // The unit is the third field: "100|200|3" gives 3, while "100|200" has no third field, leaves
    // 0 and ends as unit 1.
    if (parts.size() > 2)
        toLong(rt::val(parts[2].trimmed()), unit);
    m_displayUnit = unit == 0 ? 1 : unit;
    m_ruler->readObject(t);
    rt::clearError();
}

void clsDocumentSettings::setRulerSettings(const clsRulerSettings* ruler)
{
    // A default-constructed object stands in for a null argument, so resetting is an ordinary copy
    // and the member's pointer stays the same.
    const clsRulerSettings fresh;
    m_ruler->assignObject(ruler ? *ruler : fresh);
}

void clsDocumentSettings::setGridSettings(const clsGridSettings* grid)
{
    const clsGridSettings fresh;
    m_grid->assignObject(grid ? *grid : fresh);
}

void clsDocumentSettings::setPassword(const QString& password) { m_passwordDigest = digestOf(password); }

bool clsDocumentSettings::verifyPassword(const QString& password) const { return verify(m_passwordDigest, password); }

QString clsDocumentSettings::signatureItem(const QString& signature)
{
    return modBufferIO::writeText(kSignature, signature);
}

void clsDocumentSettings::setServerKey(const QString& key) { m_serverKeyDigest = digestOf(key); }

bool clsDocumentSettings::verifyServerKey(const QString& key) const { return verify(m_serverKeyDigest, key); }
