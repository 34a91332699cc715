#pragma once
// PNG files read while a program starts. Qt's image reader, given a file
// without a format, first asks every installed image plugin whether it
// reads the file's format, which loads each of them (about ten libraries)
// although none reads PNG. The program's first window reads only PNG files
// (the style's extension arrows and the icon theme's pictures): while the
// start-up reader is on, a PNG file named without a format goes straight to
// Qt's own PNG reader, with the same result. Any other file, and every read
// once it is off, takes Qt's usual way.

namespace modPngStartupReader {

// From the program's start to its first painted frame.
void begin();
void end();
bool isActive();

} // namespace modPngStartupReader
