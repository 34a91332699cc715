// The visitor desk walked by a new receptionist by keyboard alone, in each
// of its languages: the login, Company Setup (a location and a laptop), a
// visitor checked in and out, the laptop lent and taken back, an alert set
// up for the group and met at the next check-in, the logs and User
// Accounts. Every window met is looked at as that user sees it: each
// caption in the language and whole, no access key held twice, each label's
// and check box's key reaching its control, and Tab reaching every control
// and coming back; each box shown speaks the language.
#include "core/helpers/modLocale.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/keyboardDriving.h"
#include "app/tests/nameCard.h"
#include "app/tests/shownTexts.h"
#include "app/tests/programRun.h"
#include "testsupport/withoutFileRights.h"
#include "print/printers/clsPrinter.h"
#include "print/tests/cupsTestSupport.h"
#include "testsupport/pdfPages.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/startup/frmSelectLanguage.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "texts/clsQtMessageBox.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGDBKeys.h"
#include "texts/modPrintTextsKeys.h"
#include "visitor/accounts/clsStoreLoginAccounts.h"
#include "windows/desk/jCompanyForm.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/controls/modDeferredIcons.h"
#include "visitor/mail/jSmtpMail.h"
#include "visitor/mail/tests/tempSmtpServer.h"
#include "widgets/controls/jElidedLabel.h"
#include "widgets/lists/jItemDescList.h"
#include "windows/accounts/frmAdminAccGroupList.h"
#include "windows/accounts/frmAdminAccGroupSetup.h"
#include "windows/accounts/jAdminAccFGList.h"
#include "windows/accounts/jAdminAccRoles.h"
#include "windows/accounts/jAdminAccRolesTable.h"
#include "windows/accounts/frmAdminAccUserList.h"
#include "windows/accounts/frmAdminAccUserSetup.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"
#include "windows/admin/frmAdminAccChangePassword.h"
#include "windows/admin/frmAdminResLocation.h"
#include "windows/admin/jAdminResCardSourceList.h"
#include "windows/admin/jAdminResLocationList.h"
#include "windows/desk/frmCardholderGroup.h"
#include "windows/desk/frmCompanyLocalSettings.h"
#include "windows/desk/frmCompanySetup.h"
#include "windows/desk/frmWatchListResults.h"
#include "windows/desk/jWatchListSettings.h"
#include "records/editor/jDBNavigator.h"
#include "windows/equipment/frmAdminPrdEquipmentLabels.h"
#include "windows/equipment/frmAdminResEquipment.h"
#include "windows/equipment/jEquipmentManager.h"
#include "windows/equipment/jAdminResEquipmentList.h"
#include "records/source/dOZSession.h"
#include "records/source/frmDBSource.h"
#include "records/forms/frmZDORecordViewCustomization.h"
#include "windows/logs/frmAdminLogDefinition.h"
#include "windows/print/frmPrint.h"
#include "windows/print/frmPrintOptions.h"
#include "windows/operator/frmHistory.h"
#include "windows/logs/frmAdminLogView.h"
#include "windows/logs/jAdminLogDefinitionList.h"
#include "windows/logs/jLogView.h"
#include "windows/logs/clsLogReportModel.h"
#include "visitor/logs/modLogDefinitions.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "print/printers/clsPrinterSettings.h"
#include "windows/report/frmReportPrint.h"
#include "windows/rules/frmAdminResAccessRule.h"
#include "windows/rules/frmAdminResAccessRuleList.h"
#include "windows/rules/jAdminResAccessRuleList.h"
#include "windows/rules/frmAdminResAlert.h"
#include "windows/rules/frmAdminResAlertList.h"
#include "windows/rules/jAdminResAlertList.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QAbstractSpinBox>
#include <QJsonObject>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QMessageBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <map>

namespace {

struct Language {
    int32_t code;
    const char* name;
};

const Language kLanguages[] = {{0, "English"}, {1, "French"}, {2, "Spanish"}, {3, "Dutch"}, {4, "Hindi"}};

using K = KeyboardDriving;

QString nameOf(const QObject* o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// What stands for a control in the Tab round: one stop for a group of
// option buttons, one for a list whatever cell has the focus.
const QWidget* stopOf(const QWidget* w)
{
    if (auto* option = qobject_cast<const QRadioButton*>(w); option && option->autoExclusive())
        return option->parentWidget();
    for (const QWidget* up = w->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QComboBox*>(up) ||
            qobject_cast<const QAbstractSpinBox*>(up))
            return up;
    return w;
}

// The controls of the window as it shows now that a user must reach by Tab.
QSet<const QWidget*> controlsToReach(QWidget* window)
{
    QSet<const QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->size().isEmpty() && stopOf(w) == w)
            out << w;
    for (QRadioButton* r : window->findChildren<QRadioButton*>())
        if (r->window() == window && r->isVisible() && r->isEnabled() && r->autoExclusive())
            out << r->parentWidget();
    return out;
}

// A box where Tab types is left with Ctrl+Tab, as its user leaves it.
bool typesTabs(const QWidget* w)
{
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->tabChangesFocus() && !t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->tabChangesFocus() && !t->isReadOnly();
    return false;
}

// Tab from the control with the focus round the window: every control the
// window shows must be met before the focus comes back. The focus is put
// back where it was.
QStringList tabFaults(QWidget* window)
{
    QStringList faults;
    const QString where = nameOf(window);
    QWidget* start = QApplication::focusWidget();
    if (!start || start->window() != window) {
        faults << where + QStringLiteral(": no control of the window has the focus");
        return faults;
    }
    QSet<const QWidget*> met;
    QWidget* at = start;
    for (int step = 0; step < 300; ++step) {
        met << stopOf(at);
        QWidget* next = at;
        for (int part = 0; next == at && part < 30; ++part) {
            QTest::keyClick(at, Qt::Key_Tab, typesTabs(at) ? Qt::ControlModifier : Qt::NoModifier);
            next = QApplication::focusWidget();
        }
        if (!next || next->window() != window) {
            faults << where + QStringLiteral(": Tab from ") + nameOf(at) + QStringLiteral(" leaves the window");
            break;
        }
        if (next == at) {
            if (controlsToReach(window).size() > 1)
                faults << where + QStringLiteral(": Tab stays in ") + nameOf(at);
            break;
        }
        if (next == start)
            break;
        at = next;
    }
    for (const QWidget* w : controlsToReach(window))
        if (!met.contains(w))
            faults << where + QStringLiteral(": Tab does not reach ") + nameOf(w);
    start->setFocus(Qt::OtherFocusReason);
    return faults;
}

// A control's key and what pressing it must do.
struct KeyHolder {
    QWidget* control;
    int tab; // the tab of a tab bar, else -1
    QString text;
    const QObject* reaches; // what two holders of one key must not share
};

// The access keys of the window as it shows now: no key held by two
// controls (a menu bar's menus count with them), and each label's key
// moving the focus to its control, each check box's ticking it (pressed
// again, it is left as it was) and each option button's choosing it.
QStringList keyFaults(QWidget* window)
{
    QStringList faults;
    const QString where = nameOf(window);
    QMap<int, QList<KeyHolder>> byKey;
    const auto add = [&](QWidget* control, int tab, const QString& text, const QObject* reaches) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            return;
        QList<KeyHolder>& holders = byKey[key[0].key()];
        for (const KeyHolder& h : holders)
            if (h.reaches == reaches && h.tab == tab)
                return;
        holders << KeyHolder{control, tab, text, reaches};
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->buddy())
                add(l, -1, l->text(), l->buddy());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            add(b, -1, b->text(), b);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            add(g, -1, g->title(), g);
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && t->isTabEnabled(i))
                    add(t, i, t->tabText(i), t);
        }
    }
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuBar())
        for (QAction* a : main->menuBar()->actions())
            if (a->isVisible() && !a->isSeparator())
                add(main->menuBar(), -1, a->text(), a);
    for (auto k = byKey.cbegin(); k != byKey.cend(); ++k)
        if (k->size() > 1) {
            QStringList texts;
            for (const KeyHolder& h : *k)
                texts << QLatin1Char('"') + h.text + QLatin1Char('"');
            faults << where + QStringLiteral(": Alt+") + QKeySequence(k.key()).toString() +
                          QStringLiteral(" is the key of ") + texts.join(QStringLiteral(" and "));
        }
    QWidget* before = QApplication::focusWidget();
    for (auto k = byKey.cbegin(); k != byKey.cend(); ++k) {
        if (k->size() != 1)
            continue;
        const KeyHolder& h = k->front();
        const QString key = QStringLiteral("Alt+") + QKeySequence(k.key()).toString();
        // Each key as a user presses it: the click a key starts (a label's
        // key clicks an option button it names) is over before the next
        // key, or the button, still down, would not take its own key.
        const auto pressKey = [&] {
            QTest::keyClick(K::keysGoTo(), static_cast<Qt::Key>(k.key()), Qt::AltModifier);
            QApplication::processEvents();
            auto* label = qobject_cast<QLabel*>(h.control);
            const QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(label ? label->buddy() : h.control);
            (void)QTest::qWaitFor([button] { return !button || !button->isDown(); }, kWaitForDefaultMs);
        };
        // A label naming a command button clicks it: that key is the
        // walk's to press where it means to.
        if (auto* l = qobject_cast<QLabel*>(h.control);
            l && l->buddy()->isEnabled() && !qobject_cast<QPushButton*>(l->buddy()) &&
            !qobject_cast<QToolButton*>(l->buddy())) {
            pressKey();
            QWidget* focus = QApplication::focusWidget();
            QWidget* buddy = l->buddy();
            if (!focus || (focus != buddy && !buddy->isAncestorOf(focus) && buddy->focusProxy() != focus))
                faults << where + QStringLiteral(": ") + key + QStringLiteral(" of \"") + l->text() +
                              QStringLiteral("\" puts the focus on ") + (focus ? nameOf(focus) : QStringLiteral("nothing")) +
                              QStringLiteral(", not ") + nameOf(buddy);
        } else if (auto* c = qobject_cast<QCheckBox*>(h.control); c && c->isEnabled()) {
            // The key clicks the box a moment later, as a user sees it pressed.
            const bool was = c->isChecked();
            pressKey();
            const bool ticked = QTest::qWaitFor([&] { return c->isChecked() != was; }, kWaitForDefaultMs) &&
                QApplication::focusWidget() == c;
            if (ticked) {
                pressKey();
                (void)QTest::qWaitFor([&] { return c->isChecked() == was; }, kWaitForDefaultMs);
            }
            if (!ticked || c->isChecked() != was)
                faults << where + QStringLiteral(": ") + key + QStringLiteral(" does not tick \"") + c->text() +
                              QStringLiteral("\" and untick it again");
        } else if (auto* r = qobject_cast<QRadioButton*>(h.control); r && r->isEnabled() && r->isChecked()) {
            pressKey();
            if (!r->isChecked() || QApplication::focusWidget() != r)
                faults << where + QStringLiteral(": ") + key + QStringLiteral(" does not reach \"") + r->text() +
                              QLatin1Char('"');
        }
    }
    if (before)
        before->setFocus(Qt::OtherFocusReason);
    return faults;
}

// Buttons, check boxes and option buttons narrower than their captions (a
// push button's own smallest width, wider than a short caption, aside; a
// flat one is drawn as its text alone).
QStringList cutButtons(QWidget* window)
{
    QStringList faults;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->window() != window || !b->isVisible() || b->text().isEmpty())
            continue;
        int needed = 0;
        if (auto* p = qobject_cast<QPushButton*>(b))
            needed = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) +
                (p->isFlat() ? 0 : 6);
        else if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            needed = b->sizeHint().width();
        if (needed > b->width() + 1)
            faults << nameOf(window) + QStringLiteral(": \"") + b->text() + QStringLiteral("\" is cut off (") +
                          QString::number(b->width()) + QStringLiteral(" of ") + QString::number(needed) +
                          QStringLiteral(" pixels)");
    }
    return faults;
}

// A dialog answers Enter with its default button and Escape with Cancel
// (or Close): the default is the button the window shows framed.
QStringList buttonFaults(QDialog* dialog, QPushButton* wanted)
{
    QStringList faults;
    // A button with the focus takes Enter itself, as every dialog's do.
    if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget()); focused && focused->window() == dialog)
        return faults;
    QPushButton* framed = nullptr;
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->window() == dialog && b->isVisible() && b->isDefault())
            framed = b;
    if (framed != wanted)
        faults << nameOf(dialog) + QStringLiteral(": Enter presses ") +
                      (framed ? nameOf(framed) : QStringLiteral("no button")) + QStringLiteral(", not ") +
                      (wanted ? nameOf(wanted) : QStringLiteral("none"));
    return faults;
}

// A print queue of a PDF printer, on a scheduler of the test's own, that
// hands its jobs to a socket.
struct ReportQueue {
    explicit ReportQueue(const QString& queue, const QString& folder) : name(queue), m_folder(folder)
    {
        if (scheduler.skipReason().empty())
            failure = scheduler.addPpdQueue(name, socket.uri(), printTest::letterAndA4Ppd(name));
    }
    // The text of the first job the socket was handed, once it has it
    // whole, as poppler reads it, its blanks made single; empty without it.
    QString firstJobText()
    {
        EXPECT_TRUE(socket.waitForJobs(1)) << scheduler.log().right(2000).toStdString();
        if (socket.jobs().isEmpty())
            return QString();
        QFile file(m_folder + QStringLiteral("/job.pdf"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(socket.jobs().front());
        file.close();
        return pdfPageTexts(file.fileName()).join(u' ').simplified();
    }

    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    QString name;
    // What lpadmin said when the queue could not be added.
    QString failure;

private:
    QString m_folder;
};

class DeskInLanguage : public HalvernProgram, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        HalvernProgram::SetUp();
        // The desk is drawn in the program's own style, which it puts in
        // place before its first window.
        modDeferredIcons::installStyle();
        headlessProgram::chooseLanguage(modMainHalvern::registerProgram, code());
        modFirstUseDialogs::setWanted(false);
    }
    void TearDown() override
    {
        HalvernProgram::TearDown();
        modFirstUseDialogs::setWanted(true);
    }

