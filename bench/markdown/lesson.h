#pragma once

#include <QString>

namespace lumio::bench {

// A lesson of about `bytes` bytes in the shape of the study texts: headings, labelled
// paragraphs with inline styles and clip links, lists, tables, code and images.
inline QString lesson(int bytes) {
    QString text;
    for (int section = 1; text.size() < bytes; ++section) {
        const QString n = QString::number(section);
        text += QStringLiteral("## Section ") + n + QStringLiteral("\n\n");
        for (int p = 1; p <= 3; ++p) {
            text +=
                n + QStringLiteral("%1} A *learner* reads **this** paragraph with a `code span`, "
                                   "a [clip](a%2.mp3) and a [web link](https://example.org/p%2) "
                                   "that runs on over a soft\nline break until it ends.\n\n")
                        .arg(p)
                        .arg(section % 240 + 1);
        }
        text += QStringLiteral("- first point with *stress*\n- second point\n  - nested point\n"
                               "- [x] done task\n\n1. one\n2. two\n3. three\n\n");
        text += QStringLiteral("| Word | Meaning | Example |\n|---|:-:|--:|\n");
        for (int r = 0; r < 5; ++r)
            text += QStringLiteral("| w%1 | the **meaning** | an `example` |\n").arg(r);
        text += QStringLiteral(
            "\n```\nint main() { return 0; } // a line of code\nsecond line\n```\n\n");
        text +=
            QStringLiteral("> A quoted remark.\n\n![figure](assets/div/fig.png#120x80)\n\n---\n\n");
    }
    return text;
}

} // namespace lumio::bench
