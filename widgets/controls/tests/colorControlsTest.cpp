/*
 * Synthesized key presses, mouse events and setter calls drive the colour and pattern widgets
 * here, and the results are read back from box texts, getters, recorded signals and rendered
 * pixels. Colours travel as integers laid out 0x00BBGGRR, so red is 0x0000FF, while hex texts are
 * written red first. Many checks separate two paths: user input reports through a signal, whereas
 * setters change what is shown and stay silent. The picker tests draw real shapes with modGraphics
 * and compare them with the pickers' icons, so a picture and its fill cannot drift apart. Several
 * tests carry widget state from one step to the next, so the order of their cases matters.
 */
#include "graphics/clsDrawTarget.h"
#include "graphics/modColor.h"
#include "graphics/modGraphics.h"
#include "widgets/controls/jColorBoxes.h"
#include "widgets/controls/jColorCells.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jColorPlane.h"
#include "widgets/controls/jDrawPattern.h"
#include "widgets/controls/jFillPattern.h"
#include "widgets/controls/jGradientPattern.h"
#include "widgets/controls/jHexBox.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Flattens the boxes into eleven strings in a fixed order: the RGB boxes, the HSV boxes, the CMYK
// boxes, then the hex text. The expected lists in the ColorBoxes tests are written in that order,
// so a change here shifts them too.
QStringList boxTexts(const jColorBoxes& boxes)
{
    QStringList texts;
    for (QLineEdit* b : boxes.txtRGB)
        texts << b->text();
    for (QLineEdit* b : boxes.txtHSV)
        texts << b->text();
    for (QLineEdit* b : boxes.txtCMYK)
        texts << b->text();
    texts << boxes.jHexBox1->txtHexRGB->text();
    return texts;
}

