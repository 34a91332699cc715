#!/usr/bin/env python3
"""Builds the shown texts from the catalogue files in this folder.

Each catalogue file <module>.tsv is UTF-8, tab separated, with the header
    id  English  French  Spanish  Dutch  Hindi
One row per text; a line break inside a text is written "{\\n}". The English
text is the lookup key and stands exactly as the program shows it, blanks
included. "id" names the constant the code uses; a row without an id only
feeds the language database (captions of windows).

The words of glossary.txt beside this file are checked in every text.

Outputs:
  <include>/texts/<module>Keys.h   constexpr English texts of one catalogue
  <include>/texts/languageSeedRows.h  every row, for creating the database
  <db>                              the language database (SQLite)
"""
import argparse
import hashlib
import os
import re
import sqlite3
import sys

COLUMNS = ["English", "French", "Spanish", "Dutch", "Hindi"]
TOKEN = "{\\n}"
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


class Fault(Exception):
    pass


def read_catalogue(path):
    rows = []
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0].rstrip("\r").split("\t") != ["id"] + COLUMNS:
        raise Fault(f"{path}: the first line must be the header: id, " + ", ".join(COLUMNS))
    for number, line in enumerate(lines[1:], start=2):
        if line.endswith("\r"):
            raise Fault(f"{path}:{number}: CR at the end of the line (write line breaks as {TOKEN})")
        if line.strip() == "" or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != 1 + len(COLUMNS):
            raise Fault(f"{path}:{number}: {len(cells)} cells, expected {1 + len(COLUMNS)}")
        ident, texts = cells[0], cells[1:]
        if ident and not IDENT.match(ident):
            raise Fault(f"{path}:{number}: id '{ident}' is not an identifier")
        if texts[0] == "":
            raise Fault(f"{path}:{number}: empty English text")
        holes = texts[0].count("{%s}")
        for column, text in zip(COLUMNS[1:], texts[1:]):
            if text and text.count("{%s}") != holes:
                raise Fault(f"{path}:{number}: the {column} text has {text.count('{%s}')} placeholders, "
                            f"the English text {holes}")
        rows.append((number, ident, texts))
    return rows


GLOSSARY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "glossary.txt")


def read_glossary(path):
    """The meanings of glossary.txt: (line, English words, {language: (word,
    [words not used])})."""
    meanings = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines, start=1):
        if line.strip() == "" or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != len(COLUMNS):
            raise Fault(f"{path}:{number}: {len(cells)} cells, expected {len(COLUMNS)}")
        english = [w.strip().lower() for w in cells[0].split(",") if w.strip()]
        words = {}
        for column, cell in zip(COLUMNS[1:], cells[1:]):
            if not cell.strip():
                continue
            used, _, avoided = cell.partition(" not ")
            words[column] = (used.strip(), [w.strip() for w in avoided.split(",") if w.strip()])
            if english and not used.strip():
                raise Fault(f"{path}:{number}: no {column} word for '{english[0]}'")
        meanings.append((number, english, words))
    return meanings


def word_pattern(word, whole):
    """A word of a text (or, not whole, the word anywhere in one, as in a
    compound), without regard to case."""
    if not whole:
        return re.compile(re.escape(word), re.IGNORECASE)
    # Devanagari vowel signs and the virama are no \w, yet part of a word:
    # "सेटिंग" is not a word of "सेटिंग्स".
    letter = r"[\w\u0900-\u0903\u093a-\u094f\u0951-\u0957\u0962\u0963]"
    return re.compile(r"(?<!" + letter + ")" + re.escape(word) + r"(?!" + letter + ")", re.IGNORECASE)


def check_glossary(catalogues, glossary_path):
    """Every text names a meaning of the glossary by its language's word and
    holds no word its language does not use."""
    meanings = read_glossary(glossary_path)
    faults = []
    for number, english, words in meanings:
        named = [word_pattern(w, True) for w in english]
        for column, (used, avoided) in words.items():
            index = COLUMNS.index(column)
            # "चेतावनी/चेतावनियाँ": the word and the forms it takes that do
            # not hold it whole, as a plural that changes its last letter.
            usedPatterns = [word_pattern(form, False) for form in used.split("/") if form] if used else []
            avoidedPatterns = [(w, word_pattern(w, True)) for w in avoided]
            for source, rows in catalogues:
                for line, _ident, texts in rows:
                    text = texts[index].replace("&", "")
                    if not text:
                        continue
                    where = f"{source}:{line}: the {column} text '{texts[index]}'"
                    for word, pattern in avoidedPatterns:
                        if pattern.search(text):
                            faults.append(f"{where} uses '{word}': the glossary's word is '{used}'")
                    shown = texts[0].replace("&", "")
                    if (usedPatterns and any(p.search(shown) for p in named)
                            and not any(p.search(text) for p in usedPatterns)):
                        faults.append(f"{where} of '{texts[0]}' does not use the glossary's word '{used}'")
    if faults:
        raise Fault("texts against the glossary " + glossary_path + ":\n  " + "\n  ".join(faults))


