#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace lumio {

struct Services;

// What a tapped link of a subject or test pane does, checked in order: no target, nothing;
// a target ending in ".mp3" plays "assets/" + target; a video-service address or any other
// target goes to the URL launcher (an unparsable one writes a debug line instead).
void handleMarkdownLink(const std::optional<QString>& target, Services& services,
                        const std::function<void(const QString& clipPath)>& playClip);

} // namespace lumio
