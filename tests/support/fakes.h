#pragma once

#include "platform/asset_reader.h"
#include "platform/audio_backend.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/url_launcher.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <vector>

namespace lumio::test {

// Assets held in memory; a path can be made to fail.
class FakeAssetReader final : public AssetReader {
public:
    void setText(const QString& path, const QString& text) { bytes_[path] = text.toUtf8(); }
    void setBytes(const QString& path, const QByteArray& bytes) { bytes_[path] = bytes; }
    void fail(const QString& path, const QString& error = QStringLiteral("fake read error")) {
        failures_[path] = error;
    }

    Read<QString> readText(const QString& path) override;
    Read<QByteArray> readBytes(const QString& path) override;

    QStringList reads; // every path asked for, in order

private:
    QHash<QString, QByteArray> bytes_;
    QHash<QString, QString> failures_;
};

// The bytes of a PNG file of one colour, for an image asset.
QByteArray pngOf(QSize size, QColor colour, QImage::Format format = QImage::Format_ARGB32);

// A clipboard that is a string; reads and writes can be made to fail. A read is answered
// before readText returns unless reads are deferred.
class FakeClipboard final : public Clipboard {
public:
    void readText(QObject* context, ReadDone done) override;
    void writeText(const QString& text, WriteDone done) override;

    QString text;
    QString readError;        // non-empty: reads fail with it
    QString writeError;       // non-empty: writes fail with it
    bool deferReads = false;  // hold answers until completeReads(), as an owner slow to answer
    bool deferWrites = false; // hold completions until completeWrites()
    // Answers every read held, with the text (or the error) of this moment.
    void completeReads();
    void completeWrites();
    int heldReads() const { return int(heldReads_.size()); }
    int readCount = 0;
    QStringList written;

private:
    Read<QString> answer() const;
    std::vector<std::pair<QPointer<QObject>, ReadDone>> heldReads_;
    std::vector<std::pair<WriteDone, QString>> held_;
};

class RecordingUrlLauncher final : public UrlLauncher {
public:
    bool open(const QUrl& url) override {
        opened.push_back(url);
        return result;
    }
    std::vector<QUrl> opened;
    bool result = true;
};

class RecordingLog final : public DebugLog {
public:
    void write(const QString& line) override { lines << line; }
    QStringList lines;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime t = QDateTime(QDate(2024, 5, 1), QTime(14, 3, 9)))
        : time(t) {}
    QDateTime now() const override { return time; }
    QDateTime time;
};

// Records every request and plays as the real output does: it holds the clip last
// started, which a stop silences but keeps, so that a resume plays it again from its
// beginning and a pause leaves it silent. A request can be made to fail; the natural end
// is reported on demand. With `answersHeld`, a start or a resume that has to open the
// output waits, as for a slow sound server, until answerHeld().
class FakeAudioBackend final : public AudioBackend {
public:
    enum class Sound { Silent, Playing, Paused };

    void start(const QByteArray& clip, Answer answer) override;
    QString pause() override;
    void resume(Answer answer) override;
    QString stop() override;
    bool lost() const override { return lostOutput; }
    void setFinishedHandler(std::function<void()> handler) override {
        finished_ = std::move(handler);
    }

    // Reports the natural end of the current clip.
    void finish();
    // The output the held request waits for is open (`error` empty) or failed.
    void answerHeld(const QString& error = {});
    bool answerIsHeld() const { return static_cast<bool>(held_.answer); }
    // The output goes away under the held clip, as when the sound server stops; the next
    // start opens it afresh.
    void loseOutput();
    // The clip heard right now; empty while silent or paused.
    QByteArray heard() const { return sound == Sound::Playing ? loaded : QByteArray(); }

    QStringList requests; // "start", "pause", …
    std::vector<QByteArray> started;
    QSet<QString> failing;     // requests that fail ("pause" → error text "pause failed")
    bool* destroyed = nullptr; // set to true on destruction when given
    bool holdsClip = false;    // false until a start succeeded
    QByteArray loaded;         // the clip held
    Sound sound = Sound::Silent;
    int beginnings = 0; // how often the held clip began to play at its beginning
    bool lostOutput = false;
    bool answersHeld = false;
    ~FakeAudioBackend() override {
        if (destroyed)
            *destroyed = true;
    }

private:
    // The error of a failing request, else empty.
    QString record(const QString& what);
    // Once the output is open the clip `plays`; the request (a start or a resume) is
    // answered then: now, or at answerHeld().
    void whenOpen(bool start, std::function<void()> plays, Answer answer);
    std::function<void()> finished_;
    struct Held {
        std::function<void()> plays;
        Answer answer;
        bool start = false;
    } held_;
};

} // namespace lumio::test
