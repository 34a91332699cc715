// The designer's commands open their dialogs through the launcher: each
// dialog opens and closing it without confirming changes nothing; Options
// opens filled from the preference records, and confirmed, the open
// document's grid takes the user's grid options at once.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "designer/layers/frmLayers.h"
#include "designer/main/frmMain.h"
#include "dialogs/launcher/modDialogs.h"
#include "designer/dialogs/frmGridProperties.h"
#include "dialogs/preferences/frmOptions.h"
#include "dialogs/thermal/frmMagStripe.h"
#include "dialogs/thermal/jTrackData.h"
#include "document/clsIDModules.h"
#include "widgets/textinput/jCompositeText.h"
#include "print/stripe/clsMagStripe.h"
#include "widgets/controls/jSize.h"
#include "widgets/controls/jTextbox.h"
#include "document/clsDocument.h"
#include "document/clsGridSettings.h"
#include "document/clsPageSettings.h"
#include "core/files/modBasicFileOperations.h"
#include "shell/help/frmAbout.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/startup/modApp.h"
#include "shell/update/frmSoftwareUpdate.h"
#include "shell/update/modProductUpdate.h"
#include "texts/clsRecordingMessageBox.h"
#include "shell/startup/modProductLabelCommon.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/preferences/clsOptionsGrid.h"
#include "templates/managers/frmCustomTemplateManager.h"
#include "templates/pagesetup/frmPageSettings.h"

#include <QCheckBox>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QPushButton>
#include <QTest>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class DesignerLaunchers : public DesignerWindowFixture {};

