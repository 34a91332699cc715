// Opens every window of the programs in English and in each translated
// language and compares them control by control: every text a user can see
// must be a row of the language database with a translation in that
// language, and the translated window must show exactly that translation.
#include "shell/help/frmAbout.h"
#include "testsupport/fakeTextsServices.h"
#include "shell/startup/frmAddL10DB.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/help/frmHelpViewer.h"
#include "shell/startup/frmLaunchProcess.h"
#include "shell/startup/frmLogin.h"
#include "visitor/windows/frmAdminAccGroupList.h"
#include "visitor/windows/frmAdminAccGroupSetup.h"
#include "visitor/windows/frmAdminAccUserList.h"
#include "visitor/windows/frmAdminAccUserSetup.h"
#include "visitor/windows/frmAuthorizationSetupInvitation.h"
#include "visitor/windows/jAdminAccFGSelector.h"
#include "visitor/windows/jDaysSelector.h"
#include "dialogs/find/frmZDOFindCriteria.h"
#include "dialogs/preferences/frmOptions.h"
#include "dialogs/thermal/frmEPL2.h"
#include "dialogs/thermal/frmMagStripe.h"
#include "dialogs/thermal/frmZPL2.h"
#include "print/stripe/clsMagStripe.h"
#include "app/frmPlaceholderMain.h"
#include "desk/frmCardholderGroup.h"
#include "desk/frmCompanySetup.h"
#include "desk/frmHalvern.h"
#include "desk/frmLocalSettings.h"
#include "desk/frmHalvernWizard.h"
#include "dialogs/preferences/frmQLConfiguration.h"
#include "print/dialogs/frmPrintProgress.h"
#include "shell/startup/frmSelectInterface.h"
#include "shell/startup/frmSelectLanguage.h"
#include "shell/update/frmSoftwareUpdate.h"
#include "shell/startup/frmSplashScreen.h"
#include "shell/help/frmTooltip.h"
#include "shell/startup/frmVerifyPassword.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/languageSeedRows.h"
#include "texts/modL10.h"
#include "texts/modLanguageDatabase.h"
#include "texts/modTextsHost.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace {

struct Shown {
    QString where; // the control's place in its window and what of it shows the text
    QString text;
};

bool isDnt(const QObject* o) { return o->property(modL10::kTagProperty).toString() == modL10::kTagDoNotTranslate; }

// Controls whose inner widgets belong to them, not to the window (the same
// kinds the localisation walk does not enter).
bool isClosed(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTabBar*>(w) ||
        qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
        qobject_cast<const QCalendarWidget*>(w);
}

class Collector {
public:
    std::vector<Shown> shown;

    void window(QWidget* form)
    {
        if (!isDnt(form))
            add(QStringLiteral("title"), form->windowTitle());
        actions(QStringLiteral("window"), form->actions());
        children(form, QStringLiteral("/"));
    }

private:
    void add(const QString& where, const QString& text) { shown.push_back({where, text}); }

    void actions(const QString& where, const QList<QAction*>& list)
    {
        for (int i = 0; i < list.size(); ++i) {
            QAction* a = list[i];
            if (!a || a->isSeparator() || isDnt(a))
                continue;
            add(where + QStringLiteral(" action ") + QString::number(i), a->text());
            if (QMenu* m = a->menu())
                actions(where + QStringLiteral(" menu ") + QString::number(i), m->actions());
        }
    }

