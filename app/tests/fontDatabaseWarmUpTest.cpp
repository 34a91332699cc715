// The font database filled on a thread of its own while the first window is
// built: the window must come out as it does when the first window fills
// the database itself. Each side runs in a process of its own (this test
// program started again for one child test), so each starts with an empty
// font database.
#include "app/modFontDatabaseWarmUp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr const char* kChildVariable = "QUILLORY_FONT_WARMUP_CHILD";

// Texts in the fonts a main window asks for first: the default, bold, a
// larger size, a fixed-pitch family and a family that falls back.
QWidget* windowOfTexts()
{
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    auto add = [layout](const QString& text, const std::function<void(QFont&)>& change) {
        auto* label = new QLabel(text);
        QFont font = label->font();
        change(font);
        label->setFont(font);
        layout->addWidget(label);
    };
    add(QStringLiteral("Card 1 of 12 - Ready"), [](QFont&) {});
    add(QStringLiteral("Bold heading"), [](QFont& f) { f.setBold(true); });
    add(QStringLiteral("Large 18 pt"), [](QFont& f) { f.setPointSize(18); });
    add(QStringLiteral("0123456789 fixed"), [](QFont& f) { f.setFamily(QStringLiteral("Monospace")); });
    add(QStringLiteral("Fallback family"), [](QFont& f) { f.setFamily(QStringLiteral("No Such Family 7")); });
    layout->addWidget(new QPushButton(QStringLiteral("&Print...")));
    window->resize(320, 240);
    return window;
}

QImage frameOfChild(const QString& outputFolder, bool warmUp)
{
    const QString path = outputFolder + (warmUp ? QStringLiteral("/on.png") : QStringLiteral("/off.png"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), path + (warmUp ? QStringLiteral("|on") : QStringLiteral("|off")));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=FontDatabaseWarmUpChild.DISABLED_PaintsTheWindowOfTexts"), QStringLiteral("--gtest_also_run_disabled_tests")});
    EXPECT_TRUE(child.waitForFinished(-1));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    return QImage(path);
}

} // namespace

TEST(FontDatabaseWarmUp, AWindowBuiltWhileTheDatabaseFillsLooksAsWithout)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage without = frameOfChild(folder.path(), false);
    const QImage with = frameOfChild(folder.path(), true);
    ASSERT_FALSE(without.isNull());
    ASSERT_FALSE(with.isNull());
    EXPECT_EQ(with.convertToFormat(QImage::Format_ARGB32), without.convertToFormat(QImage::Format_ARGB32));
}

TEST(FontDatabaseWarmUp, EndAndAwaitWithoutBeginAndTwiceAreHarmless)
{
    modFontDatabaseWarmUp::end();
    EXPECT_FALSE(modFontDatabaseWarmUp::running());
    modFontDatabaseWarmUp::awaitConfiguration(); // nothing to wait for
    // A thread that read the configuration and was never let on stops;
    // waiting for its reading returns while it waits to be let on.
    modFontDatabaseWarmUp::beginConfiguration();
    EXPECT_TRUE(modFontDatabaseWarmUp::running());
    modFontDatabaseWarmUp::awaitConfiguration();
    modFontDatabaseWarmUp::awaitConfiguration();
    EXPECT_TRUE(modFontDatabaseWarmUp::running());
    modFontDatabaseWarmUp::end();
    modFontDatabaseWarmUp::awaitConfiguration(); // ended: returns at once
    EXPECT_FALSE(modFontDatabaseWarmUp::running());
    modFontDatabaseWarmUp::begin();
    modFontDatabaseWarmUp::begin(); // a second start while the first runs starts nothing
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    modFontDatabaseWarmUp::end();
    modFontDatabaseWarmUp::end();
    EXPECT_FALSE(modFontDatabaseWarmUp::running());
    // Without a thread, or with one never let on to fill, the application
    // font is left as it is, and nothing waits for an answer that never comes.
    const QFont before = QApplication::font();
    modFontDatabaseWarmUp::nameApplicationFamily();
    modFontDatabaseWarmUp::beginConfiguration();
    modFontDatabaseWarmUp::nameApplicationFamily();
    modFontDatabaseWarmUp::end();
    EXPECT_EQ(QApplication::font(), before);
}

// Run only as the child of the test above, in a process of its own (hence
// disabled: the parent asks for it by name).
TEST(FontDatabaseWarmUpChild, DISABLED_PaintsTheWindowOfTexts)
{
    const QStringList job = qEnvironmentVariable(kChildVariable).split(QLatin1Char('|'));
    if (job.size() != 2)
        GTEST_SKIP() << "run by FontDatabaseWarmUp as a child process";
    const QString generic = QApplication::font().family();
    if (job.at(1) == QLatin1String("on")) {
        modFontDatabaseWarmUp::beginConfiguration();
        modFontDatabaseWarmUp::begin();
        EXPECT_TRUE(modFontDatabaseWarmUp::running());
        // As the desk names it before its window.
        modFontDatabaseWarmUp::nameApplicationFamily();
    }
    // Built and measured at once, while the thread is still filling.
    std::unique_ptr<QWidget> window(windowOfTexts());
    window->show();
    const QImage frame = window->grab().toImage();
    modFontDatabaseWarmUp::end();
    if (job.at(1) == QLatin1String("on")) {
        // The family the generic one is drawn in is named.
        EXPECT_NE(QApplication::font().family(), generic);
        EXPECT_EQ(QApplication::font().family(), QFontInfo(QFont(generic)).family());
    }
    ASSERT_TRUE(frame.save(job.at(0)));
}
