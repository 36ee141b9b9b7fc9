#include "qtglue/radio_keys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QList>
#include <QObject>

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
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        const QList<QAbstractButton*> row = m_group.buttons();
        const qsizetype at = row.indexOf(button);
        if (button == nullptr || at < 0 || row.size() < 2) {
            return false;
        }
        const bool mirrored = button->isRightToLeft();
        int step = 0;
        switch (key->key()) {
            case Qt::Key_Down:
                step = 1;
                break;
            case Qt::Key_Up:
                step = -1;
                break;
            case Qt::Key_Right:
                step = mirrored ? -1 : 1;
                break;
            case Qt::Key_Left:
                step = mirrored ? 1 : -1;
                break;
            default:
                return false;
        }
        // The next enabled button, round at the row's ends.
        for (qsizetype i = 1; i < row.size(); ++i) {
            QAbstractButton* next = row[(at + step * i + row.size() * i) % row.size()];
            if (next->isEnabled()) {
                next->setFocus(Qt::TabFocusReason);
                next->click();
                return true;
            }
        }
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
