#pragma once
// The CSV file of people the text-source benchmarks read: a header line and
// `lines` records of a card ID, two names, a number of visits, a date and
// a note with the delimiter inside quotes; file k's values are its own.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace benchPeopleCsv {

// The file `name` made in folder; empty when it could not be written.
inline QString makeFile(const QString& folder, int k, int lines, const QString& name = QStringLiteral("people.csv"))
{
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray text = "CardID,First,Last,Visits,Since,Note\r\n";
    text.reserve(qsizetype(lines) * 64);
    for (int i = 1; i <= lines; ++i)
        text += QStringLiteral("C%1,Ann%2,Lee%3,%4,2024-%5-%6,\"seen %7, at desk %8\"\r\n")
                    .arg(qint64(k) * lines + i)
                    .arg(i % 97)
                    .arg((i * 7 + k) % 1013)
                    .arg((i + k) % 50)
                    .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                    .arg(i % 9 + k)
                    .arg(i % 5)
                    .toLatin1();
    return f.write(text) == text.size() ? path : QString();
}

} // namespace benchPeopleCsv
