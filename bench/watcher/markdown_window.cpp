// A second reference the pixel watcher starts beside Lumio at start-up: Qt's own way of
// showing Lumio's home text, a QMainWindow with a QTextBrowser given the same Markdown
// (QTextDocument's own parser and layout), its body at the home page's 26 px, with the same
// emoji font registered. Not a goal: the floor of what drawing this page with Qt's text
// engine on one thread costs, beside the minimal window's empty label.
//
//   watcher_markdown_window MARKDOWN EMOJI_FONT
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QMainWindow>
#include <QTextBrowser>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    // Without its emoji the page would draw less than Lumio's does: no reference then.
    if (QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[2])) < 0)
        return 1;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lumio"));
    auto* view = new QTextBrowser;
    QFont body = view->font();
    body.setPixelSize(26);
    view->document()->setDefaultFont(body);
    view->setMarkdown(QString::fromUtf8(file.readAll()));
    window.setCentralWidget(view);
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
