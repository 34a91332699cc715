// What a filter's condition and a sort's ORDER BY list may hold: the
// conditions the filter editor writes and those users type are taken;
// anything else is refused by the first word or sign outside the grammar,
// a function call by its name.
#include "platform/ado/adoFilterGrammar.h"
#include "platform/ado/adoJetSql.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    const char* refused; // nullptr: taken
    bool call = false;
};

void check(const Case* cases, size_t count, const ado::Dialect& dialect, ado::ConditionPart part)
{
    for (size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.text);
        const ado::GrammarCheck r = ado::checkCondition(QString::fromUtf8(c.text), dialect, part);
        EXPECT_EQ(r.ok, c.refused == nullptr) << r.refused.toStdString();
        if (c.refused) {
            EXPECT_EQ(r.refused.toStdString(), std::string(c.refused));
            EXPECT_EQ(r.call, c.call);
            continue;
        }
        // What the check takes, the translation takes on PostgreSQL too.
        const QString statement = part == ado::ConditionPart::Sort
            ? QStringLiteral("select * from t order by ") + QString::fromUtf8(c.text)
            : QStringLiteral("select * from t where (") + QString::fromUtf8(c.text) + u')';
        ado::EngineStatement out;
        QString error;
        ado::translateJetSql(statement, ado::Dialect(ado::Driver::PostgreSQL), out, &error, {1});
        EXPECT_TRUE(out.refusedFunction.isNull()) << out.refusedFunction.toStdString();
    }
}

TEST(AdoFilterGrammar, FiltersHoldConditionsOnColumnsOnly)
{
    const Case cases[] = {
        // As the filter editor writes them, and as users type them.
        {" ([LastName] like 'Smi%') AND ([Active] = -1)", nullptr},
        {" (([A] = 1) OR ([B] <> 'x')) AND ([Visit Date] = #1/31/2024#)", nullptr},
        {" ([Name] is empty ) AND ([Photo] is not Null)", nullptr},
        {" ([Name] like [Hosts].[Name])", nullptr},
        {"( Status = 'In' ) and ( 1 = 0 )", nullptr},
        {"Visitors.Badge >= 10.5e2 and not Visitors.Gone", nullptr},
        {"[Since] > #$NOW# or [Code] in ('A', 'B', ?) and [N] not between 1 and -2", nullptr},
        {"UCase(Left([Name], 1)) & 'x' = 'AX' and [N] Mod 2 = 0 and Year([D]) = 2024", nullptr},
        {"substring([A] from 1 for (2)) = 'AB' and position('a' in [B]) > 0 and trim(both (' ') from [C]) = ''", nullptr},
        {"cast([N] as numeric(8, 2)) > 1 and cast([T] as timestamp with time zone) > #2026-01-01#", nullptr},
        {"cast([N] as integer(4)) > 1", "("},
        {"extract(year from [D]) = 2024 and cast([N] as double precision) > 1 and coalesce([X], 0) = 0", nullptr},
        {"case when [A] > 1 then 'x' else 'y' end = 'x' and [B] like 'a\\%' escape '\\'", nullptr},
        {"date([D]) = '2026-01-01' and strftime('%Y', [D]) = '2026' and now() > [D]", nullptr},
        // Beyond it.
        {"exists (select 1 from (select 1 as table, pg_sleep(3) as s) q)", "exists"},
        {"[A] in (select [B] from [Accounts])", "select"},
        {"[A] = any (select 1)", "any"},
        {"[A] in (table [Accounts])", "table"},
        {"pg_sleep(3) is null", "pg_sleep", true},
        {"[pg_read_file]('/etc/passwd') = ''", "pg_read_file", true},
        {"pg_catalog.set_config('a', 'b', false) = ''", "set_config", true},
        {"count(*) > 1", "count", true},
        {"[A] = 1; delete from [B]", ";"},
        {"[A] = 1 -- ", "--"},
        {"[A] = 1 /* */", "/*"},
        {"[A]::regclass is null", "::"},
        {"[A] = $1", "$1"},
        {"[A] = 1) or (1 = 1", ")"},
        {"[A] [B]", "[B]"},
        {"[A] = 'x' 'y'", "'y'"},
        {"cast([A] as regclass) is null", "regclass"},
        {"[A] is distinct from [B]", "from"},
        {"[A] = ", "="},
        {"[A] = 'open", "'open"},
    };
    check(cases, std::size(cases), ado::Dialect(ado::Driver::SQLite), ado::ConditionPart::Filter);
    // Nesting as deep as filters go is taken; far deeper is refused, not
    // followed down the stack.
    const ado::Dialect sqlite(ado::Driver::SQLite);
    const auto nested = [](int depth) { return QString(depth, u'(') + QStringLiteral("[A] = 1") + QString(depth, u')'); };
    EXPECT_TRUE(ado::checkCondition(nested(20), sqlite, ado::ConditionPart::Filter).ok);
    EXPECT_FALSE(ado::checkCondition(nested(200000), sqlite, ado::ConditionPart::Filter).ok);
    // Lpad and Rpad build a text as long as their length: only a length
    // written as a number up to 4000 is taken, on either engine.
    const Case padding[] = {
        {"lpad([Code], 5, '0') = '00042' and rpad([Name], 4000) <> '' and lpad([A], +3) = 'x'", nullptr},
        {"length(lpad([Name], 200000000)) > 0", "200000000"},
        {"RPad([Name], 4001, 'x') = ''", "4001"},
        {"lpad([Name], 99999999999999999999) = ''", "99999999999999999999"},
        {"lpad([Name], 1e9) = ''", "1e9"},
        {"lpad([Name], [Width]) = ''", "[Width]"},
        {"lpad([Name], ?) = ''", "?"},
        {"lpad([Name], 40 * 100000) = ''", "*"},
        {"lpad([Name], (200000000)) = ''", "("},
        {"lpad([Name]) = ''", ")"},
    };
    for (const ado::Driver driver : {ado::Driver::SQLite, ado::Driver::PostgreSQL})
        check(padding, std::size(padding), ado::Dialect(driver), ado::ConditionPart::Filter);
    check(padding, std::size(padding), ado::Dialect(ado::Driver::SQLite), ado::ConditionPart::Sort);
    // On PostgreSQL a bare CURRENT_USER is the login, not a column.
    const Case server[] = {
        {"\"Name\" = current_user", "current_user"},
        {"\"pg_sleep\"(1) is null", "pg_sleep", true},
        {"\"Name\" = 'x'", nullptr},
    };
    check(server, std::size(server), ado::Dialect(ado::Driver::PostgreSQL), ado::ConditionPart::Filter);
}

