// The designer once its last design is closed: every document control is
// off and the layers window that was open goes with the design.
#include "app/tests/designerWindowFixture.h"
#include "designer/layers/frmLayers.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// One test takes the main window from a design with a selected rectangle and an open layers window
// to no design at all. It asserts the live state first, so the later checks on the position box
// and the layers window see a real change.
class DesignerNoDocument : public DesignerWindowFixture {};

TEST_F(DesignerNoDocument, ClosingTheLastDesignTurnsTheDocumentControlsOffAndClosesTheLayersWindow)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {300, 300}, {700, 600});
    ASSERT_EQ(w->selectedCount(), 1);
    // Looked up once here and read again after the close, since both belong to the main window and
    // not to the design.
    auto* zoom = main->findChild<QComboBox*>(QStringLiteral("cboZooming"));
    auto* x = main->findChild<QLineEdit*>(QStringLiteral("txtLeftPos"));
    ASSERT_TRUE(zoom && x);
    EXPECT_TRUE(x->isEnabled()) << "one object selected";
    main->action(QStringLiteral("mnuLayersWindow"))->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(main->layersWindow() && main->layersWindow()->isVisible());

    // The drawn rectangle is an unsaved change; marking it saved lets the close go through without
    // a question.
    w->markSaved();
    main->action(QStringLiteral("FileClose"))->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(main->documentWindows().isEmpty());

    // Holds whether the window is gone (null) or merely hidden.
    EXPECT_FALSE(main->layersWindow() && main->layersWindow()->isVisible());
    EXPECT_FALSE(zoom->isEnabled());
    EXPECT_EQ(zoom->currentIndex(), 0);
    for (const char* name : {"txtLeftPos", "txtTopPos", "jMeasuringUnit1", "jPenColorLabel", "jFillColorLabel"}) {
        QWidget* control = main->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(control) << name;
        EXPECT_FALSE(control->isEnabled()) << name;
    }
    EXPECT_TRUE(x->text().isEmpty());
    for (const char* command : {"EditUndo", "EditCut", "EditCopy", "EditSelectAll", "FileSave", "mnuPrint",
                                "mnuZoomIn", "ObjectsRect", "mnuDocumentProperties"})
        EXPECT_FALSE(main->action(QString::fromLatin1(command))->isEnabled()) << command;
}

} // namespace
