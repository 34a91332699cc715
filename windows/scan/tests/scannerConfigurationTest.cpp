// The Scanner Configuration dialog: settings it cannot offer fall back to
// the first entry, the field mapping follows the document type, picture
// columns take only picture fields, and Cancel changes nothing.
#include "testsupport/waitFor.h"
#include "data/attributes/clsZDOColumnAttributesList.h"
#include "data/session/clsZDORecordView.h"
#include "windows/scan/frmScanner.h"
#include "windows/scan/tests/fileDialogAnswer.h"
#include "images/idscan/modScannerScanShell.h"
#include "images/idscan/modIdDocumentTable.h"
#include "images/idscan/modScanner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace modIdDocumentTable;

struct Column {
    const char* name;
    const char* type; // ADO data type
    int32_t field;
};

std::unique_ptr<clsZDORecordView> viewOf(std::initializer_list<Column> columns)
{
    auto view = std::make_unique<clsZDORecordView>();
    for (const Column& c : columns) {
        clsZDOColumnAttributes a;
        a.setColumnInfo(QString::fromLatin1(c.name), QString::fromLatin1(c.type), false);
        a.setScannerField(c.field);
        view->getColumnAttributesList().add(&a);
    }
    return view;
}

int32_t fieldOf(const clsZDORecordView& view, const char* column)
{
    return view.getColumnAttributes(QString::fromLatin1(column))->getScannerField();
}

void choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

int rowOf(QTableWidget* grid, const char* column)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->item(row, 0)->text() == QLatin1String(column))
            return row;
    return -1;
}

TEST(ScannerConfiguration, SettingsTheListsDoNotOfferFallBackToTheirFirstEntry)
{
    const ScannerPtr caller = modScanner::createScanner(0);
    caller->setDocumentType(kPassport);
    caller->setProcessingType(kBarcode);
    caller->setRegion(QStringLiteral("Atlantis"));
    caller->setCountry(QStringLiteral("Nowhere"));
    caller->setState(QStringLiteral("Nowhere State"));
    const auto view = viewOf({});
    frmScanner d;
    d.setData(caller, view.get());
    EXPECT_EQ(d.cboDocumentType->currentText(), QStringLiteral("Passport"));
    EXPECT_EQ(d.cboProcessingType->count(), 1) << "a passport is read one way";
    EXPECT_EQ(d.cboRegion->currentText(), QStringLiteral("United States"));
    EXPECT_EQ(d.cboCountry->currentText(), QStringLiteral("United States"));
    EXPECT_EQ(d.cboState->currentText(), QStringLiteral("Auto-Detect"));

    // Another region refills the countries, and they the states.
    choose(d.cboState, QStringLiteral("Ohio"));
    choose(d.cboRegion, QStringLiteral("Canada"));
    EXPECT_EQ(d.cboCountry->currentText(), QStringLiteral("Canada"));
    EXPECT_EQ(d.cboState->currentText(), QStringLiteral("Auto-Detect"));
    choose(d.cboState, QStringLiteral("Quebec"));
    d.chkAutoFeed->setChecked(false);
    EXPECT_EQ(caller->getRegion(), QStringLiteral("Atlantis")) << "only Ok writes";
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_EQ(caller->getProcessingType(), kOcr);
    EXPECT_EQ(caller->getRegion(), QStringLiteral("Canada"));
    EXPECT_EQ(caller->getState(), QStringLiteral("Quebec"));
    EXPECT_FALSE(caller->getAutoFeed());
}

TEST(ScannerConfiguration, TheSettingsListsStartOnOneLine)
{
    // The device's label is shorter than the document's lists' longest one.
    frmScanner d;
    d.show();
    QApplication::processEvents();
    for (QComboBox* box : {d.cboDocumentType, d.cboProcessingType, d.cboRegion, d.cboCountry, d.cboState})
        EXPECT_EQ(box->mapTo(&d, QPoint(0, 0)).x(), d.cboDevice->mapTo(&d, QPoint(0, 0)).x())
            << box->objectName().toStdString();
}

TEST(ScannerConfiguration, TheMappingFollowsTheDocumentTypeAndPictureColumnsTakePictures)
{
    const ScannerPtr caller = modScanner::createScanner(0);
    caller->setProcessingType(kBarcode);
    const auto callerView = viewOf({{"Family", "202", LastName}, {"Photo", "205", Face}, {"Licence", "202", License},
                                    {"Notes", "202", -1}});
    frmScanner d;
    d.setData(caller, callerView.get());
    d.show();
    d.tabMain->setCurrentIndex(1);
    QTableWidget* grid = d.msgFieldMapping;
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(rowOf(grid, "Licence"), 1)->text(), QStringLiteral("License"));
    EXPECT_TRUE(grid->item(rowOf(grid, "Notes"), 1)->text().isEmpty());

    // A click anywhere on a row opens the editor of its scanner field.
    d.showFieldMappingCombo(rowOf(grid, "Photo"));
    ASSERT_TRUE(d.cboScannerImageFields->isVisible());
    EXPECT_FALSE(d.cboScannerTextFields->isVisible());
    EXPECT_EQ(d.cboScannerImageFields->count(), 4) << "none, the page, the face, the signature";
    EXPECT_EQ(d.cboScannerImageFields->currentText(), QStringLiteral("Face"));
    d.showFieldMappingCombo(rowOf(grid, "Notes"));
    ASSERT_TRUE(d.cboScannerTextFields->isVisible());
    EXPECT_EQ(d.cboScannerTextFields->count(), 17);
    choose(d.cboScannerTextFields, QStringLiteral("City"));
    EXPECT_EQ(grid->item(rowOf(grid, "Notes"), 1)->text(), QStringLiteral("City"));
    EXPECT_FALSE(d.cboScannerTextFields->isVisible());
    // The empty entry clears a mapping.
    d.showFieldMappingCombo(rowOf(grid, "Family"));
    d.cboScannerTextFields->setCurrentIndex(0);
    emit d.cboScannerTextFields->activated(0);

    // A passport has no licence number: that row loses its field, whatever
    // the rows before it chose; the others keep theirs.
    choose(d.cboDocumentType, QStringLiteral("Passport"));
    EXPECT_EQ(d.cboScannerImageFields->count(), 3);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_EQ(caller->getDocumentType(), kPassport);
    EXPECT_EQ(fieldOf(*callerView, "Family"), -1);
    EXPECT_EQ(fieldOf(*callerView, "Photo"), Face);
    EXPECT_EQ(fieldOf(*callerView, "Licence"), -1);
    EXPECT_EQ(fieldOf(*callerView, "Notes"), -1) << "City is no passport field";
}