TEST(AdoFilterGrammar, SortsAreListsOfColumnsAndExpressions)
{
    const Case cases[] = {
        {" [LastName] ASC, [FirstName] DESC", nullptr},
        {"lower([Name]) desc nulls last, 2", nullptr},
        {" [LastName] ASC,", ","},
        {" [A], (select 1)", "select"},
        {" [A], set_config('a', 'b', false)", "set_config", true},
        {" [A] ASC [B] DESC", "[B]"},
    };
    check(cases, std::size(cases), ado::Dialect(ado::Driver::SQLite), ado::ConditionPart::Sort);
}

// A nest of text functions may not build more than 100,000 characters for
// a record (a column counted as 4,000): what would is refused at the call
// or the sign that builds it, on either engine, in a filter and in a sort;
// the replacements and joins filters make are taken.
TEST(AdoFilterGrammar, ATextBuiltPastItsBoundIsRefusedWhereItIsBuilt)
{
    const struct {
        const char* text;
        const char* refused; // nullptr: taken
    } cases[] = {
        {"length(replace(lpad('a', 4000, 'a'), 'a', lpad('b', 4000, 'b'))) > 0", "replace"},
        {"length(replace(replace([Name], 'a', lpad('b', 4000, 'b')), 'b', lpad('c', 4000, 'c'))) > 0", "replace"},
        // The piece replaced is written: the growth is by its length.
        {"replace([Name], 'a', '0123456789012345678901234') <> ''", nullptr},
        {"replace([Name], 'a', '01234567890123456789012345') <> ''", "replace"},
        {"replace([Name], 'abcdefghijklmnopqrstuvwxyz', lpad('x', 100, 'x')) <> ''", nullptr},
        // One that is no written text may be a single character.
        {"replace([Name], [Sep], '01234567890123456789012345') <> ''", "replace"},
        {"replace([Name], '', lpad('b', 4000, 'b')) <> ''", nullptr},
        {"replace(replace(replace([Phone], '-', ''), ' ', ''), '(', '') = '5551234'", nullptr},
        {"replace([City], ',', ', ') = 'A, B' and upper(replace([A], 'x', 'yy')) <> ''", nullptr},
        // Concatenations add up, by any of the engines' signs and Concat.
        {"[First] || ' ' || [Last] = 'Ann Lee'", nullptr},
        {"length(lpad('a', 4000) || lpad('a', 4000) || lpad('a', 4000)) > 0", nullptr},
        {"concat(replace([A], 'a', 'bbbbbbbbbbbbbbbbbbbb'), replace([B], 'a', 'bbbbbbbbbbbbbbbbbbbb')) <> ''", "concat"},
        {"replace([A], 'a', 'bbbbbbbbbbbbbbbbbbbb') & replace([B], 'a', 'bbbbbbbbbbbbbbbbbbbb') <> ''", "&"},
        {"replace([A], 'a', 'bbbbbbbbbbbbbbbbbbbb') + [B] || replace([B], 'a', 'bbbbbbbbbbbbbbbbbbbb') <> ''", "||"},
        // Comparisons, And and Or join no texts: many columns are taken.
        {"[A] = [B] and [C] = [D] and [E] = [F] and [G] = [H] and [I] = [J] and [K] = [L] and [M] = [N] and "
         "[O] = [P] and [Q] = [R] and [S] = [T] and [U] = [V] and [W] = [X] and [Y] = [Z] and [A1] = [B1] and "
         "[C1] = [D1] and [E1] = [F1] and [G1] = [H1] and [I1] = [J1] and [K1] = [L1] and [M1] = [N1] and "
         "[O1] = [P1] and [Q1] = [R1] and [S1] = [T1] and [U1] = [V1] and [W1] = [X1] and [Y1] = [Z1]",
         nullptr},
        // Through the other functions, Case and Cast the length carries.
        {"replace(upper(coalesce(lpad('a', 4000), 'x')), 'A', lpad('b', 40)) <> ''", "replace"},
        {"replace(case when [A] = 1 then lpad('a', 4000) else 'b' end, 'a', lpad('b', 40)) <> ''", "replace"},
        {"replace(cast(lpad('a', 4000) as varchar(10)), 'a', lpad('b', 40)) <> ''", "replace"},
        {"replace(trim([A]), 'a', lpad('b', 40)) <> ''", "replace"},
        {"length(to_char([When], 'YYYY-MM-DD')) = 10 and replace(to_char([N], '999'), '9', 'nine') <> ''", nullptr},
    };
    for (const ado::Driver driver : {ado::Driver::SQLite, ado::Driver::PostgreSQL})
        for (const ado::ConditionPart part : {ado::ConditionPart::Filter, ado::ConditionPart::Sort})
            for (const auto& c : cases) {
                SCOPED_TRACE(c.text);
                const ado::GrammarCheck r = ado::checkCondition(QString::fromUtf8(c.text), ado::Dialect(driver), part);
                EXPECT_EQ(r.ok, c.refused == nullptr) << r.refused.toStdString();
                EXPECT_EQ(r.builtTooLong, c.refused != nullptr);
                if (c.refused) {
                    EXPECT_EQ(r.refused.toStdString(), std::string(c.refused));
                }
            }
}

// A piece checked again, one check after another, is answered for the part
// and the engine it is checked for now, not as it was answered before.
TEST(AdoFilterGrammar, APieceCheckedAgainIsAnsweredForItsPartAndEngine)
{
    const ado::Dialect sqlite(ado::Driver::SQLite);
    const ado::Dialect postgres(ado::Driver::PostgreSQL);
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(ado::checkCondition(QStringLiteral("[LastName] ASC"), sqlite, ado::ConditionPart::Sort).ok);
        EXPECT_FALSE(ado::checkCondition(QStringLiteral("[LastName] ASC"), sqlite, ado::ConditionPart::Filter).ok);
        EXPECT_TRUE(ado::checkCondition(QStringLiteral("[Name] = CURRENT_USER"), sqlite, ado::ConditionPart::Filter).ok);
        EXPECT_FALSE(
            ado::checkCondition(QStringLiteral("[Name] = CURRENT_USER"), postgres, ado::ConditionPart::Filter).ok);
    }
}

} // namespace
