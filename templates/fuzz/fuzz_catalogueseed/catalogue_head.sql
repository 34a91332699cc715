-- The label-stock catalogue: groups hold categories, categories hold products,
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

INSERT INTO "Group" VALUES (1, 'ID Cards', 'id cards', 'Plastic cards and paper badges');
INSERT INTO "Group" VALUES (2, 'Labels', 'labels', 'Label sheets and rolls');
INSERT INTO Category VALUES (1, 'PVC Cards', 'pvc cards', 'Card sizes for card printers');
INSERT INTO GroupedCategories VALUES (1, 1);
INSERT INTO Category VALUES (2, 'Paper Badges', 'paper badges', 'Badge sheets for office printers');
INSERT INTO GroupedCategories VALUES (1, 2);
INSERT INTO GroupedCategories VALUES (2, 2);
INSERT INTO Category VALUES (3, 'Address Labels', 'address labels', 'Address and shipping label sheets');
INSERT INTO GroupedCategories VALUES (2, 3);
INSERT INTO Category VALUES (4, 'Custom Badges', 'custom badges', NULL);
INSERT INTO GroupedCategories VALUES (1, 4);
INSERT INTO Category VALUES (5, 'Custom Labels', 'custom labels', NULL);
INSERT INTO GroupedCategories VALUES (2, 5);
INSERT INTO Product VALUES (1, 'CR80 - Credit Card Size', 'cr80 - credit card size', 0, 2, 3.375, 2.125, 1, 1, 0, 0, 0, 0);
INSERT INTO Region VALUES (1, 1, 0, 0, 0, 3.375, 2.125, 0.125, 0.125, 5);
INSERT INTO CategorizedProducts VALUES (1, 1);
INSERT INTO Product VALUES (2, 'CR80 - Credit Card Size (Portrait)', 'cr80 - credit card size (portrait)', 0, 1, 2.125, 3.375, 1, 1, 0, 0, 0, 0);
INSERT INTO Region VALUES (2, 1, 0, 0, 0, 2.125, 3.375, 0.125, 0.125, 5);
INSERT INTO CategorizedProducts VALUES (1, 2);
INSERT INTO Product VALUES (3, 'CR79 - Adhesive Back Card', 'cr79 - adhesive back card', 0, 2, 3.303, 2.051, 1, 1, 0, 0, 0, 0);
INSERT INTO Region VALUES (3, 1, 0, 0, 0, 3.303, 2.051, 0.125, 0.125, 5);
INSERT INTO CategorizedProducts VALUES (1, 3);
INSERT INTO Product VALUES (4, 'CR80 - Slot Punch', 'cr80 - slot punch', 0, 2, 3.375, 2.125, 1, 1, 0, 0, 0, 0);
INSERT INTO Region VALUES (4, 1, 0, 0, 0, 3.375, 2.125, 0.125, 0.125, 5);
INSERT INTO Region VALUES (4, 2, 0, 1.4375, 0.125, 0.5, 0.125, 0, 0, 4);
INSERT INTO CategorizedProducts VALUES (1, 4);
INSERT INTO Product VALUES (5, 'CR100 - Oversized Card', 'cr100 - oversized card', 0, 2, 3.88, 2.63, 1, 1, 0, 0, 0, 0);
INSERT INTO Region VALUES (5, 1, 0, 0, 0, 3.88, 2.63, 0.125, 0.125, 5);
