#pragma once

#include <string>

namespace lumio::watcher {

// The page a browser shows for a Markdown lesson as Lumio's home text: the lesson turned
// into HTML by the same cmark-gfm, with the same extensions, that Lumio parses it with,
// under a plain style sheet of the home page's sizes, colours and column, its background
// picture taken from the asset folder by a relative path (the page is written beside that
// folder). An image shows as its description, as in the home text.
std::string lessonHtml(const std::string& markdown);

// The page's title: a browser names its window so once the page has loaded (an error page
// has another name).
inline constexpr const char* kLessonPageTitle = "Watched lesson";

} // namespace lumio::watcher
