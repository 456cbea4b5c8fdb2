#include "markdown/inline_runs.h"

#include "markdown/text_format.h"

namespace lumio {

namespace {

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

void InlineRuns::begin(const TextStyle& root) {
    stack_.clear();
    runs_.clear();
    stack_.push_back({root, {}, formatFor(root, {}, false), false});
    dropSpaces_ = true;
}

int InlineRuns::formatFor(const TextStyle& style, const QString& href, bool superscript) {
    const Key key{style, href, superscript};
    // Few distinct styles occur in a text; the newest are the likeliest.
    for (auto i = keys_.size(); i-- > 0;) {
        if (keys_[i] == key)
            return static_cast<int>(i);
    }
    QTextCharFormat f = charFormat(style);
    if (!href.isEmpty()) {
        f.setAnchor(true);
        f.setAnchorHref(href);
    }
    if (superscript)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    keys_.push_back(key);
    formats_.push_back(f);
    return static_cast<int>(formats_.size() - 1);
}

void InlineRuns::push(const TextStyle& style, const QString& href) {
    const Entry& top = stack_.back();
    Entry e{style.over(top.style), href.isEmpty() ? top.href : href, 0, top.superscript};
    e.format = formatFor(e.style, e.href, e.superscript);
    stack_.push_back(std::move(e));
}

void InlineRuns::pushSuperscript() {
    Entry e = stack_.back();
    e.superscript = true;
    e.format = formatFor(e.style, e.href, true);
    stack_.push_back(std::move(e));
}

void InlineRuns::pop() {
    if (stack_.size() > 1)
        stack_.pop_back();
}

void InlineRuns::appendText(QStringView text, bool dropLeadingSpaces) {
    if (dropSpaces_ && dropLeadingSpaces) {
        qsizetype i = 0;
        while (i < text.size() && isSpace(text[i]))
            ++i;
        text = text.mid(i);
    }
    if (text.isEmpty())
        return;
    dropSpaces_ = false;
    const int format = stack_.back().format;
    if (!runs_.empty() && runs_.back().format == format) {
        runs_.back().text += text;
        return;
    }
    runs_.push_back({text.toString(), format, {}});
}

void InlineRuns::appendFormatted(const QString& text, const QTextCharFormat& format) {
    if (text.isEmpty())
        return;
    dropSpaces_ = false;
    runs_.push_back({text, -1, format});
}

void InlineRuns::appendObject(const QTextCharFormat& format) {
    appendFormatted(QString(QChar::ObjectReplacementCharacter), format);
}

void InlineRuns::lineEnd(QChar separator) {
    // The spaces before a line end never show.
    while (!runs_.empty() && runs_.back().format >= 0) {
        QString& t = runs_.back().text;
        qsizetype n = t.size();
        while (n > 0 && isSpace(t[n - 1]))
            --n;
        t.truncate(n);
        if (!t.isEmpty())
            break;
        runs_.pop_back();
    }
    appendText(QStringView(&separator, 1), false);
    dropSpaces_ = true;
}

void InlineRuns::insert(QTextCursor& cursor) {
    for (const Run& run : runs_)
        cursor.insertText(run.text, run.format >= 0 ? formats_[run.format] : run.object);
    runs_.clear();
}

QString InlineRuns::plainText() const {
    QString out;
    for (const Run& run : runs_)
        out += run.text;
    return out;
}

std::vector<Run> InlineRuns::take() {
    return std::exchange(runs_, {});
}

void InlineRuns::put(std::vector<Run> runs) {
    runs_ = std::move(runs);
}

} // namespace lumio
