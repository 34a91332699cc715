// What the user types into a barcode's data and what the design window
// shows is what prints. A PDF417 whose data is typed with field tags and a
// Code 128 whose field is inserted into typed text through the dialog are
// printed for every record of a SQLite table and decoded from the PDF by
// zxing-cpp; a typed tag that names no column is refused at Ok. With View >
// Live Data the design window draws the current record's values.
#define ZX_USE_UTF8
#include "app/tests/designerWindowFixture.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/twod/clsBarcode2d.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "core/helpers/modMeasurements.h"
#include "designer/dialogs/frmBarcode2d.h"
#include "designer/files/frmSaveDPI.h"
#include "designer/surface/modDocumentPreview.h"
#include "dialogs/fields/frmVFDatabase.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/modDocumentFile.h"
#include "objects/images/clsDBImage.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsVFDatabase.h"
#include "objects/text/clsVFList.h"
#include "records/editor/jDBEditor.h"
#include "records/forms/jDBView.h"
#include "records/editor/jRecordModify.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordView.h"
#include "records/source/frmDBSetup.h"
#include "templates/preview/jDocumentPreview.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsText.h"
#include "platform/rtf/rtfWriter.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/clsPrinterSettings.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "testsupport/pdfPages.h"
#include "testsupport/waitFor.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jLinkLabel.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QToolButton>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QtMath>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ZXing/ReadBarcode.h>

#include <algorithm>

