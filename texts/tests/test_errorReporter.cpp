/*
 * Drives the error reports and message boxes of modCLShare against fake services, with a recorder
 * in place of a real box, so that each check reads the text, style, title or reply a user would
 * have met. The usual path is rt::raise to leave a pending error, reportError with the same
 * number, then a look at the recorder and at rt::hasError. Fakes, recorder and string table are
 * shared between tests, so the fixture and the translation test put them back. The SendKeys table
 * at the end needs none of this and runs without the fixture.
 */
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtMessage.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/languageSeedRows.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"

#include <gtest/gtest.h>

namespace {

// Counts in `released` how often the session's release hook runs. gtest builds a new fixture
// object for each test, so the count starts at 0 every time.
class ErrorReporter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come first, because the name and the hook set below are written over the fakes it
        // installs.
        testfakes::installTextsFakes();
        testfakes::identity().name = QStringLiteral("Halvern");
        testfakes::session().release = [this] { ++released; };
        modMessageBox::recorder().clear();
    }
    // The hook from SetUp points at this fixture object, which is gone after the test, so the
    // fakes are installed afresh here.
    void TearDown() override { testfakes::installTextsFakes(); }
    int released = 0;
};

} // namespace

TEST_F(ErrorReporter, ChoosesTheBoxByNumber)
{
    struct Case {
        int32_t number;
        const char* text; // nullptr: no box
        int32_t style;
    };
    // The neighbours 481 and 485 get the general box while 482 and 484 get the printer box, so the
    // choice goes by exact number and not by range. 480 swaps the raised description for a fixed
    // text, 0 has its own wording and style, and 5 and 32755 show nothing. Texts are compared
    // whole: the printer box says "Error in:" and the general one "Error in :".
    const Case cases[] = {
        {0, "Unknown Error in modX.proc", 48},
        {5, nullptr, 0},
        {32755, nullptr, 0},
        {480, "Error in : modX.proc\r\nUnable to allocate memory.", 16},
        {482, "Error in: modX.proc\r\nPrinter Error:482\r\nwhat went wrong", 16},
        {484, "Error in: modX.proc\r\nPrinter Error:484\r\nwhat went wrong", 16},
        {481, "Error in : modX.proc\r\nNumber : 481\r\nDescription : what went wrong", 16},
        {485, "Error in : modX.proc\r\nNumber : 485\r\nDescription : what went wrong", 16},
        {-2147467259, "Error in : modX.proc\r\nNumber : -2147467259\r\nDescription : what went wrong", 16},
    };
    for (const Case& c : cases) {
        auto& rec = modMessageBox::recorder();
        // Emptied on each turn, so that the size checked below counts the boxes of this case
        // alone.
        rec.clear();
        // reportError is given a place and a number but no description, so "what went wrong" can
        // reach the box only through this pending error.
        rt::raise(c.number, QStringLiteral("what went wrong"));
        modCLShare::reportError(QStringLiteral("modX.proc"), c.number);
        // Checked before the branch, because the numbers without a box must use up the pending
        // error as well.
        EXPECT_FALSE(rt::hasError()) << c.number;
        if (!c.text) {
            EXPECT_TRUE(rec.shown().empty()) << c.number;
            continue;
        }
        // An ASSERT, since last() has nothing to look at when no box was recorded.
        ASSERT_EQ(rec.shown().size(), 1u) << c.number;
        EXPECT_EQ(rec.last().text, QString::fromLatin1(c.text));
        EXPECT_EQ(rec.last().style, c.style);
        EXPECT_EQ(rec.last().title, QStringLiteral("Halvern"));
    }
}

// The count carries through the three calls, so their order matters: number 0 leaves it at 0, 13
// takes it to 1, and 13 again with the operator interface on leaves it at 1.
TEST_F(ErrorReporter, EndsADragOnlyForRealErrorsOutsideTheOperatorWindow)
{
    modCLShare::handleError(QStringLiteral("a.b"), 0, QString());
    EXPECT_EQ(released, 0);
    modCLShare::handleError(QStringLiteral("a.b"), 13, QString());
    EXPECT_EQ(released, 1);
    testfakes::identity().operatorInterface = true;
    modCLShare::handleError(QStringLiteral("a.b"), 13, QString());
    EXPECT_EQ(released, 1);
}

TEST_F(ErrorReporter, AFailingHookDoesNotStopTheReport)
{
    // Replaces the counting hook from SetUp. The exception has to be caught on the way through
    // reportError, or the box and the clearing of the error below would never be reached.
    testfakes::session().release = [] { throw std::runtime_error("gone"); };
    rt::raise(13);
    modCLShare::reportError(QStringLiteral("a.b"), 13);
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_FALSE(rt::hasError());
}

