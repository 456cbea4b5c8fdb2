#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

typedef struct _XDisplay Display;
struct _XImage;

namespace lumio::watcher {

long long monotonicNs();

// The strings as the null-terminated array that exec takes; valid while they are.
std::vector<char*> execArray(std::vector<std::string>& strings);

// What the screen showed from a moment on, until it was still.
struct Watch {
    bool ok = false;
    double firstFinalMs = 0;        // from the moment on to the first frame equal to the last
    int drawnFramesBeforeFinal = 0; // pictures other than the first and the final one
};

// A private Xvfb display (the server picks a free one) and its screen's pixels through
// shared memory. The server is stopped, by its pid, when the capture goes.
class Capture final {
public:
    Capture() = default;
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    bool open();
    const std::string& displayName() const { return name_; }
    // Grabs the screen every few milliseconds until it has not changed for `stillMs` (at
    // most 20 s), timing frames from `fromNs`. Frames earlier than `settledMs` after it (an
    // animation that is expected) are not counted as drawn frames before the final one.
    Watch watchUntilStill(long long fromNs, double stillMs, double settledMs = 0);
    // A left click at screen coordinates; when the press reached the server.
    long long click(int x, int y);

private:
    unsigned long long grab();

    pid_t server_ = -1;
    std::string name_;
    Display* display_ = nullptr;
    _XImage* image_ = nullptr;
    struct Shm;
    Shm* shm_ = nullptr;
};

} // namespace lumio::watcher
