#pragma once

#include "markdown/document_builder.h"
#include "markdown/style_sheet.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextFragment>
#include <optional>

namespace lumio::test {

// Builds `markdown` in `sheet` without images.
BuiltDocument build(const QString& markdown, const StyleSheet& sheet = StyleSheet::subject(20),
                    AssetReader* assets = nullptr);
// The first fragment whose text contains `text`.
std::optional<QTextFragment> fragmentWith(const QTextDocument& doc, const QString& text);
// The format of the first fragment containing `text` (fails the test when there is none).
QTextCharFormat formatOf(const QTextDocument& doc, const QString& text);
// The first block whose text contains `text`.
QTextBlock blockWith(const QTextDocument& doc, const QString& text);
// Blocks that take room (the builder's empty spacer blocks left out), as plain text.
QStringList visibleBlocks(const QTextDocument& doc);
// Pixel size of a format.
int pixelSize(const QTextCharFormat& f);

} // namespace lumio::test
