// Renders every shared control offscreen to PNG so their look can be
// checked by eye. QUILLORY_GALLERY_DIR, when set, receives a copy.
#include "core/collections/clsItemDescList.h"
#include "platform/runtime/rtDate.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/controls/jMessage.h"
#include "widgets/datetime/frmDateSelector.h"
#include "widgets/datetime/jDate.h"
#include "widgets/datetime/jDateTime.h"
#include "widgets/datetime/jTime.h"
#include "widgets/grid/jFlexGrid.h"
#include "widgets/grid/modFlexGrid.h"
#include "widgets/lists/jItemDescList.h"
#include "widgets/lists/jItemDescListBox.h"
#include "widgets/lists/jListSelector.h"
#include "widgets/progress/frmProcessProgress.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One picture to take: the name becomes the file name and the trace text, and make builds the
// widget already filled and, where needed, sized. The widget has no parent, so the unique_ptr is
// its only owner.
struct Entry {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

// Four places with the ids 1 to 4 in the order listed, so id 2 is "Loading dock" and id 3 is
// "Reception". The list entries below select by these names and ids.
clsItemDescList sampleList()
{
    clsItemDescList list;
    int id = 1;
    for (const char* name : {"Main entrance", "Loading dock", "Reception", "Server room"})
        list.addItem(QString::fromLatin1(name), nullptr, id++);
    return list;
}

} // namespace