    int32_t code() const { return GetParam().code; }
    QString tr(const char* english) const { return inLanguage(QString::fromUtf8(english), code()); }

    // Everything wrong with the window as the user sees it now.
    void look(QWidget* window)
    {
        // The window as it shows once its layouts have taken what changed:
        // a frame nested in another lays out a turn of the event loop after
        // its parent (a caption turned bold widens its button a turn late).
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
        QStringList faults = textFaults(window, code());
        faults << cutButtons(window) << keyFaults(window) << tabFaults(window);
        EXPECT_TRUE(faults.isEmpty()) << GetParam().name << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
    }
    void lookAtDialog(QDialog* dialog, QPushButton* enter)
    {
        look(dialog);
        const QStringList faults = buttonFaults(dialog, enter);
        EXPECT_TRUE(faults.isEmpty()) << GetParam().name << ": " << faults.join(QLatin1Char('\n')).toStdString();
    }

    // The boxes shown since the last look, title and text, for a failure
    // that finds more or fewer of them than one.
    std::string boxesShown() const
    {
        std::string boxes;
        for (const auto& box : shown())
            boxes += "\n  \"" + box.title.toStdString() + "\": " + box.text.toStdString();
        return boxes.empty() ? std::string(" none") : boxes;
    }

    // The boxes shown since the last look speak the user's language.
    void expectBoxesInLanguage()
    {
        for (const auto& box : shown())
            for (const QString& text : {box.text, box.title})
                for (const QString& line : text.split(QLatin1Char('\n')))
                    EXPECT_TRUE(code() == 0 || inLanguage(line, code()) == line)
                        << GetParam().name << ": a box says \"" << line.toStdString() << "\" in English";
        modMessageBox::recorder().clear();
    }

