#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace lumio {

// Every outside address the application knows, in one place. The defaults are
// the public English-language editions of each service.
struct LinkSettings {
    // The five named link targets.
    QUrl home{QStringLiteral("https://www.wikibooks.org/")};
    QUrl vikidia{QStringLiteral("https://en.vikidia.org/wiki/Main_Page")};
    QUrl stBooks{QStringLiteral("https://en.wikibooks.org/wiki/Main_Page")};
    QUrl linkWikt{QStringLiteral("https://www.wiktionary.org/")};
    QUrl linkReverso{QStringLiteral("https://context.reverso.net/translation/")};

    // Look-up services: base address, then the fixed query path, then the encoded text.
    QString webSearchBase = QStringLiteral("https://www.bing.com");
    QString webSearchPath = QStringLiteral("/search?q=");
    QString translatorBase = QStringLiteral("https://translate.google.com");
    QString translatorPath = QStringLiteral("/?sl=auto&tl=en&text=");

    // Domains of the video service, matched anywhere in a link target.
    QStringList videoDomains{QStringLiteral("youtube.com"), QStringLiteral("youtu.be")};
};

} // namespace lumio
