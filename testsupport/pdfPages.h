#pragma once
// The text of each page of a PDF file, as poppler's pdftotext lays it out
// (empty when the tool is missing or the file cannot be read).
#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

inline QStringList pdfPageTexts(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(600000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A word pdftotext found on a page, in points from the page's top-left.
struct PdfWord {
    QString text;
    QRectF box;
};

// The page sizes and the words of every page of a PDF file, as poppler's
// pdftotext -bbox finds them.
struct PdfLayout {
    QList<QSizeF> pages;
    QList<QList<PdfWord>> words;

    explicit PdfLayout(const QString& pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        p.waitForFinished(120000);
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
        static const QRegularExpression word(
            QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        for (const QString& part : html.split(QStringLiteral("</page>"))) {
            const auto size = page.match(part);
            if (!size.hasMatch())
                continue;
            pages << QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
            QList<PdfWord> onPage;
            for (auto it = word.globalMatch(part); it.hasNext();) {
                const auto m = it.next();
                onPage << PdfWord{m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
            }
            words << onPage;
        }
    }
    QRectF box(int page, const QString& text) const
    {
        for (const PdfWord& w : words.value(page))
            if (w.text == text)
                return w.box;
        return {};
    }
};

// The first page of a PDF file as a picture at 100 dots an inch (poppler's
// pdftoppm), written beside the file.
inline QImage pdfPicture(const QString& pdf)
{
    const QString stem = pdf + QStringLiteral(".picture");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    p.waitForFinished(120000);
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Every page of a PDF file rasterised by poppler's pdftoppm at 300 dots an inch (in grey
// when asked), written into folder, in page order; *finished tells whether
// the tool ended in time.
inline std::vector<QImage> pdfPageImages(const QString& pdf, const QString& folder, bool grey, bool* finished)
{
    QStringList arguments{QStringLiteral("-r"), QStringLiteral("300"), pdf, folder + QStringLiteral("/page")};
    if (grey)
        arguments.prepend(QStringLiteral("-gray"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), arguments);
    *finished = p.waitForFinished(120000);
    QStringList files = QDir(folder).entryList({grey ? QStringLiteral("page-*.pgm") : QStringLiteral("page-*.ppm")}, QDir::Files);
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.section(u'-', 1).section(u'.', 0, 0).toInt() < b.section(u'-', 1).section(u'.', 0, 0).toInt();
    });
    std::vector<QImage> pages;
    for (const QString& f : files)
        pages.push_back(QImage(QDir(folder).filePath(f)));
    return pages;
}

// The pictures poppler's pdfimages lists in a PDF file, one row of its
// columns each: page, number, type, width, height, colour, components,
// bits, encoding, interpolation, object, ...
inline QList<QStringList> pdfImageRows(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    p.waitForFinished(120000);
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n').mid(2)) {
        const QStringList fields = line.simplified().split(u' ');
        if (fields.size() > 10)
            rows << fields;
    }
    return rows;
}
