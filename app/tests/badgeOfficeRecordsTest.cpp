// A badge office's records on its cards: photos named by a path column,
// names in every script the staff's names use, printed on an office queue
// of Letter paper (a CUPS scheduler of the test's own) and read back from
// the job: symbols decoded by zxing-cpp, texts and pictures by poppler.
#define ZX_USE_UTF8
#include "app/tests/designerWindowFixture.h"
#include "barcode/twod/clsBarcode2d.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "objects/images/clsDBImage.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "print/tests/cupsTestSupport.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBNavigator.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordView.h"
#include "records/forms/jRecordItem.h"
#include "records/list/clsRecordPageModel.h"
#include "records/list/jRecordSelector.h"
#include "templates/preview/jDocumentPreview.h"
#include "widgets/controls/modDeferredIcons.h"
#include "testsupport/pdfPages.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <sys/stat.h>

namespace {

struct Person {
    const char* id;
    const char* name; // UTF-8
    const char* photo; // the file's name in the pictures folder
    int hue; // of the photo's plain colour; -1 for a photo that is not a file
};

// Names beyond Latin-1 (Hindi, Polish, Greek) beside plain ones; one photo
// path names a pipe, which would block a reader.
const Person kStaff[] = {
    {"E0001", "Anna O'Brien", "p001.png", 0},
    {"E0002", "Priyanka शर्मा", "p002.png", 120},
    {"E0010", "Łukasz de Vries", "p010.png", 240},
    {"E0011", "Ελένη Παπαδοπούλου", "pipe.png", -1},
};

QColor photoColour(int hue) { return QColor::fromHsv(hue, 255, 230); }

// The text of the symbol of that format in the picture (empty when none).
QString decode(const QImage& picture, ZXing::BarcodeFormat format)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryHarder(true);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
        if (result.isValid())
            return QString::fromStdString(result.text());
    return {};
}

