// The reference: a minimal Qt Widgets program, from exec to its first paint.
#include "paint_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* label = new QLabel(QStringLiteral("Lumio"));
    window.setCentralWidget(label);
    window.resize(1280, 800);
    lumio::bench::PaintProbe probe;
    label->installEventFilter(&probe);
    window.show();
    return app.exec();
}
