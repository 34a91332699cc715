// A badge office printing in Tessary, driven through the running program's
// windows by keys as a keyboard sends them: the keys stay with the window
// the user works in after a job or a box, a design is not changed by
// printing it, one page count in the Print dialog and its progress, the
// sides a two-sided card prints, and the words of the boxes a job shows.
#include "testsupport/waitFor.h"
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "dialogs/print/frmPrintProgress.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/stripe/clsMagStripe.h"
#include "testsupport/pdfPages.h"
#include "texts/clsQtMessageBox.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modL10.h"
#include "texts/modPrintTextsKeys.h"
#include "texts/modCatalogue.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "templates/welcome/frmWelcome.h"

#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

namespace {

class BadgeOfficePrint : public DesignerWindowFixture, public KeyboardDriving {
protected:
    // The real message boxes, as the program shows them, until the test ends.
    [[nodiscard]] static auto withShownBoxes()
    {
        modMessageBox::setService(std::make_shared<clsQtMessageBox>());
        return qScopeGuard([] { modMessageBox::setService(nullptr); });
    }
    // The box now showing, once it shows.
    static QMessageBox* shownBox()
    {
        QMessageBox* found = nullptr;
        QTest::qWaitFor(
            [&] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
                        found = box;
                return found != nullptr;
            },
            kWaitForDefaultMs);
        return found;
    }
    // The design prints on the PDF printer, whatever the system's default
    // queue, and has nothing left to save.
    static void readyOnPdfPrinter(frmOUDoc* w)
    {
        const auto settings = clsPrinterSettings::ofDocument(*w->getDocumentData());
        ASSERT_TRUE(settings);
        auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
        settings->setPrinterName(clsPrinter::pdfPrinterName());
        settings->setPrinterObject(printer);
        w->markSaved();
    }
    // Ctrl+P; `keys` run in the Print dialog once it is active, which is
    // closed after them if they left it open.
    void inPrintDialog(const std::function<void(QWidget*)>& keys)
    {
        bool shown = false;
        whenModalShows([&](QWidget* print) {
            shown = true;
            activate(print);
            keys(print);
            if (print->isVisible())
                print->close();
        });
        activate(main);
        key(Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(shown) << "Ctrl+P opened no Print dialog";
    }
    // Print, pressed with Enter, writes the PDF file.
    static void printWithEnter(const QString& pdf)
    {
        answerPdfFileDialog(pdf);
        key(Qt::Key_Return);
    }
};

// A box closed with Enter gives the keys back to the window the user was in:
// Ctrl+P then opens the Print dialog, Escape closes it, and Ctrl+O after a
// job has printed opens the file dialog, with no click in between.
TEST_F(BadgeOfficePrint, TheKeysComeBackToTheDesignerAfterABoxAndAJob)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    addText(w, QStringLiteral("Anna"), {150, 150}, {1600, 550});
    activate(main);
    const auto boxes = withShownBoxes();

    // A box over the designer, answered by its key.
    QTimer::singleShot(0, [] {
        QMessageBox* box = shownBox();
        ASSERT_TRUE(box);
        activate(box);
        key(Qt::Key_Return);
    });
    modMessageBox::service().show(QStringLiteral("Saved."), mb::OKOnly, QStringLiteral("Tessary"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == main; }, kWaitForDefaultMs)) << "keys on " << focusName();

    // A job printed from the Print dialog opened by Ctrl+P.
    const QString pdf = appData() + QStringLiteral("/card.pdf");
    bool printed = false;
    whenModalShows([&](QWidget* print) {
        printed = true;
        activate(print);
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        ASSERT_TRUE(printers && choosePdfPrinterByKeys(printers));
        answerPdfFileDialog(pdf);
        key(Qt::Key_Return);
        if (print->isVisible())
            print->close();
    });
    key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(printed) << "Ctrl+P after the box opened no Print dialog; keys on " << focusName();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == main; }, kWaitForDefaultMs)) << "keys on " << focusName();

    bool opened = false;
    whenModalShows([&](QWidget* files) {
        opened = qobject_cast<frmCommonDialog*>(files) != nullptr;
        static_cast<QDialog*>(files)->reject();
    });
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(opened) << "Ctrl+O after the job opened no file dialog; keys on " << focusName();
}

