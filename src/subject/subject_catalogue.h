#pragma once

#include <QString>
#include <vector>

namespace lumio {

// One subject: its number, screen name, route and its two texts.
struct SubjectEntry {
    int number = 0;
    QString name;      // "Subject7"
    QString route;     // "/subject7"
    QString leftPath;  // "assets/md/Sub7_L.md"
    QString rightPath; // "assets/md/Sub7_R.md"

    bool operator==(const SubjectEntry&) const = default;
};

// The nineteen subjects in order.
class SubjectCatalogue final {
public:
    static const std::vector<SubjectEntry>& entries();
    // The entry of subject `number` (1–19), or nullptr.
    static const SubjectEntry* find(int number);
};

} // namespace lumio
