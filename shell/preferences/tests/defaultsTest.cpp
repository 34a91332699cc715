#include "shell/preferences/clsHalvernGeneralOptions.h"
#include "shell/preferences/modDefaults.h"
#include "shell/tests/optionsTestSupport.h"

#include "core/files/modFilePathsCommon.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct FakeUser : infUserPreferenceSource {
    std::shared_ptr<clsOptionsDesign> drawing = std::make_shared<clsOptionsDesign>();
    std::shared_ptr<clsOptionsGrid> grid = std::make_shared<clsOptionsGrid>();
    std::shared_ptr<clsOptionsBarcode> barcode = std::make_shared<clsOptionsBarcode>();
    std::shared_ptr<clsOptionsDatabase> database = std::make_shared<clsOptionsDatabase>();
    std::shared_ptr<clsOptionsPrinter> printer = std::make_shared<clsOptionsPrinter>();
    std::shared_ptr<clsOptionsTemplates> templates = std::make_shared<clsOptionsTemplates>();
    std::shared_ptr<clsFontSymbol> symbol = std::make_shared<clsFontSymbol>();
    int32_t drawMode = 1;

    std::shared_ptr<clsOptionsDesign> getOptionsDrawing() const override { return drawing; }
    std::shared_ptr<clsOptionsGrid> getOptionsGrid() const override { return grid; }
    std::shared_ptr<clsOptionsBarcode> getOptionsBarcode() const override { return barcode; }
    std::shared_ptr<clsOptionsDatabase> getOptionsDatabase() const override { return database; }
    std::shared_ptr<clsOptionsPrinter> getOptionsPrinter() const override { return printer; }
    std::shared_ptr<clsOptionsTemplates> getOptionsTemplates() const override { return templates; }
    int32_t getDrawMode() const override { return drawMode; }
    std::shared_ptr<clsFontSymbol> getFontSymbol() const override { return symbol; }
};

struct FakeLocal : infLocalPreferenceSource {
    int32_t getUndoRedoLevel() const override { return 25; }
    int32_t getSaveAsDPI() const override { return 300; }
};

class Defaults : public ::testing::Test {
protected:
    void TearDown() override { modDefaults::setPreferenceProviders(nullptr, nullptr); }
    void useRecords()
    {
        modDefaults::setPreferenceProviders([this] { return user; }, [this] { return local; });
    }
    std::shared_ptr<FakeUser> user = std::make_shared<FakeUser>();
    std::shared_ptr<FakeLocal> local = std::make_shared<FakeLocal>();
};

} // namespace

// The default font is kept between objects: one added to the application
// that sorts first must become the default at once, and leave it when it
// is taken away again.
TEST_F(Defaults, TheDefaultFontFollowsFontsAddedAndRemoved)
{
    using namespace modDefaults;
    const QString before = getDefaultFontName();
    ASSERT_FALSE(before.isEmpty());

    // A copy of an installed font renamed so its family sorts before every
    // other: each "Liberation" in its names (UTF-16 and 8-bit) becomes "!iberation".
    QFile source(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray font = source.readAll();
    const auto wide = [](const char* text) {
        QByteArray bytes;
        for (; *text; ++text)
            bytes.append('\0').append(*text);
        return bytes;
    };
    font.replace(wide("Liberation"), wide("!iberation"));
    font.replace(QByteArray("Liberation"), QByteArray("!iberation"));
    const int id = QFontDatabase::addApplicationFontFromData(font);
    ASSERT_GE(id, 0);
    ASSERT_EQ(QFontDatabase::families().value(0), QStringLiteral("!iberation Sans"));
    EXPECT_EQ(getDefaultFontName(), QStringLiteral("!iberation Sans"));

    ASSERT_TRUE(QFontDatabase::removeApplicationFont(id));
    EXPECT_EQ(getDefaultFontName(), before);
}

TEST_F(Defaults, WithoutRecordsEveryGetterGivesItsFallback)
{
    using namespace modDefaults;
    // The first screen font, by its family name alone (never "Name [Foundry]").
    const QString first = QFontDatabase::families().value(0);
    EXPECT_TRUE(first.startsWith(getDefaultFontName()));
    EXPECT_FALSE(getDefaultFontName().contains(QLatin1Char('[')));
    EXPECT_TRUE(QFontDatabase::families().contains(getDefaultFontName())
                || QFontDatabase::families().contains(first))
        << getDefaultFontName().toStdString();
    EXPECT_EQ(getDefaultFontSize(), 8);
    EXPECT_EQ(getDefaultPenColor(), 0);
    EXPECT_EQ(getDefaultFillColor(), 0xFFFFFF);
    EXPECT_EQ(getDefaultDrawWidth(), 1.0);
    EXPECT_EQ(getDefaultGridSize(), 100);
    EXPECT_TRUE(getDefaultGridVisibility());
    EXPECT_EQ(getDefaultGridColor(), 0xC0C0C0);
    EXPECT_EQ(getDefaultGridStyle(), 1);
    EXPECT_EQ(getDefaultBarRatio(), 3.0);
    EXPECT_EQ(getDefaultBarWidth(), 10.0);
    EXPECT_EQ(getDefaultAI(), "00");
    EXPECT_EQ(getDefaultRecordsPerPage(), 100);
    EXPECT_EQ(getDefaultMeasuringUnit(), 1);
    EXPECT_EQ(getDefaultDrawMode(), 0);
    EXPECT_EQ(getDefaultUndoRedoLevel(), 10);
    EXPECT_EQ(getDefaultSaveAsDPI(), 72);
    const DataSourceAddressPtr address = getDefaultDatabaseAddress();
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->getDBType(), 0);
    EXPECT_TRUE(address->getConnectionSettings().endsWith("SampleDatabase.mdb"));
    const auto symbol = getDefaultFontSymbol();
    EXPECT_EQ(symbol->getFontChar(), QString(QChar(0)));
}