namespace {

struct Person {
    const char* id;
    const char* first;
    const char* last;
    const char* department;
};

const Person kStaff[] = {{"E1001", "Alice", "Smith", "Finance"},
                         {"E1002", "Bob", "Jones", "Sales"},
                         {"E1003", "Chen", "Li", "Research"}};

QString typedData() { return QStringLiteral("ID:<<ID>>;<<FirstName>> <<LastName>>;<<Department>>"); }

QString pdf417Of(const Person& p)
{
    return QStringLiteral("ID:%1;%2 %3;%4").arg(QLatin1String(p.id), QLatin1String(p.first), QLatin1String(p.last),
                                                  QLatin1String(p.department));
}

QString code128Of(const Person& p) { return QStringLiteral("EMP-%1/").arg(QLatin1String(p.id)); }

// Each person's photo is a plain colour of its own.
QColor photoColour(int index) { return QColor::fromHsv(index * 110, 255, 220); }

QByteArray photoOf(int index)
{
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(photoColour(index));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A table of the staff, or of none of them when empty.
QString makeStaff(const QTemporaryDir& dir, bool empty)
{
    static int files = 0;
    const QString path = dir.filePath(QStringLiteral("staff%1.db").arg(++files));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("printedAsShown"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE Staff (Num INTEGER PRIMARY KEY, ID TEXT, FirstName TEXT, "
                                          "LastName TEXT, Department TEXT, Photo BLOB)")));
        q.prepare(QStringLiteral("INSERT INTO Staff VALUES (?, ?, ?, ?, ?, ?)"));
        int num = 0;
        for (const Person& p : kStaff) {
            if (empty)
                break;
            q.addBindValue(++num);
            for (const char* value : {p.id, p.first, p.last, p.department})
                q.addBindValue(QString::fromLatin1(value));
            q.addBindValue(photoOf(num - 1));
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("printedAsShown"));
    return path;
}

// The text of the symbol of that format in the picture (empty when none
// is found).
QString decode(const QImage& picture, ZXing::BarcodeFormat format)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

// Every page of the PDF rasterised by poppler, in page order.
std::vector<QImage> pagesOf(const QString& pdf, const QString& folder)
{
    bool finished = false;
    std::vector<QImage> pages = pdfPageImages(pdf, folder, true, &finished);
    EXPECT_TRUE(finished);
    return pages;
}

// The design's first card, front side, printed at 300 dots an inch to the
// PDF file through the print engine and rasterised by poppler.
std::vector<QImage> printFrontAt300Dpi(frmOUDoc* w, const QString& pdf, const QString& folder)
{
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    clsPrinterSettings::ofDocument(*w->getDocumentData())->setPrinterObject(printer);
    clsPrintEngine engine;
    EXPECT_TRUE(engine.printPages(w->getDocumentData(), 1, 1, PrintSide::front, false, 300, false, false));
    return pagesOf(pdf, folder);
}

class PrintedAsShown : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    }

    // A new card bound to the Staff table.
    frmOUDoc* boundCard(bool emptyTable = false)
    {
        main->show();
        main->resize(1200, 900);
        clickNew();
        frmOUDoc* w = main->activeDocumentWindow();
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        session = w->getDocumentData()->getZDOSession();
        EXPECT_TRUE(session);
        if (!session)
            return nullptr;
        session->getAddress()->setDBType(1);
        session->getAddress()->setConnectionSettings(makeStaff(dir, emptyTable));
        session->getCommand()->setLinkedTable(QStringLiteral("Staff"));
        EXPECT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
        return w;
    }

    // Insert > Database Field... in the data box, the menu entry taken with
    // Enter as a user does, and the column picked in the dialog.
    static void insertColumn(jCompositeText* box, const QString& column)
    {
        bool picked = false;
        whenDialogShows<frmVFDatabase>([&](frmVFDatabase* dialog) {
            const auto found = dialog->lstFields->findItems(column, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << column.toStdString();
            QTest::mouseClick(dialog->lstFields->viewport(), Qt::LeftButton, {},
                              dialog->lstFields->visualItemRect(found.first()).center());
            QTest::mouseClick(dialog->cmdInsert, Qt::LeftButton);
            picked = true;
        });
        QTest::mouseClick(box->jHyperLabel_Insert, Qt::LeftButton);
        ASSERT_TRUE(box->mnuInsert->isVisible());
        box->mnuInsert->setActiveAction(box->mnuInsertDatabaseField);
        QTest::keyClick(box->mnuInsert, Qt::Key_Return);
        WAIT_FOR_TRUE(picked);
    }

    // Clicks into the data box and replaces its text by typing.
    static void retype(jCompositeText* box, const QString& text)
    {
        jRichTextBox* editor = box->getRtbBox();
        QTest::mouseClick(editor->viewport(), Qt::LeftButton);
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }

    // The record form's card preview: the card as the design draws it at
    // the size the preview fitted it to in its box (whatever size the
    // window opened at), in the card's proportions to a pixel's rounding.
    static QImage expectPreviewDrawsTheDesign(const jRecordView* form, frmOUDoc* w)
    {
        const jDocumentPreview* preview = form->jDocumentPreview1;
        const QImage shown = preview->picPreview->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = modDocumentPreview::drawDocumentPreview(
            w->getDocumentData(), DesignSide::front, shown.size(), preview->palette().color(preview->backgroundRole()));
        EXPECT_FALSE(drawn.isNull());
        EXPECT_TRUE(shown == drawn.convertToFormat(QImage::Format_RGB32));
        const auto page = w->getDocumentData()->getBoundingBox();
        EXPECT_NEAR(double(shown.width()) / shown.height(), double(page->getWidth()) / page->getHeight(),
                    2.0 / shown.height());
        return shown;
    }

    // A Code 128 of a column's field drawn straight into the design.
    static void addCode128Of(frmOUDoc* w, const QString& column, const QRect& mils)
    {
        clsCompositeField data;
        data.setCompositeText(QStringLiteral("<<%1>>").arg(column));
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(column);
        data.getVFList()->addVariableField(column, field);
        clsBarcode barcode;
        barcode.setSymbology(modBarcodeAttributes::Code128);
        barcode.setCompositeField(&data);
        barcode.setLeft(mils.x());
        barcode.setTop(mils.y());
        barcode.setWidth(mils.width());
        barcode.setHeight(mils.height());
        addToDesign(w, infDesignObject::otBarcode, barcode);
    }

    static void addToDesign(frmOUDoc* w, int32_t type, const infDesignObject& made)
    {
        auto object = std::make_shared<clsObject>();
        object->setObjectData(type, &made);
        w->getCurrentLayer()->getObjects()->addObject(object);
    }

    ObjectPtr objectOfType(frmOUDoc* w, int32_t type) const
    {
        const auto objects = w->getCurrentLayer()->getObjects();
        for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i)
            if (objects->getObjectItem(i)->getObjectType() == type)
                return objects->getObjectItem(i);
        return nullptr;
    }

    QTemporaryDir dir;
    std::shared_ptr<clsZDOSession> session;
};

