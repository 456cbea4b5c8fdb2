#pragma once

#include "reader/reader_screen.h"

namespace lumio {

class AnswerSlots;
class ColumnOffsets;
class TestState;

// The view of the test screen: the background, one top-aligned row of the test text
// (five shares), the column of 40 controls and the answer text (two shares), the result
// panel above them, and the arrow keys. It draws its state after every change.
class TestScreen final : public ReaderScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestScreen)

public:
    static constexpr int kSideMargin = 3;
    static constexpr int kLeftShares = 5;
    static constexpr int kRightShares = 2;
    // The column's entry in the window's ColumnOffsets.
    static inline const QString kColumnName = QStringLiteral("Test");

    // `expectedAnswers` is the run's one table of answer slots; it outlives the screen.
    TestScreen(Services& services, AnswerSlots& expectedAnswers, QWidget* parent = nullptr);
    // The same, keeping the column's scroll offset in `offsets` from one opening to the next.
    TestScreen(Services& services, AnswerSlots& expectedAnswers, ColumnOffsets* offsets,
               QWidget* parent = nullptr);
    ~TestScreen() override;

    TestState* state() const { return state_; }

    // The search button: opens the search dialog over the screen.
    void openSearchDialog();

protected:
    void layoutRow() override;

private:
    void redraw();
    void bindKeys();
    bool acceptsInput() const;

    ColumnOffsets* offsets_;
    TestState* state_;
};

} // namespace lumio