    // The Lobby desk over Ada (card 1), showing and taking the keys; the
    // administrator's password is "front desk".
    frmHalvern* lobbyDesk()
    {
        frmHalvern* w = start();
        if (!w)
            return nullptr;
        setUpLobbyDesk(w,
                       {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                        QStringLiteral("INSERT INTO Visitors VALUES ('1', 'Ada')")},
                       true);
        runSql(modFilePathsCommon::getAdminDBPath(),
               {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
               {{modPasswordHash::hashPassword(QStringLiteral("front desk"))}});
        w->show();
        K::activate(w);
        return w;
    }

    // Ada checked in at the Lobby desk (at the time the clock gives, when
    // one is given), and the Logs tab showing a log of everything with her
    // entry in it.
    void showCheckInLogged(jLogView*& view, std::function<QDateTime()> clock = {})
    {
        frmHalvern* w = lobbyDesk();
        ASSERT_TRUE(w);
        if (clock)
            w->setClock(clock);
        scan(w, QStringLiteral("1"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        ASSERT_EQ(sqlite3(modFilePathsCommon::getAdminDBPath(), QStringLiteral("SELECT COUNT(*) FROM logPerson")), "1");
        clsAdminLogDefinition everything;
        everything.setName(QStringLiteral("Everything"));
        everything.getDateChoice().setDateOption(clsAdminLogChoiceDate::All);
        QString error;
        ASSERT_TRUE(modLogDefinitions::addLogDefinition(0, everything, &error)) << error.toStdString();
        ASSERT_NO_FATAL_FAILURE(command(w->mnuView, w->findChild<QAction*>(QStringLiteral("mnuViewPersonLogs"))));
        view = w->jLogViewPerson;
        ASSERT_TRUE(view);
        view->jAdminLogDefinitionList1->lsvLogs->setCurrentRow(view->jAdminLogDefinitionList1->lsvLogs->count() - 1);
        QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
        ASSERT_GT(view->reportModel()->rowCount(), 0);
    }

    // Export: the button's key, the file's name typed, Enter.
    static void exportByKeys(jLogView* view, const QString& path)
    {
        bool named = false;
        K::byKeys<frmCommonDialog>(named, [&](frmCommonDialog* files) {
            files->fileNameBox()->selectAll();
            QTest::keyClicks(files->fileNameBox(), path);
            K::key(Qt::Key_Return);
        });
        view->cmdExport->setFocus();
        K::accessKey(view->cmdExport->text());
        WAIT_FOR_TRUE(named);
    }

    // The next Print Report dialog prints on the queue by keys: Setup by its
    // key, the queue chosen in the printer list (reached by its label's key)
    // with the arrow keys, Enter; then Tab to Print and Enter.
    void printReportOnQueueByKeys(bool& printed, const QString& queue)
    {
        K::byKeys<frmReportPrint>(printed, [this, queue](frmReportPrint* d) {
            bool chosen = false;
            K::byKeys<frmPrintOptions>(chosen, [queue](frmPrintOptions* options) {
                auto* names = options->findChild<QComboBox*>(QStringLiteral("cboPrinterNames"));
                ASSERT_TRUE(names);
                K::accessKey(options->findChild<QLabel*>(QStringLiteral("lblPrinterNames"))->text());
                ASSERT_EQ(QApplication::focusWidget(), names) << K::focusName();
                const int index = names->findText(queue);
                ASSERT_GE(index, 0) << queue.toStdString() << " is not offered";
                for (int i = 0; i < names->count() && names->currentIndex() != index; ++i)
                    K::key(names->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
                ASSERT_EQ(names->currentIndex(), index);
                K::key(Qt::Key_Return);
            });
            K::accessKey(d->cmdPrintSetup->text());
            WAIT_FOR_TRUE(chosen);
            K::activate(d);
            ASSERT_EQ(d->printerSettings()->getPrinterName(), queue);
            K::tabTo(d->cmdPrint);
            K::key(Qt::Key_Return);
            expectBoxesInLanguage();
        });
    }

    // Ada checked in at the Lobby desk at 21:05:09 on 2 January 2027 and
    // shown again, her History a Ctrl+H away.
    void adaCheckedInAtNine(frmHalvern*& w)
    {
        w = lobbyDesk();
        ASSERT_TRUE(w);
        w->setClock(&atNine);
        scan(w, QStringLiteral("1"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        ASSERT_EQ(sqlite3(modFilePathsCommon::getAdminDBPath(), QStringLiteral("SELECT COUNT(*) FROM logPerson")), "1");
        scan(w, QStringLiteral("1"));
        ASSERT_TRUE(w->mnuPersonHistory->isEnabled());
        K::activate(w);
    }

    // Export in the History: its key, the file's name typed, Enter.
    void exportHistoryByKeys(frmHistory* h, const QString& path)
    {
        bool named = false;
        K::byKeys<frmCommonDialog>(named, [&](frmCommonDialog* files) {
            ASSERT_EQ(QApplication::focusWidget(), files->fileNameBox()) << K::focusName();
            files->fileNameBox()->selectAll();
            QTest::keyClicks(files->fileNameBox(), path);
            K::key(Qt::Key_Return);
        });
        ASSERT_NO_FATAL_FAILURE(press(h->cmdSave));
        WAIT_FOR_TRUE(named);
    }

    // A folder the user may read but not write to.
    QString lockedFolder()
    {
        const QString folder = appData() + QStringLiteral("/locked");
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        modMessageBox::recorder().clear();
        return folder;
    }

    // The one box shown says in the language that the file at path, in the
    // locked folder, could not be saved, under its title in the language;
    // the folder is left empty.
    void expectSavingRefused(const QString& folder, const QString& path)
    {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
        ASSERT_EQ(shown().size(), 1u) << boxesShown();
        QString told = tr("Cannot save {%s}: Access is denied.\r\n\r\nVerify that the disk is not full or write-protected\r\n"
                          "and that the file is not currently in use.");
        told.replace(told.indexOf(QStringLiteral("{%s}")), 4, path);
        EXPECT_EQ(shown()[0].text.toStdString(), told.toStdString());
        EXPECT_EQ(shown()[0].title.toStdString(), tr("Error Saving File").toStdString());
        expectBoxesInLanguage();
    }

    // 2 January 2027 at 21:05:09 as the language writes a date and time:
    // the short date and the long time, seconds and all. English takes the
    // machine's own forms, which only say the time is there whole.
    static constexpr const char* kLongForms[] = {nullptr, "02/01/2027 21:05:09", "2/1/2027 21:05:09",
                                                 "02-01-2027 21:05:09", "2/1/2027 9:05:09 pm"};
    static QDateTime atNine() { return QDateTime(QDate(2027, 1, 2), QTime(21, 5, 9)); }
    void expectTheLongForm(const QString& text, const char* what) const
    {
        if (const char* form = kLongForms[code()])
            EXPECT_TRUE(text.contains(QString::fromUtf8(form)))
                << what << " lacks \"" << form << "\": " << text.toStdString();
        else
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b(21|9):05:09\\b"))))
                << what << " lacks the time with its seconds: " << text.toStdString();
    }

    // The visitors get first and last names and a date of birth, the group
    // is keyed by the names, and the desk shows its Records tab.
    void nameTheVisitors(frmHalvern* w)
    {
        runSql(appData() + QStringLiteral("/visitors.db"),
               {QStringLiteral("ALTER TABLE Visitors ADD COLUMN First TEXT"),
                QStringLiteral("ALTER TABLE Visitors ADD COLUMN Last TEXT"),
                QStringLiteral("ALTER TABLE Visitors ADD COLUMN Born DATE")});
        clsPGKeyFields keys;
        keys.setKeyField(clsPGKeyFields::ID, QStringLiteral("CardID"));
        keys.setKeyField(clsPGKeyFields::FirstName, QStringLiteral("First"));
        keys.setKeyField(clsPGKeyFields::LastName, QStringLiteral("Last"));
        runSql(modFilePathsCommon::getAdminDBPath(), {QStringLiteral("UPDATE resCardSource SET Contents = ? WHERE ID = 3")},
               {{clsCardholderGroupBinding::writeKeyFields(keys).toUtf8()}});
        w->reloadUI();
        K::activate(w);
        ASSERT_NO_FATAL_FAILURE(command(w->mnuView, w->findChild<QAction*>(QStringLiteral("mnuViewPersonRecords"))));
        ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    }

    // A record added on the Records tab by keys (Ctrl+N), each column's
    // entry reached by Tab and typed into.
    static void typeNewRecord(frmHalvern* w, std::initializer_list<std::pair<const char*, const char*>> typed)
    {
        K::key(Qt::Key_N, Qt::ControlModifier);
        WAIT_FOR_TRUE(w->edtRecords->getRecordAction() == jDBEditor::ActionAdd);
        for (const auto& [column, text] : typed) {
            QLineEdit* entry = w->edtRecords->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column));
            ASSERT_TRUE(entry) << column;
            K::tabTo(entry);
            QTest::keyClicks(entry, QString::fromLatin1(text));
        }
    }

    // The group's badge (card source 3) becomes a name card over the
    // Visitors file, with its table picked or not; the desk reads it again.
    void storeNameBadge(frmHalvern* w, bool tablePicked)
    {
        clsDocument badge;
        ASSERT_TRUE(badge.getZDOSession()->readObject(
            modCardholderFiles::sessionBlock(appData() + QStringLiteral("/visitors.db"), QStringLiteral("Visitors"))));
        if (tablePicked)
            badge.getZDOSession()->getCommand()->setLinkedTable(QStringLiteral("Visitors"));
        designNameCard(badge);
        QString why;
        const QByteArray bytes = clsCardholderGroupBinding::writeBadgeDocument(badge, why);
        ASSERT_FALSE(bytes.isEmpty()) << why.toStdString();
        runSql(modFilePathsCommon::getAdminDBPath(), {QStringLiteral("UPDATE resCardSource SET Document = ? WHERE ID = 3")},
               {{bytes}});
        w->reloadUI();
    }

    // The PDF printer chosen in the print dialog's list, reached by its
    // label's key, with the arrow keys.
    static void choosePdfPrinter(QDialog* d, QComboBox* cboPrinter)
    {
        K::accessKey(d->findChild<QLabel*>(QStringLiteral("lblPrinter"))->text());
        ASSERT_EQ(QApplication::focusWidget(), cboPrinter) << K::focusName();
        const int index = cboPrinter->findText(clsPrinter::pdfPrinterName());
        ASSERT_GE(index, 0);
        for (int i = 0; i < cboPrinter->count() && cboPrinter->currentIndex() != index; ++i)
            K::key(cboPrinter->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(cboPrinter->currentIndex(), index);
    }

    // A menu's command by keys: Alt and the menu's key, then the item's.
    static void command(QMenu* menu, QAction* item)
    {
        const QKeySequence title = QKeySequence::mnemonic(menu->title());
        ASSERT_FALSE(title.isEmpty()) << menu->title().toStdString() << " has no access key";
        K::key(title[0].key(), Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), menu) << menu->title().toStdString() << " did not open";
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        ASSERT_FALSE(key.isEmpty()) << item->text().toStdString() << " has no access key";
        K::key(key[0].key());
        QApplication::processEvents();
        // The window is active again once its menu has closed (the test's
        // platform leaves that to the window manager there is not).
        if (!QApplication::activeModalWidget())
            K::activate(menu->parentWidget()->window());
    }

    // A button by its access key, once it has been clicked (a moment after
    // the key, and after the window it opens has closed).
    static void press(QAbstractButton* button)
    {
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << nameOf(button).toStdString();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        const QPointer<QAbstractButton> alive(button);
        K::accessKey(button->text());
        WAIT_FOR_TRUE(!alive || clicked.count() > 0);
    }

    // A dialog opened from the desk's menu by keys, driven by keys until
    // they close it; the boxes it showed speak the language.
    template <class Dialog>
    void fromMenu(QMenu* menu, QAction* item, std::function<void(Dialog*)> keys)
    {
        bool done = false;
        K::byKeys<Dialog>(done, keys);
        ASSERT_NO_FATAL_FAILURE(command(menu, item));
        WAIT_FOR_TRUE(done);
        expectBoxesInLanguage();
        K::activate(menu->parentWidget()->window());
    }

    // A list dialog opened with the button's key, looked at (Enter must be
    // its Close) and closed with Escape.
    template <class Dialog>
    void closedByEscape(QAbstractButton* opener)
    {
        bool done = false;
        K::byKeys<Dialog>(done, [&](Dialog* d) {
            lookAtDialog(d, d->cmdClose);
            K::key(Qt::Key_Escape);
        });
        press(opener);
        WAIT_FOR_TRUE(done);
        expectBoxesInLanguage();
        K::activate(opener->window());
    }

    // A dialog opened with the button's key and filled in by keys: looked
    // at first (Enter must be its OK), closed with Enter (or the answer
    // given); the window under it takes the keys again.
    template <class Dialog>
    void fillIn(QAbstractButton* opener, std::function<void(Dialog*)> keys, Qt::Key answer = Qt::Key_Return)
    {
        bool done = false;
        K::byKeys<Dialog>(done, [&](Dialog* d) {
            lookAtDialog(d, d->cmdOK);
            keys(d);
            K::key(answer);
            expectBoxesInLanguage();
        });
        press(opener);
        WAIT_FOR_TRUE(done);
        K::activate(opener->window());
    }

    // Each page of a dialog's category list, reached with the arrow keys,
    // looked at.
    void walkCategories(QDialog* dialog, QListWidget* categories)
    {
        for (int row = 0; row < categories->count(); ++row) {
            categories->setFocus(Qt::TabFocusReason);
            QTest::keyClick(categories, Qt::Key_Home);
            for (int i = 0; i < row; ++i)
                QTest::keyClick(categories, Qt::Key_Down);
            SCOPED_TRACE(categories->currentItem()->text().toStdString());
            look(dialog);
        }
    }

    // File > Log Out, then the login dialog filled in by keys and Enter; a
    // refused password, typed first, is answered in the user's language
    // and leaves the dialog open on the name typed.
    void logInByKeys(frmHalvern* w, const QString& user, const QString& password, const QString& refused = {})
    {
        bool loggedIn = false;
        K::byKeys<frmLogin>(loggedIn, [&](frmLogin* d) {
            lookAtDialog(d, d->cmdOK);
            if (QApplication::focusWidget() != d->txtUserName)
                K::tabTo(d->txtUserName);
            d->txtUserName->selectAll();
            QTest::keyClicks(d->txtUserName, user);
            for (const QString& typed : {refused, password}) {
                if (typed.isEmpty())
                    continue;
                if (QApplication::focusWidget() != d->txtPassword)
                    K::tabTo(d->txtPassword);
                d->txtPassword->selectAll();
                QTest::keyClicks(d->txtPassword, typed);
                K::key(Qt::Key_Return);
                if (typed == password)
                    break;
                ASSERT_TRUE(d->isVisible()) << "a refused password logs in";
                ASSERT_EQ(shown().size(), 1u) << "boxes for one Return:" << boxesShown();
                expectBoxesInLanguage();
                EXPECT_EQ(d->txtUserName->text(), user);
                K::activate(d);
            }
        });
        ASSERT_NO_FATAL_FAILURE(command(w->mnuFile, w->mnuLogOut));
        WAIT_FOR_TRUE(loggedIn);
        expectBoxesInLanguage();
        K::activate(w);
    }

    // Down the list to the row whose text is the shipped text in the language.
    void toRow(QListWidget* list, const char* english)
    {
        const QString text = tr(english);
        list->setFocus(Qt::TabFocusReason);
        if (list->currentRow() < 0)
            QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < list->count() && list->currentItem() && list->currentItem()->text() != text; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_TRUE(list->currentItem()) << english;
        ASSERT_EQ(list->currentItem()->text(), text);
    }
};

// The login: the keys of its two boxes, a wrong password refused in the
// language with the user's typing left in place, then Enter logs in; User
// Accounts adds a receptionist by keys and closes with Escape.
TEST_P(DeskInLanguage, TheLoginAndUserAccountsAreUsedByKeys)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(
        logInByKeys(w, QStringLiteral("Administrator"), QStringLiteral("front desk"), QStringLiteral("wrong")));
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();

    fromMenu<frmAdminAccUserList>(w->mnuAdmin, w->mnuUserAccounts, [&](frmAdminAccUserList* list) {
        look(list);
        fillIn<frmAdminAccUserSetup>(list->cmdAdd, [](frmAdminAccUserSetup* d) {
            for (const auto& [box, text] : {std::pair{d->txtFullname, "Rosa Parks"}, std::pair{d->txtUsername, "rosa"},
                                            std::pair{d->txtPassword, "lobby desk"},
                                            std::pair{d->txtConfirmPassword, "lobby desk"}}) {
                K::tabTo(box);
                QTest::keyClicks(box, QString::fromLatin1(text));
            }
        });
        QStringList users;
        for (int r = 0; r < list->msgUsers->rowCount(); ++r)
            users << list->msgUsers->item(r, 1)->text();
        EXPECT_TRUE(users.contains(QStringLiteral("rosa"))) << users.join(QLatin1Char(',')).toStdString();
        look(list);
        // Its user groups, from Groups...: a new group begun and given up,
        // then the list closed with Escape.
        bool grouped = false;
        K::byKeys<frmAdminAccGroupList>(grouped, [&](frmAdminAccGroupList* groups) {
            lookAtDialog(groups, groups->cmdClose);
            jItemDescList* rows = groups->jAdminAccFunctionalGroupList1->jItemDescList1;
            const int before = rows->lsvItemDescs->topLevelItemCount();
            fillIn<frmAdminAccGroupSetup>(rows->cmdAdd, [](frmAdminAccGroupSetup*) {}, Qt::Key_Escape);
            EXPECT_EQ(rows->lsvItemDescs->topLevelItemCount(), before);
            K::key(Qt::Key_Escape);
        });
        press(list->cmdManageFunctionalGroups);
        WAIT_FOR_TRUE(grouped);
        K::activate(list);
        K::key(Qt::Key_Escape);
    });
}

// A user group chosen by keys in Groups... shows its description and its
// roles whole: the administrators' long list of roles, wrapped at the
// frame's width, is not cut off at the foot of the window.
TEST_P(DeskInLanguage, AUserGroupChosenByKeysShowsItsRolesWhole)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    // A second group, after the administrators, with one role.
    ASSERT_NO_FATAL_FAILURE(addUser(QStringLiteral("rosa"), QStringLiteral("Greeters"), {Role::TrackPeople},
                                    QStringLiteral("lobby desk")));
    ASSERT_NO_FATAL_FAILURE(logInByKeys(w, QStringLiteral("Administrator"), QStringLiteral("front desk")));
    fromMenu<frmAdminAccUserList>(w->mnuAdmin, w->mnuUserAccounts, [&](frmAdminAccUserList* list) {
        // Each time in the window as it opens: the administrators' long
        // list chosen from the message, and chosen after the short list of
        // the other group was shown (Down, Up).
        for (const QList<Qt::Key>& keys : {QList<Qt::Key>{Qt::Key_Space}, QList<Qt::Key>{Qt::Key_Down, Qt::Key_Up}}) {
            bool looked = false;
            K::byKeys<frmAdminAccGroupList>(looked, [&](frmAdminAccGroupList* groups) {
                jAdminAccFGList* control = groups->jAdminAccFunctionalGroupList1;
                QTreeWidget* rows = control->jItemDescList1->lsvItemDescs;
                K::tabTo(rows);
                for (Qt::Key k : keys)
                    K::key(k);
                WAIT_FOR_TRUE(control->fraRoles->isVisible());
                for (int turn = 0; turn < 3; ++turn)
                    QApplication::processEvents();
                ASSERT_EQ(rows->topLevelItemCount(), 2);
                ASSERT_EQ(rows->currentItem(), rows->topLevelItem(0));
                for (QLabel* shown : {control->lblDescription, control->lblRoles}) {
                    EXPECT_GE(shown->height(), shown->heightForWidth(shown->width()))
                        << GetParam().name << ": " << shown->objectName().toStdString() << " \""
                        << shown->text().toStdString() << "\" is cut off after " << keys.size() << " key(s)";
                    const QRect inWindow(shown->mapTo(groups, QPoint(0, 0)), shown->size());
                    EXPECT_TRUE(groups->rect().contains(inWindow))
                        << GetParam().name << ": " << shown->objectName().toStdString() << " reaches out of the window";
                }
                K::key(Qt::Key_Escape);
            });
            press(list->cmdManageFunctionalGroups);
            WAIT_FOR_TRUE(looked);
            K::activate(list);
        }
        K::key(Qt::Key_Escape);
    });
}

// A second user, in a user group of their own that may only check people
// in and out, is set up by keys (the group's roles ticked off on its Roles
// tab, the user put in it in User Setup), logs in after File > Log Out and
// is refused what the group may not do, in the user's language; logged out
// again, the administrator has the whole desk back.
TEST_P(DeskInLanguage, ASecondUserWithFewerRightsIsRefusedAndTheAdministratorComesBack)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(logInByKeys(w, QStringLiteral("Administrator"), QStringLiteral("front desk")));

    fromMenu<frmAdminAccUserList>(w->mnuAdmin, w->mnuUserAccounts, [&](frmAdminAccUserList* list) {
        bool grouped = false;
        K::byKeys<frmAdminAccGroupList>(grouped, [&](frmAdminAccGroupList* groups) {
            jItemDescList* rows = groups->jAdminAccFunctionalGroupList1->jItemDescList1;
            fillIn<frmAdminAccGroupSetup>(rows->cmdAdd, [&](frmAdminAccGroupSetup* g) {
                QTest::keyClicks(K::keysGoTo(), QStringLiteral("Greeters"));
                K::accessKey(g->SSTab1->tabText(frmAdminAccGroupSetup::TabRoles));
                ASSERT_EQ(g->SSTab1->currentIndex(), frmAdminAccGroupSetup::TabRoles);
                look(g);
                // Every role but checking people in and out is ticked off.
                for (const RolesBoxRow& r : kRolesBoxes) {
                    QCheckBox* box = g->jAdminAccRoles1->box(r.role);
                    if (r.role == Role::TrackPeople || !box->isChecked() || !box->isEnabled())
                        continue;
                    K::tabTo(box);
                    K::key(Qt::Key_Space);
                }
                for (const RolesBoxRow& r : kRolesBoxes)
                    EXPECT_EQ(g->jAdminAccRoles1->box(r.role)->isChecked(), r.role == Role::TrackPeople)
                        << g->jAdminAccRoles1->box(r.role)->text().toStdString();
            });
            EXPECT_EQ(rows->lsvItemDescs->findItems(QStringLiteral("Greeters"), Qt::MatchExactly).size(), 1);
            K::key(Qt::Key_Escape);
        });
        press(list->cmdManageFunctionalGroups);
        WAIT_FOR_TRUE(grouped);
        K::activate(list);
        fillIn<frmAdminAccUserSetup>(list->cmdAdd, [&](frmAdminAccUserSetup* d) {
            for (const auto& [box, text] : {std::pair{d->txtUsername, "rosa"}, std::pair{d->txtPassword, "lobby desk"},
                                            std::pair{d->txtConfirmPassword, "lobby desk"}}) {
                K::tabTo(box);
                QTest::keyClicks(box, QString::fromLatin1(text));
            }
            // The group list by its caption's key, Greeters ticked with Space.
            K::accessKey(d->lblUserFunctionalGroupsCaption->text());
            ASSERT_EQ(QApplication::focusWidget(), d->lstFunctionalGroups);
            const QList<QListWidgetItem*> greeters =
                d->lstFunctionalGroups->findItems(QStringLiteral("Greeters"), Qt::MatchExactly);
            ASSERT_EQ(greeters.size(), 1);
            K::key(Qt::Key_Home);
            for (int i = 0; i < d->lstFunctionalGroups->count() && d->lstFunctionalGroups->currentItem() != greeters[0]; ++i)
                K::key(Qt::Key_Down);
            K::key(Qt::Key_Space);
            EXPECT_EQ(greeters[0]->checkState(), Qt::Checked);
            look(d);
        });
        K::key(Qt::Key_Escape);
    });

    ASSERT_NO_FATAL_FAILURE(logInByKeys(w, QStringLiteral("rosa"), QStringLiteral("lobby desk")));
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("rosa"));
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
    look(w);
    expectBoxesInLanguage();
    // The desk's check-in works for her, from View > Check In/Out.
    ASSERT_NO_FATAL_FAILURE(command(w->mnuView, w->findChild<QAction*>(QStringLiteral("mnuViewPersonInOut"))));
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonInOut);
    K::tabTo(w->txtScan);
    QTest::keyClicks(w->txtScan, QStringLiteral("1"));
    K::key(Qt::Key_Return);
    press(w->cmdCheckIn);
    EXPECT_EQ(w->lblScanMessage->text(), tr("Access Granted"));
    // The commands she may not run are not offered, and their keys on the
    // Records tab add, change, delete and print nothing: at most they say
    // why, in her language.
    EXPECT_FALSE(w->mnuCompanySetup->isVisible());
    EXPECT_FALSE(w->mnuUserAccounts->isVisible());
    ASSERT_NO_FATAL_FAILURE(command(w->mnuView, w->findChild<QAction*>(QStringLiteral("mnuViewPersonRecords"))));
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    look(w);
    for (const char* keys : {"Ctrl+N", "Ctrl+E", "Ctrl+D", "Ctrl+P", "Delete"}) {
        SCOPED_TRACE(keys);
        const QKeySequence sequence(QString::fromLatin1(keys));
        K::key(static_cast<Qt::Key>(sequence[0].key()), sequence[0].keyboardModifiers());
        QApplication::processEvents();
        EXPECT_EQ(w->edtRecords->getRecordAction(), jDBEditor::ActionView);
        EXPECT_FALSE(QApplication::activeModalWidget()) << nameOf(QApplication::activeModalWidget()).toStdString();
        EXPECT_EQ(sqlite3(appData() + QStringLiteral("/visitors.db"), QStringLiteral("SELECT COUNT(*) FROM Visitors")), "1");
        expectBoxesInLanguage();
    }

    // Her own password, from Admin > Change Password: a wrong old one is
    // refused in her language with the dialog left open.
    fromMenu<frmAdminAccChangePassword>(w->mnuAdmin, w->mnuChangePassword, [&](frmAdminAccChangePassword* d) {
        lookAtDialog(d, d->cmdOK);
        for (const char* old : {"wrong", "lobby desk"}) {
            K::tabTo(d->txtOldPassword);
            d->txtOldPassword->selectAll();
            QTest::keyClicks(d->txtOldPassword, QString::fromLatin1(old));
            for (QLineEdit* box : {d->txtNewPassword, d->txtConfirmNewPassword}) {
                K::tabTo(box);
                box->selectAll();
                QTest::keyClicks(box, QStringLiteral("garden gate"));
            }
            K::key(Qt::Key_Return);
            if (old[0] != 'w')
                break;
            ASSERT_TRUE(d->isVisible()) << "a wrong old password changes it";
            ASSERT_EQ(shown().size(), 1u);
            expectBoxesInLanguage();
            K::activate(d);
        }
    });
    ASSERT_NO_FATAL_FAILURE(
        logInByKeys(w, QStringLiteral("rosa"), QStringLiteral("garden gate"), QStringLiteral("lobby desk")));
    EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("rosa"));

    ASSERT_NO_FATAL_FAILURE(logInByKeys(w, QStringLiteral("Administrator"), QStringLiteral("front desk")));
    EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("Administrator"));
    EXPECT_TRUE(w->mnuCompanySetup->isVisible());
    EXPECT_TRUE(w->mnuUserAccounts->isVisible());
    look(w);
    expectBoxesInLanguage();
}

