/*
 * Links the page's buttons to a record of temperature, dew point and humidity. One unit group
 * serves every temperature on the page, while humidity goes through the same Store, Recall and
 * show calls without a unit table. Each calculation reads stored fields and leaves its answer in
 * m_result, apart from them.
 */
#include "pages/temperature_page.h"

#include "formulas/humidity.h"
#include "res/resource.h"

namespace skelmar {

// Works from temperature and humidity; m_dewPoint is neither read nor changed, so CalcHumidity
// goes on using the dew point stored before.
void CTemperatureCalc::CalcDewPoint() {
    m_result = DewPoint(m_temperature, m_humidity);
}

void CTemperatureCalc::CalcHumidity() {
    m_result = RelativeHumidity(m_temperature, m_dewPoint);
}

void CTemperatureCalc::CalcHeatIndex() {
    m_result = HeatIndex(m_temperature, m_humidity);
}

namespace {

using P = CSkelmarTemperaturePage;

// A button missing from this table falls through to the base class's table, so a new control needs
// an entry here as well as a handler.
constexpr pagekit::CommandEntry kEntries[] = {
    {IDC_FAHRENHEIT, &pagekit::Invoke<P, &P::OnTemperatureUnits>},
    {IDC_CELSIUS, &pagekit::Invoke<P, &P::OnTemperatureUnits>},
    {IDC_KELVIN, &pagekit::Invoke<P, &P::OnTemperatureUnits>},
    {IDC_STORE_TEMPERATURE, &pagekit::Invoke<P, &P::OnStoreTemperature>},
    {IDC_STORE_DEW_POINT, &pagekit::Invoke<P, &P::OnStoreDewPoint>},
    {IDC_STORE_HUMIDITY, &pagekit::Invoke<P, &P::OnStoreHumidity>},
    {IDC_RECALL_TEMPERATURE, &pagekit::Invoke<P, &P::OnRecallTemperature>},
    {IDC_RECALL_DEW_POINT, &pagekit::Invoke<P, &P::OnRecallDewPoint>},
    {IDC_RECALL_HUMIDITY, &pagekit::Invoke<P, &P::OnRecallHumidity>},
    {IDC_CALC_HEAT_INDEX, &pagekit::Invoke<P, &P::OnCalcHeatIndex>},
    {IDC_CALC_DEW_POINT, &pagekit::Invoke<P, &P::OnCalcDewPoint>},
    {IDC_CALC_HUMIDITY, &pagekit::Invoke<P, &P::OnCalcHumidity>},
};

}  // namespace

PAGEKIT_IMPLEMENT_PAGE(CSkelmarTemperaturePage, CSkelmarBasePropertyPage, kEntries)

CSkelmarTemperaturePage::CSkelmarTemperaturePage()
    : CSkelmarBasePropertyPage(IDD_TEMPERATURE), m_units(UNIT_FAHRENHEIT) {
    // The type matters: Record() relies on it in an unchecked cast.
    m_pCalc = std::make_unique<CTemperatureCalc>();
}

bool CSkelmarTemperaturePage::OnInitDialog() {
    CSkelmarBasePropertyPage::OnInitDialog();
    // The range must span all three unit buttons, and the one checked must match UNIT_FAHRENHEIT
    // from the constructor.
    CheckRadioButton(IDC_FAHRENHEIT, IDC_KELVIN, IDC_FAHRENHEIT);
    return true;
}

void CSkelmarTemperaturePage::OnTemperatureUnits() {
    ChangeUnit(kTemperatureUnits, m_units);
}

void CSkelmarTemperaturePage::OnStoreTemperature() {
    StoreQuantity(Record().m_temperature, &kTemperatureUnits, m_units);
}

void CSkelmarTemperaturePage::OnStoreDewPoint() {
    StoreQuantity(Record().m_dewPoint, &kTemperatureUnits, m_units);
}

// Humidity is a percentage, the same under each temperature unit, so nullptr stands in place of a
// unit table.
void CSkelmarTemperaturePage::OnStoreHumidity() {
    StoreQuantity(Record().m_humidity, nullptr, m_units);
}

void CSkelmarTemperaturePage::OnRecallTemperature() {
    RecallQuantity(Record().m_temperature, &kTemperatureUnits, m_units);
}

void CSkelmarTemperaturePage::OnRecallDewPoint() {
    RecallQuantity(Record().m_dewPoint, &kTemperatureUnits, m_units);
}

void CSkelmarTemperaturePage::OnRecallHumidity() {
    RecallQuantity(Record().m_humidity, nullptr, m_units);
}

// The heat index is a temperature too, so it is shown in the unit of the page's one group.
void CSkelmarTemperaturePage::OnCalcHeatIndex() {
    Record().CalcHeatIndex();
    ShowCalculated(&kTemperatureUnits, m_units);
}

void CSkelmarTemperaturePage::OnCalcDewPoint() {
    Record().CalcDewPoint();
    ShowCalculated(&kTemperatureUnits, m_units);
}

// The result is a percentage: no table is passed, as in OnStoreHumidity.
void CSkelmarTemperaturePage::OnCalcHumidity() {
    Record().CalcHumidity();
    ShowCalculated(nullptr, m_units);
}

}  // namespace skelmar
