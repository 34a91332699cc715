/*
 * Reads and edits the label-stock catalogue, an SQL database, through statements that are looked
 * up by name. A session has to come from openFile or assignObject first; until then runQuery fails
 * quietly and the lookups come back empty. Names are folded by key() before they are matched, and
 * sizes are stored in inches but handed out in mils. Edits run inside inTransaction, which lets
 * one method call another and still commit or roll back as a whole. Groups and categories share
 * one set of methods, steered by the kKinds table.
 */
#include "templates/catalogue/clsTemplateDB.h"

#include "core/files/modFilePathsCommon.h"
#include "core/helpers/modMeasurements.h"
#include "document/clsCollObj.h"
#include "document/clsObject.h"
#include "document/clsTemplateInfo.h"
#include "platform/runtime/rtVariant.h"
#include "shell/databases/modSeedDatabase.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "templates/catalogue/modTemplateQueries.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modTemplateTextsKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <exception>

namespace {

// The unit code given to modMeasurements in both directions, so what is written in inches is read
// back as inches.
constexpr int32_t kInches = 1;

// One flag for the whole process, returned by reference so that loadDB can set it and
// forgetReportedFailure can clear it. All catalogue objects share it, so a second object does not
// repeat the message.
bool& unreadableReported()
{
    static bool reported = false;
    return reported;
}

// Compares names exactly, case included, and gives nullptr for an unknown one. The result points
// into kQueries itself, so the statement text is not copied.
const modTemplateQueries::Query* findQuery(const QString& name)
{
    for (const auto& q : modTemplateQueries::kQueries)
        if (QStringView(q.name.data(), qsizetype(q.name.size())) == name)
            return &q;
    return nullptr;
}

// The parameters a statement declares, in their order, each once (read
// once per statement).
QStringList declaredParameters(const QString& sql)
{
    // Keyed by the full statement text, so the expression below runs once for each distinct
    // statement.
    static QHash<QString, QStringList> known;
    if (const auto it = known.constFind(sql); it != known.constEnd())
        return *it;
    // Captures the name without its colon: ":page_width_" gives "page_width_". A digit would end
    // the name, so parameters are spelt with letters and underscores alone.
    static const QRegularExpression re(QStringLiteral(":([A-Za-z_]+)"));
    // This inserts an empty list and fills it in place. A statement without parameters is thereby
    // remembered as well and not scanned again.
    QStringList& out = known[sql];
    for (auto it = re.globalMatch(sql); it.hasNext();) {
        const QString name = it.next().captured(1);
        // A statement may use a parameter several times, but it is bound by name and so needs one
        // value.
        if (!out.contains(name))
            out << name;
    }
    return out;
}

// A name as it is stored (trimmed) and as it is matched (folded).
QString key(const QString& name) { return name.trimmed().toCaseFolded(); }

// The seed this build converted from the installed label stock; the
// shipped one where resources are given elsewhere or the build has none.
QString labelSeedPath()
{
#ifdef QUILLORY_BUILT_LABEL_SEED
    const QString built = QStringLiteral(QUILLORY_BUILT_LABEL_SEED);
    // A variable set to an empty text counts as not set. A built path with no file behind it falls
    // through to the shipped seed.
    if (qEnvironmentVariableIsEmpty("QUILLORY_RESOURCES") && QFileInfo(built).isFile())
        return built;
#endif
    return modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelLabelTemplates.sql"));
}

// The writing direction: 8500 mils become 8.5 inches. Its counterpart mils() is applied to the
// same columns on reading.
double inches(double mils) { return modMeasurements::convertFromMils(mils, kInches); }

// The page and grid of a product as the catalogue stores them, in inches.
clsTemplateDB::Parameters layoutValues(const clsTemplateInfo& product)
{
    // Type, orientation, columns and rows are plain numbers and go in unconverted. The order of
    // the pairs does not matter, since runQuery picks them by name; the callers append the
    // product's names, which differ between insert and update.
    return {{QStringLiteral("page_type_"), product.getPageType()},
            {QStringLiteral("page_orientation_"), product.getPageOrientation()},
            {QStringLiteral("page_width_"), inches(product.getPageWidth())},
            {QStringLiteral("page_height_"), inches(product.getPageHeight())},
            {QStringLiteral("columns_"), product.getColumns()},
            {QStringLiteral("rows_"), product.getRows()},
            {QStringLiteral("left_margin_"), inches(product.getLeftMargin())},
            {QStringLiteral("top_margin_"), inches(product.getTopMargin())},
            {QStringLiteral("row_separation_"), inches(product.getRowSeparation())},
            {QStringLiteral("column_separation_"), inches(product.getColumnSeparation())}};
}
// A NULL or non-numeric cell reads as 0.0 before it is converted.
double mils(const QVariant& v) { return modMeasurements::convertToMils(kInches, v.toDouble()); }

} // namespace

std::shared_ptr<clsTemplateDB> clsTemplateDB::getApplicationCatalogue()
{
    // Gives null both when no labels database is set and when the one set is of another type, so
    // callers test the pointer before use.
    return std::dynamic_pointer_cast<clsTemplateDB>(modApp::getLabelsDB());
}

// Shares the other catalogue's session instead of opening the file again, so both objects then
// work on one connection. Null or a database of another type changes nothing; a source without a
// session leaves this one without a session too.
void clsTemplateDB::assignObject(const infProgramDatabase* other)
{
    if (const auto* source = dynamic_cast<const clsTemplateDB*>(other))
        m_session = source->m_session;
}

// After this the next failing loadDB shows its message again.
void clsTemplateDB::forgetReportedFailure() { unreadableReported() = false; }

// Replaces the session with one on the given file, which must exist already; nothing is created
// here.
bool clsTemplateDB::openFile(const QString& path)
{
    // Dropped before any check, so a failed open leaves no session and not the one of the previous
    // file.
    m_session.reset();
    if (!QFileInfo(path).isFile())
        return false;
    auto session = std::make_shared<clsDBSession>();
    session->setFilePath(path);
    // The count also fails on a readable database that has no Product table, so a file that is not
    // a catalogue is refused as well.
    ado::QueryResult probe;
    // Random bytes open as a database and fail at the first statement.
    if (!session->synchronize() || !session->executeQuery(QStringLiteral("SELECT count(*) FROM Product"), {}, probe))
        return false;
    // Stored only after the probe has passed: a session that is set here has answered at least one
    // catalogue query.
    m_session = std::move(session);
    return true;
}

