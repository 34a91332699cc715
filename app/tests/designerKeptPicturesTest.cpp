// The designer's bars at the next start: their pictures come from the file
// the former run kept, and the window shows them exactly as the theme and
// our own picture files drew them; the toolbox shows its pointer chosen
// from the first frame on, as it stays after the first activation.
#include "testsupport/waitFor.h"
#include "app/tests/designerWindowFixture.h"

#include "core/files/modFilePathsCommon.h"
#include "widgets/controls/modKeptPictures.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QToolBar>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace {

using DesignerKeptPictures = DesignerWindowFixture;

// Each bar of the window as it paints, by name.
std::vector<std::pair<QString, QImage>> bars(frmMain* window)
{
    std::vector<std::pair<QString, QImage>> pictures;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (bar->isVisible())
            pictures.emplace_back(bar->objectName(), bar->grab().toImage().convertToFormat(QImage::Format_ARGB32));
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return pictures;
}

TEST_F(DesignerKeptPictures, TheNextStartShowsTheBarsAsTheThemeAndOurFilesDrewThem)
{
    main->resize(1000, 700);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main, kWaitForDefaultMs));
    QApplication::processEvents();
    const auto drawn = bars(main);
    ASSERT_GE(drawn.size(), 4u);
    ASSERT_TRUE(modKeptPictures::save());
    ASSERT_GT(QFileInfo(modFilePathsCommon::getKeptPicturesPath()).size(), 0);

    // A main window of a new run, with nothing held but the file.
    modKeptPictures::forget();
    auto again = std::make_unique<frmMain>();
    EXPECT_TRUE(again->action(QStringLiteral("POINTER"))->isChecked()) << "chosen before any activation";
    again->resize(1000, 700);
    again->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get(), kWaitForDefaultMs));
    QApplication::processEvents();
    const auto kept = bars(again.get());
    ASSERT_EQ(kept.size(), drawn.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(kept[i].first.toStdString());
        EXPECT_EQ(kept[i].first, drawn[i].first);
        EXPECT_TRUE(kept[i].second == drawn[i].second);
    }
}

} // namespace
