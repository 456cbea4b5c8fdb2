#pragma once

#include "platform/read.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

namespace lumio {

// Asks the program that owns the X11 CLIPBOARD selection for its text, over a connection
// to the display of its own, so that nothing the toolkit's connection waits for is held
// up. Blocks its caller (a worker thread) until the owner answers, for at most
// `kAnswerMs` at each step. An owner that let a step pass unanswered is not asked again
// until the clipboard changes owner: its clipboard reads as holding no text.
class X11SelectionSource final {
public:
    static constexpr int kAnswerMs = 3000;

    explicit X11SelectionSource(QByteArray displayName);
    ~X11SelectionSource();
    X11SelectionSource(const X11SelectionSource&) = delete;
    X11SelectionSource& operator=(const X11SelectionSource&) = delete;

    Read<QString> readText();
    // From any thread: a read in progress, and every later one, returns at once.
    void interrupt();

private:
    // Who owns the selection: the owner's window, and how many times the owner has
    // changed so far (a program that takes the clipboard again keeps its window).
    struct Owner {
        uint32_t window = 0;
        uint64_t epoch = 0;
        bool operator==(const Owner&) const = default;
    };
    enum class Wait { Event, Timeout, Stopped, Broken };

    QString open();
    Read<QString> readFrom(Owner owner);
    // The text of the property the owner wrote, whole or in increments.
    Read<QByteArray> takeProperty(Owner owner);
    Read<QByteArray> takeIncrements(Owner owner);
    Read<QByteArray> propertyBytes(uint32_t& type);
    Wait waitFor(xcb_generic_event_t*& event, int64_t deadline);
    // Why a wait that brought no event ended; an owner that let it pass is left alone.
    QString givenUp(Wait wait, Owner owner);
    // Notes an owner change; true when the event was one.
    bool ownerChanged(const xcb_generic_event_t* event);

    QByteArray displayName_;
    xcb_connection_t* connection_ = nullptr;
    QString openError_;
    uint32_t window_ = 0;
    uint32_t clipboard_ = 0, utf8_ = 0, string_ = 0, incr_ = 0, property_ = 0;
    uint8_t fixesEvent_ = 0; // 0 without the XFixes extension
    uint64_t epoch_ = 0;
    std::optional<Owner> silent_;
    int wake_[2] = {-1, -1};
};

} // namespace lumio
