#pragma once
// The CSV file of people the text-source benchmarks read: a header line and
// `lines` records of a card ID, two names, a number of visits, a date (of
// some 3,650 distinct ones) and
// a note with the delimiter inside quotes; file k's values are its own.
// And the plain reader the text-source benchmarks compare with.
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
    // Dates of issue spread over ten years, about as many distinct ones as
    // days, as a file of cardholders has them.
    const QDate since(2015, 1, 1);
    text.reserve(qsizetype(lines) * 64);
    for (int i = 1; i <= lines; ++i)
        text += QStringLiteral("C%1,Ann%2,Lee%3,%4,%5,\"seen %6, at desk %7\"\r\n")
                    .arg(qint64(k) * lines + i)
                    .arg(i % 97)
                    .arg((i * 7 + k) % 1013)
                    .arg((i + k) % 50)
                    .arg(since.addDays((qint64(i) * 37 + k * 11) % 3653).toString(Qt::ISODate))
                    .arg(i % 9 + k)
                    .arg(i % 5)
                    .toLatin1();
    return f.write(text) == text.size() ? path : QString();
}

// A plain reader of such a file through SQLite's C interface, nothing of
// our data layer or of Qt SQL: the file read, split into lines and fields
// at commas outside double quotes (a quoted note with its comma kept as one
// field; a run of plain characters taken whole), every record inserted
// into a table of that name in a private temporary database (the kind the
// program copies a file source into: SQLite's own temporary file, only its
// page cache in memory) by one prepared statement in one transaction, each field bound as a text or, for the number of visits, as
// an integer, its bytes bound where they lie (SQLite copies none of them);
// then the first `preview` rows read back as a preview shows them. True
// when the table holds `lines` rows.
inline bool plainSqliteRead(const QString& path, int lines, const char* table, int preview = 0)
{
    std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!f)
        return false;
    std::string text;
    char buffer[1 << 16];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        text.append(buffer, got);
    std::fclose(f);
    sqlite3* db = nullptr;
    if (sqlite3_open("", &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const std::string name = std::string("\"") + table + "\"";
    bool ok = sqlite3_exec(db,
                           ("CREATE TABLE " + name
                            + " (CardID TEXT, First TEXT, Last TEXT, Visits INTEGER, Since TEXT, Note TEXT); BEGIN")
                               .c_str(),
                           nullptr, nullptr, nullptr)
        == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    ok = ok
        && sqlite3_prepare_v2(db, ("INSERT INTO " + name + " VALUES (?, ?, ?, ?, ?, ?)").c_str(), -1, &st, nullptr)
            == SQLITE_OK;
    std::vector<std::string> fields(6);
    size_t at = text.find('\n');
    at = at == std::string::npos ? text.size() : at + 1; // the header
    while (ok && at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        size_t stop = end > at && text[end - 1] == '\r' ? end - 1 : end;
        int field = 0;
        bool quoted = false;
        for (std::string& s : fields)
            s.clear();
        for (size_t i = at; i < stop; ++i) {
            const char c = text[i];
            if (c == '"') {
                if (quoted && i + 1 < stop && text[i + 1] == '"') {
                    fields[field] += c;
                    ++i;
                } else {
                    quoted = !quoted;
                }
            } else if (c == ',' && !quoted) {
                if (++field == 6)
                    break;
            } else {
                // A run of plain characters is taken whole.
                size_t j = i + 1;
                while (j < stop && text[j] != '"' && (quoted || text[j] != ','))
                    ++j;
                fields[field].append(text, i, j - i);
                i = j - 1;
            }
        }
        for (int i = 0; i < 6; ++i) {
            if (i == 3)
                sqlite3_bind_int(st, 4, std::atoi(fields[i].c_str()));
            else
                // The field's bytes stay as they are until the row is
                // stepped: SQLite reads them in place, as the program's
                // writer has it read its own buffer.
                sqlite3_bind_text(st, i + 1, fields[i].data(), int(fields[i].size()), SQLITE_STATIC);
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
        at = end + 1;
    }
    sqlite3_finalize(st);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok && preview > 0) {
        sqlite3_stmt* rows = nullptr;
        ok = sqlite3_prepare_v2(db, ("SELECT * FROM " + name + " LIMIT " + std::to_string(preview)).c_str(), -1, &rows,
                                nullptr)
            == SQLITE_OK;
        int n = 0;
        while (ok && sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < 6; ++c)
                n += sqlite3_column_bytes(rows, c) >= 0;
        }
        sqlite3_finalize(rows);
        ok = ok && n > 0;
    }
    sqlite3_stmt* count = nullptr;
    ok = ok
        && sqlite3_prepare_v2(db, ("SELECT COUNT(*) FROM " + name).c_str(), -1, &count, nullptr) == SQLITE_OK
        && sqlite3_step(count) == SQLITE_ROW && sqlite3_column_int(count, 0) == lines;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return ok;
}

} // namespace benchPeopleCsv
