// A text in Print Preview at 100% reads as the print of it at the same
// resolution: its letters stand where the print puts them, a word with an
// accented letter as whole as one without.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/previewAt100.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The columns of a picture's dark ink in a band of rows, from the first
// to the last: the gaps (runs of columns without ink) between them, widest
// first, and the width from the first inked column to the last.
struct Ink {
    int first = -1;
    int last = -1;
    QList<int> gaps;
};

Ink inkOf(const QImage& picture, const QRect& band)
{
    Ink ink;
    int run = 0;
    for (int x = band.left(); x <= band.right(); ++x) {
        bool dark = false;
        for (int y = band.top(); y <= band.bottom() && !dark; ++y)
            dark = qGray(picture.pixel(x, y)) < 160;
        if (!dark) {
            ++run;
            continue;
        }
        if (ink.first < 0)
            ink.first = x;
        else if (run > 0)
            ink.gaps << run;
        ink.last = x;
        run = 0;
    }
    std::sort(ink.gaps.begin(), ink.gaps.end(), std::greater<int>());
    return ink;
}

class TextInPreview : public DesignerWindowFixture {
protected:
    // The page printed to a PDF file, drawn again at the given resolution.
    QImage printedAt(frmOUDoc* w, double dpi)
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
        EXPECT_TRUE(printFirstPageToPdf(w, pdf));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi, 'f', 3), QStringLiteral("-gray"),
                                             QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
        EXPECT_TRUE(p.waitForFinished(120000));
        return QImage(dir.filePath(QStringLiteral("page.pgm"))).convertToFormat(QImage::Format_RGB32);
    }
};

// Each word typed in a text on a card (an accented letter by its own key),
// then drawn by Print Preview at 100% and printed to a PDF file read back
// at the preview's resolution: no gap between two letters of the preview
// is wider than the widest of the print by more than a pixel, and the word
// is as long, within a pixel.
TEST_F(TextInPreview, AWordStandsWholeAsInPrint)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    // Typed as its letters before the accented one, that letter, the rest.
    struct Word {
        const char* before;
        QChar accented;
        Qt::Key key;
        const char* after;
    };
    const Word words[] = {
        {"Dupr", QChar(0xE9), Qt::Key_Eacute, ""},
        {"Dupre", QChar(), Qt::Key_unknown, ""},
        {"M", QChar(0xFC), Qt::Key_Udiaeresis, "ller"},
    };
    for (const Word& word : words) {
        SCOPED_TRACE(word.before);
        frmOUDoc* w = newCard();
        ASSERT_TRUE(w);
        click("tlbToolboxObjects", "TEXT");
        whenDialogShows<frmTextField>([&word](frmTextField* d) {
            auto* editor = d->jRTF1->findChild<QTextEdit*>();
            ASSERT_TRUE(editor);
            QTest::keyClicks(editor, QLatin1String(word.before));
            if (!word.accented.isNull())
                QTest::sendKeyEvent(QTest::Click, editor, word.key, QString(word.accented), Qt::NoModifier);
            QTest::keyClicks(editor, QLatin1String(word.after));
            d->cmdOK->click();
        });
        drag(w, {200, 200}, {2400, 700});
        const QImage shown = previewPageAt100(w).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(shown.isNull());
        const double dpi = shown.dotsPerMeterX() * 0.0254;
        const QImage printed = printedAt(w, dpi);
        ASSERT_FALSE(printed.isNull());
        const QRect band(0, 0, std::min(shown.width(), printed.width()), int(700 * dpi / 1000));
        const Ink inPreview = inkOf(shown, band);
        const Ink inPrint = inkOf(printed, band);
        ASSERT_GE(inPreview.first, 0);
        ASSERT_GE(inPrint.first, 0);
        ASSERT_FALSE(inPrint.gaps.isEmpty());
        EXPECT_LE(inPreview.gaps.value(0), inPrint.gaps.first() + 1)
            << "gaps in the preview " << inPreview.gaps.size() << ", widest " << inPreview.gaps.value(0);
        EXPECT_NEAR(inPreview.last - inPreview.first, inPrint.last - inPrint.first, 1);
        w->markSaved();
    }
}

} // namespace
