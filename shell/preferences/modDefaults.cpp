/*
 * Answers each default by asking the live preference record first and a built-in value second.
 * Most getters go through fromUser or fromLocal, which call the registered provider, read one
 * getter and turn a missing record or an exception into the fallback. The fallbacks are callables,
 * run only when needed; the costly one, the first font family, is kept in a cache under a lock.
 * The providers are shared state set by setPreferenceProviders, and until that call the fallbacks
 * apply.
 */
#include "shell/preferences/modDefaults.h"

#include "core/files/modFilePathsCommon.h"
#include "platform/runtime/rtError.h"
#include "shell/preferences/modDataSourceAddress.h"
#include "shell/preferences/modOptionsCommon.h"
#include "shell/preferences/modOptionsDefaultsTable.h"

#include <QFileInfo>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <exception>

namespace modDefaults {
namespace {

// Either function may be empty, which counts as having no record.
struct Providers {
    UserProvider user;
    LocalProvider local;
};

Providers& providers()
{
    static Providers p;
    return p;
}

// The provider is called anew for each request and its answer is not kept, so a change of user
// shows in the next default asked for.
std::shared_ptr<infUserPreferenceSource> userRecord()
{
    return providers().user ? providers().user() : nullptr;
}

std::shared_ptr<infLocalPreferenceSource> localRecord()
{
    return providers().local ? providers().local() : nullptr;
}

// Asks the user record's option record through its getter; the fallback
// when there is no record, no option record, or the way there fails.
template <class Option, class Result, class Fallback>
auto fromUser(std::shared_ptr<Option> (infUserPreferenceSource::*option)() const,
              Result (Option::*getter)() const, Fallback fallback) -> Result
{
    try {
        // The shared pointers held here keep the record and its option record alive while the
        // getter runs.
        if (const auto user = userRecord())
            if (const std::shared_ptr<Option> record = (user.get()->*option)())
                return (record.get()->*getter)();
    } catch (const std::exception&) {
    }
    // Reached after an exception as well as when there was nothing to ask, so the runtime's error
    // state is cleared in both cases before the fallback answers.
    rt::clearError();
    // Calling the fallback only here spares the font listing or colour conversion whenever a
    // record has answered.
    return fallback();
}

// As fromUser, but one step shorter: the getter sits on the local record itself, with no option
// record between.
template <class Result, class Fallback>
Result fromLocal(Result (infLocalPreferenceSource::*getter)() const, Fallback fallback)
{
    try {
        if (const auto local = localRecord())
            return (local.get()->*getter)();
    } catch (const std::exception&) {
    }
    rt::clearError();
    return fallback();
}

QString firstFamily()
{
    // Qt names a family that several foundries provide "Name [Foundry]";
    // designs store the family's own name.
    QString name = QFontDatabase::families().value(0);
    // For "Sans [Misc]" the bracket is found at 4 and the name becomes "Sans". With no bracket the
    // result is -1 and the name stays whole; with no fonts at all it is empty.
    const qsizetype bracket = name.lastIndexOf(QLatin1String(" ["));
    if (bracket > 0 && name.endsWith(QLatin1Char(']')))
        name.truncate(bracket);
    return name;
}

// Every new text or barcode object asks for the default font when no
// preference names one, and listing the font database takes far longer
// than the rest of making the object: opening a design of many texts spent
// a third of its time there. The first family is kept until the
// application's fonts change (fonts added or removed), and taken again
// then. Objects are made on worker threads too, hence the lock.
struct FirstFamilyCache {
    // Guards the three fields below, which are read and written on worker threads and by the
    // font-change handler.
    QMutex lock;
    QString name;
    bool known = false;
    bool watched = false;
};

// Built at first use; a function rather than a captured reference lets the signal handler reach
// the same cache.
FirstFamilyCache& firstFamilyCache()
{
    static FirstFamilyCache cache;
    return cache;
}

QString firstScreenFont()
{
    FirstFamilyCache& cache = firstFamilyCache();
    // Held during the listing too, so threads that ask at the same time wait and then take the
    // kept name instead of each listing the fonts.
    QMutexLocker locked(&cache.lock);
    if (cache.known)
        return cache.name;
    // Without an application there is no signal to say when the fonts
    // change: nothing is kept.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return firstFamily();
    // watched is not reset when the fonts change, so the handler is connected once and not again
    // at each refill.
    if (!cache.watched) {
        cache.watched = true;
        // The direct connection runs the handler at once in the emitting thread, without waiting
        // for an event loop. It only marks the name stale; the next request does the listing.
        QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] {
            FirstFamilyCache& c = firstFamilyCache();
            QMutexLocker l(&c.lock);
            c.known = false;
        }, Qt::DirectConnection);
    }
    cache.name = firstFamily();
    cache.known = true;
    return cache.name;
}

