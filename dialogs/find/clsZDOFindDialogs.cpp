#include "dialogs/find/clsZDOFindDialogs.h"

#include "data/filter/clsZDOFind.h"
#include "dialogs/find/frmZDOFindCriteria.h"
#include "dialogs/launcher/modDialogs.h"
#include "widgets/progress/frmProcessProgress.h"

#include <QApplication>
#include <QStringList>

bool clsZDOFindDialogs::showFindCriteriaDialog(clsZDOFind& find)
{
    frmZDOFindCriteria dialog(QApplication::activeWindow());
    if (!dialog.initializeUI(&find))
        return false;
    dialog.exec();
    if (!dialog.getExitStatus())
        return false;
    find.setFindCriteria(dialog.getFindCriteria());
    return true;
}

bool clsZDOFindDialogs::showFindCriteriaDialog(clsZDOFindCriteria& criteria, const QStringList& searchableColumns)
{
    frmZDOFindCriteria dialog(QApplication::activeWindow());
    if (!dialog.initializeUI(searchableColumns, criteria))
        return false;
    dialog.exec();
    if (!dialog.getExitStatus())
        return false;
    const clsZDOFindCriteria* chosen = dialog.getFindCriteria();
    criteria.setLookIn(chosen->getLookIn());
    criteria.setMatchCriteria(chosen->getMatchCriteria());
    criteria.setMatchCase(chosen->getMatchCase());
    return true;
}

void clsZDOFindDialogs::showProcessProgress(infZDOFindProcess& process, const QString& title, const QString& message,
                                            const QString& progressCaption)
{
    frmProcessProgress dialog(QApplication::activeWindow());
    QObject::connect(&dialog, &frmProcessProgress::startProcess, &dialog, [&] {
        process.startProcess();
        dialog.hideForm();
    });
    QObject::connect(&dialog, &frmProcessProgress::endProcess, &dialog, [&] { process.endProcess(); });
    modDialogs::showProcessProgressDialog(dialog, title, message, progressCaption);
}
