#pragma once

#include <QString>
#include <optional>

namespace lumio {

// What a route name opens: subject screen 1–19, or the test screen.
struct Route {
    enum class Kind { Subject, Test };
    Kind kind = Kind::Subject;
    int subject = 0; // 1–19 for a subject screen, 0 for the test screen
    QString name;

    bool operator==(const Route&) const = default;
};

inline constexpr int kSubjectCount = 19;

// Exact, case-sensitive: "/subject1" … "/subject19" and "/subject20" (the tests).
std::optional<Route> resolveRoute(const QString& name);

} // namespace lumio
