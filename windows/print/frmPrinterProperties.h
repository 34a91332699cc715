#pragma once
// The properties of a CUPS queue for this program's jobs: every option the
// queue offers with several values (paper size, source and type, sides,
// colour mode, quality, resolution, output tray, ...), each with its value
// for the next jobs and the queue's default beside it. OK gives the values
// to the printer object: the paper, source and type become its settings,
// the other options travel with every job this program sends to the queue
// from then on. Every value changed also becomes the queue's default in the
// scheduler, so it holds for later jobs of every program and for this
// program's later starts; a user the scheduler does not let change the
// queue keeps the choice for this run only, without a message.
#include "print/printers/clsPrinter.h"
#include "print/printers/modCups.h"

#include <QDialog>
#include <QList>

class QComboBox;

class frmPrinterProperties : public QDialog {
    Q_OBJECT
public:
    frmPrinterProperties(clsPrinter& printer, const QList<modCups::QueueOption>& options, QWidget* parent = nullptr);

    // Shows the dialog for the printer; true when the user confirmed. A
    // printer without options of its own (the PDF printer, a raw queue)
    // shows nothing and answers true, so the caller binds it again.
    static bool showFor(clsPrinter& printer, QWidget* parent);

public slots:
    void cmdOK_Click();
    void cmdDefaults_Click();

private:
    // The value the printer holds now for an option, as the job carries it.
    QString currentValue(const modCups::QueueOption& option) const;

    clsPrinter& m_printer;
    QList<modCups::QueueOption> m_options;
    QList<QComboBox*> m_boxes;
};