// Company Setup by keys: each category's page looked at, a location and a
// laptop added from their pages (and one more of each given up with
// Escape), the dialog closed with Escape.
TEST_P(DeskInLanguage, CompanySetupAddsALocationAndALaptopByKeys)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    fromMenu<frmCompanySetup>(w->mnuAdmin, w->mnuCompanySetup, [&](frmCompanySetup* d) {
        lookAtDialog(d, d->cmdClose);
        QListWidget* categories = d->lsvCategories;
        walkCategories(d, categories);
        ASSERT_NO_FATAL_FAILURE(toRow(categories, "Locations"));
        fillIn<frmAdminResLocation>(d->jarllLocations->jItemDescList1->cmdAdd, [](frmAdminResLocation*) {
            QTest::keyClicks(K::keysGoTo(), QStringLiteral("Gate"));
        });
        EXPECT_EQ(d->jarllLocations->jItemDescList1->lsvItemDescs->topLevelItemCount(), 2);
        look(d);
        // A second one named as the first is refused in the user's words,
        // the dialog staying open with the name typed; given up with
        // Escape, nothing is added.
        fillIn<frmAdminResLocation>(
            d->jarllLocations->jItemDescList1->cmdAdd,
            [&](frmAdminResLocation* l) {
                QTest::keyClicks(K::keysGoTo(), QStringLiteral("Gate"));
                K::key(Qt::Key_Return);
                ASSERT_EQ(shown().size(), 1u);
                EXPECT_EQ(shown()[0].title, tr("Location Already Exists"));
                expectBoxesInLanguage();
                EXPECT_TRUE(l->isVisible());
                EXPECT_EQ(l->txtLocationName->text(), QStringLiteral("Gate"));
                K::activate(l);
            },
            Qt::Key_Escape);
        EXPECT_EQ(d->jarllLocations->jItemDescList1->lsvItemDescs->topLevelItemCount(), 2);

        ASSERT_NO_FATAL_FAILURE(toRow(categories, "Equipment"));
        fillIn<frmAdminResEquipment>(d->ctlEquipment->jItemDescList1->cmdAdd, [](frmAdminResEquipment* e) {
            K::tabTo(e->txtEquipmentName);
            QTest::keyClicks(e->txtEquipmentName, QStringLiteral("Laptop 3"));
            K::tabTo(e->txtAssetID);
            e->txtAssetID->selectAll();
            QTest::keyClicks(e->txtAssetID, QStringLiteral("L3"));
        });
        EXPECT_EQ(d->ctlEquipment->jItemDescList1->lsvItemDescs->topLevelItemCount(), 1);
        look(d);
        fillIn<frmAdminResEquipment>(
            d->ctlEquipment->jItemDescList1->cmdAdd,
            [](frmAdminResEquipment* e) {
                K::tabTo(e->txtEquipmentName);
                QTest::keyClicks(e->txtEquipmentName, QStringLiteral("Projector"));
            },
            Qt::Key_Escape);
        EXPECT_EQ(d->ctlEquipment->jItemDescList1->lsvItemDescs->topLevelItemCount(), 1);
        K::key(Qt::Key_Escape);
    });
}

// The watch list goes by one name wherever the desk shows it: Company
// Setup's page for it (its row, note, box and button) and the Tools menu's
// command all use the word the row uses.
TEST_P(DeskInLanguage, TheWatchListHasOneNameInCompanySetupAndTheToolsMenu)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    // A caption as read: without its access key, whether marked in the
    // word or bracketed after it.
    const auto plain = [](QString text) {
        text.remove(QRegularExpression(QStringLiteral("\\s*\\(&.\\)")));
        return text.remove(QLatin1Char('&'));
    };
    const QString command = plain(w->mnuToolsManageWatchList->text());
    fromMenu<frmCompanySetup>(w->mnuAdmin, w->mnuCompanySetup, [&](frmCompanySetup* d) {
        ASSERT_NO_FATAL_FAILURE(toRow(d->lsvCategories, "Watch List"));
        const QString name = d->lsvCategories->currentItem()->text();
        const auto* note = d->findChild<QLabel*>(QStringLiteral("lblWatchListSetupNote"));
        ASSERT_TRUE(note && note->isVisible());
        const jWatchListSettings* page = d->jWatchListSettings1;
        for (const QString& shown : {command, plain(note->text()), plain(page->chkEnableWatchList->text()),
                                     plain(page->cmdManageWatchList->text())})
            EXPECT_TRUE(shown.contains(name, Qt::CaseInsensitive))
                << GetParam().name << ": \"" << shown.toStdString() << "\" does not call the watch list \""
                << name.toStdString() << "\"";
        K::key(Qt::Key_Escape);
    });
}

// E-mail Notifications in Company Setup by keys, against an SMTP server
// the test starts: the box's key turns the settings on, the labels' keys
// reach the boxes; a test message the server refuses is reported in the
// user's language, one it takes says so under the button and arrives in
// the language; Enter closes the dialog and the company keeps the settings.
TEST_P(DeskInLanguage, EmailSettingsTypedByKeysSendATestMessageAndStayWithTheCompany)
{
    TempSmtpServer server;
    QString why;
    ASSERT_TRUE(server.start(false, &why)) << why.toStdString();
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    fromMenu<frmCompanySetup>(w->mnuAdmin, w->mnuCompanySetup, [&](frmCompanySetup* d) {
        ASSERT_NO_FATAL_FAILURE(toRow(d->lsvCategories, "E-mail Notifications"));
        jSmtpMail* mail = d->ctlSmtpMail;
        ASSERT_EQ(d->stkCategories->currentWidget(), mail);
        K::accessKey(mail->chkEnableEmailNotifications->text());
        WAIT_FOR_TRUE(mail->chkEnableEmailNotifications->isChecked());
        ASSERT_TRUE(mail->txtHostName->isEnabled());
        look(d);
        const auto typeInto = [&](QLineEdit* box, const QString& text) {
            const QLabel* label = nullptr;
            for (const QLabel* l : d->findChildren<QLabel*>())
                if (l->buddy() == box)
                    label = l;
            ASSERT_TRUE(label) << nameOf(box).toStdString() << " has no caption";
            K::accessKey(label->text());
            ASSERT_EQ(QApplication::focusWidget(), box) << label->text().toStdString();
            box->selectAll();
            QTest::keyClicks(box, text);
        };
        ASSERT_NO_FATAL_FAILURE(typeInto(mail->txtHostName, server.hostName()));
        ASSERT_NO_FATAL_FAILURE(typeInto(mail->txtSenderAddress, QStringLiteral("desk@example.org")));
        for (const char* to : {"reject@example.org", "guard@example.org"}) {
            SCOPED_TRACE(to);
            ASSERT_NO_FATAL_FAILURE(typeInto(mail->txtSendTestAddress, QString::fromLatin1(to)));
            press(mail->cmdSendTestEmail);
            if (to[0] == 'r') {
                WAIT_FOR_TRUE_WITH_TIMEOUT(!shown().empty(), kWaitForDefaultMs);
                EXPECT_TRUE(mail->lblTestStatus->text().isEmpty()) << mail->lblTestStatus->text().toStdString();
                expectBoxesInLanguage();
                K::activate(d);
            } else {
                WAIT_FOR_EQ_WITH_TIMEOUT(mail->lblTestStatus->text(),
                                         modCaptionsCommon::getCaptionMessageSentSuccessfully(), kWaitForDefaultMs);
                EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
            }
        }
        ASSERT_EQ(server.received().size(), 1);
        const QJsonObject got = server.received().first();
        EXPECT_EQ(got[QStringLiteral("to")].toObject()[QStringLiteral("address")].toString(),
                  QStringLiteral("guard@example.org"));
        EXPECT_EQ(got[QStringLiteral("subject")].toString(), modCaptionsCommon::getCaptionTestMessageSubject());
        look(d);
        K::tabTo(mail->txtReplyToName);
        K::key(Qt::Key_Return);
        expectBoxesInLanguage();
    });
    const auto settings = modVisitorStores::smtpMail();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->getEnabled());
    EXPECT_EQ(settings->getHostName(), server.hostName());
    EXPECT_EQ(settings->getSenderAddress(), QStringLiteral("desk@example.org"));
}

// Local Settings by keys: each category's page looked at, Escape gives up.
TEST_P(DeskInLanguage, LocalSettingsAreWalkedByKeys)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    fromMenu<frmCompanyLocalSettings>(w->mnuAdmin, w->mnuLocalSettings, [&](frmCompanyLocalSettings* d) {
        lookAtDialog(d, d->cmdSave);
        walkCategories(d, d->lsvCategories);
        K::key(Qt::Key_Escape);
    });
}

// A visitor checked in and out by the buttons' keys, and a laptop lent and
// taken back on the Track Equipment tab reached from the View menu.
TEST_P(DeskInLanguage, AVisitorIsCheckedInAndOutAndALaptopLentAndTakenBackByKeys)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(addLaptop());
    look(w);
    for (QPushButton* command : {w->cmdCheckIn, w->cmdCheckOut}) {
        K::tabTo(w->txtScan);
        QTest::keyClicks(w->txtScan, QStringLiteral("1"));
        K::key(Qt::Key_Return);
        look(w);
        press(command);
        EXPECT_EQ(w->lblScanMessage->text(),
                  tr(command == w->cmdCheckIn ? "Access Granted" : "Check Out Successful"));
        look(w);
    }

    // A card the group does not know is refused in the user's words.
    K::tabTo(w->txtScan);
    QTest::keyClicks(w->txtScan, QStringLiteral("99"));
    K::key(Qt::Key_Return);
    EXPECT_FALSE(w->cmdCheckIn->isEnabled());
    look(w);
    expectBoxesInLanguage();

    ASSERT_NO_FATAL_FAILURE(command(w->mnuView, w->findChild<QAction*>(QStringLiteral("mnuViewEquipmentInOut"))));
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::EquipmentInOut);
    jEquipmentTracker* t = w->jEquipmentTracker1;
    for (const bool lending : {true, false}) {
        SCOPED_TRACE(lending ? "lending" : "taking back");
        look(w);
        K::tabTo(t->jEquipmentTrackList1->txtAssetID);
        QTest::keyClicks(K::keysGoTo(), QStringLiteral("L3"));
        K::key(Qt::Key_Return);
        ASSERT_EQ(t->jEquipmentTrackList1->getNumberOfEntries(), 1);
        look(w);
        press(t->cmdNext);
        ASSERT_EQ(t->getPage(), jEquipmentTracker::CarrierPage);
        look(w);
        QTest::keyClicks(K::keysGoTo(), QStringLiteral("1"));
        K::key(Qt::Key_Return);
        ASSERT_EQ(t->getPage(), jEquipmentTracker::SummaryPage);
        look(w);
        press(lending ? t->cmdCheckOut : t->cmdCheckIn);
        EXPECT_EQ(t->lblOutcome->text(),
                  tr(lending ? "Equipment Check Out Successful" : "Equipment Check In Successful"));
    }
    expectBoxesInLanguage();

    // The Equipment tab, and its labels from the button beside the label
    // list (Tab and Space: it has no caption to hold a key).
    ASSERT_NO_FATAL_FAILURE(command(w->mnuView, w->findChild<QAction*>(QStringLiteral("mnuViewEquipmentRecords"))));
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::EquipmentRecords);
    look(w);
    bool closed = false;
    K::byKeys<frmAdminPrdEquipmentLabels>(closed, [&](frmAdminPrdEquipmentLabels* d) {
        lookAtDialog(d, d->cmdClose);
        K::key(Qt::Key_Escape);
    });
    K::tabTo(w->jEquipmentManager1->cmdManageLabels);
    K::key(Qt::Key_Space);
    WAIT_FOR_TRUE(closed);
    expectBoxesInLanguage();
}

