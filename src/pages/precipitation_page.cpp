/*
 * Gives three unit buttons one handler and starts the page in inches.
 */
#include "pages/precipitation_page.h"

#include "res/resource.h"

namespace skelmar {

namespace {

using P = CSkelmarPrecipitationPage;

// Invoke hands over the page but no identifier, so OnPrecipitationUnits cannot tell from its call
// which button was clicked.
constexpr pagekit::CommandEntry kEntries[] = {
    {IDC_INCHES, &pagekit::Invoke<P, &P::OnPrecipitationUnits>},
    {IDC_CM, &pagekit::Invoke<P, &P::OnPrecipitationUnits>},
    {IDC_MM, &pagekit::Invoke<P, &P::OnPrecipitationUnits>},
};

}  // namespace

PAGEKIT_IMPLEMENT_PAGE(CSkelmarPrecipitationPage, CSkelmarBasePropertyPage, kEntries)

CSkelmarPrecipitationPage::CSkelmarPrecipitationPage()
    : CSkelmarBasePropertyPage(IDD_PRECIPITATION), m_units(PRECIP_INCHES) {
    m_pCalc = std::make_unique<CPrecipitationCalc>();
}

bool CSkelmarPrecipitationPage::OnInitDialog() {
    CSkelmarBasePropertyPage::OnInitDialog();
    // This button must agree with PRECIP_INCHES, which the constructor put in m_units.
    CheckRadioButton(IDC_INCHES, IDC_MM, IDC_INCHES);
    return true;
}

void CSkelmarPrecipitationPage::OnPrecipitationUnits() {
    ChangeUnit(kPrecipitationUnits, m_units);
}

}  // namespace skelmar
