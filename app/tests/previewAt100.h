#pragma once
// A design window's document as Print Preview draws its page at its zoom
// of 100%, and as the print engine prints its first page to a PDF file.
#include "designer/docwindow/frmOUDoc.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "windows/print/frmPreview.h"
#include "windows/print/jPrintPreview.h"

#include <QImage>

#include <gtest/gtest.h>

inline QImage previewPageAt100(frmOUDoc* w)
{
    frmPreview window(w);
    window.setDocument(w->getDocumentData());
    jPrintPreview* control = window.preview();
    for (int step = 0; step < 10 && control->zoomPercent() != 100; ++step) {
        if (control->zoomPercent() < 100)
            control->zoomInPreview();
        else
            control->zoomOutPreview();
    }
    EXPECT_EQ(control->zoomPercent(), 100);
    return control->pageImage();
}

// Prints the first page at 300 dpi to the PDF file; true once printed.
inline bool printFirstPageToPdf(frmOUDoc* w, const QString& pdf)
{
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    clsPrinterSettings::ofDocument(*w->getDocumentData())->setPrinterObject(printer);
    clsPrintEngine engine;
    return engine.printPages(w->getDocumentData(), 1, 1, PrintSide::front, false, 300, false, false);
}
