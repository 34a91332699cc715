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
    QStringLiteral("records"),  QStringLiteral("dialogs"),  QStringLiteral("operator"), QStringLiteral("desk"),
    QStringLiteral("app"),
};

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
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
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
