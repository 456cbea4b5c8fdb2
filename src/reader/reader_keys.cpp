#include "reader/reader_keys.h"

#include <QShortcut>
#include <QWidget>

namespace lumio {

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
    bind(Qt::Key_Left, std::move(actions.left));
    bind(Qt::Key_Right, std::move(actions.right));
    bind(Qt::Key_Up, std::move(actions.up));
    bind(Qt::Key_Down, std::move(actions.down));
}

} // namespace lumio
