// Company Setup walked page by page with the keyboard, in each of the
// desk's languages: the window keeps the size it opened with (a window the
// user did not resize never grows or shrinks as they move through it), and
// every page shows whole at that size.
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/keyboardDriving.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "widgets/lists/jItemDescList.h"
#include "windows/admin/frmAdminResLocation.h"
#include "windows/admin/jAdminResLocationList.h"
#include "windows/equipment/jAdminResEquipmentList.h"
#include "widgets/controls/modDeferredIcons.h"
#include "windows/desk/frmCompanySetup.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QGroupBox>
#include <QTreeWidget>
#include <QListWidget>
#include <QStackedWidget>

namespace {

using K = KeyboardDriving;

struct Language {
    int32_t code;
    const char* name;
};

const Language kLanguages[] = {{0, "English"}, {1, "French"}, {2, "Spanish"}, {3, "Dutch"}, {4, "Hindi"}};

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The shown widgets of the window that lie partly outside their parent or
// are given less room than their contents need, each as "name: why". The
// insides of scrolling views (theirs to scroll), spin boxes and drop-down
// lists (the style's) are not looked into.
QStringList clippedWidgets(QWidget* window)
{
    QStringList faults;
    const std::function<void(QWidget*)> visit = [&](QWidget* parent) {
        if (qobject_cast<QAbstractScrollArea*>(parent) || qobject_cast<QAbstractSpinBox*>(parent) ||
            qobject_cast<QComboBox*>(parent))
            return;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || !child->isVisibleTo(window))
                continue;
            if (!parent->rect().contains(child->geometry()))
                faults << QStringLiteral("%1 in %2: %3,%4 %5x%6 outside %7x%8")
                              .arg(nameOf(child), nameOf(parent))
                              .arg(child->x())
                              .arg(child->y())
                              .arg(child->width())
                              .arg(child->height())
                              .arg(parent->width())
                              .arg(parent->height());
            const QSize least = child->minimumSizeHint();
            if (child->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored && least.isValid() &&
                (child->width() < least.width() || child->height() < least.height()))
                faults << QStringLiteral("%1: %2x%3, needs %4x%5")
                              .arg(nameOf(child))
                              .arg(child->width())
                              .arg(child->height())
                              .arg(least.width())
                              .arg(least.height());
            // A wrapped text shows all its lines.
            if (auto* label = qobject_cast<QLabel*>(child); label && label->wordWrap() &&
                                                          label->height() < label->heightForWidth(label->width()))
                faults << QStringLiteral("%1: %2 high, its lines take %3")
                              .arg(nameOf(child))
                              .arg(child->height())
                              .arg(label->heightForWidth(label->width()));
            visit(child);
        }
    };
    visit(window);
    return faults;
}

class CompanySetupPages : public HalvernProgram, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        HalvernProgram::SetUp();
        modDeferredIcons::installStyle();
        headlessProgram::chooseLanguage(modMainHalvern::registerProgram, GetParam().code);
        modFirstUseDialogs::setWanted(false);
    }
    void TearDown() override
    {
        HalvernProgram::TearDown();
        modFirstUseDialogs::setWanted(true);
    }
};

} // namespace

// Every category by the arrow keys of the page list, there and back, then
// from the last to the first by Home and End: the window stays at its
// opening size and nothing on a page is cut off or pushed out of its frame.
TEST_P(CompanySetupPages, TheWindowKeepsItsSizeAndShowsEveryPageWhole)
{
    frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                                    QStringLiteral("INSERT INTO Visitors VALUES ('1', 'Ada')")},
                                   true);
    ASSERT_TRUE(w);
    w->show();
    K::activate(w);
    bool done = false;
    K::byKeys<frmCompanySetup>(done, [&](frmCompanySetup* d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d, kWaitForDefaultMs));
        QApplication::processEvents();
        const auto sizeOf = [](const QWidget* x) { return QStringLiteral("%1x%2").arg(x->width()).arg(x->height()); };
        const QString opened = sizeOf(d);
        QListWidget* categories = d->lsvCategories;
        ASSERT_GT(categories->count(), 5);
        const auto lookAtPage = [&] {
            // Nested layouts settle over a few turns of the event loop.
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            const std::string where = std::string(GetParam().name) + ", " + categories->currentItem()->text().toStdString();
            EXPECT_EQ(sizeOf(d).toStdString(), opened.toStdString()) << where;
            const QStringList clipped = clippedWidgets(d);
            EXPECT_TRUE(clipped.isEmpty()) << where << ":\n" << clipped.join(QLatin1Char('\n')).toStdString();
        };
        lookAtPage();
        categories->setFocus(Qt::TabFocusReason);
        for (const Qt::Key step : {Qt::Key_Down, Qt::Key_Up})
            for (int i = 1; i < categories->count() && !::testing::Test::HasFailure(); ++i) {
                K::key(step);
                lookAtPage();
            }
        for (const Qt::Key jump : {Qt::Key_End, Qt::Key_Home}) {
            K::key(jump);
            lookAtPage();
        }
        EXPECT_EQ(categories->currentRow(), 0);
        K::key(Qt::Key_Escape);
    });
    w->mnuCompanySetup->trigger();
    WAIT_FOR_TRUE(done);
}

