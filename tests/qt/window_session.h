// A fresh program for the window's tests, and what a user does with its
// window: clicks on the controls of the shown page and on the tab bar, the
// display and the tape read back from their widgets.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "app/skelmar_app.h"
#include "qtglue/main_window.h"

class QListView;
class QTranslator;
class QWidget;

namespace skelmar::qtglue {
class GroupFrame;
}

namespace skelmar::test {

// The application object and its window, shown and, unless told otherwise,
// made the active window.
struct Session {
    enum Start { Active, ShownOnly };
    explicit Session(Start start = Active);
    CSkelmarApp app;
    qtglue::MainWindow window;
};

// The control `id` of the page shown now, or nullptr where it has none.
QWidget* Control(const qtglue::MainWindow& window, int id);
QListView* List(const qtglue::MainWindow& window, int id);

// The display's line (empty while it shows nothing) and the tape's lines,
// newest first, of the page shown now.
QString DisplayText(const qtglue::MainWindow& window);
QStringList TapeLines(const qtglue::MainWindow& window);

// Mouse clicks on the buttons `id` of the page shown now; a test failure
// where there is no such button.
void Click(const qtglue::MainWindow& window, int id);
void ClicksOn(const qtglue::MainWindow& window, const QList<int>& ids);
// Every tab shown once, so that every page has its widgets; the tab shown
// before is shown again.
void BuildEveryPage(qtglue::MainWindow& window);
// Where `widget` stands in `area`, its page's area (a control stands in its
// frame).
QRect InArea(const QWidget& widget, const QWidget& area);
// The group boxes of a page's area.
std::vector<qtglue::GroupFrame*> FramesOf(const QWidget& area);

// A mouse click on the tab `index` of the tab bar.
void ClickTab(const qtglue::MainWindow& window, int index);

// The window's language while it lives: the translation built into the
// program for `language` ("de", "pt_BR", ...) installed, or none for "en".
class Language {
  public:
    explicit Language(const QString& language);
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    bool Loaded() const { return m_translator != nullptr || m_english; }

  private:
    QTranslator* m_translator = nullptr;
    QTranslator* m_qtTranslator = nullptr;  // Qt's own
    bool m_english = false;
};

// The templates' UTF-8 names and captions as Qt text.
QString FromView(std::string_view text);

}  // namespace skelmar::test
