#pragma once
// The value each new thing starts with, one getter per setting. Most hand
// on what the logged-in user last chose (the user record and its option
// records); two read the workstation's local record; each falls back to a
// built-in value when there is no record to ask. No getter fails or
// reports: any failure gives the fallback.
#include "core/container/modPictureFile.h"
#include "shell/preferences/infDataSourceAddress.h"
#include "shell/preferences/infPreferenceSources.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace modDefaults {

using UserProvider = std::function<std::shared_ptr<infUserPreferenceSource>()>;
using LocalProvider = std::function<std::shared_ptr<infLocalPreferenceSource>()>;
// How to reach the live records (the application's holder); empty
// providers, or providers answering nullptr, give the fallbacks.
void setPreferenceProviders(UserProvider user, LocalProvider local);

// From the user's drawing options.
QString getDefaultFontName();
int32_t getDefaultFontSize();
int32_t getDefaultTextColor();
int32_t getDefaultPenColor();
int32_t getDefaultFillColor();
double getDefaultDrawWidth();
int32_t getDefaultDrawPattern();
int32_t getDefaultFillPattern();
// From the user's grid options.
int32_t getDefaultGridSize();
bool getDefaultGridVisibility();
int32_t getDefaultGridColor();
int32_t getDefaultGridStyle();
// From the user's barcode options.
int32_t getDefaultBarcodeSymbology();
int32_t getDefaultEan13Ext();
double getDefaultBarRatio();
double getDefaultBarWidth();
int32_t getDefaultBarWidthOption();
QString getDefaultBarcodeFontName();
int32_t getDefaultBarcodeFontSize();
QString getDefaultAI();
// From the user's database options.
int32_t getDefaultRecordsPerPage();
int32_t getDefaultMatchCriteria();
// The held address itself; without a record a new sample-database address.
DataSourceAddressPtr getDefaultDatabaseAddress();
// From the user's printer and template options and the record itself.
bool getDefaultPrintAsGraphics();
bool getDefaultSpoolEachPage();
int32_t getDefaultMeasuringUnit();
int32_t getDefaultDrawMode();
// A new object on every call.
std::shared_ptr<clsFontSymbol> getDefaultFontSymbol();
// From the local record.
int32_t getDefaultUndoRedoLevel();
int32_t getDefaultSaveAsDPI();

// Constants.
int32_t getDefaultTextStyle();
bool getDefaultFitToBox();
double getDefaultAngle();
int32_t getDefaultCode128CodeSet();
double getDefaultBarReduction();

// Serial-number limits of number systems 0 to 8; empty for any other.
QString getDefaultSerialNumberMaximum(int32_t numberSystem);
QString getDefaultSerialNumberMinimum(int32_t numberSystem);

// The program's sample picture (resource "SAMPLE_PICTURE"); nullptr when
// it cannot be loaded.
modPictureFile::Picture getSamplePicture();

} // namespace modDefaults
