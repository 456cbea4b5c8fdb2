// The reference of the start-up and memory benches: a minimal Qt Widgets program (a
// QMainWindow with a QLabel) that reports when its first paint is done and its resident
// memory then ("rss_kb N").
#include "bench/support/paint_probe.h"
#include "bench/support/resident_memory.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* label = new QLabel(QStringLiteral("Lumio"));
    window.setCentralWidget(label);
    window.resize(1280, 800);
    lumio::bench::PaintProbe probe(
        [] { std::printf("rss_kb %lld\n", lumio::bench::residentKb()); });
    label->installEventFilter(&probe);
    window.show();
    return app.exec();
}
