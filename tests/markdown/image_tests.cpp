#include "doc_helpers.h"
#include "fakes.h"
#include "suites.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextImageFormat>

using namespace lumio;

namespace {

std::optional<QTextImageFormat> firstImage(const QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().charFormat().toImageFormat();
        }
    }
    return std::nullopt;
}

} // namespace

class ImageTests final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void image_isFittedIntoSuffixOrNatural_data();
    void image_isFittedIntoSuffixOrNatural();
    void missingAsset_yieldsRedFallbackText();
    void webImage_isLookedUpAmongAssetsOnly();
    void invalidAddress_showsNothing();
    void imageInLink_runsTheLink();
    void withoutAssets_altTextIsShown();
    void image_isDecodedOnceHoweverOftenDrawn();

private:
    test::FakeAssetReader assets_;
};

void ImageTests::init() {
    assets_ = test::FakeAssetReader();
    assets_.setBytes("assets/div/wide.png", test::pngOf({100, 50}, Qt::red));
    assets_.setBytes("/img/w.png", test::pngOf({10, 10}, Qt::red));
}

void ImageTests::image_isFittedIntoSuffixOrNatural_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("natural size") << "assets/div/wide.png" << QSizeF(100, 50);
    QTest::newRow("fitted by width") << "assets/div/wide.png#300x200" << QSizeF(300, 150);
    QTest::newRow("fitted by height") << "assets/div/wide.png#300x20" << QSizeF(40, 20);
    QTest::newRow("malformed suffix: natural") << "assets/div/wide.png#300" << QSizeF(100, 50);
}

void ImageTests::image_isFittedIntoSuffixOrNatural() {
    QFETCH(QString, target);
    QFETCH(QSizeF, size);
    const auto built =
        test::build("Look ![p](" + target + ") here", StyleSheet::subject(20), &assets_);
    const auto image = firstImage(*built.document);
    QVERIFY(image);
    QCOMPARE(QSizeF(image->width(), image->height()), size);
    QVERIFY(!built.document->resource(QTextDocument::ImageResource, QUrl(image->name())).isNull());
}

void ImageTests::missingAsset_yieldsRedFallbackText() {
    const auto built =
        test::build("## See ![p](assets/nope.png#300x200) now", StyleSheet::subject(20), &assets_);
    QCOMPARE(test::blockWith(*built.document, "See").text(),
             QStringLiteral("See Image not found: assets/nope.png now"));
    const QTextCharFormat f = test::formatOf(*built.document, "Image not found: ");
    QCOMPARE(f.foreground().color(), QColor::fromRgba(0xFFF44336));
    QCOMPARE(test::pixelSize(f), 26); // the rest from the text around it
    QCOMPARE(f.fontWeight(), 700);
}

void ImageTests::webImage_isLookedUpAmongAssetsOnly() {
    const auto built = test::build("![w](https://e.org/img/w.png) ![x](https://e.org/other.png)",
                                   StyleSheet::subject(20), &assets_);
    QVERIFY(firstImage(*built.document));
    QCOMPARE(assets_.reads, QStringList({"/img/w.png", "/other.png"}));
    QVERIFY(test::fragmentWith(*built.document, "Image not found: /other.png"));
}

void ImageTests::invalidAddress_showsNothing() {
    const auto built =
        test::build("a ![p](http://[bad/x.png) b", StyleSheet::subject(20), &assets_);
    QCOMPARE(test::visibleBlocks(*built.document), QStringList{"a  b"});
    QVERIFY(assets_.reads.isEmpty());
}

void ImageTests::imageInLink_runsTheLink() {
    const auto built =
        test::build("[![p](assets/div/wide.png)](a3.mp3)", StyleSheet::subject(20), &assets_);
    const auto image = firstImage(*built.document);
    QVERIFY(image);
    QVERIFY(image->isAnchor());
    QCOMPARE(image->anchorHref(), QStringLiteral("a3.mp3"));
}

void ImageTests::withoutAssets_altTextIsShown() {
    const auto built =
        test::build("x ![the *alt*](assets/div/wide.png) y", StyleSheet::home(), nullptr);
    QCOMPARE(test::visibleBlocks(*built.document), QStringList{"x the alt y"});
}

void ImageTests::image_isDecodedOnceHoweverOftenDrawn() {
    const auto built = test::build("![p](assets/div/wide.png)", StyleSheet::subject(20), &assets_);
    QCOMPARE(assets_.reads, QStringList{"assets/div/wide.png"}); // its size, from the header
    built.document->setTextWidth(400);
    QImage frame(400, 200, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 3; ++i) {
        frame.fill(Qt::white);
        QPainter painter(&frame);
        built.document->drawContents(&painter);
    }
    QCOMPARE(frame.pixelColor(50, 25), QColor(Qt::red)); // drawn each time
    QCOMPARE(assets_.reads, QStringList({"assets/div/wide.png", "assets/div/wide.png"}));
}

LUMIO_TEST_SUITE(ImageTests, runImageTests)
#include "image_tests.moc"
