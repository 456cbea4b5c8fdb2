#pragma once

#include <QObject>
#include <array>
#include <memory>

namespace lumio {

class PreparedDocument;
class Scheduler;

// The documents of a reader screen's two panes, made while the loading transition before the
// screen stands: one slice of work per turn of the event loop, so that the transition keeps
// drawing its frames, the left pane first. A slice still pending when the screen takes its
// documents is done then. Deleting the preparation drops what is left.
class PanePreparation final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanePreparation)

public:
    enum class Side { Left = 0, Right = 1 };

    PanePreparation(Scheduler& scheduler, std::unique_ptr<PreparedDocument> left,
                    std::unique_ptr<PreparedDocument> right, QObject* parent = nullptr);
    ~PanePreparation() override;

    // The first slice runs on the scheduler's next turn.
    void start();
    bool isDone() const;
    // The pane's document as prepared so far; nullptr once taken.
    std::unique_ptr<PreparedDocument> take(Side side);

private:
    void runSlice();

    Scheduler& scheduler_;
    std::array<std::unique_ptr<PreparedDocument>, 2> documents_;
};

} // namespace lumio