// Print and Preview change nothing the user made: a design saved after its
// print setup was changed (a change it must save) closes without asking
// to be saved again, after a preview opened by its access key and a card
// printed.
TEST_F(BadgeOfficePrint, PrintAndPreviewLeaveTheDesignSaved)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    addText(w, QStringLiteral("Anna"), {150, 150}, {1600, 550});
    readyOnPdfPrinter(w);
    // Print Options' OK from the Print dialog's Setup...: the design has
    // that change to save.
    inPrintDialog([&](QWidget* print) {
        bool setUp = false;
        whenModalShows([&](QWidget* options) {
            setUp = true;
            activate(options);
            key(Qt::Key_Return);
        });
        accessKey(print->findChild<QPushButton*>(QStringLiteral("cmdPrintSetup"))->text());
        EXPECT_TRUE(setUp) << "Setup... did not open by its key";
        activate(print);
        key(Qt::Key_Escape);
    });
    ASSERT_TRUE(w->isModified());
    const QString saved = appData() + QStringLiteral("/card.kvq");
    answerFile(saved);
    activate(main);
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(saved));
    ASSERT_FALSE(w->isModified());
    const QString pdf = appData() + QStringLiteral("/card.pdf");
    bool previewed = false;
    inPrintDialog([&](QWidget* print) {
        whenModalShows([&](QWidget* preview) {
            previewed = true;
            activate(preview);
            key(Qt::Key_Escape);
        });
        accessKey(print->findChild<QPushButton*>(QStringLiteral("cmdPreview"))->text());
        ASSERT_TRUE(previewed) << "the preview did not open by its key";
        activate(print);
        printWithEnter(pdf);
    });
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_FALSE(w->isModified());
    auto& boxes = modMessageBox::recorder();
    boxes.clear();
    w->close();
    EXPECT_TRUE(boxes.shown().empty()) << boxes.last().text.toStdString();
}

// A card designed on both sides (the wizard's default) prints both sides:
// the Print dialog says so, counts the job's cards as its progress window
// does, and each card is a front and a back page in the file.
TEST_F(BadgeOfficePrint, ATwoSidedCardPrintsBothSidesCountedAlikeInPrintAndProgress)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->getDoubleSided());
    addText(w, QStringLiteral("Anna"), {150, 150}, {1600, 550});
    readyOnPdfPrinter(w);
    const QString pdf = appData() + QStringLiteral("/cards.pdf");
    QString dialogPages;
    QString dialogSides;
    QStringList progressPages;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("frmPrintProgress") && top->isVisible())
                if (auto* page = top->findChild<QLabel*>(QStringLiteral("lblPageStatus")); page && !page->text().isEmpty()
                    && (progressPages.isEmpty() || progressPages.last() != page->text()))
                    progressPages << page->text();
    });
    inPrintDialog([&](QWidget* print) {
        auto* copies = print->findChild<QSpinBox*>(QStringLiteral("jSpinText_Copies"));
        ASSERT_TRUE(copies);
        tabTo(copies);
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(keysGoTo(), QStringLiteral("3"));
        // Leaving the box commits the number typed.
        key(Qt::Key_Tab);
        dialogPages = print->findChild<QLabel*>(QStringLiteral("lblPages"))->text();
        auto* sides = print->findChild<QLabel*>(QStringLiteral("txtPrintSide"));
        ASSERT_TRUE(sides) << "the Print dialog does not say which sides print";
        EXPECT_TRUE(sides->isVisible());
        dialogSides = sides->text();
        watch.start();
        printWithEnter(pdf);
        watch.stop();
    });
    EXPECT_EQ(dialogSides, QStringLiteral("Both Sides"));
    EXPECT_EQ(dialogPages, QStringLiteral("3"));
    ASSERT_FALSE(progressPages.isEmpty()) << "no page counter was seen";
    for (const QString& shown : progressPages)
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" of ") + dialogPages)) << shown.toStdString();
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 6) << "a front and a back for each of three cards";
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(pages[i].contains(QStringLiteral("Anna")), i % 2 == 0) << "page " << i + 1;
}