def check_count_order(catalogues):
    """Hindi says "X of Y" as "Y में से X" ("out of Y, X"), and the
    placeholders fill in the English order: a Hindi text "{%s} में से {%s}"
    (or "में से" alone for "of" between two counts) reads the counts the
    wrong way round ("3 of 5" as "5 of 3"). Such texts write "{%s} / {%s}"."""
    index = COLUMNS.index("Hindi")
    between = re.compile(re.escape("{%s}") + r"\s*में से\s*" + re.escape("{%s}"))
    faults = []
    for source, rows in catalogues:
        for line, _ident, texts in rows:
            hindi = texts[index]
            if between.search(hindi) or (texts[0].strip() == "of" and hindi.strip() == "में से"):
                faults.append(f"{source}:{line}: the Hindi text '{hindi}' of '{texts[0]}' puts the counts "
                              "the wrong way round: write '{%s} / {%s}'")
    if faults:
        raise Fault("counts in the wrong order:\n  " + "\n  ".join(faults))


def check_capitals(catalogues):
    """A text whose English begins with a capital letter begins a label, a
    title or a sentence: its French, Spanish and Dutch begin with a capital
    too ("é&paisseur du trait :" for "Line &Thickness:" reads as a piece of
    a sentence)."""
    faults = []
    for source, rows in catalogues:
        for line, _ident, texts in rows:
            english = texts[0].replace("&", "")
            if not english[:1].isalpha() or not english[:1].isupper():
                continue
            for column in ("French", "Spanish", "Dutch"):
                text = texts[COLUMNS.index(column)].replace("&", "")
                if text[:1].isalpha() and text[:1].islower():
                    faults.append(f"{source}:{line}: the {column} text '{texts[COLUMNS.index(column)]}' of "
                                  f"'{texts[0]}' begins with a small letter")
    if faults:
        raise Fault("texts that begin with a small letter:\n  " + "\n  ".join(faults))


def cpp_literal(text):
    """A u"" literal for text, ASCII only so no source encoding matters."""
    out = []
    for ch in text:
        code = ord(ch)
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\r":
            out.append("\\r")
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif 0x20 <= code < 0x7F:
            out.append(ch)
        elif code <= 0xFFFF:
            out.append(f"\\u{code:04X}")
        else:
            out.append(f"\\U{code:08X}")
    return 'u"' + "".join(out) + '"'


def utf16_length(text):
    return len(text.encode("utf-16-le")) // 2


def shown_english(key):
    return key.replace(TOKEN, "\r\n")