// Creates the catalogue from the seed if there is no file, then opens it. Failure is reported to
// the user once and after that only through the return value.
bool clsTemplateDB::loadDB()
{
    try {
        const QString path = modFilePathsCommon::getLabelTemplatesDBPath();
        // An existing file is left alone even if it turns out to be unreadable, so a damaged
        // catalogue is reported and not overwritten by the seed.
        if (!QFileInfo(path).isFile())
            modSeedDatabase::createDatabaseFromSeed(path, labelSeedPath());
        if (openFile(path))
            return true;
        if (!unreadableReported()) {
            // Set before the message is shown, so another loadDB made while it is still on screen
            // stays silent.
            unreadableReported() = true;
            modCLShare::showMessage(modTemplateTexts::key::catalogueUnreadable.toString(), mb::Exclamation,
                                    QString(), true, {QDir::toNativeSeparators(path)});
        }
        return false;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsTemplateDB.loadDB"), &e);
        return false;
    }
}

// Creates the file from the seed where it is missing but does not open it; m_session stays as it
// was. An existing file is not touched.
void clsTemplateDB::makeFile()
{
    try {
        const QString path = modFilePathsCommon::getLabelTemplatesDBPath();
        if (!QFileInfo(path).isFile())
            modSeedDatabase::createDatabaseFromSeed(path, labelSeedPath());
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsTemplateDB.makeFile"), &e);
    }
}

// The common path of the named statements: find the text, match the given values to the parameters
// it declares, run it. False means no session, an unknown name, a missing value or a failed
// statement; out is written only on success and may be null.
bool clsTemplateDB::runQuery(const QString& name, const Parameters& parameters, ado::QueryResult* out) const
{
    // No message here: working without an open catalogue is an expected state, unlike the two
    // errors below, which come from a wrong call.
    if (!m_session)
        return false;
    const modTemplateQueries::Query* query = findQuery(name);
    if (!query) {
        modCLShare::showMessage(QStringLiteral("Unknown catalogue query: {%s}"), mb::Critical, QString(), true, {name});
        return false;
    }
    // The table keeps text with an explicit length, so the length is passed on and no terminating
    // zero is relied upon.
    const QString sql = QString::fromUtf16(query->sql.data(), qsizetype(query->sql.size()));
    Parameters bound;
    // Walks what the statement declares, not what the caller gave. Surplus values are therefore
    // ignored, which lets one parameter list serve several statements, while a declared parameter
    // without a value stops the call before anything runs.
    for (const QString& declared : declaredParameters(sql)) {
        auto it = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) {
            return p.first.compare(declared, Qt::CaseInsensitive) == 0;
        });
        if (it == parameters.end()) {
            modCLShare::showMessage(QStringLiteral("{%s}: no value for the parameter {%s}"), mb::Critical | mb::OKOnly,
                                    QString(), true, {name, declared});
            return false;
        }
        // Bound under the statement's own spelling, because the match above ignores case.
        bound.append({declared, it->second});
    }
    ado::QueryResult rows;
    // The table's rows flag tells a statement that returns rows from one that only changes data.
    // For the latter the result stays empty, and callers look at lastRowsAffected instead.
    const bool ok = query->rows ? m_session->executeNamedQuery(sql, bound, rows) : m_session->execute(sql, bound);
    // The text is peeked at first, so a failure without one gives just false and no empty message
    // box.
    if (!ok) {
        if (!m_session->peekErrorMessage().isEmpty())
            modCaptionsCommon::showDataErrorText(m_session->readErrorMessage());
        return false;
    }
    if (out)
        *out = std::move(rows);
    return true;
}

// Collects the first column of each row. A failed query gives the same empty list as a query
// without matches, so an empty result alone does not tell the two apart.
QStringList clsTemplateDB::names(const QString& query, const Parameters& parameters) const
{
    ado::QueryResult rows;
    QStringList out;
    if (runQuery(query, parameters, &rows))
        for (const auto& row : rows.rows)
            out << row.value(0).toString();
    return out;
}

// Ignores case and surrounding spaces through key(). A failing query counts as absent, here and in
// the presence checks that follow.
bool clsTemplateDB::isGroupPresent(const QString& groupName) const
{
    ado::QueryResult rows;
    return runQuery(QStringLiteral("getGroupDataForGroupName"), {{QStringLiteral("group_name_"), key(groupName)}}, &rows)
        && !rows.rows.isEmpty();
}

bool clsTemplateDB::isCategoryPresent(const QString& categoryName) const
{
    ado::QueryResult rows;
    return runQuery(QStringLiteral("getCategoryDataForCategoryName"),
                    {{QStringLiteral("category_name_"), key(categoryName)}}, &rows)
        && !rows.rows.isEmpty();
}

bool clsTemplateDB::isProductPresent(const QString& productName) const
{
    ado::QueryResult rows;
    return runQuery(QStringLiteral("getProductDataForProductName"),
                    {{QStringLiteral("product_name_"), key(productName)}}, &rows)
        && !rows.rows.isEmpty();
}

bool clsTemplateDB::isProductPresentInCategory(const QString& categoryName, const QString& productName) const
{
    ado::QueryResult rows;
    return runQuery(QStringLiteral("qryGetCategorizedProductForCategoryAndProduct"),
                    {{QStringLiteral("category_name_"), key(categoryName)},
                     {QStringLiteral("product_name_"), key(productName)}},
                    &rows)
        && !rows.rows.isEmpty();
}

// When nothing is found, value(0) on the empty list gives an empty string. If the product is
// reachable through several groups, the first row decides.
QString clsTemplateDB::getGroupNameForCategoryAndProduct(const QString& categoryName, const QString& productName) const
{
    return names(QStringLiteral("qryGetGroupNameForCategoryAndProduct"),
                 {{QStringLiteral("category_name_"), key(categoryName)},
                  {QStringLiteral("product_name_"), key(productName)}})
        .value(0);
}

