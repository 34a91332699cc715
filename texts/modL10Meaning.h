#pragma once
// Captions whose English words carry two meanings ("&Edit": the menu that
// holds the editing commands, and the command that edits a record) have a
// catalogue row for each meaning: the row's English is the words followed by
// the meaning in braces ("&Edit{#command}"), which no language shows. A
// button showing such a caption names its row, so that its window's
// localisation translates it by that row and not by its words.
#include <QString>
#include <QStringView>

class QAbstractButton;

namespace modL10 {

// The property naming the catalogue row a button's caption is translated by
// while the button shows that row's English (not a caption set since).
inline const char* const kCaptionKeyProperty = "l10CaptionKey";

// The text without the meaning a catalogue key ends with ("&Edit" of
// "&Edit{#command}"); any other text as it is.
QString withoutMeaning(const QString& text);

// Shows the caption of the row key names on the button, in the language
// loaded, and names the row for the window's localisation.
void setCaptionByKey(QAbstractButton* button, QStringView key);

} // namespace modL10
