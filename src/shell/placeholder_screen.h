#pragma once

#include <QWidget>

namespace lumio {

struct Route;
struct Services;

// A plain stand-in for a route's screen: the route's two texts from the repository side
// by side as source text, and a back button that closes it.
class PlaceholderScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaceholderScreen)

public:
    PlaceholderScreen(const Route& route, Services& services, QWidget* parent = nullptr);

    // The two content paths a route shows: subject N's left and right text, or the
    // first test and its answers for the test route.
    static std::pair<QString, QString> contentPaths(const Route& route);
};

} // namespace lumio
