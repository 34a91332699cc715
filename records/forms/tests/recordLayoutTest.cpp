// The record form's layout: default and stored places, the arrangement
// commands, and the Customize Layout dialog as the user reaches it from
// the record editor (drag, select, align, OK, Cancel, close box, reset,
// revert), with the form that shows the kept layout afterwards.
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordView.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/forms/frmZDORecordViewCustomization.h"
#include "records/forms/jRecordCustomize.h"
#include "records/forms/jRecordFrame.h"
#include "records/forms/jRecordItem.h"
#include "records/forms/modRecordFormLayout.h"
#include "records/lists/clsDropDownLists.h"
#include "records/tests/recordTestSupport.h"
#include "templates/preview/jDocumentPreview.h"
#include "texts/clsRecordingMessageBox.h"
#include "widgets/controls/clsCursorControl.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <tuple>

namespace L = modRecordFormLayout;
using A = modRecordFormLayout::Arrange;

namespace {

L::Item textItem(const char* column, int32_t height = 400)
{
    L::Item item;
    item.column = QString::fromLatin1(column);
    item.minimum = QSize(3000, height);
    return item;
}

L::Item imageItem(const char* column)
{
    L::Item item = textItem(column);
    item.image = true;
    return item;
}

} // namespace

TEST(RecordFormLayout, TheDefaultPictureSideFollowsTheHostsWidthAndHeight)
{
    struct Case {
        int32_t width;
        int32_t height;
        int32_t images;
        int32_t side;
    };
    const Case cases[] = {
        // Halved width 7097.5 rounds to the even 7098, capped at 6594, less 475.
        {20000, 10000, 1, 6119},
        {8000, 10000, 1, 2000},
        // The height shared by two pictures: round((4700 - 230) / 2).
        {20000, 5000, 2, 2235},
        // Never below the minimum however many pictures share the height.
        {20000, 3000, 5, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.images);
        EXPECT_EQ(L::defaultImageSide(c.width, c.height, c.images), c.side);
    }
}

TEST(RecordFormLayout, DefaultPlacesStackTextLeftAndPicturesBesideThem)
{
    std::vector<L::Item> items = {textItem("a"), textItem("b", 500), imageItem("photo"), textItem("c")};
    items[0].storedSet = true;
    items[0].stored = QRect(4000, 4000, 100, 100);
    L::positionItems(items, true, 20000, 10000);
    // Stored bounds are ignored while default positions are on.
    EXPECT_EQ(items[0].bounds, QRect(150, 150, 3000, 400));
    EXPECT_EQ(items[1].bounds, QRect(150, 550, 3000, 500));
    EXPECT_EQ(items[2].bounds, QRect(5390, 150, 6119, 6119));
    EXPECT_EQ(items[3].bounds, QRect(150, 1050, 3000, 400));
    for (const L::Item& item : items)
        EXPECT_TRUE(item.placedByDefault) << item.column.toStdString();
}

TEST(RecordFormLayout, StoredPlacesStayAndTheOthersFollowBelowTheLowest)
{
    std::vector<L::Item> items = {textItem("stored"), textItem("new"), textItem("hidden"), textItem("zero")};
    items[0].storedSet = true;
    items[0].stored = QRect(2000, 1000, 2500, 400);
    items[2].visible = false;
    // Width and height 0 keep the item's own size.
    items[3].storedSet = true;
    items[3].stored = QRect(300, 200, 0, 0);
    L::positionItems(items, false, 20000, 10000);
    EXPECT_EQ(items[0].bounds, QRect(2000, 1000, 2500, 400));
    EXPECT_FALSE(items[0].placedByDefault);
    EXPECT_EQ(items[3].bounds, QRect(300, 200, 3000, 400));
    EXPECT_EQ(items[1].bounds, QRect(150, 1400, 3000, 400));
    EXPECT_TRUE(items[1].placedByDefault);
    // Hidden items come after every visible default item.
    EXPECT_EQ(items[2].bounds, QRect(150, 1800, 3000, 400));
}

