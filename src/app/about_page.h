// The About page: one centred static text of credits; it takes no keys.
#pragma once

#include "pagekit/page.h"

namespace skelmar {

class CAboutPage : public pagekit::Page {
    PAGEKIT_DECLARE_PAGE(CAboutPage)

  public:
    CAboutPage();
};

}  // namespace skelmar
