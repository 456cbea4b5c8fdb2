#pragma once

#include "test_main.h"

// Each test class of this folder, run one after another by main.cpp.
int runPresentationTests(int argc, char** argv);
int runStyleSheetTests(int argc, char** argv);
int runBuilderTests(int argc, char** argv);
int runImageTests(int argc, char** argv);
int runRobustnessTests(int argc, char** argv);
int runViewTests(int argc, char** argv);
int runLinkFocusTests(int argc, char** argv);
int runLinkAccessibleTests(int argc, char** argv);
int runPreparedDocumentTests(int argc, char** argv);
int runTableGridTests(int argc, char** argv);

#define LUMIO_TEST_SUITE(Class, runner)                                                            \
    int runner(int argc, char** argv) {                                                            \
        Class test;                                                                                \
        return lumio::test::exec(test, argc, argv);                                                \
    }
