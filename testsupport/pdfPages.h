#pragma once
// The text of each page of a PDF file, as poppler's pdftotext lays it out
// (empty when the tool is missing or the file cannot be read).
#include <QProcess>
#include <QString>
#include <QStringList>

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
