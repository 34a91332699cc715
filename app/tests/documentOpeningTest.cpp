// Designs and templates opened in Tessary's designer, started as the
// program starts: how the new window shows its page and where a design's
// data source points once it is open.
#include "app/tests/designerWindowFixture.h"

#include "core/files/modFilePathsCommon.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/files/clsFileProgress.h"
#include "designer/files/modDesignerFiles.h"
#include "designer/main/frmMain.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsDocument.h"
#include "document/clsObject.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "document/modDocumentFile.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsLayer.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"

#include <QApplication>
#include <QProgressBar>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>

class DocumentOpening : public DesignerWindowFixture {
protected:
    // A design of its own page size, saved to a file.
    QString savedDesign(const QString& name, int32_t width, int32_t height)
    {
        clsDocument document;
        EXPECT_TRUE(modDesignerFiles::makeBlankCard(document));
        document.getPageSettings()->setDocumentDimensions(width, height);
        const QString path = appData() + QLatin1Char('/') + name;
        EXPECT_TRUE(modDocumentFile::saveDocument(document, path));
        return path;
    }

    // A sheet of labels of the default outline, saved as a template file;
    // empty when it could not be written.
    QString letterSheet()
    {
        clsTemplateInfo sheet;
        sheet.setProductName(QStringLiteral("Letter Sheet"));
        sheet.setPageWidth(8500);
        sheet.setPageHeight(11000);
        sheet.validateClipObjects();
        const QString path = appData() + QStringLiteral("/letter.kvr");
        return sheet.writeToFile(path) ? path : QString();
    }
};

// Whatever its size, the page of a design or template just opened lies
// whole in its window, as large as the window lets it be.
TEST_F(DocumentOpening, TheOpenedPageFitsItsWindow)
{
    main->show();
    QApplication::processEvents();
    // A sheet of labels of the default outline.
    const QString stock = letterSheet();
    ASSERT_FALSE(stock.isEmpty());
    struct Case {
        const char* what;
        QString path;
    };
    const Case cases[] = {
        {"a card design", savedDesign(QStringLiteral("card.kvq"), 3375, 2125)},
        {"a poster design", savedDesign(QStringLiteral("poster.kvq"), 17000, 22000)},
        {"a template of labels", stock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmOUDoc* w = main->openFile(c.path);
        ASSERT_TRUE(w);
        QApplication::processEvents();
        auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("scrOUDoc"));
        ASSERT_TRUE(scroll);
        const QSize shown = scroll->viewport()->size();
        const QSize page = w->surface()->size();
        EXPECT_LE(page.width(), shown.width());
        EXPECT_LE(page.height(), shown.height());
        // The page reaches across most of the window one way or the other.
        EXPECT_TRUE(page.width() * 10 >= shown.width() * 8 || page.height() * 10 >= shown.height() * 8)
            << page.width() << "x" << page.height() << " in " << shown.width() << "x" << shown.height();
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        w->markSaved();
        main->action(QStringLiteral("FileClose"))->trigger();
        QApplication::processEvents();
    }
}

// A design whose Access file lay in a "Sample Databases" folder of another
// computer opens on this user's sample database of that name; any other
// missing file, or a file that is there, keeps its path.
TEST_F(DocumentOpening, AMissingSampleDatabaseIsLookedForInTheUsersSampleFolder)
{
    const QString sample = modFilePathsCommon::getSampleDatabasePath();
    ASSERT_TRUE(QFileInfo(sample).isFile());
    const QString mine = appData() + QStringLiteral("/Old/Sample Databases/Mine.mdb");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(mine).absolutePath()));
    QFile(sample).copy(mine);
    ASSERT_TRUE(QFileInfo(mine).isFile());
    struct Case {
        QString named;
        QString opensOn;
    };
    const Case cases[] = {
        {QStringLiteral("D:\\Badges\\Sample Databases\\SampleDatabase.mdb"), sample},
        {QStringLiteral("/mnt/old/Sample Databases/SampleDatabase.mdb"), sample},
        {QStringLiteral("D:\\Badges\\sample databases\\SampleDatabase.mdb"),
         QStringLiteral("D:\\Badges\\sample databases\\SampleDatabase.mdb")},
        {QStringLiteral("D:\\Badges\\Sample Databases\\Elsewhere.mdb"),
         QStringLiteral("D:\\Badges\\Sample Databases\\Elsewhere.mdb")},
        {QStringLiteral("D:\\Sample Databases Old\\SampleDatabase.mdb"), sample},
        {mine, mine},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        clsDocument design;
        ASSERT_TRUE(modDesignerFiles::makeBlankCard(design));
        auto session = std::make_shared<clsZDOSession>();
        clsZDOAddress address;
        address.setDBType(1);
        address.setConnectionSettings(c.named);
        session->setAddress(&address);
        design.setZDOSession(session);
        const QString path = appData() + QStringLiteral("/linked%1.kvq").arg(++n);
        ASSERT_TRUE(modDocumentFile::saveDocument(design, path));
        clsDocument opened;
        ASSERT_TRUE(modDocumentFile::openDocument(opened, path));
        ASSERT_TRUE(opened.getZDOSession() && opened.getZDOSession()->getAddress());
        EXPECT_EQ(opened.getZDOSession()->getAddress()->getFilePath().toStdString(), c.opensOn.toStdString());
    }
}

