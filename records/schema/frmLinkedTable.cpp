#include "records/schema/frmLinkedTable.h"

#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordView.h"
#include "data/session/modZDOMisc.h"
#include "document/clsDocument.h"
#include "records/schema/jLinkedTable.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QPushButton>
#include <QVBoxLayout>

frmLinkedTable::frmLinkedTable(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLinkedTable"));
    setWindowTitle(QStringLiteral("Linked Table"));
    jLinkedTable1 = new jLinkedTable(this);
    jLinkedTable1->setObjectName(QStringLiteral("jLinkedTable1"));
    clsDialogButtons dialogButtons(this);
    dialogButtons.plainButtons();
    cmdOK = dialogButtons.ok(modCaptionsCommon::key::captionOkWithKey);
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    auto* row = dialogButtons.row();
    auto* top = new QVBoxLayout(this);
    top->addWidget(jLinkedTable1, 1);
    top->addLayout(row);
    connect(cmdOK, &QPushButton::clicked, this, &frmLinkedTable::cmdOK_Click);
    connect(jLinkedTable1, &jLinkedTable::dbChanged, this, [this] { m_databaseChanged = true; });
    modL10::localizeForm(this);
}

void frmLinkedTable::initializeLinkedTable(std::shared_ptr<clsDocument> document)
{
    if (!document || !document->getZDOSession())
        return;
    m_document = std::move(document);
    jLinkedTable1->initializeSourceTableUI(m_document, m_document->getZDOSession()->getCommand()->getLinkedTable(),
                                           false);
}

void frmLinkedTable::cmdOK_Click()
{
    clsZDOSession* session = m_document ? m_document->getZDOSession().get() : nullptr;
    if (!session || !jLinkedTable1->isValidLinkedTable(session))
        return;
    // The session's table as it is now: Database Schema may have moved it
    // when it dropped or renamed the table the dialog opened with.
    const QString present = session->getCommand()->getLinkedTable();
    if (!jLinkedTable1->checkForDocumentLinkedWithDB(present, m_document->isLinkedWithDB()))
        return;
    const QString chosen = jLinkedTable1->getLinkedTable();
    // A flat file is its own table, and a database without tables has
    // none to choose: the session keeps what it has.
    if (!chosen.isEmpty() && chosen.compare(present, Qt::CaseInsensitive) != 0) {
        // The design's columns as they are (captions, formats, places): the
        // try on the other table fits them to its columns.
        infZDORecordView* view = session->getRecordView();
        const QString columns = view ? view->writeObject() : QString();
        session->getCommand()->setLinkedTable(chosen);
        // A table whose records cannot be read (the design's filter names
        // a column it lacks) is told, and the design stays on its table
        // with its records, ticks and columns; the user may choose another.
        if (!modZDOMisc::synchronizeOrTell(session)) {
            session->getCommand()->setLinkedTable(present);
            session->synchronize(true);
            if (view && !columns.isEmpty())
                view->readObject(columns);
            return;
        }
        // The ticks name rows of the table they were made on: on another
        // table the same numbers are other records, never picked.
        if (const auto ticks = session->getPrintSelection())
            ticks->clear();
        m_linkedChanged = true;
    }
    accept();
}