// The Records page in its three states (the list, one record with the
// commands beside it, a record being added): a caption keeps its key
// bracketed after its words only where no letter of them is free in all
// three, as Find Next's, Scan's and Access's are in most languages.
TEST_P(DeskInLanguage, TheRecordsPageBracketsAKeyOnlyWhereNoLetterOfItsWordsIsFree)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(command(w->mnuView, w->findChild<QAction*>(QStringLiteral("mnuViewPersonRecords"))));
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    BracketedAccessKeys bracketed;
    // The single record first, as a new user meets it at the size the desk
    // opens with: every caption whole.
    ASSERT_EQ(w->edtRecords->getRecordViewMode(), 0);
    ASSERT_TRUE(w->cmdAccessRules->isVisible());
    look(w);
    w->mnuViewSpreadsheet->trigger();
    bracketed.look(w);
    w->mnuViewSingleRecord->trigger();
    ASSERT_TRUE(w->cmdAccessRules->isVisible());
    look(w);
    bracketed.look(w);
    K::key(Qt::Key_N, Qt::ControlModifier);
    WAIT_FOR_TRUE(w->edtRecords->getRecordAction() == jDBEditor::ActionAdd);
    bracketed.look(w);
    EXPECT_TRUE(bracketed.found().isEmpty())
        << GetParam().name << ":\n" << bracketed.found().join(QLatin1Char('\n')).toStdString();
    w->edtRecords->executeCancel();
}

// Ada's badge printed from the Records tab by keys: Ctrl+P opens Print,
// the PDF printer is chosen in its list by the label's key and the arrow
// keys, Enter (Print) asks for the file, whose name is typed and Enter
// pressed; the file holds her badge, read back by poppler.
TEST_P(DeskInLanguage, ABadgeIsPrintedToAPdfFileByKeys)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(storeNameBadge(w, true));
    ASSERT_NO_FATAL_FAILURE(command(w->mnuView, w->findChild<QAction*>(QStringLiteral("mnuViewPersonRecords"))));
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    const QString pdf = appData() + QStringLiteral("/badge.pdf");
    bool printed = false;
    K::byKeys<frmPrint>(printed, [&](frmPrint* d) {
        auto* cmdPrint = d->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
        auto* cboPrinter = d->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        ASSERT_TRUE(cmdPrint && cboPrinter);
        lookAtDialog(d, cmdPrint);
        ASSERT_NO_FATAL_FAILURE(choosePdfPrinter(d, cboPrinter));
        look(d);
        bool named = false;
        K::byKeys<frmCommonDialog>(named, [&](frmCommonDialog* files) {
            look(files);
            ASSERT_EQ(QApplication::focusWidget(), files->fileNameBox()) << K::focusName();
            files->fileNameBox()->selectAll();
            QTest::keyClicks(files->fileNameBox(), pdf);
            K::key(Qt::Key_Return);
        });
        // Print is the dialog's default: Enter from the printer list.
        K::key(Qt::Key_Return);
        WAIT_FOR_TRUE(named);
        expectBoxesInLanguage();
    });
    K::key(Qt::Key_P, Qt::ControlModifier);
    WAIT_FOR_TRUE(printed);
    expectBoxesInLanguage();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(text.readAllStandardOutput()).trimmed(), QStringLiteral("Ada"));
}

// A badge whose records source reads its table without naming it (no
// table picked) prints nothing: Print says why in the user's language
// before a file is asked for, and the dialog stays with the printer
// chosen, for Print once the source is mended; Escape then leaves it.
TEST_P(DeskInLanguage, ABadgeWithoutItsTableSaysWhyNothingPrints)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(storeNameBadge(w, false));
    ASSERT_NO_FATAL_FAILURE(command(w->mnuView, w->findChild<QAction*>(QStringLiteral("mnuViewPersonRecords"))));
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    bool closed = false;
    K::byKeys<frmPrint>(closed, [&](frmPrint* d) {
        auto* cboPrinter = d->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        ASSERT_TRUE(cboPrinter);
        ASSERT_NO_FATAL_FAILURE(choosePdfPrinter(d, cboPrinter));
        const int index = cboPrinter->currentIndex();
        // The first connection to the file is approved.
        expectBoxesInLanguage();
        bool fileAsked = false;
        K::byKeys<frmCommonDialog>(fileAsked, [](frmCommonDialog*) { K::key(Qt::Key_Escape); });
        K::key(Qt::Key_Return);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown().front().text.toStdString(),
                  modCatalogue::text(modPrintTexts::key::printJobFailed,
                                     {modCatalogue::text(modMSGDB::key::noTableSelected)})
                      .toStdString());
        expectBoxesInLanguage();
        EXPECT_FALSE(fileAsked);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(cboPrinter->currentIndex(), index);
        K::key(Qt::Key_Escape);
    });
    K::key(Qt::Key_P, Qt::ControlModifier);
    WAIT_FOR_TRUE(closed);
}

// An alert set up by keys on the group's Alerts tab shows at the next
// check-in in the user's words, and Enter acknowledges it.
TEST_P(DeskInLanguage, AnAlertSetUpByKeysIsMetAtCheckIn)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    fromMenu<frmCompanySetup>(w->mnuAdmin, w->mnuCompanySetup, [&](frmCompanySetup* d) {
        ASSERT_NO_FATAL_FAILURE(toRow(d->lsvCategories, "Cardholder Groups"));
        bool edited = false;
        K::byKeys<frmCardholderGroup>(edited, [&](frmCardholderGroup* g) {
            lookAtDialog(g, g->cmdOK);
            // The Access Rules tab, then the Alerts tab, from the tab bar with
            // the arrow keys: an access rule begun there is given up.
            K::tabTo(g->tabMain->tabBar());
            for (int i = 0; i < g->tabMain->count() && g->tabMain->currentIndex() != frmCardholderGroup::AccessRulesTab; ++i)
                K::key(Qt::Key_Right);
            ASSERT_EQ(g->tabMain->currentIndex(), frmCardholderGroup::AccessRulesTab);
            look(g);
            fillIn<frmAdminResAccessRule>(g->jAdminResAccessRuleList1->jItemDescList1->cmdAdd,
                                          [](frmAdminResAccessRule*) {}, Qt::Key_Escape);
            EXPECT_EQ(g->jAdminResAccessRuleList1->jItemDescList1->lsvItemDescs->topLevelItemCount(), 0);
            K::tabTo(g->tabMain->tabBar());
            for (int i = 0; i < g->tabMain->count() && g->tabMain->currentIndex() != frmCardholderGroup::AlertsTab; ++i)
                K::key(Qt::Key_Right);
            ASSERT_EQ(g->tabMain->currentIndex(), frmCardholderGroup::AlertsTab);
            look(g);
            fillIn<frmAdminResAlert>(g->jAdminResAlertList1->jItemDescList1->cmdAdd, [&](frmAdminResAlert* a) {
                K::tabTo(a->txtAlertName);
                QTest::keyClicks(a->txtAlertName, QStringLiteral("Escort"));
                K::tabTo(a->txtTitle);
                QTest::keyClicks(a->txtTitle, QStringLiteral("Escort to floor 3"));
                K::tabTo(a->txtMessage);
                QTest::keyClicks(a->txtMessage, QStringLiteral("Call the host"));
                K::tabTo(a->cboAction);
                const int checkIn = a->cboAction->findText(tr("Check In"));
                ASSERT_GE(checkIn, 0);
                for (int i = 0; i < 10 && a->cboAction->currentIndex() != checkIn; ++i)
                    K::key(a->cboAction->currentIndex() < checkIn ? Qt::Key_Down : Qt::Key_Up);
                look(a);
                K::tabTo(a->txtAlertName);
            });
            look(g);
            K::tabTo(g->jAdminResAlertList1->jItemDescList1->lsvItemDescs);
            K::key(Qt::Key_Return);
            expectBoxesInLanguage();
        });
        press(d->jarcslGroups->jItemDescList1->cmdEdit);
        WAIT_FOR_TRUE(edited);
        K::activate(d);
        K::key(Qt::Key_Escape);
    });

    K::tabTo(w->txtScan);
    QTest::keyClicks(w->txtScan, QStringLiteral("1"));
    K::key(Qt::Key_Return);
    press(w->cmdCheckIn);
    jHVMessenger* m = w->jHVMessenger1;
    ASSERT_TRUE(m->isWaiting());
    EXPECT_EQ(m->lblAccessStatus->text(), QStringLiteral("Escort to floor 3"));
    look(w);
    K::key(Qt::Key_Return);
    EXPECT_FALSE(m->isWaiting());
    EXPECT_EQ(w->lblScanMessage->text(), tr("Access Granted"));
    expectBoxesInLanguage();

    // Ada's own alerts and access rules, from her record, close with Escape.
    ASSERT_NO_FATAL_FAILURE(command(w->mnuView, w->findChild<QAction*>(QStringLiteral("mnuViewPersonRecords"))));
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    look(w);
    closedByEscape<frmAdminResAlertList>(w->cmdPersonalAlerts);
    closedByEscape<frmAdminResAccessRuleList>(w->cmdAccessRules);
}

// A check-in from Ada's record waits on the alert in the panel under it,
// beside the record's own commands, which stay enabled: its Cancel is
// taken by its access key (the key was New's in Dutch and Delete's in
// Spanish, so Alt moved the focus to the record's command and the alert
// kept waiting).
TEST_P(DeskInLanguage, TheAlertUnderTheRecordIsAnsweredByItsOwnKeys)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(alertAtCheckIn(3, QStringLiteral("Escort"), QStringLiteral("Escort required")));
    modDeskOptions::hvLocal()->setEnableManualCheckIn(true);
    w->reloadUI();
    ASSERT_NO_FATAL_FAILURE(command(w->mnuView, w->findChild<QAction*>(QStringLiteral("mnuViewPersonRecords"))));
    ASSERT_EQ(w->edtRecords->getRecordViewMode(), 0);
    jHVMessenger* m = w->jHVMessengerRecords;
    ASSERT_TRUE(w->cmdRecordsCheckIn->isVisible() && w->cmdRecordsCheckIn->isEnabled());
    K::accessKey(w->cmdRecordsCheckIn->text());
    WAIT_FOR_TRUE(m->isWaiting() && m->cmdCancel->isVisible());
    ASSERT_EQ(m->lblAccessStatus->text(), QStringLiteral("Escort required"));
    QSignalSpy cancelled(m->cmdCancel, &QAbstractButton::clicked);
    K::accessKey(m->cmdCancel->text());
    WAIT_FOR_TRUE(cancelled.count() == 1);
    WAIT_FOR_TRUE(m->lblAccessStatus->text() != QStringLiteral("Escort required"));
    EXPECT_EQ(w->edtRecords->getRecordAction(), jDBEditor::ActionView);
}

// An alert mailed at check-in through a mail server that does not answer:
// the notice that the mail will be tried again is the mail server's words
// in the language, longer than the status line of the window at its first
// size. The line shows its beginning, within the window, and the whole
// notice is the line's tooltip.
TEST_P(DeskInLanguage, AMailNotYetSentIsReadWholeFromTheStatusLine)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    const QSize firstSize = w->size();
    const QString host = QStringLiteral("127.0.0.1:%1").arg(TempSmtpServer::freePort());
    const QString alert = QStringLiteral("Tell the guards at the north gate");
    const QString address = QStringLiteral("north.gate.guards@example.org");
    // The second attempt waits long past the test: the first failure is
    // told as one to try again.
    ASSERT_NO_FATAL_FAILURE(mailAnAlertAtCheckIn(w, host, alert, address, {3600000}));

    K::tabTo(w->txtScan);
    QTest::keyClicks(w->txtScan, QStringLiteral("1"));
    K::key(Qt::Key_Return);
    press(w->cmdCheckIn);
    const auto filled = [&](const char* english, const QStringList& args) {
        QString text = tr(english);
        for (const QString& a : args)
            text.replace(text.indexOf(QStringLiteral("{%s}")), 4, a);
        return text;
    };
    const QString why = filled("The mail server {%s} could not be reached: {%s}",
                               {host, tr("the server refused the connection")});
    const QString notice = filled("The e-mail of the alert {%s} could not be sent yet and will be tried again: {%s}",
                                  {alert + QStringLiteral(" (") + address + QLatin1Char(')'), why});
    const auto holder = [&]() -> QLabel* {
        for (QLabel* l : w->statusBar()->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == notice)
                return l;
        return nullptr;
    };
    WAIT_FOR_TRUE_WITH_TIMEOUT(holder() != nullptr, kWaitForDefaultMs);
    QLabel* line = holder();
    ASSERT_TRUE(line) << GetParam().name << ": the status line shows \"" << w->statusBar()->currentMessage().toStdString()
                      << "\", not \"" << notice.toStdString() << '"';
    EXPECT_TRUE(shown().empty()) << boxesShown();
    EXPECT_EQ(w->size(), firstSize);
    const QRect onWindow(line->mapTo(w, line->contentsRect().topLeft()), line->contentsRect().size());
    EXPECT_TRUE(w->rect().contains(onWindow)) << GetParam().name;
    const auto* elided = qobject_cast<jElidedLabel*>(line);
    ASSERT_TRUE(elided);
    const QString drawn = elided->shownText();
    EXPECT_LE(line->fontMetrics().horizontalAdvance(drawn), line->contentsRect().width());
    // Too long for the line at the window's first size in every language.
    EXPECT_NE(drawn, notice) << GetParam().name;
    EXPECT_TRUE(notice.startsWith(drawn.chopped(1))) << drawn.toStdString();
    EXPECT_EQ(line->toolTip(), notice);
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), "4|1|1");
}

