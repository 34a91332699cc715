/*
 * Turns errors and texts into message boxes in the user's language. A numbered error goes through
 * handleError, which picks the box; modCaptionsCommon supplies the template and calls back into
 * showMessage, which fills it and hands it to the installed box service. The runtime's pending
 * error is shared state: reportError reads its message before handleError clears it, and it is
 * cleared even when no box was shown.
 */
#include "texts/modCLShare.h"

#include "platform/runtime/rtError.h"
#include "platform/runtime/rtMessage.h"
#include "texts/infMessageBox.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"

#include <QStringList>
#include <new>

namespace modCLShare {
namespace {

QString translatedIfKnown(const QString& text)
{
    int32_t index = -1;
    // The catalogue spells line breaks with its own token, so the text is encoded before the
    // search. A text that is not found goes back unchanged.
    if (text.isEmpty() || !modL10::findEnglishIndex(modL10::encodeLineBreaks(text), index))
        return text;
    return modL10::getLocalizedString(text);
}

// The template in the language, filled with its arguments: each template
// among them in the language too, each text kept as it came.
QString translatedMessage(const rt::Message& message)
{
    // A joined message has no template of its own: its parts are translated one by one and set
    // side by side with a space.
    if (message.isJoined()) {
        QStringList parts;
        for (const rt::Message& part : message.arguments())
            parts << translatedMessage(part);
        return parts.join(QLatin1Char(' '));
    }
    if (!message.isTemplate())
        return message.text();
    QVariantList filled;
    for (const rt::Message& argument : message.arguments())
        filled << translatedMessage(argument);
    return modL10::getLocalizedString(message.text(), filled);
}

} // namespace

QString localizedDescription(const QString& description)
{
    try {
        if (!description.isEmpty() && modL10::isTranslationActive())
            return translatedIfKnown(description);
    } catch (...) {
    }
    return description;
}

QString localizedDescription(const rt::Message& description)
{
    // A plain text may still match a catalogue entry, so it takes the string overload, which
    // searches for it.
    if (!description.isTemplate() && !description.isJoined())
        return localizedDescription(description.text());
    try {
        return translatedMessage(description);
    } catch (...) {
    }
    return description.english();
}

void reportError(const QString& location, int32_t number)
{
    handleError(location, number, rt::errMessage());
}

void reportDamage(const QString& description)
{
    try {
        if (!modTextsHost::isOperatorInterface())
            modTextsHost::releaseCursorControl();
        showMessage(description, mb::OKOnly | mb::Exclamation, QString(), false);
    } catch (...) {
    }
    // Runs after a failed box too, so no error stays pending.
    rt::clearError();
}

void reportCaught(const QString& location, const std::exception* e)
{
    // A pending error is kept. Without one the exception is turned into an error, so that
    // reportError finds a number and a message to read.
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
    handleError(location, number, rt::Message(description));
}

void handleError(const QString& location, int32_t number, const rt::Message& description)
{
    // Ending the drag has its own try block, so a failure here does not keep the error box from
    // showing.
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
    // Named keys are tried before the plain character below: code 46 would otherwise give "{.}"
    // instead of "{DELETE}".
    for (const Named& n : kNamed)
        if (n.code == keyCode)
            return out + QLatin1String(n.text);
    // Codes 112 to 127 are F1 to F16. Code 113 with shift 3 gives "+^{F2}": bits 1 and 2 add the
    // signs, and 113 - 111 is 2.
    if (keyCode >= 112 && keyCode <= 127)
        return out + QStringLiteral("{F%1}").arg(keyCode - 111);
    return out + QLatin1Char('{') + QChar(char16_t(static_cast<uint16_t>(keyCode))) + QLatin1Char('}');
}

} // namespace modCLShare
