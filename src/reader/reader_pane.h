#pragma once

#include "reader/step_scroller.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace lumio {

class AssetReader;
class Clipboard;
class MarkdownView;
class PreparedDocument;
class Scheduler;
struct StyleSheet;

// One text pane of a reader screen: a Markdown view whose text begins one window height
// below its top (the inset follows the window), 2 px from the sides, and whose arrow key
// moves it 16 px further down with the ease-out curve.
class ReaderPane final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReaderPane)

public:
    static constexpr int kSideInset = 2;
    static constexpr int kKeyStep = 16;
    static constexpr int kKeyStepMs = 300;

    ReaderPane(Scheduler& scheduler, Clipboard& clipboard, AssetReader* assets,
               QWidget* parent = nullptr);
    ~ReaderPane() override;

    MarkdownView* view() const { return view_; }
    // The width a pane `paneWidth` wide lays its text out at. Its text starts one window
    // height down, so its content is always taller than it and the scroll bar always shows.
    static double textWidthFor(int paneWidth);
    // A document made ahead for the text the pane will show next (see MarkdownView).
    void offerPrepared(std::unique_ptr<PreparedDocument> prepared);
    // Shows a rendered text; the document is rebuilt only when text or sheet changed. A
    // pane not shown yet keeps the text until it is, so it is laid out once, at its width.
    void setContent(const QString& renderedText, const StyleSheet& sheet);
    // The key step: a fresh animation from wherever the pane is now.
    void stepDown();
    int scrollOffset() const;
    int topInset() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class BarTarget;
    void followWindow();

    struct Content;

    MarkdownView* view_;
    std::unique_ptr<Content> pending_;
    std::unique_ptr<BarTarget> target_;
    std::unique_ptr<StepScroller> scroller_;
    QPointer<QWidget> watchedWindow_;
};

} // namespace lumio
