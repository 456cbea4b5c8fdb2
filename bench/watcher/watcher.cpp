// Watches programs from outside, as the learner's eyes would: it starts them on a private
// Xvfb display of its own (the server picks a free one), with a session bus of its own as a
// desktop session has one (dbus-daemon), takes the screen's pixels from the X server every
// few milliseconds (XShm) from exec until the picture has been still for 300 ms, and reports
// when the first frame equal to that final picture came. Lumio and a minimal Qt Widgets
// window are watched one after the other, round after round, and the medians are printed
// beside their goals.
//
//   watcher startup  MINIMAL LUMIO ASSETS [ROUNDS]  exec to the home page's final picture
//   watcher startup-beside ...                       the same, and beside, not judged, Qt's
//                    QTextBrowser showing the same home text (watcher_markdown_window, next
//                    to MINIMAL): the bench command runs it, not every test run
//   watcher home28k  MINIMAL LUMIO ASSETS [ROUNDS]  the same with a 28 KB lesson as home text
//   watcher subject  MINIMAL LUMIO ASSETS [ROUNDS]  a click on a subject link to the subject
//                    screen's final picture, less the one-second transition; shipped
//                    lessons and two 28 KB lessons
//   watcher chromium MINIMAL LUMIO ASSETS [ROUNDS]  Lumio with the 28 KB home text (as
//                    home28k) against Chromium showing the same lesson as HTML (the same
//                    cmark-gfm, a style sheet of the home page's sizes, colours and column,
//                    its background picture from the same asset folder, file:// only), after
//                    one uncounted round; MINIMAL is not run:
//                    - Chromium's window, watched like Lumio's (the same private display,
//                      an app-mode window asked for at Lumio's size at the top left): exec to
//                      the first frame equal to its final picture, which must be the page's.
//                      The verdict is Lumio's median over this one's, goal 1/6 (at least 6x
//                      faster), failing past 1/4.
//                    - headless Chromium: exec to the exit of `--headless --screenshot`, the
//                      page's PNG written; printed beside, not judged (no window, no screen).
//                    The browser is LUMIO_CHROMIUM, else chromium on PATH; none fails.
//
// WATCHER_ALSO=BUILD:BUILD (start-up and home28k) watches further Lumio executables in the
// same rounds, laid out like the judged one, and prints each beside, not judged: how one change
// is told from another on a machine whose own pace drifts by more than the change.
//
// Exit status 1 only when something could not be measured or a median is past its fail
// line (bench/support/verdict.h); a frame before the final one with the window already drawn (a
// double paint) is reported.
#include "bench/support/verdict.h"
#include "bench/watcher/chromium.h"
#include "bench/watcher/lesson_html.h"
#include "bench/watcher/screen_capture.h"
#include "bench/watcher/session_bus.h"
#include "bench/watcher/watched_program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace lumio::watcher;

