#pragma once
// The windows a record search shows, given by the dialog layer: the
// "Specify Criteria" dialog and the modal progress dialog of a search
// step. Reached through modServices; a search without them runs silently.
#include <QString>
#include <QStringList>

class clsZDOFind;
class clsZDOFindCriteria;

// The two events of the progress dialog, handled by the search.
class infZDOFindProcess {
public:
    virtual ~infZDOFindProcess() = default;
    // Raised once when the dialog first shows: the search step runs here.
    virtual void startProcess() = 0;
    // Raised once, on Cancel or when the dialog ends, whichever is first.
    virtual void endProcess() = 0;
};

class infZDOFindDialogs {
public:
    static constexpr const char* serviceName = "infZDOFindDialogs";
    virtual ~infZDOFindDialogs() = default;
    // Shows "Specify Criteria" on the find's criteria and recordset; on OK
    // gives the find the edited criteria and answers true.
    virtual bool showFindCriteriaDialog(clsZDOFind& find) = 0;
    // The same dialog for a search run by the database (a keyed table's
    // find box): the searchable columns are given, and on OK the criteria's
    // look in, match mode and match case become the ones chosen.
    virtual bool showFindCriteriaDialog(clsZDOFindCriteria& criteria, const QStringList& searchableColumns) = 0;
    // Shows the progress dialog modally with these texts; it raises the
    // process's events and closes when startProcess has returned.
    virtual void showProcessProgress(infZDOFindProcess& process, const QString& title, const QString& message,
                                     const QString& progressCaption) = 0;
};
