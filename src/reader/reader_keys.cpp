#include "reader/reader_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace lumio {
namespace {

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// A screen reader's review keys are the keypad's: while one listens, the keypad arrows
// (Num Lock off) are left to the focused widget, which is how they reach the screen
// reader, instead of matching the screen's arrow keys as Qt would match them.
class KeypadPassage final : public QObject {
public:
    explicit KeypadPassage(QWidget* screen)
        : QObject(screen)
        , screen_(screen) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !QAccessible::isActive())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* target = qobject_cast<QWidget*>(watched);
        if ((key->modifiers() & Qt::KeypadModifier) && isArrow(key->key()) && target &&
            (target == screen_ || screen_->isAncestorOf(target)))
            event->accept();
        return false;
    }

private:
    QWidget* screen_;
};

} // namespace

void bindReaderKeys(QWidget* screen, std::function<bool()> acceptsInput, ReaderKeyActions actions) {
    const auto bind = [screen, acceptsInput](Qt::Key key, std::function<void()> action) {
        auto* shortcut = new QShortcut(QKeySequence(key), screen);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        shortcut->setAutoRepeat(true);
        QObject::connect(shortcut, &QShortcut::activated, screen, [acceptsInput, action] {
            if (acceptsInput() && action)
                action();
        });
    };
    new KeypadPassage(screen);
    bind(Qt::Key_Left, std::move(actions.left));
    bind(Qt::Key_Right, std::move(actions.right));
    bind(Qt::Key_Up, std::move(actions.up));
    bind(Qt::Key_Down, std::move(actions.down));
}

} // namespace lumio
