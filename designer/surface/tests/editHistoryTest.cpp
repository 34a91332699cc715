// The edit history: steps move between the stacks only when they were
// applied, the level holds for undo and redo, copies never reach the
// document they came from, and random edit sequences undo and redo to the
// exact saved text.
#include "designer/surface/clsClipboard.h"
#include "designer/surface/clsEditHistory.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"

#include <random>

using surfaceTest::boxOf;
using surfaceTest::makeObject;

namespace {

// Where two document texts part, with some text around it.
std::string difference(const QString& actual, const QString& expected)
{
    // Walks past the common prefix, so the index ends at the first differing character or at the
    // end of the shorter text.
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    // Equal only when both texts run out together. A text that is a mere prefix of the other is
    // still reported: "abc" against "abcd" stops at 3, where one of them has a character left.
    if (at == actual.size() && at == expected.size())
        return {};
    // Starts up to 80 characters before the split, clamped to 0 for an early one. The explicit
    // type is needed because std::max cannot deduce one type from an int 0 and a qsizetype.
    const qsizetype from = std::max<qsizetype>(0, at - 80);
    return "at " + std::to_string(at) + "\nactual:   " + actual.mid(from, 200).toStdString() +
           "\nexpected: " + expected.mid(from, 200).toStdString();
}

class EditHistory : public surfaceTest::SurfaceTest {
protected:
    // A step that adds a layer named after n on the front of design 1.
    EditOperationPtr addLayerStep(int n)
    {
        // The document gets its own copy of this layer, and the step is described from the local
        // one. Describing a step does not carry it out, so the layer is inserted by hand to bring
        // the document to the state the step's undo starts from. The caller still has to push the
        // step.
        clsLayer layer;
        layer.setLayerName(QStringLiteral("Added %1").arg(n));
        auto layers = surface()->currentLayers();
        layers->addLayerAtPosition(1, std::make_shared<clsLayer>(layer));
        auto step = std::make_shared<clsEditOperation>();
        step->defineOperationAddLayer(1, DesignSide::front, layer, 1);
        return step;
    }
};

TEST_F(EditHistory, StacksLevelsAndFailedSteps)
{
    clsDocument& document = *window->documentData();
    clsEditHistory history;
    EXPECT_FALSE(history.undoLastOperation(document));
    EXPECT_FALSE(history.redoLastUndo(document));
    EXPECT_FALSE(history.needToSave());
    EXPECT_EQ(history.getPreviousOperationType(), 0);
    EXPECT_EQ(history.getNextOperationType(), 0);

    history.setUndoLevel(3);
    // Four pushes against a level of 3 leave three steps. The document still holds all four added
    // layers beside its first one, five in total, because trimming the history does not touch the
    // document.
    for (int n = 1; n <= 4; ++n)
        history.pushOperation(addLayerStep(n));
    EXPECT_EQ(history.getBackwardHistoryCount(), 3);
    EXPECT_TRUE(history.needToSave());

    // Undo the three kept steps, lower the level, redo: the level holds.
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(history.undoLastOperation(document));
    // Five layers less three undone additions. The addition whose step was trimmed can no longer
    // be undone.
    EXPECT_EQ(surface()->currentLayers()->getNumberOfLayers(), 2);
    // The level drops while the three steps wait on the redo stack. Each redo below must still
    // succeed and bring its layer back, 2 + 3 = 5, while the undo stack they return to is held to
    // two.
    history.setUndoLevel(2);
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(history.redoLastUndo(document));
    EXPECT_EQ(history.getBackwardHistoryCount(), 2);
    EXPECT_EQ(surface()->currentLayers()->getNumberOfLayers(), 5);

    // A new step empties the redo stack.
    history.undoLastOperation(document);
    // The undo just before put a step on the redo stack, so the zero expected next shows that the
    // push cleared it.
    history.pushOperation(addLayerStep(5));
    EXPECT_EQ(history.getForwardHistoryCount(), 0);

    // A step the document refuses (the only layer of a side cannot go)
    // stays where it was.
    clsDocument single;
    clsEditHistory refused;
    clsLayer only;
    // Undoing an addition means deleting the layer, so a step that claims the document's only
    // layer was added has an undo that must be refused. Nothing is added to the document here.
    auto step = std::make_shared<clsEditOperation>();
    step->defineOperationAddLayer(1, DesignSide::front, only, 1);
    refused.pushOperation(step);
    EXPECT_FALSE(refused.undoLastOperation(single));
    // The counts matter as much as the false result: a step moved before it was applied would be
    // offered for redo although it was never undone.
    EXPECT_EQ(refused.getBackwardHistoryCount(), 1);
    EXPECT_EQ(refused.getForwardHistoryCount(), 0);
}

TEST_F(EditHistory, ACopiedHistoryActsOnlyOnTheDocumentItIsGiven)
{
    ObjectPtr box = add(1, 400, 400, 200, 200);
    // The box was placed without a step, so this move is the one entry in the history, as the
    // count of 1 at the end confirms.
    ASSERT_TRUE(surface()->moveObject(box, 100, 0));
    const QString original = documentText();

    clsDocument copy;
    // Copied after the move, so the copy is in the state the step's undo expects.
    ASSERT_TRUE(copy.assignObject(*window->documentData()));
    clsEditHistory copied = surface()->history();
    ASSERT_TRUE(copied.undoLastOperation(copy));
    EXPECT_EQ(documentText(), original);
    EXPECT_NE(copy.writeObject(), original);
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), 1);
}