    void children(QWidget* parent, const QString& path)
    {
        if (isClosed(parent))
            return;
        const auto kids = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < kids.size(); ++i) {
            QWidget* w = kids[i];
            const QString at = path + (w->objectName().isEmpty() ? QString::number(i) : w->objectName()) + QLatin1Char('/');
            if (!isDnt(w))
                control(w, at);
            children(w, at);
        }
    }

    void control(QWidget* w, const QString& at)
    {
        if (!w->toolTip().isEmpty())
            add(at + QStringLiteral(" tip"), w->toolTip());
        if (auto* b = qobject_cast<QToolButton*>(w); b && b->defaultAction())
            return;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(at, b->text());
        else if (auto* l = qobject_cast<QLabel*>(w))
            add(at, l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))
                        ? QTextDocumentFragment::fromHtml(l->text()).toPlainText()
                        : l->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add(at, g->title());
        else if (auto* d = qobject_cast<QDockWidget*>(w))
            add(at, d->windowTitle());
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                add(at + QStringLiteral(" item ") + QString::number(i), c->itemText(i));
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < l->count(); ++i)
                add(at + QStringLiteral(" item ") + QString::number(i), l->item(i)->text());
        } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                add(at + QStringLiteral(" tab ") + QString::number(i), t->tabText(i));
        } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
            if (!t->isHeaderHidden())
                for (int i = 0; i < t->headerItem()->columnCount(); ++i)
                    add(at + QStringLiteral(" heading ") + QString::number(i), t->headerItem()->text(i));
        } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
            for (int i = 0; i < t->columnCount(); ++i)
                if (t->horizontalHeaderItem(i))
                    add(at + QStringLiteral(" heading ") + QString::number(i), t->horizontalHeaderItem(i)->text());
        } else if (auto* m = qobject_cast<QMenuBar*>(w)) {
            actions(at, m->actions());
        } else if (auto* t = qobject_cast<QToolBar*>(w)) {
            actions(at, t->actions());
        }
    }
};

// A text with no letter in it (numbers, punctuation) needs no row.
bool needsRow(const QString& text)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return text.contains(letter);
}

struct Translations {
    QHash<QString, std::array<QString, 5>> byKey;
    Translations()
    {
        for (const auto& row : languageSeed::kRows) {
            std::array<QString, 5> t;
            for (int i = 0; i < 5; ++i)
                t[i] = modL10::decodeLineBreaks(QString::fromUtf16(row.texts[i]));
            byKey.insert(t[0], t);
        }
    }
};

struct WindowCase {
    const char* name;
    std::function<QWidget*()> open;
};

class WindowLanguages : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        testfakes::installTextsFakes();
        testfakes::session().ready = true;
        ASSERT_TRUE(modLanguageDatabase::createLanguageDatabase(modLanguageDatabase::getLanguageDatabasePath()));
    }
    void TearDown() override
    {
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
        testfakes::installTextsFakes();
        FreshAppData::TearDown();
    }

    std::vector<Shown> open(const WindowCase& c, int32_t language)
    {
        modL10::clearStrings();
        modL10::openLanguageDatabaseAt(modLanguageDatabase::getLanguageDatabasePath(), language);
        std::unique_ptr<QWidget> w(c.open());
        w->show();
        QApplication::processEvents();
        Collector collect;
        collect.window(w.get());
        w->hide();
        return collect.shown;
    }
};

