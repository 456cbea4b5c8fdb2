#pragma once

#include "platform/coalesced_reads.h"

#include <QByteArrayList>
#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

struct wl_data_device;
struct wl_data_device_manager;
struct wl_data_offer;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_seat;

namespace lumio {

class PipeDrain;
class Scheduler;

// Reads the Wayland clipboard (the seat's selection) without ever waiting on this thread.
// It keeps a data device of its own on the toolkit's connection, on an event queue of its
// own that only it dispatches; the owner's text comes through a pipe that the event loop
// watches. An owner that sends nothing for `kAnswerMs` is not asked again: its clipboard
// reads as holding no text until the selection changes.
//
// Some compositors (Weston) serve only the offer they made last for a selection, and that
// is the toolkit's own: the pipe then closes at once, empty. For that selection the
// toolkit's read answers instead, which waits as long as the toolkit does.
class WaylandSelectionSource final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WaylandSelectionSource)

public:
    static constexpr int kAnswerMs = 3000;

    using ToolkitRead = std::function<Read<QString>()>;

    // Null when the compositor offers no clipboard to this connection.
    static std::unique_ptr<WaylandSelectionSource> create(wl_display* display, Scheduler& scheduler,
                                                          ToolkitRead toolkitRead);
    ~WaylandSelectionSource() override;

    void read(QObject* context, Clipboard::ReadDone done) { reads_.read(context, std::move(done)); }

private:
    struct Events; // the listeners of the protocol objects, in the source file

    WaylandSelectionSource(wl_display* display, Scheduler& scheduler, ToolkitRead toolkitRead);
    bool bind();
    void start(CoalescedReads::Answer answer);
    void forget(wl_data_offer* offer);

    wl_display* display_;
    Scheduler& scheduler_;
    ToolkitRead toolkitRead_;
    wl_event_queue* queue_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_data_device_manager* manager_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_data_device* device_ = nullptr;
    std::map<wl_data_offer*, QByteArrayList> offers_; // each with the forms it offers
    wl_data_offer* selection_ = nullptr;
    wl_data_offer* dragged_ = nullptr;
    uint64_t epoch_ = 0; // counts the selections seen
    std::optional<uint64_t> silent_;
    std::optional<uint64_t> unserved_; // the selection only the toolkit is served
    std::unique_ptr<PipeDrain> drain_;
    CoalescedReads reads_;
};

} // namespace lumio