// The Logs tab: a log made with its New button's key, shown with Display's,
// lists the check-in in the user's words.
TEST_P(DeskInLanguage, TheCheckInIsFoundInALogMadeByKeys)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    K::tabTo(w->txtScan);
    QTest::keyClicks(w->txtScan, QStringLiteral("1"));
    K::key(Qt::Key_Return);
    press(w->cmdCheckIn);
    ASSERT_NO_FATAL_FAILURE(command(w->mnuView, w->findChild<QAction*>(QStringLiteral("mnuViewPersonLogs"))));
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    look(w);
    if (view->jAdminLogDefinitionList1->lsvLogs->count() == 0) {
        bool made = false;
        K::byKeys<frmAdminLogDefinition>(made, [&](frmAdminLogDefinition* d) {
            look(d);
            K::tabTo(d->txtLogDefinitionName);
            d->txtLogDefinitionName->selectAll();
            QTest::keyClicks(d->txtLogDefinitionName, QStringLiteral("Lobby"));
            K::key(Qt::Key_Return);
            expectBoxesInLanguage();
        });
        press(view->jAdminLogDefinitionList1->cmdNew);
        WAIT_FOR_TRUE(made);
        K::activate(w);
    }
    ASSERT_GE(view->jAdminLogDefinitionList1->lsvLogs->count(), 1);
    K::tabTo(view->jAdminLogDefinitionList1->lsvLogs);
    if (view->jAdminLogDefinitionList1->lsvLogs->currentRow() < 0)
        K::key(Qt::Key_Home);
    press(view->cmdDisplayLog);
    ASSERT_EQ(view->stkLog->currentWidget(), view->jrsLog);
    look(w);
    const QStringList rows = rowsOf(view->jrsLog->model());
    EXPECT_EQ(rows.filter(tr("Check In")).size(), 1) << rows.join(QLatin1Char('\n')).toStdString();
    expectBoxesInLanguage();

    // Tools > Log Reports: the logs in a window of their own, closed with Escape.
    fromMenu<frmAdminLogView>(w->mnuTools, w->mnuLogReports, [&](frmAdminLogView* logs) {
        lookAtDialog(logs, logs->cmdClose);
        K::key(Qt::Key_Escape);
    });
}

// Auto Check Out asks in a box of the program's own in the user's words,
// No its default: Enter keeps everybody in; the letter of Yes, as the
// language marks it, checks the visitor out.
TEST_P(DeskInLanguage, AutoCheckOutIsAnsweredInTheBoxByTheLanguagesOwnKeys)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    modDeskOptions::hvLocal()->setEnableAutoCheckOut(true);
    w->reloadUI();
    w->selectTab(frmHalvern::PersonInOut);
    K::activate(w);
    K::tabTo(w->txtScan);
    QTest::keyClicks(w->txtScan, QStringLiteral("1"));
    K::key(Qt::Key_Return);
    press(w->cmdCheckIn);
    ASSERT_EQ(w->lblScanMessage->text(), tr("Access Granted"));
    modMessageBox::setService(std::make_shared<clsQtMessageBox>());
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        bool answered = false;
        whenDialogShows<QMessageBox>([&](QMessageBox* box) {
            K::activate(box);
            QApplication::processEvents();
            const QStringList faults = textFaults(box, code());
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(box->windowTitle(), tr("Auto Check Out"));
            QAbstractButton* no = box->button(QMessageBox::No);
            QAbstractButton* answer = yes ? box->button(QMessageBox::Yes) : no;
            ASSERT_TRUE(no && answer);
            EXPECT_EQ(box->defaultButton(), no);
            if (yes)
                K::accessKey(answer->text());
            else
                K::key(Qt::Key_Return);
            answered = QTest::qWaitFor([box] { return !box->isVisible(); }, kWaitForDefaultMs);
            if (!answered)
                box->done(QMessageBox::Abort);
        });
        ASSERT_NO_FATAL_FAILURE(command(w->mnuTools, w->mnuToolsAutoCheckOut));
        WAIT_FOR_TRUE(answered);
        K::activate(w);
        // The check-out is written a moment later; No, answered first, wrote
        // none: Yes then writes the one.
        const auto checkOuts = [] {
            return sqlite3(modFilePathsCommon::getAdminDBPath(),
                           QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE ActionID <> 4 AND CardHolderID = '1'"));
        };
        if (yes)
            WAIT_FOR_EQ(checkOuts(), std::string("1"));
        else
            EXPECT_EQ(checkOuts(), std::string("0"));
    }
}

// Wrong passwords in a row at the login, typed by keys: each is refused in
// the language, and the login is looked at after them; the next one locks
// the name, told in a box of the language that Enter closes, the login
// still open over the name. Once the lock is over the right password logs in.
TEST_P(DeskInLanguage, WrongPasswordsLockTheLoginInTheLanguage)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    // The login's clock is the test's, moved on by the waits it makes and
    // past the lock at the end; it is given the real clock back.
    auto* accounts = dynamic_cast<clsStoreLoginAccounts*>(&modLoginAccounts::service());
    ASSERT_TRUE(accounts);
    QDateTime now = QDateTime::currentDateTime();
    accounts->setClock([&now] { return now; });
    accounts->setWaiter([&now](int ms) { now = now.addMSecs(ms); });
    const auto realClock = qScopeGuard([] {
        if (auto* login = dynamic_cast<clsStoreLoginAccounts*>(&modLoginAccounts::service())) {
            login->setClock([] { return QDateTime::currentDateTime(); });
            login->setWaiter([](int) {});
        }
    });
    const auto typePassword = [](frmLogin* d, const QString& password) {
        if (QApplication::focusWidget() != d->txtPassword)
            K::tabTo(d->txtPassword);
        d->txtPassword->selectAll();
        QTest::keyClicks(d->txtPassword, password);
        K::key(Qt::Key_Return);
    };
    bool loggedIn = false;
    K::byKeys<frmLogin>(loggedIn, [&](frmLogin* d) {
        if (QApplication::focusWidget() != d->txtUserName)
            K::tabTo(d->txtUserName);
        d->txtUserName->selectAll();
        QTest::keyClicks(d->txtUserName, QStringLiteral("Administrator"));
        for (int i = 0; i < clsAdminDBIAcc::kFreeFailures; ++i) {
            SCOPED_TRACE(i);
            typePassword(d, QStringLiteral("wrong"));
            ASSERT_TRUE(d->isVisible()) << "a refused password logs in";
            ASSERT_EQ(shown().size(), 1u) << "boxes for one Return:" << boxesShown();
            EXPECT_EQ(shown()[0].title, tr("Invalid Password"));
            expectBoxesInLanguage();
            K::activate(d);
        }
        lookAtDialog(d, d->cmdOK);
        // The lock's box as the user sees it.
        modMessageBox::setService(std::make_shared<clsQtMessageBox>());
        bool told = false;
        whenDialogShows<QMessageBox>([&](QMessageBox* box) {
            K::activate(box);
            EXPECT_EQ(box->windowTitle(), tr("Log-On Locked"));
            look(box);
            K::key(Qt::Key_Return);
            told = QTest::qWaitFor([box] { return !box->isVisible(); }, kWaitForDefaultMs);
            if (!told)
                box->done(QMessageBox::Abort);
        });
        typePassword(d, QStringLiteral("wrong"));
        ASSERT_TRUE(told) << "no lock was told";
        ASSERT_TRUE(d->isVisible());
        K::activate(d);
        EXPECT_EQ(d->txtUserName->text(), QStringLiteral("Administrator"));
        lookAtDialog(d, d->cmdOK);
        now = now.addMSecs(clsAdminDBIAcc::kFirstLockMs + 1000);
        typePassword(d, QStringLiteral("front desk"));
    });
    ASSERT_NO_FATAL_FAILURE(command(w->mnuFile, w->mnuLogOut));
    WAIT_FOR_TRUE(loggedIn);
    K::activate(w);
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("Administrator"));
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
}

// Continue Last Session with nobody logged in: the company closed from
// Admin > Close Company, the link's login given up (after the box that the administrator's
// account, with its password, is not taken without one), the company page
// is looked at; the link again brings the login at once, with no box, and
// the password logs in to the company.
TEST_P(DeskInLanguage, ContinueLastSessionWithNobodyLoggedInAsksForTheLoginAtOnce)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(command(w->mnuAdmin, w->mnuCloseCompany));
    ASSERT_FALSE(modFileCompany::isCompanyLoaded());
    ASSERT_EQ(w->stkMain->currentWidget(), w->jCompanyForm1);
    expectBoxesInLanguage();
    // The link by Tab and Space, until the login it brings has closed.
    const auto continueLastSession = [w](const bool& done) {
        K::tabTo(w->jCompanyForm1->jhl_last->cmdAccessor);
        K::key(Qt::Key_Space);
        WAIT_FOR_TRUE(done);
        K::activate(w);
    };
    bool givenUp = false;
    K::byKeys<frmLogin>(givenUp, [&](frmLogin*) {
        expectBoxesInLanguage();
        K::key(Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(continueLastSession(givenUp));
    ASSERT_FALSE(modFileCompany::isCompanyLoaded());
    ASSERT_TRUE(modApp::getAdminAccUser()->isBlank());
    ASSERT_EQ(w->stkMain->currentWidget(), w->jCompanyForm1);
    look(w);

    bool loggedIn = false;
    K::byKeys<frmLogin>(loggedIn, [&](frmLogin* d) {
        EXPECT_TRUE(shown().empty()) << shown().back().text.toStdString();
        lookAtDialog(d, d->cmdOK);
        if (QApplication::focusWidget() != d->txtUserName)
            K::tabTo(d->txtUserName);
        d->txtUserName->selectAll();
        QTest::keyClicks(d->txtUserName, QStringLiteral("Administrator"));
        K::tabTo(d->txtPassword);
        QTest::keyClicks(d->txtPassword, QStringLiteral("front desk"));
        K::key(Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(continueLastSession(loggedIn));
    EXPECT_TRUE(modFileCompany::isCompanyLoaded());
    EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("Administrator"));
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
}

// A visitor added on the Records tab who matches two entries of the watch
// list: the match box is looked at on each entry, Enter is its Deny, and
// Deny's access key keeps the visitor out.
TEST_P(DeskInLanguage, TheWatchListMatchIsDeniedByKeys)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    const QString banned = appData() + QStringLiteral("/banned.db");
    runSql(banned, {QStringLiteral("CREATE TABLE Banned (Given TEXT, Family TEXT)"),
                    QStringLiteral("INSERT INTO Banned VALUES ('Anna', 'Leeds'), ('Hanna', 'Kleese')")});
    ASSERT_TRUE(watchBannedList(banned));
    ASSERT_NO_FATAL_FAILURE(nameTheVisitors(w));
    ASSERT_NO_FATAL_FAILURE(typeNewRecord(w, {{"CardID", "2"}, {"First", "Ann"}, {"Last", "Lee"}}));
    bool denied = false;
    K::byKeys<frmWatchListResults>(denied, [&](frmWatchListResults* d) {
        ASSERT_TRUE(d->fraNavigator->isVisible());
        lookAtDialog(d, d->cmdDeny);
        d->jDBNavigator1->moveToNext();
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("txtGiven"))->text(), QStringLiteral("Hanna"));
        look(d);
        K::accessKey(d->cmdDeny->text());
    });
    K::key(Qt::Key_S, Qt::ControlModifier);
    WAIT_FOR_TRUE(denied);
    K::activate(w);
    expectBoxesInLanguage();
    EXPECT_EQ(sqlite3(appData() + QStringLiteral("/visitors.db"), QStringLiteral("SELECT COUNT(*) FROM Visitors")), "1");
    w->edtRecords->executeCancel();
}

// The watch-list match answered by the keys a hurried receptionist presses:
// Enter as the box opens, Escape, and Enter after Tab has moved to Allow all
// keep the visitor out; only Allow's own access key lets them in.
TEST_P(DeskInLanguage, TheWatchListMatchIsDeniedByEnterAndEscapeAndAllowedOnlyOnPurpose)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    const QString banned = appData() + QStringLiteral("/banned.db");
    runSql(banned, {QStringLiteral("CREATE TABLE Banned (Given TEXT, Family TEXT)"),
                    QStringLiteral("INSERT INTO Banned VALUES ('Anna', 'Leeds')")});
    ASSERT_TRUE(watchBannedList(banned));
    ASSERT_NO_FATAL_FAILURE(nameTheVisitors(w));
    struct Case {
        const char* name;
        const char* card;
        std::function<void(frmWatchListResults*)> keys;
        bool added;
    };
    const Case cases[] = {
        {"Enter as it opens", "2", [](frmWatchListResults*) { K::key(Qt::Key_Return); }, false},
        {"Escape", "3", [](frmWatchListResults*) { K::key(Qt::Key_Escape); }, false},
        {"Enter on Allow reached by Tab", "4",
         [](frmWatchListResults* d) {
             K::tabTo(d->cmdAllowPerson);
             K::key(Qt::Key_Enter);
         },
         false},
        {"Allow's access key", "5", [](frmWatchListResults* d) { K::accessKey(d->cmdAllowPerson->text()); }, true},
    };
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(typeNewRecord(w, {{"CardID", c.card}, {"First", "Anna"}, {"Last", "Leeds"}}));
        bool answered = false;
        bool allowed = false;
        K::byKeys<frmWatchListResults>(answered, [&](frmWatchListResults* d) {
            EXPECT_EQ(QApplication::focusWidget(), d->cmdDeny) << "the focus is on " << K::focusName();
            c.keys(d);
            allowed = d->getIsPersonAllowed();
        });
        K::key(Qt::Key_S, Qt::ControlModifier);
        WAIT_FOR_TRUE(answered);
        K::activate(w);
        EXPECT_EQ(allowed, c.added);
        EXPECT_EQ(sqlite3(visitors, QStringLiteral("SELECT COUNT(*) FROM Visitors WHERE CardID = '%1'").arg(QString::fromLatin1(c.card))),
                  c.added ? "1" : "0");
        if (w->edtRecords->getRecordAction() != jDBEditor::ActionView)
            w->edtRecords->executeCancel();
        K::activate(w);
    }
    // A refused visitor leaves no entry in the person log; the one let in
    // is logged as added (action 0), once.
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), "0|1|5");
    modMessageBox::recorder().clear();
}

