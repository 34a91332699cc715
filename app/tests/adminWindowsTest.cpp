// The company's administration windows in the running visitor program, on
// its sample company file: locations kept from Company Setup, a user's own
// password changed from the Admin menu, the report field captions and the
// document security policy.
// What they store is read back from the company file with the sqlite3
// shell.
#include "windows/desk/frmHalvernWizard.h"
#include "testsupport/waitFor.h"
#include "app/tests/anotherDesk.h"
#include "app/tests/halvernTestSupport.h"
#include "windows/admin/frmAdminAccChangePassword.h"
#include "windows/admin/frmAdminResLocation.h"
#include "windows/admin/frmAdminResCardSourceList.h"
#include "windows/admin/frmReportFields.h"
#include "windows/admin/jAdminResLocationList.h"
#include "windows/equipment/frmAdminPrdEquipmentLabels.h"
#include "windows/equipment/frmEquipmentMigrator.h"
#include "windows/equipment/jEquipmentManager.h"
#include "windows/print/frmPrint.h"
#include "windows/admin/jReportFields.h"
#include "windows/desk/frmCompanySetup.h"
#include "windows/admin/jAdminResCardSourceList.h"
#include "windows/admin/jFieldMapping.h"
#include "windows/desk/frmCardholderGroup.h"
#include "windows/launcher/modWindowDialogs.h"
#include "windows/desk/jCompanyForm.h"
#include "widgets/controls/jHyperLabel.h"
#include "designer/files/modDesignerFiles.h"
#include "dialogs/preferences/jSecurityPolicy.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "graphics/clsDrawContext.h"
#include "app/tests/nameCard.h"
#include "app/tests/programRun.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/rtf/rtfWriter.h"
#include "print/tests/cupsTestSupport.h"
#include "shell/preferences/clsSecurityPolicy.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/preferences/clsReportFields.h"
#include "texts/modTextsDialogs.h"
#include "visitor/company/modCompanyForm.h"
#include "visitor/mail/jSmtpMail.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "windows/accounts/jAdminAccFGSelector.h"
#include "widgets/lists/jItemDescList.h"
#include "visitor/store/modVisitorStores.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "shell/databases/clsRegistryDBIApp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

class AdminWindows : public HalvernProgram {
protected:
    void TearDown() override
    {
        modFirstUseDialogs::setWanted(true);
        modTextsDialogs::setInputBox({});
        HalvernProgram::TearDown();
    }

    std::string company(const QString& sql) const { return sqlite3(modFilePathsCommon::getAdminDBPath(), sql); }

    // Each input box takes the next of the answers, and is cancelled once
    // none is left.
    static void answerInputBoxesWith(QStringList& answers)
    {
        modTextsDialogs::setInputBox([&answers](const QString&, const QString&, const QString&, QString& answer) {
            if (answers.isEmpty())
                return false;
            answer = answers.takeFirst();
            return true;
        });
    }

    // Runs inSetup in Company Setup on the category given, then closes it.
    void inCompanySetup(frmHalvern* w, int category, std::function<void(frmCompanySetup*)> inSetup)
    {
        onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
            d->lsvCategories->setCurrentRow(category);
            inSetup(d);
            QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        });
        w->mnuCompanySetup->trigger();
    }

    // A user of a group of its own holding the roles given logs in from
    // the desk's Log Out.
    void logInAs(frmHalvern* w, const QString& name, const QString& group, std::initializer_list<Role> roles,
                 const QString& password)
    {
        ASSERT_NO_FATAL_FAILURE(addUser(name, group, roles, password));
        scriptLogin(name, password);
        w->mnuLogOut->trigger();
        m_login.stop();
        ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), name);
    }

    // Ctrl+W closes the desk and the program ends as it does once its last
    // window closed: no box tells that the preferences could not be saved.
    void leaveTheDeskWithoutABoxAboutPreferences(frmHalvern* w)
    {
        modMessageBox::recorder().clear();
        QPointer<frmHalvern> desk(w);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_W,
                        Qt::ControlModifier);
        WAIT_FOR_TRUE(!desk || !desk->isVisible());
        modMainCommon::shutdown(QString());
        for (const auto& box : shown())
            EXPECT_FALSE(box.text.contains(QStringLiteral("preferences"), Qt::CaseInsensitive))
                << box.text.toStdString();
    }

    // The administrator adds a laptop and, on the Equipment tab, the label
    // design "Asset tag" for it.
    void addALaptopAndItsLabel(frmHalvern* w)
    {
        runSql(modFilePathsCommon::getAdminDBPath(),
               {QStringLiteral("INSERT INTO resEquipment (ID, AssetID, LocationID, IsInternal, Name, LoanPeriod, "
                               "AllowCheckOut) VALUES (1, 'L-1', 5, 1, 'Laptop', 3, 1)")});
        w->selectTab(frmHalvern::EquipmentRecords);
        onDialog<frmAdminPrdEquipmentLabels>([](frmAdminPrdEquipmentLabels* d) {
            QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
            d->txtName->setText(QStringLiteral("Asset tag"));
            QTest::mouseClick(d->cmdSave, Qt::LeftButton);
            QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        });
        QTest::mouseClick(w->jEquipmentManager1->cmdManageLabels, Qt::LeftButton);
        ASSERT_EQ(w->jEquipmentManager1->cboLabelChoice->count(), 1);
    }

    // A print queue of Letter paper (a PDF printer) that hands its jobs to
    // the socket, and the desk, without its first-use dialogs, with the
    // laptop and its label "Asset tag"; null when either fails.
    frmHalvern* startWithTheLaptopsLabelOn(printTest::LocalScheduler& scheduler,
                                           const printTest::SocketPrinter& socket, const QString& queue)
    {
        const QString added =
            scheduler.addPpdQueue(queue, socket.uri(), printTest::letterAndA4Ppd(QStringLiteral("Desk PDF")));
        EXPECT_EQ(added, QString());
        modFirstUseDialogs::setWanted(false);
        frmHalvern* w = added.isEmpty()
            ? startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)")}, true)
            : nullptr;
        EXPECT_TRUE(w);
        if (w)
            addALaptopAndItsLabel(w);
        return HasFailure() ? nullptr : w;
    }

    // Prints the laptop's label from the Equipment tab (Print, the queue
    // chosen in the Print dialog); whether the queue has handed on that many
    // jobs whole.
    static bool printTheLaptopsLabel(frmHalvern* desk, printTest::LocalScheduler& scheduler,
                                     printTest::SocketPrinter& socket, const QString& queue, int jobs)
    {
        desk->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(desk, kWaitForDefaultMs));
        desk->selectTab(frmHalvern::EquipmentRecords);
        desk->jEquipmentManager1->setCurrentRow(1);
        bool chosen = false;
        printOnQueue(queue, &chosen);
        QTest::mouseClick(desk->jEquipmentManager1->cmdPrintLabel, Qt::LeftButton);
        EXPECT_TRUE(chosen) << "the Print dialog offers no queue " << queue.toStdString();
        const bool printed = chosen && socket.waitForJobs(jobs);
        EXPECT_TRUE(printed) << scheduler.log().right(2000).toStdString();
        return printed;
    }

    // The design of the label "Asset tag" as the company's list holds it.
    static std::shared_ptr<clsDocument> assetTagDesign()
    {
        const auto list = modApp::getPrdGlobal()->getEquipmentLabelList();
        const auto desc = list ? list->getItemDescAtPosition(1) : nullptr;
        return desc ? std::dynamic_pointer_cast<clsDocument>(desc->getItem()) : nullptr;
    }

    // The administrator puts a text (10 pt Arial, its fields named in it as
    // <<Name>>) a tenth of an inch from the label's top left corner, and the
    // company's settings are stored.
    static void putTextOnTheLabel(const QString& content,
                                  const std::vector<std::pair<QString, VariableFieldPtr>>& fields)
    {
        const clsTextField text = textBox(content, fields, QRect(100, 100, 3000, 300), 10);
        auto object = std::make_shared<clsObject>();
        object->setObjectData(infDesignObject::otTextField, &text);
        const auto design = assetTagDesign();
        ASSERT_TRUE(design);
        clsCollDesigns::ofDocument(*design)
            ->getCurrentDesign()
            ->getLayers(DesignSide::front)
            ->getLayerItem(1)
            ->getObjects()
            ->addObject(object);
        ASSERT_TRUE(modApp::getStoredPrds()->savePrdGlobal());
    }

    // pdftotext's reading of a PDF job, its blanks and line ends as single
    // blanks; empty without poppler.
    static QString jobText(const QByteArray& job)
    {
        const QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("job.pdf"));
        QFile file(pdf);
        if (!file.open(QIODevice::WriteOnly) || file.write(job) != job.size())
            return QString();
        file.close();
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        if (!reader.waitForFinished(60000))
            return QString();
        return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    }

    static QStringList listed(const jItemDescList* list)
    {
        QStringList names;
        for (int i = 0; i < list->lsvItemDescs->topLevelItemCount(); ++i)
            names << list->lsvItemDescs->topLevelItem(i)->text(0);
        return names;
    }
};