TEST_F(DesignerLaunchers, EachCommandOpensItsDialogAndClosingItChangesNothing)
{
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    // The wizard's new design counts as a change to save; what follows
    // starts from it saved.
    w->markSaved();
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
        {"mnuGridProperties", "frmGridProperties"},
        {"ObjectsMagStripe", "frmMagStripe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        QString opened;
        whenModalShows([&opened](QWidget* modal) {
            opened = modal->objectName();
            modal->close();
        });
        QAction* command = main->action(QString::fromLatin1(c.command));
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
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
    auto prds = modApp::getStoredPrds();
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
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuOptions"))->trigger();
    EXPECT_EQ(shownLevel, 23) << "the dialog shows the records' values";
    EXPECT_EQ(prds->getAdminPrdLocal()->getUndoRedoLevel(), 23) << "and Ok writes back what it showed";
    EXPECT_EQ(w->getGridSettings()->getGridSize(), 250);
    EXPECT_EQ(w->getGridSettings()->getGridStyle(), 2);
}

// Grid Properties on the open card: Apply shows the grid at once, Ok keeps
// it for the document and as the user's grid for new ones, Cancel after an
// Apply keeps what was applied, a size of 0 is refused by Ok; the canvas
// draws what was set. The grid is a view setting: the design is not
// marked changed.
TEST_F(DesignerLaunchers, GridPropertiesSetTheGridTheCanvasDraws)
{
    auto prds = modApp::getStoredPrds();
    ASSERT_TRUE(prds);
    main->show();
    main->resize(1200, 900);
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    // The wizard's new design counts as a change to save; what follows
    // starts from it saved.
    w->markSaved();
    w->setDisplayUnit(0);
    QApplication::processEvents();
    const auto grid = [w] { return w->getGridSettings(); };
    const auto typeSize = [](frmGridProperties* d, const char* size) {
        QLineEdit* edit = d->jSize1->txtSize->txtNumber;
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(size));
    };
    // The share of the canvas's rows, down the middle of the card, that
    // show grid grey within a pixel of x mils: a vertical line there shows
    // in nearly all, the horizontal lines alone in few.
    const auto greyAt = [w](int32_t mils) {
        const QImage canvas = w->surface()->grab().toImage();
        const QPointF top = w->surface()->milsToPixels(mils, 300);
        const QPointF bottom = w->surface()->milsToPixels(mils, 1800);
        int rows = 0;
        int grey = 0;
        for (int y = qRound(top.y()); y < qRound(bottom.y()); ++y, ++rows) {
            bool found = false;
            for (int x = qRound(top.x()) - 1; x <= qRound(top.x()) + 1; ++x)
                found = found || canvas.pixelColor(x, y) == QColor(192, 192, 192);
            grey += found;
        }
        return rows > 0 ? double(grey) / rows : 0.0;
    };
    ASSERT_TRUE(grid()->getGridVisibility());
    ASSERT_EQ(grid()->getGridSize(), 100);

    // Apply, then Cancel: the applied grid stays; the user's grid does not
    // change.
    whenDialogShows<frmGridProperties>([&](frmGridProperties* d) {
        EXPECT_TRUE(d->chkShowGrid->isChecked());
        EXPECT_EQ(d->jSize1->getSize(), 100);
        EXPECT_EQ(d->imgCboGridStyle->currentIndex(), 0);
        typeSize(d, "300");
        QTest::mouseClick(d->cmdApply, Qt::LeftButton);
        EXPECT_EQ(grid()->getGridSize(), 300) << "Apply changes the document at once";
        QTest::keyClick(d, Qt::Key_Escape);
    });
    main->action(QStringLiteral("mnuGridProperties"))->trigger();
    EXPECT_EQ(grid()->getGridSize(), 300);
    EXPECT_EQ(prds->getAdminPrdUser()->getOptionsGrid()->getGridSize(), 100);

    // Ok with no size is refused and the dialog stays; then lines 250 mils
    // apart, hidden, confirmed.
    modMessageBox::recorder().clear();
    whenDialogShows<frmGridProperties>([&](frmGridProperties* d) {
        EXPECT_EQ(d->jSize1->getSize(), 300);
        typeSize(d, "0");
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1U);
        EXPECT_EQ(modMessageBox::recorder().last().text,
                  QStringLiteral("The grid size can not be less than or equal to zero."));
        typeSize(d, "250");
        d->imgCboGridStyle->setCurrentIndex(1);
        d->chkShowGrid->setChecked(false);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuGridProperties"))->trigger();
    EXPECT_EQ(grid()->getGridSize(), 250);
    EXPECT_EQ(grid()->getGridStyle(), 2);
    EXPECT_FALSE(grid()->getGridVisibility());
    EXPECT_FALSE(main->action(QStringLiteral("mnuGrid"))->isChecked());
    const auto options = prds->getAdminPrdUser()->getOptionsGrid();
    EXPECT_EQ(options->getGridSize(), 250) << "new documents take the confirmed grid";
    EXPECT_EQ(options->getGridStyle(), 2);
    EXPECT_FALSE(options->getGridVisibility());
    EXPECT_FALSE(w->isModified());
    EXPECT_FALSE(w->canUndo());
    QApplication::processEvents();
    EXPECT_EQ(greyAt(249), 0.0) << "a hidden grid is not drawn";

    // Shown again from the View menu: a line at the last mil of each cell.
    main->action(QStringLiteral("mnuGrid"))->trigger();
    EXPECT_TRUE(options->getGridVisibility()) << "and so do the next new documents";
    QApplication::processEvents();
    EXPECT_GT(greyAt(249), 0.9);
    EXPECT_LT(greyAt(125), 0.2);

    // Cancel changes nothing.
    const QString before = grid()->writeObject();
    whenDialogShows<frmGridProperties>([&](frmGridProperties* d) {
        typeSize(d, "500");
        d->imgCboGridStyle->setCurrentIndex(0);
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuGridProperties"))->trigger();
    EXPECT_EQ(grid()->writeObject(), before);
}

// Magnetic Stripe from the toolbox: confirmed, the document's stripe holds
// the typed track and the design is marked changed (a stripe edit is saved
// with the design); no undo step is recorded.
TEST_F(DesignerLaunchers, TheStripeDialogChangesTheDocumentsStripe)
{
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto stripe = clsMagStripe::ofDocument(*w->getDocumentData());
    ASSERT_TRUE(stripe);
    whenDialogShows<frmMagStripe>([](frmMagStripe* d) {
        d->chkEnableTrack[2]->click();
        d->trackEditors[2]->jCompositeText1->insertText(QStringLiteral("4711"));
        d->cmdOK->click();
        if (d->isVisible()) {
            ADD_FAILURE() << "Ok refused: "
                          << (modMessageBox::recorder().shown().empty()
                                  ? std::string("no message")
                                  : modMessageBox::recorder().last().text.toStdString());
            d->cmdCancel->click();
        }
    });
    click("tlbToolboxObjects", "MAGNETIC STRIPE");
    EXPECT_TRUE(stripe->getTrackData(2)->isTrackEnabled());
    EXPECT_TRUE(stripe->getTrackData(2)->getCompositeField().getCompositeText().contains(QStringLiteral("4711")));
    EXPECT_TRUE(w->isModified());
    EXPECT_FALSE(w->canUndo());
    EXPECT_EQ(w->toolSelected(), DesignTool::Pointer);
    w->markSaved();
}

// The designer's windows reach the dialogs they open through the launcher:
// a dialog that fails while it opens is reported under its launcher's name
// (the quiet ones say nothing), and the window goes on.
TEST_F(DesignerLaunchers, TheWindowsOpenTheirDialogsThroughTheLauncher)
{
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    w->markSaved();
    struct Case {
        const char* dialog;
        // Opens the dialog from its window, as the user does.
        std::function<void()> open;
        // The launcher's name in the report; none for a quiet launcher.
        const char* location;
    };
    // Runs the command and, in the window it opens, presses the button.
    const auto pressIn = [this](const char* command, const char* button) {
        return [this, command, button] {
            whenModalShows([button](QWidget* window) {
                if (auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button)))
                    QTest::mouseClick(b, Qt::LeftButton);
                window->close();
            });
            main->action(QString::fromLatin1(command))->trigger();
        };
    };
    const Case cases[] = {
        {"frmSelectTemplate", pressIn("mnuPageSetup", "cmdChangeTemplate"), "modDialogs.showSelectTemplateDialog"},
        {"frmFindTemplate", pressIn("mnuStandardTemplates", "cmdSearch"), nullptr},
        {"frmPrintability",
         [this] {
             main->action(QStringLiteral("mnuLayersWindow"))->trigger();
             ASSERT_TRUE(main->layersWindow());
             main->layersWindow()->editPrintability(1);
         },
         "modDialogs.showPrintabilityDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        modMessageBox::recorder().clear();
        bool reached = false;
        const QString target = QString::fromLatin1(c.dialog);
        modDialogs::setBeforeShow([&reached, target](QDialog& dialog) {
            if (dialog.objectName() != target)
                return;
            reached = true;
            throw std::runtime_error("the form failed");
        });
        c.open();
        modDialogs::setBeforeShow({});
        EXPECT_TRUE(reached);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        if (c.location) {
            ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
            EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QString::fromLatin1(c.location)))
                << modMessageBox::recorder().last().text.toStdString();
        } else {
            EXPECT_TRUE(modMessageBox::recorder().shown().empty());
        }
    }
    EXPECT_FALSE(w->isModified());
}