TEST_F(PrintedAsShown, TypedAndInsertedFieldTagsPrintEveryRecordsValues)
{
    frmOUDoc* w = boundCard();
    ASSERT_TRUE(w);

    // The PDF417's data typed by hand. A tag that names no column is
    // refused at Ok with its name; the dialog stays open on its data.
    bool refused = false;
    bool typed = false;
    whenDialogShows<frmBarcode2d>([&](frmBarcode2d* d) {
        ASSERT_EQ(d->lstSymbology->currentText(), QStringLiteral("PDF417"));
        retype(d->jCompositeText1, QStringLiteral("ID:<<ID>>;<<Nickname>>"));
        modMessageBox::recorder().clear();
        d->SSTab1->setCurrentIndex(2);
        d->cmdOK->click();
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("<<Nickname>>"))) << shown()[0].text.toStdString();
        EXPECT_FALSE(shown()[0].text.contains(QStringLiteral("<<ID>>"))) << shown()[0].text.toStdString();
        EXPECT_EQ(shown()[0].title.toStdString(), "PDF417");
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->SSTab1->currentIndex(), 0);
        refused = true;
        retype(d->jCompositeText1, typedData());
        modMessageBox::recorder().clear();
        d->cmdOK->click();
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        typed = !d->isVisible();
    });
    click("tlbToolboxObjects", "BARCODE 2D");
    drag(w, {200, 750}, {3100, 1950});
    ASSERT_TRUE(refused);
    ASSERT_TRUE(typed);
    ObjectPtr pdf417 = objectOfType(w, infDesignObject::otBarcode2d);
    ASSERT_TRUE(pdf417);
    const auto* matrix = dynamic_cast<clsBarcode2d*>(pdf417->getObjectData().get());
    ASSERT_TRUE(matrix);
    EXPECT_EQ(matrix->getCompositeField()->getCompositeText().toStdString(), typedData().toStdString());
    for (const char* column : {"ID", "FirstName", "LastName", "Department"})
        EXPECT_TRUE(matrix->getCompositeField()->getVFList()->containsDBField(QString::fromLatin1(column))) << column;

    // The Code 128: text typed, the caret moved back over its last
    // character, and the ID inserted there through Insert > Database Field.
    bool inserted = false;
    whenDialogShows<frmBarcode>([&](frmBarcode* d) {
        d->SSTab1->setCurrentIndex(1);
        for (int row = 0; row < d->lstSymbology->count(); ++row)
            if (d->lstSymbology->item(row)->data(Qt::UserRole).toInt() == modBarcodeAttributes::Code128)
                d->lstSymbology->setCurrentRow(row);
        d->SSTab1->setCurrentIndex(0);
        retype(d->jCompositeText1, QStringLiteral("EMP-/"));
        QTest::keyClick(d->jCompositeText1->getRtbBox(), Qt::Key_Left);
        insertColumn(d->jCompositeText1, QStringLiteral("ID"));
        EXPECT_EQ(d->jCompositeText1->readCompositeText().toStdString(), "EMP-<<ID>>/");
        modMessageBox::recorder().clear();
        d->cmdOK->click();
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        inserted = !d->isVisible();
    });
    click("tlbToolboxObjects", "BARCODE");
    drag(w, {200, 100}, {3100, 650});
    ASSERT_TRUE(inserted);
    ObjectPtr code128 = objectOfType(w, infDesignObject::otBarcode);
    ASSERT_TRUE(code128);
    const auto* linear = dynamic_cast<clsBarcode*>(code128->getObjectData().get());
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->getSymbology(), modBarcodeAttributes::Code128);
    EXPECT_EQ(linear->getCompositeField()->getCompositeText().toStdString(), "EMP-<<ID>>/");

    // A text typed with tags in the text dialog: refused while one names
    // no column, then bound.
    bool texted = false;
    whenDialogShows<frmTextField>([&](frmTextField* d) {
        jRichTextBox* editor = d->jRTF1->jCompositeText1->getRtbBox();
        QTest::keyClicks(editor, QStringLiteral("<<FirstName>> <<Nick>>"));
        modMessageBox::recorder().clear();
        d->cmdOK->click();
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("<<Nick>>"))) << shown()[0].text.toStdString();
        EXPECT_TRUE(d->isVisible());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("<<FirstName>> <<LastName>>"));
        modMessageBox::recorder().clear();
        d->cmdOK->click();
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        texted = !d->isVisible();
    });
    click("tlbToolboxObjects", "TEXT");
    drag(w, {1800, 2010}, {3300, 2120});
    ASSERT_TRUE(texted);

    // Every card carries its own record's values in both symbols and in
    // the text.
    const QString pdf = dir.filePath(QStringLiteral("staff.pdf"));
    printEveryRecordToPdf(w, pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    const std::vector<QImage> pages = pagesOf(pdf, dir.path());
    ASSERT_EQ(pages.size(), std::size(kStaff));
    const QStringList texts = pdfPageTexts(pdf);
    ASSERT_EQ(texts.size(), qsizetype(std::size(kStaff)));
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(texts[qsizetype(i)].contains(QStringLiteral("%1 %2").arg(QLatin1String(kStaff[i].first),
                                                                              QLatin1String(kStaff[i].last))))
            << texts[qsizetype(i)].toStdString();
        EXPECT_EQ(decode(pages[i], ZXing::BarcodeFormat::PDF417).toStdString(), pdf417Of(kStaff[i]).toStdString());
        EXPECT_EQ(decode(pages[i], ZXing::BarcodeFormat::Code128).toStdString(), code128Of(kStaff[i]).toStdString());
    }
    modMessageBox::recorder().queueReply(mb::No);
}

