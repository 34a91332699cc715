// quillory-decoder [--cpu-seconds N] wmf      : a WMF picture on standard
//     input, its SVG on standard output.
// quillory-decoder [--cpu-seconds N] emf      : an EMF picture on standard
//     input, its SVG on standard output.
// quillory-decoder [--cpu-seconds N] xls PATH : the worksheets of an Excel
//     workbook on standard output, as the reader in the data layer expects
//     them (modZDOFileImport): an .xls workbook through FreeXL, or, when
//     the file is a zip archive, an .xlsx workbook (modZDOXlsxWorkbook).
// Before it reads anything the decoder limits itself: N seconds of CPU
// time (when given), no core file, and an address space of 768 MB (a
// decoder built with the address sanitizer cannot have one). A library
// that loops or asks for gigabytes ends the decoder, never its caller.
// Exit status 0 when the file was read, 3 when it is damaged or not of its
// kind, 2 for a wrong command line.
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>

#include "data/sources/modZDOXlsxWorkbook.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

extern "C" {
#include <emf2svg.h>
#include <freexl.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
}

namespace {

constexpr int kRead = 0;
constexpr int kUsage = 2;
constexpr int kDamaged = 3;

// Address-space limits and the sanitizers' shadow memory do not mix.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLimitMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLimitMemory = false;
#else
constexpr bool kLimitMemory = true;
#endif
#else
constexpr bool kLimitMemory = true;
#endif
constexpr rlim_t kMemoryLimit = 768ULL * 1024 * 1024;

bool limitSelf(long cpuSeconds)
{
    const rlimit noCore{0, 0};
    if (setrlimit(RLIMIT_CORE, &noCore) != 0)
        return false;
    if (cpuSeconds > 0) {
        const rlimit cpu{static_cast<rlim_t>(cpuSeconds), static_cast<rlim_t>(cpuSeconds) + 1};
        if (setrlimit(RLIMIT_CPU, &cpu) != 0)
            return false;
    }
    if (kLimitMemory) {
        const rlimit memory{kMemoryLimit, kMemoryLimit};
        if (setrlimit(RLIMIT_AS, &memory) != 0)
            return false;
    }
    return true;
}

QByteArray readAll(FILE* in)
{
    QByteArray bytes;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, static_cast<qsizetype>(n));
    return bytes;
}

bool writeAll(const QByteArray& bytes)
{
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout)
               == static_cast<size_t>(bytes.size())
           && std::fflush(stdout) == 0;
}

int wmfToSvg()
{
    QByteArray input = readAll(stdin);
    wmfAPI* api = nullptr;
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return kDamaged;
    }
    QByteArray svg;
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(input.data()), input.size()) == wmf_E_None) {
        wmfD_Rect box;
        if (wmf_scan(api, 0, &box) == wmf_E_None) {
            wmf_svg_t* device = WMF_SVG_GetData(api);
            device->out = wmf_stream_create(api, nullptr);
            device->Description = const_cast<char*>("metafile");
            device->bbox = box;
            unsigned int width = 0;
            unsigned int height = 0;
            wmf_display_size(api, &width, &height, 96, 96);
            device->width = width;
            device->height = height;
            if (device->out && wmf_play(api, 0, &box) == wmf_E_None) {
                char* text = nullptr;
                unsigned long length = 0;
                wmf_stream_destroy(api, device->out, &text, &length);
                device->out = nullptr;
                if (text)
                    svg = QByteArray(text, static_cast<qsizetype>(length));
            }
        }
        wmf_mem_close(api);
    }
    wmf_api_destroy(api);
    if (svg.isEmpty())
        return kDamaged;
    return writeAll(svg) ? kRead : kDamaged;
}

int emfToSvg()
{
    QByteArray input = readAll(stdin);
    generatorOptions options;
    std::memset(&options, 0, sizeof options);
    options.nameSpace = const_cast<char*>("svg");
    options.emfplus = true;
    options.svgDelimiter = true;
    char* out = nullptr;
    size_t length = 0;
    const int ok = emf2svg(input.data(), static_cast<size_t>(input.size()), &out, &length, &options);
    QByteArray svg;
    if (ok && out)
        svg = QByteArray(out, static_cast<qsizetype>(length));
    std::free(out);
    if (svg.isEmpty())
        return kDamaged;
    return writeAll(svg) ? kRead : kDamaged;
}

