#include "markdown/asset_document.h"
#include "markdown/block_objects.h"
#include "markdown/builder.h"
#include "markdown/document_properties.h"
#include "markdown/presentation.h"
#include "markdown/text_format.h"
#include "platform/asset_reader.h"

#include <QTextBlock>
#include <QUrl>

namespace lumio::detail {

void Builder::enterInline(const MarkdownNode& node) {
    if (imageDepth_ > 0) {
        // Inside an image only its alternative text is gathered.
        if (node.kind == NodeKind::Image)
            ++imageDepth_;
        else if (node.kind == NodeKind::SoftBreak || node.kind == NodeKind::LineBreak)
            imageAlt_ += u' ';
        else
            imageAlt_ += node.literal;
        return;
    }
    if (!inText_)
        beginText(sheet_.paragraph);
    switch (node.kind) {
    case NodeKind::Text:
    case NodeKind::HtmlInline:
        runs_.appendText(node.literal);
        break;
    case NodeKind::SoftBreak:
        runs_.lineEnd(u' ');
        break;
    case NodeKind::LineBreak:
        runs_.lineEnd(QChar::LineSeparator);
        break;
    case NodeKind::Code:
        runs_.push(sheet_.code);
        runs_.appendText(node.literal, false);
        runs_.pop();
        break;
    case NodeKind::Emphasis:
        runs_.push(sheet_.emphasis);
        break;
    case NodeKind::Strong:
        runs_.push(sheet_.strong);
        break;
    case NodeKind::Strikethrough:
        runs_.push(sheet_.strikethrough);
        break;
    case NodeKind::Link:
        runs_.push(sheet_.link, encodeLinkTarget(node.url));
        break;
    case NodeKind::Image:
        imageDepth_ = 1;
        imageUrl_ = node.url;
        imageAlt_.clear();
        break;
    case NodeKind::FootnoteReference:
        footnoteReference(node.literal);
        break;
    default:
        break;
    }
}

void Builder::image() {
    const std::optional<ImageTarget> target = parseImageTarget(imageUrl_);
    if (!target)
        return;
    if (!assets_) {
        runs_.appendText(imageAlt_);
        return;
    }
    // Only the header is read now; the picture is decoded when first drawn.
    const QSizeF natural = AssetDocument::imageSize(*assets_, target->path);
    if (!natural.isValid() || natural.isEmpty()) {
        runs_.appendFormatted(QStringLiteral("Image not found: ") + target->path,
                              charFormat(sheet_.imageFallback.over(runs_.current())));
        return;
    }
    const QSizeF size = shownImageSize(natural, *target);
    QTextImageFormat f;
    f.merge(runs_.currentFormat());
    f.setName(AssetDocument::imageName(target->path).toString());
    f.setWidth(size.width());
    f.setHeight(size.height());
    f.setProperty(docprop::kImagePath, target->path);
    f.setProperty(docprop::kImageAlt, imageAlt_.simplified());
    runs_.appendObject(f);
}

void Builder::footnoteReference(const QString& label) {
    const QString key = label.simplified().toCaseFolded();
    auto it = footnotes_.constFind(key);
    if (it == footnotes_.constEnd())
        it = footnotes_.insert(key, static_cast<int>(footnotes_.size()) + 1);
    runs_.pushSuperscript();
    runs_.appendText(QString::number(*it), false);
    runs_.pop();
}

} // namespace lumio::detail
