#pragma once
// Test documents: licence cards carrying an AAMVA PDF417 barcode made by
// the zint command, and passport data pages whose machine-readable zone is
// set in the OCR-B font.
#include "images/idscan/modScannerScanShell.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace idfixtures {

// The barcode text of a licence: the header, one "DL" subfile directory
// entry and the elements, each ended by a line feed, the last by CR.
inline QByteArray aamvaText(int version, const std::vector<std::pair<const char*, const char*>>& elements)
{
    QByteArray body = "DL";
    for (const auto& [id, value] : elements)
        body += QByteArray(id) + value + "\n";
    body += "\r";
    QByteArray header = "@\n\x1e\rANSI 636014" + QByteArray::number(version).rightJustified(2, '0');
    if (version >= 2)
        header += "00";
    header += "01";
    const int offset = int(header.size()) + 10;
    header += "DL" + QByteArray::number(offset).rightJustified(4, '0')
        + QByteArray::number(body.size()).rightJustified(4, '0');
    return header + body;
}

// A PDF417 symbol of the bytes, drawn by zint; null when zint fails.
inline QImage pdf417(const QByteArray& data, const QTemporaryDir& dir)
{
    const QString input = dir.filePath(QStringLiteral("barcode.txt"));
    const QString output = dir.filePath(QStringLiteral("barcode.png"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return {};
    file.close();
    QProcess zint;
    zint.start(QStringLiteral("zint"), {QStringLiteral("-b"), QStringLiteral("PDF417"), QStringLiteral("--binary"),
                                        QStringLiteral("--input=") + input, QStringLiteral("-o"), output,
                                        QStringLiteral("--scale=2"), QStringLiteral("--cols=10")});
    if (!zint.waitForFinished(60000) || zint.exitCode() != 0)
        return {};
    return QImage(output);
}

// The back of a card: printed text above the barcode, on white.
inline QImage licenceCard(const QImage& barcode)
{
    QImage card(qMax(1012, barcode.width() + 80), 638 + qMax(0, barcode.height() - 300), QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter p(&card);
    p.fillRect(QRect(30, 30, 260, 330), QColor(120, 90, 70));
    p.setPen(Qt::black);
    p.drawText(QPoint(320, 60), QStringLiteral("DRIVER LICENSE"));
    p.drawImage(QPoint(40, card.height() - barcode.height() - 40),
                barcode.convertToFormat(QImage::Format_RGB32));
    return card;
}

// The back of Andrew Sample's licence (born 6 June 1986) saved as
// "card.png" in the folder and put in the scanner, whose libraries are not
// loaded yet; its path, empty when it could not be made.
inline QString feedSampleLicence(const QTemporaryDir& dir)
{
    const QImage barcode = pdf417(aamvaText(8, {{"DAQ", "T64235789"}, {"DCS", "SAMPLE"}, {"DAC", "ANDREW"},
                                                {"DBB", "06061986"}, {"DCG", "USA"}}),
                                  dir);
    const QString path = dir.filePath(QStringLiteral("card.png"));
    if (barcode.isNull() || !licenceCard(barcode).save(path))
        return QString();
    modScannerScanShell::unloadScanShellLibraries();
    modScannerScanShell::setDocumentSource(path);
    return path;
}

// A passport data page (125 x 88 mm at 300 dpi) with its two zone lines
// along the bottom at the standard pitch of 10 characters per inch: on a
// cream page with a portrait, or as a clean scan of the zone, black on
// white.
inline QImage passportPage(const QString& line1, const QString& line2, bool clean = false)
{
    QImage page(1476, 1039, QImage::Format_RGB32);
    page.fill(clean ? QColor(Qt::white) : QColor(250, 248, 240));
    QPainter p(&page);
    if (!clean)
        p.fillRect(QRect(60, 190, 400, 520), QColor(140, 110, 90));
    QFont font(QStringLiteral("OCR B"));
    font.setPixelSize(50);
    const qreal width = QFontMetricsF(font).horizontalAdvance(QString(44, QLatin1Char('<')));
    font.setPixelSize(int(50 * 1320 / width));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(78, 900), line1);
    p.drawText(QPoint(78, 990), line2);
    return page;
}

} // namespace idfixtures
