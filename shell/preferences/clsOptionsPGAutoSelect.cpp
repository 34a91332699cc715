/*
 * Decides whether a scanned ID selects a group by comparing it, without regard to case, with a
 * stored value. The setters check a method and value as a pair before storing either, while
 * reading and copying store them unchecked. meetsAutoSelection therefore handles an invalid
 * pattern itself and remembers in m_invalidReported that it has told of it. Every change of the
 * method or value through these paths clears that flag.
 */
#include "shell/preferences/clsOptionsPGAutoSelect.h"

#include "core/taggedtext/modBufferIO.h"
#include "shell/preferences/modLikePattern.h"
#include "shell/preferences/modOptionsCommon.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

namespace {

// The runtime's "Invalid pattern string".
constexpr int32_t kInvalidPattern = 93;

// For the value "ab" this gives "ab*" for starts with, "*ab*" for contains and "*ab" for the
// ends-with pair, which takes the default branch. Callers pass pattern methods only.
QString patternFor(int32_t method, const QString& value)
{
    switch (method) {
    case clsOptionsPGAutoSelect::StartsWith:
    case clsOptionsPGAutoSelect::NotStartsWith:
        return value + u'*';
    case clsOptionsPGAutoSelect::Contains:
    case clsOptionsPGAutoSelect::NotContains:
        return u'*' + value + u'*';
    default:
        return u'*' + value;
    }
}

} // namespace

bool clsOptionsPGAutoSelect::isPatternMethod(int32_t method)
{
    return (method >= StartsWith && method <= EndsWith) || (method >= NotStartsWith && method <= NotEndsWith);
}

bool clsOptionsPGAutoSelect::isValidRule(int32_t method, const QString& value)
{
    // Checks the lower-case form because that is what meetsAutoSelection matches. A code that is
    // no pattern method passes with any value.
    return !isPatternMethod(method) || modLikePattern::isValidPattern(value.toLower());
}

void clsOptionsPGAutoSelect::reportInvalidPattern(const QString& location)
{
    rt::clearError();
    rt::raise(kInvalidPattern, QStringLiteral("Invalid pattern string"));
    modCLShare::reportError(location, kInvalidPattern);
}

bool clsOptionsPGAutoSelect::setCompareMethod(int32_t method)
{
    // The new method is tested against the value now held, so the order of the two setters
    // matters: text that suits Matches but is no valid pattern blocks a change to Contains until
    // the value is replaced.
    if (!isValidRule(method, m_compareValue)) {
        reportInvalidPattern(QStringLiteral("clsOptionsPGAutoSelect.setCompareMethod"));
        return false;
    }
    m_compareMethod = method;
    m_invalidReported = false;
    return true;
}

bool clsOptionsPGAutoSelect::setCompareValue(const QString& value)
{
    if (!isValidRule(m_compareMethod, value)) {
        reportInvalidPattern(QStringLiteral("clsOptionsPGAutoSelect.setCompareValue"));
        return false;
    }
    m_compareValue = value;
    m_invalidReported = false;
    return true;
}

bool clsOptionsPGAutoSelect::meetsAutoSelection(const QString& id) const
{
    // Without the blank test, an empty value under Contains would give "**" and fit every ID.
    // Trimming serves this test only; the comparison keeps outer spaces.
    if (!m_autoSelect || m_compareValue.trimmed().isEmpty() || id.trimmed().isEmpty())
        return false;
    const QString lowerId = id.toLower();
    const QString lowerValue = m_compareValue.toLower();
    switch (m_compareMethod) {
    case Matches:
        return lowerId == lowerValue;
    case NotMatches:
        return lowerId != lowerValue;
    default:
        break;
    }
    if (!isPatternMethod(m_compareMethod))
        return false;
    const std::optional<bool> found = modLikePattern::matches(lowerId, patternFor(m_compareMethod, lowerValue));
    if (!found) {
        // The flag is mutable so that this const method can limit the report to once per rule.
        if (!m_invalidReported) {
            m_invalidReported = true;
            reportInvalidPattern(QStringLiteral("clsOptionsPGAutoSelect.meetsAutoSelection"));
        }
        return false;
    }
    // Only pattern methods get here, so 19 and above means a negation. Method 20 with "AB" and ID
    // "xaby" finds "*ab*", and the answer is false.
    const bool negated = m_compareMethod >= NotStartsWith;
    return negated ? !*found : *found;
}

QString clsOptionsPGAutoSelect::writeObject() const
{
    QString c;
    c += modBufferIO::writeBoolean(u"AutoSelect", m_autoSelect);
    c += modBufferIO::writeValue(u"CompareMethod", m_compareMethod);
    c += modBufferIO::writeText(u"CompareValue", m_compareValue);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsOptionsPGAutoSelect::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    // Stored rules are taken as they are: refusing them here would lose
    // the group's setting; an invalid one is told at its first scan.
    m_autoSelect = modBufferIO::readBoolean(buffer, u"AutoSelect", false);
    if (const auto method = modOptionsCommon::readLong(buffer, u"CompareMethod", static_cast<int32_t>(Contains)))
        m_compareMethod = *method;
    m_compareValue = modBufferIO::readText(buffer, u"CompareValue");
    m_invalidReported = false;
    return true;
}

void clsOptionsPGAutoSelect::assignObject(const clsOptionsPGAutoSelect* other)
{
    if (!other)
        return;
    m_autoSelect = other->m_autoSelect;
    m_compareMethod = other->m_compareMethod;
    m_compareValue = other->m_compareValue;
    // The copy reports an invalid pattern for itself, even if the source already has.
    m_invalidReported = false;
}

bool clsOptionsPGAutoSelect::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsOptionsPGAutoSelect*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}
