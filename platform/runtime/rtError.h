#pragma once
// The current error: what the original's runtime kept as "Err". A failing
// operation leaves a number and a description here; the error reporter reads
// them and clears them. Kept per thread so helper threads cannot disturb the
// UI thread's pending error.
#include <QString>
#include <cstdint>

namespace rt {

// Well-known runtime error numbers used across the code base.
enum ErrorNumber : int32_t {
    errInvalidCall = 5,
    errOverflow = 6,
    errOutOfMemory = 7,
    errSubscript = 9,
    errDivisionByZero = 11,
    errTypeMismatch = 13,
    errBadFileName = 52,
    errFileNotFound = 53,
    errDeviceIO = 57,
    errFileExists = 58,
    errDiskFull = 61,
    errPermissionDenied = 70,
    errPathFileAccess = 75,
    errPathNotFound = 76,
    errObjectNotSet = 91,
    errInvalidNull = 94,
    errInvalidPropertyValue = 380,
    errNoMemoryForPicture = 480,
    errPrinter = 482,
    errDialogCancelled = 32755,
    errApplicationDefined = 1000,
};

// The standard description of an error number ("Application-defined or
// object-defined error" for numbers without one).
QString standardDescription(int32_t number);

// Sets the current error. An empty description takes the standard one.
void raise(int32_t number, const QString& description = QString());

int32_t errNumber();
QString errDescription();
bool hasError();
void clearError();

} // namespace rt
