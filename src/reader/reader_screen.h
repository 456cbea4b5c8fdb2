#pragma once

#include "reader/result_panel.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace lumio {

class ReaderPane;
class ReaderSession;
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
    // Null until the screen has given its controls.
    ToolColumn* toolColumn() const { return column_; }
    ResultPanel* resultPanel() const { return panel_; }

protected:
    // Makes both panes, named for tests and screen readers ("leftPane"/"leftText", …), and
    // the result panel.
    ReaderScreen(Services& services, const QString& leftTextName, const QString& rightTextName,
                 QWidget* parent);

    Services& services() const { return services_; }

    // Builds the tool column of `controls` (top to bottom) between the panes. Tab follows the
    // row as drawn: left text, the controls, right text, and last the floating result panel.
    ToolColumn* buildColumn(const QList<QWidget*>& controls);

    // Ties the screen to its state, the same way for every reader screen: the result panel's
    // drag and close go to the state, clip preloading starts once the first frame is drawn,
    // and the state is disposed when it leaves the navigator's stack.
    template <typename State> void attachState(State* state) {
        connect(panel_, &ResultPanel::dragged, state, &State::dragPanel);
        connect(panel_, &ResultPanel::closeRequested, state, &State::closeResultPanel);
        callAfterFirstFrame(state, [state] { state->afterFirstFrame(); });
        disposeWhenPopped(state, [state] { state->dispose(); });
    }

    // Places the panes, the column and the panel for the current size.
    virtual void layoutRow() = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Runs `afterFirstFrame` once the first frame is drawn, unless `context` is gone by then.
    void callAfterFirstFrame(QObject* context, std::function<void()> afterFirstFrame);
    // Runs `dispose` when `state` leaves the navigator's stack.
    void disposeWhenPopped(QObject* state, std::function<void()> dispose);

    Services& services_;
    ReaderPane* left_;
    ReaderPane* right_;
    ResultPanel* panel_;
    ToolColumn* column_ = nullptr;
};

} // namespace lumio
