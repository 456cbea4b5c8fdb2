#include "bench/watcher/lesson_html.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>
#include <cstdlib>
#include <memory>
#include <vector>

namespace lumio::watcher {

namespace {

constexpr int kOptions = CMARK_OPT_FOOTNOTES | CMARK_OPT_VALIDATE_UTF8 | CMARK_OPT_UNSAFE;
constexpr const char* kExtensions[] = {"table", "strikethrough", "autolink", "tasklist"};

// The home page's look: its background picture behind everything, its 56 px bar, the text
// 16 px in from the left at the home text's sizes and colours, with short block gaps.
constexpr const char* kStyleSheet = R"(
html { background: url(assets/div/bgr.png) center / cover no-repeat fixed; }
body { margin: 0; padding: 56px 16px 0; font: 26px/31px sans-serif; color: rgba(0, 0, 0, 0.87); }
header { position: fixed; top: 0; left: 0; right: 0; height: 56px; background: #efefef; }
p, h1, h2, h3, h4, h5, h6, ul, ol, blockquote, pre, table { margin: 8px 0; }
h1 { font-size: 24px; font-weight: 400; } h2 { font-size: 22px; font-weight: 400; }
h3 { font-size: 16px; font-weight: 500; } h4, h5, h6 { font-size: 28px; font-weight: 400; }
a { color: #2196f3; text-decoration: none; }
blockquote { background: #bbdefb; padding: 2px 8px; }
code, pre { font-family: monospace; font-size: 22px; background: #ffffff; }
ul, ol { padding-left: 24px; }
table { border-collapse: collapse; } td, th { border: 1px solid rgba(0, 0, 0, 0.12); }
hr { border: 0; border-top: 1px solid rgba(0, 0, 0, 0.12); }
)";

struct Free {
    void operator()(cmark_parser* p) const { cmark_parser_free(p); }
    void operator()(cmark_node* n) const { cmark_node_free(n); }
    void operator()(char* s) const { std::free(s); }
};

// The home text draws an image as its description, so the page does too: each image's
// inlines take its place.
void showImagesAsText(cmark_node* root) {
    std::vector<cmark_node*> images;
    cmark_iter* iter = cmark_iter_new(root);
    for (cmark_event_type event; (event = cmark_iter_next(iter)) != CMARK_EVENT_DONE;) {
        cmark_node* node = cmark_iter_get_node(iter);
        if (event == CMARK_EVENT_ENTER && cmark_node_get_type(node) == CMARK_NODE_IMAGE)
            images.push_back(node);
    }
    cmark_iter_free(iter);
    for (cmark_node* image : images) {
        while (cmark_node* child = cmark_node_first_child(image))
            cmark_node_insert_before(image, child);
        cmark_node_free(image);
    }
}

std::string renderBody(const std::string& markdown) {
    cmark_gfm_core_extensions_ensure_registered();
    std::unique_ptr<cmark_parser, Free> parser(cmark_parser_new(kOptions));
    for (const char* name : kExtensions) {
        if (cmark_syntax_extension* extension = cmark_find_syntax_extension(name))
            cmark_parser_attach_syntax_extension(parser.get(), extension);
    }
    cmark_parser_feed(parser.get(), markdown.data(), markdown.size());
    std::unique_ptr<cmark_node, Free> root(cmark_parser_finish(parser.get()));
    showImagesAsText(root.get());
    std::unique_ptr<char, Free> html(
        cmark_render_html(root.get(), kOptions, cmark_parser_get_syntax_extensions(parser.get())));
    return html ? std::string(html.get()) : std::string();
}

} // namespace

std::string lessonHtml(const std::string& markdown) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" +
           std::string(kLessonPageTitle) + "</title><style>" + std::string(kStyleSheet) +
           "</style></head><body><header></header>\n" + renderBody(markdown) + "</body></html>\n";
}

} // namespace lumio::watcher
