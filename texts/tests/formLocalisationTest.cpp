/*
 * Runs real Qt widgets and message boxes through the localisation code, using the language
 * database made by the build, and checks what they then show. A test opens the database by
 * language number (0 English, 1 French, 2 Spanish, 3 Dutch, 4 Hindi), and modL10::localizeForm
 * changes a window's widgets in place. The loaded strings are shared by the whole program, so the
 * database has to be open before a window is localised. A message box blocks its caller, so what
 * happens to it is arranged before it is shown.
 */
#include "texts/clsQtMessageBox.h"
#include "testsupport/answerMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modL10.h"
#include "texts/modL10Meaning.h"
#include "texts/modRecordsTextsKeys.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/modTextsHost.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// QStringLiteral accepts only a literal, so the build must define the macro as a quoted path.
const QString kBuilt = QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE);

struct FormLocalisation : ::testing::Test {
    void SetUp() override
    {
        modL10::clearStrings();
        testfakes::installTextsFakes();
        testfakes::session().ready = true;
    }
    void TearDown() override
    {
        // Strings already loaded go on answering after the database is released, so they are
        // cleared as well; otherwise the next test would start in this test's language.
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
        testfakes::session().help = {};
        testfakes::installTextsFakes();
    }
};

// A small dialog built from texts the database knows.
struct Dialog : QDialog {
    // These three labels have the same text and differ only in their tag, so any difference after
    // localising comes from the tag.
    QLabel* label = new QLabel(QStringLiteral("Tables"), this);
    QLabel* dnt = new QLabel(QStringLiteral("Tables"), this);
    QLabel* dntLower = new QLabel(QStringLiteral("Tables"), this);
    QGroupBox* frame = new QGroupBox(QStringLiteral("Views"), this);
    // A child of frame and not of the dialog, so it is reached only by a walk that goes down into
    // nested widgets. frame must be declared first, as members are initialised in order of
    // declaration.
    QPushButton* button = new QPushButton(QStringLiteral("Cancel"), frame);
    QComboBox* combo = new QComboBox(this);
    QSpinBox* spin = new QSpinBox(this);
    QTabWidget* tabs = new QTabWidget(this);
    // Made without a parent; addTab in the constructor gives it to the tab widget, which then owns
    // it.
    QLabel* onPage = new QLabel(QStringLiteral("Query"));
    QMenuBar* menu = new QMenuBar(this);
    QAction* action = nullptr;

    Dialog()
    {
        setObjectName(QStringLiteral("frmSample"));
        setWindowTitle(QStringLiteral("Confirmation"));
        label->setToolTip(QStringLiteral("Custom Join"));
        dnt->setProperty(modL10::kTagProperty, QStringLiteral("DNT"));
        dntLower->setProperty(modL10::kTagProperty, QStringLiteral("dnt"));
        combo->addItems({QStringLiteral("Table"), QStringLiteral("View"), QStringLiteral("Query")});
        // Not the first entry, so a selection that fell back to index 0 would be noticed.
        combo->setCurrentIndex(1);
        spin->setSuffix(QStringLiteral(" Table"));
        tabs->addTab(onPage, QStringLiteral("Queries"));
        action = menu->addMenu(QStringLiteral("Views"))->addAction(QStringLiteral("Custom Joins"));
        auto* box = new QVBoxLayout(frame);
        box->addWidget(button);
    }
};