// Help > Contact Us starts a message to the support address in the
// user's mail program, as the visitor desk's does.
TEST_F(DesignerLaunchers, ContactUsWritesToTheSupportAddress)
{
    QStringList started;
    modBasicFileOperations::setProcessLauncher([&started](const QString& program, const QStringList& arguments,
                                                          const QString&) {
        started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return true;
    });
    modMessageBox::recorder().clear();
    main->action(QStringLiteral("HelpContactUs"))->trigger();
    modBasicFileOperations::setProcessLauncher({});
    EXPECT_EQ(started, QStringList{QStringLiteral("xdg-open mailto:") + modProductLabelCommon::getSupportEmailAddress()});
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

// Until the guard ends, the programs are looked for in an empty folder
// only: nothing opens a mail or web link.
[[nodiscard]] auto withoutPrograms(const QTemporaryDir& empty)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    return qScopeGuard([path] { qputenv("PATH", path); });
}

// On a computer with no program to open a mail link, Contact Us says so in
// the user's language and gives the address to write to, where it did
// nothing at all.
TEST_F(DesignerLaunchers, ContactUsWithoutAMailProgramGivesTheAddressInEveryLanguage)
{
    QTemporaryDir noPrograms;
    ASSERT_TRUE(noPrograms.isValid());
    const auto restore = withoutPrograms(noPrograms);
    const QString address = modProductLabelCommon::getSupportEmailAddress();
    QString english;
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        modMessageBox::recorder().clear();
        main->action(QStringLiteral("HelpContactUs"))->trigger();
        const auto shown = modMessageBox::recorder().shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown.front().text.contains(address)) << shown.front().text.toStdString();
        if (language == 0)
            english = shown.front().text;
        else
            EXPECT_NE(shown.front().text, english);
    }
}


