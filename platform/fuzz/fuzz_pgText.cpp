// Feeds arbitrary column texts to the conversion of a walk's cursor rows,
// which makes a server's text of a column into the value Qt's driver would
// give. The first byte picks the column's kind, the rest is its text.
// Beyond the sanitizers it checks every value's type against the driver's,
// and the numbers against Qt's own parsing, which the driver uses: a whole
// number or a real written as the server writes one (digits, a minus sign,
// a point and an exponent; no blanks, no plus sign) comes out as the same
// value.
#include "platform/ado/adoPgCursor.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QVariant>

#include <cstdint>
#include <cstdlib>

using Kind = ado::PgCursor::Kind;

namespace {

bool writtenAsServer(const QByteArray& text, bool real)
{
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    static const QRegularExpression fraction(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]+)?$"));
    return (real ? fraction : whole).match(QString::fromLatin1(text)).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    constexpr int kKinds = 7;
    const auto kind = static_cast<Kind>(data[0] % kKinds);
    const QByteArray text(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QVariant v = ado::PgCursor::valueOfText(kind, text.constData(), int(text.size()));
    bool ok = false;
    switch (kind) {
    case Kind::Int:
        if (v.typeId() != QMetaType::Int)
            std::abort();
        if (const int expected = text.toInt(&ok); ok && writtenAsServer(text, false) && v.toInt() != expected)
            std::abort();
        break;
    case Kind::BigInt:
        if (text.startsWith('-')) {
            if (v.typeId() != QMetaType::LongLong)
                std::abort();
            if (const qlonglong expected = text.toLongLong(&ok); ok && writtenAsServer(text, false) && v.toLongLong() != expected)
                std::abort();
        } else {
            if (v.typeId() != QMetaType::ULongLong)
                std::abort();
            if (const qulonglong expected = text.toULongLong(&ok);
                ok && writtenAsServer(text, false) && v.toULongLong() != expected)
                std::abort();
        }
        break;
    case Kind::Real:
        if (v.isValid()) {
            if (v.typeId() != QMetaType::Double)
                std::abort();
            const double expected = text.toDouble(&ok);
            if (ok && writtenAsServer(text, true) && v.toDouble() != expected)
                std::abort();
        }
        break;
    case Kind::Bool:
        if (v.typeId() != QMetaType::Bool || v.toBool() != text.startsWith('t'))
            std::abort();
        break;
    case Kind::Text:
        if (v.typeId() != QMetaType::QString)
            std::abort();
        break;
    case Kind::Date:
        if (v.typeId() != QMetaType::QDate)
            std::abort();
        break;
    case Kind::Time:
        if (v.typeId() != QMetaType::QTime)
            std::abort();
        break;
    }
    return 0;
}
