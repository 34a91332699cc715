#pragma once
// The auto-selection rule of a cardholder group: whether a scanned ID picks
// the group, and by which comparison with CompareValue. Block
// "OptionsPGAutoSelect": AutoSelect, CompareMethod, CompareValue.
//
// Compare methods: 12 starts with, 13 contains, 14 ends with, 15 matches
// (equal), and 19 to 22 their negations; any other code never selects. For
// 12-14 and 19-21 the value is a wildcard pattern (modLikePattern). An
// invalid pattern is refused where it is entered (the setters answer false
// and report), so the rule cannot fail at every card scan.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>

class clsOptionsPGAutoSelect : public infPersistent {
public:
    enum CompareMethod : int32_t {
        StartsWith = 12,
        Contains = 13,
        EndsWith = 14,
        Matches = 15,
        NotStartsWith = 19,
        NotContains = 20,
        NotEndsWith = 21,
        NotMatches = 22,
    };

    QString className() const override { return QStringLiteral("clsOptionsPGAutoSelect"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsPGAutoSelect"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false. A missing
    // CompareMethod reads as 13 ("Contains"), the initial method.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsOptionsPGAutoSelect* other);

    void setAutoSelect(bool value) { m_autoSelect = value; }
    bool getAutoSelect() const { return m_autoSelect; }
    // Refused (false, reported) when the value is not a valid pattern for
    // the method.
    bool setCompareMethod(int32_t method);
    int32_t getCompareMethod() const { return m_compareMethod; }
    bool setCompareValue(const QString& value);
    QString getCompareValue() const { return m_compareValue; }

    static bool isPatternMethod(int32_t method);
    // Whether the value may be used with the method (any value for the
    // equality methods, a valid pattern for the others). Reports nothing.
    static bool isValidRule(int32_t method, const QString& value);

    // Whether the scanned ID selects the group. A rule stored before
    // patterns were checked and holding an invalid one never selects and
    // is reported once, not at every scan.
    bool meetsAutoSelection(const QString& id) const;

private:
    static void reportInvalidPattern(const QString& location);

    bool m_autoSelect = false;
    int32_t m_compareMethod = Contains;
    QString m_compareValue;
    mutable bool m_invalidReported = false;
};