TEST(RecordFormLayout, ArrangementCommandsMoveTheSelectionAndNeverOffTheForm)
{
    struct Case {
        const char* name;
        A command;
        std::vector<QRect> rects;
        std::vector<int32_t> selection;
        int32_t primary;
        bool acts;
        std::vector<QRect> expected;
    };
    const QRect r0(0, 0, 500, 300);
    const Case cases[] = {
        {"one item aligns nothing", A::AlignLefts, {QRect(100, 0, 500, 300), QRect(900, 0, 500, 300)}, {1}, 0, false,
         {QRect(100, 0, 500, 300), QRect(900, 0, 500, 300)}},
        {"two items make no equal spacing", A::HorizontalEqual, {r0, QRect(900, 0, 500, 300)}, {0, 1}, 0, false,
         {r0, QRect(900, 0, 500, 300)}},
        // The reference centre 250.5 goes to the even 250.
        {"centres on the primary", A::AlignCenters, {QRect(100, 0, 301, 300), QRect(2000, 0, 100, 300)}, {1, 0}, 0,
         true, {QRect(100, 0, 301, 300), QRect(200, 0, 100, 300)}},
        {"the primary is the reference even when not selected", A::AlignTops,
         {QRect(0, 700, 500, 300), QRect(0, 100, 500, 300), QRect(0, 2000, 500, 300)}, {1, 2}, 0, true,
         {QRect(0, 700, 500, 300), QRect(0, 700, 500, 300), QRect(0, 700, 500, 300)}},
        {"a wide item aligned right of a narrow one stops at the left edge", A::AlignRights,
         {QRect(100, 0, 300, 300), QRect(2000, 0, 3000, 300)}, {0, 1}, 0, true,
         {QRect(100, 0, 300, 300), QRect(0, 0, 3000, 300)}},
        {"a tall item aligned to the bottom of a short one stops at the top", A::AlignBottoms,
         {QRect(0, 100, 300, 200), QRect(900, 900, 300, 2000)}, {0, 1}, 0, true,
         {QRect(0, 100, 300, 200), QRect(900, 0, 300, 2000)}},
        {"same width as the primary", A::SameWidth, {QRect(0, 0, 800, 300), QRect(0, 500, 200, 300)}, {0, 1}, 0,
         true, {QRect(0, 0, 800, 300), QRect(0, 500, 800, 300)}},
        {"equal horizontal spacing", A::HorizontalEqual,
         {QRect(0, 0, 500, 300), QRect(1000, 0, 500, 300), QRect(5000, 0, 500, 300)}, {2, 0, 1}, 0, true,
         {QRect(0, 0, 500, 300), QRect(2500, 0, 500, 300), QRect(5000, 0, 500, 300)}},
        {"decrease leaves an item closer than a step", A::HorizontalDecrease,
         {QRect(0, 0, 100, 300), QRect(150, 0, 100, 300), QRect(1000, 0, 100, 300), QRect(2000, 0, 100, 300)},
         {0, 1, 2, 3}, 0, true,
         {QRect(0, 0, 100, 300), QRect(150, 0, 100, 300), QRect(800, 0, 100, 300), QRect(1600, 0, 100, 300)}},
        {"increase stops at the right edge and the next still moves", A::HorizontalIncrease,
         {QRect(0, 0, 100, 300), QRect(9800, 0, 100, 300), QRect(9850, 0, 100, 300)}, {0, 1, 2}, 0, true,
         {QRect(0, 0, 100, 300), QRect(9900, 0, 100, 300), QRect(9900, 0, 100, 300)}},
        {"remove spacing puts items edge to edge in left order", A::HorizontalRemove,
         {QRect(300, 0, 400, 300), QRect(2000, 0, 500, 300), QRect(900, 0, 600, 300)}, {0, 1, 2}, 0, true,
         {QRect(300, 0, 400, 300), QRect(1300, 0, 500, 300), QRect(700, 0, 600, 300)}},
        {"remove vertical spacing", A::VerticalRemove,
         {QRect(0, 1000, 100, 300), QRect(0, 200, 100, 400)}, {0, 1}, 0, true,
         {QRect(0, 600, 100, 300), QRect(0, 200, 100, 400)}},
        {"decrease vertical spacing cannot go above the top", A::VerticalDecrease,
         {QRect(0, 0, 100, 100), QRect(0, 200, 100, 100), QRect(0, 300, 100, 100), QRect(0, 400, 100, 100)},
         {0, 1, 2, 3}, 0, true,
         {QRect(0, 0, 100, 100), QRect(0, 0, 100, 100), QRect(0, 0, 100, 100), QRect(0, 0, 100, 100)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QRect> rects = c.rects;
        EXPECT_EQ(L::arrange(c.command, rects, c.selection, c.primary, QSize(10000, 8000)), c.acts);
        EXPECT_EQ(rects, c.expected);
    }
}

TEST(RecordFormLayout, GuidesComeFromTheNearestEdgesOfUnselectedItems)
{
    struct Case {
        const char* name;
        std::vector<QRect> rects;
        std::vector<int32_t> selection;
        QPoint candidate;
        QPoint guides;
    };
    const Case cases[] = {
        {"99 twips away gives a guide, 100 none", {QRect(1000, 5000, 500, 300), QRect(8000, 2099, 500, 300)}, {},
         QPoint(1099, 2000), QPoint(1000, 2099)},
        {"100 twips away on both axes", {QRect(1000, 5000, 500, 300), QRect(8000, 2100, 500, 300)}, {},
         QPoint(1100, 2000), QPoint(-1, -1)},
        {"the right and bottom edges when the left and top are far", {QRect(1000, 1000, 500, 300)}, {},
         QPoint(1480, 1320), QPoint(1500, 1300)},
        {"selected items give no guide", {QRect(1000, 1000, 500, 300), QRect(1010, 1010, 10, 10)}, {0, 1},
         QPoint(1000, 1000), QPoint(-1, -1)},
        {"a later item replaces an earlier match until both are found",
         {QRect(1050, 9000, 10, 10), QRect(1020, 9000, 10, 10), QRect(1030, 990, 10, 10), QRect(1040, 995, 10, 10)},
         {}, QPoint(1000, 1000), QPoint(1030, 990)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(L::alignmentGuides(c.rects, c.selection, c.candidate), c.guides);
    }
}

TEST(RecordFormLayout, ThePreviewSitsBesideThePicturesAndItsHandlesSizeIt)
{
    // Host 20000 x 10000 with one picture: beside its 6119 twips square.
    EXPECT_EQ(L::defaultPreviewBounds(20000, 10000, 1), QRect(12099, 150, 6119, 6119));
    EXPECT_EQ(L::defaultPreviewBounds(20000, 10000, 0).topLeft(), QPoint(5390, 150));

    struct Case {
        const char* name;
        int32_t handle;
        int32_t dx;
        int32_t dy;
        QRect sized;
        bool byHeight;
    };
    const QRect start(1000, 1000, 2000, 1000);
    const Case cases[] = {
        {"top-left corner", 1, 100, -50, QRect(1100, 950, 1900, 1050), false},
        {"right edge ignores dy", 4, 300, 700, QRect(1000, 1000, 2300, 1000), false},
        {"bottom edge", 6, 40, -200, QRect(1000, 1000, 2000, 800), true},
        {"a corner with equal moves goes by height", 5, 100, 100, QRect(1000, 1000, 2100, 1100), true},
        {"the left edge past the right changes nothing", 8, 2000, 0, QRect(), false},
        {"the top edge past the bottom changes nothing", 2, 0, 1500, QRect(), true},
        {"the top-left corner stops at the form's edge", 1, -5000, -5000, QRect(0, 0, 3000, 2000), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(L::resizeByHandle(start, c.handle, c.dx, c.dy), c.sized);
        EXPECT_EQ(L::isHeightDriven(c.handle, c.dx, c.dy), c.byHeight);
    }
}

// The people table with a photo column, in the record editor over a
// record view, as the records window shows it.
class CustomizeLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDataRegistration::registerClasses();
        clsDropDownLists::registerClasses();
        QString why;
        ASSERT_TRUE(db.open("sqlite", 3, &why)) << why.toStdString();
        recordTests::exec(db.desk, QStringLiteral("ALTER TABLE people ADD COLUMN photo BLOB"));
        const std::pair<const char*, const char*> columns[] = {
            {"id", "3"}, {"name", "202"}, {"badge", "202"}, {"visits", "3"}, {"seen", "135"}, {"photo", "205"}};
        for (const auto& [name, type] : columns) {
            clsZDOColumnAttributes a;
            a.setColumnInfo(QString::fromLatin1(name), QString::fromLatin1(type), false);
            view.getColumnAttributesList().add(&a);
            attributes.push_back(a);
        }
        editor = std::make_unique<jDBEditor>();
        jDBEditor::Rights rights;
        rights.allowAdd = rights.allowModify = true;
        ASSERT_TRUE(editor->initializeDBEditor(std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people")),
                                               rights, nullptr, attributes));
        editor->setRecordView(&view);
        editor->resize(900, 700);
        editor->show();
        modMessageBox::recorder().clear();
    }

    // Opens Customize Layout from the editor's button, lets act drive it,
    // and returns what the editor reported.
    bool customize(const std::function<void(frmZDORecordViewCustomization*)>& act)
    {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmZDORecordViewCustomization*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            reached = true;
            act(d);
            if (d->isVisible())
                d->reject();
        });
        EXPECT_TRUE(editor->cmdCustomizeLayout->isVisible());
        QTest::mouseClick(editor->cmdCustomizeLayout, Qt::LeftButton);
        EXPECT_TRUE(reached);
        return editor->isRecordViewChanged();
    }

    static QPoint centreOf(jRecordCustomize* e, const char* column)
    {
        return e->frame(e->indexOfColumn(QString::fromLatin1(column)))->geometry().center();
    }

    static void click(jRecordCustomize* e, const char* column, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(e->picRecords, Qt::LeftButton, modifiers, centreOf(e, column));
    }

    // A move with the left button held.
    static void moveTo(jRecordCustomize* e, const QPoint& to)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), e->picRecords->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e->picRecords, &move);
    }

    static void drag(jRecordCustomize* e, const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(e->picRecords, Qt::LeftButton, {}, from);
        moveTo(e, to);
        QTest::mouseRelease(e->picRecords, Qt::LeftButton, {}, to);
    }

    clsColumnBounds bounds(const char* column) const
    {
        return view.getColumnAttributes(QString::fromLatin1(column))->getColumnBounds();
    }

    recordTests::PeopleDatabase db;
    std::vector<clsZDOColumnAttributes> attributes;
    clsZDORecordView view;
    std::unique_ptr<jDBEditor> editor;
};

