#pragma once

#include <QString>

namespace lumio {

// The display time of a notice that sets none of its own.
inline constexpr int kStandardNoticeMs = 4000;

struct Notice {
    QString text;
    int durationMs = kStandardNoticeMs;
    // Drawn in the emoji font ("❌❌❌"), else in the notice bar's own font.
    bool emoji = false;

    bool operator==(const Notice&) const = default;
};

// Short notices at the bottom of the window: one at a time, later ones wait.
// They belong to the window and outlive the screen that showed them.
class Notices {
public:
    virtual ~Notices() = default;
    virtual void show(const Notice& notice) = 0;
    // Removes the shown notice and every waiting one.
    virtual void clearAll() = 0;
    // Says `text` to screen readers at once, without showing it: what a sighted learner
    // sees happen anyway (a clip playing, another text shown).
    virtual void announce(const QString& text) = 0;
};

} // namespace lumio
