#include "answer_entries.h"
#include "clean_library.h"
#include "diagnostic.h"
#include "key_lines.h"
#include "library_check.h"
#include "mp3_probe.h"
#include "number_words.h"
#include "platform/mp3_decoder.h"
#include "test_main.h"
#include "utf8_check.h"
#include "word_forms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace lumio::check;

namespace {

const QString kFixtures = QStringLiteral(LUMIO_FIXTURES);

QString fixture(const QString& name) {
    return QDir(kFixtures).filePath(name);
}

QStringList expectedLines(const QString& fixtureDir) {
    QFile f(QDir(fixtureDir).filePath(QStringLiteral("expected")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    lines.removeAll(QString());
    return lines;
}

QStringList formatted(const Findings& findings) {
    QStringList lines;
    for (const Diagnostic& d : findings.all())
        lines << formatDiagnostic(d, QStringLiteral("assets"));
    return lines;
}

} // namespace

class CheckTests final : public QObject {
    Q_OBJECT

private:
    // A clean library in a fresh folder, with the named fixture laid over it.
    QString libraryWith(QTemporaryDir& dir, const QString& fixtureName) {
        const QString assets = dir.filePath(QStringLiteral("assets"));
        if (!lumio::test::writeCleanLibrary(assets,
                                            fixture(QStringLiteral("check-clean/clip.mp3"))))
            return {};
        if (!lumio::test::applyFixture(fixture(fixtureName), assets))
            return {};
        return assets;
    }

private slots:
    void fixture_reportsExactlyItsFaults_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name :
             QDir(kFixtures).entryList({QStringLiteral("check-*")}, QDir::Dirs))
            QTest::newRow(qPrintable(name)) << name;
    }

