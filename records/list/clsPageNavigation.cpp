/*
 * Works out page numbers and item ranges from three stored numbers: the items, the items per page
 * and the current page. Setting either count goes back to page 1, so a caller sets both counts
 * first and picks the page last.
 */
#include "records/list/clsPageNavigation.h"
#include "texts/modCatalogue.h"
#include "texts/modRecordsTextsKeys.h"

#include <algorithm>

namespace {

// A result that does not fit 32 bits is no page or item: 0.
int32_t fit(int64_t v)
{
    return v > INT32_MAX || v < INT32_MIN ? 0 : int32_t(v);
}

} // namespace

void clsPageNavigation::setItemsPerPage(int32_t count)
{
    if (count >= 1)
        m_itemsPerPage = count;
    m_page = 1;
}

void clsPageNavigation::setNumOfItems(int32_t count)
{
    m_items = count;
    m_page = 1;
}

int32_t clsPageNavigation::getNumOfPages() const
{
    if (m_itemsPerPage < 1 || m_items < 1)
        return 0;
    // Rounds up in whole numbers: 523 items at 100 a page give 522 / 100 + 1 = 6 pages, while 500
    // give 499 / 100 + 1 = 5.
    return fit((int64_t(m_items) - 1) / m_itemsPerPage + 1);
}

bool clsPageNavigation::setCurrentPage(int32_t page)
{
    if (page < 1 || page > getNumOfPages() || page == m_page)
        return false;
    m_page = page;
    return true;
}

void clsPageNavigation::setCurrentPageForItem(int32_t item)
{
    if (item < 1 || item > m_items || m_itemsPerPage < 1)
        return;
    m_page = fit((int64_t(item) - 1) / m_itemsPerPage + 1);
}

bool clsPageNavigation::previousPage()
{
    if (m_page < 2)
        return false;
    --m_page;
    return true;
}

bool clsPageNavigation::nextPage()
{
    if (m_page >= getNumOfPages())
        return false;
    ++m_page;
    return true;
}

int32_t clsPageNavigation::getPageStart(int32_t page) const
{
    if (m_items == 0 || page == 0)
        return 0;
    return fit((int64_t(page) - 1) * m_itemsPerPage + 1);
}

int32_t clsPageNavigation::getPageEnd(int32_t page) const
{
    // The last page is cut at the number of items: page 6 of 523 items at 100 a page ends at 523,
    // not 600.
    return fit(std::min<int64_t>(int64_t(page) * m_itemsPerPage, m_items));
}

QString clsPageNavigation::getPageRangeText() const
{
    if (m_items == 0)
        return QString();
    // In the user's language, as the navigator's "1 of 20" beside it.
    return modCatalogue::text(modRecordsTexts::key::pageRange, {getCurrentStart(), getCurrentEnd(), m_items});
}
