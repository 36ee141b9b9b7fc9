/*
 * Moves the sheet between pages, asking the page being left before anything is created or changed.
 */
#include "pagekit/sheet.h"

namespace pagekit {

bool Sheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount()) {
        return false;
    }
    if (index == m_active) {
        return true;
    }
    if (Page* old = GetActivePage(); old != nullptr && !old->OnKillActive()) {
        return false;
    }
    Page* page = GetPage(index);
    if (!page->IsCreated()) {
        page->Create();
        if (pageCreated) {
            pageCreated(index);
        }
    }
    // Changed only now, so inside pageCreated GetActivePage still returns the old page.
    m_active = index;
    page->OnSetActive();
    return true;
}

}  // namespace pagekit