namespace {

constexpr double kStillMs = 300;
constexpr double kTransitionMs = 1000;
constexpr double kStartupGoalRatio = 1.25;
constexpr double kSubjectGoalMs = 16;
constexpr size_t kLessonBytes = 28 * 1024;
// Lumio at least this many times faster than Chromium's window to the final picture.
constexpr double kChromiumGoalSpeedUp = 6;
constexpr double kScreenshotLimitMs = 20000;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A lesson of the asset folder repeated and cut at a paragraph end, to at most `bytes`.
std::string lessonOfSize(const fs::path& assets, const std::string& name, size_t bytes) {
    std::string one = readFile(assets / "md" / name);
    while (!one.empty() && (one.back() == '\n' || one.back() == ' '))
        one.pop_back();
    one += "\n\n";
    std::string text;
    while (text.size() < bytes)
        text += one;
    const size_t end = text.rfind("\n\n", bytes - 2);
    text.resize(end != std::string::npos ? end + 2 : bytes);
    return text;
}

// A home text that is all subject links: a click on the second line, 112 px down, opens one.
std::string linkHome() {
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "## [Open the seventh subject, open the seventh subject](subject7)\n\n";
    return text;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

struct Series {
    std::string name;
    std::vector<double> ms;
    int doublePaints = 0;
};

// Further Lumio builds watched in the same rounds, after the judged programs: on a machine
// whose pace drifts from minute to minute, two builds are compared only within one run.
std::vector<fs::path> alsoWatched() {
    std::vector<fs::path> builds;
    std::stringstream list(std::getenv("WATCHER_ALSO") ? std::getenv("WATCHER_ALSO") : "");
    for (std::string path; std::getline(list, path, ':');)
        if (!path.empty())
            builds.emplace_back(path);
    return builds;
}

void printSeries(const Series& s) {
    std::printf("  %-34s median %7.1f ms over %zu (", s.name.c_str(), median(s.ms), s.ms.size());
    for (double v : s.ms)
        std::printf(" %.0f", v);
    std::printf(" )%s\n", s.doublePaints ? " DOUBLE PAINT seen" : "");
}

// One program from exec to its still picture: the time of the first frame equal to it.
// With a `title`, the still picture must be in a window of that name (a browser's page
// that loaded, not its error page).
std::optional<double> watchFromExec(Capture& capture, const Program& program, Series& series,
                                    const char* title) {
    WatchedProcess process(program, capture.displayName());
    if (!process.started())
        return std::nullopt;
    const Watch watch = capture.watchUntilStill(process.spawnedNs(), kStillMs);
    const bool named = !title || capture.hasWindowNamed(title);
    process.stop();
    if (watch.ok && !named)
        std::printf("WATCH %s: no window named \"%s\"\n", series.name.c_str(), title);
    if (!watch.ok || !named)
        return std::nullopt;
    series.doublePaints += watch.drawnFramesBeforeFinal > 0;
    return watch.firstFinalMs;
}

std::optional<double> watchStart(Capture& capture, const Program& program, Series& series) {
    return watchFromExec(capture, program, series, nullptr);
}

std::optional<double> watchPage(Capture& capture, const Program& program, Series& series) {
    return watchFromExec(capture, program, series, kLessonPageTitle);
}

// From a click on the home text to the new page's still picture, less the transition.
std::optional<double> watchOpen(Capture& capture, const Program& program, Series& series) {
    WatchedProcess process(program, capture.displayName());
    if (!process.started())
        return std::nullopt;
    const Watch home = capture.watchUntilStill(process.spawnedNs(), kStillMs);
    if (!home.ok)
        return std::nullopt;
    const long long clicked = capture.click(150, 112);
    const Watch opened = capture.watchUntilStill(clicked, kStillMs, kTransitionMs);
    process.stop();
    if (!opened.ok)
        return std::nullopt;
    series.doublePaints += opened.drawnFramesBeforeFinal > 0;
    return opened.firstFinalMs - kTransitionMs;
}

// The file a headless screenshot run writes.
fs::path screenshotFile(const Program& program) {
    const std::string flag = "--screenshot=";
    for (const std::string& arg : program.args) {
        if (arg.rfind(flag, 0) == 0)
            return arg.substr(flag.size());
    }
    return {};
}

// A headless browser from exec until it has written its screenshot and exited.
std::optional<double> runScreenshot(Capture& capture, const Program& program, Series&) {
    const fs::path png = screenshotFile(program);
    std::error_code error;
    fs::remove(png, error);
    WatchedProcess process(program, capture.displayName());
    if (!process.started())
        return std::nullopt;
    const auto ms = process.exitedMs(kScreenshotLimitMs);
    process.stop();
    if (!ms || fs::file_size(png, error) == 0 || error)
        return std::nullopt;
    return ms;
}

using Watcher = std::optional<double> (*)(Capture&, const Program&, Series&);

// Watches the programs in turn (each with its own watcher), round after round, after
// `warmUps` rounds that are not counted; false when one could not be measured.
bool runRounds(Capture& capture, const std::vector<Watcher>& watchers,
               const std::vector<Program>& programs, std::vector<Series>& series, int rounds,
               int warmUps = 0) {
    for (int r = 0; r < warmUps + rounds; ++r) {
        for (size_t i = 0; i < programs.size(); ++i) {
            // Alternate which goes first, so that neither always meets the machine first.
            const size_t p = r % 2 ? programs.size() - 1 - i : i;
            Series warmUp{series[p].name, {}, 0};
            Series& into = r < warmUps ? warmUp : series[p];
            const auto ms = watchers[p](capture, programs[p], into);
            if (!ms) {
                std::printf("WATCH %s: no still picture\n", series[p].name.c_str());
                return false;
            }
            into.ms.push_back(*ms);
        }
    }
    return true;
}

// Prints one value's verdict against its goal; 1 when it fails the run.
int verdict(const char* what, double value, double goal, const char* unit) {
    const lumio::bench::Verdict v = lumio::bench::judge(value, goal);
    std::printf("VERDICT %s: %.2f%s, goal %.2f%s: %s (fails past %.2f%s)\n", what, value, unit,
                goal, unit, v.word(), v.failLine, unit);
    return v.fails() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(
            stderr,
            "usage: %s startup|startup-beside|home28k|subject|chromium MINIMAL LUMIO ASSETS "
            "[ROUNDS]\n",
            argv[0]);
        return 2;
    }
    const std::string scenario = argv[1];
    const fs::path minimal = argv[2];
    const fs::path lumio = argv[3];
    const fs::path assets = argv[4];
    const int rounds = argc > 5 ? std::max(1, std::atoi(argv[5])) : 5;

    Capture capture;
    if (!capture.open()) {
        std::printf("WATCH: no private X display\n");
        return 1;
    }
    SessionBus bus;
    if (!bus.open()) {
        std::printf("WATCH: no session bus of its own (dbus-daemon, scripts/setup)\n");
        return 1;
    }
    // Lumio reads the assets beside it: a copy laid out per case, fixture texts over them.
    AppLayout shipped(lumio, assets, {});
    std::vector<Program> programs{Program{minimal.string()}};
    std::vector<Series> series{{"minimal QMainWindow+QLabel", {}, 0}};
    Watcher watch = watchStart;
    std::optional<AppLayout> home28k;
    std::optional<AppLayout> subject28k;
    std::optional<AppLayout> subjectShipped;
    // Every program's first start reads its libraries and fonts from disk; what is compared
    // is the start a learner meets every other time.
    int warmUps = 1;
    Texts homeTexts;
    const bool startup = scenario == "startup" || scenario == "startup-beside";
    if (startup) {
        programs.push_back(Program{shipped.executable()});
        series.push_back({"Lumio, shipped home page", {}, 0});
        if (scenario == "startup-beside") {
            // Qt's own way of drawing the same page, built beside the minimal window.
            const fs::path qtPage = minimal.parent_path() / "watcher_markdown_window";
            if (!fs::exists(qtPage)) {
                std::printf("WATCH: no %s\n", qtPage.c_str());
                return 1;
            }
            programs.push_back(Program{qtPage.string(),
                                       {(shipped.root() / "assets/md/main.md").string(),
                                        (shipped.root() / "assets/fonts/Twemoji.ttf").string()}});
            series.push_back({"Qt QTextBrowser, same home text", {}, 0});
        }
    } else if (scenario == "home28k") {
        homeTexts = {{"md/main.md", lessonOfSize(assets, "Sub7_L.md", kLessonBytes)}};
        home28k.emplace(lumio, assets, homeTexts);
        programs.push_back(Program{home28k->executable()});
        series.push_back({"Lumio, 28 KB home text", {}, 0});
    } else if (scenario == "subject") {
        watch = watchOpen;
        subjectShipped.emplace(lumio, assets, Texts{{"md/main.md", linkHome()}});
        subject28k.emplace(
            lumio, assets,
            Texts{{"md/main.md", linkHome()},
                  {"md/Sub7_L.md", lessonOfSize(assets, "Sub7_L.md", kLessonBytes)},
                  {"md/Sub7_R.md", lessonOfSize(assets, "Sub7_R.md", kLessonBytes)}});
        series[0].name = "minimal window, next page";
        programs.push_back(Program{subjectShipped->executable()});
        series.push_back({"Lumio, shipped lessons", {}, 0});
        programs.push_back(Program{subject28k->executable()});
        series.push_back({"Lumio, two 28 KB lessons", {}, 0});
    } else if (scenario == "chromium") {
        const std::optional<std::string> chromium = findChromium();
        if (!chromium) {
            std::printf("WATCH: no Chromium (set LUMIO_CHROMIUM or put chromium on PATH)\n");
            return 1;
        }
        const std::string lesson = lessonOfSize(assets, "Sub7_L.md", kLessonBytes);
        home28k.emplace(lumio, assets, Texts{{"md/main.md", lesson}});
        // The page sits beside the asset folder, where the lesson's image paths point.
        const fs::path page = fs::absolute(home28k->root() / "lesson.html");
        std::ofstream(page, std::ios::binary) << lessonHtml(lesson);
        const std::string url = "file://" + page.string();
        const std::string png = fs::absolute(home28k->root() / "screenshot.png").string();
        programs = {Program{home28k->executable()},
                    chromiumWindow(*chromium, url, kScreenWidth, kScreenHeight),
                    chromiumScreenshot(*chromium, url, kScreenWidth, kScreenHeight, png)};
        series = {{"Lumio, 28 KB home text", {}, 0},
                  {"Chromium window, same lesson", {}, 0},
                  {"headless Chromium, --screenshot", {}, 0}};
    } else {
        std::fprintf(stderr, "unknown scenario %s\n", scenario.c_str());
        return 2;
    }
    const size_t judged = series.size();
    std::vector<std::unique_ptr<AppLayout>> also;
    if (startup || scenario == "home28k") {
        for (const fs::path& build : alsoWatched()) {
            also.push_back(std::make_unique<AppLayout>(build, assets, homeTexts));
            programs.push_back(Program{also.back()->executable()});
            series.push_back({build.string(), {}, 0});
        }
    }
    std::vector<const AppLayout*> layouts{&shipped, home28k ? &*home28k : nullptr,
                                          subject28k ? &*subject28k : nullptr,
                                          subjectShipped ? &*subjectShipped : nullptr};
    for (const auto& layout : also)
        layouts.push_back(layout.get());
    for (const AppLayout* layout : layouts) {
        if (layout && !layout->ok()) {
            std::printf("WATCH: could not lay out Lumio with its assets\n");
            return 1;
        }
    }
    std::vector<Watcher> watchers(programs.size(), watch);
    if (scenario == "chromium") {
        watchers[1] = watchPage;
        watchers[2] = runScreenshot;
    }
    if (!runRounds(capture, watchers, programs, series, rounds, warmUps))
        return 1;

    std::printf("WATCH %s, first frame equal to the final picture (interleaved):\n",
                scenario.c_str());
    for (const Series& s : series)
        printSeries(s);
    int status = 0;
    const double reference = median(series[0].ms);
    for (size_t i = judged; i < series.size(); ++i)
        std::printf("beside, not judged: %s %.2fx the minimal window\n", series[i].name.c_str(),
                    median(series[i].ms) / reference);
    if (startup) {
        if (scenario == "startup-beside")
            std::printf("beside, not judged: %s %.2fx the minimal window; Lumio %.2fx it\n",
                        series[2].name.c_str(), median(series[2].ms) / reference,
                        median(series[1].ms) / median(series[2].ms));
        status |= verdict("start-up exec to home page pixels, Lumio over minimal",
                          median(series[1].ms) / reference, kStartupGoalRatio, "x");
    } else if (scenario == "home28k") {
        std::printf("VERDICT 28 KB home text: %.1f ms, %.2fx the minimal window; %s\n",
                    median(series[1].ms), median(series[1].ms) / reference,
                    series[1].doublePaints ? "a frame before the final one (double paint)"
                                           : "first frame equal to the final one");
    } else if (scenario == "chromium") {
        const double lumioMs = median(series[0].ms);
        const double windowMs = median(series[1].ms);
        const double screenshotMs = median(series[2].ms);
        std::printf("beside: headless Chromium's screenshot %.1f ms, %.1fx Lumio's time\n",
                    screenshotMs, screenshotMs / lumioMs);
        char what[200];
        std::snprintf(what, sizeof what,
                      "28 KB lesson to its final picture, Lumio %.1f ms over Chromium's window "
                      "%.1f ms (medians of %zu, interleaved; %.1fx faster, goal at least %.0fx)",
                      lumioMs, windowMs, series[0].ms.size(), windowMs / lumioMs,
                      kChromiumGoalSpeedUp);
        status |= verdict(what, lumioMs / windowMs, 1 / kChromiumGoalSpeedUp, "x");
    } else {
        status |= verdict("subject complete after the transition, shipped lessons",
                          median(series[1].ms), kSubjectGoalMs, " ms");
        status |= verdict("subject complete after the transition, two 28 KB lessons",
                          median(series[2].ms), kSubjectGoalMs, " ms");
    }
    return status;
}
