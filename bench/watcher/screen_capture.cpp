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
#include <functional>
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

constexpr int kGrabPauseUs = 2000;
constexpr double kLongestWatchMs = 20000;
constexpr double kKeptBeforeSettledMs = 40;
constexpr size_t kMostKeptPixels = 64; // frames, 4 MB each

// One new picture: when its capture was in, its hash and, from shortly before the expected
// animation's end on, its pixels.
struct Frame {
    double ms;
    unsigned long long hash;
    std::vector<std::uint32_t> pixels;
};

size_t pixelsApart(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    size_t apart = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        apart += a[i] != b[i];
    return apart;
}

// With WATCHER_DUMP set to a folder, the pictures a watch kept go there once it is over (a
// copy in memory costs far less than writing it, so the grabs keep their pace), as PPM files
// named by the watch and their time: what a developer looks at when a verdict surprises.
void dumpFrames(const std::vector<Frame>& frames, int watch) {
    const char* folder = std::getenv("WATCHER_DUMP");
    if (!folder)
        return;
    for (const Frame& frame : frames) {
        if (frame.pixels.size() != size_t(kScreenWidth) * kScreenHeight)
            continue;
        const std::string path = std::string(folder) + "/watch-" + std::to_string(watch) +
                                 "-frame-" + std::to_string(int(frame.ms)) + ".ppm";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            continue;
        std::fprintf(file, "P6 %d %d 255\n", kScreenWidth, kScreenHeight);
        std::vector<unsigned char> rgb(frame.pixels.size() * 3);
        for (size_t i = 0; i < frame.pixels.size(); ++i) {
            rgb[i * 3] = static_cast<unsigned char>(frame.pixels[i] >> 16);
            rgb[i * 3 + 1] = static_cast<unsigned char>(frame.pixels[i] >> 8);
            rgb[i * 3 + 2] = static_cast<unsigned char>(frame.pixels[i]);
        }
        std::fwrite(rgb.data(), 1, rgb.size(), file);
        std::fclose(file);
    }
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

std::string
startReadingLine(const std::function<std::vector<std::string>(const std::string&)>& args,
                 pid_t& pid) {
    pid = -1;
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    std::vector<std::string> strings = args(std::to_string(fds[1]));
    std::vector<char*> argv = execArray(strings);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string line;
    char c = 0;
    while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(fds[0]);
    return line;
}

bool Capture::open() {
    const std::string screen =
        std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    // The server writes its display number once it accepts clients.
    const std::string number = startReadingLine(
        [&screen](const std::string& fd) {
            return std::vector<std::string>{"Xvfb", "-displayfd", fd,    "-screen", "0",
                                            screen, "-nolisten",  "tcp", "-br",     "-noreset"};
        },
        server_);
    if (number.empty())
        return false;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    if (!display_ || !XShmQueryExtension(display_))
        return false;
    const int s = DefaultScreen(display_);
    shm_ = new Shm;
    image_ = XShmCreateImage(display_, DefaultVisual(display_, s), DefaultDepth(display_, s),
                             ZPixmap, nullptr, &shm_->info, kScreenWidth, kScreenHeight);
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

unsigned long long Capture::grab(long long& capturedNs) {
    XShmGetImage(display_, DefaultRootWindow(display_), image_, 0, 0, AllPlanes);
    // The reply is in: the picture was on the screen by now, whatever the hashing costs.
    capturedNs = monotonicNs();
    const auto* words = reinterpret_cast<const std::uint64_t*>(image_->data);
    const size_t count = size_t(image_->bytes_per_line) * image_->height / 8;
    std::uint64_t hash = 1469598103934665603ULL;
    for (size_t i = 0; i < count; ++i)
        hash = (hash ^ words[i]) * 1099511628211ULL;
    return hash;
}

std::vector<std::uint32_t> Capture::pixels() const {
    std::vector<std::uint32_t> out;
    if (image_->bits_per_pixel != 32)
        return out;
    out.reserve(size_t(kScreenWidth) * kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            image_->data + size_t(y) * image_->bytes_per_line);
        out.insert(out.end(), row, row + kScreenWidth);
    }
    return out;
}

Watch Capture::watchUntilStill(long long fromNs, double stillMs, double settledMs) {
    static int watches = 0;
    const int watchNumber = ++watches;
    const auto msOf = [fromNs](long long ns) { return double(ns - fromNs) / 1e6; };
    std::vector<Frame> frames;
    size_t keptPixels = 0;
    const auto add = [&](double ms, unsigned long long hash) {
        // The pixels of frames shortly before the expected animation's end are kept as well:
        // the last of its pictures is what a later frame is told apart from. A frame kept
        // without them counts as drawn.
        const bool keep = ms >= settledMs - kKeptBeforeSettledMs && keptPixels < kMostKeptPixels;
        keptPixels += keep;
        frames.push_back({ms, hash, keep ? pixels() : std::vector<std::uint32_t>{}});
    };
    long long captured = 0;
    unsigned long long hash = grab(captured);
    add(msOf(captured), hash);
    Watch watch;
    for (;;) {
        usleep(kGrabPauseUs);
        hash = grab(captured);
        const double now = msOf(captured);
        if (hash != frames.back().hash)
            add(now, hash);
        else if (frames.size() > 1 && now - frames.back().ms >= stillMs)
            break;
        if (now > kLongestWatchMs) {
            dumpFrames(frames, watchNumber);
            return watch;
        }
    }
    dumpFrames(frames, watchNumber);
    const Frame& final = frames.back();
    size_t first = 1;
    while (frames[first].hash != final.hash)
        ++first;
    watch.ok = true;
    watch.firstFinalMs = frames[first].ms;
    // The picture the expected animation left last: the last frame before its end, or, when
    // the program was slower than the wait it started, any later frame nearer to that picture
    // than to the final one (the animation still running).
    const Frame* animation = nullptr;
    for (size_t i = 0; i < first; ++i) {
        if (frames[i].ms < settledMs)
            animation = &frames[i];
    }
    for (size_t i = 1; i < first; ++i) {
        const Frame& frame = frames[i];
        if (frame.ms < settledMs)
            continue;
        const bool stillAnimating =
            animation && !animation->pixels.empty() && !frame.pixels.empty() &&
            pixelsApart(frame.pixels, animation->pixels) < pixelsApart(frame.pixels, final.pixels);
        if (stillAnimating)
            animation = &frame;
        else
            ++watch.drawnFramesBeforeFinal;
    }
    return watch;
}

bool Capture::hasWindowNamed(const std::string& name) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        // Read as bytes, whatever its encoding property says (a browser sets UTF-8).
        XTextProperty property{};
        if (XGetWMName(display_, children[i], &property) && property.value) {
            found =
                name == std::string(reinterpret_cast<const char*>(property.value), property.nitems);
            XFree(property.value);
        }
    }
    if (children)
        XFree(children);
    return found;
}

long long Capture::click(int x, int y) {
    // Through XTest, as a real pointer. Timed before the press is sent: nothing the program
    // does in answer can come earlier, so every time measured from here is an upper bound.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XSync(display_, False);
    const long long pressed = monotonicNs();
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
    return pressed;
}

} // namespace lumio::watcher
