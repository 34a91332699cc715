// Feeds arbitrary font files to the PDF page writer: a run of the font's
// glyphs is drawn on a page and the file finished, so the writer reads
// what it embeds the font by (the character map's subtables, the OS/2,
// head, post, hhea, hmtx and maxp tables, a CFF table's top dictionary)
// or falls back to the glyphs' outlines. The toolkit's font engine loads
// the file first, so only files it takes as a font reach the writer (as in
// the program); their tables are then read as they are, however damaged.
// Beyond the sanitizers it checks that the file is finished.
#include "platform/gdi/gdiPdfPages.h"
#include "testsupport/fuzzSupport.h"

#include <QByteArray>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Left to the process's end: destroyed by the exit handlers, after the
    // font engines' per-thread caches are gone, the application crashed.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QRawFont raw(file, 24);
    if (!raw.isValid())
        return 0;
    // The glyphs of a card's text, the first glyphs of the font and one
    // past any font's last.
    QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("Lee, Ann \u00C5ngstr\u00F6m 0123 \u20AC\U0001F600"));
    for (quint32 g = 0; g < 8; ++g)
        glyphs << g;
    glyphs << 0xFFFF;
    QList<QPointF> positions;
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        positions << QPointF(12.0 * double(i), 0);
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    // Without the glyph past the end the run can go in as text.
    QGlyphRun inFont = run;
    inFont.setGlyphIndexes(glyphs.mid(0, glyphs.size() - 1));
    inFont.setPositions(positions.mid(0, positions.size() - 1));

    (void)gdi::PdfPages::embeds(raw);
    gdi::PdfPages pages(QStringLiteral("/dev/null"), QSizeF(243, 153), 300, QStringLiteral("Fonts"), false);
    fuzzsupport::check(pages.isOpen());
    QPainter painter(&pages);
    pages.drawGlyphRun(painter, QPointF(20, 60), inFont);
    pages.drawGlyphRun(painter, QPointF(20, 120), run);
    // The painter's end finishes the file.
    fuzzsupport::check(painter.end());
    return 0;
}
