#pragma once
// Qt fills its font database (the system's font configuration read and every
// installed font listed) the first time a window needs a font: about a third
// of a program's work before its first frame. The programs meanwhile make
// their application object and open their databases, company file and
// preferences, which need no fonts. So the font configuration is read on a
// thread of its own (on another processor than the main thread's) from the
// program's first line, the font database filled there as soon as the
// application object exists (with the application font's fallback
// families, which the database keeps), and the first window that needs a
// font waits on Qt's own font database lock until it is filled
// (QFontDatabase is thread-safe; so is the font configuration library).

namespace modFontDatabaseWarmUp {

// Starts reading the system's font configuration on a thread of its own;
// callable before the application object exists. Does nothing when the
// thread runs already.
void beginConfiguration();

// Lets that thread go on to fill Qt's font database (starting it first when
// beginConfiguration was not called). Needs the QGuiApplication: without
// one it does nothing.
void begin();

// Waits until the thread has read the font configuration: called before a
// window whose making needs fonts at once. A font needed while the thread
// still reads it would have this thread read the whole configuration again
// beside it (the library keeps the first reading that ends and drops the
// other), which takes longer than waiting for the reading under way. When
// the thread has not yet begun (a loaded machine that has not run it), the
// caller reads the configuration itself and the thread finds it read.
// Returns at once when no thread runs.
void awaitConfiguration();

// Names in the application font the installed family the font
// configuration gives for it, when it is one of Qt's generic families
// ("Sans Serif", "Serif", "Monospace"), which Qt's font database holds
// without a font: a font asked for in a generic family is first looked for
// there in vain and then taken from that installed family, found among the
// family's fallbacks (a sort of every installed font, which the thread then
// makes for the first window). Named, each font is found at once and drawn
// as before, and the thread only fills the database. For a main window
// that measures texts as soon as it is made: the family is looked up here,
// on the calling thread, once the configuration is read, while the first
// text would wait for the database anyway. Does nothing when no thread was
// let on to fill the database, or the font is no generic one.
void nameApplicationFamily();

// Waits until the thread has finished (a thread still waiting for begin()
// stops after the configuration): before the application object ends. Safe
// to call when nothing was begun, and more than once.
void end();

// Whether a thread was started and has not been waited for.
bool running();

} // namespace modFontDatabaseWarmUp