TEST_F(EditHistory, LayerCommandsRecordOnlyWhatTheyDid)
{
    auto layers = surface()->currentLayers();
    add(2, 1000, 1000, 300, 300);
    const QString start = documentText();
    // The only layer of a side stays, and nothing is recorded.
    EXPECT_FALSE(surface()->deleteLayer(1));
    // A change whose later part fails is taken back whole.
    EXPECT_FALSE(surface()->modifyLayer(1, [](clsLayer& layer) {
        // Both edits take effect on the layer before false is returned, so the unchanged text
        // below depends on modifyLayer restoring the name and the objects.
        layer.setLayerName(QStringLiteral("Half done"));
        layer.getObjects()->clearAllObjects();
        return false;
    }));
    EXPECT_EQ(documentText(), start);
    EXPECT_FALSE(surface()->repositionLayer(1, 1));
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), 0);

    ASSERT_TRUE(surface()->addLayer());
    ASSERT_EQ(layers->getNumberOfLayers(), 2);
    EXPECT_EQ(layers->getCurrentLayerIndex(), 1);
    // The top layer cannot go higher; lowered it is one step.
    EXPECT_FALSE(window->raiseCurrentLayer());
    ASSERT_TRUE(window->lowerCurrentLayer());
    EXPECT_EQ(layers->getCurrentLayerIndex(), 2);
    ASSERT_TRUE(window->undo());
    EXPECT_EQ(layers->getCurrentLayerIndex(), 1);
    add(1, 400, 400, 200, 200);
    // The box added just before has no step of its own. Undoing the deletion has to return the
    // layer with the box in it, and the next undo, of the layer's addition, takes the box away
    // again, which leads back to the starting text.
    ASSERT_TRUE(surface()->deleteLayer(1));
    ASSERT_TRUE(surface()->undo());
    EXPECT_EQ(surface()->currentLayers()->getLayerItem(1)->getObjects()->getNumberOfObjects(), 1);
    ASSERT_TRUE(surface()->undo());
    EXPECT_EQ(documentText(), start);
}

TEST_F(EditHistory, StepsNameTheAreaToRepaint)
{
    ObjectPtr near = makeObject(1, 1000, 1000, 200, 100);
    ObjectPtr moved = makeObject(1, 1100, 1000, 200, 100);
    ObjectPtr far = makeObject(1, 2500, 1800, 200, 100);
    clsEditOperation added;
    added.defineOperationAddObject(1, DesignSide::front, 1, *near);
    clsEditOperation overlapping;
    overlapping.defineOperationModifyObject(1, DesignSide::front, 1, *near, *moved, 1);
    clsEditOperation apart;
    apart.defineOperationModifyObject(1, DesignSide::front, 1, *near, *far, 1);
    clsEditOperation layer;
    layer.defineOperationRepositionLayer(1, DesignSide::front, 1, 2);
    const clsEditOperation none;
    struct Case {
        const clsEditOperation* step;
        int32_t tiles;
        int32_t width;
    };
    // The widths follow from the boxes with 125 to spare on either side. One box gives 200 + 250 =
    // 450. The overlapping move joins 1000 to 1300 into a single tile, 300 + 250 = 550. The
    // distant move keeps two tiles of 450, the layer step takes the full 3000 passed in, and an
    // undefined step names no area.
    const Case cases[] = {{&added, 1, 450}, {&overlapping, 1, 550}, {&apart, 2, 450}, {&layer, 1, 3000}, {&none, 0, 0}};
    const clsDocument& document = *window->documentData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step->getOperationType());
        const clsUpdateArea area = c.step->getUpdatedArea(document, 3000, 2000);
        ASSERT_EQ(area.getNumberOfTiles(), c.tiles);
        if (c.tiles > 0) {
            EXPECT_NEAR(area.getTile(1)->getWidth(), c.width, 2);
        }
    }
}

