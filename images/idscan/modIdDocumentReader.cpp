#include "images/idscan/modIdDocumentReader.h"

#include "images/idscan/modAamva.h"
#include "images/idscan/modMrz.h"

#include "images/idscan/IdReaderModule.h"
#include "platform/runtime/modLoadableModules.h"
#include "texts/modL10.h"

#include <tesseract/capi.h>

#include <QTransform>
#include <cmath>
#include <memory>
#include <vector>

namespace modIdDocumentReader {

namespace {

// The barcode module's decoder, loaded on the first decoding; null with
// the reason when the module cannot be loaded.
IdReaderDecodePdf417 pdf417Decoder(QString* error)
{
    struct Loaded {
        IdReaderDecodePdf417 decode = nullptr;
        QString error;
    };
    static const Loaded loaded = [] {
        Loaded l;
        modLoadableModules::load({QString::fromLatin1(kIdReaderModule)}, &l.error,
                                 std::pair{&l.decode, kIdReaderDecodePdf417});
        return l;
    }();
    if (!loaded.decode && error)
        *error = modL10::tr(QStringLiteral("The barcode reader could not be loaded: {%s}"), loaded.error);
    return loaded.decode;
}

} // namespace

QString decodePdf417(const QImage& page, QString* error)
{
    const IdReaderDecodePdf417 decode = pdf417Decoder(error);
    QString text;
    if (!decode || page.isNull() || !decode(page, &text))
        return {};
    return text;
}

IdDocumentData readLicenseBarcode(const QImage& page)
{
    QString error;
    const QString text = decodePdf417(page, &error);
    if (text.isEmpty()) {
        IdDocumentData data;
        data.error = error.isEmpty() ? QStringLiteral("No licence barcode was found on the scanned page.") : error;
        return data;
    }
    return modAamva::parse(text);
}

namespace {

// The OCR engine reads a filler chevron of the zone as a letter now and
// then ("K" or "X", or "<" and a letter on top of each other). A chevron
// is told by its shape: a quarter of the way from its top and from its
// bottom it is one stroke, away from its left edge, and at its middle one
// stroke at its left edge. Every letter the engine mistakes for it has two
// strokes in one of those rows ("K", "X", "A") or ink at the left edge
// there (a stem or a bowl: "K", "C").
bool isChevron(const QImage& grey, const QRect& box)
{
    const QRect within = box.intersected(grey.rect());
    const auto dark = [&](int x, int y) { return grey.constScanLine(y)[x] < 128; };
    // The box the ink fills.
    QRect r;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (dark(x, y))
                r |= QRect(x, y, 1, 1);
    if (r.width() < 4 || r.height() < 6)
        return false;
    // The one stroke of a row (its first and last pixel from the ink's
    // left), false when the row holds none or more than one.
    const auto stroke = [&](int y, int* first, int* last) {
        int runs = 0;
        bool inside = false;
        for (int x = r.left(); x <= r.right(); ++x) {
            const bool d = dark(x, y);
            if (d && !inside) {
                ++runs;
                *first = x - r.left();
            }
            if (d)
                *last = x - r.left();
            inside = d;
        }
        return runs == 1;
    };
    const int w = r.width();
    int first = 0, last = 0;
    for (int y : {r.top() + r.height() / 4, r.top() + r.height() * 3 / 4})
        if (!stroke(y, &first, &last) || first * 4 < w)
            return false;
    return stroke(r.top() + r.height() / 2, &first, &last) && first * 5 <= w && last * 5 <= w * 3;
}

// The functions of the OCR engine's C interface that the zone reading
// calls, taken once from the engine's library, opened on first use.
#define QUILLORY_TESSERACT_FUNCTIONS(X)  \
    X(TessBaseAPICreate)                 \
    X(TessBaseAPIInit2)                  \
    X(TessBaseAPISetVariable)            \
    X(TessBaseAPISetPageSegMode)         \
    X(TessBaseAPISetImage)               \
    X(TessBaseAPISetSourceResolution)    \
    X(TessBaseAPIRecognize)              \
    X(TessBaseAPIGetIterator)            \
    X(TessResultIteratorGetPageIterator) \
    X(TessPageIteratorIsAtBeginningOf)   \
    X(TessResultIteratorGetUTF8Text)     \
    X(TessPageIteratorBoundingBox)       \
    X(TessResultIteratorNext)            \
    X(TessResultIteratorDelete)          \
    X(TessDeleteText)                    \
    X(TessBaseAPIEnd)                    \
    X(TessBaseAPIDelete)

struct Tess {
    QUILLORY_TESSERACT_FUNCTIONS(QUILLORY_FUNCTION_MEMBER)
};

// Null with the reason when the engine's library cannot be loaded.
const Tess* tess(QString* error)
{
    static const auto loaded =
        QUILLORY_LOAD_FUNCTIONS(Tess, QStringLiteral("libtesseract.so.5"), QUILLORY_TESSERACT_FUNCTIONS);
    QString why;
    const Tess* table = loaded.get(&why);
    if (!table && error)
        *error = modL10::tr(QStringLiteral("The OCR engine could not be loaded: {%s}"), why);
    return table;
}

// The engine spreads its work over threads of its own (OpenMP); on a
// busy desktop every step then waits for the thread the system left
// waiting, and one page took seconds, ten and more, where one thread reads
// it in a fraction of one. Its parallel regions are made to run on the
// calling thread (a process-wide setting of the OpenMP runtime: no other
// part of the program needs its threads).
void readOnOneThread()
{
    using SetMaxActiveLevels = void (*)(int);
    static const SetMaxActiveLevels set = [] {
        SetMaxActiveLevels f = nullptr;
        QString ignored;
        modLoadableModules::load({QStringLiteral("libgomp.so.1")}, &ignored, std::pair{&f, "omp_set_max_active_levels"});
        return f;
    }();
    if (set)
        set(0);
}

struct Symbol {
    QChar c;
    QRect box;
};

// The zone is set at a fixed pitch: a line spans 44 cells, and each
// symbol goes to the cell its centre falls in; of two in one cell the one
// nearer the cell's centre stands. A cell left empty is a filler.
QString lineText(const std::vector<Symbol>& symbols, const QImage& grey)
{
    constexpr int kCells = 44;
    const int left = symbols.front().box.left();
    const int right = symbols.back().box.right();
    const double pitch = double(right - left + 1) / kCells;
    if (symbols.size() < kCells / 2 || pitch <= 0) {
        QString text;
        for (const Symbol& s : symbols)
            text += s.c;
        return text;
    }
    QString text(kCells, QLatin1Char('<'));
    std::vector<double> distance(kCells, pitch);
    for (const Symbol& s : symbols) {
        // A narrow symbol the engine saw between two wider ones, over half
        // of its width inside theirs, is a ghost of their strokes: the
        // zone's characters stand side by side.
        int covered = 0;
        for (const Symbol& other : symbols)
            if (other.box.width() > s.box.width())
                covered += std::max(0, std::min(s.box.right(), other.box.right())
                                           - std::max(s.box.left(), other.box.left()) + 1);
        if (covered * 2 >= s.box.width())
            continue;
        const QChar c = s.c.isLetter() && isChevron(grey, s.box) ? QLatin1Char('<') : s.c;
        const double centre = (s.box.left() + s.box.right()) / 2.0 - left;
        const int cell = qBound(0, int(centre / pitch), kCells - 1);
        const double off = std::abs(centre - (cell + 0.5) * pitch);
        if (off < distance[cell]) {
            distance[cell] = off;
            text[cell] = c;
        }
    }
    return text;
}

} // namespace

QStringList readZoneLines(const QImage& page, QString* error)
{
    if (page.isNull()) {
        if (error)
            *error = QStringLiteral("There is no scanned page to read.");
        return {};
    }
    const Tess* ocr = tess(error);
    if (!ocr)
        return {};
    readOnOneThread();
    const std::unique_ptr<TessBaseAPI, decltype(ocr->TessBaseAPIDelete)> api(ocr->TessBaseAPICreate(),
                                                                             ocr->TessBaseAPIDelete);
    if (!api || ocr->TessBaseAPIInit2(api.get(), nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0) {
        if (error)
            *error = QStringLiteral("The OCR engine's English data could not be loaded.");
        return {};
    }
    ocr->TessBaseAPISetVariable(api.get(), "tessedit_char_whitelist", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789<");
    ocr->TessBaseAPISetVariable(api.get(), "load_system_dawg", "0");
    ocr->TessBaseAPISetVariable(api.get(), "load_freq_dawg", "0");
    ocr->TessBaseAPISetPageSegMode(api.get(), tesseract::PSM_SINGLE_BLOCK);
    // The zone fills the lowest part of the data page (125 x 88 mm); a
    // picture more than twice as wide as it is high is the zone alone, and
    // is read whole.
    const int top = page.width() > 2 * page.height() ? 0 : page.height() * 3 / 5;
    const QImage zone = page.copy(0, top, page.width(), page.height() - top).convertToFormat(QImage::Format_Grayscale8);
    ocr->TessBaseAPISetImage(api.get(), zone.constBits(), zone.width(), zone.height(), 1, int(zone.bytesPerLine()));
    ocr->TessBaseAPISetSourceResolution(api.get(), 300);
    QStringList lines;
    if (ocr->TessBaseAPIRecognize(api.get(), nullptr) == 0) {
        const std::unique_ptr<TessResultIterator, decltype(ocr->TessResultIteratorDelete)> it(
            ocr->TessBaseAPIGetIterator(api.get()), ocr->TessResultIteratorDelete);
        std::vector<Symbol> symbols;
        if (it) {
            const TessPageIterator* position = ocr->TessResultIteratorGetPageIterator(it.get());
            do {
                if (ocr->TessPageIteratorIsAtBeginningOf(position, tesseract::RIL_TEXTLINE) && !symbols.empty()) {
                    lines << lineText(symbols, zone);
                    symbols.clear();
                }
                const std::unique_ptr<char, decltype(ocr->TessDeleteText)> text(
                    ocr->TessResultIteratorGetUTF8Text(it.get(), tesseract::RIL_SYMBOL), ocr->TessDeleteText);
                int l = 0, t = 0, r = 0, b = 0;
                if (text && ocr->TessPageIteratorBoundingBox(position, tesseract::RIL_SYMBOL, &l, &t, &r, &b)) {
                    const QString s = QString::fromUtf8(text.get());
                    if (!s.isEmpty())
                        symbols.push_back({s.front(), QRect(QPoint(l, t), QPoint(r - 1, b - 1))});
                }
            } while (ocr->TessResultIteratorNext(it.get(), tesseract::RIL_SYMBOL));
        }
        if (!symbols.empty())
            lines << lineText(symbols, zone);
    }
    ocr->TessBaseAPIEnd(api.get());
    return lines;
}

IdDocumentData readPassportZone(const QImage& page)
{
    QString error;
    IdDocumentData data = modMrz::parse(readZoneLines(page, &error));
    if (data.read || !error.isEmpty()) {
        if (!error.isEmpty())
            data.error = error;
        return data;
    }
    IdDocumentData turned = modMrz::parse(readZoneLines(page.transformed(QTransform().rotate(180)), &error));
    return turned.read ? turned : data;
}

QImage cropRegion(const QImage& page, const modIdDocumentTable::PageRegion& region)
{
    if (page.isNull())
        return {};
    const QRect r(int(page.width() * region.left), int(page.height() * region.top), int(page.width() * region.width),
                  int(page.height() * region.height));
    return page.copy(r.intersected(page.rect()));
}

QImage cropPortrait(const QImage& page, const modIdDocumentTable::PageRegion& region)
{
    const QImage crop = cropRegion(page, region).convertToFormat(QImage::Format_RGB32);
    if (crop.isNull())
        return {};
    const QImage grey = crop.convertToFormat(QImage::Format_Grayscale8);
    // A row of a barcode (or of printed text) changes between dark and
    // light many times; a row of a photo rarely does so sharply.
    const int w = grey.width();
    const int busy = qMax(12, w / 25);
    std::vector<bool> printed(size_t(grey.height()), false);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        int changes = 0;
        bool dark = line[0] < 96;
        for (int x = 1; x < w; ++x) {
            const bool d = line[x] < 96 ? true : line[x] > 160 ? false : dark;
            changes += d != dark ? 1 : 0;
            dark = d;
        }
        printed[size_t(y)] = changes >= busy;
    }
    // The portrait is the tallest band of rows free of such print.
    int best = -1, bestLength = 0;
    for (int y = 0; y < grey.height();) {
        if (printed[size_t(y)]) {
            ++y;
            continue;
        }
        int end = y;
        while (end < grey.height() && !printed[size_t(end)])
            ++end;
        if (end - y > bestLength) {
            best = y;
            bestLength = end - y;
        }
        y = end;
    }
    if (best < 0)
        return {};
    // Within the band, what is not the card's light background.
    QRect box;
    for (int y = best; y < best + bestLength; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(crop.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qGray(line[x]) < 225)
                box |= QRect(x, y, 1, 1);
    }
    // Too small to be a face: a stray mark, not a portrait.
    if (box.width() < w / 8 || box.height() < grey.height() / 8)
        return {};
    return crop.copy(box);
}

} // namespace modIdDocumentReader
