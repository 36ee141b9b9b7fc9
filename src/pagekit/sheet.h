// The tabbed holder of the pages: which page is shown, and the order of the
// activation calls when the user moves from one tab to another.
#pragma once

#include <functional>
#include <vector>

#include "pagekit/page.h"

namespace pagekit {

class Sheet {
  public:
    void AddPage(Page* page) { m_pages.push_back(page); }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    Page* GetPage(int index) const { return m_pages.at(static_cast<size_t>(index)); }
    int GetActiveIndex() const { return m_active; }
    Page* GetActivePage() const { return m_active < 0 ? nullptr : GetPage(m_active); }

    // Shows page `index`: the page that is left gets OnKillActive first (and may
    // refuse), then the shown page is created on its first showing and gets
    // OnSetActive. Returns whether the page was changed or already shown.
    bool SetActivePage(int index);

    // Called right after a page's window state is created (before its first
    // OnSetActive), so that a window can build its widgets.
    std::function<void(int index)> pageCreated;

  private:
    std::vector<Page*> m_pages;
    int m_active = -1;
};

}  // namespace pagekit
