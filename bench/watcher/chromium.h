#pragma once

#include "bench/watcher/watched_program.h"

#include <optional>
#include <string>

namespace lumio::watcher {

// The browser to measure: the program LUMIO_CHROMIUM names when it is set, else the first
// of "chromium" and "chromium-browser" found on PATH; nothing when there is none.
std::optional<std::string> findChromium();

// A page in a browser window of its own (app mode: no tabs, no tool bar) at the screen's
// top left, asked for at Lumio's window size, on a fresh profile, with the background
// services off (the machine may have no network at all). Asked for the whole screen's size,
// the browser makes its window one pixel smaller each way, so a 1280x800 page is 1279x799.
Program chromiumWindow(const std::string& chromium, const std::string& url, int width, int height);

// The same page drawn by the headless browser into `png`; the program exits once the file
// is written.
Program chromiumScreenshot(const std::string& chromium, const std::string& url, int width,
                           int height, const std::string& png);

} // namespace lumio::watcher
