#pragma once
// A fresh application data folder for one test: a subfolder of the test
// run's private folder, named after the test, made the application data
// folder until the test ends. Message boxes are recorded from a clean slate,
// and an action a test left waiting for a dialog that never showed is gone.
//
// A first start makes the sample company with its sample content (a front
// desk with its location and cardholder groups). Tests that set up the
// company they need on the open company start instead with the sample
// company an earlier start left empty (which the program never changes);
// a fixture that tests the first start as it ships says so by
// startsWithTheShippedSample.
#include "core/files/modFilePathsCommon.h"
#include "platform/runtime/rtError.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/tests/modalDriver.h"
#include "texts/clsRecordingMessageBox.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

class FreshAppData : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = qgetenv("QUILLORY_APPDATA");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = QString::fromUtf8(m_saved) + QStringLiteral("/") + QString::fromLatin1(info->test_suite_name())
            + QStringLiteral(".") + QString::fromLatin1(info->name());
        QDir(m_folder).removeRecursively();
        qputenv("QUILLORY_APPDATA", m_folder.toUtf8());
        if (!startsWithTheShippedSample())
            makeEmptySampleCompany();
        modMessageBox::recorder().clear();
        rt::clearError();
        dropPendingModalActions();
    }
    virtual bool startsWithTheShippedSample() const { return false; }
    // The sample company of the application data folder now in use, made
    // empty (as a start of an earlier version left it) when it is missing.
    static void makeEmptySampleCompany()
    {
        const QString sample = modFilePathsCommon::getSampleCompanyFilePath();
        if (QFileInfo::exists(sample))
            return;
        ASSERT_TRUE(modFilePathsCommon::ensurePrivateFolder(modFilePathsCommon::getAppDataFolder()));
        ASSERT_TRUE(modAppDataFiles::createCompanyFile(sample));
    }
    void TearDown() override
    {
        // The windows the test closed go now, with the dialogs they own (the
        // invitation to set up accounts a desk opened by itself over its
        // window, still showing): closed, a main window is otherwise deleted
        // only by a later test's first event loop, and until then a dialog
        // of it would answer or block that test's drivers, and its timers
        // act on that test's company.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dropPendingModalActions();
        qputenv("QUILLORY_APPDATA", m_saved);
    }

    QString appData() const { return m_folder; }
    std::vector<clsRecordingMessageBox::Shown> shown() const { return modMessageBox::recorder().shown(); }

private:
    QByteArray m_saved;
    QString m_folder;
};
