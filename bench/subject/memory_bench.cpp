// Memory with a subject screen open: Lumio's resident memory once the screen is painted and
// its clips preloaded, less the assets it holds by design (texts, clips, the background),
// against a minimal Qt Widgets program (a QMainWindow with a QLabel) shown and painted,
// both offscreen, one process of each in turn.
#include "bench/support/comparison.h"
#include "bench/support/probe_process.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr int kRuns = 5;
// Goal, Lumio's median (without its held assets) over the minimal program's.
constexpr double kGoal = 1.5;

struct Figures {
    long long rssKb = 0;
    long long held = 0;
    long long texts = 0;
    long long clips = 0;
    long long pictures = 0;
};

// What a probe printed, from its "rss_kb" on; nothing when it failed.
std::optional<std::string> runProbe(const char* program) {
    const auto run = lumio::bench::runOffscreenProbe(program);
    if (!run)
        return std::nullopt;
    const std::size_t figures = run->output.find("rss_kb");
    if (figures == std::string::npos)
        return std::nullopt;
    return run->output.substr(figures);
}

std::optional<Figures> minimalFigures() {
    const auto text = runProbe(LUMIO_PROBE_MINIMAL);
    Figures f;
    if (!text || std::sscanf(text->c_str(), "rss_kb %lld", &f.rssKb) != 1)
        return std::nullopt;
    return f;
}

std::optional<Figures> lumioFigures() {
    const auto text = runProbe(LUMIO_PROBE_LUMIO);
    Figures f;
    if (!text || std::sscanf(text->c_str(),
                             "rss_kb %lld held_bytes %lld texts %lld clips %lld "
                             "pictures %lld",
                             &f.rssKb, &f.held, &f.texts, &f.clips, &f.pictures) != 5)
        return std::nullopt;
    return f;
}

double mb(long long bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    lumio::bench::compare({"memoryWithSubjectOpen", "minimal QMainWindow + QLabel", kGoal,
                           [] {
                               return lumio::bench::Sides{
                                   [] {
                                       const auto lumio = lumioFigures();
                                       if (!lumio)
                                           return -1.0;
                                       std::printf("Lumio: %.1f MB resident, held assets: "
                                                   "texts %.2f MB, clips %.2f MB, pictures "
                                                   "%.2f MB\n",
                                                   mb(lumio->rssKb * 1024), mb(lumio->texts),
                                                   mb(lumio->clips), mb(lumio->pictures));
                                       return mb(lumio->rssKb * 1024 - lumio->held);
                                   },
                                   [] {
                                       const auto minimal = minimalFigures();
                                       return minimal ? mb(minimal->rssKb * 1024) : -1.0;
                                   }};
                           },
                           kRuns, "MB"});
    return lumio::bench::runComparisons(argc, argv);
}
