#pragma once
// A printer as the print layer drives it: a CUPS queue, or the PDF printer
// that always exists and writes its pages into a file. It holds the
// settings of the next job (paper number, bin, orientation, copies,
// duplex, print quality, media type) and, while a job runs, the job itself
// (a QPrinter and the draw target painting its pages). A queue's pages are
// drawn into a PDF file that is sent to the queue when the job ends, with
// the job's paper, tray, media type, copies and sides as options of that
// job: nothing here changes a queue's defaults or a system-wide default.
//
// Trays and media types are the queue's "media-source" and "media-type"
// values, numbered as documents store them (modMediaNumbersTable.h).
#include "print/printers/modCups.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>

class QPrinter;
class QTemporaryFile;
class clsDrawTarget;
namespace gdi {
class PdfPages;
}

class clsPrinter {
public:
    // The name under which the PDF printer is listed.
    static QString pdfPrinterName();

    // A CUPS queue of that name; the PDF printer for pdfPrinterName().
    explicit clsPrinter(const QString& deviceName);
    ~clsPrinter();
    clsPrinter(const clsPrinter&) = delete;
    clsPrinter& operator=(const clsPrinter&) = delete;

    bool isPdf() const { return m_pdf; }
    QString deviceName() const { return m_deviceName; }
    // "PDF" for the PDF printer, the queue's device address otherwise.
    QString port() const;
    // The make and model the queue's driver reports; empty when unknown.
    QString driverName() const;
    // The PDF printer always; a queue the scheduler lists.
    bool isAvailable() const;

    // The file the PDF printer writes; empty makes its job fail.
    QString outputFileName() const { return m_outputFile; }
    void setOutputFileName(const QString& path) { m_outputFile = path; }

    // Settings of the next job. Setters refuse what the printer does not
    // offer and answer whether the printer now holds the value.
    int16_t paperSize() const { return m_paperSize; }
    bool setPaperSize(int16_t paperNumber);
    int16_t paperBin() const { return m_paperBin; }
    bool setPaperBin(int16_t bin);
    int32_t orientation() const { return m_orientation; }
    bool setOrientation(int32_t orientation);
    int16_t copies() const { return m_copies; }
    // Clamped to 1 and the printer's largest copy count.
    void setCopies(int32_t copies);
    int32_t duplex() const { return m_duplex; }
    bool setDuplex(int32_t duplex);
    int16_t printQuality() const { return m_printQuality; }
    bool setPrintQuality(int16_t quality);
    int32_t mediaType() const { return m_mediaType; }
    bool setMediaType(int32_t mediaType);

    // The paper numbers the printer offers (those with a standard number),
    // with their names and sizes in mils; parallel lists.
    QList<int16_t> paperNumbers() const;
    QStringList paperNames() const;
    QList<QSizeF> paperSizes() const;
    // The trays and media types the printer offers, numbers and names in
    // parallel; empty for a printer that lists none (and the PDF printer).
    QList<int16_t> binNumbers() const;
    QStringList binNames() const;
    QList<int32_t> mediaTypeNumbers() const;
    QStringList mediaTypeNames() const;
    // The IPP keyword of a tray or media type number; empty when the
    // printer does not offer it.
    QString binKeyword(int16_t bin) const;
    QString mediaTypeKeyword(int32_t mediaType) const;
    // The values chosen for the queue's own options in its properties
    // (sides, colour mode, quality, resolution, output tray, ...; paper
    // size, source and type are the settings above). Every job of this
    // program to that queue carries them from then on; the queue's defaults
    // in the scheduler stay as they are.
    using OptionValues = QMap<QByteArray, QByteArray>;
    OptionValues chosenOptions() const { return m_chosenOptions; }
    void setChosenOptions(const OptionValues& values);
    // The options the next job carries to its queue.
    modCups::JobOptions jobOptions() const;
    // Why the last job failed, in the user's language; empty after a job
    // that went through.
    QString lastError() const { return m_lastError; }
    // The scheduler's id of the last job sent; 0 for none.
    int32_t lastJobId() const { return m_lastJobId; }

    // The largest copy count the printer makes itself, at least 1.
    int32_t maxCopies() const;
    // The printer's resolution in dots per inch; 0 when it reports none.
    int32_t resolution() const;
    // Unprintable margins (mils) of the current paper: left, top, right, bottom.
    QList<double> unprintableMargins() const;

