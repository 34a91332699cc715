#pragma once
// Sorting a data session's records in a test as the Sort dialog sorts
// them: by columns, each with its order.
#include "data/filter/clsZDOSort.h"
#include "data/session/clsZDOSession.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <utility>

namespace sessionTest {

// Sorts the session's records by the columns, each with its order (1
// ascending, 2 descending), in place of any sort before, and reads them
// again.
inline void sortBy(clsZDOSession& s, const QList<std::pair<QString, int32_t>>& columns)
{
    clsZDOSelectStatement* st = s.getCommand()->getSelectStatement();
    st->getSelectSortChoice()->setSortChoice(1);
    auto* sort = dynamic_cast<clsZDOSort*>(st->getSelectSortChoice()->getSortObject());
    ASSERT_NE(sort, nullptr);
    sort->setSortOption(1);
    sort->getSortCriteriaList()->clearSortCriteriaList();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        clsZDOSortCriteria c;
        c.setColumnName(columns[i].first);
        c.setSortOrder(columns[i].second);
        c.setLogicalOperation(i + 1 < columns.size() ? 2 : 0);
        sort->getSortCriteriaList()->addSortCriteria(&c);
    }
    s.getCommand()->synchronize();
    ASSERT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
}

} // namespace sessionTest
