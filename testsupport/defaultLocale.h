#pragma once
// The program's default locale set for as long as the guard lives, the
// system's put back after it: a test that reads dates and numbers in a
// user's own form names that user's locale.
#include <QLocale>

class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::system()); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;
};