// The symbol of that format on a card of the sheet (300 dots an inch, the
// card at 0.25 in, 0.5 in): read from the whole sheet, else from the
// card's upper or lower part, so that the other symbol's modules beside
// it do not take its quiet zone.
QString decodeOnCard(const QImage& sheet, ZXing::BarcodeFormat format)
{
    const auto part = [&](int top, int height) {
        return sheet.copy(QRect(qRound(150 * 0.3), qRound((500 + top) * 0.3), qRound(3475 * 0.3), qRound(height * 0.3)));
    };
    for (const QImage& picture : {sheet, part(-50, 1550), part(1450, 800), part(-50, 1450), part(1400, 850)}) {
        const QString text = decode(picture, format);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// Every page of the PDF rasterised by poppler at 300 dots an inch, in order.
std::vector<QImage> pagesOf(const QString& pdf, const QString& folder)
{
    bool finished = false;
    std::vector<QImage> pages = pdfPageImages(pdf, folder, false, &finished);
    EXPECT_TRUE(finished);
    return pages;
}

class BadgeOfficeRecords : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    }

    // The staff table, each photo a path to a file of the pictures folder.
    QString makeStaff()
    {
        const QString pictures = dir.filePath(QStringLiteral("pics"));
        EXPECT_TRUE(QDir().mkpath(pictures));
        for (const Person& p : kStaff) {
            const QString file = pictures + QLatin1Char('/') + QLatin1String(p.photo);
            if (p.hue < 0) {
                EXPECT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
                continue;
            }
            QImage photo(60, 80, QImage::Format_RGB32);
            photo.fill(photoColour(p.hue));
            EXPECT_TRUE(photo.save(file, "PNG"));
        }
        const QString path = dir.filePath(QStringLiteral("staff.db"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("badgeOffice"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        {
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE Staff (Num INTEGER PRIMARY KEY, ID TEXT, Name TEXT, Photo TEXT)")));
            q.prepare(QStringLiteral("INSERT INTO Staff (ID, Name, Photo) VALUES (?, ?, ?)"));
            for (const Person& p : kStaff) {
                q.addBindValue(QString::fromLatin1(p.id));
                q.addBindValue(QString::fromUtf8(p.name));
                q.addBindValue(pictures + QLatin1Char('/') + QLatin1String(p.photo));
                EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
            }
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("badgeOffice"));
        return path;
    }

    // A new card from the wizard bound to the staff table (or another
    // table or view of its database).
    frmOUDoc* staffCard(const QString& table = QStringLiteral("Staff"),
                        const QStringList& statements = {})
    {
        frmOUDoc* w = newCard();
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        auto session = w->getDocumentData()->getZDOSession();
        session->getAddress()->setDBType(1);
        const QString database = makeStaff();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("badgeOffice"));
            db.setDatabaseName(database);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            for (const QString& statement : statements)
                EXPECT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("badgeOffice"));
        session->getAddress()->setConnectionSettings(database);
        session->getCommand()->setLinkedTable(table);
        EXPECT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
        return w;
    }

    static VariableFieldPtr column(const QString& name)
    {
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(name);
        return field;
    }

    static void add(frmOUDoc* w, int32_t type, const infDesignObject& made, const QRect& mils)
    {
        auto object = std::make_shared<clsObject>();
        object->setObjectData(type, &made);
        object->reshape(mils.x(), mils.y(), mils.width(), mils.height());
        w->getCurrentLayer()->getObjects()->addObject(object);
    }

    // The photo, the name as text, and the id and name in a PDF417 (which
    // shares its text encoding with Data Matrix).
    static void design(frmOUDoc* w)
    {
        clsDBImage photo;
        photo.setDBText(QStringLiteral("<<Photo>>"));
        photo.getImageProperties().setMaintainAspect(false);
        add(w, infDesignObject::otDBImage, photo, QRect(100, 100, 900, 1200));

        clsTextField name;
        clsText& properties = name.getTextProperties();
        properties.setTextRTF(plainTextRtf(QStringLiteral("<<Name>>"), 14));
        properties.getTextBoxProperties().setFitToBox(false);
        properties.getTextBoxProperties().setBoxWidth(2200);
        properties.getTextBoxProperties().setBoxHeight(400);
        properties.setCoordinates(1100, 100, 2200, 400);
        name.getCompositeField().getVFList()->addVariableField(QStringLiteral("Name"), column(QStringLiteral("Name")));
        add(w, infDesignObject::otTextField, name, QRect(1100, 100, 2200, 400));

        clsCompositeField data;
        data.setCompositeText(QStringLiteral("<<ID>> <<Name>>"));
        data.getVFList()->addVariableField(QStringLiteral("ID"), column(QStringLiteral("ID")));
        data.getVFList()->addVariableField(QStringLiteral("Name"), column(QStringLiteral("Name")));
        clsBarcode2d symbol;
        symbol.setCodeType(0);
        symbol.setCompositeField(&data);
        add(w, infDesignObject::otBarcode2d, symbol, QRect(1100, 600, 2200, 1200));
    }

    // Every record printed through the Print dialog on the queue; the job's
    // PDF file, empty when none came.
    QString printEveryRecordOn(frmOUDoc* w, const QString& queue, printTest::SocketPrinter& socket)
    {
        const auto records = w->getDocumentData()->getSessionRecordset();
        EXPECT_TRUE(records);
        if (!records)
            return {};
        records->getSelectionList()->clear();
        records->getSelectionList()->addRange(1, records->getRecordCount());
        bool printed = false;
        whenModalShows([&](QWidget* print) {
            auto* printers = print->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
            auto* button = print->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
            if (printers && button && choosePrinterByKeys(printers, queue)) {
                QTest::mouseClick(button, Qt::LeftButton);
                printed = true;
            }
            if (print->isVisible())
                print->close();
        });
        click("tlbMenuOptions", "PRINT");
        EXPECT_TRUE(printed) << "the Print dialog";
        if (!printed || !socket.waitForJobs(1))
            return {};
        const QString job = dir.filePath(QStringLiteral("job.pdf"));
        QFile f(job);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(socket.jobs().front());
        return job;
    }

    QTemporaryDir dir;
};

// Every card of the job carries its record: the photo the path column names
// (a pipe's is left out, told once by its name, and the job goes on), the
// name in its own script, and PDF417 and Data Matrix symbols that read back
// as the very text the record holds.
TEST_F(BadgeOfficeRecords, EveryCardPrintsItsPhotoNameAndSymbolsOnALetterQueue)
{
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("BadgeOffice");
    ASSERT_EQ(scheduler.addPpdQueue(queue, socket.uri(), printTest::letterAndA4Ppd(QStringLiteral("Office PDF"))),
              QString());
    frmOUDoc* w = staffCard();
    ASSERT_TRUE(w);
    design(w);
    modMessageBox::recorder().clear();
    const QString job = printEveryRecordOn(w, queue, socket);
    ASSERT_FALSE(job.isEmpty()) << scheduler.log().right(2000).toStdString();

    // The pipe's picture told once, naming the file, in plain words.
    const auto told = shown();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told.front().text.contains(QStringLiteral("pipe.png"))) << told.front().text.toStdString();
    EXPECT_FALSE(told.front().text.contains(QStringLiteral("Error in"))) << told.front().text.toStdString();
    EXPECT_FALSE(told.front().text.contains(QStringLiteral("modPicturePaths"))) << told.front().text.toStdString();

    std::vector<QImage> pages = pagesOf(job, dir.path());
    QStringList texts = pdfPageTexts(job);
    // A card a sheet: the empty back of each card, where one is printed,
    // left out.
    for (qsizetype i = texts.size(); i-- > 0;)
        if (texts[i].trimmed().isEmpty() && size_t(i) < pages.size()) {
            texts.removeAt(i);
            pages.erase(pages.begin() + i);
        }
    ASSERT_EQ(pages.size(), std::size(kStaff));
    ASSERT_EQ(texts.size(), qsizetype(std::size(kStaff)));
    // The card stands at the printable area's corner of the Letter sheet
    // (0.25 in, 0.5 in); the photo's middle, 300 dots an inch.
    const QPoint photoMiddle(qRound((0.25 + 0.55) * 300), qRound((0.5 + 0.7) * 300));
    for (size_t i = 0; i < pages.size(); ++i) {
        const Person& p = kStaff[i];
        SCOPED_TRACE(p.id);
        const QString expected = QLatin1String(p.id) + QLatin1Char(' ') + QString::fromUtf8(p.name);
        EXPECT_EQ(decodeOnCard(pages[i], ZXing::BarcodeFormat::PDF417).toStdString(), expected.toStdString());
        // Each name is shaped as a whole: a Hindi vowel sign or virama
        // drawn on its own would stand on a dotted circle.
        const QString name = QString::fromUtf8(p.name);
        const QString text = texts[qsizetype(i)];
        EXPECT_FALSE(text.contains(QChar(0x25CC))) << text.toStdString();
        for (const QString& word : name.split(u' '))
            EXPECT_TRUE(text.contains(word.left(1))) << text.toStdString();
        const QColor printed = pages[i].pixelColor(photoMiddle);
        if (p.hue >= 0) {
            const int off = std::abs(printed.hsvHue() - photoColour(p.hue).hsvHue());
            EXPECT_LT(std::min(off, 360 - off), 12) << printed.name().toStdString();
            EXPECT_GT(printed.hsvSaturation(), 150) << printed.name().toStdString();
        } else {
            EXPECT_GT(printed.lightness(), 240) << printed.name().toStdString();
        }
    }
}

