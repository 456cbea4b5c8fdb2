#include "platform/wayland_selection_source.h"

#include "platform/pipe_drain.h"
#include "platform/selection_errors.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <wayland-client.h>

namespace lumio {
namespace {

// The text forms owners offer, best first; all but the last are UTF-8.
constexpr const char* kTextForms[] = {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain",
                                      "TEXT", "STRING"};
constexpr const char* kLatin1Form = "STRING";

const char* bestTextForm(const QByteArrayList& offered) {
    for (const char* form : kTextForms) {
        if (offered.contains(QByteArray(form)))
            return form;
    }
    return nullptr;
}

} // namespace

struct WaylandSelectionSource::Events {
    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t) {
        auto* self = static_cast<WaylandSelectionSource*>(data);
        // Version 1 of both is all a clipboard reader needs, and every compositor has it.
        if (!self->manager_ && std::strcmp(interface, wl_data_device_manager_interface.name) == 0)
            self->manager_ = static_cast<wl_data_device_manager*>(
                wl_registry_bind(registry, name, &wl_data_device_manager_interface, 1));
        else if (!self->seat_ && std::strcmp(interface, wl_seat_interface.name) == 0)
            self->seat_ =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
    static void globalRemove(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener registry{global, globalRemove};

    static void offered(void* data, wl_data_offer* offer, const char* form) {
        auto* self = static_cast<WaylandSelectionSource*>(data);
        self->offers_[offer].append(QByteArray(form));
    }
    // Actions belong to drags, which a version 1 device is never told of.
    static void actions(void*, wl_data_offer*, uint32_t) {}
    static constexpr wl_data_offer_listener offer{offered, actions, actions};

    static void dataOffer(void* data, wl_data_device*, wl_data_offer* offer) {
        auto* self = static_cast<WaylandSelectionSource*>(data);
        self->offers_[offer];
        wl_data_offer_add_listener(offer, &Events::offer, self);
    }
    // Drags are the toolkit's business; their offers are only let go of.
    static void enter(void* data, wl_data_device*, uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t,
                      wl_data_offer* offer) {
        auto* self = static_cast<WaylandSelectionSource*>(data);
        self->forget(self->dragged_);
        self->dragged_ = offer;
    }
    static void leave(void* data, wl_data_device*) {
        auto* self = static_cast<WaylandSelectionSource*>(data);
        self->forget(std::exchange(self->dragged_, nullptr));
    }
    static void motion(void*, wl_data_device*, uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void drop(void* data, wl_data_device* device) { leave(data, device); }
    static void selection(void* data, wl_data_device*, wl_data_offer* offer) {
        auto* self = static_cast<WaylandSelectionSource*>(data);
        if (self->selection_ != offer)
            self->forget(self->selection_);
        self->selection_ = offer;
        ++self->epoch_;
    }
    static constexpr wl_data_device_listener device{dataOffer, enter, leave,
                                                    motion,    drop,  selection};
};

std::unique_ptr<WaylandSelectionSource>
WaylandSelectionSource::create(wl_display* display, Scheduler& scheduler, ToolkitRead toolkitRead) {
    if (!display)
        return nullptr;
    std::unique_ptr<WaylandSelectionSource> source(
        new WaylandSelectionSource(display, scheduler, std::move(toolkitRead)));
    return source->bind() ? std::move(source) : nullptr;
}

WaylandSelectionSource::WaylandSelectionSource(wl_display* display, Scheduler& scheduler,
                                               ToolkitRead toolkitRead)
    : display_(display)
    , scheduler_(scheduler)
    , toolkitRead_(std::move(toolkitRead))
    , reads_([this](CoalescedReads::Answer answer) { start(std::move(answer)); }) {}

WaylandSelectionSource::~WaylandSelectionSource() {
    drain_.reset();
    for (const auto& entry : offers_)
        wl_data_offer_destroy(entry.first);
    if (device_)
        wl_data_device_destroy(device_);
    if (seat_)
        wl_seat_destroy(seat_);
    if (manager_)
        wl_data_device_manager_destroy(manager_);
    if (registry_)
        wl_registry_destroy(registry_);
    if (queue_) {
        wl_display_flush(display_);
        wl_event_queue_destroy(queue_);
    }
}

bool WaylandSelectionSource::bind() {
    queue_ = wl_display_create_queue(display_);
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
    if (!queue_ || !wrapped)
        return false;
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue_);
    registry_ = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    wl_registry_add_listener(registry_, &Events::registry, this);
    // The compositor answers this one round trip itself, at once: no other program is
    // waited for.
    if (wl_display_roundtrip_queue(display_, queue_) < 0 || !manager_ || !seat_)
        return false;
    device_ = wl_data_device_manager_get_data_device(manager_, seat_);
    wl_data_device_add_listener(device_, &Events::device, this);
    wl_display_flush(display_);
    return true;
}

void WaylandSelectionSource::forget(wl_data_offer* offer) {
    if (!offer)
        return;
    offers_.erase(offer);
    wl_data_offer_destroy(offer);
}

void WaylandSelectionSource::start(CoalescedReads::Answer answer) {
    // The last drain may be the very one whose answer led here.
    if (drain_)
        drain_.release()->deleteLater();
    const auto answerLater = [this, answer](const Read<QString>& read) {
        QMetaObject::invokeMethod(
            this, [answer, read] { answer(read); }, Qt::QueuedConnection);
    };
    // What the toolkit's reader has taken in for this queue so far: the latest selection.
    if (wl_display_dispatch_queue_pending(display_, queue_) < 0)
        return answerLater(Read<QString>::failure(displayLost()));
    const auto offered = offers_.find(selection_);
    const char* form = offered != offers_.end() ? bestTextForm(offered->second) : nullptr;
    if (!form || silent_ == epoch_)
        return answerLater(Read<QString>::success(QString()));
    if (unserved_ == epoch_)
        return answerLater(toolkitRead_());
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return answerLater(Read<QString>::failure(QString::fromLocal8Bit(std::strerror(errno))));
    wl_data_offer_receive(selection_, form, ends[1]);
    wl_display_flush(display_);
    ::close(ends[1]);
    const bool latin1 = std::strcmp(form, kLatin1Form) == 0;
    const uint64_t asked = epoch_;
    drain_ = std::make_unique<PipeDrain>(
        ends[0], scheduler_, kAnswerMs,
        [this, answer, latin1, asked](const Read<QByteArray>& bytes, bool silent) {
            if (silent) {
                silent_ = asked;
                return answer(Read<QString>::failure(ownerDidNotAnswer()));
            }
            if (!bytes.ok())
                return answer(Read<QString>::failure(bytes.error));
            if (bytes.value->isEmpty()) {
                unserved_ = asked;
                return answer(toolkitRead_());
            }
            answer(Read<QString>::success(latin1 ? QString::fromLatin1(*bytes.value)
                                                 : QString::fromUtf8(*bytes.value)));
        });
}

} // namespace lumio