TEST_F(PrintedAsShown, LiveDataDrawsTheCurrentRecordInTheDesignWindow)
{
    frmOUDoc* w = boundCard();
    ASSERT_TRUE(w);
    addCode128Of(w, QStringLiteral("ID"), QRect(1300, 300, 1900, 600));
    clsDBImage photo;
    photo.setDBText(QStringLiteral("<<Photo>>"));
    photo.reshape(150, 150, 1000, 1300);
    addToDesign(w, infDesignObject::otDBImage, photo);
    session->getRecordset()->setAbsolutePosition(2);
    w->setZoom(200);
    QApplication::processEvents();

    // The design window's picture: the Code 128 it shows and the colour in
    // the middle of the photo's box.
    const auto look = [&w](QString& symbol, QColor& middle) {
        const QImage picture = w->surface()->grab().toImage();
        symbol = decode(picture, ZXing::BarcodeFormat::Code128);
        middle = picture.pixelColor(w->surface()->milsToPixels(650, 800).toPoint());
    };
    QAction* live = main->action(QStringLiteral("mnuLiveData"));
    ASSERT_TRUE(live && live->isEnabled());
    ASSERT_FALSE(live->isChecked());
    QString symbol;
    QColor middle;
    look(symbol, middle);
    EXPECT_EQ(symbol.toStdString(), "<<ID>>");
    EXPECT_NE(middle.rgb(), photoColour(1).rgb());

    live->trigger();
    ASSERT_TRUE(live->isChecked());
    look(symbol, middle);
    EXPECT_EQ(symbol.toStdString(), kStaff[1].id);
    EXPECT_EQ(middle.rgb(), photoColour(1).rgb()) << middle.name().toStdString();

    live->trigger();
    look(symbol, middle);
    EXPECT_EQ(symbol.toStdString(), "<<ID>>");
    modMessageBox::recorder().queueReply(mb::No);
}

// Live Data on, a design opened from its file draws its current record at
// once, without Database Setup opened first, and still draws it after
// Window > Refresh has reconnected its records.
TEST_F(PrintedAsShown, LiveDataDrawsTheRecordOfADesignOpenedFromItsFileAndAfterRefresh)
{
    frmOUDoc* made = boundCard();
    ASSERT_TRUE(made);
    addCode128Of(made, QStringLiteral("ID"), QRect(1300, 300, 1900, 600));
    const QString kvq = dir.filePath(QStringLiteral("live.kvq"));
    ASSERT_TRUE(modDocumentFile::saveDocument(*made->getDocumentData(), kvq));
    QAction* live = main->action(QStringLiteral("mnuLiveData"));
    ASSERT_TRUE(live && live->isEnabled());
    live->trigger();
    ASSERT_TRUE(live->isChecked());

    frmOUDoc* w = main->openFile(kvq);
    ASSERT_TRUE(w);
    ASSERT_NE(w, made);
    w->setZoom(200);
    QApplication::processEvents();
    const auto symbol = [&w] { return decode(w->surface()->grab().toImage(), ZXing::BarcodeFormat::Code128); };
    EXPECT_EQ(symbol().toStdString(), kStaff[0].id);

    main->action(QStringLiteral("mnuRefreshDocument"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(symbol().toStdString(), kStaff[0].id);
    live->trigger();
    modMessageBox::recorder().queueReply(mb::No);
    modMessageBox::recorder().queueReply(mb::No);
}

// File > Save As a PNG draws the design as the window shows it: with Live
// Data on, the current record's values in its barcode and its photo; on
// the back side, the back. With Live Data off, the field names.
TEST_F(PrintedAsShown, ADesignSavedAsAPictureShowsLiveDataAndTheSideShown)
{
    frmOUDoc* w = boundCard();
    ASSERT_TRUE(w);
    const QRect front(1300, 300, 1900, 600);
    addCode128Of(w, QStringLiteral("ID"), front);
    clsDBImage photo;
    photo.setDBText(QStringLiteral("<<Photo>>"));
    photo.reshape(150, 150, 1000, 1300);
    addToDesign(w, infDesignObject::otDBImage, photo);
    w->setCurrentDesignSide(DesignSide::back);
    const QRect back(300, 700, 2600, 600);
    addCode128Of(w, QStringLiteral("Department"), back);
    w->setCurrentDesignSide(DesignSide::front);
    session->getRecordset()->setAbsolutePosition(2);
    QAction* live = main->action(QStringLiteral("mnuLiveData"));
    ASSERT_TRUE(live && live->isEnabled());

    // File > Save As, the PNG filter, 300 dots an inch in Save Options.
    int saved = 0;
    const auto savePicture = [&] {
        const QString png = dir.filePath(QStringLiteral("card%1.png").arg(++saved));
        bool resolution = false;
        answerFile(png, [&] {
            whenDialogShows<frmSaveDPI>([&](frmSaveDPI*) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                resolution = true;
            });
        }, 4);
        main->action(QStringLiteral("FileSaveAs"))->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return resolution && QFile::exists(png); }, kWaitForDefaultMs));
        QImage picture(png);
        EXPECT_FALSE(picture.isNull()) << png.toStdString();
        return picture;
    };
    const auto symbolIn = [](const QImage& picture, const QRect& mils) {
        return decode(picture.copy(mils.x() * 3 / 10 - 30, mils.y() * 3 / 10 - 30, mils.width() * 3 / 10 + 60,
                                   mils.height() * 3 / 10 + 60),
                      ZXing::BarcodeFormat::Code128);
    };
    const auto photoMiddle = [](const QImage& picture) { return picture.pixelColor(650 * 3 / 10, 800 * 3 / 10); };

    ASSERT_FALSE(live->isChecked());
    const QImage design = savePicture();
    EXPECT_EQ(symbolIn(design, front).toStdString(), "<<ID>>");
    EXPECT_NE(photoMiddle(design).rgb(), photoColour(1).rgb());

    live->trigger();
    ASSERT_TRUE(live->isChecked());
    const QImage record = savePicture();
    EXPECT_EQ(symbolIn(record, front).toStdString(), kStaff[1].id);
    EXPECT_EQ(photoMiddle(record).rgb(), photoColour(1).rgb()) << photoMiddle(record).name().toStdString();

    w->setCurrentDesignSide(DesignSide::back);
    const QImage backSide = savePicture();
    EXPECT_EQ(symbolIn(backSide, back).toStdString(), kStaff[1].department);
    EXPECT_EQ(symbolIn(backSide, front).toStdString(), "");
    EXPECT_EQ(w->getCurrentDesignSide(), DesignSide::back);
    live->trigger();
    modMessageBox::recorder().queueReply(mb::No);
}

