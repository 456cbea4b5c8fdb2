#pragma once

#include <QLineEdit>

namespace lumio {

class MainAppState;
class ModalBarrier;

// A single-line field that draws its hint in the emoji font and says when it gains or
// loses keyboard focus. Focus that only leaves for a moment (another application's window,
// the field's own context menu) does not count as lost.
class HomeSearchField final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomeSearchField)

public:
    explicit HomeSearchField(const QString& hint, QWidget* parent = nullptr);
    const QString& hint() const { return hint_; }

signals:
    void focusChanged(bool hasFocus);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString hint_;
};

// The home screen's search dialog: a card across the top of the window on a dimmed
// barrier, holding the field bound to the state's search text. Enter runs the search,
// Escape or a click outside the card closes it, and so does any loss of the field's focus.
ModalBarrier* makeHomeSearchDialog(MainAppState& state);

} // namespace lumio
