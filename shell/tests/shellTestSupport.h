#pragma once
// A fresh application data folder for one test: a subfolder of the test
// run's private folder, named after the test, made the application data
// folder until the test ends. Message boxes are recorded from a clean slate.
#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <QByteArray>
#include <QDir>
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
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    void TearDown() override { qputenv("QUILLORY_APPDATA", m_saved); }

    QString appData() const { return m_folder; }
    std::vector<clsRecordingMessageBox::Shown> shown() const { return modMessageBox::recorder().shown(); }

private:
    QByteArray m_saved;
    QString m_folder;
};
