// The Pressure page: a pressure and an altitude unit group; keeps a sea-level
// pressure, an observed (station) pressure and an altitude, and derives any
// one of them from the other two.
#pragma once

#include "calc/basepage.h"

namespace skelmar {

class CPressureCalc : public CCalcEngine {
  public:
    void CalcSeaLevel();
    void CalcObserved();
    void CalcAltitude();

    double m_seaLevel = 1000.0;  // millibars
    double m_observed = 1000.0;  // millibars
    double m_altitude = 0.0;     // metres
};

class CSkelmarPressurePage : public CSkelmarBasePropertyPage {
    PAGEKIT_DECLARE_PAGE(CSkelmarPressurePage)

  public:
    CSkelmarPressurePage();

    bool OnInitDialog() override;

    CPressureCalc& Record() const { return static_cast<CPressureCalc&>(*GetCalc()); }
    int PressureUnits() const { return m_pressureUnits; }
    int AltitudeUnits() const { return m_altitudeUnits; }

    void OnPressureUnits();
    void OnAltitudeUnits();
    void OnStoreSeaLevel();
    void OnStoreObserved();
    void OnStoreAltitude();
    void OnRecallSeaLevel();
    void OnRecallObserved();
    void OnRecallAltitude();
    void OnCalcSeaLevel();
    void OnCalcObserved();
    void OnCalcAltitude();

  private:
    int m_pressureUnits;
    int m_altitudeUnits;
};

}  // namespace skelmar
