/*
 * Moves focus and check through a button group when an arrow key is pressed. An ArrowKeys object
 * filters the key events of the group's buttons, picks the next enabled button and clicks it.
 * Other events pass on to the button.
 */
#include "qtglue/radio_keys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QList>
#include <QObject>

#include "res/layout.h"

namespace skelmar::qtglue {

namespace {

class ArrowKeys : public QObject {
  public:
    explicit ArrowKeys(QButtonGroup& group) : QObject(&group), m_group(group) {
        for (QAbstractButton* button : group.buttons()) {
            button->installEventFilter(this);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Some platforms mark arrow keys as keypad keys, so that modifier is let through; with
        // Shift, Ctrl or Alt the key is left to others.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        const QList<QAbstractButton*> row = m_group.buttons();
        const qsizetype at = row.indexOf(button);
        if (button == nullptr || at < 0 || row.size() < 2) {
            return false;
        }
        Arrow arrow{};
        switch (key->key()) {
            case Qt::Key_Down:
                arrow = Arrow::kDown;
                break;
            case Qt::Key_Up:
                arrow = Arrow::kUp;
                break;
            case Qt::Key_Right:
                arrow = Arrow::kRight;
                break;
            case Qt::Key_Left:
                arrow = Arrow::kLeft;
                break;
            default:
                return false;
        }
        const int step = RowStep(
            arrow, button->isRightToLeft() ? Direction::kRightToLeft : Direction::kLeftToRight);
        // The next enabled button, round at the row's ends.
        for (qsizetype i = 1; i < row.size(); ++i) {
            // Adding the row's size once per step keeps the index from going negative: from button
            // 0 of 3 with step -1, the first try is (0 - 1 + 3) % 3 = 2, the last button.
            QAbstractButton* next = row[(at + step * i + row.size() * i) % row.size()];
            if (next->isEnabled()) {
                next->setFocus(Qt::TabFocusReason);
                next->click();
                return true;
            }
        }
        // With no other button enabled the key is still consumed, so the button's own arrow
        // handling does not run.
        return true;
    }

  private:
    QButtonGroup& m_group;
};

}  // namespace

void MoveCheckWithArrows(QButtonGroup& group) {
    new ArrowKeys(group);
}

}  // namespace skelmar::qtglue