// A design saved with tags typed by hand that have no field of their own
// (as the barcode dialogs once kept them): each prints its column's value,
// and one that names no column stops the print with its name.
TEST_F(PrintedAsShown, ASavedTagWithoutItsFieldPrintsItsColumnOrStopsThePrint)
{
    frmOUDoc* w = boundCard();
    ASSERT_TRUE(w);
    const auto printAll = [&](const QString& pdf) {
        auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
        printer->setOutputFileName(pdf);
        clsPrinterSettings::ofDocument(*w->getDocumentData())->setPrinterObject(printer);
        const auto records = w->getDocumentData()->getSessionRecordset();
        records->getSelectionList()->clear();
        records->getSelectionList()->addRange(1, records->getRecordCount());
        clsPrintEngine engine;
        return engine.printPages(w->getDocumentData(), 1, 99, PrintSide::front, false, 300, false, false);
    };
    clsBarcode2d pdf417;
    pdf417.setCodeType(0);
    clsCompositeField data;
    data.setCompositeText(typedData());
    for (const char* column : {"ID", "FirstName"}) {
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(QString::fromLatin1(column));
        data.getVFList()->addVariableField(QString::fromLatin1(column), field);
    }
    pdf417.setCompositeField(&data);
    pdf417.reshape(200, 300, 2900, 1500);
    addToDesign(w, infDesignObject::otBarcode2d, pdf417);
    const QString pdf = dir.filePath(QStringLiteral("saved.pdf"));
    modMessageBox::recorder().clear();
    ASSERT_TRUE(printAll(pdf));
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    const std::vector<QImage> pages = pagesOf(pdf, dir.path());
    ASSERT_EQ(pages.size(), std::size(kStaff));
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(decode(pages[i], ZXing::BarcodeFormat::PDF417).toStdString(), pdf417Of(kStaff[i]).toStdString());

    addCode128Of(w, QStringLiteral("ID"), QRect(200, 1850, 2900, 250));
    auto* code128 = dynamic_cast<clsBarcode*>(objectOfType(w, infDesignObject::otBarcode)->getObjectData().get());
    ASSERT_TRUE(code128);
    clsCompositeField nick;
    nick.setCompositeText(QStringLiteral("<<Nick>>"));
    code128->setCompositeField(&nick);
    modMessageBox::recorder().clear();
    EXPECT_FALSE(printAll(dir.filePath(QStringLiteral("nick.pdf"))));
    ASSERT_FALSE(shown().empty());
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("<<Nick>>"))) << shown()[0].text.toStdString();
    modMessageBox::recorder().queueReply(mb::No);
}

