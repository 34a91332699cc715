/*
 * Makes column text comparable with a pattern folded by foldCase(). caseFoldedExpression() picks
 * the SQL for each engine: the casefold() function on SQLite, translate() with bound letters on
 * PostgreSQL, lower() otherwise. Both the SQLite function and the PostgreSQL letter table rest on
 * Qt's folding, as foldCase() does, so the two sides agree. A connection needs
 * sqliteRegisterCaseFold() before it can run the SQLite form.
 */
#include "platform/ado/adoCaseFold.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <sqlite3.h>

namespace ado {

namespace {

// Every character that folds to another, listed under the character it
// folds to ("K", and the Kelvin sign, under "k").
const QHash<char32_t, QList<char32_t>>& foldPartners()
{
    // The scan over all code points runs once, at the first call; afterwards the table is only
    // read.
    static const QHash<char32_t, QList<char32_t>> partners = [] {
        QHash<char32_t, QList<char32_t>> out;
        for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
            const char32_t folded = QChar::toCaseFolded(c);
            if (folded != c)
                out[folded].append(c);
        }
        return out;
    }();
    return partners;
}

void appendCodePoint(QString& out, char32_t c)
{
    out += QStringView(QChar::fromUcs4(c));
}

void sqliteCaseFold(sqlite3_context* context, int, sqlite3_value** argv)
{
    // NULL stays NULL, so a comparison treats it as it would the bare column.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int bytes = sqlite3_value_bytes(argv[0]);
    QByteArray folded;
    bool ascii = true;
    for (int i = 0; i < bytes && ascii; ++i)
        ascii = static_cast<unsigned char>(text[i]) < 0x80;
    if (ascii) {
        // Most texts: A to Z folded in place, without a round trip through UTF-16.
        folded = QByteArray(text, bytes);
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
    } else {
        folded = QString::fromUtf8(text, bytes).toCaseFolded().toUtf8();
    }
    // SQLITE_TRANSIENT makes the engine take its own copy, since folded is destroyed on return.
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

} // namespace

QString foldCase(const QString& text)
{
    return text.toCaseFolded();
}

QString caseFoldedExpression(const Dialect& dialect, const QString& expression, const QString& pattern,
                             QVariantList& values)
{
    switch (dialect.driver()) {
    case Driver::SQLite: return QStringLiteral("casefold(%1)").arg(expression);
    case Driver::PostgreSQL: {
        // Only the characters that fold to a letter of the pattern matter:
        // any other cannot match it, folded or not.
        QString from;
        QString to;
        QList<char32_t> seen;
        // For the pattern "k%", from becomes "K" and the Kelvin sign, to becomes "kk", and "%"
        // adds nothing. translate() pairs the two by position, so every partner appends one
        // character to each.
        for (char32_t c : pattern.toUcs4()) {
            if (seen.contains(c))
                continue;
            seen.append(c);
            for (char32_t partner : foldPartners().value(c)) {
                appendCodePoint(from, partner);
                appendCodePoint(to, c);
            }
        }
        // A pattern such as "12%" has no partners: the expression is used bare, and no values are
        // bound because no placeholders are written.
        if (from.isEmpty())
            return expression;
        values << from << to;
        return QStringLiteral("translate(%1, ?, ?)").arg(expression);
    }
    case Driver::ODBC:
    case Driver::None: break;
    }
    return QStringLiteral("lower(%1)").arg(expression);
}

bool sqliteRegisterCaseFold(const QSqlDatabase& db)
{
    // The handle's type name is checked before the cast below, because other drivers put a
    // different pointer type in this variant.
    const QVariant v = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* handle = *static_cast<sqlite3* const*>(v.constData());
    return handle
           && sqlite3_create_function(handle, "casefold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, sqliteCaseFold, nullptr, nullptr)
                  == SQLITE_OK;
}

} // namespace ado
