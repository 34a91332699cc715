#pragma once
// For the fuzz targets of readers of SQLite files the programs keep (the
// company file, the settings store, the language strings, the label-stock
// catalogue, the barcode tables): a current file made once, and edits of
// it that the fuzz input describes, so that runs reach the readers with
// rows and schemas no program wrote, not only files the engine refuses.
//
// An edit is an operation byte, a table byte, a column byte, a length byte
// and that many bytes of value: a text, bytes, a number or NULL written
// into one column of every row, a row added holding the value, the rows
// deleted, the table, the column or an index dropped. Names come from the
// file's own schema and values are bound, so an edit can only change data.
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "testsupport/fuzzSupport.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace fuzzsupport {

class SqliteEdits {
public:
    // Takes the file at path (made by the caller) as the master.
    explicit SqliteEdits(const QString& path)
    {
        auto c = connect(path);
        check(c != nullptr);
        ado::QueryResult rows;
        ado::Command list(c, QStringLiteral("SELECT name, type FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'"));
        check(list.executeQuery(rows));
        for (const QList<QVariant>& row : rows.rows) {
            const QString name = row.value(0).toString();
            if (row.value(1).toString() == QLatin1String("index"))
                m_indexes << name;
            if (row.value(1).toString() != QLatin1String("table"))
                continue;
            ado::QueryResult info;
            ado::Command columns(c, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(name)));
            check(columns.executeQuery(info));
            Table table{name, {}};
            for (const QList<QVariant>& column : info.rows)
                table.columns << column.value(1).toString();
            m_tables << table;
        }
        check(!m_tables.isEmpty());
        c.reset();
        QFile file(path);
        check(file.open(QIODevice::ReadOnly));
        m_master = file.readAll();
    }

    // Writes the master to path and makes the edits data describes (at
    // most 32); false when the file cannot be written.
    bool write(const QString& path, const uint8_t* data, size_t size) const
    {
        if (!writeBytes(path, m_master))
            return false;
        auto c = connect(path);
        if (!c)
            return true;
        // The edits make one transaction on a scratch file: no journal file
        // is made and removed, and nothing is flushed, for each of them. A
        // statement that fails is undone alone, as it was in its own.
        run(c, QStringLiteral("PRAGMA synchronous = OFF"));
        run(c, QStringLiteral("PRAGMA journal_mode = MEMORY"));
        check(run(c, QStringLiteral("BEGIN")));
        size_t at = 0;
        for (int edits = 0; at + 4 <= size && edits < 32; ++edits) {
            const uint8_t op = data[at] % 9;
            const uint8_t pick = data[at + 1];
            const Table& table = m_tables.at(pick % m_tables.size());
            const QString column = quoted(table.columns.value(data[at + 2] % std::max<qsizetype>(1, table.columns.size())));
            const size_t length = std::min<size_t>(data[at + 3], size - at - 4);
            const QByteArray value(reinterpret_cast<const char*>(data + at + 4), static_cast<qsizetype>(length));
            at += 4 + length;
            const QString t = quoted(table.name);
            qint64 number = 0;
            for (char b : value.left(8))
                number = (number << 8) | static_cast<uint8_t>(b);
            switch (op) {
            case 0: run(c, QStringLiteral("UPDATE %1 SET %2 = ?").arg(t, column), QString::fromUtf8(value)); break;
            case 1: run(c, QStringLiteral("UPDATE %1 SET %2 = ?").arg(t, column), value); break;
            case 2: run(c, QStringLiteral("UPDATE %1 SET %2 = ?").arg(t, column), number); break;
            case 3: run(c, QStringLiteral("DELETE FROM %1").arg(t)); break;
            case 4: run(c, QStringLiteral("DROP TABLE %1").arg(t)); break;
            case 5: run(c, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(t, column)); break;
            case 6: run(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(t, column), QString::fromUtf8(value)); break;
            case 7:
                if (!m_indexes.isEmpty())
                    run(c, QStringLiteral("DROP INDEX %1").arg(quoted(m_indexes.at(pick % m_indexes.size()))));
                break;
            case 8: run(c, QStringLiteral("UPDATE %1 SET %2 = NULL").arg(t, column)); break;
            }
        }
        check(run(c, QStringLiteral("COMMIT")));
        return true;
    }

    static bool writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

private:
    struct Table {
        QString name;
        QStringList columns;
    };

    static QString quoted(QString name)
    {
        return QLatin1Char('"') + name.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    }
    static std::shared_ptr<ado::Connection> connect(const QString& path)
    {
        auto c = std::make_shared<ado::Connection>();
        if (!c->open(QStringLiteral("Data Source=") + path))
            return nullptr;
        return c;
    }
    static bool run(const std::shared_ptr<ado::Connection>& c, const QString& sql, const QVariant& value = QVariant())
    {
        ado::Command command(c, sql);
        if (value.isValid())
            command.addParameter(value);
        return command.execute();
    }

    QByteArray m_master;
    QList<Table> m_tables;
    QStringList m_indexes;
};

} // namespace fuzzsupport
