#pragma once

#include "reader/clip_player.h"
#include "reader/clipboard_watch.h"
#include "reader/document_search.h"
#include "reader/reader_session.h"
#include "subject/subject_catalogue.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <memory>
#include <optional>

namespace lumio {

struct Services;

// All data and operations of one opened subject screen: its two texts, which panes are
// shown, the search with its result panel and statistics, the clips and the clipboard
// watch. The screen draws it after every `changed()`.
class SubjectState final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubjectState)

public:
    static constexpr double kShownFontSize = 20.0;
    static constexpr double kHiddenFontSize = 22.0;
    static constexpr int kNoHitNoticeMs = 3000;

    SubjectState(Services& services, const SubjectEntry& entry, QObject* parent = nullptr);
    ~SubjectState() override;

    // Starts the clipboard watch; call once when the screen is inserted.
    void initState();
    // Starts reading the clips; call right after the screen's first frame (runs once).
    void afterFirstFrame();
    // Releases the player and stops the clipboard watch; nothing of the screen runs after.
    void dispose();
    bool isDisposed() const { return session_.isDisposed(); }

    const SubjectEntry& entry() const { return entry_; }
    // The result panel, the search and the guard of input and continuations.
    const ReaderSession& session() const { return session_; }
    double fontSize() const { return fontSize_; }
    // How often each pane was hidden or shown again: the left arrow switches the right
    // pane, the right arrow the left one; a pane is hidden while its count is odd.
    qint64 rightPaneToggles() const { return rightPaneHidden_; }
    qint64 leftPaneToggles() const { return leftPaneHidden_; }
    bool leftPaneShown() const { return leftPaneHidden_ % 2 == 0; }
    bool rightPaneShown() const { return rightPaneHidden_ % 2 == 0; }
    const QString& leftText() const { return leftText_; }
    const QString& rightText() const { return rightText_; }
    const ClipPlayer& clipPlayer() const { return *clipPlayer_; }
    const ClipboardWatch& clipboardWatch() const { return *clipboardWatch_; }

    // The search dialog's field; it keeps the last query typed on this screen.
    void setSearchField(const QString& text) { session_.setSearchField(text); }

    // The red left arrow and the green right arrow: a pane switch after the loading dialog.
    void requestLeftTap();
    void requestRightTap();
    // The switches themselves: the far pane is hidden or shown again.
    void handleLeftTap();
    void handleRightTap();

    // A submitted search: the loading dialog, then `searchMarkdown` unless the screen closed
    // or was disposed meanwhile.
    void submitSearch(const QString& query);
    void searchMarkdown(const QString& query);
    // Searches the texts the pane state selects for `query`.
    SearchRun performSearch(const QString& query) const;
    void logSearch(const QString& query, const QString& outcome);

    void showResultDialog(const QString& text);
    void closeResultPanel();
    // Dragging the panel moves it by the pointer's movement, without limits.
    void dragPanel(QPointF delta);

    // Puts the statistics on the clipboard and empties them, or says there are none.
    void copySearchStatsToClipboard();
    // The back arrow: the statistics go to the clipboard and the screen closes at once.
    void goBack();

    // A tapped link of either pane.
    void handleMarkdownLink(const std::optional<QString>& target);
    void playPreloadedAudio(const QString& clipPath);

signals:
    void changed();
    // A search is on its way: after the transition, the panes show `query` highlighted.
    void searchAhead(const QString& query);
    // A pane switch is on its way: after the transition, these panes show at this size.
    void switchAhead(bool leftShown, bool rightShown, double fontSize);
    // The clipboard watch saw a new text: the screen opens the look-up menu for it.
    void lookupRequested(const QString& plainText);

private:
    void update();

    Services& services_;
    SubjectEntry entry_;
    ReaderSession session_;
    double fontSize_ = kShownFontSize;
    qint64 rightPaneHidden_ = 0;
    qint64 leftPaneHidden_ = 0;
    QString leftText_;
    QString rightText_;
    std::unique_ptr<ClipPlayer> clipPlayer_;
    std::unique_ptr<ClipboardWatch> clipboardWatch_;
    bool framed_ = false;
};

} // namespace lumio
