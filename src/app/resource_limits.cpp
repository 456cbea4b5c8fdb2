#include "app/resource_limits.h"

#include <pthread.h>
#include <sys/resource.h>

namespace lumio {

QString raiseDescriptorLimit(long needed) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return {}; // nothing known, nothing to mend
    const auto enough = [needed](rlim_t value) {
        return value == RLIM_INFINITY || value >= static_cast<rlim_t>(needed);
    };
    if (enough(limit.rlim_cur))
        return {};
    // The hard limit is what this user may take without asking anyone; Lumio holds few
    // descriptors, so none gets past FD_SETSIZE whatever the limit.
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
        limit = raised;
    if (enough(limit.rlim_cur))
        return {};
    return QStringLiteral("lumio: too few open files are allowed (%1, at least %2 are needed); "
                          "raise the limit with ulimit -n")
        .arg(static_cast<qulonglong>(limit.rlim_cur))
        .arg(needed);
}

namespace {

bool threadStarts() {
    pthread_t thread{};
    if (::pthread_create(
            &thread, nullptr, [](void*) -> void* { return nullptr; }, nullptr) != 0)
        return false;
    ::pthread_join(thread, nullptr);
    return true;
}

} // namespace

QString fitThreadsToAddressSpace() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        pthread_attr_t attributes;
        if (::pthread_getattr_default_np(&attributes) == 0) {
            size_t stack = 0;
            if (::pthread_attr_getstacksize(&attributes, &stack) == 0 &&
                stack > static_cast<size_t>(kLimitedStackBytes) &&
                ::pthread_attr_setstacksize(&attributes, kLimitedStackBytes) == 0)
                ::pthread_setattr_default_np(&attributes);
            ::pthread_attr_destroy(&attributes);
        }
    }
    if (threadStarts())
        return {};
    return QStringLiteral("lumio: too little memory is allowed to start (no thread can be "
                          "made); raise the limit with ulimit -v");
}

} // namespace lumio
