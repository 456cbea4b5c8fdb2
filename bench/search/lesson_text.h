#pragma once

#include <QString>
#include <QStringList>

namespace lumio::bench {

// A synthetic lesson of about `bytes` UTF-8 bytes, shaped like the study texts: labelled
// paragraphs of running text with links, clip links, emphasis and a heading now and then.
inline QString lessonText(qsizetype bytes) {
    const QStringList words{
        QStringLiteral("the"),       QStringLiteral("learner"), QStringLiteral("reads"),
        QStringLiteral("a"),         QStringLiteral("short"),   QStringLiteral("text"),
        QStringLiteral("about"),     QStringLiteral("the"),     QStringLiteral("weather"),
        QStringLiteral("and"),       QStringLiteral("answers"), QStringLiteral("questions"),
        QStringLiteral("été"),       QStringLiteral("in"),      QStringLiteral("**bold**"),
        QStringLiteral("words"),     QStringLiteral("with"),    QStringLiteral("_care_"),
        QStringLiteral("sometimes"), QStringLiteral("twice"),   QStringLiteral("market")};
    QString out;
    out.reserve(bytes + 256);
    int label = 1;
    int w = 0;
    while (out.toUtf8().size() < bytes) {
        if (label % 12 == 1)
            out += QStringLiteral("## Chapter ") + QString::number(label / 12 + 1) +
                   QStringLiteral("\n\n");
        out += QString::number(label) + QStringLiteral("} ");
        for (int i = 0; i < 60; ++i) {
            out += words[w++ % words.size()] + QLatin1Char(' ');
            if (i == 20)
                out += QStringLiteral("[listen](a") + QString::number(label % 240 + 1) +
                       QStringLiteral(".mp3) ");
            if (i == 40)
                out += QStringLiteral("[see](https://en.wiktionary.org/wiki/weather) ");
        }
        out += QStringLiteral("\n\n");
        ++label;
    }
    return out;
}

} // namespace lumio::bench