// Wraps a plain value as a callable, the form in which fromUser and fromLocal take their
// fallbacks.
template <class T>
auto constant(T value)
{
    return [value] { return value; };
}

// The colour is converted when the fallback runs, not when it is built, so the colour rules
// registered by then apply.
auto unreservedConstant(int32_t color)
{
    return [color] { return modOptionsCommon::getUnreservedColor(color); };
}

} // namespace

void setPreferenceProviders(UserProvider user, LocalProvider local)
{
    // Both providers are replaced together and without a lock, so this belongs before any thread
    // that asks for defaults is started.
    providers() = Providers{std::move(user), std::move(local)};
}

QString getDefaultFontName()
{
    return fromUser(&infUserPreferenceSource::getOptionsDrawing, &clsOptionsDesign::getFontName, firstScreenFont);
}

int32_t getDefaultFontSize()
{
    return fromUser(&infUserPreferenceSource::getOptionsDrawing, &clsOptionsDesign::getFontSize, constant(8));
}

int32_t getDefaultTextColor()
{
    // Text has no colour of its own in the drawing options here: it starts with the pen colour,
    // black when there is no record.
    return fromUser(&infUserPreferenceSource::getOptionsDrawing, &clsOptionsDesign::getPenColor,
                    unreservedConstant(0));
}

int32_t getDefaultPenColor()
{
    return fromUser(&infUserPreferenceSource::getOptionsDrawing, &clsOptionsDesign::getPenColor,
                    unreservedConstant(0));
}

int32_t getDefaultFillColor()
{
    // A colour from the record is handed on as held; only the built-in white passes through the
    // conversion at this point.
    return fromUser(&infUserPreferenceSource::getOptionsDrawing, &clsOptionsDesign::getFillColor,
                    unreservedConstant(0xFFFFFF));
}

double getDefaultDrawWidth()
{
    return fromUser(&infUserPreferenceSource::getOptionsDrawing, &clsOptionsDesign::getDrawWidth, constant(1.0));
}

int32_t getDefaultDrawPattern()
{
    return fromUser(&infUserPreferenceSource::getOptionsDrawing, &clsOptionsDesign::getDrawPattern, constant(0));
}

int32_t getDefaultFillPattern()
{
    return fromUser(&infUserPreferenceSource::getOptionsDrawing, &clsOptionsDesign::getfillPattern, constant(0));
}

int32_t getDefaultGridSize()
{
    const double size =
        fromUser(&infUserPreferenceSource::getOptionsGrid, &clsOptionsGrid::getGridSize, constant(100.0));
    // The record holds a fractional size while callers get a whole one: 62.5 becomes 62, halves
    // going to the even neighbour. A size that does not fit 32 bits gives 100.
    return modOptionsCommon::toLong(size).value_or(100);
}

bool getDefaultGridVisibility()
{
    return fromUser(&infUserPreferenceSource::getOptionsGrid, &clsOptionsGrid::getGridVisibility, constant(true));
}

int32_t getDefaultGridColor()
{
    // Unlike the pen and fill colours, the stored grid colour is converted here as well, not just
    // the light grey fallback.
    return modOptionsCommon::getUnreservedColor(
        fromUser(&infUserPreferenceSource::getOptionsGrid, &clsOptionsGrid::getGridColor, constant(0xC0C0C0)));
}

int32_t getDefaultGridStyle()
{
    return fromUser(&infUserPreferenceSource::getOptionsGrid, &clsOptionsGrid::getGridStyle, constant(1));
}

int32_t getDefaultBarcodeSymbology()
{
    return fromUser(&infUserPreferenceSource::getOptionsBarcode, &clsOptionsBarcode::getSymbology, constant(0));
}

int32_t getDefaultEan13Ext()
{
    return fromUser(&infUserPreferenceSource::getOptionsBarcode, &clsOptionsBarcode::getEan13Ext, constant(0));
}

double getDefaultBarRatio()
{
    return fromUser(&infUserPreferenceSource::getOptionsBarcode, &clsOptionsBarcode::getBarRatio, constant(3.0));
}

double getDefaultBarWidth()
{
    return fromUser(&infUserPreferenceSource::getOptionsBarcode, &clsOptionsBarcode::getBarWidth, constant(10.0));
}

int32_t getDefaultBarWidthOption()
{
    return fromUser(&infUserPreferenceSource::getOptionsBarcode, &clsOptionsBarcode::getBarWidthOption, constant(0));
}

QString getDefaultBarcodeFontName()
{
    // Without a record this shares the cached first family with getDefaultFontName.
    return fromUser(&infUserPreferenceSource::getOptionsBarcode, &clsOptionsBarcode::getFontName, firstScreenFont);
}

