#pragma once
// The error reporter that every error handler calls, and the message box
// through which every message of the catalogues is shown.
#include "platform/runtime/rtMessage.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <exception>

namespace modCLShare {

// Reports the current error (its description is read from it) at a location
// ("object.procedure"), then clears it.
void reportError(const QString& location, int32_t number);
// Reports an exception caught at a public boundary: the current error is
// set from it (out of memory for std::bad_alloc) unless one is pending.
void reportCaught(const QString& location, const std::exception* e);
// A stored part that cannot be read (a packed text, a picture, a list),
// told by what is damaged alone, in the user's language: where the program
// met it means nothing to the user. Clears the current error.
void reportDamage(const QString& description);
// Shows the box the number calls for (none for 5 and 32755) and clears the
// current error. Never reports into itself.
void handleError(const QString& location, int32_t number, const QString& description);
// The same for a description as its raiser gave it: the catalogue's
// template in the user's language filled with its arguments.
void handleError(const QString& location, int32_t number, const rt::Message& description);
// An error's description in the user's language: a text the catalogue
// holds comes back translated, and so does one of the data layer's reasons
// with a name in it, which travel up as English text; any other text, such
// as a message of a database or of the system, comes back as it is.
QString localizedDescription(const QString& description);
// A description as its raiser gave it: the template in the user's language
// filled with its arguments, each template among them translated too and
// each text from outside kept as it came.
QString localizedDescription(const rt::Message& description);

// Shows a box. An empty title is the program's name; the title is looked up
// without arguments; the text is looked up and filled when translate is set.
int32_t showMessage(const QString& text, int32_t style, const QString& title, bool translate,
                    const QVariantList& args = {});

// The keystroke text of a key in the send-keys notation ("+^{F2}").
QString getSendKeysText(int16_t keyCode, int16_t shift);

} // namespace modCLShare
