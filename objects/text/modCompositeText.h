#pragma once
// Composite texts: a text, plain or RTF, in which variable fields stand as
// "<<name>>" tags. Building and parsing tags, listing the field names, and
// putting field values in place of the tags. Positions are 1-based in the
// plain text (a line break is CR LF).
//
// Values put in are literal text: a value's own tags, special-character
// tags and RTF are never interpreted, and its control characters are
// dropped (line breaks and tabs become blanks), so a record cannot inject
// formatting or control characters into what is printed or encoded.
#include "core/collections/clsTokenValuePairList.h"
#include "objects/text/infRichTextBox.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace modCompositeText {

QString getVFTagStart();
QString getVFTagEnd();
QString getVFTag(const QString& name);
QString getVFTagName(const QString& text);
bool findNextVFTag(const QString& text, int32_t start, int32_t& tagStart, int32_t& tagEnd);
QString toPlainText(const QString& text);
// The names of the tags in order, repeats kept, empty names skipped.
QStringList getVFNames(const QString& text);
bool expandSelectionToVFTag(infRichTextBox* box);

// A value as it may stand in a text: control characters dropped, CR LF,
// CR, LF and tab as one blank, the function-character codes removed.
QString toLiteralValue(const QString& value);
// Tags of the plain form of the text replaced by the pairs' values (the
// empty value for a name without a pair); the scan goes on after each
// inserted value.
QString substitutePlainText(const QString& text, const clsTokenValuePairList* pairs);
// A composite text's tags found once, for a text valued again and again
// (label by label in a print job) while it stays the same.
struct ParsedText {
    QString source; // the text as given, plain or RTF
    bool rtf = false;
    QString plain; // its plain form
    QStringList names; // as getVFNames gives them
    // The tags substitutePlainText replaces: the text before each (from the
    // end of the tag before it) and the tag's name.
    struct Tag {
        qsizetype literalFrom = 0;
        qsizetype literalLength = 0;
        QString name;
        qsizetype after = 0; // where the text after the tag begins
    };
    QVector<Tag> tags;
};
ParsedText parseText(const QString& text);
// substitutePlainText of the parsed text's plain form.
QString substitutePlainText(const ParsedText& parsed, const clsTokenValuePairList* pairs);
// The parsed text's plain form with its tags (by their place in
// parsed.tags) replaced by the values given, each put in as literal text.
QString substituteTagValues(const ParsedText& parsed, const std::function<QString(qsizetype tag)>& value);
// For RTF: each value in the format of its tag's first character, and with
// discard a line holding only an empty-valued tag dropped; the result is
// RTF. Any other text goes to substitutePlainText.
QString substituteFieldValues(const QString& text, bool discardBlankLines, const clsTokenValuePairList* pairs);
// The same for an RTF text, each tag's value given by its place (counted
// from 0) and its name: where the rich-text box's text is the plain text
// parseText finds, the k-th tag replaced is the k-th of its tags (the scan
// goes on after each value put in).
QString substituteFieldValues(const QString& text, bool discardBlankLines,
                              const std::function<QString(qsizetype tag, const QString& name)>& value);
// The special-character tags of a plain text replaced by their characters
// (a name that is no mnemonic stays literal).
QString resolveSpecialCharTags(const QString& text);

} // namespace modCompositeText
