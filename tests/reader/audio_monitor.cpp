#include "audio_monitor.h"

#include "audio_pulse_daemon.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerChunk = kRate / 1000 * AudioMonitor::kChunkMs * kChannels * 2;

} // namespace

AudioMonitor::AudioMonitor() {
    QAudioDevice monitor;
    for (const QAudioDevice& d : QMediaDevices::audioInputs()) {
        if (d.id() == PulseDaemon::monitorSource().toUtf8())
            monitor = d;
    }
    if (monitor.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    source_ = std::make_unique<QAudioSource>(monitor, format);
    source_->setBufferSize(format.bytesForDuration(5'000'000));
    device_ = source_->start();
}

AudioMonitor::~AudioMonitor() {
    if (source_)
        source_->stop();
}

void AudioMonitor::read() {
    if (!device_)
        return;
    pending_ += device_->readAll();
    qsizetype at = 0;
    for (; at + kBytesPerChunk <= pending_.size(); at += kBytesPerChunk) {
        const auto* s = reinterpret_cast<const qint16*>(pending_.constData() + at);
        bool loud = false;
        for (int i = 0; i < kBytesPerChunk / 2 && !loud; ++i)
            loud = std::abs(s[i]) > AudioMonitor::kLoud;
        chunks_.push_back(loud);
    }
    pending_.remove(0, at);
}

bool AudioMonitor::waitForSound(int timeoutMs) {
    const std::size_t from = chunks_.size();
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        read();
        for (std::size_t i = from; i < chunks_.size(); ++i) {
            if (chunks_[i])
                return true;
        }
    }
    return false;
}

bool AudioMonitor::waitForOutput(int ms, int timeoutMs) {
    read();
    const std::size_t until = chunks_.size() + static_cast<std::size_t>(ms / kChunkMs);
    QDeadlineTimer deadline(timeoutMs);
    while (chunks_.size() < until) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        read();
    }
    return true;
}

bool AudioMonitor::waitForQuiet(int ms, int timeoutMs) {
    const std::size_t quiet = static_cast<std::size_t>(ms / kChunkMs);
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        read();
        const int last = lastLoudChunk();
        if (chunks_.size() >= quiet && chunks_.size() - quiet > static_cast<std::size_t>(last))
            return true;
    }
    return false;
}

int AudioMonitor::lastLoudChunk() {
    read();
    for (int i = static_cast<int>(chunks_.size()) - 1; i >= 0; --i) {
        if (chunks_[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

int AudioMonitor::heardMsWithoutLongestGap() {
    read();
    int first = -1;
    int last = -1;
    int longestGap = 0;
    int gap = 0;
    for (int i = 0; i < static_cast<int>(chunks_.size()); ++i) {
        if (!chunks_[static_cast<std::size_t>(i)]) {
            ++gap;
            continue;
        }
        if (first < 0)
            first = i;
        else
            longestGap = std::max(longestGap, gap);
        gap = 0;
        last = i;
    }
    if (first < 0)
        return 0;
    return (last - first + 1 - longestGap) * kChunkMs;
}
