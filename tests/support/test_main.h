#pragma once

#include <QObject>
#include <initializer_list>

// How every test executable runs its test classes, so that each runs alike:
//
//   <executable>                   every function of every class
//   <executable> FUNCTION...       only those functions ("name" or "name:data tag"), in
//                                  whichever class has them; a name no class has fails
//   <executable> -functions        the functions of every class, one a line
//
// QtTest's options (-v2, -o FILE,FORMAT, -maxwarnings N, ...) pass through to each class. A
// class with none of the named functions does not run at all (nor its initTestCase). The
// executable returns 0 when everything that ran passed, 1 otherwise.
//
//   int main(int argc, char** argv) {
//       QApplication app(argc, argv);
//       FirstTest first;
//       SecondTest second;
//       return lumio::test::runTests(argc, argv, {&first, &second});
//   }
//
// An executable of one class says LUMIO_TEST_MAIN(QApplication, TheTest) instead; one whose
// classes are made elsewhere calls exec for each and returns exitStatus of the sum.
namespace lumio::test {

// Runs `test` with the command line, narrowed to the named functions it has; the number of
// its failed functions (0 when it has none of them and does not run).
int exec(QObject& test, int argc, char** argv);

// What main returns after its runs, `failures` being the sum of what exec returned: 1 when
// a run failed or a named function was found in no class, 0 otherwise.
int exitStatus(int failures);

// Runs each test object with exec, in order, and returns exitStatus.
int runTests(int argc, char** argv, std::initializer_list<QObject*> tests);

} // namespace lumio::test

#define LUMIO_TEST_MAIN(Application, TestClass)                                                    \
    int main(int argc, char** argv) {                                                              \
        Application app(argc, argv);                                                               \
        TestClass test;                                                                            \
        return lumio::test::runTests(argc, argv, {&test});                                         \
    }
