#pragma once
// The condition filter dialog, which lives with the records windows above
// the widgets: the printability editor asks for it through this service to
// edit a print condition as a filter over the session's table.
#include <QString>

class QWidget;
class clsZDOCommand;
class clsZDOFilter;

class infConditionFilterDialog {
public:
    static constexpr const char* serviceName = "infConditionFilterDialog";
    virtual ~infConditionFilterDialog() = default;
    // True when the user accepted: the filter then holds the condition.
    virtual bool showConditionFilterDialog(clsZDOCommand* command, clsZDOFilter* filter, const QString& caption,
                                           QWidget* owner) = 0;
};
