#include "reader/reader_session.h"

#include "shell/loading_transition.h"
#include "shell/navigator.h"

namespace lumio {

ReaderSession::ReaderSession(Navigator& navigator, QObject* screen)
    : navigator_(navigator)
    , screen_(screen) {}

bool ReaderSession::isMounted() const {
    return !disposed_ && navigator_.isMounted(screen_);
}

bool ReaderSession::acceptsInput() const {
    return !disposed_ && navigator_.isTopmost(screen_);
}

void ReaderSession::afterLoading(Services& services, std::function<void()> action) {
    if (!isMounted())
        return;
    // The screen is the timer's context, and the session lives as long as the screen.
    executeWithLoading(services, screen_, [this, action = std::move(action)] {
        if (isMounted())
            action();
    });
}

void ReaderSession::showResult(const QString& text) {
    panelVisible_ = true;
    resultText_ = text;
    panelOffset_ = QPointF();
}

} // namespace lumio
