/*
 * Links the page's buttons to a record of two pressures and an altitude. A click finds its handler
 * through kEntries; Store and Recall handlers pass on one field of the record with the unit group
 * that fits it. Calc handlers compute into m_result first and then call ShowCalculated.
 */
#include "pages/pressure_page.h"

#include "formulas/pressure.h"
#include "res/resource.h"

namespace skelmar {

// Only m_result is written: m_seaLevel keeps its value, so a later CalcAltitude does not use this
// result unless it is stored.
void CPressureCalc::CalcSeaLevel() {
    m_result = SeaLevelPressure(m_observed, m_altitude);
}

void CPressureCalc::CalcObserved() {
    m_result = StationPressure(m_seaLevel, m_altitude);
}

// Both arguments are plain doubles in millibars, so the compiler would accept them swapped:
// observed goes first, sea level second.
void CPressureCalc::CalcAltitude() {
    m_result = PressureAltitude(m_observed, m_seaLevel);
}

namespace {

using P = CSkelmarPressurePage;

constexpr pagekit::CommandEntry kEntries[] = {
    {IDC_INHG, &pagekit::Invoke<P, &P::OnPressureUnits>},
    {IDC_MMHG, &pagekit::Invoke<P, &P::OnPressureUnits>},
    {IDC_MILLIBAR, &pagekit::Invoke<P, &P::OnPressureUnits>},
    {IDC_FEET, &pagekit::Invoke<P, &P::OnAltitudeUnits>},
    {IDC_METERS, &pagekit::Invoke<P, &P::OnAltitudeUnits>},
    {IDC_STORE_SEA_LEVEL, &pagekit::Invoke<P, &P::OnStoreSeaLevel>},
    {IDC_STORE_OBSERVED, &pagekit::Invoke<P, &P::OnStoreObserved>},
    {IDC_STORE_ALTITUDE, &pagekit::Invoke<P, &P::OnStoreAltitude>},
    {IDC_RECALL_SEA_LEVEL, &pagekit::Invoke<P, &P::OnRecallSeaLevel>},
    {IDC_RECALL_OBSERVED, &pagekit::Invoke<P, &P::OnRecallObserved>},
    {IDC_RECALL_ALTITUDE, &pagekit::Invoke<P, &P::OnRecallAltitude>},
    {IDC_CALC_SEA_LEVEL, &pagekit::Invoke<P, &P::OnCalcSeaLevel>},
    {IDC_CALC_OBSERVED, &pagekit::Invoke<P, &P::OnCalcObserved>},
    {IDC_CALC_ALTITUDE, &pagekit::Invoke<P, &P::OnCalcAltitude>},
};

}  // namespace

PAGEKIT_IMPLEMENT_PAGE(CSkelmarPressurePage, CSkelmarBasePropertyPage, kEntries)

CSkelmarPressurePage::CSkelmarPressurePage()
    : CSkelmarBasePropertyPage(IDD_PRESSURE),
      m_pressureUnits(PRESSURE_INHG),
      m_altitudeUnits(ALTITUDE_FEET) {
    // Record() casts the calculator to CPressureCalc with no check, so it must be of that type.
    m_pCalc = std::make_unique<CPressureCalc>();
}

bool CSkelmarPressurePage::OnInitDialog() {
    CSkelmarBasePropertyPage::OnInitDialog();
    // Each group starts on the button that agrees with the constructor, PRESSURE_INHG and
    // ALTITUDE_FEET.
    CheckRadioButton(IDC_INHG, IDC_MILLIBAR, IDC_INHG);
    CheckRadioButton(IDC_FEET, IDC_METERS, IDC_FEET);
    return true;
}

void CSkelmarPressurePage::OnPressureUnits() {
    ChangeUnit(kPressureUnits, m_pressureUnits);
}

void CSkelmarPressurePage::OnAltitudeUnits() {
    ChangeUnit(kAltitudeUnits, m_altitudeUnits);
}

void CSkelmarPressurePage::OnStoreSeaLevel() {
    StoreQuantity(Record().m_seaLevel, &kPressureUnits, m_pressureUnits);
}

void CSkelmarPressurePage::OnStoreObserved() {
    StoreQuantity(Record().m_observed, &kPressureUnits, m_pressureUnits);
}

// Both unit members are plain ints, so pairing kAltitudeUnits with m_pressureUnits would compile
// without complaint.
void CSkelmarPressurePage::OnStoreAltitude() {
    StoreQuantity(Record().m_altitude, &kAltitudeUnits, m_altitudeUnits);
}

void CSkelmarPressurePage::OnRecallSeaLevel() {
    RecallQuantity(Record().m_seaLevel, &kPressureUnits, m_pressureUnits);
}

void CSkelmarPressurePage::OnRecallObserved() {
    RecallQuantity(Record().m_observed, &kPressureUnits, m_pressureUnits);
}

void CSkelmarPressurePage::OnRecallAltitude() {
    RecallQuantity(Record().m_altitude, &kAltitudeUnits, m_altitudeUnits);
}

// ShowCalculated is handed units but no number, so the calculation has to run first.
void CSkelmarPressurePage::OnCalcSeaLevel() {
    Record().CalcSeaLevel();
    ShowCalculated(&kPressureUnits, m_pressureUnits);
}

void CSkelmarPressurePage::OnCalcObserved() {
    Record().CalcObserved();
    ShowCalculated(&kPressureUnits, m_pressureUnits);
}

// Both inputs are pressures, yet the result is an altitude and follows the feet and metres
// buttons.
void CSkelmarPressurePage::OnCalcAltitude() {
    Record().CalcAltitude();
    ShowCalculated(&kAltitudeUnits, m_altitudeUnits);
}

}  // namespace skelmar
