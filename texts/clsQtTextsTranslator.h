#pragma once
// Qt's own widgets show a few texts of their own: the file dialog's column
// headings, kinds of file and its context menu, the context menu of every
// text box. This translator gives them in the windows' language from the
// catalogue, as every other text is, so a French file dialog does not head
// its columns "Name" and "Date Modified".
//
// Only the texts listed here are translated: the texts Qt's widgets share
// with the windows' own localisation (labels the window walk translates
// itself, the standard buttons' captions) stay as Qt gives them, so they
// are looked up once, by that localisation.
#include <QTranslator>

class clsQtTextsTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;

    // Whether a text of one of Qt's contexts is one this translator gives.
    static bool isTranslatedText(const char* context, const char* sourceText);
    // Installs one translator in the application, once: when the program
    // starts, before its windows exist, so no window is told of a change.
    static void installOnce();
};
