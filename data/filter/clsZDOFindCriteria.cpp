#include "data/filter/clsZDOFindCriteria.h"

#include "shell/preferences/modDefaults.h"

clsZDOFindCriteria::clsZDOFindCriteria() : m_matchCriteria(modDefaults::getDefaultMatchCriteria()) {}

void clsZDOFindCriteria::assignObject(const clsZDOFindCriteria* other)
{
    if (!other)
        return;
    m_findWhat = other->m_findWhat;
    m_lookIn = other->m_lookIn;
    m_matchCriteria = other->m_matchCriteria;
    m_matchCase = other->m_matchCase;
    m_direction = other->m_direction;
}

bool clsZDOFindCriteria::isSameAs(const clsZDOFindCriteria* other) const
{
    return other && m_findWhat.compare(other->m_findWhat, Qt::CaseInsensitive) == 0 && m_lookIn == other->m_lookIn
        && m_matchCriteria == other->m_matchCriteria && m_matchCase == other->m_matchCase
        && m_direction == other->m_direction;
}
