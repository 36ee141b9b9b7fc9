/*
 * Links the page's buttons to a record of wind speed and temperature. The page has two independent
 * unit groups, and each handler must pair a field with the table and the unit member of its own
 * group. The wind chill is computed from the stored fields, not from the number on display.
 */
#include "pages/wind_page.h"

#include "formulas/windchill.h"
#include "res/resource.h"

namespace skelmar {

// The speed goes first and the temperature second, in the record's own km/h and degrees Celsius
// whatever units are checked.
void CWindCalc::CalcWindChill() {
    m_result = WindChill(m_windSpeed, m_temperature);
}

namespace {

using P = CSkelmarWindPage;

// The temperature identifiers also appear in the Temperature page's table; they do not clash, as
// dispatch follows the table of the page's own class.
constexpr pagekit::CommandEntry kEntries[] = {
    {IDC_MPH, &pagekit::Invoke<P, &P::OnSpeedUnits>},
    {IDC_KNOTS, &pagekit::Invoke<P, &P::OnSpeedUnits>},
    {IDC_KMH, &pagekit::Invoke<P, &P::OnSpeedUnits>},
    {IDC_MPS, &pagekit::Invoke<P, &P::OnSpeedUnits>},
    {IDC_FAHRENHEIT, &pagekit::Invoke<P, &P::OnTemperatureUnits>},
    {IDC_CELSIUS, &pagekit::Invoke<P, &P::OnTemperatureUnits>},
    {IDC_KELVIN, &pagekit::Invoke<P, &P::OnTemperatureUnits>},
    {IDC_STORE_WIND_SPEED, &pagekit::Invoke<P, &P::OnStoreWindSpeed>},
    {IDC_STORE_TEMPERATURE, &pagekit::Invoke<P, &P::OnStoreTemperature>},
    {IDC_RECALL_WIND_SPEED, &pagekit::Invoke<P, &P::OnRecallWindSpeed>},
    {IDC_RECALL_TEMPERATURE, &pagekit::Invoke<P, &P::OnRecallTemperature>},
    {IDC_CALC_WIND_CHILL, &pagekit::Invoke<P, &P::OnCalcWindChill>},
};

}  // namespace

PAGEKIT_IMPLEMENT_PAGE(CSkelmarWindPage, CSkelmarBasePropertyPage, kEntries)

CSkelmarWindPage::CSkelmarWindPage()
    : CSkelmarBasePropertyPage(IDD_WIND), m_speedUnits(SPEED_MPH), m_tempUnits(UNIT_FAHRENHEIT) {
    // Must be a CWindCalc, since Record() casts to it unchecked.
    m_pCalc = std::make_unique<CWindCalc>();
}

bool CSkelmarWindPage::OnInitDialog() {
    CSkelmarBasePropertyPage::OnInitDialog();
    // Two calls with separate ranges, so that each group keeps a checked button of its own,
    // matching SPEED_MPH and UNIT_FAHRENHEIT.
    CheckRadioButton(IDC_MPH, IDC_MPS, IDC_MPH);
    CheckRadioButton(IDC_FAHRENHEIT, IDC_KELVIN, IDC_FAHRENHEIT);
    return true;
}

void CSkelmarWindPage::OnSpeedUnits() {
    ChangeUnit(kSpeedUnits, m_speedUnits);
}

void CSkelmarWindPage::OnTemperatureUnits() {
    ChangeUnit(kTemperatureUnits, m_tempUnits);
}

void CSkelmarWindPage::OnStoreWindSpeed() {
    StoreQuantity(Record().m_windSpeed, &kSpeedUnits, m_speedUnits);
}

// Uses m_tempUnits; m_speedUnits is an int as well and would compile here.
void CSkelmarWindPage::OnStoreTemperature() {
    StoreQuantity(Record().m_temperature, &kTemperatureUnits, m_tempUnits);
}

void CSkelmarWindPage::OnRecallWindSpeed() {
    RecallQuantity(Record().m_windSpeed, &kSpeedUnits, m_speedUnits);
}

void CSkelmarWindPage::OnRecallTemperature() {
    RecallQuantity(Record().m_temperature, &kTemperatureUnits, m_tempUnits);
}

void CSkelmarWindPage::OnCalcWindChill() {
    // Fills m_result before ShowCalculated, which is passed no value.
    Record().CalcWindChill();
    // The wind chill is a temperature: it follows the temperature group.
    ShowCalculated(&kTemperatureUnits, m_tempUnits);
}

}  // namespace skelmar
