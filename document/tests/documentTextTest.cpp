#include "core/container/clsCompressedString.h"
#include "core/taggedtext/modDamageReports.h"
#include "document/clsDocument.h"
#include "platform/runtime/rtError.h"
#include "testsupport/fakeDocumentServices.h"
#include "core/taggedtext/modClasses.h"
#include "document/clsOpaqueMembers.h"
#include "document/modDocumentFile.h"
#include "document/modDocumentHooks.h"
#include "document/modDocumentRootClasses.h"
#include "document/modSnapshot.h"
#include "document/tests/documentFixtures.h"
#include "document/tests/testKinds.h"
#include "graphics/modColor.h"
#include "texts/clsRecordingMessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace documentFixtures;

namespace {

// Designs that record the colour correction asked of them.
class RecordingDesigns : public clsOpaqueMember<infDocumentDesigns> {
public:
    RecordingDesigns() : clsOpaqueMember(QStringLiteral("Designs")) {}
    bool correctColors(int32_t oldMask, int32_t newMask) override
    {
        corrections.push_back({oldMask, newMask});
        return true;
    }
    std::vector<std::pair<int32_t, int32_t>> corrections;
};

int32_t screenMask() { return static_cast<int32_t>(modColor::reservedColor); }

class DocumentText : public ::testing::Test {
protected:
    void SetUp() override
    {
        modColor::initializeReservedColors();
        testfakes::installDocumentFakes();
        // These documents hold parts whose classes are not registered: they
        // are kept as the blocks they were read from.
        modClasses::unregisterClass(QStringLiteral("clsCollDesigns"));
        modSnapshot::setDesignDrawing(false);
        modDocumentRootClasses::registerClasses();
        modMessageBox::recorder().clear();
    }
    void TearDown() override { testfakes::installDocumentFakes(); }
    size_t boxes() const { return modMessageBox::recorder().shown().size(); }
};

TEST_F(DocumentText, OriginalTextWithUnbuiltPartsSavesByteForByte)
{
    const QString text = documentText(screenMask());
    clsDocument doc;
    ASSERT_TRUE(doc.readObject(text));
    EXPECT_EQ(doc.writeObject(), text);
    EXPECT_EQ(boxes(), 0u);

    // What was read is really in the members, not only carried along.
    EXPECT_EQ(doc.getKVQHeader()->getEdition(), QStringLiteral("Pro <site>"));
    EXPECT_EQ(doc.getPageSettings()->getTemplateInfo()->getPageType(), 3);
    EXPECT_EQ(doc.getDocumentSettings()->getDisplayUnit(), 3);
    EXPECT_EQ(doc.getDocumentSettings()->getGridSettings()->getGridStyle(), 2);

    // A copy writes the same text.
    clsDocument copy;
    copy.assignObject(doc);
    EXPECT_EQ(copy.writeObject(), text);

    {
        // With the rectangle and ellipse kinds the template's shapes give
        // the label's size.
        TestKinds kinds;
        clsDocument sized;
        ASSERT_TRUE(sized.readObject(text));
        EXPECT_EQ(sized.getPageSettings()->getDocumentWidth(), 3375);
        EXPECT_EQ(sized.getPageSettings()->getDocumentHeight(), 2125);
    }
}

TEST_F(DocumentText, BlocksAreFoundInAnyOrderAndTheFirstOfANameWins)
{
    const QString settingsFirst = sized(QStringLiteral("DocumentSettings"), documentSettingsBlock());
    const QString otherSettings = sized(
        QStringLiteral("DocumentSettings"),
        QStringLiteral("<DocumentSettings><DisplayUnit>5</DisplayUnit>\r\n</DocumentSettings>\r\n"));
    const QString reversed = settingsFirst + otherSettings
                             + sized(QStringLiteral("IDModules"), idModulesBlock())
                             + sized(QStringLiteral("Designs"), designsBlock())
                             + sized(QStringLiteral("PageSettings"), pageSettingsBlock())
                             + sized(QStringLiteral("KVQHeader"), headerBlock(screenMask()));
    clsDocument doc;
    ASSERT_TRUE(doc.readObject(reversed));
    EXPECT_EQ(doc.getDocumentSettings()->getDisplayUnit(), 3);
    EXPECT_EQ(doc.getPageSettings()->getTemplateInfo()->getPageType(), 3);
    const QString written = doc.writeObject();
    EXPECT_TRUE(written.contains(sized(QStringLiteral("Designs"), designsBlock())));
    EXPECT_TRUE(written.contains(sized(QStringLiteral("IDModules"), idModulesBlock())));
    EXPECT_TRUE(written.startsWith(QStringLiteral("<Document>") + sized(QStringLiteral("KVQHeader"), headerBlock(screenMask()))));
}

TEST_F(DocumentText, BlockNamesAreCaseSensitive)
{
    const QString text = sized(QStringLiteral("KVQHeader"), headerBlock(screenMask()))
                         + sized(QStringLiteral("designs"), designsBlock());
    clsDocument doc;
    ASSERT_TRUE(doc.readObject(text));
    const auto designs = std::dynamic_pointer_cast<clsOpaqueDesigns>(doc.getDesigns());
    ASSERT_TRUE(designs);
    EXPECT_TRUE(designs->getText().isEmpty());
}

TEST_F(DocumentText, TextWithoutHeaderOrDesignsIsReportedNotOpened)
{
    struct Case {
        const char* what;
        QString text;
    };
    const Case cases[] = {
        {"empty", QString()},
        {"plain words", QStringLiteral("Dear visitor, welcome.")},
        {"only page settings", sized(QStringLiteral("PageSettings"), pageSettingsBlock())},
        {"header element inside another block",
         sized(QStringLiteral("PrintOptions"), QStringLiteral("<PrintOptions>") + headerBlock(0)
                                                   + QStringLiteral("</PrintOptions>\r\n"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modMessageBox::recorder().clear();
        clsDocument doc;
        doc.getDocumentSettings()->setDisplayUnit(7);
        const QString before = doc.writeObject();
        EXPECT_FALSE(doc.readObject(c.text));
        ASSERT_EQ(boxes(), 1u);
        // Held in no file, it is told as a damaged design, never by the
        // routine that read it.
        EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("The design is damaged and cannot be read."));
        EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("File Not Opened"));
        EXPECT_EQ(doc.getDocumentSettings()->getDisplayUnit(), 7);
        EXPECT_EQ(doc.writeObject(), before);
        // A reader that tells the user itself hears only that nothing was read.
        modMessageBox::recorder().clear();
        {
            const modDamageReports::clsQuietScope quiet;
            EXPECT_FALSE(doc.readObject(c.text));
        }
        EXPECT_EQ(boxes(), 0u);
        rt::clearError();
    }
}

TEST_F(DocumentText, OlderDesignsWithoutSnapshotOpenAndTheirColoursAreCorrected)
{
    ASSERT_NE(screenMask(), 0);
    auto designs = std::make_shared<RecordingDesigns>();
    modClasses::registerClass(QStringLiteral("clsCollDesigns"), [&] { return KvqObjectPtr(designs); });
    const QString content = designsBlock();
    clsDocument doc;
    ASSERT_TRUE(doc.readObject(QStringLiteral("<BLOCK ID=DESIGNS SIZE=%1>\r\n").arg(content.size()) + content));
    EXPECT_EQ(designs->getText(), content);
    ASSERT_EQ(designs->corrections.size(), 1u);
    EXPECT_EQ(designs->corrections[0], std::make_pair(0, screenMask()));
    EXPECT_EQ(doc.getKVQHeader()->getMaskColor(), screenMask());
}

TEST_F(DocumentText, HeaderNamesTheMaskColourTheColoursUseAfterCorrection)
{
    const int32_t foreign = screenMask() ^ 0x010101;
    {
        auto designs = std::make_shared<RecordingDesigns>();
        modClasses::registerClass(QStringLiteral("clsCollDesigns"), [&] { return KvqObjectPtr(designs); });
        clsDocument doc;
        ASSERT_TRUE(doc.readObject(documentText(foreign)));
        ASSERT_EQ(designs->corrections.size(), 1u);
        EXPECT_EQ(designs->corrections[0], std::make_pair(foreign, screenMask()));
        EXPECT_EQ(doc.getKVQHeader()->getMaskColor(), screenMask());
        EXPECT_TRUE(doc.writeObject().contains(QStringLiteral("<MASKCOLOR>%1</MASKCOLOR>").arg(screenMask())));

        // Read again on the same screen: nothing more to correct.
        clsDocument again;
        ASSERT_TRUE(again.readObject(doc.writeObject()));
        EXPECT_EQ(designs->corrections.size(), 1u);
    }
    // Designs kept as text cannot change their colours, so the header keeps
    // naming the colour they still use.
    modClasses::unregisterClass(QStringLiteral("clsCollDesigns"));
    clsDocument doc;
    ASSERT_TRUE(doc.readObject(documentText(foreign)));
    EXPECT_EQ(doc.getKVQHeader()->getMaskColor(), foreign);
    EXPECT_FALSE(doc.correctColors(5, 5));
}

TEST_F(DocumentText, OlderReleaseTextIsConvertedWhateverTheSectionOrder)
{
    auto old = [](const QString& name, const QString& content) {
        return QStringLiteral("<BLOCK ID=%1 SIZE=%2>\r\n").arg(name).arg(content.size()) + content;
    };
    const QString head = QStringLiteral("<HEAD><PRODUCT>Tessary</PRODUCT>\r\n<VERSION>2</VERSION>\r\n"
                                        "<MASKCOLOR>%1</MASKCOLOR>\r\n</HEAD>\r\n")
                             .arg(screenMask());
    const QString snapshot = QStringLiteral("<PictureData></PictureData>\r\n");
    const QString settings = QStringLiteral("<DisplayUnit>2</DisplayUnit>\r\n");
    const QString printer = QStringLiteral("<Printer><DeviceName>P</DeviceName>\r\n</Printer>\r\n");
    const QString texts[] = {
        head + old("SNAPSHOT", snapshot) + old("DOC_SETTINGS", settings) + old("PRINTER_SETTINGS", printer)
            + old("MYSTERY", QStringLiteral("x")),
        head + old("PRINTER_SETTINGS", printer) + old("DOC_SETTINGS", settings) + old("SNAPSHOT", snapshot),
    };
    for (const QString& t : texts) {
        clsDocument doc;
        ASSERT_TRUE(doc.readObject(t));
        EXPECT_EQ(doc.getKVQHeader()->getVersion(), QStringLiteral("2"));
        EXPECT_EQ(doc.getKVQHeader()->getMaskColor(), screenMask());
        EXPECT_EQ(doc.getDocumentSettings()->getDisplayUnit(), 2);
    }
}

TEST_F(DocumentText, MembersFollowTheMemberRule)
{
    clsDocument doc;
    const auto own = doc.getKVQHeader();
    own->setEdition(QStringLiteral("changed"));
    std::shared_ptr<clsKVQHeader> none;
    doc.assignKVQHeader(none);
    ASSERT_TRUE(none);
    EXPECT_EQ(doc.getKVQHeader(), own);
    EXPECT_TRUE(own->getEdition().isEmpty());

    // A copied document is independent of its source, stripe included.
    clsDocument source;
    ASSERT_TRUE(source.readObject(documentText(screenMask())));
    clsDocument copy;
    copy.assignObject(source);
    source.readObject(sized(QStringLiteral("KVQHeader"), headerBlock(screenMask())));
    EXPECT_TRUE(copy.getIDModules()->writeObject() == idModulesBlock());
    EXPECT_NE(source.getIDModules()->writeObject(), idModulesBlock());

    EXPECT_TRUE(doc.getObjectsOfType(4));
    EXPECT_EQ(doc.getObjectsOfType(4)->getNumberOfItems(), 0);
    EXPECT_FALSE(doc.isLinkedWithDB());
}

TEST_F(DocumentText, ZoomAndCaption)
{
    struct ZoomCase {
        double given;
        double stored;
    };
    for (const ZoomCase& c : {ZoomCase{0, 100}, {-5, 100}, {std::nan(""), 100}, {200, 200}}) {
        clsDocument doc;
        doc.setZoomValue(c.given);
        EXPECT_EQ(doc.getZoomValue(), c.stored) << c.given;
    }
    clsDocument doc;
    doc.setZoomValue(200);
    EXPECT_EQ(doc.absoluteToZoomed(50), 100);
    EXPECT_EQ(doc.zoomedToAbsolute(100), 50);

    struct PathCase {
        const char* path;
        const char* caption;
    };
    const PathCase paths[] = {
        {"C:\\Cards\\Badge.kvq", "Badge.kvq"},
        {"/home/desk/cards/Visitor.kvq", "Visitor.kvq"},
        {"", "Visitor.kvq"},
    };
    for (const PathCase& c : paths) {
        doc.setFilePath(QString::fromLatin1(c.path));
        EXPECT_EQ(doc.getCaption(), QString::fromLatin1(c.caption)) << c.path;
    }
}

TEST_F(DocumentText, KvqFileSavesAndOpensAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("badge.kvq"));
    clsDocument doc;
    ASSERT_TRUE(doc.readObject(documentText(screenMask())));
    ASSERT_TRUE(modDocumentFile::saveDocument(doc, path));

    clsDocument opened;
    ASSERT_TRUE(modDocumentFile::openDocument(opened, path));
    EXPECT_EQ(opened.writeObject(), documentText(screenMask()));
    EXPECT_EQ(opened.getCaption(), QStringLiteral("badge.kvq"));

    // Not a document: reported, and the document keeps what it had.
    const QString notes = dir.filePath(QStringLiteral("notes.kvq"));
    QFile f(notes);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("shopping list");
    f.close();
    modMessageBox::recorder().clear();
    EXPECT_FALSE(modDocumentFile::openDocument(opened, notes));
    EXPECT_EQ(boxes(), 1u);
    EXPECT_EQ(opened.getFilePath(), path);

    modMessageBox::recorder().clear();
    EXPECT_FALSE(modDocumentFile::saveDocument(doc, dir.filePath(QStringLiteral("missing/badge.kvq"))));
    EXPECT_EQ(boxes(), 1u);
}

TEST_F(DocumentText, FailedSaveKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("badge.kvq"));
    clsDocument doc;
    ASSERT_TRUE(doc.readObject(documentText(screenMask())));
    ASSERT_TRUE(modDocumentFile::saveDocument(doc, path));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();

