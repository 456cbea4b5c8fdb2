#include "bench/watcher/watched_program.h"

#include "bench/watcher/screen_capture.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace lumio::watcher {

namespace {

// How long a stopped group's members get to end before they are killed, and to go then.
constexpr int kGroupGraceMs = 2000;
constexpr int kGroupKillMs = 3000;

} // namespace

WatchedProcess::WatchedProcess(const Program& program, const std::string& display) {
    // A browser's helpers outlive it by a moment; orphaned, they come to this process, which
    // reaps them in stop() and so sees them go at once (not when the system's init gets round
    // to them).
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::vector<std::string> args{program.path};
    args.insert(args.end(), program.args.begin(), program.args.end());
    std::vector<std::string> env{"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"};
    if (program.freshProfile) {
        std::string pattern = (fs::temp_directory_path() / "watcher-profile-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        profile_ = pattern;
        args.push_back("--user-data-dir=" + pattern);
        // Its crash handler keeps its settings below the configuration folder whatever the
        // profile: there too it gets the scratch folder, not the user's own.
        env.push_back("XDG_CONFIG_HOME=" + pattern);
    }
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            entry.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
            (!program.freshProfile || entry.rfind("XDG_CONFIG_HOME=", 0) != 0))
            env.push_back(entry);
    }
    std::vector<char*> envp = execArray(env);
    std::vector<char*> argv = execArray(args);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    spawnedNs_ = monotonicNs();
    if (posix_spawn(&pid_, program.path.c_str(), &actions, &attributes, argv.data(), envp.data()) !=
        0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
}

WatchedProcess::~WatchedProcess() {
    stop();
}

std::optional<double> WatchedProcess::exitedMs(double limitMs) {
    if (pid_ <= 0)
        return std::nullopt;
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid_, &status, WNOHANG);
        const double ms = double(monotonicNs() - spawnedNs_) / 1e6;
        if (ended == pid_) {
            // The leader is gone; stop() still ends what it left in its group.
            reaped_ = true;
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::optional(ms) : std::nullopt;
        }
        if (ended < 0 || ms > limitMs)
            return std::nullopt;
        usleep(500);
    }
}

void WatchedProcess::stop() {
    if (pid_ > 0) {
        // The group's id is the leader's pid; its members may outlive the leader a moment.
        const pid_t group = pid_;
        kill(-group, SIGTERM);
        if (!reaped_)
            waitpid(pid_, nullptr, 0);
        for (int ms = 0; kill(-group, 0) == 0 && ms < kGroupKillMs; ++ms) {
            while (waitpid(-group, nullptr, WNOHANG) > 0) {
            }
            if (ms == kGroupGraceMs)
                kill(-group, SIGKILL);
            usleep(1000);
        }
        pid_ = -1;
        // Helpers that left the group (a browser's crash handlers end when it has) and have
        // ended since: nothing else of this process's ends while the display server runs.
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    }
    std::error_code error;
    if (!profile_.empty())
        fs::remove_all(profile_, error);
    profile_.clear();
}

AppLayout::AppLayout(const fs::path& lumio, const fs::path& assets, const Texts& texts) {
    std::string pattern = (lumio.parent_path() / "watcher-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return;
    dir_ = pattern;
    std::error_code error;
    // A hard link where the file system allows it, else a copy: the binary finds its assets
    // beside its own real path.
    fs::create_hard_link(lumio, dir_ / "lumio", error);
    if (error && !fs::copy_file(lumio, dir_ / "lumio", error))
        return;
    const fs::path target = dir_ / "assets";
    for (auto it = fs::recursive_directory_iterator(assets, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path relative = fs::relative(it->path(), assets, error);
        if (it->is_directory())
            fs::create_directories(target / relative, error);
        else if (it->path().extension() != ".mp3")
            fs::copy_file(it->path(), target / relative, error);
        if (error)
            return;
    }
    for (const auto& [path, text] : texts) {
        std::ofstream out(target / path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out)
            return;
    }
    ok_ = true;
}

AppLayout::~AppLayout() {
    std::error_code error;
    if (!dir_.empty())
        fs::remove_all(dir_, error);
}

} // namespace lumio::watcher