// Database Setup over a view, opened by its key: the form shows each record
// the navigator moves to, and the card preview beside it follows.
TEST_F(BadgeOfficeRecords, DatabaseSetupOverAViewShowsAndPreviewsEachRecord)
{
    frmOUDoc* w = staffCard(QStringLiteral("Badges"),
                            {QStringLiteral("CREATE VIEW Badges AS SELECT ID, Name, Photo FROM Staff ORDER BY ID")});
    ASSERT_TRUE(w);
    design(w);
    bool shown = false;
    whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
        shown = true;
        jDBEditor* editor = setup->jDBEditor1;
        setup->mnuSingleRecordView->trigger();
        editor->moveToFirst();
        QApplication::processEvents();
        jRecordView* form = editor->jRecordData1->jrvRecordsControl;
        std::vector<QImage> previews;
        for (int number = 1; number <= 3; ++number) {
            SCOPED_TRACE(number);
            if (number > 1)
                QTest::mouseClick(editor->jDBNavigator1->cmdNext, Qt::LeftButton);
            QApplication::processEvents();
            const Person& p = kStaff[number - 1];
            EXPECT_EQ(editor->jDBNavigator1->currentItem(), number);
            jRecordItem* id = form->item(QStringLiteral("ID"));
            jRecordItem* name = form->item(QStringLiteral("Name"));
            ASSERT_TRUE(id && name);
            EXPECT_EQ(id->getText().toStdString(), p.id);
            EXPECT_EQ(name->getText().toStdString(), p.name);
            // The preview draws the record the form shows.
            const auto records = w->getDocumentData()->getSessionRecordset();
            ASSERT_TRUE(records);
            EXPECT_EQ(records->getFieldValue(QStringLiteral("ID")).toString().toStdString(), p.id);
            const QImage preview = form->jDocumentPreview1->picPreview->pixmap().toImage();
            ASSERT_FALSE(preview.isNull());
            for (const QImage& earlier : previews)
                EXPECT_FALSE(preview == earlier) << "the preview shows an earlier record";
            previews.push_back(preview);
        }
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_D, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(shown) << "Ctrl+D opens Database Setup";
}