    // The write fails half-way (a file size limit binds every user, the
    // superuser included): the save reports failure and the old file stays.
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    doc.getDocumentSettings()->setDisplayUnit(9);
    const bool savedAgain = modDocumentFile::saveDocument(doc, path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(savedAgain);
    // The report says why.
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("The file is larger than this system allows.")))
        << modMessageBox::recorder().last().text.toStdString();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("badge.kvq")});
}

} // namespace

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(DocumentText, ADocumentWithCutOrLyingBlocksIsReportedAndNotSavedOverUnasked)
{
    const QString whole = documentText(screenMask());
    ASSERT_TRUE(clsDocument::findBlockDamage(whole).isEmpty());
    const qsizetype designs = whole.indexOf(QStringLiteral("<BlockName>Designs</BlockName>"));
    ASSERT_GT(designs, 0);
    QString lying = whole;
    {
        // The designs block claims five characters more than it holds.
        const qsizetype at = lying.indexOf(QStringLiteral("<BlockSize>"), designs) + 11;
        const qsizetype end = lying.indexOf(QLatin1Char('<'), at);
        lying.replace(at, end - at, QString::number(lying.mid(at, end - at).toLongLong() + 5));
    }
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"cut inside the designs", whole.left(designs + 200)},
        {"cut after the last block", whole.left(whole.size() - 3)},
        {"a size that lies", lying},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(clsDocument::findBlockDamage(c.text).isEmpty());
        const QString path = dir.filePath(QStringLiteral("damaged.kvq"));
        clsCompressedString container;
        container.setUncompressedString(c.text);
        ASSERT_TRUE(container.writeToFile(path));
        const QByteArray original = fileBytes(path);

        modMessageBox::recorder().clear();
        clsDocument doc;
        ASSERT_TRUE(modDocumentFile::openDocument(doc, path));
        EXPECT_TRUE(doc.isDamaged());
        ASSERT_EQ(boxes(), 1u);
        EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Damaged Document"));
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(path));

        // Saving over it asks; No (the default) leaves the file as it was.
        EXPECT_FALSE(modDocumentFile::saveDocument(doc, path));
        EXPECT_EQ(fileBytes(path), original);
        EXPECT_EQ(boxes(), 2u);
        // Another name is saved without a question.
        EXPECT_TRUE(modDocumentFile::saveDocument(doc, dir.filePath(QStringLiteral("copy.kvq"))));
        EXPECT_EQ(boxes(), 2u);
        modMessageBox::recorder().queueReply(mb::Yes);
        EXPECT_TRUE(modDocumentFile::saveDocument(doc, path));
        EXPECT_NE(fileBytes(path), original);
    }

    // A whole document opens without a box and saves over itself freely.
    const QString path = dir.filePath(QStringLiteral("whole.kvq"));
    clsDocument doc;
    ASSERT_TRUE(doc.readObject(whole));
    ASSERT_TRUE(modDocumentFile::saveDocument(doc, path));
    modMessageBox::recorder().clear();
    clsDocument opened;
    ASSERT_TRUE(modDocumentFile::openDocument(opened, path));
    EXPECT_FALSE(opened.isDamaged());
    EXPECT_TRUE(modDocumentFile::saveDocument(opened, path));
    EXPECT_EQ(boxes(), 0u);
}

