#include "widgets/controls/clsEntryBoxKeys.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>

void clsEntryBoxKeys::install(QCoreApplication* application)
{
    static const QString kName = QStringLiteral("clsEntryBoxKeys");
    if (!application || application->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new clsEntryBoxKeys(application);
    filter->setObjectName(kName);
    application->installEventFilter(filter);
}

bool clsEntryBoxKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    auto* box = qobject_cast<QAbstractSpinBox*>(watched);
    if (!box || box->isReadOnly())
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return false;
    // The box takes the focus first (its own handling places the cursor),
    // then what it shows is selected.
    box->event(event);
    if (auto* dates = qobject_cast<QDateTimeEdit*>(box)) {
        if (dates->sectionCount() > 0) {
            const int part = reason == Qt::BacktabFocusReason ? dates->sectionCount() - 1 : 0;
            dates->setCurrentSectionIndex(part);
            dates->setSelectedSection(dates->currentSection());
        }
    } else {
        box->selectAll();
    }
    return true;
}
