// The reference the pixel watcher starts beside Lumio: a minimal Qt Widgets program, a
// QMainWindow with a QLabel of Lumio's window size, shown until it is closed. A press on
// the label shows another page a second later, as Lumio opens a subject after its "3, 2,
// 1..." transition: the floor of what a new page after such a wait can cost.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace {

class Page final : public QLabel {
public:
    Page()
        : QLabel(QStringLiteral("Lumio")) {}

protected:
    void mousePressEvent(QMouseEvent*) override {
        QTimer::singleShot(1000, this, [this] {
            setText(QStringLiteral("Subject"));
            setStyleSheet(QStringLiteral("background: #F0DCA0;"));
        });
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lumio"));
    window.setCentralWidget(new Page);
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