TEST_F(CustomizeLayout, CommandsAreEnabledByHowManyItemsAreSelected)
{
    customize([](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        struct Step {
            std::function<void()> select;
            bool align;
            bool equal;
            bool properties;
        };
        const Step steps[] = {
            {[&] {}, false, false, false},
            {[&] { click(e, "name"); }, false, false, true},
            {[&] { click(e, "badge", Qt::ControlModifier); }, true, false, false},
            {[&] { click(e, "visits", Qt::ShiftModifier); }, true, true, false},
            // Ctrl on a selected item takes it out again.
            {[&] { click(e, "visits", Qt::ControlModifier); }, true, false, false},
        };
        for (const Step& s : steps) {
            s.select();
            SCOPED_TRACE(e->getSelectedIndices().size());
            for (const char* name : {"mnuAlignLefts", "mnuVerticalSpacingRemove", "mnuMakeSameSizeWidth"})
                EXPECT_EQ(d->action(QString::fromLatin1(name))->isEnabled(), s.align) << name;
            EXPECT_EQ(d->action(QStringLiteral("mnuHorizontalSpacingMakeEqual"))->isEnabled(), s.equal);
            EXPECT_EQ(d->action(QStringLiteral("mnuFieldProperties"))->isEnabled(), s.properties);
            EXPECT_TRUE(d->action(QStringLiteral("mnuLayoutRevert"))->isEnabled());
        }
        // A right click on an item that is not selected shows no menu.
        QTest::mousePress(e->picRecords, Qt::RightButton, {}, centreOf(e, "seen"));
        EXPECT_FALSE(d->mnuPopupMenu->isVisible());
    });
}