// A card with a magnetic stripe on a printer that writes no stripes: the
// question names the button it sends the user to by the caption the Print
// dialog shows in the user's language.
TEST_F(BadgeOfficePrint, TheStripeQuestionNamesTheSetupButtonOfThePrintDialog)
{
    for (int32_t language : {0, 1, 4}) {
        SCOPED_TRACE(language);
        const auto spoken = inLanguage(language);
        frmOUDoc* w = newCard();
        ASSERT_TRUE(w);
        clsTrackData* track = clsMagStripe::ofDocument(*w->getDocumentData())->getTrackData(1);
        track->setTrackEnabled(true);
        track->getCompositeField().setCompositeText(QStringLiteral("12345"));
        readyOnPdfPrinter(w);
        auto& boxes = modMessageBox::recorder();
        boxes.clear();
        boxes.queueReply(mb::No);
        QString setup;
        inPrintDialog([&](QWidget* print) {
            setup = print->findChild<QPushButton*>(QStringLiteral("cmdPrintSetup"))->text();
            printWithEnter(appData() + QStringLiteral("/stripe.pdf"));
        });
        ASSERT_FALSE(setup.isEmpty());
        // The caption without its access key, as the user reads it.
        QString read = setup;
        read.remove(QRegularExpression(QStringLiteral(R"(\s*\(&.\))"))).remove(u'&');
        ASSERT_FALSE(boxes.shown().empty()) << "no question about the stripe";
        const auto& question = boxes.shown().front();
        EXPECT_EQ(question.title, modL10::tr(QStringLiteral("Magnetic Stripe Not Supported")));
        EXPECT_TRUE(question.text.contains(read)) << read.toStdString() << " in " << question.text.toStdString();
        EXPECT_FALSE(question.text.contains(QStringLiteral("> "))) << "a menu path: " << question.text.toStdString();
        w->markSaved();
        w->close();
    }
}

// Saving onto a disk that is full says the disk is full, in the user's
// language, not that access is denied; the design keeps its changes.
TEST_F(BadgeOfficePrint, ASaveOntoAFullDiskSaysTheDiskIsFull)
{
    QTemporaryDir disk;
    ASSERT_TRUE(disk.isValid());
    // A small disk of its own, filled to the last byte.
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=64k"), QStringLiteral("tmpfs"), disk.path()});
    if (!mount.waitForFinished(kWaitForDefaultMs) || mount.exitCode() != 0)
        GTEST_SKIP() << "a small disk cannot be mounted here (it takes the right to mount)";
    const auto unmount = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), disk.path()});
    });
    {
        QFile filler(disk.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    for (int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        const auto spoken = inLanguage(language);
        frmOUDoc* w = newCard();
        ASSERT_TRUE(w);
        addText(w, QStringLiteral("Anna"), {150, 150}, {1600, 550});
        ASSERT_TRUE(w->isModified());
        auto& boxes = modMessageBox::recorder();
        boxes.clear();
        const QString path = disk.filePath(QStringLiteral("card.kvq"));
        answerFile(path);
        activate(main);
        key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxes.last().text.contains(modCatalogue::text(modPrintTexts::key::causeDiskFull)))
            << boxes.last().text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains(path)) << boxes.last().text.toStdString();
        EXPECT_FALSE(boxes.last().text.contains(modL10::tr(QStringLiteral("Access is denied")))
                     || boxes.last().text.contains(QStringLiteral("Access is denied")))
            << boxes.last().text.toStdString();
        EXPECT_TRUE(w->isModified());
        EXPECT_FALSE(QFileInfo::exists(path));
        w->markSaved();
        w->close();
    }
}