// Builds the cut-out and outline shapes of a product. The list is never null: an unknown product
// or a failed query gives an empty one, which getLabelData relies on when it dereferences the
// result.
std::shared_ptr<clsCollObj> clsTemplateDB::getRegionObjects(const QString& productName) const
{
    auto list = std::make_shared<clsCollObj>();
    ado::QueryResult rows;
    if (!runQuery(QStringLiteral("getRegionDataForProductName"), {{QStringLiteral("product_name_"), key(productName)}},
                  &rows))
        return list;
    for (const auto& row : rows.rows) {
        auto object = std::make_shared<clsObject>();
        // The columns are read by position and must follow the statement: shape, x, y, width,
        // height, the two corner sizes, combine mode.
        const int32_t shape = rt::roundToInt32(row.value(0).toDouble());
        const int32_t combine = rt::roundToInt32(row.value(7).toDouble());
        // Stored mode 5 makes the region an outline, any other value a cut-out. Shape 2 is kept as
        // 2 and every other value is taken as 0, so an unknown shape number still gives a usable
        // object.
        if (combine == 5)
            object->initializeForOutline(shape == 2 ? 2 : 0);
        else
            object->initializeForCutout(shape == 2 ? 2 : 0);
        object->setLabelXPos(mils(row.value(1)));
        object->setLabelYpos(mils(row.value(2)));
        object->setLabelWidth(mils(row.value(3)));
        object->setLabelHeight(mils(row.value(4)));
        // The corner sizes are rounded to whole mils: 0.125 inches become 125.
        object->setLabelRDW(rt::roundToInt32(mils(row.value(5))));
        object->setLabelRDH(rt::roundToInt32(mils(row.value(6))));
        // Turns the stored number into the program's combine mode; addRegions goes the other way
        // with storedValueOf.
        object->setCombineMode(clsRegion::combineModeOf(combine));
        list->addObjectToBottom(object);
    }
    return list;
}

// Puts a product together from its own row and its regions. Null stands for an unknown name, a
// failed query, a faulty layout or an exception, so callers need only the one test.
std::shared_ptr<clsTemplateInfo> clsTemplateDB::getLabelData(const QString& productName) const
{
    try {
        ado::QueryResult rows;
        if (!runQuery(QStringLiteral("getProductDataForProductName"),
                      {{QStringLiteral("product_name_"), key(productName)}}, &rows)
            || rows.rows.isEmpty())
            return nullptr;
        const auto& r = rows.rows.first();
        auto info = std::make_shared<clsTemplateInfo>();
        // Taken from the row and not from the argument, which may differ from it in case or
        // surrounding spaces.
        info->setProductName(r.value(0).toString());
        info->setPageType(r.value(1).toInt());
        info->setPageOrientation(r.value(2).toInt());
        info->setPageWidth(mils(r.value(3)));
        info->setPageHeight(mils(r.value(4)));
        // Rows come before columns in this statement's result, the reverse of the order in
        // layoutValues. Positions count here and names count there, so the two lists cannot be
        // aligned with each other.
        info->setRows(r.value(5).toInt());
        info->setColumns(r.value(6).toInt());
        info->setLeftMargin(mils(r.value(7)));
        info->setTopMargin(mils(r.value(8)));
        info->setRowSeparation(mils(r.value(9)));
        info->setColumnSeparation(mils(r.value(10)));
        auto regions = getRegionObjects(productName);
        auto clip = info->getClipObjects();
        // Fills the list the info already holds instead of replacing it. The regions have to be in
        // before validateClipObjects, and both before layoutFault judges the finished layout.
        clip->assignObject(*regions);
        info->validateClipObjects();
        // A damaged catalogue row (a page of a billion labels, sizes out of
        // range) is no product: printing or previewing it would never end.
        if (!info->layoutFault().isEmpty())
            return nullptr;
        return info;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsTemplateDB.getLabelData"), &e);
        return nullptr;
    }
}

QStringList clsTemplateDB::getAllGroups() const { return names(QStringLiteral("getAllGroups"), {}); }
QStringList clsTemplateDB::getAllCategories() const { return names(QStringLiteral("getAllCategories"), {}); }
QStringList clsTemplateDB::getAllProducts() const { return names(QStringLiteral("getAllProducts"), {}); }
QStringList clsTemplateDB::getUnassignedProducts() const { return names(QStringLiteral("qryUnassignedProducts"), {}); }

QStringList clsTemplateDB::getCategoriesInGroup(const QString& groupName) const
{
    return names(QStringLiteral("getAllCategoriesForGroupName"), {{QStringLiteral("group_name_"), key(groupName)}});
}

QStringList clsTemplateDB::getProductsInGroup(const QString& groupName) const
{
    return names(QStringLiteral("getAllProductsForGroupName"), {{QStringLiteral("group_name_"), key(groupName)}});
}

QStringList clsTemplateDB::getProductsInCategory(const QString& categoryName) const
{
    return names(QStringLiteral("getProductsForCategoryName"),
                 {{QStringLiteral("category_name_"), key(categoryName)}});
}

// Builds a folded "contains" pattern: " Tab*5_x " becomes "%tab%5\_x%". A star or a space stands
// for any run of characters, a question mark for exactly one.
QString clsTemplateDB::likePattern(const QString& words)
{
    const QString folded = words.trimmed().toCaseFolded();
    QString out = QStringLiteral("%");
    for (const QChar c : folded) {
        // Escaped so that these characters match themselves. This holds only if the search
        // statements name the backslash as their ESCAPE character.
        if (c == u'%' || c == u'_' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c == u'*' || c.isSpace())
            out += u'%';
        else if (c == u'?')
            out += u'_';
        else
            out += c;
    }
    return out + u'%';
}

