#pragma once
// Turns a card or label document into printed pages or a preview picture.
// A caller makes an engine for one task and drops it afterwards: the job's
// state lives in one draw context the engine makes for the call (its print
// context holds the counters and the controller). Pages are walked cell by
// cell; each cell moves the records to its record, polls the progress
// window, places the label by row, column, margins and calibration, draws
// it in two print-panel passes (or paints the card picture when printing
// as graphics) and draws the crop marks.
//
// Outcomes: a finished job; a job stopped by the user, which ends normally
// with the labels drawn so far; a cancelled job, which is dropped; a failed
// job, dropped and reported. A record's auto-update fields are written only
// once the printer accepted the document holding its label (the job's one
// document, or the page's own when each page is spooled), and never for a
// dropped one. The job's serial numbers are taken in the design's file
// before its first label (clsSerialReservation), so jobs printing one
// design at the same time never print the same number: a job waits for
// another's hold on them a bounded time (the progress window's Cancel
// ends the wait), then fails naming the lock file. A job the printer
// fails says why.
#include "document/clsCollLayers.h"
#include "graphics/clsDrawContext.h"
#include "print/engine/clsPaperMetrics.h"
#include "print/engine/clsPrintedRecords.h"
#include "print/engine/clsSerialReservation.h"
#include "print/printers/modPrintSide.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class clsUpdateArea;
class clsDocument;
class clsDrawTarget;
class clsPrintController;
class clsZDORecordset;
class infPrintProgress;
class clsPrintJobState;

class clsPrintEngine {
public:
    enum class Outcome { notRun, printed, stopped, cancelled, failed };

    // The window polled once per cell; none runs without polling.
    void setProgress(infPrintProgress* progress) { m_progress = progress; }
    // The state the next job starts from (its decoded record pictures): a
    // preview hands the same one to each page it draws, so a photo that
    // comes back on the next page is not decoded again. Each job makes its
    // own without one.
    void setJobState(std::shared_ptr<clsPrintJobState> state) { m_jobState = std::move(state); }
    // How long a job waits for another job's hold on its design's serial
    // numbers before it is refused, saying so (tests shorten it).
    void setSerialLockWait(int32_t milliseconds) { m_serialLockWaitMs = milliseconds; }

    // Prints pages startPage to endPage (1-based pages of the job) on the
    // printer of the document's printer settings. True when at least one
    // page was printed and the job was kept (finished or stopped). A job
    // that encodes a magnetic stripe on a card printer's queue sends each
    // card (its front and back) as a document of its own, right after that
    // card's stripe job, so the queue holds stripe, card, stripe, card ...
    // and every copy of a card gets its stripe again. A card's stripe goes
    // only once the card's file is finished whole: a card dropped before
    // (cancelled, failed, its file not written) sends no stripe, and the
    // stripe of a card its queue then refuses is taken back, the user told
    // whether it was in time. A label starting beyond the printer's page is
    // left out, its stripe too.
    bool printPages(const std::shared_ptr<clsDocument>& document, int32_t startPage, int32_t endPage,
                    PrintSide printSide, bool printAsGraphics, int32_t printDPI, bool spoolEachPage, bool showPrompts);
    // Draws page pageNo into the picture: its back when the job prints the
    // back alone, else its front.
    bool previewCurrentPage(const std::shared_ptr<clsDrawTarget>& destDevice,
                            const std::shared_ptr<clsDocument>& document,
                            const std::shared_ptr<clsZDORecordset>& recordset, int32_t pageNo, PrintSide printSide,
                            bool printAsGraphics, bool showPrompts);
    // Builds the job's context every object drawn reads: the document, the
    // records (standing on the record printed), the printer's type and
    // whether it is a thermal label printer, the copies, the binding to the
    // records, the controller and the job's shared state.
    void prepareDrawContext(clsDrawContext& context, const std::shared_ptr<clsDocument>& document,
                            const std::shared_ptr<clsZDORecordset>& recordset,
                            const std::shared_ptr<clsDrawTarget>& device, clsDrawContext::DrawMode drawMode,
                            clsDrawDevice::DeviceType deviceType);
    // Whether the records a design's fields name can be read for a job or a
    // preview. When they cannot (its data session picks no table, names a
    // table its database no longer holds, or could not open its records)
    // the user is told why and nothing is drawn: its cards would come out
    // without their data.
    static bool canReadDesignRecords(const clsDocument& document);
    // "The print job failed:" and why, in a critical box.
    static void showJobFailed(const QString& why);
    // A dotted light-grey outline of the paper's printable area.
    void drawBorderForPrintableArea(const clsPaperMetrics* paperMetrics, clsDrawTarget* destDevice);

    Outcome getOutcome() const { return m_outcome; }
    // Pages started on the printer by the last printPages.
    int32_t getPagesPrinted() const { return m_pagesPrinted; }
    // The record positions the last printPages marked printed (written
    // once the printer took their cards), in order.
    const std::vector<int32_t>& getRecordsMarkedPrinted() const { return m_printedRecords.markedPrinted(); }

    // Row and column of a cell on a sheet of rows by columns, in the
    // printing order; the back of a sheet mirrors the columns.
    static int32_t computeLabelRow(int32_t cell, int32_t rows, int32_t columns, bool isBack, bool downColumns);
    static int32_t computeLabelColumn(int32_t cell, int32_t rows, int32_t columns, bool isBack, bool downColumns);
    // The paper's unprintable margins turned to the page orientation.
    static void getPrintableOffsets(const clsPaperMetrics& metrics, int32_t orientation, double& left, double& right,
                                    double& top, double& bottom);

private:
    enum class PageResult { ok, stopped, cancelled, failed };
    struct CardPicture {
        QImage image;
        bool valid = false;
    };

