#pragma once
// What a record search looks for: the text, the one column to look in
// (empty: every searchable column), how a field must hold the text (0 any
// part, 1 the whole field, 2 its start, 3 its end), whether case matters,
// and the direction (0 towards the end, 1 towards the start).
#include <QString>
#include <cstdint>

class clsZDOFindCriteria {
public:
    // The match mode starts as the current user's database option.
    clsZDOFindCriteria();

    void assignObject(const clsZDOFindCriteria* other);
    // Texts compared without regard to case; the column name exactly.
    bool isSameAs(const clsZDOFindCriteria* other) const;

    void setFindWhat(const QString& text) { m_findWhat = text; }
    QString getFindWhat() const { return m_findWhat; }
    void setLookIn(const QString& column) { m_lookIn = column; }
    QString getLookIn() const { return m_lookIn; }
    void setMatchCriteria(int32_t criteria) { m_matchCriteria = criteria; }
    int32_t getMatchCriteria() const { return m_matchCriteria; }
    void setMatchCase(bool on) { m_matchCase = on; }
    bool getMatchCase() const { return m_matchCase; }
    void setSearchDirection(int32_t direction) { m_direction = direction; }
    int32_t getSearchDirection() const { return m_direction; }

private:
    QString m_findWhat;
    QString m_lookIn;
    int32_t m_matchCriteria = 0;
    bool m_matchCase = false;
    int32_t m_direction = 0;
};
