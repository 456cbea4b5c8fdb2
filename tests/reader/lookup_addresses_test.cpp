#include "reader/lookup_addresses.h"
#include "reader/plain_text.h"
#include "shell/settings.h"
#include "test_main.h"
#include "text/percent_encoding.h"

#include <QCoreApplication>
#include <QTest>

using namespace lumio;

class LookupAddressesTest : public QObject {
    Q_OBJECT

private slots:
    void copiedText_givesPlainFormAndSearchAddress_data() {
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("word") << "chat"
                              << "chat" << QByteArray("chat");
        QTest::newRow("line break between words")
            << "bonjour\nmonde"
            << "bonjour monde" << QByteArray("bonjour%20monde");
        QTest::newRow("removed marks") << "*mot* _x_ ~y~ `z` |w|"
                                       << "mot x y z w" << QByteArray("mot%20x%20y%20z%20w");
        QTest::newRow("superscripts and modifiers")
            << QString::fromUtf8("1\u00B9 2\u00B2 \u207F\u1D50\u1DA0\u1D39\u1D48\u1D49\u1D4D!")
            << "1 2 !" << QByteArray("1%202%20!");
        QTest::newRow("deleted mark inside a space run") << "a \t*\u00A0 b"
                                                         << "a b" << QByteArray("a%20b");
        QTest::newRow("unicode space separators")
            << QString::fromUtf8("a\u2003\u2009b\u3000c\u202Fd\u205Fe\u1680f\u2028g\u2029h\uFEFFi")
            << "a b c d e f g h i" << QByteArray("a%20b%20c%20d%20e%20f%20g%20h%20i");
        QTest::newRow("trimmed ends") << " \r\n\u00A0mot\t "
                                      << "mot" << QByteArray("mot");
        QTest::newRow("next line is not a run")
            << "a\u0085b" << QString::fromUtf8("a\u0085b") << QByteArray("a%C2%85b");
        QTest::newRow("unreserved set") << "AZaz09-_.!~*'()"
                                        << "AZaz09-.!'()" << QByteArray("AZaz09-.!'()");
        QTest::newRow("reserved ASCII")
            << "a&b=c?d/e#f+g%h,i;j:k@l$m\"n<o>p[q]r{s}t^u\\v"
            << "a&b=c?d/e#f+g%h,i;j:k@l$m\"n<o>p[q]r{s}t^u\\v"
            << QByteArray("a%26b%3Dc%3Fd%2Fe%23f%2Bg%25h%2Ci%3Bj%3Ak%40l%24m%"
                          "22n%3Co%3Ep%5Bq%5Dr%7Bs%7Dt%5Eu%5Cv");
        QTest::newRow("non-ASCII bytes, upper-case hex")
            << QString::fromUtf8("élève 日本 😀") << QString::fromUtf8("élève 日本 😀")
            << QByteArray("%C3%A9l%C3%A8ve%20%E6%97%A5%E6%9C%AC%20%F0%9F%98%80");
        QTest::newRow("only removed characters") << "*_~`|"
                                                 << "" << QByteArray("");
    }

    void copiedText_givesPlainFormAndSearchAddress() {
        QFETCH(QString, copied);
        QFETCH(QString, plain);
        QFETCH(QByteArray, encoded);
        const QString converted = convertToPlainText(copied);
        QCOMPARE(converted, plain);
        QCOMPARE(text::encodeUriComponent(converted), encoded);

        const LookupAddresses a = lookupAddresses(converted, LinkSettings{});
        QVERIFY(a.search.isValid());
        QCOMPARE(a.search.toEncoded(), "https://www.bing.com/search?q=" + encoded);
        QCOMPARE(a.translate.toEncoded(),
                 "https://translate.google.com/?sl=auto&tl=en&text=" + encoded);
    }

    void uriComponent_keepsEveryUnreservedCharacter_encodesAllOtherBytes() {
        QCOMPARE(text::encodeUriComponent(u"-_.!~*'()"), QByteArray("-_.!~*'()"));
        QByteArray all;
        for (int b = 1; b < 0x80; ++b)
            all += char(b);
        const QByteArray encoded = text::encodeUriComponent(QString::fromLatin1(all));
        QCOMPARE(QByteArray::fromPercentEncoding(encoded), all);
        QCOMPARE(encoded.count('%'), 127 - 26 - 26 - 10 - 9);
        QCOMPARE(text::encodeUriComponent(u"\u007F"), QByteArray("%7F"));
    }

