#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QFrame;
class QLineEdit;

namespace lumio {

class Navigator;

// The search dialog of the reader screens: a dimmed modal layer over its host with one
// field on a raised card across the top. A click outside the card or Escape closes it;
// Enter closes it and hands the text on exactly as typed. It stands on the navigator
// while open and deletes itself when closed.
class DocumentSearchDialog final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DocumentSearchDialog)

public:
    using TextHandler = std::function<void(const QString& text)>;

    static constexpr int kCardMargin = 10;
    static constexpr int kCardPadding = 15;
    static constexpr int kCardRadius = 10;

    // Opens over `host` with `text` in the field; `onEdited` hears every change of the
    // field, `onSubmit` the submitted text.
    static DocumentSearchDialog* open(QWidget* host, Navigator& navigator, const QString& text,
                                      TextHandler onEdited, TextHandler onSubmit);

    QLineEdit* field() const { return field_; }
    QFrame* card() const { return card_; }
    // Closes without a search.
    void dismiss();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DocumentSearchDialog(QWidget* host, Navigator& navigator, const QString& text,
                         TextHandler onEdited, TextHandler onSubmit);
    void finish(bool submit);

    Navigator& navigator_;
    QFrame* card_;
    QLineEdit* field_;
    TextHandler onEdited_;
    TextHandler onSubmit_;
    QPointer<QWidget> returnFocusTo_;
    bool closing_ = false;
};

// Opens the dialog for a reader screen's state: the field shows and keeps the state's
// search text, and a submission goes to the state unless it has gone meanwhile.
template <typename State>
DocumentSearchDialog* openSearchDialogFor(QWidget* host, Navigator& navigator, State* state) {
    const QPointer<State> guarded(state);
    return DocumentSearchDialog::open(
        host, navigator, state->session().searchField(),
        [guarded](const QString& text) {
            if (guarded)
                guarded->setSearchField(text);
        },
        [guarded](const QString& text) {
            if (guarded)
                guarded->submitSearch(text);
        });
}

} // namespace lumio
