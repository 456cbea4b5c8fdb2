#include "suites.h"
#include "test_main.h"

#include <QApplication>
#include <vector>

using lumio::test::InputSet;

// One executable for the folder: every screen with hostile input, one after another.
// "--twenty-megabytes" (ahead of any QtTest option) feeds the screens the 20 MB text only.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<char*> args(argv, argv + argc);
    InputSet inputs = InputSet::Pathological;
    if (args.size() > 1 && qstrcmp(args[1], "--twenty-megabytes") == 0) {
        inputs = InputSet::TwentyMegabytes;
        args.erase(args.begin() + 1);
    }
    const int count = static_cast<int>(args.size());
    int failed = runSubjectRobustnessTests(count, args.data(), inputs);
    failed += runTestScreenRobustnessTests(count, args.data(), inputs);
    failed += runHomeRobustnessTests(count, args.data(), inputs);
    if (inputs == InputSet::Pathological) {
        failed += runQueryRobustnessTests(count, args.data());
        failed += runClipboardRobustnessTests(count, args.data());
    }
    return lumio::test::exitStatus(failed);
}
