#include "texts/clsRecordingMessageBox.h"
#include "widgets/controls/jAngle.h"
#include "widgets/controls/jAngleBox.h"
#include "widgets/controls/jArcSpan.h"
#include "widgets/controls/jDimensions.h"
#include "widgets/controls/jDrawWidth.h"
#include "widgets/controls/jFilteredText.h"
#include "widgets/controls/jFontName.h"
#include "widgets/controls/jFontSize.h"
#include "widgets/controls/jHexBox.h"
#include "widgets/controls/jListSelection.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jSize.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"
#include "core/helpers/modMeasurements.h"
#include "widgets/controls/modAngle.h"
#include "widgets/controls/modFontNames.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QSet>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct UsLocale {
    UsLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~UsLocale() { QLocale::setDefault(QLocale::system()); }
};

// A shown window with a second box to move the focus to.
struct Host {
    QWidget window;
    QLineEdit* other = new QLineEdit(&window);
    Host()
    {
        window.show();
        QApplication::setActiveWindow(&window);
    }
    void leave() { other->setFocus(); QApplication::processEvents(); }
};

void typeOver(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

TEST(LengthBox, SettersAreSilentAndBoundsAreRoundedAndOrdered)
{
    const UsLocale us;
    jTextbox box;
    QSignalSpy changes(&box, &jTextbox::change);
    box.setValues(100, 50, 10, 3, true);
    EXPECT_EQ(box.getMinValue(), 50);
    EXPECT_EQ(box.getMaxValue(), 100);
    EXPECT_EQ(box.getValue(), 50);
    EXPECT_EQ(box.txtNumber->text(), QStringLiteral("1.27"));
    box.setValues(0.5, 10.5, 0, 0, false);
    EXPECT_EQ(box.getMinValue(), 0);
    EXPECT_EQ(box.getMaxValue(), 10);
    EXPECT_EQ(box.getStepValue(), 1);
    EXPECT_TRUE(box.lblUnit->text().isEmpty());
    box.setValues(0, 50000, 10, 1, true);
    box.setValue(1234.5);
    box.setDisplayUnit(3);
    EXPECT_EQ(box.getValue(), 1234.5);
    EXPECT_EQ(changes.count(), 0);
}

TEST(LengthBox, TypingKeepsTheLastInRangeValueAndLeavingClampsOnce)
{
    const UsLocale us;
    Host host;
    auto* box = new jTextbox(&host.window);
    box->setValues(0, 1000, 10, 0, true);
    box->show();
    QSignalSpy changes(box, &jTextbox::change);
    typeOver(box->txtNumber, QStringLiteral("5000"));
    EXPECT_EQ(box->getValue(), 500); // "5", "50", "500" were in range
    EXPECT_EQ(changes.count(), 3);
    host.leave();
    EXPECT_EQ(box->getValue(), 1000);
    EXPECT_EQ(box->txtNumber->text(), QStringLiteral("1000.0"));
    EXPECT_EQ(changes.count(), 4);
    // A step at the bound keeps the bound and still reports.
    box->txtNumber->setFocus();
    QTest::keyClick(box->txtNumber, Qt::Key_Up);
    EXPECT_EQ(box->getValue(), 1000);
    EXPECT_EQ(changes.count(), 5);
    QTest::keyClick(box->txtNumber, Qt::Key_Down);
    EXPECT_EQ(box->getValue(), 990);
    // Letters never reach the text.
    QTest::keyClicks(box->txtNumber, QStringLiteral("x"));
    EXPECT_EQ(box->txtNumber->text(), QStringLiteral("990.0"));
}

// Enter goes on to the dialog's default button with the box still focused:
// the number it takes is the one shown, brought into the range as leaving
// the box brings it, not the last shorter number that was in range.
TEST(LengthBox, EnterTakesAnOutOfRangeNumberAsLeavingDoes)
{
    const UsLocale us;
    Host host;
    auto* box = new jTextbox(&host.window);
    box->setValues(0, 1000, 10, 0, true);
    box->show();
    QSignalSpy changes(box, &jTextbox::change);
    typeOver(box->txtNumber, QStringLiteral("5000"));
    QTest::keyClick(box->txtNumber, Qt::Key_Return);
    EXPECT_EQ(box->getValue(), 1000);
    EXPECT_EQ(box->txtNumber->text(), QStringLiteral("1000.0"));
    EXPECT_EQ(changes.count(), 4);
    host.leave();
    EXPECT_EQ(changes.count(), 4);
}

TEST(LengthBox, PastedTextThatIsNoNumberReadsAsZero)
{
    const UsLocale us;
    Host host;
    auto* box = new jTextbox(&host.window);
    box->setValues(0, 1000, 10, 0, true);
    box->setValue(300);
    box->show();
    QSignalSpy changes(box, &jTextbox::change);
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    box->txtNumber->setFocus();
    QTest::keyClick(box->txtNumber, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->getValue(), 0);
    EXPECT_EQ(changes.count(), 1);
    host.leave();
    EXPECT_EQ(box->txtNumber->text(), QStringLiteral("0.0"));
    EXPECT_EQ(changes.count(), 1);
}

// A length is typed with the user's decimal separator, or with a point
// where that is a comma; a grouping separator never makes a Dutch 1.234 in
// into 1234 in.
TEST(LengthBox, APointOrTheUsersSeparatorMarksTheDecimalsAndGroupingIsNoPart)
{
    struct Case {
        QLocale locale;
        const char* typed;
        double mils;
    };
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const Case cases[] = {
        {french, "2,5", 2500},  {french, "2.5", 2500},  {french, " 1,25 ", 1250},
        {dutch, "1.234", 1234}, {dutch, "1,234", 1234}, {dutch, "2.500", 2500},
        {english, "2.5", 2500}, {english, "1,234", 0},  {french, "abc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.typed);
        QLocale::setDefault(c.locale);
        Host host;
        auto* box = new jTextbox(&host.window);
        box->setValues(0, 100000, 10, modMeasurements::unitInches, true);
        box->show();
        typeOver(box->txtNumber, QString::fromUtf8(c.typed));
        EXPECT_NEAR(box->getValue(), c.mils, 0.001);
    }
    QLocale::setDefault(QLocale::system());
}

TEST(SizeEntry, ChoosingAUnitReportsOnceWithTheSameMils)
{
    jSize size;
    QSignalSpy changes(&size, &jSize::valuesChanged);
    size.setValues(1, 2500);
    EXPECT_EQ(changes.count(), 0);
    size.jMeasuringUnit1->cboUnits->setCurrentIndex(3);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 3);
    EXPECT_EQ(changes[0][1].toDouble(), 2500);
    EXPECT_EQ(size.txtSize->txtNumber->text(), jTextbox::formatNumber(63.5));
}

TEST(Dimensions, ALockedRatioSurvivesTypingDigitByDigit)
{
    const UsLocale us;
    Host host;
    auto* dims = new jDimensions(&host.window);
    dims->show();
    clsBoundingBox box;
    box.setWidth(2000);
    box.setHeight(1000);
    dims->setValues(0, &box);
    dims->setLockWHChecked(true);
    QSignalSpy changes(dims, &jDimensions::valuesChanged);
    typeOver(dims->jTextBoxW->txtNumber, QStringLiteral("3000"));
    EXPECT_EQ(dims->getBounds().getWidth(), 3000);
    EXPECT_EQ(dims->getBounds().getHeight(), 1500);
    EXPECT_EQ(dims->jTextBoxH->txtNumber->text(), QStringLiteral("1500.0"));
    EXPECT_EQ(changes.count(), 4);
    // Unlocked, a height change touches only the height.
    dims->setLockWHChecked(false);
    typeOver(dims->jTextBoxH->txtNumber, QStringLiteral("700"));
    EXPECT_EQ(dims->getBounds().getWidth(), 3000);
    EXPECT_EQ(dims->getBounds().getHeight(), 700);
    // A unit change shows the same rectangle and reports nothing.
    changes.clear();
    dims->jMeasuringUnit1->cboUnits->setCurrentIndex(1);
    EXPECT_EQ(dims->jTextBoxW->txtNumber->text(), QStringLiteral("3.0"));
    EXPECT_EQ(changes.count(), 0);
}

// The four values are named by the object's edges and size, each beside its
// box, as in every dialog that shows them, and each is reached by a key of
// its own.
TEST(Dimensions, EachValueIsCaptionedByTheEdgeOrSizeItHoldsWithAKeyOfItsOwn)
{
    jDimensions dims;
    const std::pair<const char*, jTextbox*> rows[] = {
        {"Left:", dims.jTextBoxX}, {"Top:", dims.jTextBoxY}, {"Width:", dims.jTextBoxW}, {"Height:", dims.jTextBoxH}};
    const QList<QLabel*> labels = dims.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QSet<QKeySequence> keys;
    for (const auto& [caption, box] : rows) {
        SCOPED_TRACE(caption);
        auto at = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->buddy() == box->txtNumber; });
        ASSERT_NE(at, labels.end());
        EXPECT_EQ((*at)->text().remove(QLatin1Char('&')), QLatin1String(caption));
        const QKeySequence key = QKeySequence::mnemonic((*at)->text());
        EXPECT_FALSE(key.isEmpty());
        EXPECT_FALSE(keys.contains(key));
        keys.insert(key);
    }
}