// Selecting the old text first makes the first key replace it. The keys then arrive one at a time,
// so the widget handles each intermediate text: typing "300" passes through "3" and "30" before
// the final value.
void typeOver(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

TEST(HexBox, OnlyHexDigitsAreTakenAndShortInputKeepsItsPlaces)
{
    struct Case {
        const char* text;
        std::optional<int32_t> color;
    };
    // Missing digits are filled with zeros on the right, so "F" reads as F00000 (red 0xF0) and
    // "FFF" as FFF000. Digits after the sixth are ignored and a "#" is skipped wherever it stands:
    // "#12#4" becomes 124000, that is red 0x12 and green 0x40, or 0x004012. Empty text is black,
    // which differs from nullopt, the answer for text holding a character that is not a hex digit.
    const Case cases[] = {
        {"#FF0000", 0x0000FF}, {"ff0000", 0x0000FF}, {"00ff00", 0x00FF00}, {"#0000FF", 0xFF0000},
        {"F", 0x0000F0},       {"FFF", 0x00F0FF},     {"", 0},              {"12G456", std::nullopt},
        {"hello", std::nullopt}, {"FF0000FF", 0x0000FF}, {"#12#4", 0x004012},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jHexBox::parseHexColor(QString::fromLatin1(c.text)), c.color) << c.text;
    // The lowest byte is red and is written first: 0x12, 0x34, 0x56.
    EXPECT_EQ(jHexBox::formatHexColor(0x563412), QStringLiteral("#123456"));
}

TEST(HexBox, TypingReportsSettersDoNotAndRefusedTextIsPutBack)
{
    jHexBox box;
    QSignalSpy changes(&box, &jHexBox::colorChanged);
    box.setColor(0x00FF00);
    box.setHexColor(QStringLiteral("#0000FF"));
    EXPECT_EQ(box.getColor(), 0xFF0000);
    EXPECT_EQ(changes.count(), 0);
    // Partial input counts at once as a colour: "#1" is red 0x10 and "#12" is red 0x12, with green
    // and blue at zero.
    typeOver(box.txtHexRGB, QStringLiteral("#12"));
    EXPECT_EQ(box.getColor(), 0x000012);
    EXPECT_EQ(changes.count(), 3); // "#" (black), "#1" and "#12"
    // setText skips the keyboard path, so this covers text set by code. The refused "zz" is
    // replaced by the current colour in its full six-digit form, not by the "#12" that stood there
    // before.
    box.txtHexRGB->setText(QStringLiteral("zz"));
    EXPECT_EQ(box.getColor(), 0x000012);
    EXPECT_EQ(box.txtHexRGB->text(), QStringLiteral("#120000"));
    QTest::keyClicks(box.txtHexRGB, QStringLiteral("g"));
    EXPECT_EQ(box.txtHexRGB->text(), QStringLiteral("#120000"));
}

TEST(ColorBoxes, EachModelRewritesTheOthers)
{
    jColorBoxes boxes;
    // The starting colour shows how the models relate. Value 204/255 gives 80 percent, so black is
    // 20. Cyan is what remains of 100 after red's 16 percent (41/255) and black's 20, hence 64; it
    // is not divided by the share left over from black.
    EXPECT_EQ(boxTexts(boxes), QStringList({"41", "204", "41", "120", "80", "80", "64", "0", "64", "20", "#29CC29"}));
    QSignalSpy changes(&boxes, &jColorBoxes::colorChanged);
    struct Case {
        const char* what;
        QLineEdit* box;
        const char* typed;
        QStringList shown;
    };
    // The cases run on the same boxes, so each starts from what the one before left. Red 300 is
    // clamped to 255, which gives hue 60 * 163 / 214, about 46. Typing into a CMYK box leaves the
    // other three alone: with black at 100 the colour is 0, 0, 0, yet magenta 20 and yellow 84
    // stay. Typing a hue recomputes CMYK, which clears that yellow, and the hue box itself stops
    // at 360.
    const Case cases[] = {
        {"red above 255", boxes.txtRGB[0], "300", {"255", "204", "41", "46", "84", "100", "0", "20", "84", "0", "#FFCC29"}},
        {"black by CMYK", boxes.txtCMYK[3], "100", {"0", "0", "0", "0", "0", "0", "0", "20", "84", "100", "#000000"}},
        {"grey by black 50", boxes.txtCMYK[1], "0", {"0", "0", "0", "0", "0", "0", "0", "0", "84", "100", "#000000"}},
        {"hue 400 is hue 0", boxes.txtHSV[0], "400", {"0", "0", "0", "360", "0", "0", "0", "0", "0", "100", "#000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeOver(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(boxTexts(boxes), c.shown);
    }
    EXPECT_GT(changes.count(), 0);
}

TEST(ColorBoxes, HexAndCmykInputAndWhatIsShownIsWhatIsReturned)
{
    jColorBoxes boxes;
    typeOver(boxes.jHexBox1->txtHexRGB, QStringLiteral("#00FF00"));
    EXPECT_EQ(boxTexts(boxes), QStringList({"0", "255", "0", "120", "100", "100", "100", "0", "100", "0", "#00FF00"}));
    // The green typed above left cyan and yellow at 100. They must be cleared first, or the black
    // typed next would not give a neutral grey.
    for (QLineEdit* b : boxes.txtCMYK)
        typeOver(b, QStringLiteral("0"));
    // Half black leaves 255 * 0.5 = 127.5, which rounds up to 128, or 0x80 in each hex pair.
    typeOver(boxes.txtCMYK[3], QStringLiteral("50"));
    EXPECT_EQ(boxes.txtRGB[0]->text(), QStringLiteral("128"));
    EXPECT_EQ(boxes.jHexBox1->txtHexRGB->text(), QStringLiteral("#808080"));

    QSignalSpy changes(&boxes, &jColorBoxes::colorChanged);
    struct Case {
        double h, s, v;
        double expectH, expectS, expectV;
    };
    // A hue above the circle wraps (420 - 360 = 60), but a negative one becomes 0 and not 330.
    // Saturation and value are clamped to 0..1. The last case has value 0, which is black, and
    // still returns hue 10 and saturation 1, so the HSV numbers are kept and not recovered from
    // RGB.
    const Case cases[] = {{420, 0.5, 0.5, 60, 0.5, 0.5}, {-30, 0.5, 0.5, 0, 0.5, 0.5}, {10, 2, -1, 10, 1, 0}};
    for (const Case& c : cases) {
        boxes.setColor(c.h, c.s, c.v);
        double h = 0, s = 0, v = 0;
        boxes.getColor(h, s, v);
        EXPECT_EQ(h, c.expectH);
        EXPECT_EQ(s, c.expectS);
        EXPECT_EQ(v, c.expectV);
        EXPECT_EQ(boxes.txtHSV[0]->text(), QString::number(c.expectH));
    }
    EXPECT_EQ(changes.count(), 0);
}

TEST(ColorPlane, DragsReportEveryMoveAndSetIsSilent)
{
    jColorPlane plane;
    plane.resize(240, 200);
    plane.show();
    QSignalSpy changes(&plane, &jColorPlane::colorChanged);
    plane.setColor(200, 0.3, 0.4);
    EXPECT_EQ(changes.count(), 0);
    QWidget* area = plane.picColorPlane;
    // The last pixel of the area is its size less one. Hue runs from 0 at the left to 360 at the
    // right, and saturation from 1 at the top to 0 at the bottom, so (w / 2, h) means hue 180 and
    // saturation 0.
    const int w = area->width() - 1;
    const int h = area->height() - 1;
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(1, 1)); // a null point would mean the centre
    QTest::mouseMove(area, QPoint(w / 2, h));
    // The event names no button as changed but lists the left one as held, which is how Qt
    // describes a drag. sendEvent delivers it before returning, so its report is recorded ahead of
    // the release.
    QMouseEvent move(QEvent::MouseMove, QPointF(w / 2, h), area->mapToGlobal(QPointF(w / 2, h)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(w / 2, h));
    // The press and at least one move must have reported. Stopping here on failure also keeps the
    // indexing below from reaching into an empty spy.
    ASSERT_GE(changes.count(), 2);
    EXPECT_NEAR(changes[0][0].toDouble(), 0, 2);
    EXPECT_NEAR(changes[0][1].toDouble(), 1, 0.01);
    EXPECT_NEAR(changes.last()[0].toDouble(), 180, 2);
    EXPECT_DOUBLE_EQ(changes.last()[1].toDouble(), 0);
    // Dragging on the plane changes hue and saturation only; the value is still the 0.4 given to
    // setColor.
    EXPECT_DOUBLE_EQ(changes.last()[2].toDouble(), 0.4);
    // The top of the bar stands for value 1.
    QTest::mouseClick(plane.picColorBar, Qt::LeftButton, {}, QPoint(2, 0));
    EXPECT_DOUBLE_EQ(changes.last()[2].toDouble(), 1);
}

static void expectCellsShowTheirColours(jColorCells& cells);

// Alone and on a toolbar, as the designer's colour palette has it (a
// toolbar gives its widgets its buttons' background role).
TEST(ColorCells, EachCellShowsItsColourInsideItsFrame)
{
    for (const bool onToolbar : {false, true}) {
        SCOPED_TRACE(onToolbar ? "on a toolbar" : "alone");
        QToolBar bar;
        // Both widgets are created without a parent and get one in the branch below. The toolbar
        // or the plain widget then owns them and deletes them at the end of the pass.
        auto* cells = new jColorCells;
        auto* swatch = new jColorLabel;
        std::unique_ptr<QWidget> alone;
        if (onToolbar) {
            bar.addWidget(swatch);
            bar.addWidget(cells);
            bar.show();
        } else {
            alone = std::make_unique<QWidget>();
            cells->setParent(alone.get());
            swatch->setParent(alone.get());
            swatch->move(0, 40);
            alone->show();
        }
        swatch->setBackColor(0x0000FF); // red, 0x00BBGGRR
        // Pending layout and show events are handled before the widgets are grabbed, so that the
        // pictures show their settled geometry.
        QApplication::processEvents();
        const QImage swatchShown = swatch->grab().toImage();
        EXPECT_EQ(swatchShown.pixelColor(swatchShown.rect().center()).rgb(), QColor(Qt::red).rgb());
        expectCellsShowTheirColours(*cells);
    }
}

static void expectCellsShowTheirColours(jColorCells& cells)
{
    const QImage shown = cells.grab().toImage();
    for (size_t i = 0; i < jColorCells::cellCount(); ++i) {
        const QRect cell = jColorCells::cellRect(i);
        // A cell outside the picture would make the pixel reads below invalid. The assertion
        // leaves only this helper; the calling test goes on.
        ASSERT_TRUE(shown.rect().contains(cell)) << "cell " << i;
        const int32_t bgr = jColorCells::cellColor(i);
        // Unpacks 0x00BBGGRR from the low byte up: 0x0000FF gives red 255, green 0, blue 0.
        const QColor expected(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
        EXPECT_EQ(shown.pixelColor(cell.center()).rgb(), expected.rgb()) << "cell " << i;
        EXPECT_EQ(shown.pixelColor(cell.topLeft()).rgb(), QColor(Qt::black).rgb()) << "frame of cell " << i;
        // QRect's bottomRight is the last pixel inside the rectangle, so the frame is checked
        // within the cell's own bounds.
        EXPECT_EQ(shown.pixelColor(cell.bottomRight()).rgb(), QColor(Qt::black).rgb()) << "frame of cell " << i;
    }
}

TEST(ColorCells, AnyPressPicksTheCellsColourByButton)
{
    // The provider has to be in place before the reserved colours are initialized, so that they
    // are set up for 16 bits. This state belongs to modColor and not to the widget, which is why
    // the end of the test sets it again.
    modColor::setScreenDepthProvider([] { return 16; });
    modColor::initializeReservedColors();
    jColorCells cells;
    QSignalSpy picks(&cells, &jColorCells::colorPicked);
    const auto press = [&cells](size_t cell, Qt::MouseButton button) {
        QTest::mousePress(&cells, button, {}, jColorCells::cellRect(cell).center());
        QTest::mouseRelease(&cells, button, {}, jColorCells::cellRect(cell).center());
    };
    press(jColorCells::cellCount() - 1, Qt::LeftButton);
    press(0, Qt::RightButton);
    press(24, Qt::LeftButton); // pure blue, reserved at 16 bits
    // A cell's frame is the cell's own.
    QTest::mousePress(&cells, Qt::LeftButton, {}, jColorCells::cellRect(6).topLeft());
    QTest::mouseRelease(&cells, Qt::LeftButton, {}, jColorCells::cellRect(6).topLeft());
    // A double click (a click, then the second press as a double click)
    // picks once.
    QTest::mouseClick(&cells, Qt::LeftButton, {}, jColorCells::cellRect(10).center());
    QTest::mouseDClick(&cells, Qt::LeftButton, {}, jColorCells::cellRect(10).center());
    // One pick each comes from the three calls of press, the press on a frame and the double
    // click. Each pick carries the colour and then whether the left button made it.
    ASSERT_EQ(picks.count(), 5);
    EXPECT_EQ(picks[0][0].toInt(), 0xFFFFFF);
    EXPECT_TRUE(picks[0][1].toBool());
    EXPECT_EQ(picks[1][0].toInt(), 0);
    EXPECT_FALSE(picks[1][1].toBool());
    EXPECT_NE(picks[2][0].toInt(), 0xFF0000);
    // Runs the cell's colour through the same modColor function, so the expectation holds whether
    // or not that colour is reserved. It must be called while the 16-bit set-up is in force.
    const auto unreserved = [](size_t cell) {
        return static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(jColorCells::cellColor(cell))));
    };
    EXPECT_EQ(picks[3][0].toInt(), unreserved(6));
    EXPECT_EQ(picks[4][0].toInt(), unreserved(10));
    modColor::setScreenDepthProvider({});
    modColor::initializeReservedColors();
}

TEST(PatternPickers, WhatIsShownIsWhatIsReadBack)
{
    struct Case {
        int32_t set;
        int32_t read;
        const char* shown;
    };
    // Setting 6 selects Solid, so it reads back as 0. The last case leaves 3 selected, and the
    // out-of-range loop below relies on that.
    const Case lines[] = {{5, 5, "Invisible"}, {6, 0, "Solid"}, {3, 3, "Dash Dot"}};
    jDrawPattern line;
    line.setShowText(true);
    for (const Case& c : lines) {
        line.setDrawPattern(c.set);
        EXPECT_EQ(line.getDrawPattern(), c.read) << c.set;
        EXPECT_EQ(line.combo->currentText(), QString::fromLatin1(c.shown));
    }
    // Out of range: refused, the selection and what it reads stay.
    for (int32_t bad : {-1, -2, 7, 100}) {
        line.setDrawPattern(bad);
        EXPECT_EQ(line.getDrawPattern(), 3) << bad;
    }
    jFillPattern fill;
    QSignalSpy fills(&fill, &jFillPattern::patternChanged);
    fill.setFillPattern(8);
    EXPECT_GE(fill.getFillPattern(), 0);
    // For fills the pattern number is the index in the combo box, so the two must agree whatever
    // entry 8 ends up on.
    EXPECT_EQ(fill.combo->currentIndex(), fill.getFillPattern());
    fill.setFillPattern(6);
    EXPECT_EQ(fill.getFillPattern(), 6);
    EXPECT_EQ(fills.count(), 0);

    jGradientPattern gradient;
    // Nothing is selected in a fresh picker, yet it reads as type 0 and shows that type's name.
    EXPECT_EQ(gradient.combo->currentIndex(), -1);
    EXPECT_EQ(gradient.getGradientType(), 0);
    EXPECT_EQ(gradient.combo->currentText(), QStringLiteral("Horizontal"));
    // Types run from 0 to 10, so 11 is the first one past the end and leaves the reading at 0.
    gradient.setGradientType(11);
    EXPECT_EQ(gradient.getGradientType(), 0);
}

// The picture of each hatched fill pattern in the picker leans the way a
// shape filled with that pattern does on the card.
TEST(PatternPickers, AFillPatternsPictureHatchesAsTheFilledShapeDoes)
{
    // +1 when black runs down to the right, -1 down to the left, 0 neither.
    const auto lean = [](const QImage& img) {
        const auto black = [&img](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
        // The margin keeps a shape's outline out of the search and the neighbouring pixels inside
        // the image.
        for (int y = 3; y < img.height() - 4; ++y)
            for (int x = 3; x < img.width() - 4; ++x) {
                // Only a black pixel with white to its right and below can belong to a thin
                // diagonal; horizontal and vertical lines drop out here. One black pixel
                // diagonally below then decides the direction, while black on both sides, as where
                // two hatches cross, decides nothing and the search goes on.
                if (!black(x, y) || black(x + 1, y) || black(x, y + 1))
                    continue;
                if (black(x + 1, y + 1) && !black(x - 1, y + 1))
                    return 1;
                if (black(x - 1, y + 1) && !black(x + 1, y + 1))
                    return -1;
            }
        return 0;
    };
    jFillPattern picker;
    for (int32_t pattern : {4, 5, 2, 3}) {
        SCOPED_TRACE(pattern);
        const QImage shown = picker.combo->itemIcon(pattern).pixmap(QSize(16, 16)).toImage();
        QImage card(40, 40, QImage::Format_RGB32);
        // A new QImage holds uninitialized pixels, so it needs a white ground before the hatch is
        // drawn.
        card.fill(Qt::white);
        {
            clsDrawTarget target(&card);
            modGraphics::kvqRectangle(&target, 0, 0, static_cast<int32_t>(target.scaleWidth()),
                                      static_cast<int32_t>(target.scaleHeight()), 5, 1, 0, pattern, 0);
            // Painting on the card is ended, and the target destroyed with its block, before the
            // pixels are read.
            target.hdc()->end();
        }
        EXPECT_EQ(lean(shown), lean(card));
        // Patterns 4 and 5 must lean one way or the other; otherwise two pictures that both give 0
        // would pass as equal.
        if (pattern >= 4) {
            EXPECT_NE(lean(card), 0);
        }
    }
}

// Each gradient type's picture in the picker is dark and light where a
// shape filled with that type, from black (its first colour) to white (its
// second), is: row by row at the corners, the middles of the edges and the
// centre, where the diagonal types keep their first colour.
TEST(PatternPickers, AGradientsPictureIsDarkAndLightWhereTheFilledShapeIs)
{
    // Reduces a picture to nine letters, sampled two pixels in from the edges and at the middles.
    // Grey below 100 is D, above 180 is L and the rest m, so a ramp from black to white across the
    // width reads "DmL" in each of the three rows.
    const auto tones = [](const QImage& img) {
        const int w = img.width() - 1;
        const int h = img.height() - 1;
        std::string shades;
        for (int y : {2, h / 2, h - 2})
            for (int x : {2, w / 2, w - 2}) {
                const int grey = qGray(img.pixel(x, y));
                shades += grey < 100 ? 'D' : grey > 180 ? 'L' : 'm';
            }
        return shades;
    };
    // D the first colour, L the second, m between them.
    const char* const expected[] = {
        "DmLDmLDmL", // Horizontal
        "DDDmmmLLL", // Vertical
        "DLDDLDDLD", // Centered Horizontal
        "DDDLLLDDD", // Centered Vertical
        "DDDDLDDDD", // Radial
        "DmLmDmLmD", // Diagonal Upward: the first colour from top left to bottom right
        "LmDmDmDmL", // Diagonal Downward: the first colour from top right to bottom left
        "DDDDmmDmL", // Top Left: the second colour in the bottom right corner only
        "DDDmmDLmD", // Top Right: bottom left only
        "DmLDmmDDD", // Bottom Left: top right only
        "LmDmmDDDD", // Bottom Right: top left only
    };
    const auto filled = [](int32_t type, int size) {
        QImage card(size, size, QImage::Format_RGB32);
        card.fill(Qt::white);
        {
            clsDrawTarget target(&card);
            modGraphics::kvqDrawGradientRect(&target, 0, 0, static_cast<int32_t>(target.scaleWidth()),
                                             static_cast<int32_t>(target.scaleHeight()), 0, 0xFFFFFF, type, 0, 0);
            target.hdc()->end();
        }
        return card;
    };
    jGradientPattern picker;
    // The type is at once the row of the expected table and the index of the picker's entry, so a
    // new type needs a row at the same position.
    for (int32_t type = 0; type < 11; ++type) {
        SCOPED_TRACE(picker.combo->itemText(type).toStdString());
        EXPECT_EQ(tones(filled(type, 60)), expected[type]);
        // The picture, read as a shape of its size is.
        const QImage shown = picker.combo->itemIcon(type).pixmap(QSize(18, 18)).toImage();
        // The icon is compared with a shape of its own 18 pixels and not with the table. Two
        // pixels in is about 12 percent of the way across at that size but only 3 percent at 60,
        // so the letters may differ between sizes.
        EXPECT_EQ(tones(shown), tones(filled(type, 18)));
    }
}