// One cell: its kind (see modZDOFileImport's reader) and its value.
void writeCell(QDataStream& out, const void* handle, unsigned row, unsigned short col)
{
    FreeXL_CellValue cell;
    if (freexl_get_cell_value(handle, row, col, &cell) != FREEXL_OK) {
        out << quint8(0);
        return;
    }
    switch (cell.type) {
    case FREEXL_CELL_INT: out << quint8(1) << qint64(cell.value.int_value); return;
    case FREEXL_CELL_DOUBLE: out << quint8(2) << cell.value.double_value; return;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: out << quint8(3) << QString::fromUtf8(cell.value.text_value); return;
    case FREEXL_CELL_DATE: out << quint8(4) << QString::fromLatin1(cell.value.text_value); return;
    case FREEXL_CELL_DATETIME: out << quint8(5) << QString::fromLatin1(cell.value.text_value); return;
    case FREEXL_CELL_TIME: out << quint8(6) << QString::fromLatin1(cell.value.text_value); return;
    default: out << quint8(0); return;
    }
}

// The rows and columns up to the last cell that holds a value. A sheet's
// dimensions may claim 65,536 rows of 256 columns that a file of a few
// kilobytes does not hold; the empty rows and columns after the last value
// are not written.
void usedExtent(const void* handle, unsigned rows, unsigned short cols, unsigned& usedRows, unsigned short& usedCols)
{
    usedRows = 0;
    usedCols = 0;
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) == FREEXL_OK && cell.type != FREEXL_CELL_NULL) {
                usedRows = r + 1;
                if (c >= usedCols)
                    usedCols = static_cast<unsigned short>(c + 1);
            }
        }
}

// The sheets of an .xlsx workbook, bounded as its reader bounds them.
int xlsxSheets(const char* path)
{
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return kDamaged;
    if (!modZDOXlsxWorkbook::writeSheets(QFile::decodeName(path), out))
        return kDamaged;
    out.close();
    return std::fflush(stdout) == 0 ? kRead : kDamaged;
}

int xlsSheets(const char* path)
{
    {
        // A workbook is told by its content, whatever its name says.
        QFile in(QFile::decodeName(path));
        if (!in.open(QIODevice::ReadOnly))
            return kDamaged;
        if (modZDOXlsxWorkbook::looksLikeZip(in.read(4)))
            return xlsxSheets(path);
    }
    const void* h = nullptr;
    if (freexl_open(path, &h) != FREEXL_OK) {
        freexl_close(h);
        return kDamaged;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly)) {
        freexl_close(h);
        return kDamaged;
    }
    QDataStream stream(&out);
    stream.setVersion(QDataStream::Qt_6_0);
    unsigned int sheets = 0;
    freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &sheets);
    // FreeXL numbers sheets with 16 bits.
    for (unsigned s = 0; s < sheets && s <= 0xFFFF; ++s) {
        const char* rawName = nullptr;
        if (freexl_get_worksheet_name(h, s, &rawName) != FREEXL_OK || freexl_select_active_worksheet(h, s) != FREEXL_OK)
            continue;
        unsigned int claimedRows = 0;
        unsigned short claimedCols = 0;
        freexl_worksheet_dimensions(h, &claimedRows, &claimedCols);
        // A sheet without a column has no cell, whatever its row count says
        // (a damaged one claims four billion rows).
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (claimedCols > 0)
            usedExtent(h, claimedRows, claimedCols, rows, cols);
        stream << true << QString::fromUtf8(rawName) << quint32(rows) << quint16(cols);
        for (unsigned int r = 0; r < rows; ++r)
            for (unsigned short c = 0; c < cols; ++c)
                writeCell(stream, h, r, c);
    }
    stream << false;
    freexl_close(h);
    out.close();
    return stream.status() == QDataStream::Ok && std::fflush(stdout) == 0 ? kRead : kDamaged;
}

} // namespace

int main(int argc, char** argv)
{
    long cpuSeconds = 0;
    if (argc >= 3 && std::strcmp(argv[1], "--cpu-seconds") == 0) {
        char* end = nullptr;
        cpuSeconds = std::strtol(argv[2], &end, 10);
        if (!end || *end != '\0' || cpuSeconds < 1)
            return kUsage;
        argc -= 2;
        argv += 2;
    }
    if (!limitSelf(cpuSeconds))
        return kDamaged;
    if (argc == 2 && std::strcmp(argv[1], "wmf") == 0)
        return wmfToSvg();
    if (argc == 2 && std::strcmp(argv[1], "emf") == 0)
        return emfToSvg();
    if (argc == 3 && std::strcmp(argv[1], "xls") == 0)
        return xlsSheets(argv[2]);
    std::fputs("usage: quillory-decoder [--cpu-seconds N] wmf < picture.wmf\n"
               "       quillory-decoder [--cpu-seconds N] emf < picture.emf\n"
               "       quillory-decoder [--cpu-seconds N] xls workbook.xls|workbook.xlsx\n",
               stderr);
    return kUsage;
}