// Records added in Database Setup, to an empty table or to one with
// records, are drawn in the record form's preview of the card.
TEST_F(PrintedAsShown, TheRecordFormsPreviewDrawsARecordJustAdded)
{
    for (const bool emptyTable : {true, false}) {
        SCOPED_TRACE(emptyTable ? "empty table" : "table with records");
        frmOUDoc* w = boundCard(emptyTable);
        ASSERT_TRUE(w);
        addCode128Of(w, QStringLiteral("LastName"), QRect(200, 200, 2900, 1500));
        bool added = false;
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            jDBEditor* editor = setup->jDBEditor1;
            QTest::mouseClick(editor->jDBView1->cmdSingleView, Qt::LeftButton);
            const jRecordView* form = editor->jRecordData1->jrvRecordsControl;
            const auto close = qScopeGuard([setup] { QTest::mouseClick(setup->cmdClose, Qt::LeftButton); });
            // The first record's card, shown before.
            QImage before;
            if (!emptyTable) {
                ASSERT_TRUE(form->jDocumentPreview1 && form->jDocumentPreview1->isVisible());
                before = form->jDocumentPreview1->picPreview->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            }
            QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
            for (const auto& [column, value] : {std::pair{"ID", "E1004"}, std::pair{"LastName", "Kim"}})
                QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column)),
                                 QString::fromLatin1(value));
            QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
            ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
            infZDORecordset* rows = session->getRecordset();
            ASSERT_TRUE(rows && rows->isPointingToValidRecord());
            EXPECT_EQ(rows->getFieldValue(QStringLiteral("LastName")).toString().toStdString(), "Kim");
            ASSERT_TRUE(form->jDocumentPreview1 && form->jDocumentPreview1->isVisible());
            // The card of the new record as the design draws it, not what
            // was shown before.
            const QImage shown = expectPreviewDrawsTheDesign(form, w);
            EXPECT_FALSE(shown == before);
            added = true;
        });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(added);
    }
    modMessageBox::recorder().queueReply(mb::No);
    modMessageBox::recorder().queueReply(mb::No);
}