    void fixture_reportsExactlyItsFaults() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString assets = libraryWith(dir, name);
        QVERIFY(!assets.isEmpty());
        const QStringList actual = formatted(checkLibrary(assets));
        const QStringList expected = expectedLines(fixture(name));
        if (actual != expected)
            qWarning().noquote() << "got:\n" + actual.join(u'\n');
        QCOMPARE(actual, expected);
    }

    void diagnostic_isCompilerStyle_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("shownDir");
        QTest::addColumn<QString>("expected");
        QTest::newRow("error with line")
            << 41 << true << "assets"
            << "assets/md/Sub3_R.md:41: error: clip a241.mp3 does not exist";
        QTest::newRow("warning, whole file")
            << 0 << false << "/srv/lib/assets"
            << "/srv/lib/assets/md/Sub3_R.md: warning: clip a241.mp3 does not exist";
    }

    void diagnostic_isCompilerStyle() {
        QFETCH(int, line);
        QFETCH(bool, error);
        QFETCH(QString, shownDir);
        QFETCH(QString, expected);
        const Diagnostic d{QStringLiteral("assets/md/Sub3_R.md"), line,
                           error ? Severity::Error : Severity::Warning,
                           QStringLiteral("clip a241.mp3 does not exist")};
        QCOMPARE(formatDiagnostic(d, shownDir), expected);
    }

    void utf8Fault_isFoundAtItsFirstBadByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("offset"); // -1: well-formed
        QTest::addColumn<int>("line");
        QTest::newRow("ascii and emoji")
            << QByteArray("ok \xF0\x9F\x98\x80\n\xE2\x82\x81}") << -1 << 0;
        QTest::newRow("latin-1 byte") << QByteArray("one\ncaf\xE9\n") << 7 << 2;
        QTest::newRow("stray continuation") << QByteArray("\x80") << 0 << 1;
        QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF") << 1 << 1;
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << 0 << 1;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << 0 << 1;
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 0 << 1;
        QTest::newRow("cut off at the end") << QByteArray("\n\n\xE2\x82") << 2 << 3;
    }

    void utf8Fault_isFoundAtItsFirstBadByte() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, offset);
        QFETCH(int, line);
        const auto fault = findUtf8Fault(bytes);
        QCOMPARE(fault.has_value(), offset >= 0);
        if (fault) {
            QCOMPARE(fault->offset, offset);
            QCOMPARE(fault->line, line);
        }
    }

    void nearKeyLine_namesWhatIsWrong_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("fault");
        QTest::newRow("key line") << "# 12} Paris"
                                  << "";
        QTest::newRow("key line, tab, indented") << "  #\t12}\tParis  "
                                                 << "";
        QTest::newRow("plain heading") << "# Answers"
                                       << "";
        QTest::newRow("paragraph label") << "12} Paris"
                                         << "";
        QTest::newRow("no space after mark") << "#12} x"
                                             << "no space after \"#\"";
        QTest::newRow("two spaces after mark") << "#  12} x"
                                               << "more than one space after \"#\"";
        QTest::newRow("space before brace") << "# 12 } x"
                                            << "space before \"}\"";
        QTest::newRow("no space after brace") << "# 12}x"
                                              << "no space after \"}\"";
        QTest::newRow("level 2") << "## 3} x"
                                 << "it is a level-2 heading; key lines begin with one \"#\"";
        QTest::newRow("no answer") << "# 4}   "
                                   << "no answer after \"}\"";
        QTest::newRow("number too large")
            << "# 99999999999999999999} x"
            << "its number 99999999999999999999 is too large for any slot";
    }

    void nearKeyLine_namesWhatIsWrong() {
        QFETCH(QString, line);
        QFETCH(QString, fault);
        QCOMPARE(nearKeyLineFault(line), fault);
    }

    void aliases_areTheHeadingsDirectlyUnderAKeyLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read"); // "number=answer|alias|alias;..."
        QTest::newRow("one alias") << "# 5} chemist\n# chemist's\n"
                                   << "5=chemist|chemist's";
        QTest::newRow("two, indented, tab") << "# 5} room\n  # rooms  \n#\tRoom\n"
                                            << "5=room|rooms|Room";
        QTest::newRow("blank line ends them") << "# 1} yes\n\n# yes please\n"
                                              << "1=yes";
        QTest::newRow("a paragraph ends them") << "# 1} yes\nTips\n# yes please\n"
                                               << "1=yes";
        QTest::newRow("level 2 is no alias") << "# 1} yes\n## Part B\n"
                                             << "1=yes";
        QTest::newRow("a lookalike is no alias") << "# 1} yes\n# 2}x\n# 3} no\n# nope\n"
                                                 << "1=yes;3=no|nope";
        QTest::newRow("heading before any key") << "# Answers\n# 1} yes\n"
                                                << "1=yes";
    }

    void aliases_areTheHeadingsDirectlyUnderAKeyLine() {
        QFETCH(QString, text);
        QFETCH(QString, read);
        QStringList entries;
        for (const KeyEntry& entry : readKeyEntries(text)) {
            QStringList parts{QString::number(entry.number) + u'=' + entry.answer};
            for (const KeyAlias& alias : entry.aliases)
                parts << alias.text;
            entries << parts.join(u'|');
        }
        QCOMPARE(entries.join(u';'), read);
    }

    void numberWords_areReadAsTheirFigures_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("figure"); // empty: no number in words
        QTest::addColumn<bool>("multiplierOnly");
        QTest::newRow("tens") << "thirty"
                              << "30" << false;
        QTest::newRow("hyphenated") << "eighty-four"
                                    << "84" << false;
        QTest::newRow("spaced") << "twenty two"
                                << "22" << false;
        QTest::newRow("hundreds") << "four hundred"
                                  << "400" << false;
        QTest::newRow("with and") << "four hundred and twenty"
                                  << "420" << false;
        QTest::newRow("a hundred") << "a hundred"
                                   << "100" << false;
        QTest::newRow("thousands") << "twenty thousand people"
                                   << "20000" << false;
        QTest::newRow("multiplier alone") << "thousand"
                                          << "1000" << true;
        QTest::newRow("with a unit") << "eight kilometres"
                                     << "8" << false;
        QTest::newRow("ordinal") << "nineteenth century"
                                 << "19th" << false;
        QTest::newRow("compound ordinal") << "twenty-first"
                                          << "21st" << false;
        QTest::newRow("date") << "the third of march"
                              << "3rd" << false;
        QTest::newRow("twelfth") << "twelfth of june"
                                 << "12th" << false;
        QTest::newRow("score") << "one all"
                               << "1" << false;
        QTest::newRow("first is a name") << "first name"
                                         << "" << false;
        QTest::newRow("second is time") << "a second"
                                        << "" << false;
        QTest::newRow("no number") << "often"
                                   << "" << false;
        QTest::newRow("and alone") << "bread and butter"
                                   << "" << false;
    }

    void numberWords_areReadAsTheirFigures() {
        QFETCH(QString, text);
        QFETCH(QString, figure);
        QFETCH(bool, multiplierOnly);
        const auto number = findNumberWords(text);
        QCOMPARE(number ? number->figure() : QString(), figure);
        if (number)
            QCOMPARE(number->multiplierOnly, multiplierOnly);
    }

    void typedForms_areWhatALearnerTypesInstead_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("forms"); // "|"-joined
        QTest::newRow("noun") << "duck"
                              << "ducks|a duck|the duck";
        QTest::newRow("vowel") << "apple"
                               << "apples|an apple|the apple";
        QTest::newRow("es plural") << "bus"
                                   << "buses|a bus|the bus";
        QTest::newRow("ies plural") << "city"
                                    << "cities|a city|the city";
        QTest::newRow("vowel y") << "day"
                                 << "days|a day|the day";
        QTest::newRow("plural key") << "ducks"
                                    << "duck|a ducks|the ducks";
        QTest::newRow("ies singular") << "butterflies"
                                      << "butterfly|a butterflies|the butterflies";
        QTest::newRow("irregular") << "children"
                                   << "child|a children|the children";
        QTest::newRow("no singular of -ss") << "glass"
                                            << "glasses|a glass|the glass";
        QTest::newRow("unchanging plural") << "sheep"
                                           << "a sheep|the sheep";
        QTest::newRow("uncountable") << "homework"
                                     << "the homework";
        QTest::newRow("uncountable after a word") << "heavy luggage"
                                                  << "the heavy luggage";
        QTest::newRow("article") << "the biggest"
                                 << "the biggests|biggest";
        QTest::newRow("apostrophe kept") << "can't"
                                         << "can'ts|a can't|the can't";
        QTest::newRow("name") << "Leeds"
                              << "";
        QTest::newRow("comma, sentence") << "Yes, I am"
                                         << "Yes I am|Yes, I am.";
        QTest::newRow("sentence") << "If I had more time"
                                  << "If I had more time.";
    }

    void typedForms_areWhatALearnerTypesInstead() {
        QFETCH(QString, key);
        QFETCH(QString, forms);
        QStringList typed;
        for (const TypedForm& form : typedForms(key))
            typed << form.text;
        QCOMPARE(typed.join(u'|'), forms);
    }

    void mp3Probe_acceptsWhatThePlayerDecodes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QFile clip(fixture(QStringLiteral("check-clean/clip.mp3")));
        QVERIFY(clip.open(QIODevice::ReadOnly));
        const QByteArray good = clip.readAll();
        QTest::newRow("a clip") << good << true;
        QTest::newRow("a clip cut short") << good.left(good.size() * 2 / 3) << true;
        QTest::newRow("a clip after junk") << QByteArray(3000, 'x') + good << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("words") << QByteArray("ID3 but then only words, no audio at all") << false;
        QTest::newRow("zeros") << QByteArray(4096, '\0') << false;
        QTest::newRow("the first bytes of a frame") << good.left(3) << false;
    }

    void mp3Probe_acceptsWhatThePlayerDecodes() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        const QString fault = mp3DecodeFault(bytes);
        QCOMPARE(fault.isEmpty(), accepted);
        QString played;
        lumio::Mp3Decoder::decodeAll(bytes, nullptr, nullptr, &played);
        QCOMPARE(played.isEmpty(), accepted);
        if (!bytes.isEmpty())
            QCOMPARE(fault, played); // the player's own words
    }

    void exitStatus_followsErrorsAndTheStrictOption_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<int>("status");
        QTest::newRow("clean") << "check-clean" << true << 0;
        QTest::newRow("warnings only") << "check-unlinked-clip" << false << 0;
        QTest::newRow("warnings only, strict") << "check-unlinked-clip" << true << 1;
        QTest::newRow("errors") << "check-missing-text" << false << 1;
    }

    void exitStatus_followsErrorsAndTheStrictOption() {
        QFETCH(QString, name);
        QFETCH(bool, strict);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString assets = libraryWith(dir, name);
        QVERIFY(!assets.isEmpty());
        QProcess checker;
        checker.setWorkingDirectory(dir.path());
        QStringList args;
        if (strict)
            args << QStringLiteral("--warnings-as-errors");
        checker.start(QStringLiteral(LUMIO_CHECK_EXE), args); // default folder: ./assets
        QVERIFY(checker.waitForFinished(60000));
        QCOMPARE(checker.exitStatus(), QProcess::NormalExit);
        QCOMPARE(checker.exitCode(), status);
        const QStringList printed =
            QString::fromUtf8(checker.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(printed, expectedLines(fixture(name)));
    }
};

LUMIO_TEST_MAIN(QCoreApplication, CheckTests)
#include "check_tests.moc"
