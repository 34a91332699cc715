#pragma once
// The folder browser: a folder chooser that opens on a given start folder.
#include <QString>

class QWidget;

namespace modBrowse {

// The chosen folder's path, or an empty text when the user cancels. An
// empty start path opens on the working directory, a file's path on its
// folder.
QString browseForFolder(const QString& startPath, QWidget* owner, const QString& title);

// The folder the browser opens on for a start path.
QString resolveStartFolder(const QString& startPath);

} // namespace modBrowse