// The web links of the About box and of Check for Updates are reached by
// the keys (the About box opens on its link, Tab reaches the update page's)
// and open with Enter; on a computer with no program to open a link, each
// says so in the user's language and gives the address, where they did
// nothing at all.
class DesignerWebLinks : public DesignerWindowFixture, protected KeyboardDriving {
protected:
    // Help's item by its access key, on the design window; an item without
    // one (About, the last) by the arrows and Enter.
    void helpItem(const char* action)
    {
        main->show();
        activate(main);
        const QKeySequence mnemonic = QKeySequence::mnemonic(main->action(QString::fromLatin1(action))->text());
        if (!mnemonic.isEmpty())
            return menu(Qt::Key_H, mnemonic[0].key());
        // The menu opens on its first item: Up goes round to the last.
        ASSERT_NO_FATAL_FAILURE(menu(Qt::Key_H, Qt::Key_Up));
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(open && open->activeAction() == main->action(QString::fromLatin1(action)));
        key(Qt::Key_Return);
    }
};

TEST_F(DesignerWebLinks, TheAboutBoxsLinkOpensByKeysAndGivesTheAddressWhereNoProgramOpensIt)
{
    QTemporaryDir noPrograms;
    ASSERT_TRUE(noPrograms.isValid());
    const auto restore = withoutPrograms(noPrograms);
    QString english;
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = inLanguage(language);
        modMessageBox::recorder().clear();
        QString address;
        bool closed = false;
        byKeys<frmAbout>(closed, [&](frmAbout* about) {
            address = about->lblWWW->text();
            ASSERT_EQ(QApplication::focusWidget(), about->lblWWW) << focusName();
            key(Qt::Key_Return);
            EXPECT_TRUE(about->isVisible()) << "Enter on the link closed the box";
            key(Qt::Key_Escape);
        });
        ASSERT_NO_FATAL_FAILURE(helpItem("HelpAbout"));
        WAIT_FOR_TRUE(closed);
        ASSERT_FALSE(address.isEmpty());
        const auto shown = modMessageBox::recorder().shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown.front().text.contains(address)) << shown.front().text.toStdString();
        if (language == 0)
            english = shown.front().text;
        else
            EXPECT_NE(shown.front().text, english);
    }
}

TEST_F(DesignerWebLinks, TheUpdatePagesLinkIsReachedByTabAndGivesTheAddressWhereNoProgramOpensIt)
{
    // The maker's site, here: a newer version is published.
    QTcpServer site;
    ASSERT_TRUE(site.listen(QHostAddress::LocalHost));
    QObject::connect(&site, &QTcpServer::newConnection, [&site] {
        while (QTcpSocket* socket = site.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n99.0.0\r\n");
                socket->disconnectFromHost();
            });
        }
    });
    ASSERT_TRUE(modApp::getRegistryDB());
    ASSERT_TRUE(modApp::getRegistryDB()->setValue(
        QStringLiteral("UpdateHost"), QStringLiteral("http://127.0.0.1:%1/").arg(site.serverPort())));
    QTemporaryDir noPrograms;
    ASSERT_TRUE(noPrograms.isValid());
    const auto restore = withoutPrograms(noPrograms);
    const auto guard = inLanguage(2);
    modMessageBox::recorder().clear();
    QString address;
    bool closed = false;
    byKeys<frmSoftwareUpdate>(closed, [&](frmSoftwareUpdate* update) {
        WAIT_FOR_TRUE(update->state() == frmSoftwareUpdate::State::UpdateFound);
        address = update->jHyperLabelUpdates->text();
        ASSERT_NO_FATAL_FAILURE(tabTo(update->jHyperLabelUpdates));
        key(Qt::Key_Return);
        EXPECT_TRUE(update->isVisible()) << "Enter on the link closed the dialog";
        key(Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(helpItem("HelpUpdates"));
    WAIT_FOR_TRUE(closed);
    EXPECT_EQ(address, modProductUpdate::getUpdatesPageAddress());
    const auto shown = modMessageBox::recorder().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.front().text.startsWith(QStringLiteral("No se pudo iniciar ningún programa para abrir %1.").arg(address)))
        << shown.front().text.toStdString();
}

} // namespace
