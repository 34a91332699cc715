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
