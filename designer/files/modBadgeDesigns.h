#pragma once
// Badge and equipment-label designs that the visitor program keeps in its
// company file: handed to the ID-card program for editing and taken back,
// exported to a design file, and rebuilt from a database column's bytes.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class clsDocument;

namespace modBadgeDesigns {

// A new, empty design of one label a page, the page the label's own size. A
// bare document lays its label at the corner of a Letter sheet, where the
// paper's unprintable margin cuts away what lies near the label's top and
// left edge; a page of the label's size prints from the sheet's printable
// corner, as a card does on office paper.
std::shared_ptr<clsDocument> newDesign();

// Where the ID-card program is installed: beside the running program, else
// on the search path.
QString cardProgramPath();

// Runs the ID-card program on the design (design mode 1 a badge, 3 an
// equipment label) and waits for it to end. The design travels in a
// private temporary file, the start-up record (user name, design mode, no
// password) in a second one that the child reads and deletes. The edited
// design replaces the caller's only when it reads back whole. False, told,
// when the program could not be run; the document is then unchanged.
bool editBadgeDesign(clsDocument& document, int32_t designMode, QWidget* owner,
                     const QString& program = cardProgramPath());

// Writes the design to a design file the user chooses (Export Design...,
// proposing "My Design"). A read-only target or a missing folder is told
// and the choice asked again; false when cancelled or when the file could
// not be written (the previous file then stays as it was). askPath stands
// in for the dialog (empty: cancelled).
bool exportDesignFile(const clsDocument& document, QWidget* owner,
                      const std::function<QString()>& askPath = {});

// A design from the bytes of a database column (the compressed container
// or plain tagged text), checked as a design file is (server key,
// password); nullptr when they hold no readable design or it is refused.
std::shared_ptr<clsDocument> readDocumentFromBytes(const QByteArray& bytes, QWidget* owner = nullptr);
// The design in a file the user chose, checked as readDocumentFromBytes
// checks it; a file that is gone or cannot be opened says "Please select a
// valid design." first, one that holds no readable design "Error opening
// document". nullptr when there is no design to use.
std::shared_ptr<clsDocument> readChosenDesignFile(const QString& path, QWidget* owner);

} // namespace modBadgeDesigns
