#include "fakes.h"
#include "home/file_labels.h"
#include "home/library_search.h"
#include "home_tests.h"

#include <QTest>

using lumio::FileLabel;

namespace {

using Texts = QList<QPair<QString, QString>>; // label or asset path, text

QString pathOf(const QString& labelOrPath) {
    for (const FileLabel& f : lumio::subjectFileLabels()) {
        if (f.label == labelOrPath)
            return f.path;
    }
    return labelOrPath;
}

} // namespace

Q_DECLARE_METATYPE(Texts)

void LibrarySearchTest::fileLabels_areTheThirtyEightSubjectTextsInOrder() {
    const auto& labels = lumio::subjectFileLabels();
    QCOMPARE(labels.size(), size_t(38));
    QCOMPARE(labels.front(), (FileLabel{"assets/md/Sub1_L.md", "~Sub-1_L"}));
    QCOMPARE(labels.at(1), (FileLabel{"assets/md/Sub1_R.md", "~Sub-1_R"}));
    QCOMPARE(labels.at(33), (FileLabel{"assets/md/Sub17_R.md", "~Sub-17_R"}));
    QCOMPARE(labels.back(), (FileLabel{"assets/md/Sub19_R.md", "~Sub-19_R"}));
    QSet<QString> unique;
    for (const FileLabel& f : labels)
        unique << f.label;
    QCOMPARE(unique.size(), 38);
}

void LibrarySearchTest::searchLibrary_data() {
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("hits");
    const QStringList none;

    QTest::newRow("a word in one text")
        << Texts{{"~Sub-3_L", "I like apples."}} << none << "apple" << QStringList{"~Sub-3_L"};
    QTest::newRow("a word only inside a web address is not found")
        << Texts{{"~Sub-2_R", "See https://example.org/apple for more."}} << none << "apple"
        << none;
    QTest::newRow("plain http addresses are removed too")
        << Texts{{"~Sub-2_R", "[x](http://example.org/apple)"}} << none << "apple" << none;
    QTest::newRow("the word beside an address is found")
        << Texts{{"~Sub-2_R", "https://example.org/apple and an apple"}} << none << "apple"
        << QStringList{"~Sub-2_R"};
    QTest::newRow("the scheme must be in small letters")
        << Texts{{"~Sub-4_L", "HTTPS://example.org/apple"}} << none << "apple"
        << QStringList{"~Sub-4_L"};
    QTest::newRow("a no-break space ends an address")
        << Texts{{"~Sub-4_L", QStringLiteral("https://example.org/x\u00A0apple")}} << none
        << "apple" << QStringList{"~Sub-4_L"};
    QTest::newRow("U+0085 does not end an address")
        << Texts{{"~Sub-4_L", QStringLiteral("https://example.org/x\u0085apple")}} << none
        << "apple" << none;
    QTest::newRow("link targets that are not addresses are searched")
        << Texts{{"~Sub-5_L", "[Food](subject3)"}} << none << "subject3" << QStringList{"~Sub-5_L"};
    QTest::newRow("image paths are searched")
        << Texts{{"~Sub-5_R", "![a hall](assets/div/sub1.png)"}} << none << "sub1.png"
        << QStringList{"~Sub-5_R"};
    QTest::newRow("capitals find small letters")
        << Texts{{"~Sub-6_L", "an apple"}} << none << "APPLE" << QStringList{"~Sub-6_L"};
    QTest::newRow("letter case across Unicode") << Texts{{"~Sub-6_L", "un été chaud"}} << none
                                                << QStringLiteral("ÉTÉ") << QStringList{"~Sub-6_L"};
    QTest::newRow("regular-expression characters match themselves")
        << Texts{{"~Sub-7_L", "the sum (a*b) of it"}, {"~Sub-7_R", "ab aab"}} << none << "(a*b)"
        << QStringList{"~Sub-7_L"};
    QTest::newRow("a dot is only a dot") << Texts{{"~Sub-7_L", "abc"}} << none << "a.c" << none;
    QTest::newRow("a term matches inside longer words")
        << Texts{{"~Sub-8_L", "pineapples"}} << none << "apple" << QStringList{"~Sub-8_L"};
    QTest::newRow("leading and trailing spaces are ignored")
        << Texts{{"~Sub-8_L", "red apple"}} << none << "  red apple\t " << QStringList{"~Sub-8_L"};
    QTest::newRow("inner spaces must match exactly")
        << Texts{{"~Sub-8_L", "red apple"}} << none << "red  apple" << none;
    QTest::newRow("each text once, in the order of the subjects")
        << Texts{{"~Sub-18_R", "tea tea tea"}, {"~Sub-17_L", "tea"}, {"~Sub-17_R", "coffee"}}
        << none << "tea" << QStringList{"~Sub-17_L", "~Sub-18_R"};
    QTest::newRow("test texts and the home text are not searched")
        << Texts{{"assets/md/Test1_L.md", "tea"}, {"assets/md/main.md", "tea"}} << none << "tea"
        << none;
    QTest::newRow("an unreadable text is skipped")
        << Texts{{"~Sub-1_L", "tea"}, {"~Sub-2_L", "tea"}} << QStringList{"~Sub-1_L"} << "tea"
        << QStringList{"~Sub-2_L"};
    QTest::newRow("a blank term finds nothing")
        << Texts{{"~Sub-1_L", "a b"}} << none << " \t " << none;
}

void LibrarySearchTest::searchLibrary() {
    QFETCH(Texts, texts);
    QFETCH(QStringList, failing);
    QFETCH(QString, term);
    QFETCH(QStringList, hits);
    lumio::test::FakeAssetReader assets;
    for (const FileLabel& f : lumio::subjectFileLabels())
        assets.setText(f.path, QStringLiteral("1} Nothing of note here.\n"));
    for (const auto& [where, text] : texts)
        assets.setText(pathOf(where), text);
    for (const QString& label : failing)
        assets.fail(pathOf(label));
    QCOMPARE(lumio::searchLibrary(assets, lumio::subjectFileLabels(), term), hits);
}
