// The widgets of one page, made from its template when the page is first
// shown: group boxes, push buttons, auto radio buttons in their groups, the
// display and tape list boxes, the About text. Clicks go to the page as the
// toolkit's click on the control; the radio buttons and list boxes follow the
// page's own state.
#pragma once

#include <QObject>
#include <QRect>
#include <unordered_map>
#include <vector>

#include "pagekit/page.h"
#include "qtglue/dialog_units.h"
#include "res/templates.h"

class QAbstractButton;
class QButtonGroup;
class QStyle;
class QWidget;

namespace skelmar::qtglue {

class PageControls : public QObject, public pagekit::CheckView {
  public:
    // Builds the controls of `page` (which must be created) on `area`, the
    // page's tab, and shows them. The buttons are drawn in `style` (a child
    // of the caller's, outliving them); without one, and the lists always, in
    // the application's.
    PageControls(pagekit::Page& page, QWidget& area, const DialogUnits& units,
                 QStyle* style = nullptr);
    ~PageControls() override;
    PageControls(const PageControls&) = delete;
    PageControls& operator=(const PageControls&) = delete;

    // The widget of control `id`, or nullptr (group boxes and the About text
    // have no identifier).
    QWidget* Control(int id) const;
    // The focusable controls in template order, which is the tab order.
    const std::vector<QWidget*>& TabOrder() const { return m_tabOrder; }

    void CheckChanged(int id, bool checked) override;

    // Places every control by its template in `units` (again, after a change of
    // font, DPI or layout direction), and fits the button captions to their
    // new sizes.
    void LayOut(const DialogUnits& units);

  private:
    // The steps of building: one widget per control of the template, each
    // named, described and given its style as it is made; then the radio
    // groups' signals (once every button shows its page's state) and the
    // tab order.
    void MakeWidgets(const DialogUnits& units, QStyle* style);
    QWidget* MakePushButton(const skelmar::ControlTemplate& control);
    QWidget* MakeRadioButton(const skelmar::ControlTemplate& control, QButtonGroup& group);
    void Register(QWidget& widget, const skelmar::ControlTemplate& control, QStyle* style);
    void ConnectRadioGroups();
    // Makes each frame the parent of the controls it frames.
    void PutInFrames();
    // Where `control` goes in `units`, mirrored in a right-to-left layout.
    QRect Place(const DialogUnits& units, const skelmar::ControlTemplate& control) const;
    void SetTabOrder();

    void OnClicked(int id);
    void OnRadioChecked(int id);
    void OnRadioClicked(int id);
    void SetButtonChecked(QAbstractButton& button, bool checked);

    struct Placed {
        QWidget* widget;
        const skelmar::ControlTemplate* control;
    };

    pagekit::Page& m_page;
    QWidget& m_area;
    std::vector<Placed> m_placed;  // every widget made, with the template it was made from
    std::unordered_map<int, QWidget*> m_controls;
    std::vector<QButtonGroup*> m_radioGroups;  // a radio button's id in its group is its own
    std::vector<QWidget*> m_tabOrder;
    bool m_following = false;  // set while the widgets are being brought in step
    int m_checkedByPress = 0;  // the radio button whose checking ran its command just now
};

}  // namespace skelmar::qtglue
