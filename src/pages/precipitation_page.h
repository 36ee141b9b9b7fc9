// The Precipitation page: converts the shown number between inches,
// centimetres and millimetres; it keeps no quantity.
#pragma once

#include "calc/basepage.h"

namespace skelmar {

class CPrecipitationCalc : public CCalcEngine {};

class CSkelmarPrecipitationPage : public CSkelmarBasePropertyPage {
    PAGEKIT_DECLARE_PAGE(CSkelmarPrecipitationPage)

  public:
    CSkelmarPrecipitationPage();

    bool OnInitDialog() override;

    int Units() const { return m_units; }

    void OnPrecipitationUnits();

  private:
    int m_units;
};

}  // namespace skelmar