namespace {

// The criteria as the search queries take them: a criterion equal to the
// wild character matches every product; a user's "%" never is one, since
// the pattern escapes it.
clsTemplateDB::Parameters searchParameters(const clsTemplateDB::Criteria& criteria)
{
    const QString wild = QStringLiteral("%");
    // A blank criterion has to give the bare "%" and not the "%%" that likePattern would return,
    // since the queries recognise "no restriction" by equality with the wild character. A typed
    // "%" becomes "%\%%" and so stays a real search.
    auto pattern = [&](const QString& words) {
        return words.trimmed().isEmpty() ? wild : clsTemplateDB::likePattern(words);
    };
    // Normalises the number, so " 3.50 " is sent as "3.5". Text that is no number, such as "abc"
    // or "3,5" with a decimal comma, does not restrict the search.
    auto number = [&](const QString& text) {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        return ok ? QString::number(v, 'g', 15) : wild;
    };
    // Blank, unreadable, zero and negative input all give 0.001. Some tolerance is needed because
    // sizes are stored as converted fractions, where an exact comparison could miss an equal size.
    auto tolerance = [](const QString& text) {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        return ok && v > 0 ? QString::number(v, 'g', 15) : QStringLiteral("0.001");
    };
    // Sizes and tolerances go in as typed, without conversion, so they are in the catalogue's
    // inches.
    return {{QStringLiteral("product_name_"), pattern(criteria.productName)},
            {QStringLiteral("category_name_"), pattern(criteria.categoryName)},
            {QStringLiteral("width_"), number(criteria.width)},
            {QStringLiteral("height_"), number(criteria.height)},
            {QStringLiteral("width_tolerance_"), tolerance(criteria.widthTolerance)},
            {QStringLiteral("height_tolerance_"), tolerance(criteria.heightTolerance)},
            {QStringLiteral("rows_"), number(criteria.rows)},
            {QStringLiteral("columns_"), number(criteria.columns)},
            {QStringLiteral("wild_character_"), wild}};
}

} // namespace

// Searches one group, or all categories when the group name is empty, and returns the first two
// columns of each row as a pair. No match and a failed query both give an empty list.
QList<QPair<QString, QString>> clsTemplateDB::findProducts(const Criteria& criteria, const QString& groupName) const
{
    Parameters parameters = searchParameters(criteria);
    // Added in both cases; if the chosen statement does not declare it, runQuery passes over it.
    parameters.append({QStringLiteral("group_name_"), key(groupName)});
    ado::QueryResult rows;
    QList<QPair<QString, QString>> out;
    if (!runQuery(groupName.isEmpty() ? QStringLiteral("qryGetListMapForSelectedCriteriaInAllCategories")
                                      : QStringLiteral("qryGetListMapForSelectedCriteria"),
                  parameters, &rows))
        return out;
    for (const auto& row : rows.rows)
        out.append({row.value(0).toString(), row.value(1).toString()});
    return out;
}

QStringList clsTemplateDB::findUnassignedProducts(const Criteria& criteria) const
{
    return names(QStringLiteral("qryGetUnassignedProductListForSelectedCriteria"), searchParameters(criteria));
}

