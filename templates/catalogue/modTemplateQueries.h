/*
 * Keeps the catalogue's SQL in one compile-time table, where an entry pairs the name it is looked
 * up by with its statement and a flag that parts reads from writes. Groups reach categories
 * through GroupedCategories and categories reach products through CategorizedProducts, while
 * Region rows belong to a product by ProductId. Memberships can be written by name, with the ids
 * resolved inside the statement, or by ids read beforehand with the get...Id... queries. Lists are
 * sorted by the folded key and not by the displayed name. The search conditions are a macro
 * because three entries share them as literal text; it is undefined again after the table.
 */
#pragma once
// The named queries of the label-stock catalogue, each one prepared
// statement with named parameters (":name_"). Names are matched through the
// case-folded key columns: the catalogue binds every name parameter folded
// (QString::toCaseFolded), so "Ä" and "ä" name the same row. Search words
// are LIKE patterns with "\" as their escape character; label sizes are
// compared with the outline region's size within a thousandth of an inch.
#include <string_view>

namespace modTemplateQueries {

// An aggregate, so the entries below fill it by position: name, SQL, flag. A new field or a
// changed order has to be carried through the whole table. The views point at string literals,
// which live as long as the program, so a Query can be copied or kept without owning any text.
// Building one from a temporary string would leave the view dangling. The text is UTF-16, the
// encoding QString uses inside, so it can become a QString without being decoded from another
// encoding.
struct Query {
    // The lookup key of the statement, to be spelled exactly as the callers spell it. Names have
    // to stay unique, since the array itself would accept two entries with the same name without
    // complaint. The verb at the front is only a convention: reads start with "get" or "qry",
    // writes with "insert", "update" or "delete". Whether a statement answers rows is told by the
    // flag and not by the name.
    std::u16string_view name;
    // Adjacent literals are joined with nothing between them, so a continued piece needs its own
    // leading space or two words run together. Group is an SQL keyword, which is why that table's
    // name stands in double quotes wherever it is used. A named parameter that occurs several
    // times is one parameter to SQLite, so :width_ is one value in all its places. In the updates
    // :group_name_, :category_name_ and :product_name_ hold the old key that finds the row, and
    // the :new_... parameters hold what is written; the ..._display_ ones carry the name as typed.
    std::u16string_view sql;
    // True for the SELECT statements, whose result has to be stepped through, and false for
    // INSERT, UPDATE and DELETE, which answer no rows. The two membership checks that select the
    // constant 1 count as reads too: their answer is whether a row comes back at all, not the
    // value in it. A new entry needs the flag that fits its statement.
    bool rows;
};

// The outline of a product is its region 1.
#define Q_SEARCH_WHERE                                                                                     \
    u" (:product_name_ = :wild_character_ OR p.ProductKey LIKE :product_name_ ESCAPE '\\')"                  \
    u" AND (:width_ = :wild_character_ OR abs(r.Width - CAST(:width_ AS REAL)) < CAST(:width_tolerance_ AS REAL))"     \
    u" AND (:height_ = :wild_character_ OR abs(r.Height - CAST(:height_ AS REAL)) < CAST(:height_tolerance_ AS REAL))"  \
    u" AND (:rows_ = :wild_character_ OR p.Rows = CAST(:rows_ AS INTEGER))"                                    \
    u" AND (:columns_ = :wild_character_ OR p.Columns = CAST(:columns_ AS INTEGER))"

inline constexpr Query kQueries[] = {
    {u"getGroupDataForGroupName", u"SELECT GroupName, GroupDescription FROM \"Group\" WHERE GroupKey = :group_name_", true},
    {u"getCategoryDataForCategoryName",
     u"SELECT CategoryName, Description FROM Category WHERE CategoryKey = :category_name_", true},
    {u"getProductDataForProductName",
     u"SELECT ProductName, PageType, PageOrientation, PageWidth, PageHeight, Rows, Columns, LeftMargin, TopMargin,"
     u" RowSeparation, ColumnSeparation FROM Product WHERE ProductKey = :product_name_",
     true},
    {u"getRegionDataForProductName",
     u"SELECT r.ShapeType, r.XOffSet, r.YOffSet, r.Width, r.Height, r.EllipseWidth, r.EllipseHeight, r.CombineMode"
     u" FROM Region r JOIN Product p ON p.ProductId = r.ProductId WHERE p.ProductKey = :product_name_"
     u" ORDER BY r.RegionIndex",
     true},
    {u"qryGetGroupNameForCategoryAndProduct",
     u"SELECT g.GroupName FROM \"Group\" g JOIN GroupedCategories gc ON gc.GroupId = g.GroupId"
     u" JOIN Category c ON c.CategoryId = gc.CategoryId JOIN CategorizedProducts cp ON cp.CategoryId = c.CategoryId"
     u" JOIN Product p ON p.ProductId = cp.ProductId WHERE c.CategoryKey = :category_name_"
     u" AND p.ProductKey = :product_name_ ORDER BY g.GroupName",
     true},
    {u"getAllGroups", u"SELECT GroupName FROM \"Group\" ORDER BY GroupKey", true},
    {u"getAllCategories", u"SELECT CategoryName FROM Category ORDER BY CategoryKey", true},
    {u"getAllProducts", u"SELECT ProductName FROM Product ORDER BY ProductKey", true},
    {u"getAllProductsForGroupName",
     u"SELECT DISTINCT p.ProductName, p.ProductKey FROM Product p JOIN CategorizedProducts cp ON cp.ProductId = p.ProductId"
     u" JOIN GroupedCategories gc ON gc.CategoryId = cp.CategoryId JOIN \"Group\" g ON g.GroupId = gc.GroupId"
     u" WHERE g.GroupKey = :group_name_ ORDER BY p.ProductKey",
     true},
    {u"getAllCategoriesForGroupName",
     u"SELECT c.CategoryName FROM Category c JOIN GroupedCategories gc ON gc.CategoryId = c.CategoryId"
     u" JOIN \"Group\" g ON g.GroupId = gc.GroupId WHERE g.GroupKey = :group_name_ ORDER BY c.CategoryKey",
     true},
    {u"getAllCategoriesNotInGroupName",
     u"SELECT c.CategoryName FROM Category c WHERE c.CategoryId NOT IN (SELECT gc.CategoryId FROM GroupedCategories gc"
     u" JOIN \"Group\" g ON g.GroupId = gc.GroupId WHERE g.GroupKey = :group_name_) ORDER BY c.CategoryKey",
     true},
    {u"getProductsForCategoryName",
     u"SELECT p.ProductName FROM Product p JOIN CategorizedProducts cp ON cp.ProductId = p.ProductId"
     u" JOIN Category c ON c.CategoryId = cp.CategoryId WHERE c.CategoryKey = :category_name_ ORDER BY p.ProductKey",
     true},
    {u"getCategoriesForProductName",
     u"SELECT c.CategoryName FROM Category c JOIN CategorizedProducts cp ON cp.CategoryId = c.CategoryId"
     u" JOIN Product p ON p.ProductId = cp.ProductId WHERE p.ProductKey = :product_name_ ORDER BY c.CategoryKey",
     true},
    {u"getProductsNotInCategoryName",
     u"SELECT p.ProductName FROM Product p WHERE p.ProductId NOT IN (SELECT cp.ProductId FROM CategorizedProducts cp"
     u" JOIN Category c ON c.CategoryId = cp.CategoryId WHERE c.CategoryKey = :category_name_) ORDER BY p.ProductKey",
     true},
    {u"qryGetListMapForSelectedCriteria",
     u"SELECT c.CategoryName, p.ProductName FROM Product p JOIN Region r ON r.ProductId = p.ProductId AND r.RegionIndex = 1"
     u" JOIN CategorizedProducts cp ON cp.ProductId = p.ProductId JOIN Category c ON c.CategoryId = cp.CategoryId"
     u" JOIN GroupedCategories gc ON gc.CategoryId = c.CategoryId JOIN \"Group\" g ON g.GroupId = gc.GroupId"
     u" WHERE g.GroupKey = :group_name_"
     u" AND (:category_name_ = :wild_character_ OR c.CategoryKey LIKE :category_name_ ESCAPE '\\') AND" Q_SEARCH_WHERE
     u" ORDER BY c.CategoryKey, p.ProductKey",
     true},
    {u"qryGetListMapForSelectedCriteriaInAllCategories",
     u"SELECT c.CategoryName, p.ProductName FROM Product p JOIN Region r ON r.ProductId = p.ProductId AND r.RegionIndex = 1"
     u" JOIN CategorizedProducts cp ON cp.ProductId = p.ProductId JOIN Category c ON c.CategoryId = cp.CategoryId"
     u" WHERE (:category_name_ = :wild_character_ OR c.CategoryKey LIKE :category_name_ ESCAPE '\\') AND" Q_SEARCH_WHERE
     u" ORDER BY c.CategoryKey, p.ProductKey",
     true},
    {u"qryGetUnassignedProductListForSelectedCriteria",
     u"SELECT p.ProductName FROM Product p JOIN Region r ON r.ProductId = p.ProductId AND r.RegionIndex = 1"
     u" WHERE p.ProductId NOT IN (SELECT ProductId FROM CategorizedProducts)"
     u" AND" Q_SEARCH_WHERE u" ORDER BY p.ProductKey",
     true},
    {u"qryGetGroupedCategoryProductForGroupAndCategory",
     u"SELECT 1 FROM GroupedCategories gc JOIN \"Group\" g ON g.GroupId = gc.GroupId JOIN Category c"
     u" ON c.CategoryId = gc.CategoryId WHERE g.GroupKey = :group_name_ AND c.CategoryKey = :category_name_",
     true},
    {u"qryGetCategorizedProductForCategoryAndProduct",
     u"SELECT 1 FROM CategorizedProducts cp JOIN Category c ON c.CategoryId = cp.CategoryId JOIN Product p"
     u" ON p.ProductId = cp.ProductId WHERE c.CategoryKey = :category_name_ AND p.ProductKey = :product_name_",
     true},
    {u"qryUnassignedCategories",
     u"SELECT CategoryName FROM Category WHERE CategoryId NOT IN (SELECT CategoryId FROM GroupedCategories)"
     u" ORDER BY CategoryKey",
     true},
    {u"qryUnassignedProducts",
     u"SELECT ProductName FROM Product WHERE ProductId NOT IN (SELECT ProductId FROM CategorizedProducts)"
     u" ORDER BY ProductKey",
     true},
    {u"insertGroup",
     u"INSERT INTO \"Group\" (GroupId, GroupName, GroupKey, GroupDescription) VALUES"
     u" ((SELECT IFNULL(MAX(GroupId), 0) + 1 FROM \"Group\"), :group_name_display_, :group_name_, :group_description_)",
     false},
    {u"updateGroup",
     u"UPDATE \"Group\" SET GroupName = :new_group_name_display_, GroupKey = :new_group_name_,"
     u" GroupDescription = :group_description_ WHERE GroupKey = :group_name_",
     false},
    {u"deleteGroup", u"DELETE FROM \"Group\" WHERE GroupKey = :group_name_", false},
    {u"insertCategory",
     u"INSERT INTO Category (CategoryName, CategoryKey, Description) VALUES (:category_name_display_, :category_name_,"
     u" :description_)",
     false},
    {u"updateCategory",
     u"UPDATE Category SET CategoryName = :new_category_name_display_, CategoryKey = :new_category_name_,"
     u" Description = :description_ WHERE CategoryKey = :category_name_",
     false},
    {u"deleteCategory", u"DELETE FROM Category WHERE CategoryKey = :category_name_", false},
    {u"insertProduct",
     u"INSERT INTO Product (ProductName, ProductKey, PageType, PageOrientation, PageWidth, PageHeight, Columns, Rows,"
     u" LeftMargin, TopMargin, RowSeparation, ColumnSeparation) VALUES (:product_name_display_, :product_name_,"
     u" :page_type_, :page_orientation_, :page_width_, :page_height_, :columns_, :rows_, :left_margin_, :top_margin_,"
     u" :row_separation_, :column_separation_)",
     false},
    {u"updateProduct",
     u"UPDATE Product SET ProductName = :new_product_name_display_, ProductKey = :new_product_name_,"
     u" PageType = :page_type_, PageOrientation = :page_orientation_, PageWidth = :page_width_,"
     u" PageHeight = :page_height_, Columns = :columns_, Rows = :rows_, LeftMargin = :left_margin_,"
     u" TopMargin = :top_margin_, RowSeparation = :row_separation_, ColumnSeparation = :column_separation_"
     u" WHERE ProductKey = :product_name_",
     false},
    {u"deleteProduct", u"DELETE FROM Product WHERE ProductKey = :product_name_", false},
    {u"insertRegion",
     u"INSERT INTO Region (ProductId, RegionIndex, ShapeType, XOffSet, YOffSet, Width, Height, EllipseWidth,"
     u" EllipseHeight, CombineMode) SELECT ProductId, :region_index_, :shape_type_, :x_offset_, :y_offset_, :width_,"
     u" :height_, :ellipse_width_, :ellipse_height_, :combine_mode_ FROM Product WHERE ProductKey = :product_name_",
     false},
    {u"deleteRegionsForProduct",
     u"DELETE FROM Region WHERE ProductId IN (SELECT ProductId FROM Product WHERE ProductKey = :product_name_)", false},
    {u"insertGroupedCategories",
     u"INSERT OR IGNORE INTO GroupedCategories (GroupId, CategoryId) SELECT g.GroupId, c.CategoryId FROM \"Group\" g,"
     u" Category c WHERE g.GroupKey = :group_name_ AND c.CategoryKey = :category_name_",
     false},
    {u"deleteGroupedCategoriesForGroup",
     u"DELETE FROM GroupedCategories WHERE GroupId IN (SELECT GroupId FROM \"Group\" WHERE GroupKey = :group_name_)",
     false},
    {u"deleteGroupedCategoriesForSelectedCategory",
     u"DELETE FROM GroupedCategories WHERE GroupId IN (SELECT GroupId FROM \"Group\" WHERE GroupKey = :group_name_)"
     u" AND CategoryId IN (SELECT CategoryId FROM Category WHERE CategoryKey = :category_name_)",
     false},
    {u"insertCategorizedProduct",
     u"INSERT OR IGNORE INTO CategorizedProducts (CategoryId, ProductId) SELECT c.CategoryId, p.ProductId"
     u" FROM Category c, Product p WHERE c.CategoryKey = :category_name_ AND p.ProductKey = :product_name_",
     false},
    {u"getCategoryIdForCategoryName", u"SELECT CategoryId FROM Category WHERE CategoryKey = :category_name_", true},
    {u"getProductIdForProductName", u"SELECT ProductId FROM Product WHERE ProductKey = :product_name_", true},
    {u"getGroupIdForGroupName", u"SELECT GroupId FROM \"Group\" WHERE GroupKey = :group_name_", true},
    {u"insertRegionForProductId",
     u"INSERT INTO Region (ProductId, RegionIndex, ShapeType, XOffSet, YOffSet, Width, Height, EllipseWidth,"
     u" EllipseHeight, CombineMode) VALUES (:product_id_, :region_index_, :shape_type_, :x_offset_, :y_offset_,"
     u" :width_, :height_, :ellipse_width_, :ellipse_height_, :combine_mode_)",
     false},
    {u"insertGroupedCategoryForIds",
     u"INSERT OR IGNORE INTO GroupedCategories (GroupId, CategoryId) VALUES (:group_id_, :category_id_)", false},
    {u"insertCategorizedProductForIds",
     u"INSERT OR IGNORE INTO CategorizedProducts (CategoryId, ProductId) VALUES (:category_id_, :product_id_)",
     false},
    {u"deleteCategorizedProductsForCategory",
     u"DELETE FROM CategorizedProducts WHERE CategoryId IN (SELECT CategoryId FROM Category"
     u" WHERE CategoryKey = :category_name_)",
     false},
    {u"deleteCategorizedProductsForSelectedProduct",
     u"DELETE FROM CategorizedProducts WHERE CategoryId IN (SELECT CategoryId FROM Category"
     u" WHERE CategoryKey = :category_name_) AND ProductId IN (SELECT ProductId FROM Product"
     u" WHERE ProductKey = :product_name_)",
     false},
};

#undef Q_SEARCH_WHERE

} // namespace modTemplateQueries
