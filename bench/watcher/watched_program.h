#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace lumio::watcher {

struct Program {
    std::string path;
    std::vector<std::string> args = {};
    // A browser: each start gets a new empty profile folder (--user-data-dir, and its
    // configuration folder), removed once the process group has gone.
    bool freshProfile = false;
};

// A program started on a display in a process group of its own, its output discarded;
// stopped at the latest when this goes, the whole group with it (a browser's helper
// processes too), by that group's id.
class WatchedProcess final {
public:
    WatchedProcess(const Program& program, const std::string& display);
    ~WatchedProcess();
    WatchedProcess(const WatchedProcess&) = delete;
    WatchedProcess& operator=(const WatchedProcess&) = delete;

    bool started() const { return pid_ > 0; }
    long long spawnedNs() const { return spawnedNs_; }
    void stop();
    // Waits until the program exits by itself (at most `limitMs`); the milliseconds from
    // exec to its exit with status 0, or nothing.
    std::optional<double> exitedMs(double limitMs);

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    std::filesystem::path profile_;
    long long spawnedNs_ = 0;
};

// Asset paths below the asset folder ("md/main.md") and the texts to put there.
using Texts = std::vector<std::pair<std::string, std::string>>;

// Lumio as it is installed: a copy of the binary beside a copy of the asset folder (the
// clips left out: no watched picture needs them), with `texts` written over it, in a
// scratch folder beside the binary that goes with this object.
class AppLayout final {
public:
    AppLayout(const std::filesystem::path& lumio, const std::filesystem::path& assets,
              const Texts& texts);
    ~AppLayout();
    AppLayout(const AppLayout&) = delete;
    AppLayout& operator=(const AppLayout&) = delete;

    bool ok() const { return ok_; }
    // The folder that holds the binary and the asset folder.
    const std::filesystem::path& root() const { return dir_; }
    std::string executable() const { return (dir_ / "lumio").string(); }

private:
    std::filesystem::path dir_;
    bool ok_ = false;
};

} // namespace lumio::watcher
