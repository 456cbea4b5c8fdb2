#include "bench/watcher/chromium.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumio::watcher {

namespace {

std::optional<std::string> onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const fs::path candidate = fs::path(folder.empty() ? "." : folder) / name;
        if (access(candidate.c_str(), X_OK) == 0 && !fs::is_directory(candidate))
            return candidate.string();
    }
    return std::nullopt;
}

// What every run passes. The browser refuses to start as root without --no-sandbox, so it
// is passed then only (with --test-type, which keeps the bar warning about it out of the
// picture); a user's run keeps the sandbox.
std::vector<std::string> commonFlags(int width, int height) {
    std::vector<std::string> flags{"--disable-gpu",
                                   "--disable-quic",
                                   "--no-first-run",
                                   "--no-default-browser-check",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--window-size=" + std::to_string(width) + "," +
                                       std::to_string(height)};
    if (geteuid() == 0) {
        flags.emplace_back("--no-sandbox");
        flags.emplace_back("--test-type");
    }
    return flags;
}

} // namespace

std::optional<std::string> findChromium() {
    if (const char* setting = std::getenv("LUMIO_CHROMIUM"); setting && *setting)
        return std::string(setting);
    for (const char* name : {"chromium", "chromium-browser"}) {
        if (auto found = onPath(name))
            return found;
    }
    return std::nullopt;
}

Program chromiumWindow(const std::string& chromium, const std::string& url, int width, int height) {
    Program program{chromium, commonFlags(width, height), true};
    program.args.emplace_back("--window-position=0,0");
    program.args.push_back("--app=" + url);
    return program;
}

Program chromiumScreenshot(const std::string& chromium, const std::string& url, int width,
                           int height, const std::string& png) {
    Program program{chromium, commonFlags(width, height), true};
    program.args.emplace_back("--headless");
    program.args.push_back("--screenshot=" + png);
    program.args.push_back(url);
    return program;
}

} // namespace lumio::watcher
