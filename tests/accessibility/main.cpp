#include <QApplication>

int runNamesTest(int argc, char** argv);
int runKeyboardTest(int argc, char** argv);
int runAnnouncementTest(int argc, char** argv);

// One executable for the folder: names and tooltips, keys, then what is announced.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = runNamesTest(argc, argv);
    failed += runKeyboardTest(argc, argv);
    failed += runAnnouncementTest(argc, argv);
    return failed;
}
