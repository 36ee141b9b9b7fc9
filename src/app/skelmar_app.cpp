/*
 * Assembles the program from its five pages and one sheet, which is given pointers to pages that
 * the app object holds as members. Start shows the first tab, and ActiveCalculatorPage gives
 * callers the shown page if it is a calculator page.
 */
#include "app/skelmar_app.h"

#include "calc/calcstate.h"
#include "res/resource.h"
#include "res/strings.h"

namespace skelmar {

CSkelmarPropertySheet::CSkelmarPropertySheet(int captionId) : m_caption(LoadString(captionId)) {}

// The calculator state is shared beyond this object, so constructing this type resets it.
CSkelmarApp::FreshState::FreshState() {
    ResetCalculatorState();
}

CSkelmarApp::CSkelmarApp() : m_sheet(IDS_CAPTION) {
    // The order of these calls is the order of the tabs, which the tab constants such as
    // kTemperatureTab must match.
    m_sheet.AddPage(&m_temperature);
    m_sheet.AddPage(&m_wind);
    m_sheet.AddPage(&m_pressure);
    m_sheet.AddPage(&m_precipitation);
    m_sheet.AddPage(&m_about);
}

void CSkelmarApp::Start() {
    m_sheet.SetActivePage(kTemperatureTab);
}

CSkelmarBasePropertyPage* CSkelmarApp::ActiveCalculatorPage() const {
    pagekit::Page* page = m_sheet.GetActivePage();
    // The class is tested before the cast below, which checks nothing itself. The About page
    // derives straight from pagekit::Page, so it gives null.
    if (page == nullptr ||
        !page->GetRuntimeClass()->IsDerivedFrom(&CSkelmarBasePropertyPage::runtimeClass)) {
        return nullptr;
    }
    return static_cast<CSkelmarBasePropertyPage*>(page);
}

const pagekit::RuntimeClass* FindPageClass(std::string_view name) {
    static const pagekit::RuntimeClass* const kClasses[] = {
        &CSkelmarBasePropertyPage::runtimeClass,  &CSkelmarTemperaturePage::runtimeClass,
        &CSkelmarWindPage::runtimeClass,          &CSkelmarPressurePage::runtimeClass,
        &CSkelmarPrecipitationPage::runtimeClass, &CAboutPage::runtimeClass,
    };
    // The name must match exactly; an unknown one gives null, which the caller has to expect.
    for (const pagekit::RuntimeClass* c : kClasses) {
        if (c->name == name) {
            return c;
        }
    }
    return nullptr;
}

}  // namespace skelmar