def write_if_changed(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(content)


def keys_header(module, rows, source):
    lines = [
        "#pragma once",
        f"// Generated from resources/texts/{os.path.basename(source)}: edit that file.",
        "// The English texts of this catalogue; each is its own lookup key.",
        "#include <QStringView>",
        "",
        f"namespace {module}::key {{",
        "",
    ]
    seen = {}
    for number, ident, texts in rows:
        if not ident:
            continue
        if ident in seen:
            if seen[ident] != texts[0]:
                raise Fault(f"{source}:{number}: id '{ident}' used for two texts")
            continue
        seen[ident] = texts[0]
        english = shown_english(texts[0])
        lines.append(
            f"inline constexpr QStringView {ident}{{{cpp_literal(english)}, {utf16_length(english)}}};")
    lines += ["", f"}} // namespace {module}::key", ""]
    return "\n".join(lines)


def merge(catalogues):
    """One row per English key over all catalogues; a key given twice must
    carry the same translations, so a text reads the same everywhere."""
    merged = {}
    for source, rows in catalogues:
        for number, _ident, texts in rows:
            key = texts[0]
            if key in merged:
                first, first_texts = merged[key]
                if first_texts != texts:
                    raise Fault(f"{source}:{number}: '{key}' is also in {first} with other translations")
                continue
            merged[key] = (f"{source}:{number}", texts)
    return [texts for _where, texts in merged.values()]


def seed_header(rows):
    lines = [
        "#pragma once",
        "// Generated from resources/texts/*.tsv: the rows of the language database.",
        "",
        "namespace languageSeed {",
        "",
        "struct Row {",
        "    const char16_t* texts[5]; // English, French, Spanish, Dutch, Hindi; \"{\\n}\" for a line break",
        "};",
        "",
        "inline constexpr Row kRows[] = {",
    ]
    for texts in rows:
        lines.append("    {{" + ", ".join(cpp_literal(t) for t in texts) + "}},")
    lines += ["};", "",
              "// SHA-256 of every text in UTF-16 (little-endian), each followed by two zero bytes:",
              "// the database holds it while its shipped rows are these.",
              f'inline constexpr char kStamp[] = "{seed_stamp(rows)}";', "",
              "} // namespace languageSeed", ""]
    return "\n".join(lines)


def seed_stamp(rows):
    digest = hashlib.sha256()
    for texts in rows:
        for t in texts:
            digest.update(t.encode("utf-16-le") + b"\0\0")
    return digest.hexdigest()


def write_database(path, rows, as_made=False):
    """The language database with its rows; as_made, as the program makes it
    at a first run (its names quoted, the rows as shipped and their stamp),
    for the program to copy."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temp = path + ".tmp"
    if os.path.exists(temp):
        os.remove(temp)
    con = sqlite3.connect(temp)
    cols = ", ".join(f'"{c}" TEXT' for c in COLUMNS)
    table = '"L10Strings"' if as_made else "L10Strings"
    con.execute(f"CREATE TABLE {table} ({cols})")
    con.executemany(
        f"INSERT INTO {table} VALUES (" + ", ".join("?" * len(COLUMNS)) + ")",
        [tuple(t) for t in rows])
    if as_made:
        con.execute(f'CREATE TABLE IF NOT EXISTS "L10Shipped" ({cols})')
        con.execute('CREATE TABLE IF NOT EXISTS "L10Stamp" ("Stamp" TEXT)')
        con.execute('INSERT INTO "L10Shipped" SELECT * FROM "L10Strings"')
        con.execute('INSERT INTO "L10Stamp" VALUES (?)', (seed_stamp(rows),))
    con.commit()
    con.close()
    os.replace(temp, path)


# The letters with an accent that a language's own keyboard has on a key of
# their own (the French "é" and "à", the Spanish "ñ"); Alt and that key
# gives the access key. Any other accented letter is typed with a dead key
# (the Spanish "ó", the Dutch "é"), which Alt does not combine with.
ACCENTED_KEYS = {"French": "éèàçù", "Spanish": "ñç"}


def check_access_keys(catalogues):
    """An access key is typed with Alt and its letter: every access key is
    a plain letter or digit, or an accented letter the language's keyboard
    has on a key of its own."""
    faults = []
    for source, rows in catalogues:
        for line, _ident, texts in rows:
            for column, text in zip(COLUMNS, texts):
                for match in re.finditer(r"&(.)", text.replace("&&", "")):
                    key = match.group(1)
                    if (key.isascii() and key.isalnum()) or key == " ":
                        continue
                    if key.lower() in ACCENTED_KEYS.get(column, ""):
                        continue
                    faults.append(f"{source}:{line}: the {column} text '{text}' of '{texts[0]}' has the "
                                  f"access key '{key}', which a {column} keyboard cannot type with Alt")
    if faults:
        raise Fault("access keys on letters no keyboard types with Alt:\n  " + "\n  ".join(faults))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--include-dir", required=True)
    parser.add_argument("--database", required=True)
    parser.add_argument("--made-database")
    parser.add_argument("catalogues", nargs="+")
    args = parser.parse_args()
    try:
        catalogues = []
        for source in sorted(args.catalogues):
            rows = read_catalogue(source)
            catalogues.append((source, rows))
            module = os.path.splitext(os.path.basename(source))[0]
            write_if_changed(os.path.join(args.include_dir, "texts", module + "Keys.h"),
                             keys_header(module, rows, source))
        check_glossary(catalogues, GLOSSARY)
        check_count_order(catalogues)
        check_capitals(catalogues)
        check_access_keys(catalogues)
        rows = merge(catalogues)
        write_if_changed(os.path.join(args.include_dir, "texts", "languageSeedRows.h"), seed_header(rows))
        write_database(args.database, rows)
        if args.made_database:
            write_database(args.made_database, rows, as_made=True)
    except Fault as fault:
        print(f"generate_texts: {fault}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