// A design saved, closed and opened again from File's recent list: Database
// Setup, opened straight after, previews the current record's card with
// every object, as the design draws it.
TEST_F(PrintedAsShown, DatabaseSetupOverADesignReopenedFromTheRecentListPreviewsEveryObject)
{
    frmOUDoc* w = boundCard();
    ASSERT_TRUE(w);
    addCode128Of(w, QStringLiteral("LastName"), QRect(200, 200, 2900, 1500));
    const QString path = dir.filePath(QStringLiteral("reopened.kvq"));
    answerFile(path);
    click("tlbMenuOptions", "SAVE");
    ASSERT_TRUE(QFile::exists(path));
    main->action(QStringLiteral("FileClose"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(main->openDocumentWindowCount(), 0);
    QAction* recent = main->action(QStringLiteral("mnuFilesRecent0"));
    ASSERT_TRUE(recent && recent->isVisible());
    recent->trigger();
    w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    session = w->getDocumentData()->getZDOSession();
    bool previewed = false;
    whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        const auto close = qScopeGuard([setup] { QTest::mouseClick(setup->cmdClose, Qt::LeftButton); });
        QTest::mouseClick(editor->jDBView1->cmdSingleView, Qt::LeftButton);
        const jRecordView* form = editor->jRecordData1->jrvRecordsControl;
        ASSERT_TRUE(form->jDocumentPreview1 && form->jDocumentPreview1->isVisible());
        const QImage shown = expectPreviewDrawsTheDesign(form, w);
        // The symbol of the record's last name is among what is drawn.
        const QImage large = modDocumentPreview::drawDocumentPreview(
            w->getDocumentData(), DesignSide::front, shown.size() * 4, Qt::white);
        EXPECT_EQ(decode(large, ZXing::BarcodeFormat::Code128).toStdString(), "Smith");
        previewed = true;
    });
    main->action(QStringLiteral("mnuDBSetup"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(previewed);
    modMessageBox::recorder().queueReply(mb::No);
}

// The ink of a picture in a box of pixels: its lines (bands of rows dense
// with ink, so that the ascenders and descenders that may touch between
// lines do not join them) and, for each line, where its glyphs start
// (columns where ink begins after a blank column), from the box's corner.
struct Ink {
    std::vector<std::pair<int, int>> lines;
    std::vector<std::vector<int>> glyphStarts;
};

Ink inkIn(const QImage& picture, const QRect& box)
{
    const QImage grey = picture.copy(box).convertToFormat(QImage::Format_Grayscale8);
    const auto dark = [&grey](int x, int y) { return grey.constScanLine(y)[x] < 128; };
    std::vector<int> perRow(grey.height(), 0);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            perRow[y] += dark(x, y) ? 1 : 0;
    const int dense = std::max(2, *std::max_element(perRow.begin(), perRow.end()) / 8);
    Ink ink;
    for (int y = 0; y < grey.height(); ++y) {
        if (perRow[y] < dense)
            continue;
        if (!ink.lines.empty() && ink.lines.back().second == y - 1)
            ink.lines.back().second = y;
        else
            ink.lines.push_back({y, y});
    }
    for (const auto& [top, bottom] : ink.lines) {
        std::vector<int> starts;
        bool before = false;
        for (int x = 0; x < grey.width(); ++x) {
            bool any = false;
            for (int y = top; y <= bottom && !any; ++y)
                any = dark(x, y);
            if (any && !before)
                starts.push_back(x);
            before = any;
        }
        ink.glyphStarts.push_back(starts);
    }
    return ink;
}

// With WYSIWYG text a text box is laid out alike on the design window and
// on the printer: drawn at the printer's resolution (the design window at
// 312.5 %, 300 pixels an inch), its lines break at the same words and its
// glyphs stand within a pixel of where the printed ones stand.
TEST_F(PrintedAsShown, TheDesignWindowLaysTextOutAsThePrinterDoes)
{
    main->show();
    main->resize(1200, 900);
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user && user->getUseWYSIWYG());
    const QRect box(200, 300, 2300, 700);
    for (const auto& [text, points] : {std::pair{"Property of Quillory Corporation. If found, please return it to "
                                                 "the front desk of the main building.", 9.0},
                                       std::pair{"Visitors must wear this badge where it can be seen at all times.",
                                                 11.0}}) {
        clsTextField field;
        clsText& properties = field.getTextProperties();
        rtf::CharFormat f;
        f.fontName = QStringLiteral("Arial");
        f.points = points;
        properties.setTextRTF(rtf::write(rtf::Document::fromPlainText(QString::fromLatin1(text), f, rtf::alignLeft)));
        properties.setTextStyle(clsText::tsTextBox);
        properties.getTextBoxProperties().setFitToBox(false);
        properties.getTextBoxProperties().setWordWrap(true);
        field.reshape(box.x(), box.y() + (points > 10 ? 1000 : 0), box.width(), box.height());
        addToDesign(w, infDesignObject::otTextField, field);
    }

    // On a screen of any resolution: the design window at 312.5 % and the
    // print at 300 dots an inch.
    w->setZoom(312.5);
    const QPoint corner = w->surface()->milsToPixels(0, 0).toPoint();
    const auto restore = qScopeGuard([] { modMeasurements::setScreenDpiProvider({}); });
    for (const double screenDpi : {96.0, 120.0, 144.0}) {
        SCOPED_TRACE(QStringLiteral("screen at %1 dpi").arg(screenDpi).toStdString());
        modMeasurements::setScreenDpiProvider([screenDpi] { return screenDpi; });
        w->surface()->update();
        QApplication::processEvents();
        const QImage shown = w->surface()->grab().toImage();
        const QString folder = dir.filePath(QString::number(screenDpi));
        ASSERT_TRUE(QDir().mkpath(folder));
        const std::vector<QImage> pages = printFrontAt300Dpi(w, folder + QStringLiteral("/text.pdf"), folder);
        ASSERT_EQ(pages.size(), 1u);
        for (const int top : {300, 1300}) {
            SCOPED_TRACE(top);
            const QRect pixels(qRound(box.x() * 0.3), qRound(top * 0.3), qRound(box.width() * 0.3),
                               qRound(box.height() * 0.3));
            const Ink designed = inkIn(shown, pixels.translated(corner));
            const Ink printed = inkIn(pages[0], pixels);
            ASSERT_GE(printed.lines.size(), 2u) << "the text wraps";
            ASSERT_EQ(designed.lines.size(), printed.lines.size());
            for (size_t line = 0; line < printed.lines.size(); ++line) {
                SCOPED_TRACE(line);
                EXPECT_NEAR(designed.lines[line].first, printed.lines[line].first, 1);
                ASSERT_EQ(designed.glyphStarts[line].size(), printed.glyphStarts[line].size());
                for (size_t g = 0; g < printed.glyphStarts[line].size(); ++g)
                    EXPECT_NEAR(designed.glyphStarts[line][g], printed.glyphStarts[line][g], 1) << "glyph " << g;
            }
        }
    }
    modMessageBox::recorder().queueReply(mb::No);
}


// The zint command's symbol of the data, read back by zxing-cpp: the
// reference a fixed-length barcode's print is compared with.
QString zintReads(const QString& folder, int symbology, const QString& data)
{
    const QString png = folder + QStringLiteral("/zint-%1-%2.png").arg(symbology).arg(data);
    QProcess zint;
    zint.start(QStringLiteral("zint"), {QStringLiteral("-b"), QString::number(symbology), QStringLiteral("--scale=4"),
                                        QStringLiteral("-o"), png, QStringLiteral("-d"), data});
    if (!zint.waitForFinished(kWaitForDefaultMs) || zint.exitCode() != 0)
        return QStringLiteral("zint failed: ") + QString::fromLocal8Bit(zint.readAllStandardError());
    return decode(QImage(png), ZXing::BarcodeFormat::Any);
}

// The rows of the picture with ink between two columns, first and last.
std::pair<int, int> inkRows(const QImage& picture, int left, int right)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    int first = -1, last = -1;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = std::max(0, left); x <= std::min(right, grey.width() - 1); ++x)
            if (grey.constScanLine(y)[x] < 100) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// A fixed-length barcode given more or fewer digits than its kind carries,
