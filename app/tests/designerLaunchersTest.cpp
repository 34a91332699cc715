// The designer's commands open their dialogs through the launcher: each
// dialog opens and closing it without confirming changes nothing; Options
// opens filled from the preference records, and confirmed, the open
// document's grid takes the user's grid options at once.
#include "app/tests/designerWindowFixture.h"
#include "dialogs/preferences/frmOptions.h"
#include "document/clsDocument.h"
#include "document/clsGridSettings.h"
#include "document/clsPageSettings.h"
#include "shell/help/frmAbout.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/preferences/clsOptionsGrid.h"
#include "templates/managers/frmCustomTemplateManager.h"
#include "templates/pagesetup/frmPageSettings.h"

#include <QSpinBox>
#include <functional>
#include <gtest/gtest.h>

namespace {

class DesignerLaunchers : public DesignerWindowFixture {};

TEST_F(DesignerLaunchers, EachCommandOpensItsDialogAndClosingItChangesNothing)
{
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto document = w->getDocumentData();
    const QString page = document->getPageSettings()->writeObject();
    const QString grid = w->getGridSettings()->writeObject();

    struct Case {
        const char* command;
        const char* dialog;
    } cases[] = {
        {"HelpAbout", "frmAbout"},
        {"mnuOptions", "frmOptions"},
        {"mnuPageSetup", "frmPageSettings"},
        {"mnuViewCustomTemplates", "frmCustomTemplateManager"},
        {"mnuStandardTemplates", "frmStandardTemplateManager"},
        {"mnuDocumentProperties", "frmDocumentProperties"},
        {"mnuDBSetup", "frmDBSetup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        QString opened;
        whenModalShows([&opened](QWidget* modal) {
            opened = modal->objectName();
            modal->close();
        });
        main->action(QString::fromLatin1(c.command))->trigger();
        EXPECT_EQ(opened, QString::fromLatin1(c.dialog));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_EQ(document->getPageSettings()->writeObject(), page);
    EXPECT_EQ(w->getGridSettings()->writeObject(), grid);
    EXPECT_FALSE(w->canUndo());
    EXPECT_FALSE(w->isModified());
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(DesignerLaunchers, OptionsOpenFilledAndGiveTheOpenDocumentTheUsersGrid)
{
    auto prds = std::dynamic_pointer_cast<clsAppPrds>(modApp::getAppPrds());
    ASSERT_TRUE(prds);
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    ASSERT_NE(w->getGridSettings()->getGridSize(), 250);
    prds->getAdminPrdUser()->getOptionsGrid()->setGridSize(250);
    prds->getAdminPrdUser()->getOptionsGrid()->setGridStyle(2);
    prds->getAdminPrdLocal()->setUndoRedoLevel(23);

    int shownLevel = 0;
    whenDialogShows<frmOptions>([&shownLevel](frmOptions* d) {
        shownLevel = d->jstUndoRedoLevel->value();
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuOptions"))->trigger();
    EXPECT_EQ(shownLevel, 23) << "the dialog shows the records' values";
    EXPECT_EQ(prds->getAdminPrdLocal()->getUndoRedoLevel(), 23) << "and Ok writes back what it showed";
    EXPECT_EQ(w->getGridSettings()->getGridSize(), 250);
    EXPECT_EQ(w->getGridSettings()->getGridStyle(), 2);
}

} // namespace
