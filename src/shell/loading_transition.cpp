#include "shell/loading_transition.h"

#include "platform/scheduler.h"
#include "shell/navigator.h"
#include "shell/services.h"

#include <QPointer>

namespace lumio {

void executeWithLoading(Services& services, QObject* screen, std::function<void()> action) {
    Navigator& navigator = services.navigator;
    if (!navigator.isMounted(screen))
        return;
    QPointer<QObject> dialog = navigator.pushOverlay(Overlay::Loading);
    services.scheduler.singleShot(kLoadingMs, screen, [&navigator, screen, dialog, action] {
        if (!navigator.isMounted(screen))
            return;
        if (dialog && navigator.isTopmost(dialog))
            navigator.pop();
        if (action)
            action();
    });
}

} // namespace lumio
