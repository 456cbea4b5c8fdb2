#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

typedef struct _XDisplay Display;
struct _XImage;

namespace lumio::watcher {

// The private display's screen, the size of the window Lumio opens with.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

long long monotonicNs();

// The strings as the null-terminated array that exec takes; valid while they are.
std::vector<char*> execArray(std::vector<std::string>& strings);

// Starts a program found on PATH, its error output discarded, with the write end of a pipe
// whose number `args` puts among the program's arguments (the first names the program), and
// reads the one line the program writes there once it takes clients: a display number, a
// bus address. Empty when it could not be started or wrote nothing; `pid` is then -1 or the
// started process, which the caller stops.
std::string
startReadingLine(const std::function<std::vector<std::string>(const std::string&)>& args,
                 pid_t& pid);

// What the screen showed from a moment on, until it was still.
struct Watch {
    bool ok = false;
    // From the moment on to the end of the first capture that showed the final picture: the
    // picture may have come up to one capture interval earlier, never later.
    double firstFinalMs = 0;
    // Pictures other than the first and the final one, leaving out those of an expected
    // animation (see watchUntilStill).
    int drawnFramesBeforeFinal = 0;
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
    // animation that is expected) are not counted as drawn frames before the final one, nor
    // later ones nearer to the animation's last picture than to the final one (the program
    // started its wait after `fromNs`).
    Watch watchUntilStill(long long fromNs, double stillMs, double settledMs = 0);
    // Whether a top-level window of the display is named `name` (its WM_NAME).
    bool hasWindowNamed(const std::string& name);
    // A left click at screen coordinates; the moment just before the press was sent.
    long long click(int x, int y);

private:
    // The screen's pixels now, hashed; `capturedNs` is when the server's reply was in.
    unsigned long long grab(long long& capturedNs);
    // The last grab's pixels, row after row (empty unless 32 bits a pixel).
    std::vector<std::uint32_t> pixels() const;

    pid_t server_ = -1;
    std::string name_;
    Display* display_ = nullptr;
    _XImage* image_ = nullptr;
    struct Shm;
    Shm* shm_ = nullptr;
};

} // namespace lumio::watcher