TEST(SpinEdit, StepsWrapAtTheEndsOfTheRange)
{
    struct Case {
        int32_t start;
        Qt::Key key;
        bool wrap;
        int32_t expected;
    };
    const Case cases[] = {
        {358, Qt::Key_Up, true, 3},  {2, Qt::Key_Down, true, 357},   {355, Qt::Key_Up, true, 360},
        {360, Qt::Key_Up, true, 5},  {0, Qt::Key_Down, true, 355},   {360, Qt::Key_Up, false, 360},
        {3, Qt::Key_Down, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " wrap " << c.wrap);
        jSpinText spin;
        spin.initializeValues(0, 360, 5, c.wrap);
        spin.setCurrentValue(c.start);
        QTest::keyClick(spin.txtSpin, c.key);
        EXPECT_EQ(spin.getCurrentValue(), c.expected);
    }
}

TEST(SpinEdit, ReportsInRangeEditsAndClampsWhenLeft)
{
    Host host;
    auto* spin = new jSpinText(&host.window);
    spin->show();
    QSignalSpy changes(spin, &jSpinText::valueChanged);
    spin->initializeValues(10, 1, 20, false);
    EXPECT_EQ(spin->getMinValue(), 1);
    EXPECT_EQ(spin->getMaxValue(), 10);
    EXPECT_EQ(spin->getStepValue(), 9);
    EXPECT_EQ(changes.count(), 1);
    spin->initializeValues(0, 100, 1, false);
    changes.clear();
    spin->setCurrentValue(500);
    EXPECT_EQ(spin->txtSpin->text(), QStringLiteral("100"));
    EXPECT_EQ(changes.count(), 0);
    typeOver(spin->txtSpin, QStringLiteral("150"));
    EXPECT_EQ(changes.count(), 2); // after "1" and "15"
    host.leave();
    EXPECT_EQ(spin->txtSpin->text(), QStringLiteral("100"));
    EXPECT_EQ(changes.count(), 3);
    spin->txtSpin->setText(QStringLiteral("3.5"));
    EXPECT_EQ(spin->getCurrentValue(), 4);
    spin->txtSpin->setText(QStringLiteral("2.5"));
    EXPECT_EQ(spin->getCurrentValue(), 2);
}