TEST_F(FormLocalisation, ATranslatedDialogLeavesItsDntControlAlone)
{
    modL10::openLanguageDatabaseAt(kBuilt, 1);
    // Gives a number for the dialog alone, by its object name; localizeForm must store it as a
    // property on that window.
    testfakes::session().help = [](const QWidget& w) { return w.objectName() == QStringLiteral("frmSample") ? 4711 : 0; };
    Dialog d;
    modL10::localizeForm(&d);

    EXPECT_EQ(d.property(modL10::kHelpContextProperty).toInt(), 4711);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Confirmation")); // the same in French
    // French also writes "Tables", so the effect of the DNT tag shows in the Dutch test below,
    // where the word changes.
    EXPECT_EQ(d.label->text(), QStringLiteral("Tables"));
    EXPECT_EQ(d.label->toolTip(), QStringLiteral("Jointure personnalisée"));
    EXPECT_EQ(d.dnt->text(), QStringLiteral("Tables"));
    EXPECT_EQ(d.frame->title(), QStringLiteral("Vues"));
    EXPECT_EQ(d.button->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(d.tabs->tabText(0), QStringLiteral("Requêtes"));
    EXPECT_EQ(d.onPage->text(), QStringLiteral("Requête"));
    EXPECT_EQ(d.action->text(), QStringLiteral("Jointures personnalisées"));
    // The action of a menu on the bar carries the menu's title, so this checks the title and the
    // line above the entry inside.
    EXPECT_EQ(d.menu->actions().first()->text(), QStringLiteral("Vues"));
    EXPECT_EQ(d.spin->suffix(), QStringLiteral(" Table")); // the inside of a spin box is no control
}

// "DNT" keeps a control in English, whereas "dnt" is not that tag and its label is translated like
// any other.
TEST_F(FormLocalisation, TagsCompareWithTheirCase)
{
    modL10::openLanguageDatabaseAt(kBuilt, 3);
    Dialog d;
    modL10::localizeForm(&d);
    EXPECT_EQ(d.dnt->text(), QStringLiteral("Tables"));
    EXPECT_EQ(d.dntLower->text(), QStringLiteral("Tabellen"));
}

// The entries are translated where they stand: index 1 reads "View" before and "Vista" after.
// Emptying and refilling the list would lose the selection.
TEST_F(FormLocalisation, AComboBoxKeepsItsEntrySelected)
{
    modL10::openLanguageDatabaseAt(kBuilt, 2);
    Dialog d;
    modL10::localizeForm(&d);
    EXPECT_EQ(d.combo->itemText(0), QStringLiteral("Tabla"));
    EXPECT_EQ(d.combo->itemText(2), QStringLiteral("Consulta"));
    EXPECT_EQ(d.combo->currentIndex(), 1);
    EXPECT_EQ(d.combo->currentText(), QStringLiteral("Vista"));
}

TEST_F(FormLocalisation, AWindowLoadedBeforeTheDatabaseStaysEnglish)
{
    Dialog before;
    // Nothing is loaded yet, so the texts stay as they are. Opening the database afterwards does
    // not reach back to windows already localised; only a new call does, as the second dialog
    // shows.
    modL10::localizeForm(&before);
    EXPECT_EQ(before.property(modL10::kHelpContextProperty).toInt(), 0);
    modL10::openLanguageDatabaseAt(kBuilt, 4);
    EXPECT_EQ(before.label->text(), QStringLiteral("Tables"));
    Dialog after;
    modL10::localizeForm(&after);
    EXPECT_EQ(after.label->text(), QStringLiteral("तालिकाएँ"));
}

TEST_F(FormLocalisation, ACheckBoxTaggedNrIsWidenedToItsTranslatedCaption)
{
    // Two fixed points of the width rule, in twips: an empty caption still gets 315, and a text
    // 250 wide gets 675.
    EXPECT_EQ(modL10::resizedOptionWidthTwips(250), 675);
    EXPECT_EQ(modL10::resizedOptionWidthTwips(0), 315);

    modL10::openLanguageDatabaseAt(kBuilt, 1);
    QDialog d;
    auto* widened = new QCheckBox(QStringLiteral("Custom Joins"), &d);
    auto* plain = new QCheckBox(QStringLiteral("Custom Joins"), &d);
    widened->setProperty(modL10::kTagProperty, QStringLiteral("NR"));
    // Far too narrow for the caption, so widening is plain to see. There is no layout that could
    // change the size as well.
    widened->resize(10, 20);
    plain->resize(10, 20);
    modL10::localizeForm(&d);
    // There are 1440 twips to the inch, so at 96 dots per inch a pixel is 15 twips and a width of
    // 675 twips is 45 pixels.
    const double twipsPerPixel = 1440.0 / widened->logicalDpiX();
    const double textTwips = QFontMetrics(widened->font()).horizontalAdvance(widened->text()) * twipsPerPixel;
    // The text is measured after localising, since the French caption sets the width. One pixel of
    // slack allows for rounding to whole pixels.
    EXPECT_NEAR(widened->width(), modL10::resizedOptionWidthTwips(textTwips) / twipsPerPixel, 1.0);
    EXPECT_EQ(plain->width(), 10);
    EXPECT_EQ(widened->height(), 20);
}

} // namespace