// The file bar on the toolbar runs while a design or template opens and
// while a design is saved, filling as the work ends; whatever the outcome
// (a file of no bytes, a template that is no template) the bar is gone and
// the normal pointer back afterwards.
TEST_F(DocumentOpening, TheFileBarRunsWhileAFileOpensOrSavesAndGoesAfterIt)
{
    main->show();
    QApplication::processEvents();
    QProgressBar* bar = main->pbFile;
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->isVisible());
    QList<int> seen;
    bool hiddenWhileRunning = false;
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [&](int value) {
        seen << value;
        hiddenWhileRunning = hiddenWhileRunning || !bar->isVisible();
    });
    const QString stock = letterSheet();
    ASSERT_FALSE(stock.isEmpty());
    const QString empty = appData() + QStringLiteral("/empty.kvq");
    const QString noTemplate = appData() + QStringLiteral("/text.kvr");
    for (const QString& path : {empty, noTemplate}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (path == noTemplate)
            f.write("not a template");
    }
    struct Case {
        const char* what;
        QString path;
        bool opens;
    };
    const Case cases[] = {
        {"a design", savedDesign(QStringLiteral("card.kvq"), 3375, 2125), true},
        {"a template", stock, true},
        {"a design file of no bytes", empty, false},
        {"a template file that holds none", noTemplate, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        hiddenWhileRunning = false;
        frmOUDoc* w = main->openFile(c.path);
        EXPECT_EQ(w != nullptr, c.opens);
        EXPECT_FALSE(bar->isVisible());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(hiddenWhileRunning);
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.first(), 0);
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        if (!w)
            continue;
        EXPECT_EQ(seen.last(), bar->maximum());
        // A design saved to its own file, or a template's new design
        // saved under a name of its own: the bar runs again.
        seen.clear();
        const QString target = w->isNewDocument() ? appData() + QStringLiteral("/fromStock.kvq") : QString();
        if (!target.isEmpty())
            answerFile(target);
        main->action(QStringLiteral("FileSave"))->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(w->isModified());
        EXPECT_FALSE(bar->isVisible());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.last(), bar->maximum());
        main->action(QStringLiteral("FileClose"))->trigger();
        QApplication::processEvents();
    }

    // A sample opens as an untitled copy with the bar running as well.
    const QString sample = modFilePathsCommon::getSampleDesignsFolder() + QStringLiteral("/Visitor Badge.kvq");
    ASSERT_TRUE(QFileInfo(sample).isFile());
    seen.clear();
    answerFile(sample);
    main->action(QStringLiteral("FileOpenSample"))->trigger();
    QApplication::processEvents();
    frmOUDoc* copy = main->activeDocumentWindow();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isNewDocument());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), bar->maximum());
    copy->markSaved();
}

