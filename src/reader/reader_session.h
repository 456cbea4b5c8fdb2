#pragma once

#include <QPointF>
#include <QString>
#include <functional>

class QObject;

namespace lumio {

class Navigator;
struct Services;

// What the states of the subject and test screens keep alike: the floating result panel,
// the search (the dialog's field, the term the panes highlight, the log the back arrow
// copies), and the guard every input and every continuation of the screen passes.
class ReaderSession final {
public:
    // `screen` is the state that stands for the screen on the navigator's stack.
    ReaderSession(Navigator& navigator, QObject* screen);
    ReaderSession(const ReaderSession&) = delete;
    ReaderSession& operator=(const ReaderSession&) = delete;

    // From here on nothing of the screen runs: no input, no continuation.
    void dispose() { disposed_ = true; }
    bool isDisposed() const { return disposed_; }
    // Still on the stack and not disposed: a continuation after a wait may go on.
    bool isMounted() const;
    // Mounted and topmost: no modal overlay (search or loading dialog) is above it, so the
    // screen takes keys, taps and searches.
    bool acceptsInput() const;
    // Runs `action` after the loading transition, unless the screen is gone or disposed by
    // then; nothing happens when it is not mounted now.
    void afterLoading(Services& services, std::function<void()> action);

    QPointF panelOffset() const { return panelOffset_; }
    bool panelVisible() const { return panelVisible_; }
    const QString& resultText() const { return resultText_; }
    // The panel opens with `text`, back in the middle of the screen.
    void showResult(const QString& text);
    void closePanel() { panelVisible_ = false; }
    // Dragging the panel moves it by the pointer's movement, without limits.
    void dragPanel(QPointF delta) { panelOffset_ += delta; }

    // The search dialog's field; it keeps the last query typed on this screen.
    const QString& searchField() const { return searchField_; }
    void setSearchField(const QString& text) { searchField_ = text; }
    // The term of the last search, highlighted in the panes.
    const QString& searchTerm() const { return searchTerm_; }
    void setSearchTerm(const QString& term) { searchTerm_ = term; }
    const QString& searchLog() const { return searchLog_; }
    void appendToLog(const QString& entry) { searchLog_ += entry; }
    void clearLog() { searchLog_.clear(); }

private:
    Navigator& navigator_;
    QObject* screen_;
    bool disposed_ = false;
    QPointF panelOffset_;
    bool panelVisible_ = false;
    QString resultText_;
    QString searchField_;
    QString searchTerm_;
    QString searchLog_;
};

} // namespace lumio
