// Memory with a subject screen open: Lumio's resident memory once the screen is painted
// and its clips preloaded, against a minimal Qt Widgets program (a QMainWindow with a
// QLabel) shown and painted, both offscreen.
// Budget: Lumio's median at most twice the reference's median plus the assets it holds.
#include "bench/support/probe_process.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 5;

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

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double mb(long long bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main() {
    std::vector<long long> minimalKb;
    std::vector<long long> lumioKb;
    Figures held;
    // Side by side, one run of each in turn, so that both see the same machine.
    for (int run = 0; run < kRuns; ++run) {
        const auto minimal = minimalFigures();
        const auto lumio = lumioFigures();
        if (!minimal || !lumio) {
            std::printf("BUDGET memory with a subject open: a probe did not report\n");
            return 1;
        }
        std::printf("run %d: minimal %lld kB, Lumio %lld kB\n", run + 1, minimal->rssKb,
                    lumio->rssKb);
        minimalKb.push_back(minimal->rssKb);
        lumioKb.push_back(lumio->rssKb);
        held = *lumio; // the same assets every run
    }
    const long long minimalBytes = median(minimalKb) * 1024;
    const long long lumioBytes = median(lumioKb) * 1024;
    const long long budget = 2 * minimalBytes + held.held;
    const bool ok = lumioBytes <= budget;
    std::printf("held assets: texts %.2f MB, clips %.2f MB, pictures %.2f MB\n", mb(held.texts),
                mb(held.clips), mb(held.pictures));
    std::printf("BUDGET memory with a subject open: minimal Qt %.1f MB, Lumio %.1f MB, held "
                "assets %.1f MB; budget 2 x minimal + held = %.1f MB: %s\n",
                mb(minimalBytes), mb(lumioBytes), mb(held.held), mb(budget),
                ok ? "ok" : "EXCEEDED");
    return ok ? 0 : 1;
}
