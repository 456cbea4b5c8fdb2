#include "platform/x11_selection_source.h"

#include "platform/selection_errors.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <unistd.h>
#include <xcb/xfixes.h>

namespace lumio {
namespace {

const QString kSilent = ownerDidNotAnswer();
const QString kLost = displayLost();

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

uint32_t atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name);
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : uint32_t(XCB_ATOM_NONE);
}

} // namespace

X11SelectionSource::X11SelectionSource(QByteArray displayName)
    : displayName_(std::move(displayName)) {
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        wake_[0] = wake_[1] = -1;
}

X11SelectionSource::~X11SelectionSource() {
    if (connection_)
        xcb_disconnect(connection_);
    for (int fd : wake_) {
        if (fd >= 0)
            ::close(fd);
    }
}

void X11SelectionSource::interrupt() {
    if (wake_[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(wake_[1], &byte, 1);
    }
}

QString X11SelectionSource::open() {
    if (connection_)
        return openError_;
    connection_ = xcb_connect(displayName_.isEmpty() ? nullptr : displayName_.constData(), nullptr);
    if (xcb_connection_has_error(connection_))
        return openError_ = QStringLiteral("cannot connect to the display");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    clipboard_ = atom(connection_, "CLIPBOARD");
    utf8_ = atom(connection_, "UTF8_STRING");
    string_ = XCB_ATOM_STRING;
    incr_ = atom(connection_, "INCR");
    property_ = atom(connection_, "LUMIO_CLIPBOARD_TEXT");
    // Told of every change of owner, a read gives up on an owner that is gone.
    const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(connection_, &xcb_xfixes_id);
    if (fixes && fixes->present) {
        Reply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
            connection_, xcb_xfixes_query_version(connection_, 1, 0), nullptr));
        if (version) {
            fixesEvent_ = fixes->first_event;
            xcb_xfixes_select_selection_input(
                connection_, window_, clipboard_,
                XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                    XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                    XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        }
    }
    xcb_flush(connection_);
    return openError_;
}

bool X11SelectionSource::ownerChanged(const xcb_generic_event_t* event) {
    if (fixesEvent_ == 0 ||
        (event->response_type & 0x7f) != fixesEvent_ + XCB_XFIXES_SELECTION_NOTIFY)
        return false;
    ++epoch_;
    return true;
}

X11SelectionSource::Wait X11SelectionSource::waitFor(xcb_generic_event_t*& event,
                                                     int64_t deadline) {
    for (;;) {
        event = xcb_poll_for_event(connection_);
        if (event)
            return Wait::Event;
        if (xcb_connection_has_error(connection_))
            return Wait::Broken;
        const int64_t left = deadline - nowMs();
        if (left <= 0)
            return Wait::Timeout;
        pollfd fds[2] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {wake_[0], POLLIN, 0}};
        ::poll(fds, wake_[0] >= 0 ? 2 : 1, int(left));
        if (wake_[0] >= 0 && (fds[1].revents & POLLIN))
            return Wait::Stopped;
    }
}

QString X11SelectionSource::givenUp(Wait wait, Owner owner) {
    switch (wait) {
    case Wait::Timeout:
        silent_ = owner;
        return kSilent;
    case Wait::Stopped:
        return QStringLiteral("stopped");
    case Wait::Broken:
    case Wait::Event:
        break;
    }
    return kLost;
}

Read<QString> X11SelectionSource::readText() {
    if (const QString error = open(); !error.isEmpty())
        return Read<QString>::failure(error);
    // A few tries, for an owner that hands the clipboard on while it is asked.
    for (int attempt = 0; attempt < 3; ++attempt) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            ownerChanged(event);
            std::free(event);
        }
        Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr));
        if (!owner)
            return Read<QString>::failure(kLost);
        if (owner->owner == XCB_WINDOW_NONE)
            return Read<QString>::success(QString());
        const Owner who{owner->owner, epoch_};
        if (silent_ == who)
            return Read<QString>::success(QString());
        Read<QString> read = readFrom(who);
        if (read.ok() || !read.error.isEmpty())
            return read;
    }
    return Read<QString>::failure(QStringLiteral("the clipboard kept changing owner"));
}

