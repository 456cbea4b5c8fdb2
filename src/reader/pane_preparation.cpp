#include "reader/pane_preparation.h"

#include "markdown/prepared_document.h"
#include "platform/scheduler.h"

namespace lumio {

PanePreparation::PanePreparation(Scheduler& scheduler, std::unique_ptr<PreparedDocument> left,
                                 std::unique_ptr<PreparedDocument> right, QObject* parent)
    : QObject(parent)
    , scheduler_(scheduler)
    , documents_{std::move(left), std::move(right)} {}

PanePreparation::~PanePreparation() = default;

void PanePreparation::start() {
    scheduler_.singleShot(0, this, [this] { runSlice(); });
}

bool PanePreparation::isDone() const {
    for (const auto& document : documents_) {
        if (document && !document->isDone())
            return false;
    }
    return true;
}

std::unique_ptr<PreparedDocument> PanePreparation::take(Side side) {
    return std::move(documents_[static_cast<size_t>(side)]);
}

void PanePreparation::runSlice() {
    for (const auto& document : documents_) {
        if (document && !document->isDone()) {
            document->step();
            start();
            return;
        }
    }
}

} // namespace lumio