// A dialog closed while an entry box holds the focus deletes the control
// with its box still focused, typed text not yet committed.
TEST(EntryBoxes, DeletedWhileFocusedAndEditedTheyGoQuietly)
{
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
    } const cases[] = {
        {"spin edit", [](QWidget* w) { return new jSpinText(w); }},
        {"angle", [](QWidget* w) { return new jAngle(w); }},
        {"hex box", [](QWidget* w) { return new jHexBox(w); }},
        {"filtered text", [](QWidget* w) { return new jFilteredText(w); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host;
        QWidget* control = c.make(&host.window);
        control->show();
        // The text box inside the control, or the control itself.
        auto* box = qobject_cast<QLineEdit*>(control);
        if (!box)
            box = control->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        typeOver(box, QStringLiteral("7"));
        ASSERT_TRUE(box->hasFocus());
        delete control;
        QApplication::processEvents();
        host.other->setFocus();
        EXPECT_TRUE(host.other->hasFocus());
    }
}

TEST(AngleEntry, SetIsSilentTypingRedrawsAndReports)
{
    Host host;
    auto* angle = new jAngle(&host.window);
    angle->show();
    QSignalSpy changes(angle, &jAngle::valueChanged);
    EXPECT_EQ(angle->getCurrentValue(), 30);
    angle->setCurrentValue(400);
    EXPECT_EQ(angle->getCurrentValue(), 360);
    EXPECT_EQ(changes.count(), 0);
    typeOver(angle->jstAngle->txtSpin, QStringLiteral("45"));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(angle->picPreview->drawnAngle(), 45);
    angle->setAngleDirection(1);
    EXPECT_EQ(angle->picPreview->drawnAngle(), 315);
    // The sample text appears with the next change, not at once.
    angle->setShowText(true);
    EXPECT_FALSE(angle->picPreview->showsText());
    angle->setCurrentValue(90);
    EXPECT_TRUE(angle->picPreview->showsText());
}

TEST(RightAngles, QuadrantsAndTheAngleBox)
{
    struct Case {
        double angle;
        int32_t quadrant;
    };
    const Case cases[] = {{0, 0},   {44, 0},    {44.5, 1},  {45, 1},    {134.4, 1}, {179.5, 2},
                          {315, 0}, {359.5, 0}, {-134, 0},  {-134.5, -1}, {-225, -2}, {1e12, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(modAngle::getQuadrantIndexForAngle(c.angle), c.quadrant) << c.angle;
    EXPECT_EQ(modAngle::getAngleForQuadrantIndex(3), 270);
    EXPECT_EQ(modAngle::getAngleForQuadrantIndex(-1), 0);

    jAngleBox box;
    QSignalSpy changes(&box, &jAngleBox::angleChanged);
    box.setAngle(100);
    EXPECT_EQ(box.getAngle(), 90);
    box.setAngle(-200);
    EXPECT_EQ(box.getAngle(), 90);
    EXPECT_EQ(changes.count(), 0);
}

TEST(LineWidth, AWidthNobodyEditedReadsBackExactly)
{
    for (double mils : {1.0, 3.0, 13.8889, 250.0}) {
        jDrawWidth width;
        width.setDrawWidth(mils);
        EXPECT_EQ(width.getDrawWidth(), mils);
    }
    jDrawWidth width;
    width.setDrawWidth(1.0);
    EXPECT_EQ(width.cboDrawWidth->currentText(), QStringLiteral("0.07 pt"));
    width.setDrawWidth(-5);
    EXPECT_EQ(width.cboDrawWidth->currentText(), QStringLiteral("Hairline"));
    EXPECT_EQ(width.getDrawWidth(), 0);
    width.setDrawWidth(2000); // 144 pt: refused, the previous width stays
    EXPECT_EQ(width.getDrawWidth(), 0);
}

TEST(LineWidth, TypedWidthsAreNormalisedOrRefused)
{
    Host host;
    auto* width = new jDrawWidth(&host.window);
    width->show();
    QSignalSpy changes(width, &jDrawWidth::drawWidthChanged);
    QLineEdit* edit = width->cboDrawWidth->lineEdit();
    typeOver(edit, QStringLiteral("2"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), QStringLiteral("2 pt"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_NEAR(changes[0][0].toDouble(), 2000.0 / 72, 1e-9);
    typeOver(edit, QStringLiteral("a80"));
    EXPECT_EQ(edit->text(), QStringLiteral("80"));
    // Enter on a width past 72 pt says why it is refused and keeps the text.
    auto& box = modMessageBox::recorder();
    box.clear();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), QStringLiteral("80"));
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().text, QStringLiteral("The width value is outside the allowed range."));
    EXPECT_EQ(box.last().title, QStringLiteral("Invalid Width"));
}

// Outside English the widths are written with the language's decimal sign,
// as the position boxes beside the box write theirs, and a width typed with
// either sign is taken.
TEST(LineWidth, WidthsAreWrittenAndReadInTheLanguage)
{
    const QLocale was;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    {
        Host host;
        auto* width = new jDrawWidth(&host.window);
        width->show();
        width->setDrawWidth(1.0);
        EXPECT_EQ(width->cboDrawWidth->currentText(), QStringLiteral("0,07 pt"));
        EXPECT_EQ(width->cboDrawWidth->itemText(1), QStringLiteral("0,25 pt"));
        QSignalSpy changes(width, &jDrawWidth::drawWidthChanged);
        QLineEdit* edit = width->cboDrawWidth->lineEdit();
        for (const QString& typed : {QStringLiteral("1,5"), QStringLiteral("2.5")}) {
            typeOver(edit, typed);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        EXPECT_EQ(edit->text(), QStringLiteral("2,5 pt"));
        ASSERT_EQ(changes.count(), 2);
        EXPECT_NEAR(changes[0][0].toDouble(), 1500.0 / 72, 1e-9);
        EXPECT_NEAR(changes[1][0].toDouble(), 2500.0 / 72, 1e-9);
        // Down steps from the width shown to the listed one below it.
        QTest::keyClick(edit, Qt::Key_Down);
        EXPECT_EQ(edit->text(), QStringLiteral("2 pt"));
    }
    QLocale::setDefault(was);
}

TEST(FontSize, ATypedSizeIsAppliedOnceWhenCommitted)
{
    struct Case {
        const char* typed;
        int32_t applied;
        const char* shown;
    };
    const Case cases[] = {{"14", 14, "14"}, {"800", 720, "720"}, {"0", 1, "1"}, {"11.5", 12, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Host host;
        auto* size = new jFontSize(&host.window);
        size->show();
        size->setFontSize(10);
        QSignalSpy changes(size, &jFontSize::fontSizeChanged);
        typeOver(size->cboFontSize->lineEdit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(changes.count(), 0);
        QTest::keyClick(size->cboFontSize->lineEdit(), Qt::Key_Return);
        ASSERT_EQ(changes.count(), 1);
        EXPECT_EQ(changes[0][0].toInt(), c.applied);
        EXPECT_EQ(size->cboFontSize->currentText(), QString::fromLatin1(c.shown));
        host.leave();
        EXPECT_EQ(changes.count(), 1);
    }
}

// A box laid out at its own width (the text editor's, the property bar's)
// shows every size it takes, the largest too, not only the listed ones.
TEST(FontSize, TheLargestSizeIsShownWhole)
{
    Host host;
    auto* size = new jFontSize(&host.window);
    size->setFontSize(720);
    size->show();
    // As a row of boxes lays it out: at the width it asks for.
    size->cboFontSize->setFixedWidth(size->cboFontSize->sizeHint().width());
    QApplication::processEvents();
    QLineEdit* edit = size->cboFontSize->lineEdit();
    ASSERT_EQ(edit->text(), QStringLiteral("720"));
    // The line keeps two pixels free at each side of its text and one for
    // the caret.
    EXPECT_GE(edit->contentsRect().width() - 5, edit->fontMetrics().horizontalAdvance(edit->text()));
}

// Up and Down, Page Up and Page Down (at the box, where the keyboard's keys go) step from the size
// or width shown to the next listed one, whatever entry was picked last.
TEST(FontSize, ArrowsStepFromTheShownValueToTheNextListedOne)
{
    struct Case {
        int32_t shown;
        Qt::Key key;
        int32_t reached; // the shown one again: nothing to step to, no report
    };
    const Case sizes[] = {{20, Qt::Key_Down, 18}, {13, Qt::Key_Up, 14},      {13, Qt::Key_Down, 12},
                          {720, Qt::Key_Down, 72}, {8, Qt::Key_Down, 8},       {13, Qt::Key_PageUp, 14},
                          {20, Qt::Key_PageDown, 18}};
    for (const Case& c : sizes) {
        SCOPED_TRACE(testing::Message() << "size " << c.shown);
        Host host;
        auto* size = new jFontSize(&host.window);
        size->show();
        size->setFontSize(c.shown);
        QSignalSpy changes(size, &jFontSize::fontSizeChanged);
        size->cboFontSize->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(size->getFontSize(), c.reached);
        EXPECT_EQ(changes.count(), c.reached == c.shown ? 0 : 1);
    }
    const Case widths[] = {{2, Qt::Key_Down, 1}, {3, Qt::Key_Up, 4}, {0, Qt::Key_Down, 0}, {3, Qt::Key_PageUp, 4},
                           {2, Qt::Key_PageDown, 1}};
    for (const Case& c : widths) {
        SCOPED_TRACE(testing::Message() << "width " << c.shown);
        Host host;
        auto* width = new jDrawWidth(&host.window);
        width->show();
        width->setDrawWidth(c.shown * 1000.0 / 72);
        QSignalSpy changes(width, &jDrawWidth::drawWidthChanged);
        width->cboDrawWidth->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_DOUBLE_EQ(width->getDrawWidth(), c.reached * 1000.0 / 72);
        EXPECT_EQ(changes.count(), c.reached == c.shown ? 0 : 1);
    }
}

// A number typed over a size or width box is the number taken when the box
// is left: the list's entries beginning with it ("72", "0.25 pt") are not
// put in its place.
TEST(FontSize, ASizeOrWidthTypedIsNotCompletedFromTheList)
{
    {
        Host host;
        auto* size = new jFontSize(&host.window);
        size->setFontSize(12);
        for (const char* typed : {"7", "2", "1"}) {
            SCOPED_TRACE(typed);
            typeOver(size->cboFontSize->lineEdit(), QString::fromLatin1(typed));
            host.leave();
            EXPECT_EQ(size->getFontSize(), QString::fromLatin1(typed).toInt());
        }
    }
    Host host;
    auto* width = new jDrawWidth(&host.window);
    width->setDrawWidth(2000.0 / 72);
    for (const char* typed : {"0", "1", "4"}) {
        SCOPED_TRACE(typed);
        typeOver(width->cboDrawWidth->lineEdit(), QString::fromLatin1(typed));
        host.leave();
        EXPECT_DOUBLE_EQ(width->getDrawWidth(), QString::fromLatin1(typed).toDouble() * 1000 / 72);
    }
}

TEST(FontName, TypedNamesCompleteOrFallBack)
{
    modFontNames::setFontNamesForTesting({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans"),
                                          QStringLiteral("Liberation Mono")});
    Host host;
    auto* name = new jFontName(&host.window);
    auto* second = new jFontName(&host.window);
    name->show();
    second->show();
    EXPECT_EQ(second->cboFontName->count(), 3);
    name->setFontName(QStringLiteral("DejaVu Sans"));
    QSignalSpy changes(name, &jFontName::fontNameChanged);
    QLineEdit* edit = name->cboFontName->lineEdit();
    typeOver(edit, QStringLiteral("lib"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(name->getFontName(), QStringLiteral("Liberation Mono"));
    ASSERT_EQ(changes.count(), 1);
    typeOver(edit, QStringLiteral("Nothing"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(name->getFontName(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(edit->text(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(changes.count(), 1);
    // Typing in one box never adds to the list the other boxes share.
    EXPECT_EQ(second->cboFontName->count(), 3);
    modFontNames::setFontNamesForTesting({});
}

// The keys of a user reach the box that has the focus, the drop-down box
// itself (its line is only its inside): leaving it, Enter and Esc commit or
// put back the name from there too.
TEST(FontName, KeysAtTheFocusedBoxCommitOrPutBackTheName)
{
    modFontNames::setFontNamesForTesting({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Mono")});
    Host host;
    auto* name = new jFontName(&host.window);
    name->show();
    name->setFontName(QStringLiteral("DejaVu Sans"));
    QSignalSpy changes(name, &jFontName::fontNameChanged);
    const auto typeAtFocus = [&](const QString& text) {
        name->cboFontName->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        name->cboFontName->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), text);
    };
    typeAtFocus(QStringLiteral("zzq"));
    host.leave();
    EXPECT_EQ(name->cboFontName->currentText(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(changes.count(), 0);
    typeAtFocus(QStringLiteral("zzq"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(name->cboFontName->currentText(), QStringLiteral("DejaVu Sans"));
    typeAtFocus(QStringLiteral("liberation"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(name->getFontName(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(name->cboFontName->currentText(), QStringLiteral("Liberation Mono"));
    ASSERT_EQ(changes.count(), 1);
    host.leave();
    EXPECT_EQ(changes.count(), 1);
    // A name that begins an installed one, passed through without typing,
    // stays as it was set.
    name->setFontName(QStringLiteral("Liberation"));
    name->cboFontName->setFocus(Qt::TabFocusReason);
    host.leave();
    EXPECT_EQ(name->getFontName(), QStringLiteral("Liberation"));
    EXPECT_EQ(changes.count(), 1);
    modFontNames::setFontNamesForTesting({});
}

TEST(FilteredText, KeepsOnlyTheCharactersOfItsSet)
{
    struct Case {
        int32_t type;
        const char* filter;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {1, nullptr, "a1b2", "12"},
        {3, nullptr, "abc1", "ABC"},
        {6, nullptr, "code 39!", "CODE 39"},
        {12, nullptr, "any!", "any!"},
        {0, "xy", "xXyYz", "xxyy"},
        {99, nullptr, "123abc", "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        jFilteredText text;
        text.setFilterType(c.type);
        if (c.filter)
            text.setFilterString(QString::fromLatin1(c.filter));
        QSignalSpy changes(&text, &jFilteredText::textChanged);
        QTest::keyClicks(text.txtFilter, QString::fromLatin1(c.typed));
        EXPECT_EQ(text.getText(), QString::fromLatin1(c.kept));
        EXPECT_EQ(changes.count(), static_cast<int>(strlen(c.typed)));
    }
    // The host's setText filters without telling the host; the text box's
    // own assignment is told once, as a change typed.
    jFilteredText text;
    text.setFilterType(1);
    QSignalSpy changes(&text, &jFilteredText::textChanged);
    text.setText(QStringLiteral("12ab"));
    EXPECT_EQ(text.getText(), QStringLiteral("12"));
    EXPECT_EQ(changes.count(), 0);
    text.txtFilter->setText(QStringLiteral("34cd"));
    EXPECT_EQ(text.getText(), QStringLiteral("34"));
    EXPECT_EQ(changes.count(), 1);
    QTest::keyClicks(text.txtFilter, QStringLiteral("5"));
    EXPECT_EQ(changes.count(), 2) << "typing after a muted setText is told again";
    text.setFilterType(2);
    text.setFilterString(QStringLiteral("xyz"));
    EXPECT_EQ(text.getFilterCharacters(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
}

// 0 (and a negative length, taken as 0) is no limit: the box still takes
// what is typed, and a stored 0 reads back as 0.
TEST(FilteredText, AMaximumLengthOfZeroOrBelowSetsNoLimit)
{
    for (int32_t length : {0, -5, 3}) {
        SCOPED_TRACE(length);
        jFilteredText text;
        text.setMaxLength(length);
        QTest::keyClicks(text.txtFilter, QStringLiteral("12345"));
        EXPECT_EQ(text.getText(), length == 3 ? QStringLiteral("123") : QStringLiteral("12345"));
        QVariantMap bag;
        text.writeProperties(bag);
        jFilteredText again;
        again.readProperties(bag);
        EXPECT_EQ(again.getMaxLength(), std::max(length, 0));
    }
}

TEST(ArcSpan, AnglesAreNormalisedAndMirroredForThePreview)
{
    jArcSpan arc;
    arc.setArcSpan(-90, 400);
    int32_t start = -1, end = -1;
    arc.getArcSpan(start, end);
    EXPECT_EQ(start, 270);
    EXPECT_EQ(end, 40);
    arc.setArcSpan(0, 90);
    EXPECT_EQ(arc.picPreview->drawnAngles(), std::make_pair(0, 90));
    arc.setArcDirection(1);
    EXPECT_EQ(arc.picPreview->drawnAngles(), std::make_pair(270, 360));
    // Typing in a box redraws the preview.
    arc.jstArcEnd->txtSpin->selectAll();
    QTest::keyClicks(arc.jstArcEnd->txtSpin, QStringLiteral("180"));
    EXPECT_EQ(arc.picPreview->drawnAngles(), std::make_pair(180, 360));
}

// A fresh control names its lists in their tooltips; a moved text already
// in the target highlights the target's first item of that text alone, and
// both items stay.
TEST(ListSelection, TipsNameTheListsAndAMovedTextHighlightsItsFirstItem)
{
    jListSelection lists;
    EXPECT_EQ(lists.lstSelectedList->toolTip(), QStringLiteral("Selected List"));
    EXPECT_EQ(lists.lstAvailableList->toolTip(), QStringLiteral("Available List"));
    EXPECT_EQ(lists.lblAvailableList->text(), QStringLiteral("Available List"));

    const auto add = [](QListWidget* list, const char* text, int data) {
        auto* item = new QListWidgetItem(QString::fromLatin1(text));
        item->setData(Qt::UserRole, data);
        list->addItem(item);
    };
    add(lists.lstSelectedList, "bravo", 1);
    add(lists.lstAvailableList, "bravo", 2);
    add(lists.lstAvailableList, "charlie", 3);
    lists.lstSelectedList->item(0)->setSelected(true);
    lists.lstAvailableList->item(0)->setSelected(true);
    lists.lstAvailableList->item(1)->setSelected(true);
    QTest::mouseClick(lists.cmdAdd, Qt::LeftButton);
    ASSERT_EQ(lists.lstSelectedList->count(), 3);
    EXPECT_EQ(lists.lstAvailableList->count(), 0);
    QStringList texts;
    QList<bool> highlighted;
    QList<int> data;
    for (int i = 0; i < lists.lstSelectedList->count(); ++i) {
        texts << lists.lstSelectedList->item(i)->text();
        highlighted << lists.lstSelectedList->item(i)->isSelected();
        data << lists.lstSelectedList->item(i)->data(Qt::UserRole).toInt();
    }
    EXPECT_EQ(texts, (QStringList{"bravo", "bravo", "charlie"}));
    EXPECT_EQ(highlighted, (QList<bool>{true, false, true}));
    std::sort(data.begin(), data.end());
    EXPECT_EQ(data, (QList<int>{1, 2, 3}));
}

TEST(ListSelection, ItemsMoveWithTheirDataAndStaySorted)
{
    jListSelection lists;
    const char* names[] = {"delta", "alpha", "charlie", "bravo"};
    for (int i = 0; i < 4; ++i) {
        auto* item = new QListWidgetItem(QString::fromLatin1(names[i]));
        item->setData(Qt::UserRole, i + 10);
        lists.lstAvailableList->addItem(item);
    }
    lists.lstAvailableList->item(1)->setSelected(true); // bravo
    lists.lstAvailableList->item(3)->setSelected(true); // delta
    QTest::mouseClick(lists.cmdAdd, Qt::LeftButton);
    ASSERT_EQ(lists.lstSelectedList->count(), 2);
    EXPECT_EQ(lists.lstSelectedList->item(0)->text(), QStringLiteral("bravo"));
    EXPECT_EQ(lists.lstSelectedList->item(0)->data(Qt::UserRole).toInt(), 13);
    EXPECT_EQ(lists.lstSelectedList->item(1)->data(Qt::UserRole).toInt(), 10);
    EXPECT_EQ(lists.lstAvailableList->count(), 2);
    QTest::mouseClick(lists.cmdRemoveAll, Qt::LeftButton);
    EXPECT_EQ(lists.lstSelectedList->count(), 0);
    ASSERT_EQ(lists.lstAvailableList->count(), 4);
    EXPECT_EQ(lists.lstAvailableList->item(3)->text(), QStringLiteral("delta"));
    EXPECT_EQ(lists.lstAvailableList->item(3)->data(Qt::UserRole).toInt(), 10);
}
