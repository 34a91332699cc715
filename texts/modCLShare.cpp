#include "texts/modCLShare.h"

#include "platform/runtime/rtError.h"
#include "texts/infMessageBox.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modErrorTextsKeys.h"
#include "texts/modL10.h"
#include "texts/modQueryTextsKeys.h"
#include "texts/modTextsHost.h"

#include <QRegularExpression>
#include <QStringList>
#include <new>
#include <optional>

namespace modCLShare {
namespace {

// The descriptions with arguments that errors carry, filled in English by
// whoever raised them; the reporter finds the arguments again by the
// English text around them. Where one text is the start of another, the
// longer one comes first.
constexpr QStringView kDescriptionsWithArguments[] = {
    modErrorTexts::key::errFileNotFoundNamed,
    modErrorTexts::key::errDocumentNotSavedBecause,
    modErrorTexts::key::errDocumentNotSaved,
    modErrorTexts::key::errPermissionDeniedNamed,
    modErrorTexts::key::errInvalidPicture,
    modErrorTexts::key::errPictureTooLarge,
    modErrorTexts::key::errLabelOutsidePrintableArea,
    modErrorTexts::key::errTextStyleUnknown,
    modErrorTexts::key::errBitmapSizeOutOfRange,
    modErrorTexts::key::errScopeColumnNotWhole,
    modErrorTexts::key::errDatabaseDriverMissing,
    modQueryTexts::key::textFileMissing,
};

// The arguments of a description filled from the text with placeholders,
// or nothing when the description is not that text filled.
std::optional<QStringList> argumentsOf(QStringView withPlaceholders, const QString& description)
{
    const QStringList pieces = withPlaceholders.toString().split(modL10::kPlaceholder);
    QString pattern = QStringLiteral("\\A");
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            pattern += QStringLiteral("(.*?)");
        pattern += QRegularExpression::escape(pieces[i]);
    }
    pattern += QStringLiteral("\\z");
    const QRegularExpression re(pattern, QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(description);
    if (!m.hasMatch())
        return std::nullopt;
    QStringList args;
    for (int i = 1; i <= re.captureCount(); ++i)
        args << m.captured(i);
    return args;
}

QString translatedIfKnown(const QString& text)
{
    int32_t index = -1;
    if (text.isEmpty() || !modL10::findEnglishIndex(modL10::encodeLineBreaks(text), index))
        return text;
    return modL10::getLocalizedString(text);
}

// A description whose arguments are descriptions of their own ("Invalid
// picture: the picture is too large (9000 x 20 pixels)") is translated
// through them, one level down.
QString translatedDescription(const QString& description, int depth)
{
    const QString whole = translatedIfKnown(description);
    if (whole != description)
        return whole;
    for (QStringView known : kDescriptionsWithArguments) {
        const auto args = argumentsOf(known, description);
        if (!args)
            continue;
        QVariantList filled;
        for (const QString& a : *args)
            filled << (depth > 0 ? translatedDescription(a, depth - 1) : a);
        return modL10::getLocalizedString(known.toString(), filled);
    }
    return description;
}

} // namespace

QString localizedDescription(const QString& description)
{
    try {
        if (!description.isEmpty() && modL10::isTranslationActive())
            return translatedDescription(description, 1);
    } catch (...) {
    }
    return description;
}

void reportError(const QString& location, int32_t number)
{
    handleError(location, number, rt::errDescription());
}

void reportCaught(const QString& location, const std::exception* e)
{
    if (!rt::hasError()) {
        if (dynamic_cast<const std::bad_alloc*>(e))
            rt::raise(rt::errOutOfMemory);
        else
            rt::raise(rt::errApplicationDefined, e ? QString::fromLocal8Bit(e->what()) : QString());
    }
    reportError(location, rt::errNumber());
}

void handleError(const QString& location, int32_t number, const QString& description)
{
    try {
        if (number != 0 && !modTextsHost::isOperatorInterface())
            modTextsHost::releaseCursorControl();
    } catch (...) {
    }
    try {
        switch (number) {
        case 0:
            modCaptionsCommon::showUnknownErrorMessage(location);
            break;
        case 5:
        case 32755:
            break;
        case 480:
            modCaptionsCommon::showOutOfMemoryErrorMessage(location);
            break;
        case 482:
        case 483:
        case 484:
            modCaptionsCommon::showPrinterErrorMessage(number, location, localizedDescription(description));
            break;
        default:
            modCaptionsCommon::showGeneralErrorMessage(number, location, localizedDescription(description));
            break;
        }
    } catch (...) {
    }
    rt::clearError();
}

int32_t showMessage(const QString& text, int32_t style, const QString& title, bool translate,
                    const QVariantList& args)
{
    try {
        QString t = title.isEmpty() ? modTextsHost::programName() : title;
        t = modL10::getLocalizedString(t);
        const QString body = translate ? modL10::getLocalizedString(text, args) : text;
        return modMessageBox::service().show(body, style, t);
    } catch (...) {
        return mb::None;
    }
}

QString getSendKeysText(int16_t keyCode, int16_t shift)
{
    QString out;
    if (shift & 1)
        out += QLatin1Char('+');
    if (shift & 2)
        out += QLatin1Char('^');
    if (shift & 4)
        out += QLatin1Char('%');

    struct Named {
        int16_t code;
        const char* text;
    };
    static constexpr Named kNamed[] = {
        {8, "{BACKSPACE}"}, {19, "{BREAK}"},   {20, "{CAPSLOCK}"},    {46, "{DELETE}"}, {40, "{DOWN}"},
        {35, "{END}"},      {13, "{ENTER}"},   {27, "{ESC}"},         {47, "{HELP}"},   {36, "{HOME}"},
        {45, "{INSERT}"},   {37, "{LEFT}"},    {144, "{NUMLOCK}"},    {34, "{PGDN}"},   {33, "{PGUP}"},
        {44, "{PRTSC}"},    {39, "{RIGHT}"},   {145, "{SCROLLLOCK}"}, {9, "{TAB}"},     {38, "{UP}"},
    };
    for (const Named& n : kNamed)
        if (n.code == keyCode)
            return out + QLatin1String(n.text);
    if (keyCode >= 112 && keyCode <= 127)
        return out + QStringLiteral("{F%1}").arg(keyCode - 111);
    return out + QLatin1Char('{') + QChar(char16_t(static_cast<uint16_t>(keyCode))) + QLatin1Char('}');
}

} // namespace modCLShare