// Location names two hundred letters long, typed as one line without a
// space and as words with spaces: the desk's own location renamed so
// before the window opens (and its description as long), where the
// Locations page shows it chosen and the Equipment page as an item's
// location, and one typed by keys into Add Location. The window opens at
// the size it had with a short name, keeps it when the new name comes back
// into the Locations page's frame, and every page still shows whole; the
// frame still holds the whole name.
TEST_P(CompanySetupPages, ALongLocationNameNeverWidensTheWindow)
{
    frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)")}, true);
    ASSERT_TRUE(w);
    w->show();
    K::activate(w);
    const auto sizeOf = [](const QWidget* x) { return QStringLiteral("%1x%2").arg(x->width()).arg(x->height()).toStdString(); };
    std::string usual;
    bool done = false;
    K::byKeys<frmCompanySetup>(done, [&](frmCompanySetup* d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d, kWaitForDefaultMs));
        usual = sizeOf(d);
        K::key(Qt::Key_Escape);
    });
    w->mnuCompanySetup->trigger();
    WAIT_FOR_TRUE(done);

    const struct {
        const char* form;
        QString stored, typed, described;
    } names[] = {
        {"one word", QStringLiteral("Westwing").repeated(25), QStringLiteral("Northgate").repeated(23).left(200),
         QStringLiteral("Ground floor: ") + QStringLiteral("Entrance").repeated(30)},
        {"words", QStringLiteral("West Wing Reception ").repeated(10).trimmed(),
         QStringLiteral("North Gate Visitor Entrance ").repeated(8).left(200).trimmed(),
         QStringLiteral("Ground floor entrance beside the main lobby and the lifts ").repeated(5).trimmed()},
    };
    for (const auto& [form, stored, typed, described] : names) {
        SCOPED_TRACE(form);
        runSql(modFilePathsCommon::getAdminDBPath(),
               {QStringLiteral("UPDATE resLocation SET Name = ?, Description = ? WHERE ID = 5"),
                QStringLiteral("DELETE FROM resEquipment WHERE AssetID = 'T1'"),
                QStringLiteral("INSERT INTO resEquipment (AssetID, Name, Description, LocationID) VALUES ('T1', 'Tablet', ?, 5)")},
               {{stored, described}, {}, {described}});
        done = false;
        K::byKeys<frmCompanySetup>(done, [&](frmCompanySetup* d) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(d, kWaitForDefaultMs));
            QApplication::processEvents();
            const std::string opened = sizeOf(d);
            EXPECT_EQ(opened, usual);
            EXPECT_EQ(d->jarllLocations->fraDescription->title(), stored);
            EXPECT_EQ(d->jarllLocations->lblDescription->text(), described);
            QListWidget* categories = d->lsvCategories;
            const auto settle = [] {
                for (int turn = 0; turn < 3; ++turn)
                    QApplication::processEvents();
            };
            const auto pageHolds = [&] {
                settle();
                const std::string where = std::string(GetParam().name) + ", " + categories->currentItem()->text().toStdString();
                EXPECT_EQ(sizeOf(d), opened) << where;
                // The window asks for no more room than it has (a window manager
                // would widen it to that).
                EXPECT_LE(d->minimumSizeHint().width(), d->width()) << where;
                const QStringList clipped = clippedWidgets(d);
                EXPECT_TRUE(clipped.isEmpty()) << where << ":\n" << clipped.join(QLatin1Char('\n')).toStdString();
            };
            categories->setFocus(Qt::TabFocusReason);
            for (int i = 1; i < categories->count() && !::testing::Test::HasFailure(); ++i) {
                K::key(Qt::Key_Down);
                pageHolds();
            }
            // The tablet chosen on the Equipment page shows the stored name as
            // its location.
            jItemDescList* equipment = d->ctlEquipment->jItemDescList1;
            for (K::key(Qt::Key_Home); !equipment->isVisible() && categories->currentRow() + 1 < categories->count();)
                K::key(Qt::Key_Down);
            ASSERT_TRUE(equipment->isVisible());
            ASSERT_NO_FATAL_FAILURE(K::tabTo(equipment->lsvItemDescs));
            ASSERT_EQ(equipment->lsvItemDescs->topLevelItemCount(), 1);
            K::key(Qt::Key_Space);
            ASSERT_TRUE(equipment->getSelectedItem());
            EXPECT_EQ(d->ctlEquipment->lblLocationName->text(), stored);
            pageHolds();
            categories->setFocus(Qt::TabFocusReason);
            K::key(Qt::Key_Home);
            K::key(Qt::Key_Down);
            jAdminResLocationList* locations = d->jarllLocations;
            ASSERT_TRUE(locations->isVisible());
            bool added = false;
            K::byKeys<frmAdminResLocation>(added, [&](frmAdminResLocation* l) {
                ASSERT_EQ(QApplication::focusWidget(), l->txtLocationName);
                QTest::keyClicks(l->txtLocationName, typed);
                K::key(Qt::Key_Return);
            });
            ASSERT_NO_FATAL_FAILURE(K::accessKey(locations->jItemDescList1->cmdAdd->text()));
            WAIT_FOR_TRUE(added);
            pageHolds();
            EXPECT_EQ(locations->fraDescription->title(), typed);
            K::key(Qt::Key_Escape);
        });
        w->mnuCompanySetup->trigger();
        WAIT_FOR_TRUE(done);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CompanySetupPages, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.name);
                         });
