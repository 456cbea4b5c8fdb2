#pragma once

#include "shell/routes.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace lumio {

class DebugLog;

enum class Overlay { Loading, SearchDialog };

// The window's stack: the home screen at the bottom, at most one screen above it, and the
// modal overlays (loading dialog, search dialogs) on top. Entries are the screens' state
// objects and the overlays' objects; the window draws what the stack holds. A state that
// is no longer on the stack is not mounted.
class Navigator final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Navigator)

public:
    // Builds the screen of a route and returns its state object.
    using RouteBuilder = std::function<QObject*(const Route&)>;
    // Starts making what the screen of a route will need, before the route is pushed.
    using RoutePreparer = std::function<void(const Route&)>;
    // Builds an overlay over the topmost screen and returns its object.
    using OverlayBuilder = std::function<QObject*(Overlay)>;

    explicit Navigator(DebugLog& log, QObject* parent = nullptr);

    void setRouteBuilder(RouteBuilder builder) { routeBuilder_ = std::move(builder); }
    void setOverlayBuilder(OverlayBuilder builder) { overlayBuilder_ = std::move(builder); }
    void setRoutePreparer(RoutePreparer preparer) { routePreparer_ = std::move(preparer); }

    // The home screen's state; never popped.
    void setRoot(QObject* home);
    // Opens the screen of a route name. False, with a debug line, when no route matches.
    bool pushRoute(const QString& name);
    // A route that is about to be pushed (after a transition, say): its screen may start
    // getting ready now. Nothing happens for a name that matches no route.
    void prepareRoute(const QString& name);
    // Pushes an overlay built by the overlay builder (a plain object when there is none).
    QObject* pushOverlay(Overlay kind);
    // Pushes an overlay that its caller built (a screen's own search dialog, say).
    void pushOverlay(QObject* overlay);
    // Closes the topmost entry (never the root). An entry whose parent is this navigator
    // is deleted; others belong to whoever built them, who hears `popped`.
    void pop();

    bool isTopmost(const QObject* entry) const;
    bool isMounted(const QObject* entry) const;
    QObject* top() const;
    int depth() const;

signals:
    void pushed(QObject* entry);
    void popped(QObject* entry);

private:
    void prune();

    DebugLog& log_;
    RouteBuilder routeBuilder_;
    OverlayBuilder overlayBuilder_;
    RoutePreparer routePreparer_;
    std::vector<QPointer<QObject>> stack_;
};

} // namespace lumio
