// A comparison whose two sides always measure the given values, so that a run's verdict and
// exit status can be seen for chosen ratios: verdict_probe LUMIO REFERENCE GOAL [not-judged]
// [BENCHMARK FLAGS...].
#include "bench/support/comparison.h"

#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4)
        return 2;
    const double ours = std::atof(argv[1]);
    const double theirs = std::atof(argv[2]);
    lumio::bench::Comparison probe{
        "probe", "a fixed reference", std::atof(argv[3]),
        [ours, theirs] {
            return lumio::bench::Sides{[ours] { return ours; }, [theirs] { return theirs; }};
        },
        3};
    int first = 4;
    if (argc > 4 && std::string(argv[4]) == "not-judged") {
        probe.judged = false;
        ++first;
    }
    lumio::bench::compare(std::move(probe));
    std::vector<char*> rest{argv[0]};
    for (int i = first; i < argc; ++i)
        rest.push_back(argv[i]);
    int count = static_cast<int>(rest.size());
    return lumio::bench::runComparisons(count, rest.data());
}