// A receptionist (check-in, equipment, records added and changed, printing,
// this desk's log) leaves the desk with Ctrl+W after a day's work (a visitor checked in, the Records and Logs tabs
// looked at): no box says the preferences could not be saved, and what is
// the receptionist's own (the desk's last group) is kept.
TEST_F(AdminWindows, AReceptionistLeavesTheDeskWithoutABoxAboutPreferences)
{
    modFirstUseDialogs::setWanted(false);
    const auto wanted = qScopeGuard([] { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                                    QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada')")},
                                   true);
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(logInAs(w, QStringLiteral("frontdesk"), QStringLiteral("Receptionists"),
                                    {Role::TrackPeople, Role::TrackEquipment, Role::Add, Role::Modify, Role::Print,
                                     Role::ViewLocalLog},
                                    QStringLiteral("r-pass")));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
    w->selectTab(frmHalvern::PersonInOut);
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    for (int tab : {frmHalvern::PersonRecords, frmHalvern::PersonLogs, frmHalvern::PersonInOut})
        if (w->isTabAvailable(tab))
            w->selectTab(tab);
    ASSERT_NO_FATAL_FAILURE(leaveTheDeskWithoutABoxAboutPreferences(w));
}

// The receptionist prints an equipment label the administrator designed:
// the Print dialog works on the company's own design, which keeps the
// printer it chose; leaving the desk then tells nothing about preferences.
TEST_F(AdminWindows, AReceptionistWhoPrintedAnEquipmentLabelLeavesWithoutABoxAboutPreferences)
{
    modFirstUseDialogs::setWanted(false);
    const auto wanted = qScopeGuard([] { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)")}, true);
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(addALaptopAndItsLabel(w));
    ASSERT_NO_FATAL_FAILURE(logInAs(w, QStringLiteral("frontdesk"), QStringLiteral("Receptionists"),
                                    {Role::TrackPeople, Role::TrackEquipment, Role::Print},
                                    QStringLiteral("r-pass")));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
    w->selectTab(frmHalvern::EquipmentRecords);
    w->jEquipmentManager1->setCurrentRow(1);
    bool printShown = false;
    onDialog<frmPrint>([&printShown](frmPrint* d) {
        printShown = true;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QTest::mouseClick(w->jEquipmentManager1->cmdPrintLabel, Qt::LeftButton);
    EXPECT_TRUE(printShown);
    ASSERT_NO_FATAL_FAILURE(leaveTheDeskWithoutABoxAboutPreferences(w));
}

// The receptionist prints an equipment label numbered by a serial number
// that continues past each job, on a print queue: the job moves the
// label's next number on, leaving the desk tells nothing about
// preferences, and the next day's job goes on from there.
TEST_F(AdminWindows, AReceptionistsLabelJobMovesItsSerialNumberOnAndTheNextJobContinues)
{
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("DeskLabels");
    frmHalvern* w = startWithTheLaptopsLabelOn(scheduler, socket, queue);
    ASSERT_TRUE(w);
    // The administrator numbers the label: "Tag 7001", "Tag 7002", ...
    {
        auto serial = std::make_shared<clsVFSerialNumber>();
        serial->setStart(QStringLiteral("7001"));
        serial->setMax(QStringLiteral("999999"));
        serial->setSerializeOn(1);
        serial->setPaddingOption(2);
        serial->setUpdateStart(true);
        ASSERT_NO_FATAL_FAILURE(putTextOnTheLabel(QStringLiteral("Tag <<Next>>"), {{QStringLiteral("Next"), serial}}));
    }
    const auto nextNumber = [] {
        QString start;
        clsDrawContext visit;
        visit.setSerialFieldVisitor([&start](clsVFSerialNumber& field) { start = field.getStart(); });
        assetTagDesign()->afterJobPrinted(visit);
        return start;
    };
    const auto printLabel = [&](frmHalvern* desk, int jobs) {
        return printTheLaptopsLabel(desk, scheduler, socket, queue, jobs);
    };

    ASSERT_NO_FATAL_FAILURE(logInAs(w, QStringLiteral("frontdesk"), QStringLiteral("Receptionists"),
                                    {Role::TrackPeople, Role::TrackEquipment, Role::Print},
                                    QStringLiteral("r-pass")));
    ASSERT_TRUE(printLabel(w, 1));
    EXPECT_EQ(nextNumber(), QStringLiteral("7002"));
    const bool readable = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    if (readable)
        EXPECT_EQ(jobText(socket.jobs()[0]).toStdString(), "Tag 7001");
    ASSERT_NO_FATAL_FAILURE(leaveTheDeskWithoutABoxAboutPreferences(w));

    // The desk started again the next day: the label goes on from 7002,
    // and its job moves it on again.
    programRun::forget(programRun::ShellServices);
    scriptLogin(QStringLiteral("frontdesk"), QStringLiteral("r-pass"));
    w = start();
    m_login.stop();
    ASSERT_TRUE(w);
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("frontdesk"));
    EXPECT_EQ(nextNumber(), QStringLiteral("7002"));
    ASSERT_TRUE(printLabel(w, 2));
    EXPECT_EQ(nextNumber(), QStringLiteral("7003"));
    if (readable)
        EXPECT_EQ(jobText(socket.jobs()[1]).toStdString(), "Tag 7002");
}

// The administrator adds a label on the Equipment tab and puts a fixed text
// and the item's name and ID tag near its top left corner; the label printed
// for the laptop on a print queue shows them (a new label's page lay at the
// corner of a Letter sheet, where the paper's margin cut them all away).
TEST_F(AdminWindows, AnEquipmentLabelJobShowsTheTextsAndFieldsOfItsDesign)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler's pdftotext is not installed";
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("DeskLabels");
    frmHalvern* w = startWithTheLaptopsLabelOn(scheduler, socket, queue);
    ASSERT_TRUE(w);
    const auto column = [](const QString& name) {
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(name);
        return VariableFieldPtr(field);
    };
    ASSERT_NO_FATAL_FAILURE(putTextOnTheLabel(QStringLiteral("Property of Lobby <<Name>> <<AssetID>>"),
                                              {{QStringLiteral("Name"), column(QStringLiteral("Name"))},
                                               {QStringLiteral("AssetID"), column(QStringLiteral("AssetID"))}}));
    ASSERT_TRUE(printTheLaptopsLabel(w, scheduler, socket, queue, 1));
    const QString text = jobText(socket.jobs().first());
    EXPECT_EQ(text.toStdString(), "Property of Lobby Laptop L-1");
}

TEST_F(AdminWindows, LocationsAreAddedChangedAndDeletedFromCompanySetup)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    auto& box = modMessageBox::recorder();
    inCompanySetup(w, 1, [&](frmCompanySetup* d) {
        jAdminResLocationList* panel = d->jarllLocations;
        EXPECT_TRUE(listed(panel->jItemDescList1).isEmpty());

        // Blanks around the name go; the description keeps its lines and
        // blanks; every user group may work there.
        onDialog<frmAdminResLocation>([](frmAdminResLocation* l) {
            EXPECT_EQ(l->windowTitle(), QStringLiteral("Add Location"));
            QTest::keyClicks(l->txtLocationName, QStringLiteral("  Hall  "));
            // Enter in the description starts a new line, it does not end
            // the dialog.
            QTest::keyClicks(l->txtDescription, QStringLiteral("Ground floor"));
            QTest::keyClick(l->txtDescription, Qt::Key_Return);
            QTest::keyClicks(l->txtDescription, QStringLiteral("  east wing "));
            EXPECT_TRUE(l->isVisible());
            // Nor does Escape: while the description has the focus there is
            // no cancel button, and what was typed stays.
            l->txtDescription->setFocus();
            QTest::keyClick(l->txtDescription, Qt::Key_Escape);
            EXPECT_TRUE(l->isVisible());
            QTest::mouseClick(l->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(panel->jItemDescList1->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(listed(panel->jItemDescList1), QStringList{QStringLiteral("Hall")});
        EXPECT_EQ(panel->fraDescription->title(), QStringLiteral("Hall"));
        EXPECT_TRUE(panel->isSetupChanged());

        // Refused input keeps the dialog open, with the message and the
        // place to mend; Cancel then stores nothing.
        struct Case {
            const char* name;
            const char* typed;
            bool selectedGroupsNone;
            const char* title;
            int tab;
        };
        const Case cases[] = {
            {"blanks only", "   ", false, "Enter Location Name", 0},
            {"the name in other letters", "hALL", false, "Location Already Exists", 0},
            {"no user group chosen", "Dock", true, "", 1},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            box.clear();
            bool stayedOpen = false;
            onDialog<frmAdminResLocation>([&](frmAdminResLocation* l) {
                QTest::keyClicks(l->txtLocationName, QString::fromUtf8(c.typed));
                if (c.selectedGroupsNone) {
                    l->jAdminAccFGSelector1->cboFunctionalGroupOption->setCurrentIndex(1);
                    l->jAdminAccFGSelector1->lstFunctionalGroups->clearSelection();
                }
                QTest::keyClick(l->txtLocationName, Qt::Key_Return);
                stayedOpen = l->isVisible();
                EXPECT_EQ(l->SSTab1->currentIndex(), c.tab);
                QTest::mouseClick(l->cmdCancel, Qt::LeftButton);
            });
            QTest::mouseClick(panel->jItemDescList1->cmdAdd, Qt::LeftButton);
            EXPECT_TRUE(stayedOpen);
            ASSERT_EQ(box.shown().size(), 1u);
            if (*c.title) {
                EXPECT_EQ(box.last().title, QString::fromUtf8(c.title));
            }
            EXPECT_EQ(listed(panel->jItemDescList1), QStringList{QStringLiteral("Hall")});
        }

        // Edit: only the letter case of the name changes, and the location is
        // kept for the Administrators alone.
        onDialog<frmAdminResLocation>([](frmAdminResLocation* l) {
            EXPECT_EQ(l->windowTitle(), QStringLiteral("Edit Location - [Hall]"));
            EXPECT_EQ(l->txtDescription->toPlainText(), QStringLiteral("Ground floor\n  east wing "));
            l->txtLocationName->setText(QStringLiteral("HALL"));
            auto* selector = l->jAdminAccFGSelector1;
            selector->cboFunctionalGroupOption->setCurrentIndex(1);
            emit selector->cboFunctionalGroupOption->activated(1);
            selector->lstFunctionalGroups->clearSelection();
            selector->lstFunctionalGroups->findItems(QStringLiteral("Administrators"), Qt::MatchExactly)
                .first()
                ->setSelected(true);
            QTest::mouseClick(l->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(panel->jItemDescList1->cmdEdit, Qt::LeftButton);
        EXPECT_EQ(listed(panel->jItemDescList1), QStringList{QStringLiteral("HALL")});
    });
    EXPECT_EQ(company(QStringLiteral("SELECT Name, FunctionalGroupOption FROM resLocation")), "HALL|1");
    EXPECT_EQ(company(QStringLiteral("SELECT g.Name FROM accLocationPermission p JOIN accFunctionalGroup g "
                                     "ON g.ID = p.FunctionalGroupID")),
              "Administrators");
    EXPECT_EQ(company(QStringLiteral("SELECT COUNT(*) FROM accLocationPermission WHERE FunctionalGroupID = -1")), "0");

    // Delete: No keeps it; Yes removes it with its permissions and asks
    // what becomes of its equipment. Closing without locations asks, and No
    // keeps Company Setup open.
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral("INSERT INTO resEquipment (AssetID, Name, LocationID) "
                           "SELECT 'T1', 'Tablet', ID FROM resLocation WHERE Name = 'HALL'")});
    QString migrated;
    onDialog<frmEquipmentMigrator>([&migrated](frmEquipmentMigrator* m) {
        migrated = m->windowTitle();
        m->optDoNothing->click();
        QTest::mouseClick(m->cmdClose, Qt::LeftButton);
    });
    inCompanySetup(w, 1, [&](frmCompanySetup* d) {
        jItemDescList* list = d->jarllLocations->jItemDescList1;
        list->setSelectedFromName(QStringLiteral("HALL"));
        box.queueReply(mb::No);
        QTest::mouseClick(list->cmdDelete, Qt::LeftButton);
        EXPECT_EQ(listed(list).size(), 1);
        box.queueReply(mb::Yes);
        QTest::mouseClick(list->cmdDelete, Qt::LeftButton);
        EXPECT_TRUE(listed(list).isEmpty());
        EXPECT_TRUE(d->jarllLocations->fraDescription->title().isEmpty());
        box.clear();
        box.queueReply(mb::No);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(box.shown().size(), 1u);
        box.queueReply(mb::Yes);
    });
    EXPECT_EQ(company(QStringLiteral("SELECT COUNT(*) FROM resLocation")), "0");
    EXPECT_EQ(company(QStringLiteral("SELECT COUNT(*) FROM accLocationPermission")), "0");
    EXPECT_FALSE(migrated.isEmpty()) << "the deleted location's equipment was offered to move";
    EXPECT_EQ(company(QStringLiteral("SELECT Name FROM resEquipment")), "Tablet");
}

// While one desk edits the Hall, another renames it and stores a new Hall.
// The first desk changing only the letter case of the name is not looked
// up by the dialog; the company file refuses it, and that is told as a taken
// name with the dialog kept open.
TEST_F(AdminWindows, ALocationNameStoredByAnotherDeskMeanwhileIsToldAsTaken)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString file = modFilePathsCommon::getAdminDBPath();
    runSql(file, {QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (8, 'Hall')"),
                  QStringLiteral("INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) VALUES (8, -1)")});
    auto& box = modMessageBox::recorder();
    inCompanySetup(w, 1, [&](frmCompanySetup* d) {
        jAdminResLocationList* panel = d->jarllLocations;
        panel->jItemDescList1->setSelectedFromName(QStringLiteral("Hall"));
        box.clear();
        bool keptOpen = false;
        onDialog<frmAdminResLocation>([&](frmAdminResLocation* l) {
            runSql(file, {QStringLiteral("UPDATE resLocation SET Name = 'Atrium' WHERE ID = 8"),
                          QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (9, 'Hall')")});
            l->txtLocationName->setText(QStringLiteral("HALL"));
            QTest::mouseClick(l->cmdOK, Qt::LeftButton);
            keptOpen = l->isVisible();
            EXPECT_EQ(l->SSTab1->currentIndex(), 0);
            QTest::mouseClick(l->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(panel->jItemDescList1->cmdEdit, Qt::LeftButton);
        EXPECT_TRUE(keptOpen);
        ASSERT_EQ(box.shown().size(), 1u);
        EXPECT_EQ(box.last().title, QStringLiteral("Location Already Exists"));
        EXPECT_EQ(box.last().text, QStringLiteral("Location name \"HALL\" already exists.\r\nPlease enter a unique location name."));
        EXPECT_FALSE(panel->isSetupChanged());
    });
    EXPECT_EQ(company(QStringLiteral("SELECT group_concat(Name) FROM (SELECT Name FROM resLocation ORDER BY ID)")),
              "Atrium,Hall");
}

TEST_F(AdminWindows, AUserChangesTheirOwnPasswordWhichIsStoredOnlyAsAHash)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
           {{modPasswordHash::hashPassword(QStringLiteral("front desk"))}});
    // The Administrator's Admin menu offers User Accounts in its place; the
    // command itself serves every user.
    EXPECT_FALSE(w->mnuChangePassword->isVisible());
    EXPECT_TRUE(w->mnuUserAccounts->isVisible());
    auto& box = modMessageBox::recorder();
    const auto stored = [this] {
        return QString::fromStdString(company(QStringLiteral(R"(SELECT "Password" FROM accUser WHERE UserName = 'Administrator')")));
    };

    struct Case {
        const char* name;
        const char* oldPassword;
        const char* newPassword;
        const char* confirmation;
        int reply;          // to the question about an empty password
        const char* title;  // of the one message shown; "" for none
        const char* focus;  // the box to mend while the dialog stays open
        const char* works;  // the password the account then has
    };
    const Case cases[] = {
        {"old password in other letters", "Front desk", "a", "b", 0, "Invalid Old Password", "txtOldPassword",
         "front desk"},
        {"second entry in other letters", "front desk", "Secret 1", "secret 1", 0, "Password Mismatch",
         "txtConfirmNewPassword", "front desk"},
        {"empty new password, not confirmed", "front desk", "", "", mb::No, "Remove Password", "txtNewPassword",
         "front desk"},
        {"new password", "front desk", "Secret 1", "Secret 1", 0, "", "", "Secret 1"},
        {"empty new password, confirmed", "Secret 1", "", "", mb::Yes, "Remove Password", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.clear();
        if (c.reply)
            box.queueReply(c.reply);
        bool stayedOpen = false;
        QString focus;
        onDialog<frmAdminAccChangePassword>([&](frmAdminAccChangePassword* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Change Password - [Administrator]"));
            QTest::keyClicks(d->txtOldPassword, QString::fromUtf8(c.oldPassword));
            QTest::keyClicks(d->txtNewPassword, QString::fromUtf8(c.newPassword));
            QTest::keyClicks(d->txtConfirmNewPassword, QString::fromUtf8(c.confirmation));
            QTest::keyClick(d->txtConfirmNewPassword, Qt::Key_Return);
            stayedOpen = d->isVisible();
            if (stayedOpen) {
                focus = d->focusWidget() ? d->focusWidget()->objectName() : QString();
                QTest::keyClick(d, Qt::Key_Escape);
            }
        });
        w->mnuChangePassword->trigger();
        EXPECT_EQ(stayedOpen, *c.focus != 0);
        EXPECT_EQ(focus, QString::fromUtf8(c.focus));
        EXPECT_EQ(box.shown().size(), *c.title ? 1u : 0u);
        if (*c.title && !box.shown().empty()) {
            EXPECT_EQ(box.last().title, QString::fromUtf8(c.title));
        }
        const QString now = stored();
        EXPECT_TRUE(modPasswordHash::verifyPassword(QString::fromUtf8(c.works), now)) << now.toStdString();
        EXPECT_TRUE(now.isEmpty() || now.startsWith(QLatin1String(modPasswordHash::kPrefix))) << now.toStdString();
    }
}

// A new password the company file refuses is not taken: the user is told,
// and the old password still opens the account, in the file and in the
// next Change Password.
TEST_F(AdminWindows, ANewPasswordTheCompanyFileRefusesLeavesTheOldOne)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString file = modFilePathsCommon::getAdminDBPath();
    runSql(file, {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')"),
                  QStringLiteral("CREATE TRIGGER refusePasswords BEFORE UPDATE ON accUser "
                                 "BEGIN SELECT RAISE(ABORT, 'read only'); END")},
           {{modPasswordHash::hashPassword(QStringLiteral("front desk"))}, {}});
    auto& box = modMessageBox::recorder();
    const auto change = [&](const char* oldPassword, const char* newPassword) {
        box.clear();
        onDialog<frmAdminAccChangePassword>([&](frmAdminAccChangePassword* d) {
            QTest::keyClicks(d->txtOldPassword, QString::fromUtf8(oldPassword));
            QTest::keyClicks(d->txtNewPassword, QString::fromUtf8(newPassword));
            QTest::keyClicks(d->txtConfirmNewPassword, QString::fromUtf8(newPassword));
            QTest::keyClick(d->txtConfirmNewPassword, Qt::Key_Return);
        });
        w->mnuChangePassword->trigger();
    };
    change("front desk", "Secret 1");
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().title, QStringLiteral("Password Could Not Be Changed"));
    const QString stored =
        QString::fromStdString(company(QStringLiteral(R"(SELECT "Password" FROM accUser WHERE UserName = 'Administrator')")));
    EXPECT_TRUE(modPasswordHash::verifyPassword(QStringLiteral("front desk"), stored));

    runSql(file, {QStringLiteral("DROP TRIGGER refusePasswords")});
    change("front desk", "Secret 2");
    EXPECT_TRUE(box.shown().empty()) << box.last().text.toStdString();
    EXPECT_TRUE(modPasswordHash::verifyPassword(
        QStringLiteral("Secret 2"),
        QString::fromStdString(company(QStringLiteral(R"(SELECT "Password" FROM accUser WHERE UserName = 'Administrator')")))));
}

// Report field captions: Add appends, Delete moves the captions after it
// up one place. Once a visit was logged with values in a place, moving
// would show those values under another caption: the window says so, a
// deletion leaves its place empty and a new caption never takes it.
TEST_F(AdminWindows, ReportFieldCaptionsMoveUpOnDeleteUntilLoggedVisitsHoldTheirPlaces)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const auto held = [] {
        const auto global = modApp::getPrdGlobal();
        return global ? global->getReportFields() : nullptr;
    };
    ASSERT_TRUE(held());
    EXPECT_EQ(held()->extractCollection(), (QStringList{QStringLiteral("First Name"), QStringLiteral("Last Name"),
                                                        QStringLiteral("Company"), QStringLiteral("Department")}));
    QStringList answers;
    answerInputBoxesWith(answers);
    auto& box = modMessageBox::recorder();
    const auto fieldsNow = [&] {
        QStringList out;
        for (int32_t i = 1; i <= 8; ++i)
            out << held()->getField(i);
        return out;
    };
    const auto deleteRow = [&](frmReportFields* r, int row) {
        r->jReportFields1->lstCaptions->setCurrentRow(row);
        box.queueReply(mb::Yes);
        QTest::mouseClick(r->jReportFields1->cmdDelete, Qt::LeftButton);
    };

    // Nothing logged yet: Last Name goes and the captions after it move up;
    // a new caption comes last.
    inCompanySetup(w, 2, [&](frmCompanySetup* d) {
        onDialog<frmReportFields>([&](frmReportFields* r) {
            EXPECT_FALSE(r->jReportFields1->lblPlacesKept->isVisible());
            deleteRow(r, 1);
            EXPECT_EQ(r->jReportFields1->lstCaptions->currentItem()->text(), QStringLiteral("Company"));
            answers = {QStringLiteral("  Host  ")};
            QTest::mouseClick(r->jReportFields1->cmdAdd, Qt::LeftButton);
            QTest::mouseClick(r->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->cmdReportFields, Qt::LeftButton);
    });
    EXPECT_EQ(fieldsNow(), (QStringList{QStringLiteral("First Name"), QStringLiteral("Company"),
                                    QStringLiteral("Department"), QStringLiteral("Host"), QString(), QString(),
                                    QString(), QString()}));

    // A visit logged with a company and a host: their places now mean
    // something. Deleting Company leaves its place empty, and a new
    // caption is appended after Host.
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral("INSERT INTO logPerson (RF1, RF2, RF4) VALUES ('Ada', 'Acme', 'Mr Host')")});
    inCompanySetup(w, 2, [&](frmCompanySetup* d) {
        onDialog<frmReportFields>([&](frmReportFields* r) {
            EXPECT_TRUE(r->jReportFields1->lblPlacesKept->isVisible());
            deleteRow(r, 1);
            // One listed in other letters is refused; Close drops the rest.
            answers = {QStringLiteral("HOST"), QStringLiteral("Badge")};
            box.clear();
            QTest::mouseClick(r->jReportFields1->cmdAdd, Qt::LeftButton);
            EXPECT_EQ(box.shown().size(), 1u);
            QTest::mouseClick(r->jReportFields1->cmdAdd, Qt::LeftButton);
            EXPECT_EQ(r->jReportFields1->lstCaptions->count(), 4);
            QTest::mouseClick(r->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->cmdReportFields, Qt::LeftButton);
    });
    EXPECT_EQ(fieldsNow(), (QStringList{QStringLiteral("First Name"), QString(), QStringLiteral("Department"),
                                    QStringLiteral("Host"), QStringLiteral("Badge"), QString(), QString(),
                                    QString()}));

    // Eight captions at the most, and never in a place a visit holds: with
    // the empty place 2 held by the logged company, seven fit.
    inCompanySetup(w, 2, [&](frmCompanySetup* d) {
        onDialog<frmReportFields>([&](frmReportFields* r) {
            answers = {QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("I")};
            for (int i = 0; i < 4; ++i)
                QTest::mouseClick(r->jReportFields1->cmdAdd, Qt::LeftButton);
            EXPECT_EQ(r->jReportFields1->lstCaptions->count(), 7);
            EXPECT_FALSE(r->jReportFields1->cmdAdd->isEnabled());
            QTest::mouseClick(r->cmdClose, Qt::LeftButton);
        });
        QTest::mouseClick(d->cmdReportFields, Qt::LeftButton);
    });
    EXPECT_TRUE(held()->getField(2).isEmpty());
    EXPECT_TRUE(held()->getField(6).isEmpty());

    // The captions reach the company file with the preferences and come
    // back with them.
    const auto prds = modApp::getStoredPrds();
    ASSERT_TRUE(prds);
    ASSERT_TRUE(prds->savePrdGlobal());
    held()->clearReportFields();
    ASSERT_TRUE(prds->loadPrdGlobal());
    EXPECT_EQ(held()->getField(4), QStringLiteral("Host"));
    EXPECT_EQ(held()->getField(5), QStringLiteral("Badge"));
}

// A stored set with an empty place between its captions (1 and 3) is
// listed as two and comes back closed up (1 and 2) while nothing a visit
// logged would move; once a visit holds a value in the third place, the
// caption there keeps it.
TEST_F(AdminWindows, ReportFieldCaptionsWithAGapCloseUpUnlessALoggedValueWouldMove)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const auto global = modApp::getPrdGlobal();
    ASSERT_TRUE(global && global->getReportFields());
    const auto held = global->getReportFields();
    held->clearReportFields();
    held->setField(1, QStringLiteral("First Name"));
    held->setField(3, QStringLiteral("Company"));
    const auto places = [](const ReportFieldsPtr& fields) {
        QStringList out;
        for (int32_t i = 1; i <= 4; ++i)
            out << fields->getField(i);
        return out;
    };
    QStringList answers;
    answerInputBoxesWith(answers);
    const QStringList closedUp{QStringLiteral("First Name"), QStringLiteral("Company"), QString(), QString()};
    inCompanySetup(w, 2, [&](frmCompanySetup* d) {
        onDialog<frmReportFields>([&](frmReportFields* r) {
            EXPECT_EQ(r->jReportFields1->lstCaptions->count(), 2);
            EXPECT_EQ(places(r->jReportFields1->getReportFields()), closedUp);
            // A caption added now follows them in the third place.
            answers = {QStringLiteral("Host")};
            QTest::mouseClick(r->jReportFields1->cmdAdd, Qt::LeftButton);
            QTest::mouseClick(r->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->cmdReportFields, Qt::LeftButton);
    });
    EXPECT_EQ(places(global->getReportFields()),
              (QStringList{QStringLiteral("First Name"), QStringLiteral("Company"), QStringLiteral("Host"), QString()}));

    // The same gap with a visit logged under the third place: closing up
    // would show its value under another caption, so the places stay.
    held->clearReportFields();
    held->setField(1, QStringLiteral("First Name"));
    held->setField(3, QStringLiteral("Company"));
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral("INSERT INTO logPerson (RF1, RF3) VALUES ('Ada', 'Acme')")});
    inCompanySetup(w, 2, [&](frmCompanySetup* d) {
        onDialog<frmReportFields>([&](frmReportFields* r) {
            EXPECT_EQ(places(r->jReportFields1->getReportFields()),
                      (QStringList{QStringLiteral("First Name"), QString(), QStringLiteral("Company"), QString()}));
            QTest::mouseClick(r->cmdClose, Qt::LeftButton);
        });
        QTest::mouseClick(d->cmdReportFields, Qt::LeftButton);
    });
}

// Rename (the button or a double click) asks for the new caption with the
// old one proposed; another listed caption in other letters is refused, the
// same caption in other letters is taken, and the caption keeps its place.
TEST_F(AdminWindows, RenamingAReportFieldCaptionProposesTheOldOneAndRefusesAnotherListedOne)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    struct Asked {
        QString prompt, title, proposed;
    };
    std::vector<Asked> asked;
    QStringList answers;
    modTextsDialogs::setInputBox(
        [&](const QString& prompt, const QString& title, const QString& proposed, QString& answer) {
            asked.push_back({prompt, title, proposed});
            if (answers.isEmpty())
                return false;
            answer = answers.takeFirst();
            return true;
        });
    auto& box = modMessageBox::recorder();
    box.clear();
    inCompanySetup(w, 2, [&](frmCompanySetup* d) {
        onDialog<frmReportFields>([&](frmReportFields* r) {
            QListWidget* list = r->jReportFields1->lstCaptions;
            const auto doubleClick = [list](int row) {
                list->setCurrentRow(row);
                const QPoint at = list->visualItemRect(list->item(row)).center();
                // (The window system sends a press and a release first.)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            };
            answers = {QStringLiteral("  LAST NAME ")};
            doubleClick(2);
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].prompt, QStringLiteral("Please enter a new caption."));
            EXPECT_EQ(asked[0].title, QStringLiteral("Caption For Log Field"));
            EXPECT_EQ(asked[0].proposed, QStringLiteral("Company"));
            ASSERT_EQ(box.shown().size(), 1u);
            EXPECT_EQ(box.last().text,
                      QStringLiteral("Report field \"LAST NAME\" already exists. Please enter a different name."));
            EXPECT_EQ(list->item(2)->text(), QStringLiteral("Company"));

            answers = {QStringLiteral("company")};
            doubleClick(2);
            EXPECT_EQ(list->item(2)->text(), QStringLiteral("company"));
            answers = {QStringLiteral(" Host ")};
            list->setCurrentRow(2);
            QTest::mouseClick(r->jReportFields1->cmdRename, Qt::LeftButton);
            EXPECT_EQ(asked.back().proposed, QStringLiteral("company"));
            EXPECT_EQ(box.shown().size(), 1u);
            QTest::mouseClick(r->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->cmdReportFields, Qt::LeftButton);
    });
    const auto global = modApp::getPrdGlobal();
    ASSERT_TRUE(global && global->getReportFields());
    EXPECT_EQ(global->getReportFields()->extractCollection(),
              (QStringList{QStringLiteral("First Name"), QStringLiteral("Last Name"), QStringLiteral("Host"),
                           QStringLiteral("Department")}));
}

// The company's security policy is set on its Company Setup page: a design
// saved then is signed with the typed key, which the file never holds, an
// unsigned design is refused, and the policy reaches the company file with
// the preferences.
TEST_F(AdminWindows, TheSecurityPolicyIsSetInCompanySetupAndSignsSavedDesigns)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const auto policy = [] {
        const auto global = modApp::getPrdGlobal();
        return global ? global->getSecurityPolicy() : nullptr;
    };
    ASSERT_TRUE(policy());
    EXPECT_FALSE(policy()->getSignWithServerKey());
    const QString plainPath = appData() + QStringLiteral("/before.kvq");
    clsDocument design;
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(design));
    ASSERT_TRUE(modDesignerFiles::saveDesign(design, plainPath));

    inCompanySetup(w, 0, [](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(d->categoryRow(d->jSecurityPolicy1));
        jSecurityPolicy* page = d->jSecurityPolicy1;
        ASSERT_TRUE(page->isVisible());
        page->chkSignWithServerKey->click();
        page->cboServerKeySource->setCurrentIndex(1);
        page->txtServerKey->setText(QStringLiteral("Lobby key 7"));
    });
    ASSERT_TRUE(policy()->getSignWithServerKey());
    EXPECT_EQ(policy()->getServerKey(), QStringLiteral("Lobby key 7"));

    const QString signedPath = appData() + QStringLiteral("/signed.kvq");
    ASSERT_TRUE(modDesignerFiles::saveDesign(design, signedPath));
    QFile file(signedPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Lobby key 7"));
    clsDocument reopened;
    EXPECT_TRUE(modDesignerFiles::openDesign(reopened, signedPath));
    modMessageBox::recorder().clear();
    clsDocument older;
    EXPECT_FALSE(modDesignerFiles::openDesign(older, plainPath)) << "a company that signs refuses unsigned designs";

    const auto prds = modApp::getStoredPrds();
    ASSERT_TRUE(prds && prds->savePrdGlobal());
    policy()->setSignWithServerKey(false);
    ASSERT_TRUE(prds->loadPrdGlobal());
    EXPECT_TRUE(policy()->getSignWithServerKey());
}

// Each cardholder group names the column logged as each report field; the
// Report Fields button of its dialog edits the company's captions. A
// caption deleted there while nothing was logged or mapped moves the ones
// after it up a place, and a check-in logs each value under its caption.
TEST_F(AdminWindows, AGroupsReportFieldsAreMappedAndLoggedWithACheckIn)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString company = modFilePathsCommon::getAdminDBPath();
    setUpLobbyDesk(w,
                   {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, FirstName TEXT, LastName TEXT, Company TEXT)"),
                    QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada', 'Byron', 'Analytical Engines')")},
                   true);

    const auto rows = [](frmCardholderGroup* g) {
        QStringList out;
        QTableWidget* grid = g->jFieldMapping1->msgFieldMapping;
        for (int row = 0; row < grid->rowCount(); ++row)
            out << grid->item(row, 0)->text() + QStringLiteral("=") + grid->item(row, 1)->text();
        return out;
    };
    inCompanySetup(w, 0, [&](frmCompanySetup* d) {
        d->jarcslGroups->jItemDescList1->setSelectedFromName(QStringLiteral("Visitors"));
        onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
            g->tabMain->setCurrentIndex(frmCardholderGroup::ReportFieldsTab);
            // As stored: nothing mapped yet.
            EXPECT_EQ(rows(g), (QStringList{QStringLiteral("First Name="), QStringLiteral("Last Name="),
                                            QStringLiteral("Company="), QStringLiteral("Department=")}));
            onDialog<frmReportFields>([](frmReportFields* r) {
                r->jReportFields1->lstCaptions->setCurrentRow(1);
                modMessageBox::recorder().queueReply(mb::Yes);
                QTest::mouseClick(r->jReportFields1->cmdDelete, Qt::LeftButton);
                QTest::mouseClick(r->cmdOK, Qt::LeftButton);
            });
            QTest::mouseClick(g->cmdReportFields, Qt::LeftButton);
            // The new captions, proposed from the table's columns.
            EXPECT_EQ(rows(g), (QStringList{QStringLiteral("First Name=FirstName"), QStringLiteral("Company=Company"),
                                            QStringLiteral("Department=")}));
            QTest::mouseClick(g->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->jarcslGroups->jItemDescList1->cmdEdit, Qt::LeftButton);
    });

    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->cmdCheckIn->isEnabled());
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT CardHolderID, RF1, RF2, RF3, RF4 FROM logPerson")),
              "7|Ada|Analytical Engines||");
}

// The categories in their fixed order; Security Policy only for members of
// the built-in "Administrators", and its Close stores the policy for them
// alone, whatever the page shows.
// No note or other sentence of a Company Setup page shows twice (the
// equipment ID tag's panel repeated the page's note under it).
TEST_F(AdminWindows, EachCompanySetupPageShowsItsSentencesOnce)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    bool shown = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        shown = true;
        for (int row = 0; row < d->lsvCategories->count(); ++row) {
            d->lsvCategories->setCurrentRow(row);
            ASSERT_EQ(d->lsvCategories->currentRow(), row);
            QApplication::processEvents();
            QMap<QString, int> sentences;
            for (const QLabel* label : d->findChildren<QLabel*>())
                if (label->isVisible() && label->text().count(QLatin1Char(' ')) >= 6)
                    ++sentences[label->text()];
            for (auto it = sentences.cbegin(); it != sentences.cend(); ++it)
                EXPECT_EQ(it.value(), 1) << d->lsvCategories->item(row)->text().toStdString() << ": "
                                         << it.key().toStdString();
        }
        d->reject();
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(AdminWindows, CompanySetupListsSecurityPolicyToAdministratorsOnly)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const auto policy = [] {
        const auto global = modApp::getPrdGlobal();
        return global ? global->getSecurityPolicy() : nullptr;
    };
    ASSERT_TRUE(policy());
    const auto categories = [](frmCompanySetup* d) {
        QStringList out;
        for (int i = 0; i < d->lsvCategories->count(); ++i)
            out << d->lsvCategories->item(i)->text();
        return out;
    };
    const QStringList all{QStringLiteral("Cardholder Groups"), QStringLiteral("Locations"),
                          QStringLiteral("Logs And Reports"),  QStringLiteral("Scan Screen Layout"),
                          QStringLiteral("Equipment ID Tag"),  QStringLiteral("Equipment"),
                          QStringLiteral("Security Policy"),   QStringLiteral("E-mail Notifications"),
                          QStringLiteral("Watch List")};
    bool shown = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        shown = true;
        EXPECT_EQ(categories(d), all);
        EXPECT_TRUE(d->cmdHelp);
        EXPECT_EQ(d->lblCullLogsCaption->text(), QStringLiteral("Logs will be cleaned up when the program closes."));
        // E-mail notifications without a server keep their category.
        const int mailRow = d->categoryRow(d->ctlSmtpMail);
        d->lsvCategories->setCurrentRow(mailRow);
        d->ctlSmtpMail->chkEnableEmailNotifications->click();
        modMessageBox::recorder().clear();
        d->lsvCategories->setCurrentRow(0);
        EXPECT_EQ(d->lsvCategories->currentRow(), mailRow);
        EXPECT_EQ(d->stkCategories->currentWidget(), d->ctlSmtpMail);
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Please enter the name of the SMTP server."));
        d->ctlSmtpMail->chkEnableEmailNotifications->click();
        d->lsvCategories->setCurrentRow(0);
        EXPECT_EQ(d->stkCategories->currentWidget(), d->jarcslGroups->parentWidget());
        // The close box stores as Close does.
        d->chkLogCullByAge->setChecked(true);
        d->close();
    });
    w->mnuCompanySetup->trigger();
    ASSERT_TRUE(shown);
    const auto options = modVisitorStores::optionsHVGlobal();
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->getCullLogsByAge());

    ASSERT_NO_FATAL_FAILURE(logInAs(w, QStringLiteral("manager"), QStringLiteral("Managers"), {Role::CompanySetup},
                                    QStringLiteral("m-pass")));
    ASSERT_TRUE(w->mnuCompanySetup->isVisible());
    inCompanySetup(w, 0, [&](frmCompanySetup* d) {
        QStringList expected = all;
        expected.removeAll(QStringLiteral("Security Policy"));
        EXPECT_EQ(categories(d), expected);
        EXPECT_EQ(d->categoryRow(d->jSecurityPolicy1), -1);
        // Changed anyway, the page is not stored on Close.
        d->jSecurityPolicy1->chkSignWithServerKey->click();
        d->jSecurityPolicy1->txtServerKey->setText(QStringLiteral("guessed"));
    });
    EXPECT_FALSE(policy()->getSignWithServerKey());
    EXPECT_NE(policy()->getServerKey(), QStringLiteral("guessed"));
}

