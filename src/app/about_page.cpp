/*
 * Builds the page from the IDD_ABOUT template with an empty command table.
 */
#include "app/about_page.h"

#include "res/resource.h"

namespace skelmar {

PAGEKIT_IMPLEMENT_PAGE(CAboutPage, pagekit::Page, std::span<const pagekit::CommandEntry>{})

CAboutPage::CAboutPage() : pagekit::Page(IDD_ABOUT) {}

}  // namespace skelmar
