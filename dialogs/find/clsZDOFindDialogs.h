#pragma once
// The windows of a record search: "Specify Criteria" and the modal
// progress dialog of a search step. Installed by the program's root.
#include "data/filter/infZDOFindDialogs.h"

class clsZDOFindDialogs : public infZDOFindDialogs {
public:
    bool showFindCriteriaDialog(clsZDOFind& find) override;
    bool showFindCriteriaDialog(clsZDOFindCriteria& criteria, const QStringList& searchableColumns) override;
    void showProcessProgress(infZDOFindProcess& process, const QString& title, const QString& message,
                             const QString& progressCaption) override;
};
