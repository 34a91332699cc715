#!/usr/bin/env python3
"""Writes tarvelLabelTemplates.sql, the seed of the label-stock catalogue.

The seed holds the tables, the card sizes typed below and, when a folder of
label-stock XML files is given (Debian's glabels-data installs them in
/usr/share/libglabels-3.0/templates), every single-grid product of those
files and each of its equivalent part numbers:

    make_label_templates.py OUTPUT [--stock-xml FOLDER]

Lengths are written in inches. A product holds one grid of labels, so
products whose sheets carry several grids are left out (their number is
printed).
"""
import argparse
import glob
import os
import sys
import xml.etree.ElementTree as ET

SCHEMA = """-- The label-stock catalogue: groups hold categories, categories hold products,
-- a product owns its regions (outline first, then cut-outs). Lengths in inches.
-- Names are unique without regard to case through their case-folded key.
-- Written by make_label_templates.py.
CREATE TABLE "Group" (GroupId INTEGER PRIMARY KEY, GroupName TEXT NOT NULL, GroupKey TEXT NOT NULL UNIQUE, GroupDescription TEXT);
CREATE TABLE Category (CategoryId INTEGER PRIMARY KEY AUTOINCREMENT, CategoryName TEXT NOT NULL, CategoryKey TEXT NOT NULL UNIQUE, Description TEXT);
CREATE TABLE Product (ProductId INTEGER PRIMARY KEY AUTOINCREMENT, ProductName TEXT NOT NULL, ProductKey TEXT NOT NULL UNIQUE, PageType INTEGER NOT NULL DEFAULT 0, PageOrientation INTEGER NOT NULL DEFAULT 1, PageWidth REAL NOT NULL, PageHeight REAL NOT NULL, Columns INTEGER NOT NULL, Rows INTEGER NOT NULL, LeftMargin REAL NOT NULL, TopMargin REAL NOT NULL, RowSeparation REAL NOT NULL, ColumnSeparation REAL NOT NULL);
CREATE TABLE Region (ProductId INTEGER NOT NULL REFERENCES Product(ProductId) ON DELETE CASCADE, RegionIndex INTEGER NOT NULL, ShapeType INTEGER NOT NULL, XOffSet REAL NOT NULL, YOffSet REAL NOT NULL, Width REAL NOT NULL, Height REAL NOT NULL, EllipseWidth REAL NOT NULL, EllipseHeight REAL NOT NULL, CombineMode INTEGER NOT NULL, PRIMARY KEY (ProductId, RegionIndex));
CREATE TABLE GroupedCategories (GroupId INTEGER NOT NULL REFERENCES "Group"(GroupId) ON DELETE CASCADE, CategoryId INTEGER NOT NULL REFERENCES Category(CategoryId) ON DELETE CASCADE, PRIMARY KEY (GroupId, CategoryId));
CREATE TABLE CategorizedProducts (CategoryId INTEGER NOT NULL REFERENCES Category(CategoryId) ON DELETE CASCADE, ProductId INTEGER NOT NULL REFERENCES Product(ProductId) ON DELETE CASCADE, PRIMARY KEY (CategoryId, ProductId));
CREATE INDEX RegionOutlineSize ON Region (RegionIndex, Width, Height);
"""