// Fails with an empty error when the owner changed on the way.
Read<QString> X11SelectionSource::readFrom(Owner owner) {
    for (const uint32_t target : {utf8_, string_}) {
        xcb_delete_property(connection_, window_, property_);
        xcb_convert_selection(connection_, window_, clipboard_, target, property_,
                              XCB_CURRENT_TIME);
        xcb_flush(connection_);
        const int64_t deadline = nowMs() + kAnswerMs;
        for (;;) {
            xcb_generic_event_t* event = nullptr;
            if (const Wait wait = waitFor(event, deadline); wait != Wait::Event)
                return Read<QString>::failure(givenUp(wait, owner));
            std::unique_ptr<xcb_generic_event_t, FreeDeleter> held(event);
            if (ownerChanged(event))
                return Read<QString>::failure(QString());
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                continue;
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            // A late answer to a read given up on names another form or comes too late to
            // matter; only the answer to this request counts.
            if (notify->requestor != window_ || notify->selection != clipboard_ ||
                notify->target != target)
                continue;
            if (notify->property == XCB_ATOM_NONE)
                break; // this form refused: ask for the next
            Read<QByteArray> bytes = takeProperty(owner);
            if (!bytes.ok())
                return Read<QString>::failure(bytes.error);
            return Read<QString>::success(target == utf8_ ? QString::fromUtf8(*bytes.value)
                                                          : QString::fromLatin1(*bytes.value));
        }
    }
    // Neither form of text: the clipboard holds something else.
    return Read<QString>::success(QString());
}

Read<QByteArray> X11SelectionSource::propertyBytes(uint32_t& type) {
    QByteArray bytes;
    uint32_t offset = 0;
    for (;;) {
        // Deleted once read to its end, which tells an incremental owner to go on.
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 1, window_, property_,
                                                    XCB_GET_PROPERTY_TYPE_ANY, offset, 1 << 20),
                                   nullptr));
        if (!reply)
            return Read<QByteArray>::failure(kLost);
        type = reply->type;
        const int length = xcb_get_property_value_length(reply.get());
        bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
        if (reply->bytes_after == 0 || length == 0)
            return Read<QByteArray>::success(bytes);
        offset += uint32_t(length) / 4;
    }
}

Read<QByteArray> X11SelectionSource::takeProperty(Owner owner) {
    uint32_t type = XCB_ATOM_NONE;
    Read<QByteArray> bytes = propertyBytes(type);
    return bytes.ok() && type == incr_ ? takeIncrements(owner) : bytes;
}

Read<QByteArray> X11SelectionSource::takeIncrements(Owner owner) {
    QByteArray whole;
    for (;;) {
        const int64_t deadline = nowMs() + kAnswerMs;
        xcb_generic_event_t* event = nullptr;
        if (const Wait wait = waitFor(event, deadline); wait != Wait::Event)
            return Read<QByteArray>::failure(givenUp(wait, owner));
        std::unique_ptr<xcb_generic_event_t, FreeDeleter> held(event);
        if (ownerChanged(event))
            return Read<QByteArray>::failure(
                QStringLiteral("the clipboard changed owner during the transfer"));
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            continue;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window != window_ || notify->atom != property_ ||
            notify->state != XCB_PROPERTY_NEW_VALUE)
            continue;
        uint32_t type = XCB_ATOM_NONE;
        Read<QByteArray> piece = propertyBytes(type);
        if (!piece.ok())
            return piece;
        if (piece.value->isEmpty())
            return Read<QByteArray>::success(whole);
        whole.append(*piece.value);
    }
}

} // namespace lumio