    void longText_isCutAfterWholeCharactersSoTheAddressFits_data() {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("searchCut"); // -1: carried whole
        // The search address's head, "https://www.bing.com/search?q=", takes 30 bytes,
        // which leaves 131041 for the text.
        const QString emoji = QString::fromUtf8("😀");
        QTest::newRow("short") << QStringLiteral("x y") << -1;
        QTest::newRow("fits exactly") << QString(131041, QLatin1Char('a')) << -1;
        QTest::newRow("one byte too many") << QString(131042, QLatin1Char('a')) << 131041;
        QTest::newRow("a mebibyte") << QString(1 << 20, QLatin1Char('a')) << 131041;
        // Six bytes a character: 21840 of them take 131040, the next one would pass.
        QTest::newRow("two-byte characters") << QString(100000, QChar(0xE9)) << 21840;
        // UTF-8 sequences whose last bytes lie in 0xB0-0xBF ("%B…"), after two letters so
        // that a cut after any escape but the last of a character would fit: 21839 whole
        // ones take 131034 bytes, and the five left hold no more.
        QTest::newRow("continuation bytes from 0xB0: u-umlaut")
            << QStringLiteral("aa") + QString(100000, QChar(0xFC)) << 2 + 21839;
        QTest::newRow("continuation bytes from 0xB0: mixed")
            << QStringLiteral("aa") + QStringLiteral("\u00F4\u00DF\u00BF\u0131").repeated(25000)
            << 2 + 21839;
        // Nine bytes a character, the last "%BC": 14559 of them, then eight bytes are left.
        QTest::newRow("continuation bytes from 0xB0: three-byte")
            << QStringLiteral("aa") + QString(50000, QChar(0x30FC)) << 2 + 14559;
        // Three bytes each after two letters: 43679 escapes leave two bytes, too few for
        // one more, which is not cut in two.
        QTest::newRow("escapes") << QStringLiteral("aa") + QString(100000, QLatin1Char('&'))
                                 << 2 + 43679;
        // Surrogate pairs, twelve bytes each, never split.
        QTest::newRow("emoji") << emoji.repeated(50000) << 10920;
        // "ab😀" takes 14 bytes: 9360 of them, then one "a" still fits.
        QTest::newRow("mixed") << (QStringLiteral("ab") + emoji).repeated(20000) << 9360 * 3 + 1;
    }

    void longText_isCutAfterWholeCharactersSoTheAddressFits() {
        QFETCH(QString, plain);
        QFETCH(int, searchCut);
        const LinkSettings links;
        const LookupAddresses a = lookupAddresses(plain, links);
        QCOMPARE(a.searchCut, searchCut < 0 ? std::nullopt : std::optional<qsizetype>(searchCut));
        const struct {
            QUrl url;
            std::optional<qsizetype> cut;
            QByteArray head;
        } entries[] = {
            {a.search, a.searchCut, "https://www.bing.com/search?q="},
            {a.translate, a.translateCut, "https://translate.google.com/?sl=auto&tl=en&text="},
        };
        for (const auto& entry : entries) {
            const QByteArray address = entry.url.toEncoded();
            QVERIFY(address.size() <= kMaxLookupAddressBytes);
            QVERIFY(address.startsWith(entry.head));
            // What the address carries is the start of the text, whole characters only.
            const QString carried =
                QString::fromUtf8(QByteArray::fromPercentEncoding(address.mid(entry.head.size())));
            QVERIFY(plain.startsWith(carried));
            const qsizetype kept = carried.toUcs4().size();
            if (!entry.cut) {
                QCOMPARE(carried, plain);
                continue;
            }
            QCOMPARE(kept, *entry.cut);
            QVERIFY(carried.size() < plain.size());
            QVERIFY(!carried.back().isHighSurrogate());
            // The next character would not have fitted.
            const qsizetype nextUnits = plain.at(carried.size()).isHighSurrogate() ? 2 : 1;
            QVERIFY(address.size() +
                        text::encodeUriComponent(QStringView(plain).mid(carried.size(), nextUnits))
                            .size() >
                    kMaxLookupAddressBytes);
        }
    }

    void cutLine_saysToHowManyCharacters() {
        QCOMPARE(lookupCutLine(131041),
                 QStringLiteral("Copied text cut to fit the address: 131041 characters"));
    }

    void reversoAndWiktionary_ignoreTheText() {
        const LinkSettings links;
        for (const QString& text : {QStringLiteral("chat"), QStringLiteral("a b & c")}) {
            const LookupAddresses a = lookupAddresses(text, links);
            QCOMPARE(a.reverso, QUrl(QStringLiteral("https://context.reverso.net/translation/")));
            QCOMPARE(a.wiktionary, QUrl(QStringLiteral("https://www.wiktionary.org/")));
        }
    }

    void baseAddresses_comeFromSettings() {
        LinkSettings links;
        links.webSearchBase = QStringLiteral("https://search.example");
        links.translatorBase = QStringLiteral("https://tr.example");
        const LookupAddresses a = lookupAddresses(QStringLiteral("x y"), links);
        QCOMPARE(a.search.toEncoded(), QByteArray("https://search.example/search?q=x%20y"));
        QCOMPARE(a.translate.toEncoded(),
                 QByteArray("https://tr.example/?sl=auto&tl=en&text=x%20y"));
    }
};

LUMIO_TEST_MAIN(QCoreApplication, LookupAddressesTest)
#include "lookup_addresses_test.moc"