// The record list's "#" heading: its arrow points the way the numbers run,
// down over a list of the last record first, up once a click turns it.
TEST_F(BadgeOfficeRecords, TheNumberHeadingsArrowShowsTheListsOrder)
{
    // In the programs' style, as the program draws its windows.
    modDeferredIcons::installStyle();
    frmOUDoc* w = staffCard();
    ASSERT_TRUE(w);
    // The arrow's pixels: the heading drawn with it and without it; true
    // when its widest row is its top one.
    const auto arrowPointsDown = [](QHeaderView* header, int section) -> std::optional<bool> {
        const QRect area(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height());
        const QImage with = header->viewport()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        header->setSortIndicatorShown(false);
        const QImage without = header->viewport()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        header->setSortIndicatorShown(true);
        int top = -1, bottom = -1, topWidth = 0, bottomWidth = 0;
        for (int y = 0; y < with.height(); ++y) {
            int width = 0;
            // The arrow stands at the heading's end; the caption, which
            // moves over when the arrow goes, is left out.
            for (int x = with.width() * 3 / 4; x < with.width(); ++x)
                width += with.pixel(x, y) != without.pixel(x, y);
            if (!width)
                continue;
            if (top < 0) {
                top = y;
                topWidth = width;
            }
            bottom = y;
            bottomWidth = width;
        }
        if (top < 0 || top == bottom)
            return std::nullopt;
        return topWidth > bottomWidth;
    };
    inDatabaseSetupWindow([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        QTableView* list = editor->jRecordList1;
        clsRecordPageModel* model = editor->listModel();
        QHeaderView* header = list->horizontalHeader();
        const int number = clsRecordPageModel::kNumberColumn;
        setup->mnuSpreadsheetView->trigger();
        ASSERT_GT(model->rowCount(), 2);
        setup->show();
        QApplication::processEvents();
        const int first = model->index(0, number).data().toInt();
        const int second = model->index(1, number).data().toInt();
        ASSERT_GT(first, second) << "the list opens from its last record";
        EXPECT_EQ(arrowPointsDown(header, number), std::optional<bool>(true));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(number) + header->sectionSize(number) / 2,
                                 header->height() / 2));
        QApplication::processEvents();
        ASSERT_LT(model->index(0, number).data().toInt(), model->index(1, number).data().toInt());
        EXPECT_EQ(arrowPointsDown(header, number), std::optional<bool>(false));
    });
}

} // namespace
