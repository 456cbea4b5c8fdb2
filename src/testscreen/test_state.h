#pragma once

#include "reader/clip_player.h"
#include "reader/reader_session.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <optional>

namespace lumio {

struct Services;
class AnswerSlots;

// How many tests the screen offers ("TL1"…"TL19", "TR1"…"TR19").
inline constexpr int kTestCount = 19;

// "assets/md/Test<n>_L.md", the test text of test n.
QString testTextPath(int n);
// "assets/md/Test<n>_R.md", the answer text of test n, which carries its key.
QString answerTextPath(int n);

// The look of the "TL" and "TR" buttons: a compact outlined button.
struct TestButtonStyle {
    QColor outline;
    int padding = 5;             // on every side of the label
    bool minimumSize = false;    // no minimum size beyond the label and padding
    bool shrinkTapTarget = true; // the tap target is the button itself

    bool operator==(const TestButtonStyle&) const = default;
};

// The state of one opening of the test screen: the two texts shown, the learner's
// answers and misses, the search and its result panel, and the clips. The answer key
// is read into `expectedAnswers`, which outlives the screen.
class TestState final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestState)

public:
    TestState(Services& services, AnswerSlots& expectedAnswers, QObject* parent = nullptr);
    ~TestState() override;

    // Reads the key of test 1; call once when the screen is inserted.
    void initState();
    // Starts reading the clips; call right after the screen's first frame (runs once).
    void afterFirstFrame();
    // Releases the player; nothing of the screen runs after.
    void dispose();

    qint64 missCount() const { return missCount_; }
    // The result panel, the search and the guard of input and continuations.
    const ReaderSession& session() const { return session_; }
    const std::optional<QString>& currentClip() const { return clips_.currentClip(); }
    const QHash<QString, int>& clipPlayState() const { return clips_.clipPlayState(); }
    const QString& leftText() const { return leftText_; }
    const QString& rightText() const { return rightText_; }
    const TestButtonStyle& rightButtonStyle() const { return rightButtonStyle_; }
    const TestButtonStyle& leftButtonStyle() const { return leftButtonStyle_; }
    const QStringList& clipPaths() const { return clips_.clipPaths(); }
    const ClipPlayer& clips() const { return clips_; }
    const AnswerSlots& expectedAnswers() const { return expectedAnswers_; }
    bool isDisposed() const { return session_.isDisposed(); }

    // "TL n": shows test text n in the left pane; nothing else changes.
    void chooseTestText(int n);
    // "TR n": shows answer text n in the right pane and reads its key.
    void chooseAnswerText(int n);
    void loadData(const QString& path);
    void loadStrings();

    void setSearchField(const QString& text) { session_.setSearchField(text); }
    // The search dialog was submitted: search after the loading transition, unless the
    // screen closed or was disposed meanwhile.
    void submitSearch(const QString& query);
    void searchMarkdown(const QString& query);
    void logSearch(const QString& query);
    void showResultDialog(const QString& text);
    void closeResultPanel();
    void dragPanel(QPointF delta);

    // The back arrow: puts the report on the clipboard and empties the learner's text.
    void copySearchStatsToClipboard();
    // The back arrow's whole action: the report, then the screen closes at once.
    void goBack();

    void handleMarkdownLink(const std::optional<QString>& target);
    void playPreloadedAudio(const QString& clipPath);

signals:
    void changed();

private:
    Services& services_;
    AnswerSlots& expectedAnswers_;
    ReaderSession session_;
    ClipPlayer clips_;

    qint64 missCount_ = 0;
    QString leftText_;
    QString rightText_;
    TestButtonStyle rightButtonStyle_{QColor::fromRgba(0xFF036A06)};
    TestButtonStyle leftButtonStyle_{QColor::fromRgba(0xFFB81105)};
    bool firstFrameSeen_ = false;
};

} // namespace lumio