// The bar's steps: each the maximum over their number, the step that
// would leave no more than one step to go fills the bar; an amount above
// one goes in as its fraction and then unit by unit.
TEST(FileProgress, StepsFillTheBarAndAmountsGoUnitByUnit)
{
    QProgressBar bar;
    QList<int> seen;
    QObject::connect(&bar, &QProgressBar::valueChanged, &bar, [&seen](int v) { seen << v; });
    {
        clsFileProgress progress(&bar, nullptr, 9);
        for (int i = 0; i < 8; ++i)
            progress.advance();
        EXPECT_NEAR(progress.value(), 8 * clsFileProgress::kMaximum / 9, 1e-3);
        progress.advance();
        EXPECT_EQ(progress.value(), clsFileProgress::kMaximum);
        progress.advance();
        EXPECT_EQ(progress.value(), clsFileProgress::kMaximum);
    }
    clsFileProgress progress(&bar, nullptr, 5);
    seen.clear();
    progress.increment(2.5F);
    EXPECT_FLOAT_EQ(progress.value(), 2.5F);
    EXPECT_EQ(seen, (QList<int>{1, 2, 3}));
    progress.increment(500);
    EXPECT_EQ(progress.value(), clsFileProgress::kMaximum);
}
namespace {

// Each sample design the start offers opens on the user's own sample
// database, on a table it holds, so the first design a user views shows
// records (and Database Setup no error about a path of nothing).
TEST_F(DocumentOpening, EachSampleDesignReadsATableOfTheUsersSampleDatabase)
{
    const QDir folder(modFilePathsCommon::getSampleDesignsFolder(0));
    const QStringList designs = folder.entryList({QStringLiteral("*.kvq")}, QDir::Files);
    ASSERT_FALSE(designs.isEmpty());
    for (const QString& name : designs) {
        SCOPED_TRACE(name.toStdString());
        clsDocument opened;
        ASSERT_TRUE(modDocumentFile::openDocument(opened, folder.filePath(name)));
        // A credit-card size card, which its header band spans.
        const auto stock = opened.getPageSettings()->getTemplateInfo();
        EXPECT_EQ(stock->getProductName(), QStringLiteral("CR80 - Credit Card Size"));
        EXPECT_EQ(stock->getOutlineObject()->getLabelWidth(), 3375);
        EXPECT_EQ(stock->getOutlineObject()->getLabelHeight(), 2125);
        const auto session = opened.getZDOSession();
        ASSERT_TRUE(session && session->getAddress());
        EXPECT_EQ(session->getAddress()->getFilePath(), modFilePathsCommon::getSampleDatabasePath());
        ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
        ASSERT_TRUE(session->getRecordset());
        EXPECT_GT(session->getRecordset()->getRecordCount(), 0);
    }
}

} // namespace

namespace {

// Tessary started with a design named on its command line, Live Data on:
// the design of a card of a cardholder table, its fields the record's Id,
// first and last names.
class CommandLineDesign : public DesignerWindowFixture {
protected:
    void SetUp() override { FreshAppData::SetUp(); }
    void TearDown() override
    {
        programRun::takeOpenDesignsAsSaved();
        programRun::end(programRun::CommandLine);
        FreshAppData::TearDown();
    }

    // The card saved to a file, its table in a SQLite file beside it.
    QString savedCard()
    {
        const QString table = appData() + QStringLiteral("/holders.db");
        {
            auto c = std::make_shared<ado::Connection>();
            EXPECT_TRUE(c->open(QStringLiteral("Data Source=\"%1\";Create=True").arg(table)));
            EXPECT_TRUE(ado::Command(c, QStringLiteral("CREATE TABLE Cardholders (Id INTEGER PRIMARY KEY, "
                                                       "First TEXT, Last TEXT)"))
                            .execute());
            EXPECT_TRUE(ado::Command(c, QStringLiteral("INSERT INTO Cardholders VALUES (1, 'NADIA', 'OKAFOR'), "
                                                       "(2, 'BO', 'KIM')"))
                            .execute());
        }
        clsDocument document;
        EXPECT_TRUE(modDesignerFiles::makeBlankCard(document));
        int32_t top = 200;
        for (const char* name : {"Id", "First", "Last"}) {
            const QString column = QString::fromLatin1(name);
            clsTextField field;
            field.getTextProperties().setTextRTF(plainTextRtf(QStringLiteral("<<%1>>").arg(column), 14));
            field.getTextProperties().getTextBoxProperties().setFitToBox(false);
            field.getTextProperties().getTextBoxProperties().setBoxWidth(2500);
            field.getTextProperties().getTextBoxProperties().setBoxHeight(400);
            field.getTextProperties().setCoordinates(300, top, 2500, 400);
            auto value = std::make_shared<clsVFDatabase>();
            value->setFieldName(column);
            field.getCompositeField().getVFList()->addVariableField(column, value);
            auto object = std::make_shared<clsObject>();
            object->setObjectData(infDesignObject::otTextField, &field);
            clsCollDesigns::ofDocument(document)->getCurrentDesign()->getLayers(DesignSide::front)->getLayerItem(1)
                ->getObjects()->addObject(object);
            top += 600;
        }
        const auto session = document.getZDOSession();
        session->getAddress()->setDBType(1);
        session->getAddress()->setConnectionSettings(table);
        session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
        const QString path = appData() + QStringLiteral("/card.kvq");
        EXPECT_TRUE(modDesignerFiles::saveDesign(document, path));
        return path;
    }

