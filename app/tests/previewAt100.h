#pragma once
// The page of a design window's document as Print Preview draws it, at
// its zoom of 100%.
#include "designer/docwindow/frmOUDoc.h"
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
