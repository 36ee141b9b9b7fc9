// The Temperature page: one temperature unit group; keeps a temperature, a dew
// point and a relative humidity; derives dew point, humidity and heat index.
#pragma once

#include "calc/basepage.h"

namespace skelmar {

class CTemperatureCalc : public CCalcEngine {
  public:
    void CalcDewPoint();
    void CalcHumidity();
    void CalcHeatIndex();

    double m_temperature = 0;  // degrees Celsius
    double m_dewPoint = 0;     // degrees Celsius
    double m_humidity = 0;     // percent
};

class CSkelmarTemperaturePage : public CSkelmarBasePropertyPage {
    PAGEKIT_DECLARE_PAGE(CSkelmarTemperaturePage)

  public:
    CSkelmarTemperaturePage();

    bool OnInitDialog() override;

    CTemperatureCalc& Record() const { return static_cast<CTemperatureCalc&>(*GetCalc()); }
    int Units() const { return m_units; }

    void OnTemperatureUnits();
    void OnStoreTemperature();
    void OnStoreDewPoint();
    void OnStoreHumidity();
    void OnRecallTemperature();
    void OnRecallDewPoint();
    void OnRecallHumidity();
    void OnCalcHeatIndex();
    void OnCalcDewPoint();
    void OnCalcHumidity();

  private:
    int m_units;
};

}  // namespace skelmar
