// lumio-render: renders a Markdown text through the panes' own code, for authors and tests.
#include "markdown/document_builder.h"
#include "markdown/document_plain_text.h"
#include "markdown/marker_painter.h"
#include "markdown/presentation.h"
#include "markdown/style_sheet.h"
#include "markdown/table_grid.h"
#include "platform/file_asset_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

namespace {

using lumio::StyleSheet;

struct Options {
    QString style = QStringLiteral("subject");
    double fontSize = 20;
    int width = 800;
    QString png;
    bool text = false;
    QString file;
};

int fail(const QString& message) {
    QTextStream(stderr) << "lumio-render: " << message << Qt::endl;
    return 1;
}

std::optional<Options> parseOptions(const QStringList& args, QString& error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a Markdown text as a Lumio pane."));
    parser.addHelpOption();
    const QCommandLineOption style(QStringLiteral("style"), QStringLiteral("home, subject or test"),
                                   QStringLiteral("style"), QStringLiteral("subject"));
    const QCommandLineOption fontSize(QStringLiteral("font-size"),
                                      QStringLiteral("paragraph size of subject panes (20 or 22)"),
                                      QStringLiteral("px"), QStringLiteral("20"));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("layout width"),
                                   QStringLiteral("px"), QStringLiteral("800"));
    const QCommandLineOption png(QStringLiteral("png"), QStringLiteral("write a PNG image"),
                                 QStringLiteral("file"));
    const QCommandLineOption text(QStringLiteral("text"), QStringLiteral("print the plain text"));
    parser.addOptions({style, fontSize, width, png, text});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the Markdown text"));
    parser.process(args);
    Options o;
    o.style = parser.value(style);
    bool ok = false;
    o.fontSize = parser.value(fontSize).toDouble(&ok);
    if (!ok || o.fontSize <= 0) {
        error = QStringLiteral("invalid --font-size");
        return std::nullopt;
    }
    o.width = parser.value(width).toInt(&ok);
    if (!ok || o.width <= 0 || o.width > 20000) {
        error = QStringLiteral("invalid --width");
        return std::nullopt;
    }
    o.png = parser.value(png);
    o.text = parser.isSet(text);
    if (o.style != u"home" && o.style != u"subject" && o.style != u"test") {
        error = QStringLiteral("unknown --style ") + o.style;
        return std::nullopt;
    }
    if (parser.positionalArguments().size() != 1) {
        error = QStringLiteral("expected one Markdown file");
        return std::nullopt;
    }
    o.file = parser.positionalArguments().first();
    return o;
}

StyleSheet sheetFor(const Options& o) {
    if (o.style == u"home")
        return StyleSheet::home();
    if (o.style == u"test")
        return StyleSheet::test();
    return StyleSheet::subject(o.fontSize);
}

bool writePng(const lumio::BuiltDocument& built, const StyleSheet& sheet, int width,
              const QString& file) {
    const int inset = sheet.contentInset;
    const QSizeF size = built.document->size();
    QImage image(width, qMax(1, qCeil(size.height()) + 2 * inset), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(inset, inset);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, sheet.base.color.value_or(Qt::black));
    built.document->documentLayout()->draw(&painter, context);
    lumio::paintTableGrids(painter, lumio::tableGrids(*built.document), sheet,
                           QRectF(QPointF(0, 0), size));
    lumio::paintMarkers(painter, built, sheet, QRectF(QPointF(0, 0), size));
    painter.end();
    return image.save(file, "PNG");
}

} // namespace

int main(int argc, char* argv[]) {
    // A command-line tool: it draws into images and needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Read before the application takes its own options out of argv: it would swallow
    // "--style" (its widget style option) and leave every render on the subject sheet.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QGuiApplication app(argc, argv);
    QString error;
    const std::optional<Options> options = parseOptions(args, error);
    if (!options)
        return fail(error);
    QFile in(options->file);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + options->file + QStringLiteral(": ") +
                    in.errorString());
    const QString markdown = QString::fromUtf8(in.readAll());
    const StyleSheet sheet = sheetFor(*options);
    // Asset paths ("assets/...") resolve below the current directory, as in the repository.
    lumio::FileAssetReader assets(QDir::current().filePath(QStringLiteral("assets")));
    const QString shown = lumio::renderedText(markdown, {}, options->style == u"subject");
    lumio::BuiltDocument built =
        lumio::buildDocument(shown, sheet, options->style == u"home" ? nullptr : &assets,
                             qMax(1, options->width - 2 * sheet.contentInset), sheet.contentInset);
    if (!options->png.isEmpty() && !writePng(built, sheet, options->width, options->png))
        return fail(QStringLiteral("cannot write ") + options->png);
    if (options->text) {
        QTextStream out(stdout);
        out << lumio::documentPlainText(*built.document) << Qt::endl;
    }
    return 0;
}
