#pragma once

#include "pathological_texts.h"
#include "test_main.h"

#include <QTest>

// Each test class of this folder, run one after another by main.cpp. The screen suites
// take the set of inputs they are fed.
int runSubjectRobustnessTests(int argc, char** argv, lumio::test::InputSet inputs);
int runTestScreenRobustnessTests(int argc, char** argv, lumio::test::InputSet inputs);
int runHomeRobustnessTests(int argc, char** argv, lumio::test::InputSet inputs);
int runQueryRobustnessTests(int argc, char** argv);
int runClipboardRobustnessTests(int argc, char** argv);

#define LUMIO_TEST_SUITE(Class, runner)                                                            \
    int runner(int argc, char** argv) {                                                            \
        Class test;                                                                                \
        return lumio::test::exec(test, argc, argv);                                                \
    }

#define LUMIO_INPUT_SUITE(Class, runner)                                                           \
    int runner(int argc, char** argv, lumio::test::InputSet inputs) {                              \
        Class test(inputs);                                                                        \
        return lumio::test::exec(test, argc, argv);                                                \
    }
