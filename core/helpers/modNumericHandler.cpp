#include "core/helpers/modNumericHandler.h"

#include "core/taggedtext/infKvqObject.h"
#include "core/taggedtext/infPersistent.h"
#include "core/helpers/modMath.h"
#include "core/helpers/modString.h"
#include "platform/kvqlib/kvqNumeric.h"
#include "platform/kvqlib/kvqText.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtVariant.h"

#include <QSequentialIterable>
#include <utility>

namespace modNumericHandler {
namespace {

QByteArray ansi(const QString& text) { return rt::cp1252::encode(text); }

// The element count of an array value, -1 when the value is no array.
qsizetype arraySize(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        return v.toByteArray().size();
    case QMetaType::QString:
        return -1;
    default:
        break;
    }
    if (QMetaType::canView(v.metaType(), QMetaType::fromType<QSequentialIterable>()))
        return v.value<QSequentialIterable>().size();
    return -1;
}

} // namespace

bool isIntegerKey(int16_t key) { return (key >= 48 && key <= 57) || key == 8 || key == 45; }

bool isNumericKey(int16_t key)
{
    switch (key) {
    case 8:
    case 44:
    case 45:
    case 46:
    case 110:
    case 188:
    case 190:
        return true;
    default:
        return key >= 48 && key <= 57;
    }
}

bool getCenteringOffsets(int32_t areaWidth, int32_t areaHeight, int32_t imageWidth, int32_t imageHeight,
                         int32_t& offsetX, int32_t& offsetY, bool noEnlarge)
{
    if (areaWidth <= 0 || areaHeight <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return false;
    const double ratioX = double(areaWidth) / imageWidth;
    const double ratioY = double(areaHeight) / imageHeight;
    int32_t x = 0;
    int32_t y = 0;
    if (noEnlarge && imageWidth <= areaWidth && imageHeight <= areaHeight) {
        x = (areaWidth - imageWidth) / 2;
        y = (areaHeight - imageHeight) / 2;
    } else if (ratioX >= ratioY) {
        x = static_cast<int32_t>(rt::roundHalfEven((areaWidth - imageWidth * ratioY) / 2.0));
    } else {
        y = static_cast<int32_t>(rt::roundHalfEven((areaHeight - imageHeight * ratioX) / 2.0));
    }
    if (2 * int64_t(x) >= areaWidth)
        --x;
    if (2 * int64_t(y) >= areaHeight)
        --y;
    offsetX = x;
    offsetY = y;
    return true;
}

bool getFittedSize(int32_t areaWidth, int32_t areaHeight, int32_t imageWidth, int32_t imageHeight,
                   int32_t& width, int32_t& height, bool noEnlarge)
{
    int32_t x = 0;
    int32_t y = 0;
    if (!getCenteringOffsets(areaWidth, areaHeight, imageWidth, imageHeight, x, y, noEnlarge))
        return false;
    width = areaWidth - 2 * x;
    height = areaHeight - 2 * y;
    return true;
}

int32_t normalizeAngle(int32_t degrees)
{
    if (degrees == 0 || degrees == 360)
        return degrees;
    return ((degrees % 360) + 360) % 360;
}

QString divideDigitStrings(const QString& dividend, const QString& divisor, QString& remainder)
{
    try {
        QByteArray quotient;
        QByteArray rest;
        if (!kvqlib::divStr(ansi(dividend), ansi(divisor), quotient, rest)) {
            remainder.clear();
            return QString();
        }
        remainder = rt::cp1252::decode(rest);
        return rt::cp1252::decode(quotient);
    } catch (...) {
        remainder.clear();
        return QString();
    }
}

bool isArrayEmpty(const QVariant& array)
{
    try {
        return arraySize(array) <= 0;
    } catch (...) {
        return true;
    }
}

bool isEmptyValue(const QVariant& value)
{
    try {
        if (rt::isEmpty(value) || rt::isNull(value))
            return true;
        const QMetaType type = value.metaType();
        if (type.id() == QMetaType::Nullptr)
            return true;
        if (type.id() == QMetaType::QString)
            return value.toString().isEmpty();
        // The two object references our values carry.
        if (type == QMetaType::fromType<KvqObjectPtr>())
            return !value.value<KvqObjectPtr>();
        if (type == QMetaType::fromType<PersistentPtr>())
            return !value.value<PersistentPtr>();
        if (type.flags() & QMetaType::IsPointer)
            return *static_cast<void* const*>(value.constData()) == nullptr;
        const qsizetype n = arraySize(value);
        return n == 0;
    } catch (...) {
        return true;
    }
}

void clampRange(int32_t& start, int32_t& end, int32_t minimum, int32_t maximum)
{
    start = modMath::getMaxLong(minimum, modMath::getMinLong(maximum, start));
    end = modMath::getMaxLong(minimum, modMath::getMinLong(maximum, end));
    if (end < start)
        std::swap(start, end);
}

void swapLongValues(int32_t& a, int32_t& b) { std::swap(a, b); }

void swapDoubleValues(double& a, double& b) { std::swap(a, b); }

bool areAllCharactersDigits(const QString& text)
{
    try {
        return kvqlib::areAllCharacterDigits(ansi(text));
    } catch (...) {
        return false;
    }
}

int32_t getLongFromString(const QString& text)
{
    int32_t out = 0;
    try {
        if (!kvqlib::getLongFromString(ansi(text), out))
            return 0;
    } catch (...) {
        return 0;
    }
    return out;
}

int32_t getTotalSum(const QString& text)
{
    int32_t out = 0;
    try {
        if (!kvqlib::getTotalSum(ansi(text), out))
            return 0;
    } catch (...) {
        return 0;
    }
    return out;
}

int32_t getNumberOfDigitsAtStart(const QString& text)
{
    try {
        return kvqlib::getNumberOfDigitsAtStart(ansi(text));
    } catch (...) {
        return 0;
    }
}

double getMin3(double a, double b, double c) { return kvqlib::min3(a, b, c); }

double getMax3(double a, double b, double c) { return kvqlib::max3(a, b, c); }

int32_t getLongFromDouble(double value)
{
    int32_t out = 0;
    return kvqlib::getLongFromDouble(value, out) ? out : 0;
}

} // namespace modNumericHandler