// Ada checked in, then her log exported and printed from the Logs tab: the
// file and the printed report say the action and its result as the screen
// does, in the language; the file writes the date in the language's
// regional forms, not as stored, and the report's own date is the
// language's, with no English month in it.
TEST_P(DeskInLanguage, TheLogIsExportedAndPrintedWhollyInTheLanguage)
{
    jLogView* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(showCheckInLogged(view));
    const QString action = tr("Check In");
    const QString result = tr("Succeeded");
    QStringList shownCells;
    for (int c = 0; c < view->reportModel()->columnCount(); ++c)
        shownCells << view->reportModel()->data(view->reportModel()->index(0, c)).toString();
    ASSERT_TRUE(shownCells.contains(action) && shownCells.contains(result)) << shownCells.join(u'|').toStdString();

    // Export, by keys.
    const QString csv = appData() + QStringLiteral("/visits.csv");
    ASSERT_NO_FATAL_FAILURE(exportByKeys(view, csv));
    WAIT_FOR_TRUE(QFile::exists(csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString exported = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(exported.contains(u'"' + action + u'"') && exported.contains(u'"' + result + u'"')) << exported.toStdString();
    if (code() != 0) {
        EXPECT_FALSE(exported.contains(QStringLiteral("\"Check In\"")) || exported.contains(QStringLiteral("\"Succeeded\"")))
            << exported.toStdString();
    }
    // The check-in's date in the language's regional forms, not as stored.
    EXPECT_TRUE(exported.contains(u',' + modLocale::shortDate(QLocale(), QDate::currentDate()) + u' '))
        << exported.toStdString();
    EXPECT_FALSE(exported.contains(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d"))))
        << exported.toStdString();

    // Print: to a PDF file, read back by poppler.
    const QString pdf = appData() + QStringLiteral("/visits.pdf");
    bool printed = false;
    onDialog<frmReportPrint>([&](frmReportPrint* d) {
        printed = true;
        auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
        printer->setOutputFileName(pdf);
        d->printerSettings()->setPrinterObject(printer);
        QTest::mouseClick(d->cmdPrint, Qt::LeftButton);
    });
    QTest::mouseClick(view->cmdPrint, Qt::LeftButton);
    ASSERT_TRUE(printed);
    WAIT_FOR_TRUE(QFile::exists(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString report = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(report.contains(action) && report.contains(result)) << report.toStdString();
    EXPECT_TRUE(report.contains(QString::number(QDate::currentDate().year()))) << report.toStdString();
    if (code() != 0) {
        for (const char* english : {"Check In", "Succeeded", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
                                    "Oct", "Nov", "Dec"})
            EXPECT_FALSE(report.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QString::fromLatin1(english)))))
                << english << " in " << report.toStdString();
    }
    expectBoxesInLanguage();
}

// Ada checked in at 21:05:09: the log printed from the Logs tab on a print
// queue and read back, and the log exported to a file, both write her
// check-in's time whole, in the language's short date and long time (the
// report printed the short time, "02/01/2027 21:05", where the export wrote
// the seconds).
TEST_P(DeskInLanguage, TheLogPrintedOnAQueueDatesItsEntriesAsItsExportDoes)
{
    ReportQueue queue(QStringLiteral("DeskReports"), appData());
    if (!queue.scheduler.skipReason().empty())
        GTEST_SKIP() << queue.scheduler.skipReason();
    ASSERT_EQ(queue.failure, QString());
    jLogView* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(showCheckInLogged(view, &atNine));

    const QString csv = appData() + QStringLiteral("/visits.csv");
    ASSERT_NO_FATAL_FAILURE(exportByKeys(view, csv));
    WAIT_FOR_TRUE(QFile::exists(csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString exported = QString::fromUtf8(file.readAll());
    expectTheLongForm(exported, "the export");

    bool printed = false;
    ASSERT_NO_FATAL_FAILURE(printReportOnQueueByKeys(printed, queue.name));
    K::activate(view->window());
    view->cmdPrint->setFocus();
    K::accessKey(view->cmdPrint->text());
    WAIT_FOR_TRUE(printed);
    const QString report = queue.firstJobText();
    EXPECT_TRUE(report.contains(tr("Check In"))) << report.toStdString();
    expectTheLongForm(report, "the printed report");
    expectBoxesInLanguage();
}

// Ada's history opened by Ctrl+H (Person > History) and exported from its window
// by keys (Export's key, the file's name typed, Enter), then printed on a
// print queue: the file and the report name the action and its result in
// the language, as the window does, under the captions of the window's
// columns, and date the check-in in the language's short date and long
// time.
TEST_P(DeskInLanguage, TheHistoryIsExportedAndPrintedFromItsWindowInTheLanguage)
{
    ReportQueue queue(QStringLiteral("DeskHistory"), appData());
    if (!queue.scheduler.skipReason().empty())
        GTEST_SKIP() << queue.scheduler.skipReason();
    ASSERT_EQ(queue.failure, QString());
    frmHalvern* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(adaCheckedInAtNine(w));

    const QString csv = appData() + QStringLiteral("/history.csv");
    QStringList captions;
    QStringList shownRow;
    bool closed = false;
    K::byKeys<frmHistory>(closed, [&](frmHistory* h) {
        ASSERT_EQ(h->rowCount(), 1);
        for (int c = 0; c < h->jrsLogs->columnCount(); ++c) {
            captions << h->jrsLogs->horizontalHeaderItem(c)->text();
            shownRow << h->jrsLogs->item(0, c)->text();
        }
        ASSERT_NO_FATAL_FAILURE(exportHistoryByKeys(h, csv));
        K::activate(h);
        bool printed = false;
        ASSERT_NO_FATAL_FAILURE(printReportOnQueueByKeys(printed, queue.name));
        K::tabTo(h->cmdPrint);
        K::key(Qt::Key_Return);
        WAIT_FOR_TRUE(printed);
        K::activate(h);
        K::key(Qt::Key_Escape);
    });
    K::key(Qt::Key_H, Qt::ControlModifier);
    WAIT_FOR_TRUE(closed);
    expectBoxesInLanguage();

    const QString action = tr("Check In");
    const QString result = tr("Succeeded");
    ASSERT_TRUE(shownRow.contains(action) && shownRow.contains(result)) << shownRow.join(u'|').toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    QStringList quoted;
    for (const QString& caption : std::as_const(captions))
        quoted << u'"' + caption + u'"';
    EXPECT_EQ(lines[0], quoted.join(u','));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\"%1\",\"%2\"").arg(action, result))) << lines[1].toStdString();
    if (code() != 0)
        EXPECT_FALSE(lines[1].contains(QStringLiteral("\"Check In\""))) << lines[1].toStdString();
    expectTheLongForm(lines[1], "the export");
    EXPECT_FALSE(lines[1].contains(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d"))))
        << lines[1].toStdString();

    const QString report = queue.firstJobText();
    EXPECT_TRUE(report.contains(action) && report.contains(result)) << report.toStdString();
    if (code() != 0)
        EXPECT_FALSE(report.contains(QStringLiteral("Check In"))) << report.toStdString();
    expectTheLongForm(report, "the printed history");
}

// A log exported by keys into a folder the user may not write to: the box
// names the file and says why in the user's language (never the system's
// English "Permission denied"), under its title in the language, and the
// folder is left empty.
TEST_P(DeskInLanguage, ALogExportedWhereTheUserMayNotWriteIsRefusedInTheLanguage)
{
    jLogView* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(showCheckInLogged(view));

    const QString folder = lockedFolder();
    const QString csv = folder + QStringLiteral("/visits.csv");
    {
        WithoutFileRights asAUser;
        ASSERT_NO_FATAL_FAILURE(exportByKeys(view, csv));
        WAIT_FOR_TRUE(!shown().empty());
    }
    expectSavingRefused(folder, csv);
}

// Ada's history exported by keys from its window into a folder the user
// may not write to: the box names the file and says why in the user's
// language, as the Logs tab's does (it said the system's English
// "Permission denied" under no title), and the folder is left empty.
TEST_P(DeskInLanguage, AHistoryExportedWhereTheUserMayNotWriteIsRefusedInTheLanguage)
{
    frmHalvern* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(adaCheckedInAtNine(w));
    const QString folder = lockedFolder();
    const QString csv = folder + QStringLiteral("/history.csv");
    {
        WithoutFileRights asAUser;
        bool closed = false;
        K::byKeys<frmHistory>(closed, [&](frmHistory* h) {
            ASSERT_NO_FATAL_FAILURE(exportHistoryByKeys(h, csv));
            WAIT_FOR_TRUE(!shown().empty());
            K::activate(h);
            K::key(Qt::Key_Escape);
        });
        K::key(Qt::Key_H, Qt::ControlModifier);
        WAIT_FOR_TRUE(closed);
    }
    expectSavingRefused(folder, csv);
}

// A date of birth typed "31/13/2027" on the Records tab: Tab leaves the
// field with its refusal shown in the form, which is looked at; Ctrl+S
// refuses it again in a box of the language that Enter closes, and the
// record is not written; the date typed again is taken.
TEST_P(DeskInLanguage, ADateTheFormCannotReadIsRefusedInTheLanguage)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(nameTheVisitors(w));
    ASSERT_NO_FATAL_FAILURE(typeNewRecord(w, {{"CardID", "2"}, {"First", "Grace"}, {"Born", "31/13/2027"}}));
    QLineEdit* born = w->edtRecords->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Born"));
    K::key(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), born);
    auto* refusal = w->edtRecords->findChild<QLabel*>(QStringLiteral("lblRefusal"));
    ASSERT_TRUE(refusal && refusal->isVisible()) << "no refusal beside the date";
    EXPECT_TRUE(refusal->text().contains(QStringLiteral("Born"))) << refusal->text().toStdString();
    look(w);
    expectBoxesInLanguage();

    modMessageBox::setService(std::make_shared<clsQtMessageBox>());
    bool told = false;
    whenDialogShows<QMessageBox>([&](QMessageBox* box) {
        K::activate(box);
        EXPECT_EQ(box->text(), refusal->text());
        look(box);
        K::key(Qt::Key_Return);
        told = QTest::qWaitFor([box] { return !box->isVisible(); }, kWaitForDefaultMs);
        if (!told)
            box->done(QMessageBox::Abort);
    });
    K::key(Qt::Key_S, Qt::ControlModifier);
    WAIT_FOR_TRUE(told);
    K::activate(w);
    EXPECT_EQ(w->edtRecords->getRecordAction(), jDBEditor::ActionAdd);
    EXPECT_EQ(born->text(), QStringLiteral("31/13/2027"));
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    EXPECT_EQ(sqlite3(visitors, QStringLiteral("SELECT COUNT(*) FROM Visitors")), "1");

    K::tabTo(born);
    born->selectAll();
    QTest::keyClicks(born, QLocale().toString(QDate(2027, 12, 31), QLocale::ShortFormat));
    K::key(Qt::Key_Tab);
    EXPECT_FALSE(refusal->isVisible()) << refusal->text().toStdString();
    K::key(Qt::Key_S, Qt::ControlModifier);
    WAIT_FOR_EQ(sqlite3(visitors, QStringLiteral("SELECT COUNT(*) FROM Visitors")), std::string("2"));
}

// Tools > Customize Layout by keys opens the window its item names: the
// item's words, without their access key and dots, are the window's title.
TEST_P(DeskInLanguage, CustomizeLayoutOpensTheWindowItsMenuItemNames)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->mnuToolsCustomizeLayout->isVisible() && w->mnuToolsCustomizeLayout->isEnabled());
    QString item = w->mnuToolsCustomizeLayout->text();
    if (item.endsWith(QStringLiteral("...")))
        item.chop(3);
    // A key shown after the words, "(&L)", is no part of them.
    if (const qsizetype key = item.lastIndexOf(QStringLiteral(" (&")); key >= 0 && item.endsWith(QLatin1Char(')')))
        item.truncate(key);
    item.remove(QLatin1Char('&'));
    QString title;
    bool done = false;
    K::byKeys<frmZDORecordViewCustomization>(done, [&](frmZDORecordViewCustomization* d) {
        title = d->windowTitle();
        K::key(Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(command(w->mnuTools, w->mnuToolsCustomizeLayout));
    WAIT_FOR_TRUE(done);
    EXPECT_EQ(title, item.trimmed());
}

// Tools > Language by keys, as any receptionist reaches it: Escape after
// choosing another row changes nothing; the other language chosen again
// and Next is told, in the language still shown, to take effect at the
// next start, and the desk started again on the same folders speaks it.
TEST_P(DeskInLanguage, TheLanguageChosenFromToolsIsSpokenAtTheNextStart)
{
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    // French, or English where the desk speaks French.
    const int32_t chosen = code() == 1 ? 0 : 1;
    const auto choose = [&](frmSelectLanguage* d) {
        K::accessKey(d->lblLanguage->text());
        ASSERT_EQ(QApplication::focusWidget(), d->cboLanguage) << K::focusName();
        for (int i = 0; i < 5 && d->readLanguage() != chosen; ++i)
            K::key(d->readLanguage() < chosen ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(d->readLanguage(), chosen);
    };
    fromMenu<frmSelectLanguage>(w->mnuTools, w->mnuToolsLanguage, [&](frmSelectLanguage* d) {
        lookAtDialog(d, d->cmdOK);
        EXPECT_EQ(d->readLanguage(), code()) << "opens on the language the desk speaks";
        ASSERT_NO_FATAL_FAILURE(choose(d));
        K::key(Qt::Key_Escape);
    });
    EXPECT_EQ(modApp::getPrdLocal()->getL10Language(), code()) << "Escape stored the language";

    bool chosenByNext = false;
    K::byKeys<frmSelectLanguage>(chosenByNext, [&](frmSelectLanguage* d) {
        ASSERT_NO_FATAL_FAILURE(choose(d));
        K::key(Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(command(w->mnuTools, w->mnuToolsLanguage));
    WAIT_FOR_TRUE(chosenByNext);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text.toStdString(),
              inLanguage(QStringLiteral("The language change will take effect only after you restart the application."),
                         code())
                  .toStdString());
    modMessageBox::recorder().clear();
    EXPECT_EQ(w->mnuTools->title().toStdString(), tr("&Tools").toStdString())
        << "the desk changed its language before the restart";

    // Ended without its clean exit (which would save the preferences
    // itself), then started again on the same folders: Next wrote the choice.
    modApp::terminateApp(false);
    programRun::end(programRun::ShellServices);
    scriptLogin(QStringLiteral("Administrator"), QStringLiteral("front desk"));
    w = start();
    m_login.stop();
    ASSERT_TRUE(w);
    EXPECT_EQ(modApp::getPrdLocal()->getL10Language(), chosen);
    for (const auto& [menu, english] : {std::pair<QMenu*, const char*>{w->mnuTools, "&Tools"},
                                        {w->mnuHelp, "&Help"}, {w->mnuFile, "&File"}})
        EXPECT_EQ(menu->title().toStdString(), inLanguage(QString::fromUtf8(english), chosen).toStdString());
    EXPECT_EQ(w->mnuToolsLanguage->text().toStdString(),
              inLanguage(QStringLiteral("Lan&guage..."), chosen).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Languages, DeskInLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// The desk as a workstation first starts it, with the welcome dialog and
// the invitation to protect the program.
class DeskFirstStartInLanguage : public DeskInLanguage {
protected:
    // A dialog the program opened a moment after another closed has the
    // keys once the window manager hands them over: the test's platform
    // does that a moment later.
    static void settle(QWidget* dialog)
    {
        WAIT_FOR_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->window() == dialog);
    }
    bool startsWithTheShippedSample() const override { return true; }
    void SetUp() override
    {
        DeskInLanguage::SetUp();
        modFirstUseDialogs::setWanted(true);
    }
};

// The first start by keys: Enter goes on from the welcome dialog, Escape
// leaves the invitation for later; Admin > New Company saves a company file
// named in the file dialog, Company Setup (Yes to setting it up) adds the
// Lobby and the group of visitors, its database chosen in Database Source;
// the invitation answered Yes, the administrator is given a password in
// User Accounts; the banner's button puts this desk at the Lobby; after
// File > Log Out the administrator logs in with the password.
TEST_P(DeskFirstStartInLanguage, TheCompanyAndItsAdministratorAreMadeByKeys)
{
    bool welcomed = false;
    K::byKeys<frmHalvernWizard>(welcomed, [&](frmHalvernWizard* wizard) {
        lookAtDialog(wizard, wizard->cmdContinue);
        K::key(Qt::Key_Return);
    });
    // The sample company's invitation waits for the desk's own company.
    bool invited = false;
    K::byKeys<frmAuthorizationSetupInvitation>(invited, [&](frmAuthorizationSetupInvitation* d) {
        ASSERT_NO_FATAL_FAILURE(settle(d));
        lookAtDialog(d, d->cmdYes);
        K::key(Qt::Key_Escape);
    });
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    WAIT_FOR_TRUE(welcomed);
    WAIT_FOR_TRUE(invited);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    expectBoxesInLanguage();
    K::activate(w);

    const QString company = appData() + QStringLiteral("/Front Desk.kvn");
    bool saved = false;
    K::byKeys<frmCommonDialog>(saved, [&](frmCommonDialog* files) {
        ASSERT_NO_FATAL_FAILURE(settle(files));
        look(files);
        ASSERT_EQ(QApplication::focusWidget(), files->fileNameBox()) << K::focusName();
        files->fileNameBox()->selectAll();
        QTest::keyClicks(files->fileNameBox(), company);
        K::key(Qt::Key_Return);
    });
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    runSql(visitors, {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                      QStringLiteral("INSERT INTO Visitors VALUES ('1', 'Ada')")});
    modMessageBox::recorder().queueReply(mb::Yes);
    bool setUp = false;
    K::byKeys<frmCompanySetup>(setUp, [&](frmCompanySetup* d) {
        ASSERT_NO_FATAL_FAILURE(settle(d));
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, tr("Setup New Company"));
        expectBoxesInLanguage();
        lookAtDialog(d, d->cmdClose);
        ASSERT_NO_FATAL_FAILURE(toRow(d->lsvCategories, "Locations"));
        fillIn<frmAdminResLocation>(d->jarllLocations->jItemDescList1->cmdAdd, [](frmAdminResLocation*) {
            QTest::keyClicks(K::keysGoTo(), QStringLiteral("Lobby"));
        });
        EXPECT_EQ(d->jarllLocations->jItemDescList1->lsvItemDescs->topLevelItemCount(), 1);
        // The visitors' group over the table Visitors of visitors.db, its
        // database chosen in Database Source by keys.
        ASSERT_NO_FATAL_FAILURE(toRow(d->lsvCategories, "Cardholder Groups"));
        fillIn<frmCardholderGroup>(d->jarcslGroups->jItemDescList1->cmdAdd, [&](frmCardholderGroup* g) {
            K::tabTo(g->txtCardSourceName);
            QTest::keyClicks(g->txtCardSourceName, QStringLiteral("Visitors"));
            bool chosen = false;
            K::byKeys<frmDBSource>(chosen, [&](frmDBSource* source) {
                dOZSession* c = source->dOZSession1;
                look(source);
                K::accessKey(c->lblDBType->text());
                ASSERT_EQ(QApplication::focusWidget(), c->cboDBType) << K::focusName();
                const int sqlite = c->cboDBType->findData(11);
                ASSERT_GE(sqlite, 0);
                for (int i = 0; i < c->cboDBType->count() && c->cboDBType->currentIndex() != sqlite; ++i)
                    K::key(c->cboDBType->currentIndex() < sqlite ? Qt::Key_Down : Qt::Key_Up);
                ASSERT_EQ(c->cboDBType->currentIndex(), sqlite);
                look(source);
                K::accessKey(tr("&Location"));
                auto* location = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_TRUE(location && location->window() == source) << K::focusName();
                QTest::keyClicks(location, visitors);
                // The table list, opened with Alt+Down, connects to the file.
                K::tabTo(c->cboLinkedTable);
                K::key(Qt::Key_Down, Qt::AltModifier);
                WAIT_FOR_TRUE(c->cboLinkedTable->findText(QStringLiteral("Visitors")) >= 0);
                const int table = c->cboLinkedTable->findText(QStringLiteral("Visitors"));
                for (int i = 0; i < c->cboLinkedTable->count() && c->cboLinkedTable->view()->currentIndex().row() != table;
                     ++i)
                    K::key(c->cboLinkedTable->view()->currentIndex().row() < table ? Qt::Key_Down : Qt::Key_Up);
                K::key(Qt::Key_Return);
                ASSERT_EQ(c->cboLinkedTable->currentText(), QStringLiteral("Visitors"));
                // The window under the closed list takes the keys again, as
                // the window manager gives it them back.
                QApplication::setActiveWindow(nullptr);
                K::activate(source);
                ASSERT_EQ(QApplication::focusWidget(), c->cboLinkedTable) << K::focusName();
                look(source);
                K::key(Qt::Key_Return);
                expectBoxesInLanguage();
            });
            K::accessKey(g->cmdDatabaseSource->text());
            WAIT_FOR_TRUE(chosen);
            K::activate(g);
            EXPECT_EQ(g->txtDatabaseName->text(), QFileInfo(visitors).fileName());
            EXPECT_EQ(g->cboIDField->currentText(), QStringLiteral("CardID"));
            look(g);
            K::tabTo(g->txtCardSourceName);
        });
        EXPECT_EQ(d->jarcslGroups->jItemDescList1->lsvItemDescs->topLevelItemCount(), 1);
        K::key(Qt::Key_Escape);
        expectBoxesInLanguage();
    });
    // The new company's accounts are not set up yet: the invitation comes
    // again, Enter answers Yes, and in User Accounts the administrator is
    // given a password.
    bool invitedAgain = false;
    K::byKeys<frmAuthorizationSetupInvitation>(invitedAgain, [&](frmAuthorizationSetupInvitation* d) {
        ASSERT_NO_FATAL_FAILURE(settle(d));
        lookAtDialog(d, d->cmdYes);
        K::key(Qt::Key_Return);
    });
    bool accounts = false;
    K::byKeys<frmAdminAccUserList>(accounts, [&](frmAdminAccUserList* list) {
        ASSERT_NO_FATAL_FAILURE(settle(list));
        look(list);
        K::tabTo(list->msgUsers);
        K::key(Qt::Key_Home);
        for (int r = 0; r < list->msgUsers->rowCount() && list->msgUsers->item(list->msgUsers->currentRow(), 1)->text() !=
                                                               QStringLiteral("Administrator");
             ++r)
            K::key(Qt::Key_Down);
        fillIn<frmAdminAccUserSetup>(list->cmdModify, [&](frmAdminAccUserSetup* d) {
            ASSERT_NO_FATAL_FAILURE(settle(d));
            for (QLineEdit* box : {d->txtPassword, d->txtConfirmPassword}) {
                K::tabTo(box);
                QTest::keyClicks(box, QStringLiteral("front desk"));
            }
        });
        K::key(Qt::Key_Escape);
    });
    // Admin > New Company by the keys, the dialogs that follow taking them.
    K::accessKey(w->mnuAdmin->title());
    ASSERT_EQ(QApplication::activePopupWidget(), w->mnuAdmin);
    K::key(static_cast<Qt::Key>(QKeySequence::mnemonic(w->mnuNewCompany->text())[0].key()));
    WAIT_FOR_TRUE(saved);
    WAIT_FOR_TRUE(setUp);
    WAIT_FOR_TRUE(invitedAgain);
    WAIT_FOR_TRUE(accounts);
    ASSERT_EQ(modFilePathsCommon::getAdminDBPath(), company);
    K::activate(w);
    EXPECT_EQ(w->jMessage1->getMessage(),
              tr("Location has not been assigned to this terminal. Please assign a location to this terminal."));
    look(w);

    // The banner's button, the one of the window, by Tab and Enter: this
    // desk is at the Lobby.
    bool placed = false;
    K::byKeys<frmCompanyLocalSettings>(placed, [&](frmCompanyLocalSettings* d) {
        ASSERT_NO_FATAL_FAILURE(settle(d));
        lookAtDialog(d, d->cmdSave);
        K::accessKey(d->lblCurrentLocation->text());
        ASSERT_EQ(QApplication::focusWidget(), d->cboCurrentLocation) << K::focusName();
        const int lobby = d->cboCurrentLocation->findText(QStringLiteral("Lobby"));
        ASSERT_GE(lobby, 0);
        for (int i = 0; i < d->cboCurrentLocation->count() && d->cboCurrentLocation->currentIndex() != lobby; ++i)
            K::key(d->cboCurrentLocation->currentIndex() < lobby ? Qt::Key_Down : Qt::Key_Up);
        K::key(Qt::Key_Return);
        expectBoxesInLanguage();
    });
    K::tabTo(w->jMessage1->cmdButton);
    K::key(Qt::Key_Return);
    WAIT_FOR_TRUE(placed);
    K::activate(w);
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
    // The banner's button gone with the banner, the keys go on in the desk.
    ASSERT_TRUE(QApplication::focusWidget()) << "the focus is nowhere";
    EXPECT_EQ(QApplication::focusWidget()->window(), w) << K::focusName();
    EXPECT_TRUE(QApplication::focusWidget()->isVisible()) << K::focusName();
    look(w);

    ASSERT_NO_FATAL_FAILURE(
        logInByKeys(w, QStringLiteral("Administrator"), QStringLiteral("front desk"), QStringLiteral("no password")));
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
    look(w);
}

// The welcome dialog's links show the focus only by their underline: Tab
// takes the focus to each, and the link with it is drawn otherwise than
// without it, in every script (a Devanagari text's underline lies deeper
// than a Latin one's).
TEST_P(DeskFirstStartInLanguage, TheWelcomeLinkWithTheFocusIsDrawnUnderlined)
{
    QStringList reached;
    QStringList unseen;
    bool welcomed = false;
    K::byKeys<frmHalvernWizard>(welcomed, [&](frmHalvernWizard* wizard) {
        ASSERT_NO_FATAL_FAILURE(settle(wizard));
        QList<jHyperLabel*> links;
        for (jHyperLabel* link : {wizard->jhlCompanySetup, wizard->jhlLocalSettings, wizard->jhlAccountSetup,
                                  wizard->jhlGettingStartedGuide})
            if (link->isVisibleTo(wizard))
                links << link;
        ASSERT_FALSE(links.isEmpty());
        std::map<jHyperLabel*, QImage> plain;
        for (jHyperLabel* link : links) {
            ASSERT_FALSE(link->cmdAccessor->hasFocus());
            plain[link] = link->grab().toImage();
        }
        for (int i = 0; i < 12 && reached.size() < links.size(); ++i) {
            K::key(Qt::Key_Tab);
            for (jHyperLabel* link : links)
                if (link->cmdAccessor->hasFocus() && !reached.contains(link->getKvqText())) {
                    reached << link->getKvqText();
                    if (link->grab().toImage() == plain[link])
                        unseen << link->getKvqText();
                }
        }
        EXPECT_EQ(reached.size(), links.size()) << reached.join(QStringLiteral(", ")).toStdString();
        K::tabTo(wizard->cmdContinue);
        K::key(Qt::Key_Return);
    });
    bool invited = false;
    K::byKeys<frmAuthorizationSetupInvitation>(invited, [&](frmAuthorizationSetupInvitation* d) {
        ASSERT_NO_FATAL_FAILURE(settle(d));
        K::key(Qt::Key_Escape);
    });
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    WAIT_FOR_TRUE(welcomed);
    WAIT_FOR_TRUE(invited);
    EXPECT_TRUE(unseen.isEmpty()) << "drawn alike with and without the focus: "
                                  << unseen.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, DeskFirstStartInLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
