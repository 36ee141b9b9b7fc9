// The Wind page: a wind-speed and a temperature unit group; keeps a wind speed
// and a temperature; derives the wind chill.
#pragma once

#include "calc/basepage.h"

namespace skelmar {

class CWindCalc : public CCalcEngine {
  public:
    void CalcWindChill();

    double m_windSpeed = 0;    // km/h
    double m_temperature = 0;  // degrees Celsius
};

class CSkelmarWindPage : public CSkelmarBasePropertyPage {
    PAGEKIT_DECLARE_PAGE(CSkelmarWindPage)

  public:
    CSkelmarWindPage();

    bool OnInitDialog() override;

    CWindCalc& Record() const { return static_cast<CWindCalc&>(*GetCalc()); }
    int SpeedUnits() const { return m_speedUnits; }
    int TempUnits() const { return m_tempUnits; }

    void OnSpeedUnits();
    void OnTemperatureUnits();
    void OnStoreWindSpeed();
    void OnStoreTemperature();
    void OnRecallWindSpeed();
    void OnRecallTemperature();
    void OnCalcWindChill();

  private:
    int m_speedUnits;
    int m_tempUnits;
};

}  // namespace skelmar
