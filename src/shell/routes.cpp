#include "shell/routes.h"

namespace lumio {

std::optional<Route> resolveRoute(const QString& name) {
    for (int n = 1; n <= kSubjectCount + 1; ++n) {
        if (name != QStringLiteral("/subject") + QString::number(n))
            continue;
        if (n == kSubjectCount + 1)
            return Route{Route::Kind::Test, 0, name};
        return Route{Route::Kind::Subject, n, name};
    }
    return std::nullopt;
}

} // namespace lumio