GROUPS = [("ID Cards", "Plastic cards and paper badges"), ("Labels", "Label sheets and rolls")]
# Category name, description, groups.
CATEGORIES = [
    ("PVC Cards", "Card sizes for card printers", ["ID Cards"]),
    ("Paper Badges", "Badge sheets for office printers", ["ID Cards", "Labels"]),
    ("Address Labels", "Address and shipping label sheets", ["Labels"]),
    ("Custom Badges", "", ["ID Cards"]),
    ("Custom Labels", "", ["Labels"]),
    ("Report Sheets", "Label and report sheets for office printers", ["ID Cards"]),
]
# Every product whose page is a sheet for an office printer (both sides at
# least this many inches) is also listed under "Report Sheets", so the
# ID-card program reaches the label sheets as well as its cards.
SHEET_INCHES = 5.0
REPORT_SHEETS = "Report Sheets"
# The typed stock: name, category, page w, h, orientation, columns, rows,
# left, top, row gap, column gap, label w, h, corner, shape, cut-outs
# (shape, x, y, w, h).
TYPED = [
    ("CR80 - Credit Card Size", "PVC Cards", 3.375, 2.125, 2, 1, 1, 0, 0, 0, 0, 3.375, 2.125, 0.125, 0, []),
    ("CR80 - Credit Card Size (Portrait)", "PVC Cards", 2.125, 3.375, 1, 1, 1, 0, 0, 0, 0, 2.125, 3.375, 0.125, 0, []),
    ("CR79 - Adhesive Back Card", "PVC Cards", 3.303, 2.051, 2, 1, 1, 0, 0, 0, 0, 3.303, 2.051, 0.125, 0, []),
    ("CR80 - Slot Punch", "PVC Cards", 3.375, 2.125, 2, 1, 1, 0, 0, 0, 0, 3.375, 2.125, 0.125, 0, [(0, 1.4375, 0.125, 0.5, 0.125)]),
    ("CR100 - Oversized Card", "PVC Cards", 3.88, 2.63, 2, 1, 1, 0, 0, 0, 0, 3.88, 2.63, 0.125, 0, []),
    ("Badge Sheet 3 x 4 in, 4-up", "Paper Badges", 8.5, 11, 1, 2, 2, 1.0, 1.5, 0.5, 0.5, 3.0, 4.0, 0, 0, []),
    ("Badge Sheet 4 x 3 in, 6-up", "Paper Badges", 8.5, 11, 1, 2, 3, 0.25, 1.0, 0, 0, 4.0, 3.0, 0, 0, []),
    ("Address Labels 1 x 2-5/8 in, 30-up", "Address Labels", 8.5, 11, 1, 3, 10, 0.1875, 0.5, 0, 0.125, 2.625, 1.0, 0.0625, 0, []),
    ("Address Labels 1 x 4 in, 20-up", "Address Labels", 8.5, 11, 1, 2, 10, 0.15625, 0.5, 0, 0.1875, 4.0, 1.0, 0.0625, 0, []),
    ("Shipping Labels 2 x 4 in, 10-up", "Address Labels", 8.5, 11, 1, 2, 5, 0.15625, 0.5, 0, 0.1875, 4.0, 2.0, 0.0625, 0, []),
    ("Shipping Labels 3-1/3 x 4 in, 6-up", "Address Labels", 8.5, 11, 1, 2, 3, 0.15625, 0.5, 0, 0.1875, 4.0, 3.333, 0.0625, 0, []),
    ("Return Address Labels 1/2 x 1-3/4 in, 80-up", "Address Labels", 8.5, 11, 1, 4, 20, 0.28125, 0.5, 0, 0.3125, 1.75, 0.5, 0.0625, 0, []),
    ("Round Labels 2 in, 20-up", "Address Labels", 8.5, 11, 1, 4, 5, 0.375, 0.625, 0.125, 0, 2.0, 2.0, 0, 2, []),
    ("Full Sheet Label 8-1/2 x 11 in", "Address Labels", 8.5, 11, 1, 1, 1, 0, 0, 0, 0, 8.5, 11, 0, 0, []),
    ("Report Sheet Letter 8-1/2 x 11 in", "Report Sheets", 8.5, 11, 1, 1, 1, 0, 0, 0, 0, 8.5, 11, 0, 0, []),
    ("Report Sheet A4 210 x 297 mm", "Report Sheets", 8.267717, 11.692913, 1, 1, 1, 0, 0, 0, 0, 8.267717, 11.692913, 0, 0, []),
]
# Categories of the stock files that belong with the cards as well.
CARD_CATEGORIES = {"card", "business-card", "name-badge"}

UNITS = {"pt": 1 / 72, "in": 1.0, "mm": 1 / 25.4, "cm": 1 / 2.54, "pc": 1 / 6}


def inches(text):
    text = (text or "0").strip()
    for unit, factor in UNITS.items():
        if text.endswith(unit):
            return float(text[: -len(unit)]) * factor
    return float(text) / 72  # a bare number is in points


def q(s):
    return "'" + s.replace("'", "''") + "'"


def r(v):
    return repr(round(v, 6))


class Seed:
    def __init__(self):
        self.lines = [SCHEMA]
        self.keys = set()
        self.categories = {}
        self.next_product = 1
        for i, (name, desc) in enumerate(GROUPS, 1):
            self.lines.append(f'INSERT INTO "Group" VALUES ({i}, {q(name)}, {q(name.lower())}, {q(desc) if desc else "NULL"});')

    def category(self, name, desc, groups):
        key = name.lower()
        if key in self.categories:
            return self.categories[key]
        cid = len(self.categories) + 1
        self.categories[key] = cid
        self.lines.append(f"INSERT INTO Category VALUES ({cid}, {q(name)}, {q(key)}, {q(desc) if desc else 'NULL'});")
        for g in groups:
            gid = [n for n, _ in GROUPS].index(g) + 1
            self.lines.append(f"INSERT INTO GroupedCategories VALUES ({gid}, {cid});")
        return cid

    def product(self, name, categories, pw, ph, cols, rows, lm, tm, rs, cs, regions):
        # Names are stored trimmed, their blanks single.
        name = " ".join(name.split())
        key = name.lower()
        if key in self.keys:
            return False
        self.keys.add(key)
        pid = self.next_product
        self.next_product += 1
        orient = 2 if pw > ph else 1
        self.lines.append(
            f"INSERT INTO Product VALUES ({pid}, {q(name)}, {q(key)}, 0, {orient}, {r(pw)}, {r(ph)}, {cols}, {rows}, "
            f"{r(lm)}, {r(tm)}, {r(rs)}, {r(cs)});")
        for i, (shape, x, y, w, h, corner, mode) in enumerate(regions, 1):
            self.lines.append(
                f"INSERT INTO Region VALUES ({pid}, {i}, {shape}, {r(x)}, {r(y)}, {r(w)}, {r(h)}, {r(corner)}, {r(corner)}, {mode});")
        sheets = self.categories.get(REPORT_SHEETS.lower())
        if sheets and sheets not in categories and pw >= SHEET_INCHES and ph >= SHEET_INCHES:
            categories = list(categories) + [sheets]
        for cid in categories:
            self.lines.append(f"INSERT INTO CategorizedProducts VALUES ({cid}, {pid});")
        return True


