#include "bench/watcher/watched_program.h"

#include "bench/watcher/screen_capture.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace lumio::watcher {

WatchedProcess::WatchedProcess(const Program& program, const std::string& display) {
    std::vector<std::string> env{"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            entry.rfind("WAYLAND_DISPLAY=", 0) != 0)
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string path = program.path;
    char* argv[] = {path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    spawnedNs_ = monotonicNs();
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp.data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

WatchedProcess::~WatchedProcess() {
    stop();
}

void WatchedProcess::stop() {
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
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
