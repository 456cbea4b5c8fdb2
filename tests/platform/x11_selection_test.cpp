#include "platform/x11_selection_source.h"
#include "test_main.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <memory>

using namespace lumio;

namespace {

const QString kSilent = QStringLiteral("the program that owns the clipboard did not answer");

// A process this test started, stopped by it whatever the outcome.
struct Started {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    ~Started() {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
};

} // namespace

// The X11 clipboard read over a display connection of its own, against a private Xvfb, with
// xclip as an owner that answers and stand-ins for owners that do not.
class X11SelectionTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { display_.reset(); }

    void answeringOwner_givesItsText_data();
    void answeringOwner_givesItsText();
    void ownerThatDoesNotAnswer_isAskedOnce_untilTheClipboardChangesOwner_data();
    void ownerThatDoesNotAnswer_isAskedOnce_untilTheClipboardChangesOwner();
    void noOwner_readsAsNoText();

private:
    // Starts `program` with `arguments` on the private display.
    std::unique_ptr<Started> start(const QString& program, const QStringList& arguments);
    // xclip holding `text` on the clipboard, once a read finds it there.
    std::unique_ptr<Started> copyWithXclip(X11SelectionSource& source, const QByteArray& text);

    std::unique_ptr<Started> display_;
    QByteArray name_;
};

void X11SelectionTest::initTestCase() {
    display_ = std::make_unique<Started>();
    // The server picks a free display and writes its number to standard output.
    display_->process->start(QStringLiteral("Xvfb"),
                             {QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                              QStringLiteral("-noreset")});
    QVERIFY2(display_->process->waitForStarted(10000), "Xvfb is not installed");
    QByteArray number;
    while (!number.contains('\n') && display_->process->waitForReadyRead(30000))
        number += display_->process->readAllStandardOutput();
    QVERIFY2(!number.trimmed().isEmpty(), "Xvfb did not start");
    name_ = ':' + number.trimmed();
}

std::unique_ptr<Started> X11SelectionTest::start(const QString& program,
                                                 const QStringList& arguments) {
    auto started = std::make_unique<Started>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(name_));
    started->process->setProcessEnvironment(environment);
    started->process->start(program, arguments);
    if (!started->process->waitForStarted(10000))
        return nullptr;
    return started;
}

std::unique_ptr<Started> X11SelectionTest::copyWithXclip(X11SelectionSource& source,
                                                         const QByteArray& text) {
    // -quiet keeps xclip in the foreground, serving the clipboard until it is stopped.
    auto xclip =
        start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                        QStringLiteral("clipboard"), QStringLiteral("-i")});
    if (!xclip)
        return nullptr;
    xclip->process->write(text);
    xclip->process->closeWriteChannel();
    const QString expected = QString::fromUtf8(text);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const Read<QString> read = source.readText();
        if (read.ok() && *read.value == expected)
            return xclip;
        QTest::qWait(50);
    }
    return nullptr;
}

void X11SelectionTest::answeringOwner_givesItsText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("a few words of UTF-8") << QByteArray("héllo wörld, 你好");
    // Above what one request carries: xclip hands it over in increments.
    QTest::newRow("twenty megabytes, incrementally") << QByteArray(20 << 20, 'w');
}

void X11SelectionTest::answeringOwner_givesItsText() {
    QFETCH(QByteArray, text);
    X11SelectionSource source(name_);
    auto xclip = copyWithXclip(source, text);
    QVERIFY2(xclip, "xclip's text never came back whole");
    // And again, from the same owner: an owner that answers is asked at every read.
    const Read<QString> again = source.readText();
    QVERIFY2(again.ok(), qPrintable(again.error));
    QCOMPARE(again.value->size(), QString::fromUtf8(text).size());
}

void X11SelectionTest::ownerThatDoesNotAnswer_isAskedOnce_untilTheClipboardChangesOwner_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("answers nothing") << QStringLiteral("silent");
    QTest::newRow("answers the list of formats, then nothing") << QStringLiteral("targets-only");
    QTest::newRow("stalls an incremental transfer") << QStringLiteral("stalled-incr");
}

void X11SelectionTest::ownerThatDoesNotAnswer_isAskedOnce_untilTheClipboardChangesOwner() {
    QFETCH(QString, mode);
    X11SelectionSource source(name_);
    auto owner = start(QStringLiteral(LUMIO_CLIPBOARD_OWNER), {mode});
    QVERIFY(owner);
    QByteArray said;
    while (!said.contains("owner ready\n") && owner->process->waitForReadyRead(10000))
        said += owner->process->readAllStandardOutput();
    QVERIFY2(said.contains("owner ready\n"), said.constData());

    const Read<QString> first = source.readText();
    QVERIFY(!first.ok());
    QCOMPARE(first.error, kSilent);
    // Left alone: the next reads find no text, at once, and ask the owner nothing.
    for (int read = 0; read < 3; ++read) {
        const Read<QString> next = source.readText();
        QVERIFY(next.ok());
        QCOMPARE(*next.value, QString());
    }
    owner->process->waitForReadyRead(200);
    said += owner->process->readAllStandardOutput();
    QCOMPARE(said.count("request "), 1);

    // Another program takes the clipboard: it is read as ever.
    auto xclip = copyWithXclip(source, QByteArrayLiteral("after"));
    QVERIFY2(xclip, "the next owner's text was not read");
}

void X11SelectionTest::noOwner_readsAsNoText() {
    X11SelectionSource source(name_);
    const Read<QString> read = source.readText();
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(*read.value, QString());
}

LUMIO_TEST_MAIN(QCoreApplication, X11SelectionTest)
#include "x11_selection_test.moc"
