#pragma once
// The paging arithmetic of a list shown a page at a time: how many items
// there are, how many make a page and which page is current. Items and pages
// count from 1. It holds no items and draws nothing; every change of the
// number of items or of the items per page sends it back to page 1.
#include <QString>
#include <cstdint>

class clsPageNavigation {
public:
    // A count below 1 keeps the items per page; both go back to page 1.
    void setItemsPerPage(int32_t count);
    int32_t getItemsPerPage() const { return m_itemsPerPage; }
    void setNumOfItems(int32_t count);
    int32_t getNumOfItems() const { return m_items; }
    // True when the page became current (1..pages and not already current).
    bool setCurrentPage(int32_t page);
    int32_t getCurrentPage() const { return m_page; }
    int32_t getNumOfPages() const;
    // The page that holds the item; unchanged when none does.
    void setCurrentPageForItem(int32_t item);
    void firstPage() { m_page = 1; }
    bool previousPage();
    bool nextPage();
    // With no items that is page 0.
    void lastPage() { m_page = getNumOfPages(); }
    // The first and last item of a page (no check that the page exists).
    int32_t getPageStart(int32_t page) const;
    int32_t getPageEnd(int32_t page) const;
    int32_t getCurrentStart() const { return getPageStart(m_page); }
    int32_t getCurrentEnd() const { return getPageEnd(m_page); }
    bool onFirstPage() const { return m_page == 1 || m_items < 1; }
    bool onLastPage() const { return m_page == getNumOfPages() || m_items < 1; }
    // "start-end of items" for the current page, such as 101-200 of 523;
    // empty without items. Not translated.
    QString getPageRangeText() const;

private:
    int32_t m_items = 0;
    int32_t m_itemsPerPage = 1;
    int32_t m_page = 1;
};
