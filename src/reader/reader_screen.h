#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace lumio {

class ReaderPane;
class ResultPanel;
class ToolColumn;
struct Services;

// What the subject and test screens are made of: the run's background under everything, a
// left and a right pane, the tool column between them and the floating result panel. The
// screen takes the keyboard when shown and lays its row out again at every size.
class ReaderScreen : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReaderScreen)

public:
    ReaderPane* leftPane() const { return left_; }
    ReaderPane* rightPane() const { return right_; }
    ToolColumn* toolColumn() const { return column_; }
    ResultPanel* resultPanel() const { return panel_; }

protected:
    // Makes both panes, named for tests and screen readers ("leftPane"/"leftText", …).
    ReaderScreen(Services& services, const QString& leftTextName, const QString& rightTextName,
                 QWidget* parent);

    // Runs `afterFirstFrame` once the first frame is drawn, unless `context` is gone by then.
    void callAfterFirstFrame(QObject* context, std::function<void()> afterFirstFrame);
    // Tab follows the row as drawn: left text, `controls` top to bottom, right text, and last
    // the floating result panel.
    void orderTabs(const QList<QWidget*>& controls);
    // Places the panes, the column and the panel for the current size.
    virtual void layoutRow() = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    Services& services_;
    ReaderPane* left_;
    ReaderPane* right_;
    ToolColumn* column_ = nullptr;
    ResultPanel* panel_ = nullptr;

private:
    QPointer<QObject> firstFrameContext_;
    std::function<void()> afterFirstFrame_;
    bool painted_ = false;
};

} // namespace lumio
