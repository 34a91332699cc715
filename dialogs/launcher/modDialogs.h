#pragma once
// The dialog launcher: the one place that opens the modal dialogs the lower
// layers and the windows ask for. Every launcher follows one protocol: a
// fresh dialog per call, handed its data before it shows, shown modally,
// read back only when accepted (edits are copied into the caller's object,
// which keeps its identity), then destroyed before the launcher returns.
// A failure in any step is reported under the launcher's name and the
// caller gets the launcher's neutral result; nothing of the dialog remains.
#include "texts/modCLShare.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

class QWidget;
class clsDocument;
class clsObject;
class infRichTextBox;

namespace modDialogs {

// Runs one launch; an exception escaping it is reported at the location
// and the neutral result returned.
template <class Result, class Body>
Result launch(const char* location, Result neutral, Body body)
{
    try {
        return body();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QString::fromLatin1(location), &e);
        return neutral;
    }
}

// Tells the user that the dialog another part of the program brings is
// not there yet.
void showNotAvailableYet();

// Choose Color for a colour 0x00BBGGRR: the chosen colour, nothing on Cancel.
std::optional<int32_t> showColorDialog(QWidget* owner, int32_t color);
// Insert Symbol at the box's selection; Cancel changes nothing.
void showInsertSymbolDialog(infRichTextBox& box);
// Insert DB Field: a field tag or empty; dataSourceChanged is written
// whether or not a field was chosen.
QString showInsertDBFieldDialog(const std::shared_ptr<clsDocument>& document, bool pictureFields,
                                bool showDataSourceLink, bool& dataSourceChanged, QWidget* owner);
// Database Source for the document: true when its data source changed.
bool showDatabaseSourceDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner);
// The property dialog of the object's kind, on a working copy. True when
// the object changed (Ok, or an Apply before Cancel): the caller records
// that as one undo step. Apply repaints the document window at once.
bool showObjectPropertiesDialog(QWidget* owner, clsObject& object);

// The gap for spacing the selection (direction 0 horizontal, else
// vertical), in whole mils; nothing on Cancel.
std::optional<int32_t> showInterspacingDialog(QWidget* owner, int32_t direction, int32_t displayUnit);

// Puts the object property launcher in the design surface's table for
// every kind that has a dialog.
void installObjectDialogs();

} // namespace modDialogs