TEST_F(Defaults, GettersHandOnTheUsersChoices)
{
    useRecords();
    using namespace modDefaults;
    user->grid->setGridSize(12.5);
    EXPECT_EQ(getDefaultGridSize(), 12);
    user->grid->setGridSize(13.5);
    EXPECT_EQ(getDefaultGridSize(), 14);
    EXPECT_EQ(getDefaultDrawWidth(), 0.0) << "a new live record, not the fallback";
    user->drawing->setFontSize(0);
    EXPECT_EQ(getDefaultFontSize(), 8);
    user->barcode->setBarRatio(2.5);
    user->barcode->setCode128CodeSet(3);
    user->barcode->setBarReduction(40);
    EXPECT_EQ(getDefaultBarRatio(), 2.5);
    EXPECT_EQ(getDefaultCode128CodeSet(), 0);
    EXPECT_EQ(getDefaultBarReduction(), 0.0);
    EXPECT_EQ(getDefaultDrawMode(), 1);
    EXPECT_EQ(getDefaultUndoRedoLevel(), 25);
    EXPECT_EQ(getDefaultSaveAsDPI(), 300);

    EXPECT_EQ(getDefaultDatabaseAddress(), user->database->getZDOAddress());
    EXPECT_EQ(getDefaultDatabaseAddress(), getDefaultDatabaseAddress());

    const auto first = getDefaultFontSymbol();
    first->setFontChar(QStringLiteral("Z"));
    EXPECT_EQ(user->symbol->getFontChar(), "A");
    EXPECT_NE(getDefaultFontSymbol(), first);

    // A record without an option record falls back too.
    user->barcode.reset();
    EXPECT_EQ(getDefaultBarWidth(), 10.0);
}