int32_t getDefaultBarcodeFontSize()
{
    return fromUser(&infUserPreferenceSource::getOptionsBarcode, &clsOptionsBarcode::getFontSize, constant(8));
}

QString getDefaultAI()
{
    return fromUser(&infUserPreferenceSource::getOptionsBarcode, &clsOptionsBarcode::getAI,
                    constant(QStringLiteral("00")));
}

int32_t getDefaultRecordsPerPage()
{
    return fromUser(&infUserPreferenceSource::getOptionsDatabase, &clsOptionsDatabase::getRecordsPerPage,
                    constant(100));
}

int32_t getDefaultMatchCriteria()
{
    return fromUser(&infUserPreferenceSource::getOptionsDatabase, &clsOptionsDatabase::getMatchCriteria,
                    constant(0));
}

DataSourceAddressPtr getDefaultDatabaseAddress()
{
    // The fallback is a null pointer, so a failure and a record without an address meet in the one
    // test below. The sample address is made only then, because making it also sets up the user's
    // copy of the sample database.
    DataSourceAddressPtr address = fromUser(&infUserPreferenceSource::getOptionsDatabase,
                                            &clsOptionsDatabase::getZDOAddress, [] { return DataSourceAddressPtr(); });
    return address ? address : modDataSourceAddress::getSampleDatabaseAddress();
}

bool getDefaultPrintAsGraphics()
{
    return fromUser(&infUserPreferenceSource::getOptionsPrinter, &clsOptionsPrinter::getPrintAsGraphics,
                    constant(false));
}

bool getDefaultSpoolEachPage()
{
    return fromUser(&infUserPreferenceSource::getOptionsPrinter, &clsOptionsPrinter::getSpoolEachPage,
                    constant(false));
}

int32_t getDefaultMeasuringUnit()
{
    return fromUser(&infUserPreferenceSource::getOptionsTemplates, &clsOptionsTemplates::getMeasuringUnit,
                    constant(1));
}

int32_t getDefaultDrawMode()
{
    // The draw mode lies on the user record itself, which fromUser cannot read since it goes
    // through an option record; its steps are therefore repeated here.
    try {
        if (const auto user = userRecord())
            return user->getDrawMode();
    } catch (const std::exception&) {
    }
    rt::clearError();
    return 0;
}

std::shared_ptr<clsFontSymbol> getDefaultFontSymbol()
{
    auto symbol = std::make_shared<clsFontSymbol>();
    try {
        if (const auto user = userRecord())
            if (const auto held = user->getFontSymbol()) {
                // The held symbol is copied into the new object, so the caller does not receive
                // the record's own object.
                symbol->assignObject(*held);
                return symbol;
            }
    } catch (const std::exception&) {
    }
    rt::clearError();
    // Also reached when the copying threw, so the font name and character are set whatever was
    // assigned before.
    symbol->setFontName(getDefaultFontName());
    // This is a string of one character with code 0, not an empty string.
    symbol->setFontChar(QString(QChar(0)));
    return symbol;
}

int32_t getDefaultUndoRedoLevel()
{
    return fromLocal(&infLocalPreferenceSource::getUndoRedoLevel, constant(10));
}

int32_t getDefaultSaveAsDPI()
{
    return fromLocal(&infLocalPreferenceSource::getSaveAsDPI, constant(72));
}

int32_t getDefaultTextStyle()
{
    return 2;
}

bool getDefaultFitToBox()
{
    return true;
}

double getDefaultAngle()
{
    return 0.0;
}

int32_t getDefaultCode128CodeSet()
{
    return 0;
}

double getDefaultBarReduction()
{
    return 0.0;
}

QString getDefaultSerialNumberMaximum(int32_t numberSystem)
{
    const auto& table = modOptionsDefaultsTable::kSerialLimits;
    // The sign is tested before the cast to an unsigned index. Number system 5 gives "FFFFFFF"; -1
    // and 9 give an empty string.
    if (numberSystem < 0 || static_cast<size_t>(numberSystem) >= table.size())
        return QString();
    return QString::fromLatin1(table[static_cast<size_t>(numberSystem)].maximum);
}

QString getDefaultSerialNumberMinimum(int32_t numberSystem)
{
    const auto& table = modOptionsDefaultsTable::kSerialLimits;
    // The same bounds as for the maximum, so both limits are empty for the same number systems;
    // system 1 gives "A", system 5 gives "1".
    if (numberSystem < 0 || static_cast<size_t>(numberSystem) >= table.size())
        return QString();
    return QString::fromLatin1(table[static_cast<size_t>(numberSystem)].minimum);
}

modPictureFile::Picture getSamplePicture()
{
    const QString path = modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/SAMPLE_PICTURE.png");
    if (!QFileInfo(path).isFile())
        return nullptr;
    return modPictureFile::loadPictureFile(path);
}

} // namespace modDefaults