// in the barcode dialog: the design window, the print and zint's symbol of
// the digits the kind keeps (cut or filled with zeros in front, the check
// digit computed) read alike; the print's readable digits are those, never
// the typed data (the design window alone writes the typed data over its
// symbol). At every zoom the symbol stays inside its box.
TEST_F(PrintedAsShown, AFixedLengthBarcodePrintsTheDigitsItsKindKeepsAsTheDesignWindowShowsThem)
{
    if (QStandardPaths::findExecutable(QStringLiteral("zint")).isEmpty())
        GTEST_SKIP() << "zint is not installed; scripts/setup installs it";
    using namespace modBarcodeAttributes;
    struct Case {
        int32_t symbology;
        const char* typed;
        int zintSymbology; // the reference's kind and data: the digits kept
        const char* zintData;
        const char* readable; // the print's readable digits
    };
    const Case cases[] = {
        {Ean8, "4006381333931", 13, "4006381", "40063812"},
        {Ean8, "123", 13, "0000123", "00001236"},
        {Ean13, "400638133393123", 13, "400638133393", "4006381333931"},
        {UpcA, "0360002914512", 34, "03600029145", "036000291452"},
        {UpcE, "012345000069", 37, "0123456", "01234565"},
    };
    main->show();
    main->resize(1200, 900);
    for (const Case& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        SCOPED_TRACE(QStringLiteral("%1 typed %2").arg(c.symbology).arg(typed).toStdString());
        clickNew();
        frmOUDoc* w = main->activeDocumentWindow();
        ASSERT_TRUE(w);
        bool made = false;
        whenDialogShows<frmBarcode>([&](frmBarcode* d) {
            d->SSTab1->setCurrentIndex(1);
            for (int row = 0; row < d->lstSymbology->count(); ++row)
                if (d->lstSymbology->item(row)->data(Qt::UserRole).toInt() == c.symbology)
                    d->lstSymbology->setCurrentRow(row);
            d->SSTab1->setCurrentIndex(0);
            retype(d->jCompositeText1, typed);
            modMessageBox::recorder().clear();
            d->cmdOK->click();
            EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
            made = !d->isVisible();
            if (!made)
                d->reject();
        });
        click("tlbToolboxObjects", "BARCODE");
        drag(w, {600, 500}, {2600, 1500});
        ASSERT_TRUE(made);
        ObjectPtr object = objectOfType(w, infDesignObject::otBarcode);
        ASSERT_TRUE(object);
        const auto* barcode = dynamic_cast<clsBarcode*>(object->getObjectData().get());
        ASSERT_TRUE(barcode);
        ASSERT_EQ(barcode->getSymbology(), c.symbology);
        const auto box = object->getBoundingBox();
        main->action(QStringLiteral("EditUnSelectAll"))->trigger();

        const QString folder = dir.filePath(QStringLiteral("%1-%2").arg(c.symbology).arg(typed));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString reference = zintReads(folder, c.zintSymbology, QString::fromLatin1(c.zintData));
        ASSERT_FALSE(reference.isEmpty());
        for (const double zoom : {100.0, 221.0, 312.5}) {
            SCOPED_TRACE(zoom);
            w->setZoom(zoom);
            QApplication::processEvents();
            const QImage picture = w->surface()->grab().toImage();
            EXPECT_EQ(decode(picture, ZXing::BarcodeFormat::Any).toStdString(), reference.toStdString());
            const QPointF topLeft = w->surface()->milsToPixels(box->getXMin(), box->getYMin());
            const QPointF bottomRight = w->surface()->milsToPixels(box->getXMax() + 1, box->getYMax() + 1);
            const auto [first, last] = inkRows(picture, qCeil(topLeft.x()) + 1, qFloor(bottomRight.x()) - 2);
            EXPECT_GE(first, qFloor(topLeft.y()) - 1) << "the symbol stands above its box";
            EXPECT_LE(last, qCeil(bottomRight.y()) + 1) << "the symbol reaches below its box";
        }

        const QString pdf = folder + QStringLiteral("/barcode.pdf");
        const std::vector<QImage> pages = printFrontAt300Dpi(w, pdf, folder);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(decode(pages[0], ZXing::BarcodeFormat::Any).toStdString(), reference.toStdString());
        const QStringList texts = pdfPageTexts(pdf);
        ASSERT_EQ(texts.size(), 1);
        QString digits = texts[0];
        digits.remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_EQ(digits.toStdString(), c.readable);
        modMessageBox::recorder().queueReply(mb::No);
        main->action(QStringLiteral("FileClose"))->trigger();
        QApplication::processEvents();
    }
}

} // namespace