    // Starts the program with the design on its command line and Live
    // Data on, as the user's last run left it.
    void start(const QString& design)
    {
        modMainTessarySuite::setCommandLine({design});
        modMainTessarySuite::registerProgram();
        modMainCommon::BuildHooks hooks = modMainCommon::buildHooks();
        hooks.loadAppSpecificComponents = [open = hooks.loadAppSpecificComponents] {
            designReadyCompany::makeReady();
            if (auto local = modApp::getPrdLocal()) {
                local->getOptionsShowDialogs()->setShowTipsDialog(false);
                local->getOptionsShowDialogs()->setShowWelcomeDialog(false);
            }
            if (auto user = modApp::getPrdUser())
                user->setDrawMode(1);
            open();
        };
        modMainCommon::setBuildHooks(std::move(hooks));
        ASSERT_TRUE(modMainCommon::Main());
        main = frmMain::instance();
        ASSERT_TRUE(main);
    }
};

// What a design surface drew at its first paint, and at what zoom.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* surface = event->type() == QEvent::Paint ? dynamic_cast<jDesignSurface*>(watched) : nullptr;
        if (!surface)
            return false;
        // The buffer holds the first paint's drawing until the second.
        if (++paints == 2)
            picture = surface->backBuffer().copy();
        if (paints == 1)
            zoom = surface->zoom();
        return false;
    }
    int paints = 0;
    double zoom = 0;
    QImage picture;
};

// The first card a user sees of a design named on the command line is the
// whole card of its first record, as File > Open shows the same design:
// the record is read before the window first draws, so no field waits for
// it.
TEST_F(CommandLineDesign, TheFirstPaintedCardIsTheWholeCardFileOpenShows)
{
    const QString design = savedCard();
    FirstPaint first;
    qApp->installEventFilter(&first);
    ASSERT_NO_FATAL_FAILURE(start(design));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isFirstActivationPending(); }, kWaitForDefaultMs));
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.paints > 0; }, kWaitForDefaultMs));
    QApplication::processEvents();
    qApp->removeEventFilter(&first);
    const QImage shown = first.picture.isNull() ? w->surface()->backBuffer().copy() : first.picture;

    // The same design through File > Open, at the same zoom.
    w->markSaved();
    main->activeDocumentWindow()->parentWidget()->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->openDocumentWindowCount() == 0; }, kWaitForDefaultMs));
    answerFile(design);
    main->action(QStringLiteral("FileOpen"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->openDocumentWindowCount() == 1; }, kWaitForDefaultMs));
    frmOUDoc* opened = main->activeDocumentWindow();
    ASSERT_TRUE(opened);
    opened->setZoom(first.zoom);
    opened->surface()->repaint();
    const QImage reference = opened->surface()->backBuffer();
    ASSERT_EQ(shown.size(), reference.size());
    EXPECT_TRUE(shown == reference);
    // Each of the three fields drew its text in its box.
    for (int32_t top : {200, 800, 1400}) {
        const QRect box = QRectF(opened->surface()->milsToPixels(300, top),
                                 opened->surface()->milsToPixels(2800, top + 400))
                              .toAlignedRect();
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                dark += qGray(shown.pixel(x, y)) < 96;
        EXPECT_GT(dark, 20) << "the field at " << top;
    }
    // That is the record's card: without Live Data the window draws
    // another, of the fields' names.
    QAction* live = main->action(QStringLiteral("mnuLiveData"));
    ASSERT_TRUE(live && live->isChecked());
    live->trigger();
    opened->surface()->repaint();
    EXPECT_FALSE(opened->surface()->backBuffer() == reference);
}

} // namespace
