#pragma once

#include <QWidget>

class QLabel;
class QStackedWidget;

namespace lumio {

class HomeToolbar;
class MainAppState;
class MarkdownView;
class ProgressRing;
class LibraryResultPanel;
struct Services;

// The home screen: the background image under everything, the toolbar, the home text
// 50 px below the top, and the floating result panel of the library search. It draws
// its state and hands every press to it.
class MainApp final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainApp)

public:
    static constexpr int kTextTop = 50;
    static QString errorText() { return QStringLiteral("Error loading file"); }

    explicit MainApp(Services& services, QWidget* parent = nullptr);

    MainAppState* state() const { return state_; }
    // Opens the library search dialog, as the magnifier does.
    void openSearch();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void placeParts();
    void ensurePanel();

    Services& services_;
    MainAppState* state_ = nullptr;
    HomeToolbar* toolbar_ = nullptr;
    QStackedWidget* textArea_ = nullptr;
    ProgressRing* waiting_ = nullptr;
    QLabel* error_ = nullptr;
    MarkdownView* text_ = nullptr;
    LibraryResultPanel* panel_ = nullptr;
};

} // namespace lumio
