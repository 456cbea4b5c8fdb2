#pragma once

#include <QObject>
#include <QString>
#include <vector>

namespace lumio {
class MarkdownView;
class SubjectScreen;
} // namespace lumio

namespace lumio::bench {

// Watches a subject screen's first frame: each pane's view must already hold its whole
// document, laid out at the view's width, when it is first painted; a pane that shows an
// empty or wrongly wrapped document would fill in or re-wrap a frame later.
class FirstFrameCheck final : public QObject {
public:
    explicit FirstFrameCheck(SubjectScreen& screen);

    // Empty when both panes were painted complete; otherwise what was wrong.
    QString verdict() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pane {
        MarkdownView* view = nullptr;
        QString name;
        bool painted = false;
        QString fault;
    };
    static QString faultOf(const MarkdownView& view);

    std::vector<Pane> panes_;
};

} // namespace lumio::bench