namespace {

// Shows a message box and hands it to look once it is on screen, then
// closes it.
void lookAtBox(const QString& text, int32_t style, const QString& title, const std::function<void(QMessageBox*)>& look)
{
    // The box runs its own event loop inside show, and this timer fires within that loop. It is
    // local, so its connection ends with the function, and the references the lambda holds stay
    // valid until then.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The first ticks may come before the box is up, or find no modal widget at all; the timer
        // then simply tries again 5 ms later.
        if (!box || !box->isVisible())
            return;
        // Stopped before look runs, so that no later tick can call look a second time for the same
        // box.
        poll.stop();
        look(box);
        // Ends the box's event loop; until then show does not return and the test would hang.
        box->reject();
    });
    // Has to come before show, which blocks.
    poll.start();
    clsQtMessageBox().show(text, style, title);
}

TEST_F(FormLocalisation, MessageBoxButtonsSpeakTheLanguageInUse)
{
    modL10::openLanguageDatabaseAt(kBuilt, 1);
    struct Case {
        int32_t style;
        QStringList captions;
    };
    const Case cases[] = {
        {mb::YesNo, {QStringLiteral("&Oui"), QStringLiteral("&Non")}},
        {mb::OKCancel, {QStringLiteral("OK"), QStringLiteral("Annuler")}},
        {mb::AbortRetryIgnore, {QStringLiteral("Abandonner"), QStringLiteral("&Réessayer"), QStringLiteral("Ignorer")}},
    };
    for (const Case& c : cases) {
        QStringList seen;
        lookAtBox(QStringLiteral("text"), c.style, QStringLiteral("title"), [&](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons())
                seen << b->text();
        });
        // The order of buttons in a box can differ between platforms, so both lists are sorted and
        // only the captions count.
        seen.sort();
        QStringList expected = c.captions;
        expected.sort();
        EXPECT_EQ(seen, expected) << c.style;
    }
}

// A message box whose title is longer than its text widens to show the
// title whole in a title bar (the Hindi "no records selected for printing"
// box was narrower than its title, which the bar cut short).
TEST_F(FormLocalisation, AMessageBoxIsWideEnoughForItsTitle)
{
    modL10::openLanguageDatabaseAt(kBuilt, 4);
    const QString title = QStringLiteral("मुद्रण के लिए कोई डेटाबेस रिकॉर्ड चयनित नहीं");
    // The first text is shorter than the title and the second longer, so the width is checked both
    // where the title decides and where the text may.
    for (const QString& text : {QStringLiteral("OK?"), QStringLiteral("मुद्रण के लिए अभी कोई डेटाबेस रिकॉर्ड चयनित नहीं है।")}) {
        int width = 0;
        int needs = 0;
        lookAtBox(text, mb::OKOnly, title, [&](QMessageBox* box) {
            width = box->width();
            QFont bold = box->font();
            bold.setBold(true);
            // Takes the larger of two estimates, for a bold and for a regular title. If the title
            // is 300 pixels wide in bold and 270 in regular, they are 300 + 50 = 350 and 270 + 68
            // = 338, so the box needs 350.
            needs = std::max(QFontMetrics(bold).horizontalAdvance(title) + 50,
                             QFontMetrics(box->font()).horizontalAdvance(title) + 40 + 28);
        });
        // width is set only inside the callback, so 0 means that it never ran.
        ASSERT_GT(width, 0) << "no box was shown";
        EXPECT_GE(width, needs) << text.toStdString();
    }
}

