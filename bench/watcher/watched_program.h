#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace lumio::watcher {

struct Program {
    std::string path;
};

// A program started on a display, its output discarded; stopped (by its pid) at the latest
// when this goes.
class WatchedProcess final {
public:
    WatchedProcess(const Program& program, const std::string& display);
    ~WatchedProcess();
    WatchedProcess(const WatchedProcess&) = delete;
    WatchedProcess& operator=(const WatchedProcess&) = delete;

    bool started() const { return pid_ > 0; }
    long long spawnedNs() const { return spawnedNs_; }
    void stop();

private:
    pid_t pid_ = -1;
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
    std::string executable() const { return (dir_ / "lumio").string(); }

private:
    std::filesystem::path dir_;
    bool ok_ = false;
};

} // namespace lumio::watcher
