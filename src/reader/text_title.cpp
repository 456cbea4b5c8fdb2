#include "reader/text_title.h"

#include "reader/plain_text.h"

#include <QList>

namespace lumio {

QString textTitle(QStringView markdown, bool levelOneShown) {
    bool inFence = false;
    for (QStringView line : markdown.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u"```") || line.startsWith(u"~~~")) {
            inFence = !inFence;
            continue;
        }
        if (inFence || !line.startsWith(u'#'))
            continue;
        qsizetype level = 0;
        while (level < line.size() && line[level] == u'#')
            ++level;
        if (level > 6 || (level < line.size() && line[level] != u' ') ||
            (level == 1 && !levelOneShown))
            continue;
        QStringView words = line.mid(level).trimmed();
        while (words.endsWith(u'#'))
            words.chop(1);
        const QString title = convertToPlainText(words);
        if (!title.isEmpty())
            return title;
    }
    return {};
}

} // namespace lumio