// Runs work as one unit: commits if it returns true, rolls back if it returns false, throws a
// standard exception or cannot be committed. Without a session it returns false and work is not
// run.
bool clsTemplateDB::inTransaction(const std::function<bool()>& work)
{
    // A nested call joins the transaction already open and neither commits nor rolls back. Its
    // failure undoes something only if the outer work passes the false on, so callers chain their
    // steps with && or return at once.
    if (m_session && m_transactionDepth > 0)
        return work();
    // IMMEDIATE takes the write lock at the start, so a database locked elsewhere fails here,
    // before any step has run, and not halfway through the work.
    if (!m_session || !m_session->execute(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    bool ok = false;
    ++m_transactionDepth;
    try {
        ok = work();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsTemplateDB.transaction"), &e);
        ok = false;
    }
    // Lowered before COMMIT and ROLLBACK and also after a caught exception; a depth left above
    // zero would make later calls believe a transaction is still open.
    --m_transactionDepth;
    if (ok && m_session->execute(QStringLiteral("COMMIT")))
        return true;
    // Reached after a failed COMMIT too, so the session is not left inside the transaction.
    m_session->execute(QStringLiteral("ROLLBACK"));
    return false;
}

// Returns 0 for no session, a failed query, no row or an empty row. Callers read 0 as "not there",
// so a real id must not be 0.
int32_t clsTemplateDB::idOf(const QString& query, const QString& parameter, const QString& name) const
{
    ado::QueryResult rows;
    if (!runQuery(query, {{parameter, key(name)}}, &rows) || rows.rows.isEmpty() || rows.rows.first().isEmpty())
        return 0;
    return rows.rows.first().first().toInt();
}

// Returns the id of the new category, or 0 on failure. The name is stored twice, as shown and as
// matched, and serves as the description too.
int32_t clsTemplateDB::addCustomCategory()
{
    const QString name = modProductBuildCommon::getCustomTemplateCategory();
    if (!runQuery(QStringLiteral("insertCategory"),
                  {{QStringLiteral("category_name_display_"), name},
                   {QStringLiteral("category_name_"), key(name)},
                   {QStringLiteral("description_"), name}},
                  nullptr))
        return 0;
    // The insert returns no id, so the row is read back under the name just written.
    return idOf(QStringLiteral("getCategoryIdForCategoryName"), QStringLiteral("category_name_"), name);
}

// Adds a page of 8.5 by 11 inches with a single label and no margins, and returns its id or 0. It
// does not check whether the name is taken; ensureCustomTemplate has done so before.
int32_t clsTemplateDB::addCustomProduct()
{
    const QString name = QStringLiteral("Custom Template1");
    if (!runQuery(QStringLiteral("insertProduct"),
                  {{QStringLiteral("product_name_display_"), name},
                   {QStringLiteral("product_name_"), key(name)},
                   {QStringLiteral("page_orientation_"), 1},
                   {QStringLiteral("page_type_"), 0},
                   {QStringLiteral("page_width_"), inches(8500)},
                   {QStringLiteral("page_height_"), inches(11000)},
                   {QStringLiteral("columns_"), 1},
                   {QStringLiteral("rows_"), 1},
                   {QStringLiteral("left_margin_"), 0.0},
                   {QStringLiteral("top_margin_"), 0.0},
                   {QStringLiteral("row_separation_"), 0.0},
                   {QStringLiteral("column_separation_"), 0.0}},
                  nullptr))
        return 0;
    return idOf(QStringLiteral("getProductIdForProductName"), QStringLiteral("product_name_"), name);
}

// Gives the product its one region, 3.5 by 2 inches at the label's origin. The index starts at 1,
// as in addRegions.
bool clsTemplateDB::addCustomRegion(int32_t productId)
{
    // The label outline: a rectangle, copied in (combine mode 5).
    return runQuery(QStringLiteral("insertRegionForProductId"),
                    {{QStringLiteral("product_id_"), productId},
                     {QStringLiteral("region_index_"), 1},
                     {QStringLiteral("shape_type_"), 0},
                     {QStringLiteral("x_offset_"), 0.0},
                     {QStringLiteral("y_offset_"), 0.0},
                     {QStringLiteral("width_"), inches(3500)},
                     {QStringLiteral("height_"), inches(2000)},
                     {QStringLiteral("ellipse_width_"), 0.0},
                     {QStringLiteral("ellipse_height_"), 0.0},
                     {QStringLiteral("combine_mode_"), 5}},
                    nullptr);
}

// Links by id, not by name, as the next method does too. Both expect ids that exist, so
// ensureCustomTemplate calls them only after it has seen non-zero ones.
bool clsTemplateDB::addCustomGroupedCategory(int32_t groupId, int32_t categoryId)
{
    return runQuery(QStringLiteral("insertGroupedCategoryForIds"),
                    {{QStringLiteral("group_id_"), groupId}, {QStringLiteral("category_id_"), categoryId}}, nullptr);
}

bool clsTemplateDB::addCustomCategorizedProduct(int32_t categoryId, int32_t productId)
{
    return runQuery(QStringLiteral("insertCategorizedProductForIds"),
                    {{QStringLiteral("category_id_"), categoryId}, {QStringLiteral("product_id_"), productId}},
                    nullptr);
}

// Makes sure that the custom category holds at least one product to start from. True means that it
// already did or that the starter product was added complete; on false the catalogue is unchanged.
bool clsTemplateDB::ensureCustomTemplate(const QString& groupName)
{
    const QString category = modProductBuildCommon::getCustomTemplateCategory();
    if (category.isEmpty())
        return false;
    // Any product in the category is enough; neither its name nor the group given is looked at.
    if (!getProductsInCategory(category).isEmpty())
        return true;
    // A product of that name filed elsewhere is the user's own: it stays
    // as it is, and nothing is added.
    if (isProductPresent(QStringLiteral("Custom Template1")))
        return false;
    // The group must exist already and is not created here. Asked before the transaction, so a
    // wrong name costs no write lock.
    const int32_t groupId = idOf(QStringLiteral("getGroupIdForGroupName"), QStringLiteral("group_name_"), groupName);
    if (groupId == 0)
        return false;
    return inTransaction([&] {
        // The category may exist without products, in which case it is reused and only the product
        // is new.
        int32_t categoryId =
            idOf(QStringLiteral("getCategoryIdForCategoryName"), QStringLiteral("category_name_"), category);
        if (categoryId == 0)
            categoryId = addCustomCategory();
        const int32_t productId = categoryId != 0 ? addCustomProduct() : 0;
        // The order matters: region and links need the ids made above, and the first step that
        // fails ends the chain, so that inTransaction takes back the earlier ones.
        return productId != 0 && addCustomRegion(productId) && addCustomGroupedCategory(groupId, categoryId) &&
               addCustomCategorizedProduct(categoryId, productId);
    });
}

// Writes one row for each region, in list order. It opens no transaction of its own, and a failure
// midway leaves the earlier rows, so callers run it inside inTransaction. An empty list is
// refused: a product needs at least one region.
bool clsTemplateDB::addRegions(const clsCollObj& regions, const QString& productName)
{
    if (regions.getNumberOfObjects() < 1)
        return false;
    // The list counts from 1, and that number is also stored as the region's index.
    for (int32_t i = 1; i <= regions.getNumberOfObjects(); ++i) {
        const ObjectPtr o = regions.getObjectItem(i);
        if (!o)
            return false;
        // The row is tied to the product by name, so the product must have been inserted, or
        // renamed, before. Sizes go back to inches here, undoing the conversion of
        // getRegionObjects.
        if (!runQuery(QStringLiteral("insertRegion"),
                      {{QStringLiteral("product_name_"), key(productName)},
                       {QStringLiteral("region_index_"), i},
                       {QStringLiteral("shape_type_"), o->getLabelShapeType()},
                       {QStringLiteral("x_offset_"), inches(o->getLabelXPos())},
                       {QStringLiteral("y_offset_"), inches(o->getLabelYpos())},
                       {QStringLiteral("width_"), inches(o->getLabelWidth())},
                       {QStringLiteral("height_"), inches(o->getLabelHeight())},
                       {QStringLiteral("ellipse_width_"), inches(o->getLabelRDW())},
                       {QStringLiteral("ellipse_height_"), inches(o->getLabelRDH())},
                       {QStringLiteral("combine_mode_"), clsRegion::storedValueOf(o->getCombineMode())}},
                      nullptr))
            return false;
    }
    return true;
}

// Adds a product with its regions and, if a category is named, files it there. A blank name or one
// already taken, whatever its case, is refused before anything is written.
bool clsTemplateDB::addProduct(const clsTemplateInfo& product, const QString& categoryName)
{
    const QString name = product.getProductName().trimmed();
    if (name.isEmpty() || isProductPresent(name))
        return false;
    return inTransaction([&] {
        // layoutValues leaves out the names, because insert and update call them differently.
        Parameters values = layoutValues(product);
        values << qMakePair(QStringLiteral("product_name_display_"), QVariant(name))
               << qMakePair(QStringLiteral("product_name_"), QVariant(key(name)));
        const bool added = runQuery(QStringLiteral("insertProduct"), values, nullptr);
        if (!added || !addRegions(*product.getClipObjects(), name))
            return false;
        if (categoryName.trimmed().isEmpty())
            return true;
        // An unknown category makes the whole work fail, so the product and regions just written
        // are rolled back and no unfiled product remains.
        return isCategoryPresent(categoryName)
            && runQuery(QStringLiteral("insertCategorizedProduct"),
                        {{QStringLiteral("category_name_"), key(categoryName)},
                         {QStringLiteral("product_name_"), key(name)}},
                        nullptr);
    });
}

// A name that matches nothing runs without error but affects no row; the count turns that into
// false.
bool clsTemplateDB::deleteProduct(const QString& productName)
{
    return inTransaction([&] {
        return runQuery(QStringLiteral("deleteProduct"), {{QStringLiteral("product_name_"), key(productName)}},
                        nullptr)
            && m_session->lastRowsAffected() != 0;
    });
}

// Rewrites the product stored under oldName, regions included. The new name may be the old one,
// differ from it only in case or outer spaces, or be free; a name held by another product is
// refused.
bool clsTemplateDB::updateProduct(const clsTemplateInfo& product, const QString& oldName)
{
    const QString name = product.getProductName().trimmed();
    if (name.isEmpty() || !isProductPresent(oldName) || (key(name) != key(oldName) && isProductPresent(name)))
        return false;
    return inTransaction([&] {
        Parameters values = layoutValues(product);
        // The parameter without the prefix finds the row by its old name, and those with "new_"
        // carry what it is to be called.
        values << qMakePair(QStringLiteral("new_product_name_display_"), QVariant(name))
               << qMakePair(QStringLiteral("new_product_name_"), QVariant(key(name)))
               << qMakePair(QStringLiteral("product_name_"), QVariant(key(oldName)));
        // The count belongs to the statement run last, so it is read here, before the regions are
        // deleted.
        const bool updated =
            runQuery(QStringLiteral("updateProduct"), values, nullptr) && m_session->lastRowsAffected() == 1;
        // The row already bears the new name at this point, so the regions are found under that
        // one. They are deleted and written afresh, not compared one by one.
        return updated
            && runQuery(QStringLiteral("deleteRegionsForProduct"), {{QStringLiteral("product_name_"), key(name)}},
                        nullptr)
            && addRegions(*product.getClipObjects(), name);
    });
}

// Both names must exist, or the answer is false. An existing link is not looked for, unlike in
// addSelectedProductsInCategory, which skips it.
bool clsTemplateDB::addProductInCategory(const QString& categoryName, const QString& productName)
{
    if (!isCategoryPresent(categoryName) || !isProductPresent(productName))
        return false;
    return inTransaction([&] {
        return runQuery(QStringLiteral("insertCategorizedProduct"),
                        {{QStringLiteral("category_name_"), key(categoryName)},
                         {QStringLiteral("product_name_"), key(productName)}},
                        nullptr);
    });
}

QStringList clsTemplateDB::getCategoriesOfProduct(const QString& productName) const
{
    return names(QStringLiteral("getCategoriesForProductName"), {{QStringLiteral("product_name_"), key(productName)}});
}

QStringList clsTemplateDB::customCategories() { return {QStringLiteral("Custom Badges"), QStringLiteral("Custom Labels")}; }

// True only if the product is filed somewhere and all its categories are custom ones. Filed under
// "Custom Badges" and one ordinary category it is not custom, and neither is a product without a
// category.
bool clsTemplateDB::isCustomProduct(const QString& productName) const
{
    const QStringList categories = getCategoriesOfProduct(productName);
    if (categories.isEmpty())
        return false;
    for (const QString& c : categories)
        if (!customCategories().contains(c, Qt::CaseInsensitive))
            return false;
    return true;
}

namespace {

// The queries and parameters of one kind of named entry (a group, a
// category, a product) and of its members (the next kind).
struct EntryKind {
    // Fetches the entry by name; isEntryPresent uses it as the presence test, so it is the one
    // statement that each kind must have.
    const char16_t* read;
    const char16_t* insert;
    const char16_t* update;
    const char16_t* remove;
    // Also the stem of further parameter names: "group_name_" leads to "group_name_display_",
    // "new_group_name_" and "new_group_name_display_". The statements must keep to this pattern.
    const char16_t* nameParameter;
    const char16_t* descriptionParameter;
    // Has to equal the nameParameter of the next kind, as the same statements take owner and
    // member together.
    const char16_t* memberParameter;
    const char16_t* memberPresent;
    const char16_t* insertMember;
    // Takes out one link; the member itself stays in the catalogue.
    const char16_t* removeMember;
    const char16_t* removeAllMembers;
};

// The position is the kind passed around below: 0 group, 1 category, 2 product. The members of a
// kind are the entries of kind + 1, so the order must not change.
constexpr EntryKind kKinds[] = {
    {u"getGroupDataForGroupName", u"insertGroup", u"updateGroup", u"deleteGroup", u"group_name_",
     u"group_description_", u"category_name_", u"getCategoryDataForCategoryName", u"insertGroupedCategories",
     u"deleteGroupedCategoriesForSelectedCategory", u"deleteGroupedCategoriesForGroup"},
    {u"getCategoryDataForCategoryName", u"insertCategory", u"updateCategory", u"deleteCategory", u"category_name_",
     u"description_", u"product_name_", u"getProductDataForProductName", u"insertCategorizedProduct",
     u"deleteCategorizedProductsForSelectedProduct", u"deleteCategorizedProductsForCategory"},
    // Products are only members here: presence is all that is asked.
    {u"getProductDataForProductName", nullptr, nullptr, nullptr, u"product_name_", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr},
};

// Reads up to the terminating zero, which the literals in kKinds have.
QString q(const char16_t* text) { return QString::fromUtf16(text); }

// An empty description is stored as NULL. On reading, toString turns NULL into an empty string
// again, so callers do not see the difference.
QVariant descriptionValue(const QString& description)
{
    return description.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(description);
}

} // namespace

QStringList clsTemplateDB::getUnassignedCategories() const
{
    return names(QStringLiteral("qryUnassignedCategories"), {});
}

// The kind is used as an index unchecked and must be 0, 1 or 2. A blank name is absent without a
// query being run.
bool clsTemplateDB::isEntryPresent(int kind, const QString& name) const
{
    const EntryKind& k = kKinds[kind];
    ado::QueryResult rows;
    return !name.trimmed().isEmpty() && runQuery(q(k.read), {{q(k.nameParameter), key(name)}}, &rows)
        && !rows.rows.isEmpty();
}

// No value means no such group or a failed query. The name comes back as stored, which may differ
// in case from the one asked for.
std::optional<clsGroupInfo> clsTemplateDB::getGroupData(const QString& groupName) const
{
    ado::QueryResult rows;
    if (!runQuery(QStringLiteral("getGroupDataForGroupName"), {{QStringLiteral("group_name_"), key(groupName)}}, &rows)
        || rows.rows.isEmpty())
        return std::nullopt;
    return clsGroupInfo(rows.rows.first().value(0).toString(), rows.rows.first().value(1).toString());
}

std::optional<clsCategoryInfo> clsTemplateDB::getCategoryData(const QString& categoryName) const
{
    ado::QueryResult rows;
    if (!runQuery(QStringLiteral("getCategoryDataForCategoryName"),
                  {{QStringLiteral("category_name_"), key(categoryName)}}, &rows)
        || rows.rows.isEmpty())
        return std::nullopt;
    return clsCategoryInfo(rows.rows.first().value(0).toString(), rows.rows.first().value(1).toString());
}

// The name is passed by reference and comes back trimmed, also when false is returned. Only kinds
// 0 and 1 have an insert statement.
bool clsTemplateDB::addEntry(int kind, QString& name, const QString& description)
{
    name = name.trimmed();
    if (name.isEmpty() || isEntryPresent(kind, name))
        return false;
    const EntryKind& k = kKinds[kind];
    return inTransaction([&] {
        // The folded name is what later lookups match; the display name keeps the user's capitals.
        return runQuery(q(k.insert),
                        {{q(k.nameParameter), key(name)},
                         {q(k.nameParameter) + QStringLiteral("display_"), name},
                         {q(k.descriptionParameter), descriptionValue(description)}},
                        nullptr);
    });
}

// Renames or redescribes the entry called oldName and trims name in place like addEntry.
bool clsTemplateDB::updateEntry(int kind, QString& name, const QString& description, const QString& oldName)
{
    name = name.trimmed();
    if (name.isEmpty() || !isEntryPresent(kind, oldName))
        return false;
    // Without the comparison of keys, changing "badges" to "Badges" would be refused, since the
    // entry would find itself under the new name.
    if (key(name) != key(oldName) && isEntryPresent(kind, name))
        return false;
    const EntryKind& k = kKinds[kind];
    return inTransaction([&] {
        // The plain name parameter selects the row by its old name. Exactly one row must change,
        // or the update is rolled back.
        return runQuery(q(k.update),
                        {{q(k.nameParameter), key(oldName)},
                         {QStringLiteral("new_") + q(k.nameParameter), key(name)},
                         {QStringLiteral("new_") + q(k.nameParameter) + QStringLiteral("display_"), name},
                         {q(k.descriptionParameter), descriptionValue(description)}},
                        nullptr)
            && m_session->lastRowsAffected() == 1;
    });
}

// An absent entry gives false without a transaction. Members are only unlinked and remain as
// entries of their own.
bool clsTemplateDB::deleteEntry(int kind, const QString& name)
{
    if (!isEntryPresent(kind, name))
        return false;
    const EntryKind& k = kKinds[kind];
    // The memberships go with the entry (the keys cascade).
    return inTransaction([&] {
        return runQuery(q(k.remove), {{q(k.nameParameter), key(name)}}, nullptr) && m_session->lastRowsAffected() == 1;
    });
}

bool clsTemplateDB::addGroup(clsGroupInfo& group)
{
    QString name = group.getName();
    const bool added = addEntry(0, name, group.getDescription());
    // Written back whether or not the group was added, so the caller sees the trimmed name that
    // was tested.
    group.setName(name);
    return added;
}

bool clsTemplateDB::updateGroup(clsGroupInfo& group, const QString& oldName)
{
    QString name = group.getName();
    const bool updated = updateEntry(0, name, group.getDescription(), oldName);
    group.setName(name);
    return updated;
}

bool clsTemplateDB::deleteGroup(const QString& groupName) { return deleteEntry(0, groupName); }

bool clsTemplateDB::addCategory(clsCategoryInfo& category)
{
    QString name = category.getName();
    const bool added = addEntry(1, name, category.getDescription());
    category.setName(name);
    return added;
}

bool clsTemplateDB::updateCategory(clsCategoryInfo& category, const QString& oldName)
{
    QString name = category.getName();
    const bool updated = updateEntry(1, name, category.getDescription(), oldName);
    category.setName(name);
    return updated;
}

bool clsTemplateDB::deleteCategory(const QString& categoryName) { return deleteEntry(1, categoryName); }

// Meant for kinds 0 and 1, the two that have members. The product check has its own method; the
// group check is done here.
bool clsTemplateDB::isMember(int kind, const QString& owner, const QString& member) const
{
    if (kind == 1)
        return isProductPresentInCategory(owner, member);
    ado::QueryResult rows;
    return runQuery(QStringLiteral("qryGetGroupedCategoryProductForGroupAndCategory"),
                    {{QStringLiteral("group_name_"), key(owner)}, {QStringLiteral("category_name_"), key(member)}},
                    &rows)
        && !rows.rows.isEmpty();
}

bool clsTemplateDB::isCategoryPresentInGroup(const QString& groupName, const QString& categoryName) const
{
    return isMember(0, groupName, categoryName);
}

// Checks everything first because changeMembers passes over unknown and already linked names and
// still returns true; here the caller is told that nothing was added.
bool clsTemplateDB::addCategoryInGroup(const QString& groupName, const QString& categoryName)
{
    if (!isGroupPresent(groupName) || !isCategoryPresent(categoryName) || isMember(0, groupName, categoryName))
        return false;
    return changeMembers(0, groupName, {categoryName}, true);
}

// Makes members the complete list of the owner: all links are removed, then the given ones
// inserted. An empty list leaves the owner without members. A failure brings the old links back.
bool clsTemplateDB::replaceMembers(int kind, const QString& owner, const QStringList& members)
{
    if (!isEntryPresent(kind, owner))
        return false;
    const EntryKind& k = kKinds[kind];
    return inTransaction([&] {
        if (!runQuery(q(k.removeAllMembers), {{q(k.nameParameter), key(owner)}}, nullptr))
            return false;
        for (const QString& member : members) {
            ado::QueryResult rows;
            // Asked directly and not through isEntryPresent, which takes a failed query for an
            // absent member. Here such a failure must end the work, or the member would be lost
            // from the list unnoticed.
            if (!runQuery(q(k.memberPresent), {{q(k.memberParameter), key(member)}}, &rows))
                return false;
            // A name the catalogue does not know is left out and does not fail the rest.
            if (rows.rows.isEmpty())
                continue;
            if (!runQuery(q(k.insertMember), {{q(k.nameParameter), key(owner)}, {q(k.memberParameter), key(member)}},
                          nullptr))
                return false;
        }
        return true;
    });
}

// Links or unlinks the given members and leaves the owner's others alone. True means that no
// statement failed, not that something changed.
bool clsTemplateDB::changeMembers(int kind, const QString& owner, const QStringList& members, bool add)
{
    if (!isEntryPresent(kind, owner))
        return false;
    const EntryKind& k = kKinds[kind];
    return inTransaction([&] {
        for (const QString& member : members) {
            // Skips a member that is already in the wanted state: linked when adding, not linked
            // when removing. A name given twice is therefore harmless, as the second round sees
            // the result of the first.
            if (!isEntryPresent(kind + 1, member) || isMember(kind, owner, member) == add)
                continue;
            if (!runQuery(q(add ? k.insertMember : k.removeMember),
                          {{q(k.nameParameter), key(owner)}, {q(k.memberParameter), key(member)}}, nullptr))
                return false;
        }
        return true;
    });
}

// Links each member to the destination, then unlinks it from the source. With a blank source it
// only links, which is how unassigned entries are filed.
bool clsTemplateDB::moveMembers(int kind, const QString& destination, const QString& source,
                                const QStringList& members)
{
    // Source and destination must differ: for the same owner the insert would be skipped as
    // already done, and the removal would then drop the member altogether.
    if (!isEntryPresent(kind, destination) || key(destination) == key(source))
        return false;
    const EntryKind& k = kKinds[kind];
    const bool fromOwner = !source.trimmed().isEmpty();
    return inTransaction([&] {
        for (const QString& member : members) {
            if (!isEntryPresent(kind + 1, member))
                continue;
            // A member already in the destination is not inserted again but is still taken out of
            // the source.
            if (!isMember(kind, destination, member)
                && !runQuery(q(k.insertMember),
                             {{q(k.nameParameter), key(destination)}, {q(k.memberParameter), key(member)}}, nullptr))
                return false;
            // Taken out of the source only once it is in the destination.
            if (!isMember(kind, destination, member))
                return false;
            // The number of removed rows is not looked at, so a member that was not in the source
            // counts as moved too.
            if (fromOwner
                && !runQuery(q(k.removeMember), {{q(k.nameParameter), key(source)}, {q(k.memberParameter), key(member)}},
                             nullptr))
                return false;
        }
        return true;
    });
}

// From here on, public methods fix the kind for the shared ones above: 0 links categories to a
// group, 1 links products to a category.
bool clsTemplateDB::updateGroupCategoriesForGroupName(const QString& groupName, const QStringList& categoryNames)
{
    return replaceMembers(0, groupName, categoryNames);
}

bool clsTemplateDB::updateCategorizedProductsForCategory(const QString& categoryName, const QStringList& productNames)
{
    return replaceMembers(1, categoryName, productNames);
}

bool clsTemplateDB::addSelectedCategoriesInGroup(const QString& groupName, const QStringList& categoryNames)
{
    return changeMembers(0, groupName, categoryNames, true);
}

bool clsTemplateDB::deleteSelectedCategoriesFromGroup(const QString& groupName, const QStringList& categoryNames)
{
    return changeMembers(0, groupName, categoryNames, false);
}

bool clsTemplateDB::addSelectedProductsInCategory(const QString& categoryName, const QStringList& productNames)
{
    return changeMembers(1, categoryName, productNames, true);
}

bool clsTemplateDB::deleteSelectedProductsFromCategory(const QString& categoryName, const QStringList& productNames)
{
    return changeMembers(1, categoryName, productNames, false);
}

bool clsTemplateDB::moveCategoriesToGroup(const QString& destination, const QString& source,
                                          const QStringList& categoryNames)
{
    return moveMembers(0, destination, source, categoryNames);
}

bool clsTemplateDB::moveProductsToCategory(const QString& destination, const QString& source,
                                           const QStringList& productNames)
{
    return moveMembers(1, destination, source, productNames);
}

// Adds the category and files it in the group; a blank group name leaves it unassigned. The group
// is checked first, because changeMembers alone would not be enough to undo the new category
// unless it ran in the same transaction.
bool clsTemplateDB::addCategory(clsCategoryInfo& category, const QString& groupName)
{
    if (!groupName.trimmed().isEmpty() && !isGroupPresent(groupName))
        return false;
    return inTransaction([&] {
        // The inner calls join this transaction, so a failed link takes the new category back as
        // well. getName is read after addCategory has trimmed it.
        return addCategory(category)
            && (groupName.trimmed().isEmpty() || changeMembers(0, groupName, {category.getName()}, true));
    });
}

// Creates a group under the name and description in copy and links it to the source's categories.
// The categories are shared by both groups, not duplicated.
bool clsTemplateDB::duplicateGroup(const QString& source, clsGroupInfo& copy)
{
    if (!isGroupPresent(source))
        return false;
    const QStringList members = getCategoriesInGroup(source);
    // addGroup must run first: replaceMembers needs the group to exist and uses the name as
    // addGroup has trimmed it.
    return inTransaction([&] { return addGroup(copy) && replaceMembers(0, copy.getName(), members); });
}

// Works like duplicateGroup one level down, with products as the shared members, and can file the
// copy in a group.
bool clsTemplateDB::duplicateCategory(const QString& source, clsCategoryInfo& copy, const QString& groupName)
{
    if (!isCategoryPresent(source))
        return false;
    const QStringList members = getProductsInCategory(source);
    return inTransaction([&] {
        // Three levels of methods share the one transaction here, so a failure while linking the
        // products also removes the new category and its place in the group.
        return addCategory(copy, groupName) && replaceMembers(1, copy.getName(), members);
    });
}