// Blocks whose sizes hold but with a part inside that reads damaged (here
// the page's list of clip shapes claims an item it does not hold): the part
// is reported, and the document is damaged as a cut one is, so that its file
// is not replaced unasked.
TEST_F(DocumentText, APartReportedDamagedMarksTheDocumentDamaged)
{
    const QString whole = documentText(screenMask());
    const QString count = QStringLiteral("<NumberOfItems>2</NumberOfItems>");
    ASSERT_EQ(whole.count(count), 1);
    QString lying = whole;
    lying.replace(count, QStringLiteral("<NumberOfItems>3</NumberOfItems>"));
    ASSERT_TRUE(clsDocument::findBlockDamage(lying).isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lying.kvq"));
    clsCompressedString container;
    container.setUncompressedString(lying);
    ASSERT_TRUE(container.writeToFile(path));
    const QByteArray original = fileBytes(path);

    clsDocument doc;
    ASSERT_TRUE(modDocumentFile::openDocument(doc, path));
    EXPECT_TRUE(doc.isDamaged());
    ASSERT_EQ(boxes(), 2u);
    EXPECT_TRUE(modMessageBox::recorder().shown().front().text.contains(QStringLiteral("items is given as 3, but it holds 2")));
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Damaged Document"));
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(path));
    EXPECT_FALSE(modDocumentFile::saveDocument(doc, path));
    EXPECT_EQ(fileBytes(path), original);

    // Read again whole, the same document is no longer damaged.
    ASSERT_TRUE(doc.readObject(whole));
    EXPECT_FALSE(doc.isDamaged());
}