// The general and printer boxes show the description in the user's
// language: a template its raiser handed over is translated and filled
// there, each template among its arguments translated too and each name or
// outside text kept; a text from outside (a database's or the system's own
// message) stays as it came, even when it reads like a template filled.
TEST_F(ErrorReporter, ShowsTheDescriptionInTheUsersLanguage)
{
    // Translation needs both a ready session and a loaded table.
    testfakes::session().ready = true;
    // The two lists are matched by position: each row adds its English text to one and its French
    // text to the other at the same index.
    QStringList keys, french;
    for (const auto& row : languageSeed::kRows) {
        keys << QString::fromUtf16(row.texts[0]);
        french << QString::fromUtf16(row.texts[1]);
    }
    modL10::loadStrings(1, keys, french);
    using rt::Message;
    // Builds a template with its arguments. A plain QString in the argument list becomes a Message
    // that is kept as it stands, while a nested of() is translated in its turn.
    const auto of = [](const char16_t* text, QList<Message> args = {}) {
        return Message::of(QStringView(text), std::move(args));
    };
    struct Case {
        const char* what;
        int32_t number;
        Message description;
        QString english; // what errDescription() gives
        const char* shown;
    };
    // In "two levels" the inner template takes 9000 and 20 and becomes "l'image est trop grande
    // (9000 x 20 pixels)", which then fills the outer "Image non valide : {%s}". An empty Message
    // leaves the number to supply the text, so 53 gives "File not found".
    const Case cases[] = {
        {"a catalogue text", 321, QStringLiteral("Invalid file format"), QStringLiteral("Invalid file format"),
         "Format de fichier non valide"},
        {"the standard description", 53, Message(), QStringLiteral("File not found"), "Fichier introuvable"},
        {"a path kept", 53, of(u"File not found: {%s}", {QStringLiteral("/home/ada/card.kvq")}),
         QStringLiteral("File not found: /home/ada/card.kvq"), "Fichier introuvable : /home/ada/card.kvq"},
        {"a reason of the catalogue", 481, of(u"Invalid picture: {%s}", {of(u"the picture has no pixels")}),
         QStringLiteral("Invalid picture: the picture has no pixels"), "Image non valide : l'image n'a aucun pixel"},
        {"a reader's own reason", 481, of(u"Invalid picture: {%s}", {QStringLiteral("Unsupported image format")}),
         QStringLiteral("Invalid picture: Unsupported image format"), "Image non valide : Unsupported image format"},
        {"two levels", 481,
         of(u"Invalid picture: {%s}",
            {of(u"the picture is too large ({%s} x {%s} pixels)", {QStringLiteral("9000"), QStringLiteral("20")})}),
         QStringLiteral("Invalid picture: the picture is too large (9000 x 20 pixels)"),
         "Image non valide : l'image est trop grande (9000 x 20 pixels)"},
        {"an argument holding a placeholder", 53, of(u"File not found: {%s}", {QStringLiteral("/tmp/{%s}.kvq")}),
         QStringLiteral("File not found: /tmp/{%s}.kvq"), "Fichier introuvable : /tmp/{%s}.kvq"},
        {"two arguments", 482,
         of(u"The document could not be saved to {%s}: {%s}",
            {QStringLiteral("/tmp/card.kvq"), QStringLiteral("disk full")}),
         QStringLiteral("The document could not be saved to /tmp/card.kvq: disk full"),
         "Le document n'a pas pu être enregistré dans /tmp/card.kvq : disk full"},
        {"sentences joined", 482,
         Message::joined({of(u"No printer is selected for this document."), QStringLiteral("lp0 on fire")}),
         QStringLiteral("No printer is selected for this document. lp0 on fire"),
         "Aucune imprimante n'est sélectionnée pour ce document. lp0 on fire"},
        // Filled English raised as plain text is not taken apart again.
        {"a filled template raised as text", 481, QStringLiteral("Invalid picture: the picture has no pixels"),
         QStringLiteral("Invalid picture: the picture has no pixels"), "Invalid picture: the picture has no pixels"},
        {"a database's words", 1000, QStringLiteral("unable to open database file"),
         QStringLiteral("unable to open database file"), "unable to open database file"},
        {"a text with a placeholder", 1000, QStringLiteral("Invalid picture {%s}"),
         QStringLiteral("Invalid picture {%s}"), "Invalid picture {%s}"},
    };
    for (const Case& c : cases) {
        // Several cases share the number 481, so a failure is named by its description instead.
        SCOPED_TRACE(c.what);
        auto& rec = modMessageBox::recorder();
        rec.clear();
        rt::raise(c.number, c.description);
        // Read before reportError, which clears the pending error. The description stays English
        // here; the translation appears in the box.
        EXPECT_EQ(rt::errDescription().toStdString(), c.english.toStdString());
        modCLShare::reportError(QStringLiteral("modX.proc"), c.number);
        ASSERT_EQ(rec.shown().size(), 1u);
        const QString shown = QString::fromUtf8(c.shown);
        // 482 is the one printer number in this table and gets the printer heading. The number is
        // filled in before the description is appended, so a percent sign in that text could not
        // be taken for an argument.
        const QString expected = c.number == 482
            ? QStringLiteral("Erreur dans : modX.proc\r\nErreur d'imprimante : 482\r\n") + shown
            : QStringLiteral("Erreur dans : modX.proc\r\nNuméro : %1\r\nDescription : ").arg(c.number) + shown;
        EXPECT_EQ(rec.last().text.toStdString(), expected.toStdString());
    }
    // A database's reason shown on its own box is translated the same way;
    // the engine's own words stay as they came.
    const struct {
        const char* text;
        const char* shown;
    } dataTexts[] = {
        {"The database server did not answer.", "Le serveur de base de données n'a pas répondu."},
        {"server closed the connection unexpectedly", "server closed the connection unexpectedly"},
    };
    for (const auto& d : dataTexts) {
        modCaptionsCommon::showDataErrorText(QString::fromUtf8(d.text));
        EXPECT_EQ(modMessageBox::recorder().last().text.toStdString(), std::string(d.shown));
    }
    // The table would otherwise stay loaded for the tests that follow, as this fixture's TearDown
    // does not clear it.
    modL10::clearStrings();
}

