#pragma once

#include <QObject>
#include <functional>

namespace lumio {

struct Services;

// How long the "3, 2, 1..." dialog stands before the action runs.
inline constexpr int kLoadingMs = 1000;

// Shows the loading dialog over `screen` for one second, closes it, then runs `action`.
// Nothing happens when `screen` is not mounted, and neither the close nor the action
// runs when it has gone during the wait.
void executeWithLoading(Services& services, QObject* screen, std::function<void()> action);

} // namespace lumio
