#pragma once

#include "reader/reader_screen.h"

namespace lumio {

class ColumnOffsets;
class SubjectState;
struct SubjectEntry;

// The view of a subject screen: the background, one top-aligned row of the left pane,
// the tool column and the right pane (hidden panes left out), the result panel above
// them, and the arrow keys. It draws its state after every change.
class SubjectScreen final : public ReaderScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubjectScreen)

public:
    static constexpr int kSideMargin = 3;

    // `offsets` keeps each subject's column offset for the whole run.
    SubjectScreen(Services& services, const SubjectEntry& entry, ColumnOffsets& offsets,
                  QWidget* parent = nullptr);
    ~SubjectScreen() override;

    SubjectState* state() const { return state_; }

    // The search button: opens the search dialog over the screen.
    void openSearchDialog();

protected:
    void layoutRow() override;

private:
    void redraw();
    void bindKeys();
    void showLookupMenu(const QString& plainText);
    bool acceptsInput() const;

    ColumnOffsets& offsets_;
    SubjectState* state_;
};

} // namespace lumio
