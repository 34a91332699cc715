#pragma once
// Qt fills its font database (the system's font configuration read and every
// installed font listed) the first time a window needs a font: about a third
// of a program's work before its first frame. The programs meanwhile open
// their databases, company file and preferences, which need no fonts, so the
// font database is filled on a thread of its own from the start, and the
// first window that needs a font waits on Qt's own font database lock until
// it is filled (QFontDatabase is thread-safe).

namespace modFontDatabaseWarmUp {

// Starts filling the font database on a thread of its own. Needs the
// QGuiApplication; does nothing when the database is being filled already.
void begin();

// Waits until the thread has finished: before the application object ends.
// Safe to call when begin() was never called, and more than once.
void end();

// Whether a thread was started and has not been waited for.
bool running();

} // namespace modFontDatabaseWarmUp