TEST(ScannerConfiguration, CancelLeavesTheCallersObjectsAsTheyWere)
{
    const ScannerPtr caller = modScanner::createScanner(0);
    const auto callerView = viewOf({{"Family", "202", LastName}});
    const QString settingsBefore = caller->writeObject();
    const QString viewBefore = callerView->writeObject();
    frmScanner d;
    d.setData(caller, callerView.get());
    choose(d.cboDocumentType, QStringLiteral("Passport"));
    d.showFieldMappingCombo(0);
    choose(d.cboScannerTextFields, QStringLiteral("Nationality"));
    QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    EXPECT_EQ(caller->writeObject(), settingsBefore);
    EXPECT_EQ(callerView->writeObject(), viewBefore);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST(ScannerConfiguration, PagesComeFromAScannerOrAChosenImageFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("licence.png"));
    QImage page(100, 60, QImage::Format_RGB32);
    page.fill(Qt::white);
    ASSERT_TRUE(page.save(path));
    modScannerScanShell::setDocumentSource(QString());
    const ScannerPtr caller = modScanner::createScanner(0);
    const auto view = viewOf({});
    frmScanner d;
    d.setData(caller, view.get());
    // The scanners are looked for off the window's thread (SANE may take
    // seconds): the dialog is up at once with the file entry and no
    // scanner named yet, and the scanners join it with the detected name.
    EXPECT_GE(d.cboDevice->findText(QStringLiteral("Image File...")), 0);
    EXPECT_TRUE(d.lblDetectedDeviceName->text().isEmpty()) << d.lblDetectedDeviceName->text().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&d] { return d.areDevicesListed(); }, kWaitForDefaultMs));
    EXPECT_GE(d.cboDevice->findData(QStringLiteral("sane:test:0")), 0);
    EXPECT_EQ(d.cboDevice->currentIndex(), 0);
    EXPECT_TRUE(d.cboDevice->currentText().startsWith(d.lblDetectedDeviceName->text() + QStringLiteral(" (")))
        << d.lblDetectedDeviceName->text().toStdString();

    // Choosing a file and then cancelling the next choice keeps the file.
    fileDialogAnswer::answer(path);
    choose(d.cboDevice, QStringLiteral("Image File..."));
    EXPECT_EQ(d.cboDevice->currentData().toString(), path);
    fileDialogAnswer::answer(QString());
    choose(d.cboDevice, QStringLiteral("Image File..."));
    EXPECT_EQ(d.cboDevice->currentData().toString(), path);
    EXPECT_TRUE(modScannerScanShell::getDocumentSource().isEmpty()) << "only Ok takes it";
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_EQ(modScannerScanShell::getDocumentSource(), path);
    EXPECT_EQ(modScannerScanShell::getScannerModelName(), QStringLiteral("licence.png"));
}

// "Image File..." shown as the device (the only entry where no scanner is
// found) is the device Scan uses: Ok asks for the file there and then,
// and keeps the dialog open while none is chosen.
TEST(ScannerConfiguration, OkWithImageFileShownAsksForTheFileScanUses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("passport.png"));
    QImage page(100, 60, QImage::Format_RGB32);
    page.fill(Qt::white);
    ASSERT_TRUE(page.save(path));
    modScannerScanShell::setDocumentSource(QString());
    const ScannerPtr caller = modScanner::createScanner(0);
    const auto view = viewOf({});
    frmScanner d;
    d.setData(caller, view.get());
    d.show();
    ASSERT_TRUE(QTest::qWaitFor([&d] { return d.areDevicesListed(); }, kWaitForDefaultMs));
    // Shown, not chosen from the list: the list opened on it.
    d.cboDevice->setCurrentIndex(d.cboDevice->findText(QStringLiteral("Image File...")));
    fileDialogAnswer::answer(QString());
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible()) << "no file chosen: the dialog stays";
    EXPECT_TRUE(modScannerScanShell::getDocumentSource().isEmpty());
    fileDialogAnswer::answer(path);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(modScannerScanShell::getDocumentSource(), path);
    modScannerScanShell::setDocumentSource(QString());
}

} // namespace
