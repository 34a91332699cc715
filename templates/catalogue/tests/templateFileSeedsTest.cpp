// The inputs of the template file fuzz target (the sheet and card seeds
// and the damaged files it found): a file that opens as a template, saved
// and opened again, opens, and settles at the latest one save later.
#include "core/container/modCompressedString.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsTemplateInfo.h"
#include "platform/runtime/rtCodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TemplateFileSeeds, EveryTemplateThatOpensOpensAgainOnceSaved)
{
    surfaceTest::installServices();
    const QDir seeds(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../../fuzz/fuzz_templatefile")));
    const QStringList names = seeds.entryList(QDir::Files);
    ASSERT_GE(names.size(), 5) << seeds.path().toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seed.kvr"));
    int opened = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile f(seeds.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(modCompressedString::writeStringToFile(path, rt::cp1252::decode(f.readAll())));
        clsTemplateInfo first;
        if (!first.readFromFile(path))
            continue;
        ++opened;
        ASSERT_TRUE(first.writeToFile(path));
        clsTemplateInfo second;
        QString refusal;
        ASSERT_TRUE(second.readFromFile(path, &refusal)) << refusal.toStdString();
        ASSERT_TRUE(second.writeToFile(path));
        clsTemplateInfo third;
        ASSERT_TRUE(third.readFromFile(path));
        EXPECT_EQ(third.writeObject(), second.writeObject());
    }
    // The sheet and the card at least.
    EXPECT_GE(opened, 2);
}
