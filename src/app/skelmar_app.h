// The program without its window: the sheet and its five pages, constructed in
// tab order and destroyed in reverse. The window and the script driver both
// run on this object.
#pragma once

#include <string>
#include <string_view>

#include "app/about_page.h"
#include "pagekit/sheet.h"
#include "pages/precipitation_page.h"
#include "pages/pressure_page.h"
#include "pages/temperature_page.h"
#include "pages/wind_page.h"
#include "res/resource.h"

namespace skelmar {

inline constexpr int kTemperatureTab = 0;
inline constexpr int kWindTab = 1;
inline constexpr int kPressureTab = 2;
inline constexpr int kPrecipitationTab = 3;
inline constexpr int kAboutTab = 4;

// The templates of the tabs, in tab order; their captions are the tab labels.
inline constexpr int kTabTemplates[] = {IDD_TEMPERATURE, IDD_WIND, IDD_PRESSURE, IDD_PRECIPITATION,
                                        IDD_ABOUT};

class CSkelmarPropertySheet : public pagekit::Sheet {
  public:
    explicit CSkelmarPropertySheet(int captionId);
    const std::string& Caption() const { return m_caption; }

  private:
    std::string m_caption;
};

class CSkelmarApp {
  public:
    CSkelmarApp();
    CSkelmarApp(const CSkelmarApp&) = delete;
    CSkelmarApp& operator=(const CSkelmarApp&) = delete;

    // Shows the first page, as the window does when it opens.
    void Start();

    CSkelmarPropertySheet& Sheet() { return m_sheet; }
    const CSkelmarPropertySheet& Sheet() const { return m_sheet; }
    CSkelmarTemperaturePage& Temperature() { return m_temperature; }
    CSkelmarWindPage& Wind() { return m_wind; }
    CSkelmarPressurePage& Pressure() { return m_pressure; }
    CSkelmarPrecipitationPage& Precipitation() { return m_precipitation; }
    CAboutPage& About() { return m_about; }
    const CSkelmarTemperaturePage& Temperature() const { return m_temperature; }
    const CSkelmarWindPage& Wind() const { return m_wind; }
    const CSkelmarPressurePage& Pressure() const { return m_pressure; }
    const CSkelmarPrecipitationPage& Precipitation() const { return m_precipitation; }

    // The quantity page shown, or nullptr on the About page.
    CSkelmarBasePropertyPage* ActiveCalculatorPage() const;

  private:
    // Zeroes the shared calculator state before any page exists.
    struct FreshState {
        FreshState();
    } m_fresh;
    CSkelmarPropertySheet m_sheet;
    CSkelmarTemperaturePage m_temperature;
    CSkelmarWindPage m_wind;
    CSkelmarPressurePage m_pressure;
    CSkelmarPrecipitationPage m_precipitation;
    CAboutPage m_about;
};

// The page class with this name ("CSkelmarWindPage"), or nullptr: every page
// class can be created by name with its default constructor.
const pagekit::RuntimeClass* FindPageClass(std::string_view name);

}  // namespace skelmar
