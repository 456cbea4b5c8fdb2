#pragma once

#include <QWidget>

namespace lumio {

class ColumnOffsets;
class IconButton;
class ReaderPane;
class ResultPanel;
class SubjectState;
class ToolColumn;
struct Services;
struct SubjectEntry;

// The view of a subject screen: the background, one top-aligned row of the left pane,
// the tool column and the right pane (hidden panes left out), the result panel above
// them, and the arrow keys. It draws its state after every change.
class SubjectScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubjectScreen)

public:
    static constexpr int kSideMargin = 3;

    // `offsets` keeps each subject's column offset for the whole run.
    SubjectScreen(Services& services, const SubjectEntry& entry, ColumnOffsets& offsets,
                  QWidget* parent = nullptr);
    ~SubjectScreen() override;

    SubjectState* state() const { return state_; }
    ReaderPane* leftPane() const { return left_; }
    ReaderPane* rightPane() const { return right_; }
    ToolColumn* toolColumn() const { return column_; }
    ResultPanel* resultPanel() const { return panel_; }

    // The search button: opens the search dialog over the screen.
    void openSearchDialog();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void layoutRow();
    void bindKeys();
    void showLookupMenu(const QString& plainText);
    bool acceptsInput() const;

    Services& services_;
    ColumnOffsets& offsets_;
    SubjectState* state_;
    ReaderPane* left_;
    ReaderPane* right_;
    ToolColumn* column_;
    ResultPanel* panel_;
    bool painted_ = false;
};

} // namespace lumio