TEST_F(EditHistory, BackSideStepsAreDroppedInOrder)
{
    clsEditHistory history;
    clsLayer layer;
    // Front and back steps alternate and a back one is pushed last, so the step on top has to
    // change when the back ones are dropped.
    for (int side : {0, 1, 0, 1}) {
        auto step = std::make_shared<clsEditOperation>();
        step->defineOperationRepositionLayer(1, side == 1 ? DesignSide::back : DesignSide::front, side + 1, 1);
        history.pushOperation(step);
    }
    history.clearHistoryOfBackLayers();
    ASSERT_EQ(history.getBackwardHistoryCount(), 2);
    EXPECT_EQ(history.previousOperation()->getDesignSide(), DesignSide::front);
}

TEST_F(EditHistory, RandomEditSequencesUndoAndRedoToTheSavedText)
{
    surface()->history().setUndoLevel(clsEditHistory::kMaximumLevel);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        window->assignDocumentData(clsDocument());
        // Set again after the document is replaced. If the level trimmed old steps during a run,
        // undoing the remaining ones could not reach the starting text.
        surface()->history().setUndoLevel(clsEditHistory::kMaximumLevel);
        std::mt19937 random(seed);
        // Gives 0 to n - 1. The argument must be above zero, since a remainder by zero is
        // undefined.
        auto pick = [&random](int n) { return static_cast<int>(random() % uint32_t(n)); };
        for (int n = 0; n < 4; ++n)
            add(1 + pick(2), 200 * pick(12), 200 * pick(8), 100 + 50 * pick(6), 100 + 50 * pick(6));
        add(0, 300, 300, 600, 200);
        // Taken after the objects are placed without steps, so undoing everything must return to
        // this text and not to an empty document.
        const QString start = documentText();

        const int kinds[] = {0, 1, 2, 7, 25};
        // A new barcode's or text's dialog is taken as it comes.
        surfaceTest::PropertyDialogAnswerer answerer(surfaceTest::clickOk);
        // Refused edits add no step, so the number of rounds is bounded as well as the number of
        // steps.
        for (int step = 0; step < 40 && surface()->history().getBackwardHistoryCount() < 25; ++step) {
            auto objects = surface()->currentObjects();
            const int count = objects->getNumberOfObjects();
            // The count is tested first so that pick never gets zero. In about one round of three
            // the selection is left as the previous edit made it.
            if (count > 0 && pick(3) > 0)
                surface()->selectObjectAt(1 + pick(count), pick(2) ? 0 : 2);
            auto selected = surface()->selection();
            // Null when nothing is selected, and the move and resize cases pass it on as it is.
            ObjectPtr one = selected->getNumberOfObjects() > 0 ? selected->getObjectItem(1) : nullptr;
            // The edits' results are ignored because a refusal is a valid outcome here. What
            // counts is that the recorded steps lead back and forth between the saved texts.
            switch (pick(12)) {
            case 0:
                surface()->addObject(kinds[pick(5)], clsBoundingBox(40 * pick(60), 40 * pick(40), 600, 400));
                break;
            case 1:
                // Offsets run from -100 to 100 in tens, zero included.
                surface()->moveObject(one, 10 * (pick(21) - 10), 10 * (pick(21) - 10));
                break;
            case 2:
                surface()->resizeObject(one, 100 + 20 * pick(40), 100 + 20 * pick(40));
                break;
            case 3:
                surface()->deleteSelection();
                break;
            case 4:
                if (surface()->copySelection())
                    surface()->paste();
                break;
            case 5:
                surface()->arrange(static_cast<ArrangeCommand>(pick(4)));
                break;
            case 6:
                surface()->align(pick(4), pick(4), static_cast<AlignReference>(pick(2)));
                break;
            case 7:
                surface()->groupSelection();
                break;
            case 8:
                surface()->ungroupSelection();
                break;
            case 9:
                surface()->cutSelection();
                break;
            // The braces are required: without them the later labels would jump past the
            // initialised variables.
            case 10: {
                auto layers = surface()->currentLayers();
                // At least one, because the only layer of a side cannot be deleted, so pick(count)
                // is valid below.
                const int32_t count = layers->getNumberOfLayers();
                switch (pick(4)) {
                case 0:
                    surface()->addLayer();
                    break;
                case 1:
                    surface()->deleteLayer(1 + pick(count));
                    break;
                case 2:
                    // The two positions may be equal, in which case nothing is recorded.
                    surface()->repositionLayer(1 + pick(count), 1 + pick(count));
                    break;
                default:
                    surface()->modifyLayer(1 + pick(count), [&](clsLayer& layer) {
                        layer.setOpacity(static_cast<uint8_t>(10 * pick(10)));
                        return true;
                    });
                    break;
                }
                break;
            }
            default:
                // An undo and redo in the middle must leave the same state.
                if (surface()->undo()) {
                    // No edit comes between the two calls, so the step just undone must be there
                    // to redo, and the number of steps stays the same.
                    ASSERT_TRUE(surface()->redo());
                }
                break;
            }
        }
        const QString end = documentText();
        const int steps = surface()->history().getBackwardHistoryCount();
        // Guards against a seed whose edits were nearly all refused, which would make the
        // comparisons below prove little.
        ASSERT_GT(steps, 3);
        for (int n = 0; n < steps; ++n)
            ASSERT_TRUE(surface()->undo()) << n;
        // Compared through difference so that a failure prints the place where the texts part and
        // not two whole documents.
        EXPECT_EQ(difference(documentText(), start), "");
        for (int n = 0; n < steps; ++n)
            ASSERT_TRUE(surface()->redo()) << n;
        // Redo must restore the exact text, so whatever an edit wrote into the document has to
        // come back identical and not be generated anew.
        EXPECT_EQ(difference(documentText(), end), "");
    }
}

