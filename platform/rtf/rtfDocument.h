#pragma once
// The run model of the rich text that design documents hold: paragraphs of
// runs, each run a stretch of text in one character format. Character
// positions are 0-based in the plain text, where paragraphs are joined by
// CR LF (as the rich-text box's Text shows them): paragraph k occupies
// [start, start + length) and its CR LF the two positions after it.
//
// The selection queries answer a format field only when the whole selection
// shares it; a mixed field is empty (std::nullopt), the answer the rich-text
// box gave for a mixed selection.
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

namespace rtf {

// A colour in the stored 0x00BBGGRR form.
using Color = uint32_t;

struct CharFormat {
    QString fontName = QStringLiteral("Arial");
    uint8_t charset = 0;  // the font's \fcharset
    double points = 12.0; // font size in points (RTF keeps half points)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    Color color = 0;

    bool operator==(const CharFormat&) const = default;
};

struct Run {
    QString text; // no CR or LF inside; TAB is a character
    CharFormat format;

    bool operator==(const Run&) const = default;
};

// Paragraph alignment codes of the rich-text box.
enum Alignment : int32_t { alignLeft = 0, alignRight = 1, alignCenter = 2, alignJustify = 3 };

struct Paragraph {
    QVector<Run> runs;
    int32_t alignment = alignLeft;
    QVector<int32_t> tabStops; // twips, as \tx gives them
    CharFormat endFormat;      // the format of the paragraph mark (an empty paragraph's height)

    QString text() const;
    int32_t length() const;
    bool operator==(const Paragraph&) const = default;
};

struct SelectionFormat {
    std::optional<QString> fontName;
    std::optional<uint8_t> charset;
    std::optional<double> points;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strike;
    std::optional<Color> color;
    std::optional<int32_t> alignment;

    // True when a character field that decides the drawing font or colour
    // is mixed (bold, italic, underline, colour, font name, size, charset).
    bool isMixed() const;
};

class Document {
public:
    QVector<Paragraph> paragraphs;

    // One paragraph of the text (split at CR LF, LF or CR) in one format.
    static Document fromPlainText(const QString& text, const CharFormat& format = {},
                                  int32_t alignment = alignLeft);

    QString plainText() const;
    int32_t length() const; // of plainText()
    bool isEmpty() const { return paragraphs.isEmpty(); }
    // Position of the first character of paragraph k.
    int32_t paragraphStart(int32_t k) const;

    // The format of the character at a position (a paragraph mark gives its
    // paragraph's end format; past the end the last format).
    CharFormat formatAt(int32_t position) const;
    // The common format of [start, start + length); an empty selection
    // answers the format at start.
    SelectionFormat selectionFormat(int32_t start, int32_t length) const;
    SelectionFormat wholeFormat() const { return selectionFormat(0, length()); }
    // The whole text mixes formats (paragraph alignment is not counted).
    bool hasMixedFormatting() const { return wholeFormat().isMixed(); }
    // Every paragraph left aligned.
    bool isLeftAligned() const;

    // Gives every character the result of fn(format), paragraph marks too.
    template <class Fn>
    void forEachFormat(Fn fn)
    {
        for (Paragraph& p : paragraphs) {
            for (Run& r : p.runs)
                fn(r.format);
            fn(p.endFormat);
        }
    }
    // Drops empty runs and joins neighbours of one format.
    void normalize();

    bool operator==(const Document&) const = default;
};

} // namespace rtf
