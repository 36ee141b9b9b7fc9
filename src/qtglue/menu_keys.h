// The keyboard's ways to a control's context menu: Shift+F10 and the Menu
// key open it on the control with the focus, at its middle, as a right
// click opens it where the pointer is.
#pragma once

class QWidget;

namespace skelmar::qtglue {

// Lets Shift+F10 and the Menu key open `widget`'s context menu.
void OpenMenuByKeys(QWidget& widget);

}  // namespace skelmar::qtglue