// The table builds nothing by itself: each widget is made, shown, grabbed and destroyed within its
// own pass of the loop, so one control's state cannot leak into the next picture. To add a
// control, add a row; its name must be unique, or its PNG would overwrite another's.
TEST(Gallery, EveryControlRendersToPng)
{
    const Entry entries[] = {
        {"jMessage", [] {
             auto w = std::make_unique<jMessage>();
             w->setMessage("- Setup Instructions -", "No database is set up for this design yet.");
             w->resize(400, 150);
             // The move turns the pointer to the concrete class into one to QWidget, the type make
             // returns. QWidget's virtual destructor lets the base pointer delete the control.
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"jHyperLabel", [] {
             auto w = std::make_unique<jHyperLabel>();
             w->setKvqText("Reset all image settings");
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"jColorLabel", [] {
             auto w = std::make_unique<jColorLabel>();
             w->setBackColor(0x3366CC);
             w->setKvqFixedSingleBorder(true);
             w->resize(48, 24);
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"jDate", [] {
             auto w = std::make_unique<jDate>();
             w->setDate(QVariant::fromValue(rt::OleDate::fromDate(QDate(2004, 1, 5))));
             w->resize(160, 21);
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"jTime", [] {
             auto w = std::make_unique<jTime>();
             w->setTime(QStringLiteral("01:00 PM"));
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"jDateTime", [] {
             auto w = std::make_unique<jDateTime>();
             w->setValue(QVariant::fromValue(rt::OleDate::fromDateTime(QDateTime(QDate(2004, 1, 5), QTime(9, 30)))));
             w->resize(300, 21);
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmDateSelector", [] {
             auto w = std::make_unique<frmDateSelector>();
             w->initializeDateSelector(QVariant::fromValue(rt::OleDate::fromDate(QDate(2004, 1, 5))));
             w->adjustSize();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"jItemDescList", [] {
             auto w = std::make_unique<jItemDescList>();
             // This list lives only until the lambda returns, while the widget is shown later, in
             // the loop.
             const clsItemDescList list = sampleList();
             w->setItemDescList(&list);
             w->setColumnHeaderText("Locations");
             w->setSelectedFromName("Reception");
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"jItemDescListBox", [] {
             auto w = std::make_unique<jItemDescListBox>();
             const clsItemDescList list = sampleList();
             w->setItemDescList(&list);
             // Id 2 is the second sample name, "Loading dock".
             w->setSelectedFromID(2);
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"jListSelector", [] {
             auto w = std::make_unique<jListSelector>();
             w->initializeListWithNamesCollection({"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}, nullptr);
             // The chosen names are spelled exactly as two of the five names offered above.
             w->setSelectedNamesCollectionToList({"Tuesday", "Thursday"});
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"jFlexGrid", [] {
             auto w = std::make_unique<jFlexGrid>();
             w->resize(360, 140);
             // The grid gets its size before its text: 6 rows and 4 columns match the array below,
             // so r and c stay inside both. Row 0 holds the headings and column 0 the row numbers.
             w->setRows(6);
             w->setCols(4);
             const char* const cells[][4] = {
                 {"", "Last name", "First name", "Badge"},
                 {"1", "Smith", "Anna", "10021"},
                 {"2", "Okafor", "Chidi", "10022"},
                 {"3", "Lindqvist", "Maja", "10023"},
                 {"4", "Sharma", "Priya", "10024"},
                 {"5", "Moreau", "Luc", "10025"},
             };
             for (int32_t r = 0; r < 6; ++r)
                 for (int32_t c = 0; c < 4; ++c)
                     modFlexGrid::setGridCellText(w.get(), r, c, QString::fromLatin1(cells[r][c]));
             // The widths are fitted once the texts are in, since they depend on them. The last
             // column is stretched after that, so that the fit does not undo it.
             modFlexGrid::fitGridColumnWidthsToContents(w.get());
             modFlexGrid::stretchLastGridColumn(w.get());
             // Row 2, column 3 is the cell with 10022; just this one cell gets another alignment.
             modFlexGrid::setGridCellAlignment(w.get(), 2, 3, 7);
             modFlexGrid::selectGridRow(w.get(), 2, 1, 3);
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"jFlexGridMessage", [] {
             auto w = std::make_unique<jFlexGrid>();
             w->resize(360, 80);
             // With no fixed columns, the message can begin at column 0 and run across the three
             // columns.
             w->setFixedCols(0);
             w->setCols(3);
             for (int32_t c = 0; c < 3; ++c)
                 modFlexGrid::setGridColumnHeader(w.get(), c, QStringList{"User", "Role", "Group"}.at(c));
             w->setRows(2);
             modFlexGrid::mergeColumnsForMessageInFlexGrid(w.get(), 1, true);
             // The same sentence goes into each of the three cells of row 1, the row that was just
             // marked for merging, so that it can read as one message.
             for (int32_t c = 0; c < 3; ++c)
                 modFlexGrid::setGridCellText(w.get(), 1, c, QStringLiteral("No user accounts are set up."));
             modFlexGrid::stretchLastGridColumn(w.get());
             // The current row moves to the heading row, off the message row.
             w->setRow(0);
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frmProcessProgress", [] {
             auto w = std::make_unique<frmProcessProgress>();
             w->initializeUI("Find", "Searching database for 'Smith'.", "Searching records");
             // 40 of 100 leaves the bar partly filled, so both its parts show in the picture.
             w->setProgress(40, 100);
             w->adjustSize();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
    };

    // The folder and the pictures in it are deleted when the test ends; a copy stays only where
    // the environment variable names a folder.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // An unset variable gives an empty text, and then no copy is made.
    const QString copyTo = qEnvironmentVariable("QUILLORY_GALLERY_DIR");
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        std::unique_ptr<QWidget> widget = e.make();
        // The widget is shown before it is grabbed, so that work it does on its first showing is
        // in the picture.
        widget->show();
        const QImage image = widget->grab().toImage();
        ASSERT_FALSE(image.isNull());
        // A widget that collapsed to a few pixels would still give a valid image, so the size is
        // checked as well.
        EXPECT_GT(image.width(), 4);
        EXPECT_GT(image.height(), 4);
        // Something is drawn: not one flat colour.
        bool varied = false;
        // The top left pixel is the reference. Every second pixel of every second row is compared
        // with it, and both loops stop at the first difference. An image of 48 by 24 pixels takes
        // at most 24 times 12, or 288, comparisons.
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height() && !varied; y += 2)
            for (int x = 0; x < image.width() && !varied; x += 2)
                varied = image.pixel(x, y) != first;
        // The colour label is let off, because a plain area of one colour is what it is for.
        EXPECT_TRUE(varied || QString::fromLatin1(e.name) == QLatin1String("jColorLabel"));
        const QString file = QString::fromLatin1(e.name) + QStringLiteral(".png");
        EXPECT_TRUE(image.save(QDir(temp.path()).filePath(file)));
        // mkpath also succeeds when the folder is already there. The copy is a convenience:
        // failing to write it does not fail the test.
        if (!copyTo.isEmpty() && QDir().mkpath(copyTo))
            image.save(QDir(copyTo).filePath(file));
    }
}
