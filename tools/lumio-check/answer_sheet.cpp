#include "answer_sheet.h"

#include "answer_entries.h"
#include "key_lines.h"
#include "testscreen/answer_key.h"
#include "text/char_classes.h"

#include <QStringList>

namespace lumio::check {
namespace {

// A level-1 heading is drawn invisibly; a lookalike key line is reported on its own.
bool isHidden(const QString& line) {
    return isLevelOneHeading(line) || !nearKeyLineFault(line).isEmpty();
}

} // namespace

void checkProseAfterKeys(const QString& path, const QString& markdown, Findings& findings) {
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    qsizetype i = 0;
    while (i < lines.size() && parseAnswerKey(lines.at(i)).empty())
        ++i;
    bool inBlock = false;
    for (; i < lines.size(); ++i) {
        const QString line = text::trimmed(lines.at(i));
        if (line.isEmpty() || isHidden(line)) {
            inBlock = false;
            continue;
        }
        if (inBlock)
            continue;
        inBlock = true;
        findings.warning(path, static_cast<int>(i) + 1,
                         QStringLiteral("visible text below the first key line: it follows a "
                                        "key's label, so typing any word of it is logged as "
                                        "an answer; move it above the key lines"));
    }
}

} // namespace lumio::check