// Local Settings is shown to the company's setup, as its menu does: to a
// manager who may set up the company but not configure the location, on a
// desk with no location, it is offered disabled, and reached another way
// (the banner's button) it says why instead of doing nothing.
TEST_F(AdminWindows, LocalSettingsThatTheUserMayNotRunIsDisabledAndSaysWhy)
{
    modFirstUseDialogs::setWanted(false);
    const auto wanted = qScopeGuard([] { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    ASSERT_EQ(modApp::getRegistryDB()->getDBIApp()->readLocationID(), 0);
    ASSERT_NO_FATAL_FAILURE(logInAs(w, QStringLiteral("manager"), QStringLiteral("Managers"), {Role::CompanySetup},
                                    QStringLiteral("m-pass")));
    EXPECT_TRUE(w->mnuLocalSettings->isVisible());
    EXPECT_FALSE(w->mnuLocalSettings->isEnabled());
    auto& box = modMessageBox::recorder();
    box.clear();
    EXPECT_FALSE(modCompanyForm::showLocalSettings(*w));
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().text, QStringLiteral("You do not have permission to do this."));
}

// Each company command checks the right itself, however it is started: a
// guard who may only add records runs them all and nothing is browsed,
// copied, opened or shown, and the guard's company stays open.
TEST_F(AdminWindows, CompanyCommandsRefuseAUserWithoutTheirRight)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString company = modFilePathsCommon::getAdminDBPath();
    ASSERT_NO_FATAL_FAILURE(addUser(QStringLiteral("guard"), QStringLiteral("Guards"), {Role::Add}, QStringLiteral("g-pass")));
    scriptLogin(QStringLiteral("guard"), QStringLiteral("g-pass"));
    w->mnuLogOut->trigger();
    m_login.stop();
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("guard"));

    int browsed = 0;
    const QString copy = appData() + QStringLiteral("/copy.kvn");
    modFileCompany::setBrowser({[&] { ++browsed; return company; }, [&] { ++browsed; return company; },
                                [&] { ++browsed; return copy; }, {}});
    // The guard's first log-on brings the welcome wizard: it is closed
    // before the commands' windows are counted.
    WAIT_FOR_TRUE(qobject_cast<frmHalvernWizard*>(QApplication::activeModalWidget()));
    QApplication::activeModalWidget()->close();
    WAIT_FOR_TRUE(QApplication::activeModalWidget() == nullptr);
    int dialogs = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++dialogs;
            modal->close();
        }
    });
    watch.start(5);
    const struct Case {
        const char* command;
        std::function<bool()> run;
    } cases[] = {
        {"New Company", [w] { return modCompanyForm::createCompany(*w); }},
        {"Save Company As", [w] { return modCompanyForm::saveCompanyAs(*w); }},
        {"Open Company", [w] { return modCompanyForm::openCompany(*w, false, false); }},
        {"Open Sample Company", [w] { return modCompanyForm::openCompany(*w, true, false); }},
        {"Close Company", [w] { return modCompanyForm::closeCompanyCommand(*w); }},
        {"Company Setup", [w] { return modCompanyForm::showCompanySetup(*w); }},
        {"Local Settings", [w] { return modCompanyForm::showLocalSettings(*w); }},
        {"User Accounts", [w] { return modCompanyForm::showUserAccounts(*w); }},
        {"Manage Cardholder Groups", [w] { return modCompanyForm::showCardSourceList(*w, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_FALSE(c.run());
        QApplication::processEvents();
        EXPECT_EQ(browsed, 0);
        EXPECT_EQ(dialogs, 0);
        EXPECT_TRUE(modFileCompany::isCompanyLoaded());
        EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), company);
        EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("guard"));
    }
    EXPECT_FALSE(QFile::exists(copy));
}