// A question is answered from the keyboard by the letter of its button,
// alone or with Alt, in every language (Hindi marks a Latin letter).
TEST_F(FormLocalisation, MessageBoxButtonsAnswerTheirLetters)
{
    struct Case {
        int language;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int32_t style;
        int32_t expected;
    };
    // With DefaultButton2 the expected button is not the default one, so the answer must come from
    // the letter and not from the default.
    const Case cases[] = {
        {0, Qt::Key_Y, Qt::NoModifier, mb::YesNo, mb::Yes},
        {0, Qt::Key_N, Qt::NoModifier, mb::YesNo, mb::No},
        {0, Qt::Key_Y, Qt::AltModifier, mb::YesNoCancel, mb::Yes},
        {1, Qt::Key_O, Qt::NoModifier, mb::YesNo, mb::Yes},
        {1, Qt::Key_N, Qt::NoModifier, mb::YesNoCancel, mb::No},
        // Spanish Yes on its plain S, not on the accented í.
        {2, Qt::Key_S, Qt::NoModifier, mb::YesNo, mb::Yes},
        {4, Qt::Key_Y, Qt::NoModifier, mb::YesNo | mb::DefaultButton2, mb::Yes},
        {4, Qt::Key_N, Qt::NoModifier, mb::YesNo, mb::No},
        {0, Qt::Key_R, Qt::NoModifier, mb::RetryCancel | mb::DefaultButton2, mb::Retry},
    };
    for (const Case& c : cases) {
        modL10::openLanguageDatabaseAt(kBuilt, c.language);
        // Arranged before show is called, because show returns only once the box has been
        // answered.
        answerNextMessageBox(c.key, c.modifiers);
        EXPECT_EQ(clsQtMessageBox().show(QStringLiteral("text"), c.style, QStringLiteral("title")), c.expected)
            << c.language << " " << c.key;
    }
}

// "&Edit" names a menu and a command: the button that names the command's
// row shows the verb in every language, in English and after its window is
// localised, while a menu of the same English words keeps the noun.
TEST_F(FormLocalisation, ACaptionOfTwoMeaningsShowsTheMeaningItsButtonNames)
{
    struct Case {
        int32_t language;
        const char16_t* command;
        const char16_t* menu;
    };
    // French and Hindi tell the two meanings apart ("&Éditer" against "Édi&tion"); in the other
    // languages both columns are equal, and the row checks that neither caption goes astray.
    static const Case cases[] = {
        {0, u"&Edit", u"&Edit"},
        {1, u"&\u00C9diter", u"\u00C9di&tion"},
        {2, u"E&ditar", u"E&ditar"},
        {3, u"Be&werken", u"Be&werken"},
        {4, u"\u0938\u0902\u092A\u093E\u0926\u093F\u0924 \u0915\u0930\u0947\u0902 (&E)",
         u"\u0938\u0902\u092A\u093E\u0926\u0928 (&E)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        modL10::openLanguageDatabaseAt(kBuilt, c.language);
        QWidget form;
        auto* command = new QPushButton(QStringLiteral("&Edit"), &form);
        // Sets the caption by its key at once, before any localising. localizeForm must later keep
        // this meaning and not look up the plain words "&Edit", which would give the menu's noun.
        modL10::setCaptionByKey(command, modRecordsTexts::key::editCommand);
        EXPECT_EQ(command->text(), QString::fromUtf16(c.command)) << "as made";
        auto* bar = new QMenuBar(&form);
        QMenu* menu = bar->addMenu(QStringLiteral("&Edit"));
        modL10::localizeForm(&form);
        EXPECT_EQ(command->text(), QString::fromUtf16(c.command)) << "localised";
        EXPECT_EQ(menu->title(), QString::fromUtf16(c.menu));
        // Done for each language inside the loop, so that the next one starts without strings from
        // this one.
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
    }
}

} // namespace
