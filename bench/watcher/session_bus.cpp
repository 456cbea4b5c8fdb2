#include "bench/watcher/session_bus.h"

#include "bench/watcher/screen_capture.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace lumio::watcher {

SessionBus::~SessionBus() {
    if (daemon_ > 0) {
        kill(daemon_, SIGTERM);
        waitpid(daemon_, nullptr, 0);
    }
}

bool SessionBus::open() {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    std::vector<std::string> args{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                  "--print-address=" + std::to_string(fds[1])};
    std::vector<char*> argv = execArray(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawnp(&daemon_, "dbus-daemon", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        daemon_ = -1;
        close(fds[0]);
        return false;
    }
    // The bus prints its address once it takes clients.
    std::string address;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        address += c;
    close(fds[0]);
    return !address.empty() && setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1) == 0;
}

} // namespace lumio::watcher
