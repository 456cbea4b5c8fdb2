#include "link_checks.h"

#include "diagnostic.h"
#include "markdown/markdown_links.h"
#include "markdown/presentation.h"
#include "platform/file_asset_reader.h"
#include "shell/routes.h"
#include "shell/window_geometry.h"
#include "subject/pane_layout.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QtMath>
#include <algorithm>
#include <vector>

namespace lumio::check {
namespace {

const QString kAssetPrefix = QStringLiteral("assets/");

// The packaged clip that differs from `clipPath` only in letter case, if any.
QString caseVariant(const QSet<QString>& packaged, const QString& clipPath) {
    for (const QString& clip : packaged) {
        if (clip.compare(clipPath, Qt::CaseInsensitive) == 0)
            return clip;
    }
    return {};
}

void checkSoundLink(const QString& path, int line, TextKind kind, const QString& target,
                    LinkContext& context, Findings& findings) {
    if (kind == TextKind::Home) {
        findings.warning(
            path, line, QStringLiteral("sound link %1 does not play on the home page").arg(target));
        return;
    }
    const QString clipPath = kAssetPrefix + target;
    context.linkedClips.insert(clipPath);
    if (context.packagedClips.contains(clipPath))
        return;
    const QString file = context.assets.resolve(clipPath);
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
        findings.error(path, line,
                       QStringLiteral("clip %1 is not one of the clips the screens load "
                                      "(a1.mp3 to a240.mp3)")
                           .arg(target));
        return;
    }
    const QString variant = caseVariant(context.packagedClips, clipPath);
    QString message = QStringLiteral("clip %1 does not exist").arg(target);
    if (!variant.isEmpty())
        message += QStringLiteral(" (letter case counts: the clip is %1)")
                       .arg(variant.mid(kAssetPrefix.size()));
    findings.error(path, line, message);
}

void checkSubjectLink(const QString& path, int line, TextKind kind, const QString& target,
                      Findings& findings) {
    if (kind != TextKind::Home) {
        findings.warning(path, line,
                         QStringLiteral("link %1 opens nothing here: only the home page opens "
                                        "screens")
                             .arg(quoted(target)));
    } else if (!resolveRoute(QLatin1Char('/') + target)) {
        findings.warning(path, line,
                         QStringLiteral("link %1 opens no screen (subject1 to subject20 do)")
                             .arg(quoted(target)));
    }
}

// A picture wider than its pane is cut off at the pane's edge.
void checkPictureWidth(const QString& path, int line, const ImageTarget& target, QSize natural,
                       Findings& findings) {
    const int pane = defaultSubjectPaneWidth();
    const int shown = qCeil(shownImageSize(QSizeF(natural), target).width());
    if (shown <= pane)
        return;
    findings.warning(path, line,
                     QStringLiteral("picture %1 is shown %2 pixels wide, wider than a pane of "
                                    "the default %3\u00D7%4 window (%5); give it a size "
                                    "suffix that fits")
                         .arg(target.path)
                         .arg(shown)
                         .arg(kDefaultWindowSize.width())
                         .arg(kDefaultWindowSize.height())
                         .arg(pane));
}

void checkImage(const QString& path, int line, const QString& destination,
                const LinkContext& context, Findings& findings) {
    const auto target = parseImageTarget(destination);
    if (!target) {
        findings.error(
            path, line,
            QStringLiteral("image target %1 is not a valid address").arg(quoted(destination)));
        return;
    }
    const qsizetype hash = destination.indexOf(u'#');
    if (hash >= 0 && !target->size)
        findings.error(path, line,
                       QStringLiteral("image size suffix %1 is not two decimal numbers joined "
                                      "by \"x\" (such as #360x220)")
                           .arg(quoted(destination.mid(hash))));
    const QString file = context.assets.resolve(target->path);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        findings.error(path, line, QStringLiteral("image %1 does not exist").arg(target->path));
        return;
    }
    QImageReader reader(file);
    if (!reader.canRead()) {
        findings.error(
            path, line,
            QStringLiteral("image %1 cannot be read: %2").arg(target->path, reader.errorString()));
        return;
    }
    checkPictureWidth(path, line, *target, reader.size(), findings);
}

// The parser gives an inline the first line of its block; the line where the destination
// itself stands is where an editor should jump.
class LinkLines final {
public:
    explicit LinkLines(const QString& markdown)
        : markdown_(markdown) {
        lineStarts_.push_back(0);
        for (qsizetype i = 0; i < markdown.size(); ++i) {
            if (markdown.at(i) == u'\n')
                lineStarts_.push_back(i + 1);
        }
    }

    int lineOf(const MarkdownLink& link) {
        const auto blockLine = static_cast<qsizetype>(link.line);
        if (link.destination.isEmpty() || blockLine < 1 ||
            blockLine > static_cast<qsizetype>(lineStarts_.size()))
            return link.line;
        const qsizetype from =
            std::max(lineStarts_.at(blockLine - 1), next_.value(link.destination));
        const qsizetype at = markdown_.indexOf(link.destination, from);
        if (at < 0)
            return link.line;
        next_.insert(link.destination, at + 1);
        const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), at);
        return static_cast<int>(after - lineStarts_.begin());
    }

private:
    const QString& markdown_;
    std::vector<qsizetype> lineStarts_;
    QHash<QString, qsizetype> next_;
};

} // namespace

void checkLinks(const QString& path, TextKind kind, const QString& markdown, LinkContext& context,
                Findings& findings) {
    LinkLines lines(markdown);
    for (const MarkdownLink& link : collectLinks(markdown)) {
        const int line = lines.lineOf(link);
        if (link.image) {
            checkImage(path, line, link.destination, context, findings);
            continue;
        }
        // The handlers see the destination encoded, so a space or a backtick changes it.
        const QString target = encodeLinkTarget(link.destination);
        if (target.endsWith(QLatin1String(".mp3")))
            checkSoundLink(path, line, kind, target, context, findings);
        else if (target.startsWith(QLatin1String("subject")))
            checkSubjectLink(path, line, kind, target, findings);
    }
}

} // namespace lumio::check