    // Whether the PDF printer's next job writes its pages by the plain page
    // writer (gdi::PdfPages), for pages it draws whole, rather than by Qt's
    // PDF writer. The print engine decides it for each job from its design.
    bool plainPages() const { return m_plainPages; }
    void setPlainPages(bool plain) { m_plainPages = plain; }
    // Whether the open or last job wrote its pages by the plain page writer.
    bool wrotePlainPages() const { return m_wrotePlainPages; }

    // The job. startDoc opens the job on a page of the given size in mils
    // (the PDF printer's page is the document's; a queue's page is its
    // paper); the first page is open once it returns true.
    bool startDoc(const QString& title, double pageWidthMils, double pageHeightMils);
    bool isJobOpen() const { return m_target != nullptr; }
    // True from startDoc until the first page is taken by takeFirstPage.
    bool takeFirstPage()
    {
        const bool first = m_firstPagePending;
        m_firstPagePending = false;
        return first;
    }
    // Moves to a new page of the open job.
    bool newPage();
    // Ends the job and sends it (puts the PDF file in place at once):
    // finishDoc, then sendDoc.
    bool endDoc();
    // Ends the job's pages and checks its file whole, without sending it
    // yet: once it returns true, only the queue (or the PDF's folder) can
    // still refuse the job. False, the job dropped, when the file cannot be
    // finished; lastError says why.
    bool finishDoc();
    // Sends the finished job to its queue (puts the PDF file in place);
    // false, the job dropped, when that fails.
    bool sendDoc();
    // Drops the open job: nothing reaches the printer, and the PDF printer's
    // output file stays as it was.
    bool abortDoc();
    // The draw target of the open job's pages; nullptr without a job.
    std::shared_ptr<clsDrawTarget> target() const { return m_target; }
    // Pages started in the open or last job.
    int32_t pagesInJob() const { return m_pages; }
    // The file beside the output file that takes what goes with the cards
    // (their stripe commands). An open job writes it under a temporary name
    // that replaces the earlier one when the job ends, like the output
    // itself; a dropped job leaves the earlier file as it was.
    QString sideFileName() const { return m_target ? m_sidePartName : finishedSideFileName(); }
    QString finishedSideFileName() const { return m_outputFile + QStringLiteral(".stripe"); }
    // True the first time it is asked after startDoc: the first card of a
    // job starts the side file afresh, the later cards of the job add to it.
    bool startsSideFile()
    {
        const bool first = !m_sideFileStarted;
        m_sideFileStarted = true;
        return first;
    }

private:
    // The page size of the chosen paper number; invalid when the printer
    // does not offer it.
    QPageSize chosenPaper() const;
    void closeJob();
    void dropJob();
    // True where the queue prints what it is sent; else false with why in
    // the last error.
    bool queueTakesJobs();
    const modCups::Capabilities& capabilities() const;

    QString m_deviceName;
    bool m_pdf = false;
    QString m_outputFile;
    int16_t m_paperSize = 1;
    // The chosen paper where only the queue's driver names it (a number
    // from 256 on).
    QPageSize m_driverPaper;
    int16_t m_paperBin = 7;
    int32_t m_orientation = 1;
    int16_t m_copies = 1;
    int32_t m_duplex = 1;
    int16_t m_printQuality = 0;
    int32_t m_mediaType = 1;
    OptionValues m_chosenOptions;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<gdi::PdfPages> m_plainWriter;
    bool m_plainPages = false;
    bool m_wrotePlainPages = false;
    // The drawn pages of the open job: a queue's until they are sent, the
    // PDF printer's until they replace its output file.
    std::unique_ptr<QTemporaryFile> m_spoolFile;
    QString m_lastError;
    int32_t m_lastJobId = 0;
    mutable std::unique_ptr<modCups::Capabilities> m_capabilities;
    std::shared_ptr<clsDrawTarget> m_target;
    bool m_sideFileStarted = false;
    // The temporary name of the open job's side file, beside its pages.
    QString m_sidePartName;
    int32_t m_pages = 0;
    bool m_firstPagePending = false;
    // The open job's file is finished and waits to be sent.
    bool m_finished = false;
};

using PrinterPtr = std::shared_ptr<clsPrinter>;
