#include "bench/watcher/screen_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace lumio::watcher {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kGrabPauseUs = 2000;
constexpr double kLongestWatchMs = 20000;

// With WATCHER_DUMP set to a folder, each new picture goes there as a PPM file named by
// its time: what a developer looks at when a verdict surprises.
void dumpFrame(XImage* image, double ms) {
    const char* folder = std::getenv("WATCHER_DUMP");
    if (!folder)
        return;
    const std::string path = std::string(folder) + "/frame-" + std::to_string(int(ms)) + ".ppm";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return;
    std::fprintf(file, "P6 %d %d 255\n", image->width, image->height);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                          static_cast<unsigned char>(p >> 8),
                                          static_cast<unsigned char>(p)};
            std::fwrite(rgb, 1, 3, file);
        }
    }
    std::fclose(file);
}

} // namespace

struct Capture::Shm {
    XShmSegmentInfo info{};
};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::vector<char*> execArray(std::vector<std::string>& strings) {
    std::vector<char*> array;
    for (std::string& s : strings)
        array.push_back(s.data());
    array.push_back(nullptr);
    return array;
}

Capture::~Capture() {
    if (image_) {
        XShmDetach(display_, &shm_->info);
        XDestroyImage(image_);
        shmdt(shm_->info.shmaddr);
    }
    delete shm_;
    if (display_)
        XCloseDisplay(display_);
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

bool Capture::open() {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    std::vector<std::string> args{"Xvfb", "-displayfd", fd,    "-screen", "0",
                                  screen, "-nolisten",  "tcp", "-br",     "-noreset"};
    std::vector<char*> argv = execArray(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        server_ = -1;
        close(fds[0]);
        return false;
    }
    // The server writes its display number once it accepts clients.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        return false;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    if (!display_ || !XShmQueryExtension(display_))
        return false;
    const int s = DefaultScreen(display_);
    shm_ = new Shm;
    image_ = XShmCreateImage(display_, DefaultVisual(display_, s), DefaultDepth(display_, s),
                             ZPixmap, nullptr, &shm_->info, kWidth, kHeight);
    if (!image_)
        return false;
    shm_->info.shmid =
        shmget(IPC_PRIVATE, size_t(image_->bytes_per_line) * image_->height, IPC_CREAT | 0600);
    shm_->info.shmaddr = image_->data = static_cast<char*>(shmat(shm_->info.shmid, nullptr, 0));
    shm_->info.readOnly = False;
    const bool attached = XShmAttach(display_, &shm_->info);
    XSync(display_, False);
    // Marked for removal now: it goes with the last process that has it attached.
    shmctl(shm_->info.shmid, IPC_RMID, nullptr);
    return attached;
}

unsigned long long Capture::grab() {
    XShmGetImage(display_, DefaultRootWindow(display_), image_, 0, 0, AllPlanes);
    const auto* words = reinterpret_cast<const std::uint64_t*>(image_->data);
    const size_t count = size_t(image_->bytes_per_line) * image_->height / 8;
    std::uint64_t hash = 1469598103934665603ULL;
    for (size_t i = 0; i < count; ++i)
        hash = (hash ^ words[i]) * 1099511628211ULL;
    return hash;
}

Watch Capture::watchUntilStill(long long fromNs, double stillMs, double settledMs) {
    struct Frame {
        double ms;
        unsigned long long hash;
    };
    std::vector<Frame> frames;
    const auto since = [fromNs] { return double(monotonicNs() - fromNs) / 1e6; };
    frames.push_back({since(), grab()});
    Watch watch;
    for (;;) {
        usleep(kGrabPauseUs);
        const unsigned long long hash = grab();
        const double now = since();
        if (hash != frames.back().hash) {
            frames.push_back({now, hash});
            dumpFrame(image_, now);
        } else if (frames.size() > 1 && now - frames.back().ms >= stillMs)
            break;
        if (now > kLongestWatchMs)
            return watch;
    }
    const unsigned long long final = frames.back().hash;

    size_t first = 1;
    while (frames[first].hash != final)
        ++first;
    watch.ok = true;
    watch.firstFinalMs = frames[first].ms;
    for (size_t i = 1; i < first; ++i)
        watch.drawnFramesBeforeFinal += frames[i].ms >= settledMs;
    return watch;
}

long long Capture::click(int x, int y) {
    // Through XTest, as a real pointer: the press is in the server's queue once XSync returns.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
    const long long pressed = monotonicNs();
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
    return pressed;
}

} // namespace lumio::watcher
