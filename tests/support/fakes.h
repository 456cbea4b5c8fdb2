#pragma once

#include "platform/asset_reader.h"
#include "platform/audio_backend.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/url_launcher.h"

#include <QHash>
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

// A clipboard that is a string; reads and writes can be made to fail.
class FakeClipboard final : public Clipboard {
public:
    Read<QString> readText() override;
    void writeText(const QString& text, WriteDone done) override;

    QString text;
    QString readError;        // non-empty: reads fail with it
    QString writeError;       // non-empty: writes fail with it
    bool deferWrites = false; // hold completions until completeWrites()
    void completeWrites();
    int readCount = 0;
    QStringList written;

private:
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

// Records every request; a request can be made to fail; completion on demand.
class FakeAudioBackend final : public AudioBackend {
public:
    QString start(const QByteArray& clip) override { return record(QStringLiteral("start"), clip); }
    QString pause() override { return record(QStringLiteral("pause")); }
    QString resume() override { return record(QStringLiteral("resume")); }
    QString stop() override { return record(QStringLiteral("stop")); }
    void setFinishedHandler(std::function<void()> handler) override {
        finished_ = std::move(handler);
    }

    // Reports the natural end of the current clip.
    void finish() {
        if (finished_)
            finished_();
    }

    QStringList requests; // "start", "pause", …
    std::vector<QByteArray> started;
    QSet<QString> failing;     // requests that fail ("pause" → error text "pause failed")
    bool* destroyed = nullptr; // set to true on destruction when given
    ~FakeAudioBackend() override {
        if (destroyed)
            *destroyed = true;
    }

private:
    QString record(const QString& what, const QByteArray& clip = {}) {
        requests << what;
        if (failing.contains(what))
            return what + QStringLiteral(" failed");
        if (what == QLatin1String("start"))
            started.push_back(clip);
        return {};
    }
    std::function<void()> finished_;
};

} // namespace lumio::test