// Dragging an item and aligning two by the menu; OK keeps the layout and
// the record form then shows the fields where the editor left them.
TEST_F(CustomizeLayout, OkKeepsTheArrangedLayoutAndTheFormShowsIt)
{
    const bool changed = customize([](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        const QPoint from = centreOf(e, "badge");
        drag(e, from, from + QPoint(200, 40));
        // Far up and left of the form: the item stops at its edge.
        const QPoint at = centreOf(e, "visits");
        drag(e, at, at - QPoint(5000, 5000));
        click(e, "badge");
        click(e, "visits", Qt::ControlModifier);
        ASSERT_TRUE(d->action(QStringLiteral("mnuAlignTops"))->isEnabled());
        d->action(QStringLiteral("mnuAlignTops"))->trigger();
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        EXPECT_TRUE(d->getExitStatus());
    });
    EXPECT_TRUE(changed);
    EXPECT_FALSE(view.getUseDefaultPositions());
    const clsColumnBounds badge = bounds("badge");
    const clsColumnBounds visits = bounds("visits");
    // Dragged right by 200 pixels (3000 twips at 96 dpi) from the text column.
    const int dpi = editor->logicalDpiX();
    EXPECT_EQ(badge.getX(), L::kMargin + L::toTwips(200, dpi));
    EXPECT_EQ(visits.getX(), 0);
    // The item added last is the primary, the reference: the badge comes
    // up to the top the visits were dragged to.
    EXPECT_EQ(visits.getY(), 0);
    EXPECT_EQ(badge.getY(), 0);
    // Every item's place was stored when default positions went off.
    EXPECT_GT(bounds("photo").getWidth(), 0);
    EXPECT_EQ(bounds("photo").getX(), L::kImageColumnLeft);

    jRecordModify* form = editor->jRecordData1->jrmRecordsControl;
    ASSERT_TRUE(form->usesStoredPlaces());
    const QWidget* frame = form->item(QStringLiteral("badge"))->widget()->parentWidget();
    EXPECT_EQ(frame->geometry().topLeft(),
              QPoint(L::toPixels(badge.getX(), dpi), L::toPixels(badge.getY(), dpi)));
    EXPECT_EQ(form->item(QStringLiteral("visits"))->widget()->parentWidget()->x(), 0);
    // An item that takes a box (the update tick) keeps its frame: the box
    // stands in it under the caption, the input inside the box.
    jRecordItem* badgeItem = form->item(QStringLiteral("badge"));
    QWidget* input = badgeItem->focusInput();
    badgeItem->setUpdateTickVisible(true);
    ASSERT_NE(badgeItem->widget(), input);
    EXPECT_EQ(badgeItem->widget()->parentWidget(), frame);
    EXPECT_EQ(input->parentWidget(), badgeItem->widget());
    EXPECT_GE(frame->layout()->indexOf(badgeItem->widget()), 0);
    EXPECT_LT(frame->layout()->indexOf(input), 0);
    // The form grows to the farthest item so its scroll area reaches it.
    EXPECT_GE(form->minimumWidth(), frame->geometry().right());
}

TEST_F(CustomizeLayout, CancelAndTheCloseBoxWithoutChangesGiveTheViewBackAsItWas)
{
    view.setPreviewDimensions(10, 20, 300, 400);
    clsZDORecordView before;
    before.assignObject(view);
    // Cancel after a drag and an alignment.
    EXPECT_FALSE(customize([](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        drag(e, centreOf(e, "name"), centreOf(e, "name") + QPoint(100, 100));
        e->addToSelection(e->indexOfColumn(QStringLiteral("badge")));
        e->arrange(A::AlignLefts);
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(d->getExitStatus());
    }));
    EXPECT_TRUE(view.isSameAs(&before));
    EXPECT_TRUE(view.getUseDefaultPositions());
    EXPECT_FALSE(editor->jRecordData1->usesStoredPlaces());
    // The close box with nothing changed closes without a question.
    EXPECT_FALSE(customize([](frmZDORecordViewCustomization* d) { d->close(); }));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    EXPECT_TRUE(view.isSameAs(&before));
}

TEST_F(CustomizeLayout, TheCloseBoxAfterAMoveAsksAndKeepsOrDropsTheLayout)
{
    struct Case {
        int32_t reply;
        bool kept;
    };
    for (const Case c : {Case{mb::No, false}, Case{mb::Yes, true}}) {
        SCOPED_TRACE(c.reply);
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(c.reply);
        bool status = !c.kept;
        customize([&](frmZDORecordViewCustomization* d) {
            jRecordCustomize* e = d->jRecordCustomize1;
            drag(e, centreOf(e, "seen"), centreOf(e, "seen") + QPoint(300, 0));
            d->close();
            status = d->getExitStatus();
        });
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(status, c.kept);
        EXPECT_EQ(view.getUseDefaultPositions(), !c.kept);
    }
}

