#pragma once

#include "reader/reader_screen.h"
#include "subject/pane_layout.h"

#include <memory>

namespace lumio {

class ColumnOffsets;
class PanePreparation;
class SubjectState;
struct SubjectEntry;

// The view of a subject screen: the background, one top-aligned row of the left pane,
// the tool column and the right pane (hidden panes left out), the result panel above
// them, and the arrow keys. It draws its state after every change.
class SubjectScreen final : public ReaderScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubjectScreen)

public:
    static constexpr int kSideMargin = kSubjectSideMargin;

    // `offsets` keeps each subject's column offset for the whole run.
    SubjectScreen(Services& services, const SubjectEntry& entry, ColumnOffsets& offsets,
                  QWidget* parent = nullptr);
    // The screen's widgets only, with no subject and no state yet: what can be made, hidden,
    // while the loading transition before the screen runs. `open` makes it a subject's.
    SubjectScreen(Services& services, ColumnOffsets& offsets, QWidget* parent = nullptr);
    ~SubjectScreen() override;

    // Creates the state of `entry` (it reads its texts now), starts it and draws it; once.
    void open(const SubjectEntry& entry);
    // Null until the screen is open.
    SubjectState* state() const { return state_; }

    // The documents a freshly opened screen of `entry` shows, as a screen of `screenSize`
    // lays them out, made a slice at a time from the scheduler's next turn on: while the
    // loading transition before the screen runs, so that its first frame waits for none.
    static std::unique_ptr<PanePreparation> prepare(Services& services, const SubjectEntry& entry,
                                                    QSize screenSize);
    // Hands the panes the documents prepared for this screen; a pane takes its document in
    // place of building one when it matches what the pane shows at its width.
    void offerPrepared(PanePreparation& prepared);
    // The widths of the left and right panes in a screen of `width`, both panes shown.
    static std::pair<int, int> paneWidths(int width, int columnWidth);

    // The search button: opens the search dialog over the screen.
    void openSearchDialog();

protected:
    void layoutRow() override;

private:
    void prepareSearch(const QString& query);
    void prepareSwitch(bool leftShown, bool rightShown, double fontSize);
    void redraw();
    void bindKeys();
    void showLookupMenu(const QString& plainText);
    bool acceptsInput() const;

    ColumnOffsets& offsets_;
    SubjectState* state_ = nullptr;
    std::unique_ptr<PanePreparation> pendingRender_; // documents for the next redraw
};

} // namespace lumio
