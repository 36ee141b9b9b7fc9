/*
 * An event filter owned by the widget it watches turns the two key presses into a context menu
 * event sent to that same widget, so its usual context menu handling runs.
 */
#include "qtglue/menu_keys.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace skelmar::qtglue {

namespace {

class MenuKeys : public QObject {
  public:
    explicit MenuKeys(QWidget& widget) : QObject(&widget), m_widget(widget) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_widget || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag only tells where a key sits, so it is dropped; other modifiers still
        // count, and Ctrl+Shift+F10 passes through.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool menuKey = key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
        if (!menuKey && !shiftF10) {
            return false;
        }
        const QPoint middle = m_widget.rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, middle, m_widget.mapToGlobal(middle));
        // Delivered before the call returns, so the event can live on the stack.
        QCoreApplication::sendEvent(&m_widget, &menu);
        // The key press stops here, whether or not the menu event was accepted.
        return true;
    }

  private:
    QWidget& m_widget;
};

}  // namespace

void OpenMenuByKeys(QWidget& widget) {
    // The widget, as parent, deletes the filter.
    new MenuKeys(widget);
}

}  // namespace skelmar::qtglue
