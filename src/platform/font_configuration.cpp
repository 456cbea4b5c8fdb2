#include "platform/font_configuration.h"

#ifdef LUMIO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace lumio {

std::future<void> loadFontConfigurationAhead() {
#ifdef LUMIO_FONTCONFIG
    return std::async(std::launch::async, [] { FcInit(); });
#else
    // Fonts come from elsewhere on this platform.
    std::promise<void> none;
    none.set_value();
    return none.get_future();
#endif
}

} // namespace lumio