TEST_F(ErrorReporter, ShowMessageTitleAndTranslateFlag)
{
    auto& rec = modMessageBox::recorder();
    // With the translate flag off the placeholder stays, even though an argument is given. The
    // empty title falls back to the name set in SetUp.
    modCLShare::showMessage(QStringLiteral("{%s} already exists."), 0, QString(), false, {QStringLiteral("x")});
    EXPECT_EQ(rec.last().text, QStringLiteral("{%s} already exists."));
    EXPECT_EQ(rec.last().title, QStringLiteral("Halvern"));

    // With the flag on and no argument, text and title both lose their placeholder but keep the
    // space beside it.
    modCLShare::showMessage(QStringLiteral("{%s} already exists."), 0, QStringLiteral("Title {%s}"), true);
    EXPECT_EQ(rec.last().text, QStringLiteral(" already exists."));
    EXPECT_EQ(rec.last().title, QStringLiteral("Title "));

    // The first question uses up this reply. The next two are answered by their default button:
    // the second one, No, where DefaultButton2 is set, and otherwise the first, Yes.
    rec.queueReply(mb::No);
    EXPECT_EQ(modCLShare::showMessage(QStringLiteral("Sure?"), mb::YesNo, QString(), true), mb::No);
    EXPECT_EQ(modCLShare::showMessage(QStringLiteral("Sure?"), mb::YesNo | mb::DefaultButton2, QString(), true), mb::No);
    EXPECT_EQ(modCLShare::showMessage(QStringLiteral("Sure?"), mb::YesNoCancel, QString(), true), mb::Yes);
}

TEST(SendKeys, KeyTextInSendKeysNotation)
{
    struct Case { int16_t code; int16_t shift; const char* text; };
    // The shift value is a sum of bits: 1 gives +, 2 gives ^ and 4 gives %, written in that order,
    // so 3 becomes "+^" and 7 "+^%". Function keys count from 112, so 113 is F2 and 127 is F16.
    // Signs such as + and ^ have a meaning of their own in SendKeys and need the braces.
    const Case cases[] = {
        {65, 3, "+^{A}"}, {113, 0, "{F2}"}, {37, 0, "{LEFT}"}, {123, 4, "%{F12}"},
        {125, 0, "{F14}"}, {126, 0, "{F15}"}, {127, 0, "{F16}"}, {43, 0, "{+}"},
        {94, 0, "{^}"}, {91, 0, "{[}"}, {93, 0, "{]}"}, {8, 7, "+^%{BACKSPACE}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modCLShare::getSendKeysText(c.code, c.shift), QString::fromLatin1(c.text)) << c.code;
}
