// A badge design handed to the ID-card program and taken back: a stand-in
// program (a shell script) records how it was started and edits, spoils or
// ignores the design file.
#include "designer/files/modBadgeDesigns.h"
#include "designer/files/modDesignerFiles.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/modDocumentFile.h"
#include "shell/startup/frmVerifyPassword.h"
#include "shell/tests/modalDriver.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modZDOTextsKeys.h"
#include "testsupport/damagedContainer.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include "shell/startup/modProductLabelCommon.h"
#include <gtest/gtest.h>

namespace {

class BadgeDesigns : public ::testing::Test {
protected:
    // Documents made before the classes are registered would hold their
    // designs as opaque blocks.
    static void SetUpTestSuite() { surfaceTest::installServices(); }

    void SetUp() override
    {
        modMessageBox::recorder().clear();
        ASSERT_TRUE(modDesignerFiles::makeBlankCard(edited));
        edited.getDocumentSettings()->setDisplayUnit(3);
        ASSERT_TRUE(modDesignerFiles::saveDesign(edited, dir.filePath(QStringLiteral("edited.kvq"))));
        ASSERT_TRUE(modDesignerFiles::makeBlankCard(original));
        original.getDocumentSettings()->setDisplayUnit(1);
    }

    // A program that records its arguments and the start-up file's mode,
    // then runs the given shell lines ($3 is the design file).
    QString program(const QString& lines)
    {
        const QString path = dir.filePath(QStringLiteral("program.sh"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nstat -c %a \"$2\" >> '%1'\n%2\n")
                    .arg(dir.filePath(QStringLiteral("args.txt")), lines)
                    .toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }
    QStringList recordedArguments()
    {
        QFile f(dir.filePath(QStringLiteral("args.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)
                                           : QStringList();
    }

    QTemporaryDir dir;
    clsDocument edited;
    clsDocument original;
};

TEST_F(BadgeDesigns, TheEditedDesignComesBackOnlyWhenItReadsWhole)
{
    struct Case {
        const char* name;
        QString lines;
        bool result;
        int32_t unitAfter;
    };
    const Case cases[] = {
        {"edited and saved", QStringLiteral("cp '%1' \"$3\"").arg(dir.filePath(QStringLiteral("edited.kvq"))), true, 3},
        {"closed without saving", QString(), true, 1},
        {"spoilt file", QStringLiteral("printf 'not a design' > \"$3\""), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsDocument document;
        ASSERT_TRUE(document.assignObject(original));
        EXPECT_EQ(modBadgeDesigns::editBadgeDesign(document, 1, nullptr, program(c.lines)), c.result);
        EXPECT_EQ(document.getDocumentSettings()->getDisplayUnit(), c.unitAfter);
        const QStringList args = recordedArguments();
        ASSERT_EQ(args.size(), 4);
        EXPECT_EQ(args[0], QStringLiteral("--startup"));
        // The start-up record was private to the user and is gone; no
        // password travelled.
        EXPECT_EQ(args[3], QStringLiteral("600"));
        EXPECT_FALSE(QFile::exists(args[1]));
        EXPECT_TRUE(args[2].endsWith(QStringLiteral(".kvq")));
        EXPECT_FALSE(QFile::exists(args[2]));
    }
}

TEST_F(BadgeDesigns, AProgramThatDoesNotStartLeavesTheDesignAndSaysSo)
{
    clsDocument document;
    ASSERT_TRUE(document.assignObject(original));
    EXPECT_FALSE(modBadgeDesigns::editBadgeDesign(document, 3, nullptr, dir.filePath(QStringLiteral("missing"))));
    EXPECT_EQ(document.getDocumentSettings()->getDisplayUnit(), 1);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    // The program named as the user knows it, not the path tried.
    EXPECT_EQ(modMessageBox::recorder().shown().front().text.toStdString(),
              QStringLiteral("Unable to launch '%1'.").arg(modProductLabelCommon::getCardProgramName()).toStdString());
}

// Export Design writes the design where the user says; a read-only file or
// a missing folder is told and the question comes again.
TEST_F(BadgeDesigns, ExportWritesTheDesignWhereTheUserSays)
{
    const QString readOnly = dir.filePath(QStringLiteral("locked.kvq"));
    {
        QFile f(readOnly);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const QString missing = dir.filePath(QStringLiteral("no such folder/badge.kvq"));
    const QString target = dir.filePath(QStringLiteral("exported.kvq"));
    struct Case {
        const char* what;
        QStringList answers;
        bool written;
        size_t messages;
    };
    const Case cases[] = {
        {"cancelled", {QString()}, false, 0},
        {"read-only, then a free name", {readOnly, target}, true, 1},
        {"missing folder, then cancelled", {missing, QString()}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(target);
        modMessageBox::recorder().clear();
        int asked = 0;
        EXPECT_EQ(modBadgeDesigns::exportDesignFile(edited, nullptr, [&] { return c.answers.value(asked++); }),
                  c.written);
        EXPECT_EQ(asked, c.answers.size());
        EXPECT_EQ(modMessageBox::recorder().shown().size(), c.messages);
        EXPECT_EQ(QFile::exists(target), c.written);
        if (c.written) {
            clsDocument back;
            ASSERT_TRUE(modDocumentFile::openDocument(back, target));
            EXPECT_EQ(back.getDocumentSettings()->getDisplayUnit(), 3);
        }
    }
    QFile f(readOnly);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

TEST_F(BadgeDesigns, StoredBytesYieldADesignOrNothing)
{
    QFile f(dir.filePath(QStringLiteral("edited.kvq")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray packed = f.readAll();
    auto fromPacked = modBadgeDesigns::readDocumentFromBytes(packed);
    ASSERT_TRUE(fromPacked);
    EXPECT_EQ(fromPacked->getDocumentSettings()->getDisplayUnit(), 3);
    auto fromText = modBadgeDesigns::readDocumentFromBytes(edited.writeObject().toLatin1());
    ASSERT_TRUE(fromText);
    EXPECT_EQ(modBadgeDesigns::readDocumentFromBytes(QByteArray("garbage")), nullptr);
    EXPECT_EQ(modBadgeDesigns::readDocumentFromBytes(QByteArray()), nullptr);

    // A design kept in the company file asks its password as a file does.
    edited.getDocumentSettings()->setPassword(QStringLiteral("badge"));
    const QByteArray locked = edited.writeObject().toLatin1();
    whenModalShows([](QWidget* modal) {
        auto* dialog = qobject_cast<frmVerifyPassword*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->cmdCancel->click();
    });
    EXPECT_EQ(modBadgeDesigns::readDocumentFromBytes(locked), nullptr);
    whenModalShows([](QWidget* modal) {
        auto* dialog = qobject_cast<frmVerifyPassword*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->txtPassword->setText(QStringLiteral("badge"));
        dialog->cmdOK->click();
    });
    EXPECT_NE(modBadgeDesigns::readDocumentFromBytes(locked), nullptr);
}

// A design file chosen for a badge that is gone is refused with the plain
// OK box "Please select a valid design.", one that holds no design with
// "Error opening document" or as damaged, naming it, no design coming back.
TEST_F(BadgeDesigns, AChosenDesignFileThatIsGoneOrHoldsNoDesignIsRefused)
{
    EXPECT_EQ(modBadgeDesigns::readChosenDesignFile(dir.filePath(QStringLiteral("gone.kvq")), nullptr), nullptr);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    const auto& box = modMessageBox::recorder().shown().front();
    EXPECT_EQ(box.text, QStringLiteral("Please select a valid design."));
    EXPECT_EQ(box.title, QStringLiteral("Invalid File Location"));
    EXPECT_EQ(box.style, mb::OKOnly);

    // Every file that holds no design is refused with one message naming
    // it: an empty one (which said nothing before), and text that is no
    // design as a damaged file, never with the routine that read it.
    const struct {
        const char* name;
        QByteArray bytes;
        QString (*text)(const QString& path);
    } notDesigns[] = {
        {"empty.kvq", QByteArray(),
         [](const QString& path) { return QStringLiteral("Error opening document [ %1 ] ").arg(QDir::toNativeSeparators(path)); }},
        {"garbage.kvq", QByteArray("garbage"),
         [](const QString& path) { return modCatalogue::text(modZDOTexts::key::fileIsDamaged, {path}); }},
        {"damaged.kvq", testsupport::damagedContainer(),
         [](const QString& path) { return modCatalogue::text(modZDOTexts::key::fileIsDamaged, {path}); }},
    };
    for (const auto& c : notDesigns) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        modMessageBox::recorder().clear();
        EXPECT_EQ(modBadgeDesigns::readChosenDesignFile(path, nullptr), nullptr);
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_TRUE(modMessageBox::recorder().last().text.startsWith(c.text(path)))
            << modMessageBox::recorder().last().text.toStdString();
    }
    modMessageBox::recorder().clear();
    EXPECT_NE(modBadgeDesigns::readChosenDesignFile(dir.filePath(QStringLiteral("edited.kvq")), nullptr), nullptr);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

} // namespace