TEST_F(EditHistory, PastedObjectsOwnTheirCopiesAndTheClipboardKeepsItsOwn)
{
    auto text = std::make_shared<clsTextField>();
    auto field = std::make_shared<clsVFDatabase>();
    field->setFieldName(QStringLiteral("Surname"));
    text->getCompositeField().getVFList()->addVariableField(QStringLiteral("Name"), field);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, text.get());
    objects()->addObject(object);
    auto source = std::dynamic_pointer_cast<clsTextField>(objects()->getObjectItem(1)->getObjectData());
    ASSERT_TRUE(source);

    surface()->selectObjectAt(1, 0);
    ASSERT_TRUE(surface()->copySelection());
    ASSERT_TRUE(surface()->paste());
    ASSERT_TRUE(surface()->paste());
    // The newest paste is item 1, the earlier paste item 2 and the original item 3.
    ASSERT_EQ(objects()->getNumberOfObjects(), 3);
    EXPECT_NE(objects()->getObjectItem(1)->getObjectName(), objects()->getObjectItem(2)->getObjectName());

    // Returns the object's live field, so setting a name through it changes that object. It works
    // only for a text object that has a variable field called Name.
    auto fieldOf = [](const ObjectPtr& o) {
        auto t = std::dynamic_pointer_cast<clsTextField>(o->getObjectData());
        return std::dynamic_pointer_cast<clsVFDatabase>(
            t->getCompositeField().getVFList()->getVariableFieldByName(QStringLiteral("Name")));
    };
    // Changes the newest paste alone. The other two objects would show the new name if they shared
    // its field, and the paste that follows would show it if the clipboard did.
    fieldOf(objects()->getObjectItem(1))->setFieldName(QStringLiteral("Changed"));
    EXPECT_EQ(fieldOf(objects()->getObjectItem(2))->getFieldName(), QStringLiteral("Surname"));
    EXPECT_EQ(fieldOf(objects()->getObjectItem(3))->getFieldName(), QStringLiteral("Surname"));
    ASSERT_TRUE(surface()->paste());
    EXPECT_EQ(fieldOf(objects()->getObjectItem(1))->getFieldName(), QStringLiteral("Surname"));

    // Each paste is one step, and the pointer tool is current after it.
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), 3);
    EXPECT_EQ(window->toolSelected(), DesignTool::Pointer);
}

} // namespace