TEST_F(Defaults, ConstantsAndSerialNumberLimits)
{
    useRecords();
    using namespace modDefaults;
    EXPECT_EQ(getDefaultTextStyle(), 2);
    EXPECT_TRUE(getDefaultFitToBox());
    EXPECT_EQ(getDefaultAngle(), 0.0);
    struct Case {
        int32_t system;
        const char* maximum;
        const char* minimum;
    };
    const Case cases[] = {{0, "1000000", "1"}, {1, "ZZZZZZZ", "A"}, {2, "zzzzzzz", "a"}, {3, "1111111", "1"},
                          {4, "7777777", "1"}, {5, "FFFFFFF", "1"}, {6, "fffffff", "1"}, {7, "ZZZZZZZ", "1"},
                          {8, "zzzzzzz", "1"}, {9, "", ""},         {-1, "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(getDefaultSerialNumberMaximum(c.system), QString::fromLatin1(c.maximum)) << c.system;
        EXPECT_EQ(getDefaultSerialNumberMinimum(c.system), QString::fromLatin1(c.minimum)) << c.system;
    }
}

TEST(GeneralOptions, PreferencesFormAndPromptFallback)
{
    clsHalvernGeneralOptions r;
    EXPECT_EQ(r.writePreferences(),
              block("GeneralOptions", {{"CurrentCardholderGroupID", "0"}, {"PreserveAspectRatio", "True"},
                                       {"ScanScreenBackgroundColor", "-2147483633"},
                                       {"ScanScreenText", "Please swipe your card"},
                                       {"ShowScanScreenGraphic", "True"}}));
    r.setScanScreenText(QString());
    EXPECT_EQ(r.getScanScreenText(), "Please swipe your card");
    r.setBackgroundColor(255);
    r.readPreferences(block("GeneralOptions", {{"CurrentCardholderGroupID", "4"}}));
    EXPECT_EQ(r.getBackgroundColor(), clsHalvernGeneralOptions::kSystemFaceColor);
    EXPECT_EQ(r.getCurrentCardholderGroupID(), 4);
}

TEST(GeneralOptions, FullFormCarriesThePictureAndCopiesOwnIt)
{
    clsHalvernGeneralOptions r;
    auto picture = std::make_shared<QImage>(4, 3, QImage::Format_RGB32);
    picture->fill(Qt::red);
    r.setBackgroundScanImage(picture);
    r.setScanScreenText(QStringLiteral("Swipe <here>"));
    r.setBackgroundColor(0x123456);

    clsHalvernGeneralOptions back;
    ASSERT_TRUE(back.readObject(r.writeObject()));
    ASSERT_NE(back.getBackgroundScanImage(), nullptr);
    EXPECT_EQ(back.getBackgroundScanImage()->size(), QSize(4, 3));
    EXPECT_EQ(back.getBackgroundScanImage()->pixel(1, 1), picture->pixel(1, 1));
    EXPECT_EQ(back.getScanScreenText(), "Swipe <here>");
    EXPECT_EQ(back.writeObject(), r.writeObject());

    // The preferences form leaves the picture alone.
    back.readPreferences(clsHalvernGeneralOptions().writePreferences());
    EXPECT_EQ(back.getBackgroundScanImage()->size(), QSize(4, 3));

    clsHalvernGeneralOptions copy;
    copy.assignObject(&r);
    copy.setBackgroundColor(1);
    copy.getBackgroundScanImage()->fill(Qt::blue);
    EXPECT_EQ(r.getBackgroundColor(), 0x123456);
    EXPECT_EQ(picture->pixel(0, 0), QColor(Qt::red).rgb());
}

namespace {

TEST(ShippedPictures, TheSamplePictureAndTheScanScreenBackgroundAreReturned)
{
    const auto sample = modDefaults::getSamplePicture();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->size(), QSize(155, 223));

    const auto builtIn = clsHalvernGeneralOptions::getBuiltInScanImage();
    ASSERT_NE(builtIn, nullptr);
    EXPECT_FALSE(builtIn->isNull());
    // A record without a picture of its own shows the built-in one.
    clsHalvernGeneralOptions r;
    r.setBackgroundScanImage(nullptr);
    ASSERT_NE(r.getBackgroundScanImage(), nullptr);
    EXPECT_EQ(r.getBackgroundScanImage()->size(), builtIn->size());
}

// A new record stores the built-in scan picture as the build made its block
// beforehand: it writes what a record given the picture itself writes (the
// picture encoded and packed now), and both read back the same values and
// picture. A picture file other than the one the block was made from is
// encoded and packed as before.
TEST(ShippedPictures, ANewRecordStoresTheBuiltInPictureAsARecordGivenIt)
{
    const QString shipped = modFilePathsCommon::getResourcesFolder();
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkpath(QStringLiteral("Images")));
    ASSERT_TRUE(QFile::copy(shipped + QStringLiteral("/Images/SAMPLE_PICTURE.png"),
                            other.filePath(QStringLiteral("Images/HALVERN_BACKGROUND_SCAN_IMAGE.png"))));
    const QByteArray saved = qgetenv("QUILLORY_RESOURCES");
    const struct {
        const char* name;
        QString resources;
        bool blockMade;
    } cases[] = {{"the shipped picture", shipped, true}, {"another picture file", other.path(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("QUILLORY_RESOURCES", c.resources.toUtf8());
        EXPECT_EQ(!clsHalvernGeneralOptions::getBuiltInScanBlock().isNull(), c.blockMade);
        const auto builtIn = clsHalvernGeneralOptions::getBuiltInScanImage();
        ASSERT_NE(builtIn, nullptr);
        clsHalvernGeneralOptions made, given;
        made.setBackgroundColor(0x123456);
        given.setBackgroundColor(0x123456);
        given.setBackgroundScanImage(builtIn);
        const QString text = made.writeObject();
        EXPECT_EQ(text, given.writeObject());
        clsHalvernGeneralOptions back, backGiven;
        ASSERT_TRUE(back.readObject(text));
        ASSERT_TRUE(backGiven.readObject(given.writeObject()));
        EXPECT_EQ(back.writePreferences(), backGiven.writePreferences());
        EXPECT_EQ(back.getBackgroundColor(), 0x123456);
        ASSERT_NE(back.getBackgroundScanImage(), nullptr);
        ASSERT_NE(backGiven.getBackgroundScanImage(), nullptr);
        EXPECT_EQ(back.getBackgroundScanImage()->convertToFormat(QImage::Format_RGB32),
                  builtIn->convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(back.getBackgroundScanImage()->convertToFormat(QImage::Format_RGB32),
                  backGiven.getBackgroundScanImage()->convertToFormat(QImage::Format_RGB32));
    }
    if (saved.isNull())
        qunsetenv("QUILLORY_RESOURCES");
    else
        qputenv("QUILLORY_RESOURCES", saved);
}

} // namespace
