#pragma once
// Pictures of a main window's bars kept from one run to the next in one
// file, so that a later start shows the same pixels without looking the
// icon theme up, reading and scaling its files or parsing our own SVG
// files. Each picture is drawn as before the first time a size of it is
// painted; the pixels of every size drawn so (at a screen scale of 1, the
// Normal mode, and the other modes the style made from them, as the
// theme's and our own pictures make theirs) go to the file on save(). A
// kept mode serves while the style and the palette's colours are those it
// was made with.
//
// What was kept holds while what drew it is unchanged: the file names the
// icon theme (its name, the folders searched, the platform and the last
// change of each theme folder, index and cache), and each picture drawn
// from a file of ours names that file's last change and size. Anything not
// kept (another size, a screen scale above 1) is drawn by the picture
// itself, made when first needed. The pictures have no checked variant:
// the theme's and our own draw the same for both states.
#include <QIcon>
#include <QString>

#include <functional>

namespace modKeptPictures {

// Reads the kept pictures of the file, once per file; those of another
// theme state are dropped. Without a file nothing is kept or saved.
void open(const QString& file);

// The picture under key: the kept pixels where the file holds them,
// otherwise the picture make gives (made at once, so that a picture the
// window does not have stays a null icon). ownFile names our own file the
// picture may be drawn from (empty: none).
QIcon icon(const QString& key, const QString& ownFile, const std::function<QIcon()>& make);

// The icon theme's picture of that name (QIcon::fromTheme), kept.
QIcon themeIcon(const QString& name);

// Writes the pictures drawn since the file was read; nothing when none
// was. False when the file could not be written.
bool save();

// Forgets the pictures held for this run (a later open reads the file
// again), as a new run starts.
void forget();

} // namespace modKeptPictures