// The dialogs that store a location or a cardholder group check the right
// to change the company setup themselves when OK is pressed, however they
// were reached: for a user without it each says so, stays open and stores
// nothing.
TEST_F(AdminWindows, TheCompanySetupDialogsStoreNothingForAUserWithoutTheRight)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(logInAs(w, QStringLiteral("guard"), QStringLiteral("Guards"), {Role::Add}, QStringLiteral("g-pass")));
    WAIT_FOR_TRUE(qobject_cast<frmHalvernWizard*>(QApplication::activeModalWidget()));
    QApplication::activeModalWidget()->close();
    WAIT_FOR_TRUE(QApplication::activeModalWidget() == nullptr);
    auto& box = modMessageBox::recorder();
    const auto refused = [&box](QDialog* d, QLineEdit* name, QPushButton* ok, QPushButton* cancel) {
        QTest::keyClicks(name, QStringLiteral("Hall"));
        box.clear();
        QTest::mouseClick(ok, Qt::LeftButton);
        ASSERT_EQ(box.shown().size(), 1u);
        EXPECT_EQ(box.last().text, QStringLiteral("You are not allowed to change the company setup."));
        EXPECT_TRUE(d->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
    };
    onDialog<frmAdminResLocation>([&](frmAdminResLocation* d) { refused(d, d->txtLocationName, d->cmdOK, d->cmdCancel); });
    clsAdminResLocation location;
    EXPECT_FALSE(modDialogs::showLocationDialog(location, false, w));
    onDialog<frmCardholderGroup>([&](frmCardholderGroup* d) { refused(d, d->txtCardSourceName, d->cmdOK, d->cmdCancel); });
    EXPECT_EQ(modDialogs::showCardSourceDialog(0, w), 0);
    EXPECT_EQ(company(QStringLiteral("SELECT COUNT(*) FROM resLocation")), "0");
    EXPECT_EQ(company(QStringLiteral("SELECT COUNT(*) FROM resCardSource WHERE Name = 'Hall'")), "0");

    // Manage Cardholder Groups says so on Delete before it asks anything,
    // and the group stays.
    int32_t staff = 0;
    ASSERT_TRUE(anotherDesk::resources()->addCardSource(QStringLiteral("Staff"), QByteArray(), QByteArray(), {-1}, staff));
    bool listed = false;
    onDialog<frmAdminResCardSourceList>([&](frmAdminResCardSourceList* d) {
        jItemDescList* groups = d->jAdminResCardSourceList1->jItemDescList1;
        listed = groups->lsvItemDescs->topLevelItemCount() > 0 && groups->getSelectedItem();
        box.clear();
        box.queueReply(mb::Yes);
        QTest::mouseClick(groups->cmdDelete, Qt::LeftButton);
        ASSERT_EQ(box.shown().size(), 1u);
        EXPECT_EQ(box.last().text, QStringLiteral("You are not allowed to change the company setup."));
        EXPECT_FALSE(d->isSetupChanged());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(modDialogs::showCardSourceListDialog(staff, w));
    EXPECT_TRUE(listed);
    EXPECT_EQ(company(QStringLiteral("SELECT COUNT(*) FROM resCardSource WHERE Name = 'Staff'")), "1");
}

} // namespace



// A session goes on only after a login. With the desk's company open and
// nobody logged in to it (the user's account went at another desk, and the
// desk fell back to its start page), Continue Last Session asks for a
// login: cancelled, the company closes and no menu of that user is left;
// answered, the desk comes up for the user who logged in.
TEST_F(AdminWindows, ContinueLastSessionAsksForALoginWhenNobodyIsLoggedIn)
{
    modFirstUseDialogs::setWanted(false);
    const auto wanted = qScopeGuard([] { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(addUser(QStringLiteral("guard"), QStringLiteral("Guards"), {Role::Add}, QStringLiteral("g-pass")));
    ASSERT_NO_FATAL_FAILURE(addUser(QStringLiteral("clerk"), QStringLiteral("Clerks"), {Role::Add}, QStringLiteral("c-pass")));
    scriptLogin(QStringLiteral("guard"), QStringLiteral("g-pass"));
    w->mnuLogOut->trigger();
    m_login.stop();
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("guard"));
    const auto acc = anotherDesk::accounts();
    ASSERT_TRUE(acc->deleteUser(acc->getUserFromName(QStringLiteral("guard"), false)->getUserID()))
        << acc->lastError().toStdString();
    w->reloadUI();
    ASSERT_EQ(w->stkMain->currentWidget(), w->jCompanyForm1);
    ASSERT_TRUE(modFileCompany::isCompanyLoaded());
    const auto continueLastSession = [w] {
        QTest::mouseClick(w->jCompanyForm1->jhl_last->fraHyperLabel, Qt::LeftButton, {}, QPoint(5, 5));
    };

    bool asked = false;
    QPointer<QTimer> cancel = onDialog<frmLogin>([&asked](frmLogin* d) {
        asked = true;
        d->cmdCancel->click();
    });
    continueLastSession();
    if (cancel)
        cancel->deleteLater();
    EXPECT_TRUE(asked) << "the session went on without a login";
    EXPECT_FALSE(modFileCompany::isCompanyLoaded());
    EXPECT_NE(w->stkMain->currentWidget(), w->fraWork);
    EXPECT_TRUE(modApp::getAdminAccUser()->isBlank());

    // With the company closed and nobody logged in, the login box comes
    // first: nobody was refused, so no word of having no access.
    modMessageBox::recorder().clear();
    scriptLogin(QStringLiteral("clerk"), QStringLiteral("c-pass"));
    continueLastSession();
    m_login.stop();
    EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("clerk"));
    EXPECT_TRUE(modFileCompany::isCompanyLoaded());
    EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().last().text.toStdString();
}

// An administrator with a password closes the company and opens it again
// by keys with Continue Last Session: the company holds the password given
// at login, so the session goes on, with no word of having no access and
// no login box.
TEST_F(AdminWindows, ContinueLastSessionGoesOnForTheUserWhoseLoginPasswordTheCompanyHolds)
{
    modFirstUseDialogs::setWanted(false);
    const auto wanted = qScopeGuard([] { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(addUser(QStringLiteral("clerk"), QStringLiteral("Clerks"), {Role::Add}, QStringLiteral("c-pass")));
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
           {{modPasswordHash::hashPassword(QStringLiteral("front desk"))}});
    scriptLogin(QStringLiteral("Administrator"), QStringLiteral("front desk"));
    w->mnuLogOut->trigger();
    m_login.stop();
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("Administrator"));
    w->mnuCloseCompany->trigger();
    ASSERT_FALSE(modFileCompany::isCompanyLoaded());
    ASSERT_EQ(w->stkMain->currentWidget(), w->jCompanyForm1);

    bool asked = false;
    QPointer<QTimer> cancel = onDialog<frmLogin>([&asked](frmLogin* d) {
        asked = true;
        d->cmdCancel->click();
    });
    modMessageBox::recorder().clear();
    QPushButton* link = w->jCompanyForm1->jhl_last->cmdAccessor;
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Return);
    if (cancel)
        cancel->deleteLater();
    EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().last().text.toStdString();
    EXPECT_FALSE(asked) << "a login was asked for";
    EXPECT_TRUE(modFileCompany::isCompanyLoaded());
    EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("Administrator"));
}