def read_stock(seed, folder):
    root = ET.parse(os.path.join(folder, "paper-sizes.xml")).getroot()
    papers = {p.get("id"): (inches(p.get("width")), inches(p.get("height"))) for p in root.iter("Paper-size")}
    names = {c.get("id"): c.get("_name") for c in ET.parse(os.path.join(folder, "categories.xml")).getroot().iter("Category")}
    templates, equivalents, several = {}, [], 0
    for path in sorted(glob.glob(os.path.join(folder, "*-templates.xml"))):
        for t in ET.parse(path).getroot().iter("Template"):
            name = " ".join(f"{t.get('brand')} {t.get('part')}".split())
            if t.get("equiv"):
                equivalents.append((name, " ".join(f"{t.get('brand')} {t.get('equiv')}".split())))
                continue
            size = t.get("size")
            if size == "Other" or size not in papers:
                if not t.get("width") or not t.get("height"):
                    continue
                page = (inches(t.get("width")), inches(t.get("height")))
            else:
                page = papers[size]
            shapes = [e for e in t if e.tag.startswith("Label-")]
            if len(shapes) != 1:
                continue
            label = shapes[0]
            layouts = label.findall("Layout")
            if len(layouts) != 1:
                several += 1
                continue
            lay = layouts[0]
            if label.tag == "Label-rectangle":
                w, h = inches(label.get("width")), inches(label.get("height"))
                regions = [(0, 0, 0, w, h, inches(label.get("round")), 5)]
            elif label.tag in ("Label-round", "Label-cd"):
                w = h = 2 * inches(label.get("radius"))
                regions = [(2, 0, 0, w, h, 0, 5)]
                if label.tag == "Label-cd" and label.get("hole"):
                    hole = 2 * inches(label.get("hole"))
                    regions.append((2, (w - hole) / 2, (h - hole) / 2, hole, hole, 0, 4))
            elif label.tag == "Label-ellipse":
                w, h = inches(label.get("width")), inches(label.get("height"))
                regions = [(2, 0, 0, w, h, 0, 5)]
            else:
                continue
            nx, ny = int(lay.get("nx", "1")), int(lay.get("ny", "1"))
            dx, dy = inches(lay.get("dx")), inches(lay.get("dy"))
            cats = [m.get("category") for m in t.findall("Meta") if m.get("category")]
            templates[name] = dict(
                page=page, cols=nx, rows=ny, lm=inches(lay.get("x0")), tm=inches(lay.get("y0")),
                cs=dx - w if nx > 1 else 0, rs=dy - h if ny > 1 else 0, regions=regions,
                categories=cats or ["label"], description=t.get("_description") or "")
    count = 0

    def add(name, t):
        cids = [seed.category(names.get(c, c), "", ["ID Cards", "Labels"] if c in CARD_CATEGORIES else ["Labels"])
                for c in t["categories"]]
        return seed.product(name, cids, t["page"][0], t["page"][1], t["cols"], t["rows"], t["lm"], t["tm"],
                            t["rs"], t["cs"], t["regions"])

    for name, t in templates.items():
        count += add(name, t)
    for name, original in equivalents:
        if original in templates:
            count += add(name, templates[original])
    return count, several


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("--stock-xml")
    args = parser.parse_args()
    seed = Seed()
    for name, desc, groups in CATEGORIES:
        seed.category(name, desc, groups)
    for p in TYPED:
        n, c, pw, ph, o, cols, rows, lm, tm, rs, cs, lw, lh, corner, shape, cuts = p
        regions = [(shape, 0, 0, lw, lh, corner, 5)] + [(s, x, y, w, h, 0, 4) for s, x, y, w, h in cuts]
        seed.product(n, [seed.categories[c.lower()]], pw, ph, cols, rows, lm, tm, rs, cs, regions)
    if args.stock_xml:
        count, several = read_stock(seed, args.stock_xml)
        print(f"{count} products from {args.stock_xml}; {several} sheets with several grids left out")
    with open(args.output, "w", encoding="utf-8") as f:
        f.write("\n".join(seed.lines) + "\n")


if __name__ == "__main__":
    sys.exit(main())