const std::vector<WindowCase>& windows()
{
    static const std::vector<WindowCase> list = {
        {"frmAbout", [] { return new frmAbout; }},
        {"frmAddL10DB", [] { return new frmAddL10DB; }},
        {"frmCommonDialog", [] { return new frmCommonDialog(nullptr, true); }},
        {"frmHelpViewer", [] { return new frmHelpViewer(QString()); }},
        {"frmLaunchProcess", [] { return new frmLaunchProcess; }},
        {"frmLogin", [] { return new frmLogin; }},
        {"frmAdminAccUserList", [] { return new frmAdminAccUserList; }},
        {"frmAdminAccUserSetup", [] { return new frmAdminAccUserSetup; }},
        {"frmAdminAccGroupList", [] { return new frmAdminAccGroupList; }},
        {"frmAdminAccGroupSetup", [] { return new frmAdminAccGroupSetup; }},
        {"frmAuthorizationSetupInvitation", [] { return new frmAuthorizationSetupInvitation; }},
        {"jDaysSelector", [] {
             auto* f = new jDaysSelector;
             f->writeValuesToUI(0, {});
             return f;
         }},
        {"jAdminAccFGSelector", [] {
             auto* f = new jAdminAccFGSelector;
             f->writeValuesToUI(jAdminAccFGSelector::AllGroups, {});
             return f;
         }},
        {"frmOptions", [] { return new frmOptions; }},
        {"frmEPL2", [] {
             auto* f = new frmEPL2;
             std::shared_ptr<clsEPL2> s;
             f->setObject(s);
             return f;
         }},
        {"frmZPL2", [] {
             auto* f = new frmZPL2;
             std::shared_ptr<clsZPL2> s;
             f->setObject(s);
             return f;
         }},
        {"frmMagStripe", [] {
             auto* f = new frmMagStripe;
             std::shared_ptr<clsMagStripe> s;
             f->setOriginalObject(s);
             return f;
         }},
        {"frmHalvern", [] { return new frmHalvern; }},
        {"frmCompanySetup", [] { return new frmCompanySetup; }},
        {"frmCardholderGroup", [] { return new frmCardholderGroup; }},
        {"frmLocalSettings", [] { return new frmLocalSettings; }},
        {"frmHalvernWizard", [] {
             auto* f = new frmHalvernWizard;
             f->initializeDialog(nullptr);
             return f;
         }},
        {"frmMain", [] { return new frmPlaceholderMain(QStringLiteral("frmMain"), QStringLiteral("Tessary")); }},
        {"frmPrintProgress", [] { return new frmPrintProgress; }},
        {"frmQLConfiguration", [] { return new frmQLConfiguration; }},
        {"frmSelectInterface", [] { return new frmSelectInterface; }},
        {"frmSelectLanguage", [] { return new frmSelectLanguage; }},
        {"frmSoftwareUpdate", [] { return new frmSoftwareUpdate(QString(), QStringLiteral("3.1.0"), 100); }},
        {"frmSplashScreen", [] { return new frmSplashScreen; }},
        {"frmTooltip", [] { return new frmTooltip(QStringLiteral("/nonexistent/tips.txt"), nullptr); }},
        {"frmVerifyPassword", [] { return new frmVerifyPassword; }},
        {"frmZDOFindCriteria", [] { return new frmZDOFindCriteria; }},
    };
    return list;
}

TEST_F(WindowLanguages, EveryShownTextIsARowAndShowsItsTranslationInEveryLanguage)
{
    static const Translations rows;
    QStringList missing;
    QStringList untranslated;
    QStringList wrong;
    for (const WindowCase& c : windows()) {
        const QString window = QString::fromLatin1(c.name);
        const std::vector<Shown> english = open(c, 0);
        for (int32_t language = 1; language <= 4; ++language) {
            const QString name = modL10::getLanguageNameForCode(language);
            const std::vector<Shown> shown = open(c, language);
            if (shown.size() != english.size()) {
                wrong << window + QStringLiteral(" shows other controls in ") + name;
                continue;
            }
            for (size_t i = 0; i < english.size(); ++i) {
                const Shown& e = english[i];
                if (!needsRow(e.text))
                    continue;
                const QString where = window + QStringLiteral(" ") + e.where + QStringLiteral(": \"") + e.text + '"';
                const auto row = rows.byKey.constFind(e.text);
                if (row == rows.byKey.constEnd()) {
                    if (!missing.contains(where))
                        missing << where;
                    continue;
                }
                const QString& expected = (*row)[static_cast<size_t>(language)];
                if (expected.isEmpty())
                    untranslated << where + QStringLiteral(" in ") + name;
                else if (shown[i].where != e.where || shown[i].text != expected)
                    wrong << where + QStringLiteral(" shows \"") + shown[i].text + QStringLiteral("\" in ") + name;
            }
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "Texts without a row:\n" << missing.join('\n').toStdString();
    EXPECT_TRUE(untranslated.isEmpty()) << "Rows without a translation:\n" << untranslated.join('\n').toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << "Texts not translated:\n" << wrong.join('\n').toStdString();
}

} // namespace
