#include "library_check.h"

#include "answer_sheet.h"
#include "course_keys.h"
#include "course_rules.h"
#include "key_lines.h"
#include "link_checks.h"
#include "mp3_probe.h"
#include "paragraph_labels.h"
#include "platform/file_asset_reader.h"
#include "shell/content_repository.h"
#include "strikethrough.h"
#include "text_kind.h"
#include "utf8_check.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace lumio::check {
namespace {

constexpr int kClipCount = 240;
constexpr int kLessonCount = 19;

QString clipPath(int number) {
    return QStringLiteral("assets/a%1.mp3").arg(number);
}

QString clipName(int number) {
    return QStringLiteral("a%1.mp3").arg(number);
}

struct Clips {
    QSet<QString> packaged;
    QHash<QString, QString> decodeFaults;
};

Clips readClips(FileAssetReader& assets) {
    Clips clips;
    for (int n = 1; n <= kClipCount; ++n) {
        const auto bytes = assets.readBytes(clipPath(n));
        if (!bytes.ok())
            continue;
        clips.packaged.insert(clipPath(n));
        if (const QString fault = mp3DecodeFault(*bytes.value); !fault.isEmpty())
            clips.decodeFaults.insert(clipPath(n), fault);
    }
    return clips;
}

// Reads one text as the content repository does; empty when it cannot be checked further.
std::optional<QString> readText(const QString& path, FileAssetReader& assets, Findings& findings) {
    const auto bytes = assets.readBytes(path);
    if (!bytes.ok()) {
        const QString file = assets.resolve(path);
        findings.error(path, 0,
                       !file.isEmpty() && QFileInfo::exists(file)
                           ? QStringLiteral("text cannot be read")
                           : QStringLiteral("text is missing"));
        return std::nullopt;
    }
    if (const auto fault = findUtf8Fault(*bytes.value)) {
        const QString byte = QString::number(fault->byte, 16).toUpper().rightJustified(2, u'0');
        findings.error(path, fault->line,
                       QStringLiteral("text is not valid UTF-8: byte 0x%1 at column %2")
                           .arg(byte)
                           .arg(fault->column));
    }
    return QString::fromUtf8(*bytes.value);
}

// Checks one text on its own and keeps it in `texts` for the checks across texts.
void checkText(const QString& path, FileAssetReader& assets, LinkContext& links,
               QHash<QString, QString>& texts, Findings& findings) {
    Findings own;
    if (const auto text = readText(path, assets, own)) {
        texts.insert(path, *text);
        const TextKind kind = textKindOf(path);
        checkLinks(path, kind, *text, links, own);
        if (kind == TextKind::Subject)
            checkParagraphLabels(path, *text, own);
        if (kind != TextKind::Home)
            checkStrikethrough(path, *text, own);
        if (kind == TextKind::TestAnswers) {
            checkAnswerKey(path, *text, own);
            checkProseAfterKeys(path, *text, own);
        }
    }
    own.sortByLine();
    findings.append(own);
}

// The keys of every test against its lesson and its own texts; a test with a missing text
// is left out, as that text is already reported.
void checkCourses(const QHash<QString, QString>& texts, Findings& findings) {
    for (int n = 1; n <= kLessonCount; ++n) {
        const auto path = [n](const char* kind, char side) {
            return QStringLiteral("assets/md/%1%2_%3.md")
                .arg(QLatin1String(kind))
                .arg(n)
                .arg(QLatin1Char(side));
        };
        const QString paths[] = {path("Sub", 'L'), path("Sub", 'R'), path("Test", 'L'),
                                 path("Test", 'R')};
        if (!std::all_of(std::begin(paths), std::end(paths),
                         [&](const QString& path) { return texts.contains(path); }))
            continue;
        const LessonAndTest test{
            n,        texts.value(paths[0]), texts.value(paths[1]), paths[2], texts.value(paths[2]),
            paths[3], texts.value(paths[3])};
        Findings own;
        checkCourseKeys(test, own);
        checkCourseRules(test, own);
        own.sortByPathAndLine();
        findings.append(own);
    }
}

void checkClips(const Clips& clips, const QSet<QString>& linked, Findings& findings) {
    for (int n = 1; n <= kClipCount; ++n) {
        const QString path = clipPath(n);
        if (!clips.packaged.contains(path)) {
            // A linked clip that is missing is already reported at its link.
            if (!linked.contains(path))
                findings.warning(path, 0,
                                 QStringLiteral("clip %1 is missing; the screens preload a1.mp3 "
                                                "to a240.mp3")
                                     .arg(clipName(n)));
            continue;
        }
        if (const auto fault = clips.decodeFaults.constFind(path);
            fault != clips.decodeFaults.constEnd())
            findings.error(
                path, 0,
                QStringLiteral("clip %1 is not a decodable MP3: %2").arg(clipName(n), *fault));
        if (!linked.contains(path))
            findings.warning(
                path, 0,
                QStringLiteral("clip %1 is linked from no subject or test text").arg(clipName(n)));
    }
}

} // namespace

QStringList libraryTexts() {
    return QStringList{QStringLiteral("assets/md/main.md")} + ContentRepository::mdFiles();
}

Findings checkLibrary(const QString& assetDir) {
    FileAssetReader assets(assetDir);
    const Clips clips = readClips(assets);
    QSet<QString> linked;
    LinkContext links{clips.packaged, assets, linked};
    Findings findings;
    QHash<QString, QString> texts;
    for (const QString& path : libraryTexts())
        checkText(path, assets, links, texts, findings);
    checkCourses(texts, findings);
    checkClips(clips, linked, findings);
    return findings;
}

} // namespace lumio::check