// The Open dialog previews the file selected: a damaged one (its container
// cut short, its snapshot's picture data garbled) shows no picture, and no
// error box comes up over the dialog; opening it still reports the damage.
TEST_F(DocumentText, ThePreviewOfADamagedFileShowsNoPictureAndNoBox)
{
    QTemporaryDir dir;
    clsCompressedString container;
    container.setUncompressedString(documentText(screenMask()));
    QByteArray bytes = container.writeToBuffer();
    bytes.truncate(bytes.size() / 2);
    const QString cut = dir.filePath(QStringLiteral("cut.kvq"));
    {
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString garbled = documentText(screenMask());
    garbled.replace(QStringLiteral("<SNAPSHOT></SNAPSHOT>"),
                    QStringLiteral("<SNAPSHOT><PictureData><PicOriginalSize>5</PicOriginalSize>\r\n"
                                   "<PicCompressedSize>1</PicCompressedSize>\r\n<PicCompressedData>\u4E00"
                                   "</PicCompressedData>\r\n</PictureData>\r\n</SNAPSHOT>"));
    // The header block's stated size follows its new content.
    const QString header = garbled.mid(garbled.indexOf(QStringLiteral("<KVQHeader>")),
                                       garbled.indexOf(QStringLiteral("</KVQHeader>")) + 14 -
                                           garbled.indexOf(QStringLiteral("<KVQHeader>")));
    garbled = QStringLiteral("<Document>") + sized(QStringLiteral("KVQHeader"), header) +
              garbled.mid(garbled.indexOf(QStringLiteral("<BlockName>PageSettings")));
    const QString picture = dir.filePath(QStringLiteral("picture.kvq"));
    container.setUncompressedString(garbled);
    ASSERT_TRUE(container.writeToFile(picture));

    for (const QString& path : {cut, picture}) {
        SCOPED_TRACE(path.toStdString());
        modMessageBox::recorder().clear();
        EXPECT_EQ(modSnapshot::getSnapshotFromFile(path), nullptr);
        EXPECT_EQ(modSnapshot::getSnapshotFromTemplateFile(path), nullptr);
        EXPECT_EQ(boxes(), 0u);
    }
    clsDocument doc;
    EXPECT_FALSE(modDocumentFile::openDocument(doc, cut));
    EXPECT_EQ(boxes(), 1u);
}

} // namespace

