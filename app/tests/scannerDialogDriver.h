#pragma once
// Drives Scanner Configuration as a user does: the processing type and the
// field mapping grid's cell editors.
#include "windows/scan/frmScanner.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace scannerDialog {

// Reads the barcode of the page, and shows the field mapping.
inline void readBarcodes(frmScanner* d)
{
    d->cboProcessingType->setCurrentIndex(d->cboProcessingType->findText(QStringLiteral("Barcode")));
    emit d->cboProcessingType->activated(d->cboProcessingType->currentIndex());
    d->tabMain->setCurrentIndex(1);
}

// Chooses a caption in the cell editor of a grid row, as a user does.
inline void mapRow(frmScanner* d, const QString& column, const QString& caption)
{
    QTableWidget* grid = d->msgFieldMapping;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->item(row, 0)->text() != column)
            continue;
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QComboBox* editor = d->cboScannerTextFields->isVisible() ? d->cboScannerTextFields : d->cboScannerImageFields;
        ASSERT_TRUE(editor->isVisible()) << column.toStdString();
        const int index = editor->findText(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        editor->setCurrentIndex(index);
        emit editor->activated(index);
        EXPECT_EQ(grid->item(row, 1)->text(), caption);
        return;
    }
    ADD_FAILURE() << "no row " << column.toStdString();
}

} // namespace scannerDialog
