#include "shell/navigator.h"

#include "platform/debug_log.h"

#include <algorithm>

namespace lumio {

Navigator::Navigator(DebugLog& log, QObject* parent)
    : QObject(parent)
    , log_(log) {}

void Navigator::setRoot(QObject* home) {
    stack_.clear();
    stack_.emplace_back(home);
}

bool Navigator::pushRoute(const QString& name) {
    const auto route = resolveRoute(name);
    if (!route) {
        log_.write(QStringLiteral("Could not find a route named \"") + name + QLatin1Char('"'));
        return false;
    }
    QObject* entry = routeBuilder_ ? routeBuilder_(*route) : new QObject(this);
    if (!entry)
        return false;
    stack_.emplace_back(entry);
    emit pushed(entry);
    return true;
}

void Navigator::prepareRoute(const QString& name) {
    const auto route = resolveRoute(name);
    if (route && routePreparer_)
        routePreparer_(*route);
}

QObject* Navigator::pushOverlay(Overlay kind) {
    QObject* entry = overlayBuilder_ ? overlayBuilder_(kind) : nullptr;
    if (!entry)
        entry = new QObject(this);
    stack_.emplace_back(entry);
    emit pushed(entry);
    return entry;
}

void Navigator::pushOverlay(QObject* overlay) {
    if (!overlay)
        return;
    stack_.emplace_back(overlay);
    emit pushed(overlay);
}

void Navigator::pop() {
    prune();
    if (stack_.size() <= 1)
        return;
    QObject* entry = stack_.back();
    stack_.pop_back();
    emit popped(entry);
    if (entry && entry->parent() == this)
        entry->deleteLater();
}

bool Navigator::isTopmost(const QObject* entry) const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (!it->isNull())
            return it->data() == entry;
    }
    return false;
}

bool Navigator::isMounted(const QObject* entry) const {
    return entry && std::any_of(stack_.begin(), stack_.end(),
                                [entry](const QPointer<QObject>& p) { return p.data() == entry; });
}

QObject* Navigator::top() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (!it->isNull())
            return it->data();
    }
    return nullptr;
}

int Navigator::depth() const {
    return static_cast<int>(std::count_if(stack_.begin(), stack_.end(),
                                          [](const QPointer<QObject>& p) { return !p.isNull(); }));
}

void Navigator::prune() {
    // An overlay that was destroyed by its owner leaves the stack with it.
    stack_.erase(std::remove_if(stack_.begin() + (stack_.empty() ? 0 : 1), stack_.end(),
                                [](const QPointer<QObject>& p) { return p.isNull(); }),
                 stack_.end());
}

} // namespace lumio