// Only the database the wizard ends with stays: New... pressed twice on
// the Create New Database page leaves the second alone, and a database
// made there and then given up for the sample database is removed when
// Finish builds the design.
TEST_F(BadgeOfficePrint, OnlyTheDatabaseTheWizardEndsWithStays)
{
    main->show();
    const QString first = appData() + QStringLiteral("/first.db");
    const QString second = appData() + QStringLiteral("/second.db");
    const auto nameIt = [this](const QString& file) {
        return [this, file](frmCommonDialog*) {
            key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(keysGoTo(), file);
            key(Qt::Key_Return);
        };
    };
    const struct Case {
        const char* name;
        bool sampleAtLast;
    } cases[] = {{"New... twice", false}, {"New..., then the sample database", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(first);
        QFile::remove(second);
        bool finished = false;
        byKeys<frmWelcome>(finished, [&](frmWelcome* d) {
            for (int guard = 0; d->currentPage() != frmWelcome::NewDatabase && guard < 12; ++guard) {
                const int page = d->currentPage();
                QRadioButton* choice = nullptr;
                switch (page) {
                case frmWelcome::StartPage: choice = d->optCreate; break;
                case frmWelcome::GettingStarted: choice = d->optUsingWizard; break;
                case frmWelcome::DatabaseOption: choice = d->optDBYes; break;
                case frmWelcome::ExistingDatabase: choice = d->optExistNo; break;
                case frmWelcome::SampleDatabase: choice = d->optSampleNo; break;
                default: break;
                }
                if (choice)
                    ASSERT_NO_FATAL_FAILURE(accessKey(choice->text()));
                key(Qt::Key_Return);
                ASSERT_TRUE(QTest::qWaitFor([&] { return d->currentPage() != page; }, kWaitForDefaultMs)) << "Enter stays on page " << page;
            }
            ASSERT_EQ(d->currentPage(), frmWelcome::NewDatabase);
            for (const QString& file : c.sampleAtLast ? QStringList{first} : QStringList{first, second}) {
                bool named = false;
                byKeys<frmCommonDialog>(named, nameIt(file));
                ASSERT_NO_FATAL_FAILURE(accessKey(d->cmdNewDatabase->text()));
                ASSERT_TRUE(named);
                activate(d);
                ASSERT_EQ(d->txtAccessFile->text(), file);
            }
            if (c.sampleAtLast) {
                ASSERT_NO_FATAL_FAILURE(accessKey(d->cmdBack->text()));
                ASSERT_EQ(d->currentPage(), frmWelcome::SampleDatabase);
                ASSERT_NO_FATAL_FAILURE(accessKey(d->optSampleYes->text()));
            } else {
                EXPECT_FALSE(QFileInfo::exists(first)) << "the first database is left behind";
            }
            ASSERT_NO_FATAL_FAILURE(accessKey(d->cmdFinish->text()));
        });
        activate(main);
        main->action(QStringLiteral("FileNew"))->trigger();
        ASSERT_TRUE(finished);
        frmOUDoc* w = main->activeDocumentWindow();
        ASSERT_TRUE(w);
        EXPECT_FALSE(QFileInfo::exists(first));
        EXPECT_EQ(QFileInfo::exists(second), !c.sampleAtLast);
        const QString read = w->getDocumentData()->getZDOSession()->getAddress()->getFilePath();
        if (c.sampleAtLast)
            EXPECT_NE(QFileInfo(read), QFileInfo(first)) << read.toStdString();
        else
            EXPECT_EQ(QFileInfo(read), QFileInfo(second)) << read.toStdString();
        w->markSaved();
        w->close();
    }
}

} // namespace
