#include "app/app_theme.h"
#include "shell/theme.h"
#include "test_main.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QTest>

class AppThemeTest final : public QObject {
    Q_OBJECT
private slots:
    void theme_registersTheEmojiFamily();
};

void AppThemeTest::theme_registersTheEmojiFamily() {
    const QString assets = qEnvironmentVariable("LUMIO_TEST_ASSETS");
    const QString file = lumio::emojiFontFile(assets);
    QVERIFY2(QFileInfo::exists(file),
             qPrintable("the built asset folder has no emoji font: " + file));
    QVERIFY(lumio::theme::registerEmojiFont(file));
    const QFontInfo info(lumio::theme::emojiFont(20));
    QVERIFY2(info.family().contains(QStringLiteral("Emoji"), Qt::CaseInsensitive) ||
                 info.family() == QStringLiteral("Twemoji"),
             qPrintable(info.family()));
    // Emoji labels ask for the family the file carries, so the lookup matches it at once;
    // "Twemoji" still reaches the same font.
    QCOMPARE(info.family(), lumio::theme::emojiFamily());
    QVERIFY(info.exactMatch());
    QCOMPARE(QFontInfo(QFont(lumio::theme::kEmojiFamily)).family(), info.family());
}

LUMIO_TEST_MAIN(QApplication, AppThemeTest)
#include "app_theme_test.moc"