TEST_F(CustomizeLayout, ResetAndRevertAskFirstAndThenRestore)
{
    customize([](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        const QRect start = e->itemBounds(e->indexOfColumn(QStringLiteral("name")));
        drag(e, centreOf(e, "name"), centreOf(e, "name") + QPoint(150, 150));
        const QRect moved = e->itemBounds(e->indexOfColumn(QStringLiteral("name")));
        ASSERT_NE(moved, start);
        // No to each question changes nothing.
        for (const char* command : {"mnuLayoutDefault", "mnuLayoutRevert"}) {
            modMessageBox::recorder().queueReply(mb::No);
            d->action(QString::fromLatin1(command))->trigger();
            EXPECT_EQ(e->itemBounds(e->indexOfColumn(QStringLiteral("name"))), moved) << command;
        }
        modMessageBox::recorder().queueReply(mb::Yes);
        d->action(QStringLiteral("mnuLayoutDefault"))->trigger();
        EXPECT_EQ(e->itemBounds(e->indexOfColumn(QStringLiteral("name"))), start);
        drag(e, centreOf(e, "name"), centreOf(e, "name") + QPoint(150, 150));
        modMessageBox::recorder().queueReply(mb::Yes);
        d->action(QStringLiteral("mnuLayoutRevert"))->trigger();
        EXPECT_EQ(e->itemBounds(e->indexOfColumn(QStringLiteral("name"))), start);
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_TRUE(view.getUseDefaultPositions());
}

// Each item's frame tells how it stands: grey and dashed unselected (white
// and dotted for a column the operator does not see), with handles under
// the pointer, black when selected, red for the primary item.
TEST_F(CustomizeLayout, TheBordersTellUnselectedHoveredSelectedAndPrimaryApart)
{
    view.getColumnAttributes(QStringLiteral("seen"))->setIsVisible(false);
    customize([](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        using B = jRecordFrame::Border;
        const auto look = [e](const char* column) {
            const jRecordFrame* f = e->frame(e->indexOfColumn(QString::fromLatin1(column)));
            return std::make_tuple(f->border(), f->borderColor().rgb() & 0xFFFFFFu, f->borderStyle(),
                                   f->handlesShown());
        };
        const QRgb grey = 0xFF808080u & 0xFFFFFFu, white = 0xFFFFFFu, black = 0u, red = 0xFF0000u;
        // The pointer over an unselected item, without a button.
        QMouseEvent hover(QEvent::MouseMove, QPointF(centreOf(e, "visits")),
                          e->picRecords->mapToGlobal(QPointF(centreOf(e, "visits"))), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(e->picRecords, &hover);
        EXPECT_EQ(look("visits"), std::make_tuple(B::MouseOver, grey, Qt::SolidLine, true));
        click(e, "name");
        click(e, "badge", Qt::ControlModifier);
        EXPECT_EQ(look("name"), std::make_tuple(B::Selected, black, Qt::SolidLine, true));
        EXPECT_EQ(look("badge"), std::make_tuple(B::Primary, red, Qt::SolidLine, true));
        EXPECT_EQ(look("id"), std::make_tuple(B::Unselected, grey, Qt::DashLine, false));
        EXPECT_EQ(look("seen"), std::make_tuple(B::Unselected, white, Qt::DotLine, false));
        // Where the boxes touch, the primary lies above the selected and the
        // selected above the others (the children's order is their stacking).
        const auto depth = [e](const char* column) {
            return e->picRecords->children().indexOf(e->frame(e->indexOfColumn(QString::fromLatin1(column))));
        };
        EXPECT_GT(depth("badge"), depth("name"));
        EXPECT_GT(depth("name"), depth("id"));
        EXPECT_GT(depth("name"), depth("visits"));
        click(e, "seen", Qt::ControlModifier);
        click(e, "badge", Qt::ControlModifier);
        EXPECT_EQ(look("seen"), std::make_tuple(B::Primary, red, Qt::SolidLine, true));
        click(e, "name");
        EXPECT_EQ(look("seen"), std::make_tuple(B::Selected, white, Qt::SolidLine, true));
        // Leaving the form takes the hover look away.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(e->picRecords, &leave);
        EXPECT_EQ(std::get<0>(look("visits")), B::Unselected);
        // The handles stand inside the item's box, one at each corner and
        // edge middle.
        const jRecordFrame* f = e->frame(e->indexOfColumn(QStringLiteral("name")));
        for (int h = 1; h <= 8; ++h) {
            SCOPED_TRACE(h);
            EXPECT_TRUE(f->rect().contains(f->handleRect(h)));
            EXPECT_EQ(f->handleRect(h).size(), QSize(7, 7));
        }
        EXPECT_EQ(f->handleRect(5).bottomRight(), f->rect().bottomRight());
    });
}

// Front to back the text fields in column order, then the pictures: a
// field laid over a picture shows and takes the click.
TEST_F(CustomizeLayout, TextFieldsStandInFrontOfPicturesAndTakeTheClickThere)
{
    customize([](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        const auto depth = [e](const char* column) {
            return e->picRecords->children().indexOf(e->frame(e->indexOfColumn(QString::fromLatin1(column))));
        };
        const char* frontToBack[] = {"id", "name", "badge", "visits", "seen", "photo"};
        for (size_t i = 1; i < std::size(frontToBack); ++i)
            EXPECT_GT(depth(frontToBack[i - 1]), depth(frontToBack[i])) << frontToBack[i];
        EXPECT_LT(e->picRecords->children().indexOf(e->jDocumentPreview1), depth("photo"));
        const QPoint picture = centreOf(e, "photo");
        drag(e, centreOf(e, "name"), picture);
        click(e, "visits");
        QTest::mouseClick(e->picRecords, Qt::LeftButton, {}, picture);
        EXPECT_EQ(e->getSelectedIndices(), std::vector<int32_t>{e->indexOfColumn(QStringLiteral("name"))});
    });
}

// While the layout is the default one, the picture and the preview take the
// size the editor has now; once the user placed an item, the places stay.
TEST_F(CustomizeLayout, DefaultPlacesFollowTheEditorsSizeUntilTheUserMovesAnItem)
{
    editor->setLayoutDocument(std::make_shared<clsDocument>());
    customize([](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        const int32_t photo = e->indexOfColumn(QStringLiteral("photo"));
        const auto expected = [e] {
            const QSize host = e->maximumViewportSize();
            return L::defaultImageSide(L::toTwips(std::max(host.width(), 600), e->logicalDpiX()),
                                       L::toTwips(std::max(host.height(), 400), e->logicalDpiX()), 1);
        };
        for (const QSize size : {QSize(700, 420), QSize(1100, 700)}) {
            SCOPED_TRACE(size.width());
            d->resize(size);
            QApplication::processEvents();
            EXPECT_EQ(e->itemBounds(photo).width(), expected());
            EXPECT_EQ(e->jDocumentPreview1->width(), L::toPixels(expected(), e->logicalDpiX()));
        }
        const int32_t side = expected();
        ASSERT_NE(side, L::kMinimumImageSide);
        drag(e, centreOf(e, "name"), centreOf(e, "name") + QPoint(40, 0));
        d->resize(700, 420);
        QApplication::processEvents();
        EXPECT_EQ(e->itemBounds(photo).width(), side);
    });
}

// Shift or Ctrl on the primary item takes it out and the first item still
// selected becomes the reference; a drag started with Ctrl moves the group
// from where it stands, and takes in an item that was not selected.
TEST_F(CustomizeLayout, ModifierClicksAndDragsKeepThePrimaryAndThePlaces)
{
    customize([](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        const int dpi = e->logicalDpiX();
        const int32_t name = e->indexOfColumn(QStringLiteral("name"));
        const int32_t badge = e->indexOfColumn(QStringLiteral("badge"));
        const int32_t visits = e->indexOfColumn(QStringLiteral("visits"));
        click(e, "name");
        click(e, "badge", Qt::ShiftModifier);
        ASSERT_EQ(e->getPrimarySelectedIndex(), badge);
        click(e, "badge", Qt::ShiftModifier);
        EXPECT_EQ(e->getSelectedIndices(), std::vector<int32_t>{name});
        EXPECT_EQ(e->getPrimarySelectedIndex(), name);
        EXPECT_EQ(e->frame(name)->border(), jRecordFrame::Border::Primary);

        // The badge dragged alone, then again with Ctrl held.
        drag(e, centreOf(e, "badge"), centreOf(e, "badge") + QPoint(100, 0));
        const QRect moved = e->itemBounds(badge);
        const QPoint from = centreOf(e, "badge");
        QTest::mousePress(e->picRecords, Qt::LeftButton, Qt::ControlModifier, from);
        moveTo(e, from + QPoint(50, 0));
        QTest::mouseRelease(e->picRecords, Qt::LeftButton, Qt::ControlModifier, from + QPoint(50, 0));
        EXPECT_EQ(e->itemBounds(badge).topLeft(), moved.topLeft() + QPoint(L::toTwips(50, dpi), 0));
        EXPECT_EQ(e->getSelectedIndices(), std::vector<int32_t>{badge});

        // Ctrl on an unselected item and a drag: both go, it leads.
        const QRect visitsBefore = e->itemBounds(visits);
        const QRect badgeBefore = e->itemBounds(badge);
        const QPoint at = centreOf(e, "visits");
        QTest::mousePress(e->picRecords, Qt::LeftButton, Qt::ControlModifier, at);
        moveTo(e, at + QPoint(0, 30));
        QTest::mouseRelease(e->picRecords, Qt::LeftButton, Qt::ControlModifier, at + QPoint(0, 30));
        EXPECT_EQ(e->getSelectedIndices(), (std::vector<int32_t>{badge, visits}));
        EXPECT_EQ(e->getPrimarySelectedIndex(), visits);
        EXPECT_EQ(e->itemBounds(visits).top(), visitsBefore.top() + L::toTwips(30, dpi));
        EXPECT_EQ(e->itemBounds(badge).top(), badgeBefore.top() + L::toTwips(30, dpi));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
}

// Without a mouse: Tab picks items, Ctrl+A takes them all, the arrow keys
// move them, and the menu key opens the commands over the selection.
TEST_F(CustomizeLayout, TheKeyboardSelectsAndMovesItems)
{
    customize([](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        e->picRecords->setFocus();
        QTest::keyClick(e->picRecords, Qt::Key_Tab);
        QTest::keyClick(e->picRecords, Qt::Key_Tab);
        ASSERT_EQ(e->getSelectedIndices(), std::vector<int32_t>{1});
        const QRect before = e->itemBounds(1);
        QTest::keyClick(e->picRecords, Qt::Key_Right);
        EXPECT_EQ(e->itemBounds(1).left(), before.left() + L::toTwips(1, e->logicalDpiX()));
        // Left from the left edge of the form goes no further.
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(e->picRecords, Qt::Key_Left);
        EXPECT_EQ(e->itemBounds(1).left(), 0);
        QTest::keyClick(e->picRecords, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(int32_t(e->getSelectedIndices().size()), e->itemCount());
        EXPECT_TRUE(d->action(QStringLiteral("mnuHorizontalSpacingMakeEqual"))->isEnabled());
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(1, 1), e->picRecords->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(e->picRecords, &menu);
        EXPECT_TRUE(d->mnuPopupMenu->isVisible());
        d->mnuPopupMenu->close();
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_FALSE(view.getUseDefaultPositions());
}

// The edges and corners of a selected item size it: text items only in
// width and never below their smallest width, pictures in both directions.
TEST_F(CustomizeLayout, TheEdgesOfASelectedItemSizeIt)
{
    customize([](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        const int dpi = e->logicalDpiX();
        const int32_t name = e->indexOfColumn(QStringLiteral("name"));
        click(e, "name");
        const QRect before = e->itemBounds(name);
        QRect r = e->frame(name)->geometry();
        // The bottom-right corner: wider, the height stays.
        drag(e, QPoint(r.right() - 1, r.bottom() - 1), QPoint(r.right() + 49, r.bottom() + 59));
        EXPECT_EQ(e->itemBounds(name).width(), before.width() + L::toTwips(50, dpi));
        EXPECT_EQ(e->itemBounds(name).height(), before.height());
        EXPECT_EQ(e->itemBounds(name).topLeft(), before.topLeft());
        // The left edge far to the right: it stops at the smallest width,
        // the right edge stays.
        const int32_t right = e->itemBounds(name).left() + e->itemBounds(name).width();
        r = e->frame(name)->geometry();
        drag(e, QPoint(r.left() + 1, r.center().y()), QPoint(r.left() + 2000, r.center().y()));
        EXPECT_EQ(e->itemBounds(name).left() + e->itemBounds(name).width(), right);
        EXPECT_EQ(e->itemBounds(name).width(), before.width());

        const int32_t photo = e->indexOfColumn(QStringLiteral("photo"));
        click(e, "photo");
        const QRect picture = e->itemBounds(photo);
        r = e->frame(photo)->geometry();
        drag(e, QPoint(r.center().x(), r.bottom() - 1), QPoint(r.center().x(), r.bottom() - 41));
        EXPECT_EQ(e->itemBounds(photo).height(), picture.height() - L::toTwips(40, dpi));
        EXPECT_EQ(e->itemBounds(photo).width(), picture.width());
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(view.getColumnAttributes(QStringLiteral("photo"))->getColumnBounds().getHeight(),
              view.getColumnAttributes(QStringLiteral("photo"))->getColumnBounds().getWidth()
                  - L::toTwips(40, editor->logicalDpiX()));
}

// A group dragged near another item's left edge shows the guide there while
// it moves and lands on it when dropped, keeping its own arrangement.
TEST_F(CustomizeLayout, ADragShowsGuidesAtNearEdgesAndTheDropSnapsToThem)
{
    customize([this](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        const int dpi = e->logicalDpiX();
        const int32_t badge = e->indexOfColumn(QStringLiteral("badge"));
        const int32_t visits = e->indexOfColumn(QStringLiteral("visits"));
        const int32_t seen = e->indexOfColumn(QStringLiteral("seen"));
        drag(e, centreOf(e, "badge"), centreOf(e, "badge") + QPoint(200, 0));
        const int32_t guide = e->itemBounds(badge).left();
        click(e, "visits");
        click(e, "seen", Qt::ControlModifier);
        const QRect visitsBefore = e->itemBounds(visits);
        const QRect seenBefore = e->itemBounds(seen);

        const QPoint from = centreOf(e, "seen");
        QTest::mousePress(e->picRecords, Qt::LeftButton, {}, from);
        // Three pixels either way start no drag.
        moveTo(e, from + QPoint(3, -3));
        EXPECT_EQ(e->itemBounds(seen), seenBefore);
        // 4 pixels past the badge's left edge: 60 twips, inside the reach.
        moveTo(e, from + QPoint(204, 0));
        EXPECT_EQ(e->itemBounds(seen).left(), seenBefore.left() + L::toTwips(204, dpi));
        ASSERT_TRUE(e->picHelperVertical->isVisible());
        EXPECT_EQ(e->picHelperVertical->x(), L::toPixels(guide, dpi));
        QTest::mouseRelease(e->picRecords, Qt::LeftButton, {}, from + QPoint(204, 0));

        EXPECT_FALSE(e->picHelperVertical->isVisible());
        EXPECT_FALSE(e->picHelperHorizontal->isVisible());
        EXPECT_EQ(e->itemBounds(visits).left(), guide);
        EXPECT_EQ(e->itemBounds(seen).left(), guide);
        EXPECT_EQ(e->itemBounds(visits).top(), visitsBefore.top());
        EXPECT_EQ(e->itemBounds(seen).top(), seenBefore.top());
        EXPECT_EQ(bounds("seen").getX(), guide);
        EXPECT_EQ(bounds("visits").getX(), guide);

        // The right button pressed during a drag drops the group there;
        // later moves move nothing.
        const QPoint again = centreOf(e, "seen");
        QTest::mousePress(e->picRecords, Qt::LeftButton, {}, again);
        moveTo(e, again + QPoint(0, 40));
        QTest::mousePress(e->picRecords, Qt::RightButton, {}, again + QPoint(0, 40));
        const QRect dropped = e->itemBounds(seen);
        EXPECT_GT(dropped.top(), seenBefore.top());
        EXPECT_EQ(bounds("seen").getY(), dropped.top());
        moveTo(e, again + QPoint(0, 80));
        EXPECT_EQ(e->itemBounds(seen), dropped);
        // The right button goes up too: no button stays held for the
        // windows after this one.
        QTest::mouseRelease(e->picRecords, Qt::RightButton, {}, again + QPoint(0, 80));
        EXPECT_FALSE(d->mnuPopupMenu->isVisible());
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
}

// The design's preview beside the fields (as Database Setup opens the
// editor): a click leaves it and the selection alone, its body drags it,
// its handles size it, and OK keeps its place in the record view.
TEST_F(CustomizeLayout, ThePreviewIsDraggedAndSizedAndItsPlaceKept)
{
    editor->setLayoutDocument(std::make_shared<clsDocument>());
    QRect kept;
    customize([&](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        jDocumentPreview* preview = e->jDocumentPreview1;
        const int dpi = e->logicalDpiX();
        ASSERT_TRUE(preview->isVisible());
        const QRect photo = e->itemBounds(e->indexOfColumn(QStringLiteral("photo")));
        const QRect start = e->getJDocumentPreviewBounds();
        EXPECT_EQ(start, QRect(photo.left() + photo.width() + L::kPreviewGap, L::kMargin, photo.width(),
                               photo.width()));
        click(e, "name");
        const std::vector<int32_t> selection = e->getSelectedIndices();

        QTest::mouseClick(e->picRecords, Qt::LeftButton, {}, preview->geometry().center());
        EXPECT_EQ(e->getJDocumentPreviewBounds(), start);
        EXPECT_TRUE(view.getUseDefaultPositions());
        EXPECT_EQ(e->getSelectedIndices(), selection);

        drag(e, preview->geometry().center(), preview->geometry().center() + QPoint(30, 20));
        const QRect moved = start.translated(L::toTwips(30, dpi), L::toTwips(20, dpi));
        EXPECT_EQ(e->getJDocumentPreviewBounds(), moved);
        EXPECT_EQ(preview->pos(), QPoint(L::toPixels(moved.x(), dpi), L::toPixels(moved.y(), dpi)));
        EXPECT_EQ(e->getSelectedIndices(), selection);
        const clsColumnBounds& stored = view.getPreviewBounds();
        EXPECT_EQ(QRect(stored.getX(), stored.getY(), stored.getWidth(), stored.getHeight()), moved);
        // Leaving default positions kept every field where it stood.
        EXPECT_FALSE(view.getUseDefaultPositions());
        EXPECT_EQ(bounds("photo").getX(), photo.left());

        const auto handle = [&](int32_t h) { return preview->pos() + preview->selectorRect(h).center(); };
        drag(e, handle(5), handle(5) + QPoint(20, 10));
        EXPECT_EQ(e->getJDocumentPreviewBounds(),
                  QRect(moved.topLeft(), QSize(moved.width() + L::toTwips(20, dpi),
                                               moved.height() + L::toTwips(10, dpi))));
        const QRect sized = e->getJDocumentPreviewBounds();
        // The left handle dragged past the right edge changes nothing.
        drag(e, handle(8), handle(8) + QPoint(preview->width() + 50, 0));
        EXPECT_EQ(e->getJDocumentPreviewBounds(), sized);
        // Far up and left, the body stops at the form's edge.
        drag(e, preview->geometry().center(), preview->geometry().center() - QPoint(5000, 5000));
        EXPECT_EQ(e->getJDocumentPreviewBounds(), QRect(QPoint(0, 0), sized.size()));
        kept = e->getJDocumentPreviewBounds();
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    const clsColumnBounds& stored = view.getPreviewBounds();
    EXPECT_EQ(QRect(stored.getX(), stored.getY(), stored.getWidth(), stored.getHeight()), kept);
}

// While items or the preview are dragged the pointer is confined so that
// the dragged box cannot pass the form's left or top edge and reaches
// 50000 pixels right and down; the drop frees it. Sizing leaves it free.
TEST_F(CustomizeLayout, ADragConfinesThePointerSoTheBoxStaysRightOfAndBelowTheFormsCorner)
{
    editor->setLayoutDocument(std::make_shared<clsDocument>());
    customize([&](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        QWidget* form = e->picRecords;
        const auto confinedFor = [form](const QRect& box, const QPoint& pressed) {
            return QRect(form->mapToGlobal(pressed - box.topLeft()),
                         form->mapToGlobal(pressed + QPoint(50000, 50000) - box.topLeft() - QPoint(box.width(), box.height())));
        };
        click(e, "visits");
        click(e, "seen", Qt::ControlModifier);
        const QRect group = e->frame(e->indexOfColumn(QStringLiteral("visits")))->geometry()
            | e->frame(e->indexOfColumn(QStringLiteral("seen")))->geometry();
        const QRect preview = e->jDocumentPreview1->geometry();
        const struct {
            const char* what;
            QRect box;
            QPoint from;
        } drags[] = {
            {"two fields", group, centreOf(e, "seen")},
            {"the preview", preview, preview.center()},
        };
        for (const auto& drag : drags) {
            SCOPED_TRACE(drag.what);
            QTest::mousePress(form, Qt::LeftButton, {}, drag.from);
            EXPECT_FALSE(clsCursorControl::confinement()) << "a press alone confined the pointer";
            moveTo(e, drag.from + QPoint(10, 6));
            EXPECT_EQ(clsCursorControl::confinement(), confinedFor(drag.box, drag.from));
            moveTo(e, drag.from + QPoint(20, 12));
            EXPECT_EQ(clsCursorControl::confinement(), confinedFor(drag.box, drag.from)) << "computed once, at the start";
            QTest::mouseRelease(form, Qt::LeftButton, {}, drag.from + QPoint(20, 12));
            EXPECT_FALSE(clsCursorControl::confinement());
        }
        const QPoint handle = e->jDocumentPreview1->pos() + e->jDocumentPreview1->selectorRect(5).center();
        QTest::mousePress(form, Qt::LeftButton, {}, handle);
        moveTo(e, handle + QPoint(20, 10));
        EXPECT_FALSE(clsCursorControl::confinement()) << "sizing confined the pointer";
        QTest::mouseRelease(form, Qt::LeftButton, {}, handle + QPoint(20, 10));
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
}

// Without a mouse: Tab past the last item takes the preview, the arrows
// move it, Shift with them sizes it, and Shift+Tab goes back to the items.
TEST_F(CustomizeLayout, TheKeyboardTakesThePreviewAfterTheLastItem)
{
    editor->setLayoutDocument(std::make_shared<clsDocument>());
    customize([this](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        const int32_t step = L::toTwips(1, e->logicalDpiX());
        e->picRecords->setFocus();
        for (int32_t i = 0; i <= e->itemCount(); ++i)
            QTest::keyClick(e->picRecords, Qt::Key_Tab);
        EXPECT_TRUE(e->getSelectedIndices().empty());
        const QRect start = e->getJDocumentPreviewBounds();
        QTest::keyClick(e->picRecords, Qt::Key_Right);
        QTest::keyClick(e->picRecords, Qt::Key_Down, Qt::ShiftModifier);
        const QRect moved(start.x() + step, start.y(), start.width(), start.height() + step);
        EXPECT_EQ(e->getJDocumentPreviewBounds(), moved);
        const clsColumnBounds& stored = view.getPreviewBounds();
        EXPECT_EQ(QRect(stored.getX(), stored.getY(), stored.getWidth(), stored.getHeight()), moved);
        QTest::keyClick(e->picRecords, Qt::Key_Backtab);
        EXPECT_EQ(e->getSelectedIndices(), std::vector<int32_t>{e->itemCount() - 1});
        // The arrows move the item again, not the preview.
        QTest::keyClick(e->picRecords, Qt::Key_Right);
        EXPECT_EQ(e->getJDocumentPreviewBounds(), moved);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_FALSE(view.getUseDefaultPositions());
}
