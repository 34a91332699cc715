#pragma once
// What every catalogue module does with its keys: look a text up and fill
// it, or show a box through the one message-box service. Failures give the
// neutral result (empty text, no answer) and never leave the catalogue.
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

#include <QStringView>
#include <QVariantList>

namespace modCatalogue {

inline constexpr int32_t kYesNoDefaultNo = mb::YesNo | mb::DefaultButton2;
inline constexpr int32_t kQuestionNoDefault = mb::YesNo | mb::Question | mb::DefaultButton2;

// The looked-up text with its placeholders filled.
inline QString text(QStringView key, const QVariantList& args = {})
{
    try {
        return modL10::getLocalizedString(key.toString(), args);
    } catch (...) {
        return QString();
    }
}

// Shows a box whose text is looked up and filled; an empty title is the
// program's name.
inline int32_t show(QStringView key, int32_t style, QStringView title = {}, const QVariantList& args = {})
{
    try {
        return modCLShare::showMessage(key.toString(), style, title.toString(), true, args);
    } catch (...) {
        return mb::None;
    }
}

// Shows a text its caller has finished (built from translated pieces); only
// the title is looked up.
inline int32_t showFinished(const QString& body, int32_t style, QStringView title = {})
{
    try {
        return modCLShare::showMessage(body, style, title.toString(), false);
    } catch (...) {
        return mb::None;
    }
}

inline bool yes(int32_t answer) { return answer == mb::Yes; }

} // namespace modCatalogue
