#include "test_main.h"

#include <QMetaMethod>
#include <QTest>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace lumio::test {
namespace {

// QtTest's options that take the next argument as their value.
bool takesValue(const std::string& option) {
    static const std::set<std::string> withValue{
        "-o",          "-maxwarnings", "-eventdelay",   "-keydelay",     "-mousedelay",
        "-seed",       "-repeat",      "-perfcounter",  "-minimumvalue", "-minimumtotal",
        "-iterations", "-median",      "-callgrindfreq"};
    return withValue.count(option) > 0;
}

struct CommandLine {
    std::vector<std::string> options; // the program name first, then QtTest's options
    std::vector<std::string> names;   // the functions asked for, data tags kept
};

CommandLine parse(int argc, char** argv) {
    CommandLine line;
    line.options.emplace_back(argc > 0 ? argv[0] : "test");
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.empty() || arg.front() != '-') {
            line.names.push_back(arg);
            continue;
        }
        line.options.push_back(arg);
        if (takesValue(arg) && i + 1 < argc)
            line.options.emplace_back(argv[++i]);
    }
    return line;
}

bool isTestFunction(const QMetaMethod& method) {
    static const std::set<std::string> fixtures{"initTestCase", "initTestCase_data",
                                                "cleanupTestCase", "init", "cleanup"};
    const std::string name = method.name().toStdString();
    return method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
           method.parameterCount() == 0 && fixtures.count(name) == 0 &&
           !(name.size() > 5 && name.compare(name.size() - 5, 5, "_data") == 0);
}

// QtTest's own -functions lists one class and ends the program; this lists every class.
void printFunctions(const QObject& test) {
    const QMetaObject* meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (isTestFunction(meta->method(i)))
            std::printf("%s()\n", meta->method(i).name().constData());
    }
}

// Whether `test` has the test function `name` (a data tag after ":" is QtTest's business).
bool hasFunction(const QObject& test, const std::string& name) {
    const std::string function = name.substr(0, name.find(':'));
    const QMetaObject* meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (isTestFunction(method) && method.name().toStdString() == function)
            return true;
    }
    return false;
}

std::set<std::string>& namesFound() {
    static std::set<std::string> found;
    return found;
}

std::vector<std::string>& namesAsked() {
    static std::vector<std::string> asked;
    return asked;
}

} // namespace

int exec(QObject& test, int argc, char** argv) {
    const CommandLine line = parse(argc, argv);
    namesAsked() = line.names;
    for (const std::string& option : line.options) {
        if (option == "-functions") {
            printFunctions(test);
            return 0;
        }
    }
    std::vector<std::string> args = line.options;
    for (const std::string& name : line.names) {
        if (hasFunction(test, name)) {
            args.push_back(name);
            namesFound().insert(name);
        }
    }
    if (!line.names.empty() && args.size() == line.options.size())
        return 0; // none of the named functions is this class's
    std::vector<char*> argvOut;
    for (std::string& arg : args)
        argvOut.push_back(arg.data());
    argvOut.push_back(nullptr);
    return QTest::qExec(&test, static_cast<int>(args.size()), argvOut.data());
}

int exitStatus(int failures) {
    bool unknown = false;
    for (const std::string& name : namesAsked()) {
        if (namesFound().count(name) == 0) {
            std::fprintf(stderr, "no test function named %s in this executable\n", name.c_str());
            unknown = true;
        }
    }
    return failures == 0 && !unknown ? 0 : 1;
}

int runTests(int argc, char** argv, std::initializer_list<QObject*> tests) {
    int failures = 0;
    for (QObject* test : tests)
        failures += exec(*test, argc, argv);
    return exitStatus(failures);
}

} // namespace lumio::test