    bool computeCopies(clsDrawContext& context, bool showPrompts, bool spoolEachPage, int32_t startPage,
                       int32_t endPage, int32_t& pages, int32_t& copies);
    PageResult processPage(clsDrawContext& context, DesignSide side, int32_t printDPI, bool printAsGraphics,
                           bool showPrompts, bool isPreview, bool isDuplex);
    // On the front of a card on a card printer: the document's magnetic
    // stripe, when a track is enabled, goes to the printer's encoder (when
    // each card is its own document, once the card is drawn whole: its
    // tracks are kept until sendCardStripes).
    bool printMagStripe(clsDrawContext& context);
    // Sends the stripes kept for the card about to be sent, in the order
    // of its cells, and forgets them: the scheduler's ids of the stripe
    // jobs its queue took.
    std::vector<int32_t> sendCardStripes(clsDrawContext& context);
    // Takes back the stripe jobs of a card its queue then refused, so that
    // the printer does not encode them on the next card it feeds: what
    // became of them, in the user's words.
    QString withdrawCardStripes(clsDrawContext& context, const std::vector<int32_t>& queued);
    bool positionAndProcessLabel(clsDrawContext& context, const CollLayersPtr& layers, CardPicture* card,
                                 bool isBack, bool downColumns, bool printAsGraphics, bool printInverted);
    bool processLabel(clsDrawContext& context, CardPicture* card, double x, double y, double width, double height,
                      int32_t column, int32_t row, const CollLayersPtr& layers, bool printAsGraphics,
                      bool printInverted);
    bool drawLabelLayers(clsDrawContext& context, double x, double y, const CollLayersPtr& layers);
    bool resizePicCard(CardPicture& card, const clsDocument& document, int32_t printDPI);
    // The first cell of a page (or a picture not yet made) is drawn whole;
    // after it only the places of the objects whose content may change
    // from label to label are blanked and drawn again.
    bool renderCardPicture(clsDrawContext& context, CardPicture& card, bool isFirstCell, const CollLayersPtr& layers);
    // Brings the automatic content of every object up to date (drawing it
    // into a scratch picture) and returns where the card picture must
    // change: each such object's place before and after. Nullptr without
    // layers or a document, or when the refresh failed.
    std::shared_ptr<clsUpdateArea> replaceAutoFields(clsDrawContext& context, const CollLayersPtr& layers);
    // The colour pass of the layers, over the area only when one is given.
    void drawCardLayers(clsDrawContext& context, const CollLayersPtr& layers, const clsUpdateArea* area);
    bool paintCardPicture(clsDrawContext& context, const CardPicture& card, double x, double y, double width,
                          double height, bool mirror);
    // After a Stop before a cell was drawn: the counters and the records
    // go back to the last label printed.
    void backToLastLabel(clsDrawContext& context, int32_t lastCell);
    // Shows the error of a failed read of the job's records, when there was
    // one since the last look; true then.
    bool reportReadFailure(clsDrawContext& context);
    // The card's picture in dots at that resolution (0 for a side that
    // cannot be one).
    static QSize cardPictureSize(const clsDocument& document, int32_t printDPI);
    // Says why a job has no label to print (no table, no record selected,
    // quantities of nothing).
    static void tellWhyNoLabels(const clsDocument& document);
    // Moves the document's serial starts and start cell past the job's
    // labels; true when one moved.
    bool updateAfterPrinting(clsDrawContext& context);
    static bool moveStartsPast(clsDrawContext& context, const std::shared_ptr<clsDocument>& document);
    // Auto-update fields of the records whose labels the accepted document
    // holds, written together: one transaction for the document.
    void commitRecordUpdates(clsDrawContext& context);

    infPrintProgress* m_progress = nullptr;
    int32_t m_serialLockWaitMs = clsSerialReservation::kLockWaitMs;
    std::shared_ptr<clsPrintJobState> m_jobState;
    Outcome m_outcome = Outcome::notRun;
    int32_t m_pagesPrinted = 0;
    // Record positions printed in the open document, in the order printed,
    // written when the printer accepts it.
    std::vector<int32_t> m_pendingRecordUpdates;
    clsPrintedRecords m_printedRecords;
    // The label number and record of the last label drawn in the job.
    struct LabelDrawn {
        int32_t label = 0;
        int32_t record = 0;
    };
    LabelDrawn m_lastLabel;
    // The last label processed started beyond the device and was left out.
    bool m_labelBeyondDevice = false;
    // While printing: the page is started on the printer before its first
    // label is drawn; whether it was.
    bool m_pageToStart = false;
    bool m_pageStarted = false;
    // The job failed because the printer did (a page or the document it
    // could not take): the job layer knows why.
    bool m_printerFailed = false;
    // Told after why the printer failed: what became of the stripe sent
    // ahead of the card it refused.
    QString m_stripeOfRefusedCard;
    // The job encodes stripes on a card printer's queue: each card is its
    // own document and goes right after its stripe (see printPages).
    bool m_stripeEachCard = false;
    // The stripe tracks of the cards drawn on the open page, not yet sent.
    struct CardStripe {
        QString tracks[3];
        int32_t coercivity = 0;
    };
    std::vector<CardStripe> m_cardStripes;
};
