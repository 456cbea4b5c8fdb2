// The reference: a minimal Qt Widgets program, shown and painted once, reports its
// resident memory ("rss_kb N") and ends.
#include "resident_memory.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace {

// Reports once the label's first paint has been handled.
class AfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf("rss_kb %lld\n", lumio::bench::residentKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* label = new QLabel(QStringLiteral("Lumio"));
    window.setCentralWidget(label);
    window.resize(1280, 800);
    AfterFirstPaint probe;
    label->installEventFilter(&probe);
    window.show();
    return app.exec();
}
