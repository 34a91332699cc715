// The folders form a stack: a file may include headers of its own folder
// and of the folders below it, never of a folder above it.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Bottom to top, as the build lists them.
const QStringList kFolders = {
    QStringLiteral("platform"), QStringLiteral("texts"),    QStringLiteral("core"),     QStringLiteral("shell"),
    QStringLiteral("data"),     QStringLiteral("graphics"), QStringLiteral("document"), QStringLiteral("objects"),
    QStringLiteral("barcode"),  QStringLiteral("fields"),   QStringLiteral("print"),    QStringLiteral("widgets"),
    QStringLiteral("visitor"),  QStringLiteral("images"),   QStringLiteral("designer"), QStringLiteral("templates"),
    QStringLiteral("records"),  QStringLiteral("dialogs"),  QStringLiteral("windows"), QStringLiteral("app"),
};

// The model: it draws on the painter it is handed and returns data, and the
// windows above it fill themselves.
const QStringList kModelFolders = {
    QStringLiteral("data"),    QStringLiteral("graphics"), QStringLiteral("document"), QStringLiteral("objects"),
    QStringLiteral("barcode"), QStringLiteral("fields"),   QStringLiteral("print"),
};

QString readSource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The string literals of a C++ source, comments and character literals
// skipped; literals that follow each other with only blanks or comments
// between them are one text, as the compiler joins them.
bool isHexDigit(QChar c)
{
    return c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

QStringList stringLiterals(const QString& text)
{
    QStringList literals;
    QString joined;
    bool joining = false;
    const qsizetype n = text.size();
    const auto flush = [&] {
        if (joining)
            literals << joined;
        joined.clear();
        joining = false;
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (c == u'/' && i + 1 < n && text[i + 1] == u'/') {
            while (i < n && text[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'R' && i + 1 < n && text[i + 1] == u'"' && (i == 0 || !text[i - 1].isLetterOrNumber())) {
            const qsizetype open = text.indexOf(u'(', i + 2);
            if (open < 0)
                break;
            const QString close = u')' + text.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = text.indexOf(close, open + 1);
            joined += text.mid(open + 1, (end < 0 ? n : end) - open - 1);
            joining = true;
            i = end < 0 ? n : end + close.size();
        } else if (c == u'"') {
            ++i;
            while (i < n && text[i] != u'"' && text[i] != u'\n') {
                if (text[i] == u'\\' && i + 1 < n)
                    ++i;
                joined += text[i++];
            }
            joining = true;
            ++i;
        } else if (c == u'\'' && !(i > 0 && i + 1 < n && isHexDigit(text[i - 1]) && isHexDigit(text[i + 1]))) {
            // A character literal (not a digit separator such as 1'000).
            ++i;
            while (i < n && text[i] != u'\'' && text[i] != u'\n')
                i += text[i] == u'\\' ? 2 : 1;
            ++i;
        } else {
            if (!c.isSpace())
                flush();
            ++i;
        }
    }
    flush();
    return literals;
}

// A text that is an SQL statement or a piece of one: the statement
// keywords in capitals, as SQL is written here (window texts spell words
// like "Select" and "Update" as words, never in capitals with their
// partners).
bool holdsSql(const QString& literal)
{
    static const QRegularExpression statement(
        QStringLiteral(R"(\bSELECT\b.*\bFROM\b|\bINSERT\s+INTO\b|\bUPDATE\b.*\bSET\b|\bDELETE\s+FROM\b|)"
                       R"(\bCREATE\s+TABLE\b|\bWHERE\b)"),
        QRegularExpression::DotMatchesEverythingOption);
    return literal.contains(statement);
}

} // namespace

TEST(FolderOrder, NoFileIncludesAHeaderOfAFolderAboveItsOwn)
{
    const QString root = QStringLiteral(QUILLORY_SOURCE_DIR);
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s+"([a-z]+)/)"),
                                     QRegularExpression::MultilineOption);
    QStringList violations;
    int checked = 0;
    for (qsizetype level = 0; level < kFolders.size(); ++level) {
        QDirIterator it(root + QLatin1Char('/') + kFolders[level], {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString text = readSource(path);
            ASSERT_FALSE(text.isEmpty()) << path.toStdString();
            ++checked;
            for (auto m = include.globalMatch(text); m.hasNext();) {
                const qsizetype target = kFolders.indexOf(m.next().captured(1));
                if (target > level)
                    violations << path.mid(root.size() + 1) + QStringLiteral(" includes ") + kFolders[target];
            }
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(violations.isEmpty()) << violations.join(QLatin1Char('\n')).toStdString();
}

// No model header names a widget, and no model file defines one: widgets,
// dialogs and the interfaces that open them sit in the folders above.
TEST(FolderOrder, TheModelHoldsNoWidget)
{
    const QString root = QStringLiteral(QUILLORY_SOURCE_DIR);
    const QRegularExpression named(QStringLiteral(R"(\bQ(Widget|Dialog|MainWindow)\b)"));
    const QRegularExpression derived(
        QStringLiteral(R"(class\s+\w+\s*(final\s*)?:\s*public\s+Q\w*(Widget|Dialog|Window|Edit|Box|Button|View|Label|Frame|Bar)\b)"));
    QStringList violations;
    int checked = 0;
    for (const QString& folder : kModelFolders) {
        QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QStringLiteral("/tests/")))
                continue;
            const QString text = readSource(path);
            ++checked;
            const QString name = path.mid(root.size() + 1);
            if (path.endsWith(QStringLiteral(".h")) && text.contains(named))
                violations << name + QStringLiteral(" names a widget");
            if (text.contains(derived))
                violations << name + QStringLiteral(" defines a widget");
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(violations.isEmpty()) << violations.join(QLatin1Char('\n')).toStdString();
}

// The window tier holds no SQL: its windows ask the model below by named
// calls, and the statements live there. The detector is checked against
// statements and against every English text of the catalogues, which
// must not trip it.
TEST(FolderOrder, TheWindowsHoldNoSql)
{
    struct Case {
        const char* source;
        bool sql;
    };
    const Case cases[] = {
        {R"c(q("SELECT ID FROM resCardSource WHERE ID = ?");)c", true},
        {"q(\"SELECT a, b \"\n  \"FROM t\");", true},
        {R"c(q(QStringLiteral("INSERT INTO t (a) VALUES (?)"));)c", true},
        {R"c(q("UPDATE t SET a = ?");)c", true},
        {R"c(q("DELETE FROM t");)c", true},
        {R"c(q(R"x(CREATE TABLE t (a INTEGER))x");)c", true},
        {R"c(q("AND p.ActionID = ? " /* joined */ "WHERE x");)c", true},
        {R"c(// SELECT a FROM t WHERE b
x = 1;)c", false},
        {R"c(/* DELETE FROM t */ x = u'"'; y = 1'000;)c", false},
        {R"c(tr("Select &Database..."); tr("Update"); tr("Delete"); tr("Where is it?");)c", false},
        {R"c(tr("Only a single SELECT statement can be run on this data source.");)c", false},
        {R"c(tr("Select a record from the list");)c", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        bool hit = false;
        for (const QString& literal : stringLiterals(QString::fromUtf8(c.source)))
            hit = hit || holdsSql(literal);
        EXPECT_EQ(hit, c.sql);
    }

    const QString root = QStringLiteral(QUILLORY_SOURCE_DIR);
    QStringList trips;
    int texts = 0;
    QDirIterator catalogues(root + QStringLiteral("/resources/texts"), {QStringLiteral("*.tsv")}, QDir::Files);
    while (catalogues.hasNext()) {
        const QString path = catalogues.next();
        for (const QString& line : readSource(path).split(QLatin1Char('\n'))) {
            const QStringList columns = line.split(QLatin1Char('\t'));
            if (columns.size() < 2)
                continue;
            ++texts;
            if (holdsSql(columns[1]))
                trips << path.mid(root.size() + 1) + QStringLiteral(": ") + columns[1];
        }
    }
    EXPECT_GT(texts, 1000);
    EXPECT_TRUE(trips.isEmpty()) << trips.join(QLatin1Char('\n')).toStdString();

    QStringList violations;
    int checked = 0;
    QDirIterator it(root + QStringLiteral("/windows"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QStringLiteral("/tests/")))
            continue;
        ++checked;
        for (const QString& literal : stringLiterals(readSource(path)))
            if (holdsSql(literal))
                violations << path.mid(root.size() + 1) + QStringLiteral(": ") + literal;
    }
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(violations.isEmpty()) << violations.join(QLatin1Char('\n')).toStdString();
}