namespace {

TEST_F(DocumentText, EditHistoryAndScannerAreCopiedWithTheDocumentButNeverWritten)
{
    clsDocument doc;
    ASSERT_TRUE(doc.readObject(documentText(screenMask())));
    const PersistentPtr history = doc.getDocumentHistory();
    const PersistentPtr scanner = doc.getScanner();
    ASSERT_TRUE(history);
    ASSERT_TRUE(scanner);
    history->readObject(QStringLiteral("<EditHistory>moved Photo</EditHistory>\r\n"));
    scanner->readObject(QStringLiteral("<Scanner>duplex</Scanner>\r\n"));
    EXPECT_EQ(doc.writeObject(), documentText(screenMask()));

    clsDocument copy;
    ASSERT_TRUE(copy.assignObject(doc));
    EXPECT_EQ(copy.getDocumentHistory()->writeObject(), history->writeObject());
    EXPECT_EQ(copy.getScanner()->writeObject(), scanner->writeObject());
    EXPECT_NE(copy.getDocumentHistory(), history); // copied, not shared

    // The member rule: no history given puts a fresh one back; no scanner
    // given changes nothing. The members themselves stay.
    PersistentPtr none;
    copy.assignDocumentHistory(none);
    ASSERT_TRUE(none);
    EXPECT_NE(copy.getDocumentHistory()->writeObject(), history->writeObject());
    const PersistentPtr before = copy.getScanner();
    copy.assignScanner(nullptr);
    EXPECT_EQ(copy.getScanner(), before);
    EXPECT_EQ(copy.getScanner()->writeObject(), scanner->writeObject());
}

} // namespace

// A saved file holds exactly the container of the document's text, as a
// packing of that text on its own gives it: saving packs the text from its
// own storage and must not change a byte of the file.
TEST_F(DocumentText, ASavedFileHoldsTheContainerOfItsText)
{
    QTemporaryDir dir;
    clsDocument doc;
    ASSERT_TRUE(doc.readObject(documentText(screenMask())));
    clsCompressedString expected;
    expected.setUncompressedString(documentText(screenMask()));
    const QByteArray bytes = expected.writeToBuffer();
    ASSERT_GT(bytes.size(), clsCompressedString::kHeaderSize);
    for (const char* name : {"first.kvq", "second.kvq"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(modDocumentFile::saveDocument(doc, path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == bytes) << name;
    }
    EXPECT_EQ(boxes(), 0u);
}
