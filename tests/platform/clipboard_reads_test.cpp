#include "manual_scheduler.h"
#include "platform/coalesced_reads.h"
#include "platform/pipe_drain.h"
#include "test_main.h"

#include <QCoreApplication>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

using namespace lumio;

namespace {

// Both ends of a pipe; the test writes to `in` as the owner of a clipboard would.
struct Pipe {
    int out = -1, in = -1;
    Pipe() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            out = ends[0];
            in = ends[1];
        }
    }
    ~Pipe() { closeIn(); }
    // False once the reader has closed its end (no SIGPIPE: see initTestCase).
    bool write(const QByteArray& bytes) const {
        return ::write(in, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    void closeIn() {
        if (in >= 0)
            ::close(in);
        in = -1;
    }
};

// Lets the event loop take in what the pipe holds.
void settle() {
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
}

} // namespace

// How clipboard reads are shared and how an owner's text is taken from its pipe.
class ClipboardReadsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { std::signal(SIGPIPE, SIG_IGN); }

    // One read out at a time: everyone who asked while it was out is answered by the one
    // read that follows it, and an asker that is gone by then is not called.
    void coalescedReads_answerEveryWaitingAskerWithOneRead() {
        std::vector<CoalescedReads::Answer> started;
        CoalescedReads reads([&](CoalescedReads::Answer answer) { started.push_back(answer); });
        QObject first, second;
        auto* gone = new QObject;
        QStringList heard;
        const auto record = [&heard](const QString& who) {
            return [&heard, who](const Read<QString>& read) { heard << who + '=' + *read.value; };
        };
        reads.read(&first, record(QStringLiteral("first")));
        reads.read(&second, record(QStringLiteral("second")));
        reads.read(gone, record(QStringLiteral("gone")));
        reads.read(&first, record(QStringLiteral("again")));
        QCOMPARE(started.size(), size_t(1));
        delete gone;
        started[0](Read<QString>::success(QStringLiteral("a")));
        QCOMPARE(heard, QStringList{QStringLiteral("first=a")});
        // The askers that came while the first read was out share the second.
        QCOMPARE(started.size(), size_t(2));
        started[1](Read<QString>::success(QStringLiteral("b")));
        QCOMPARE(heard, (QStringList{QStringLiteral("first=a"), QStringLiteral("second=b"),
                                     QStringLiteral("again=b")}));
        QCOMPARE(started.size(), size_t(2));
    }

    // The owner's text whole, however it comes: at once, in pieces, or nothing at all.
    void pipeDrain_takesWhatTheOwnerSendsUntilItCloses() {
        test::ManualScheduler scheduler;
        Pipe pipe;
        std::optional<Read<QByteArray>> read;
        bool silent = false;
        PipeDrain drain(pipe.out, scheduler, 3000, [&](const Read<QByteArray>& r, bool s) {
            read = r;
            silent = s;
        });
        QVERIFY(pipe.write("deux "));
        settle();
        // An owner that is still sending is still answering: its time starts again.
        scheduler.advance(2500);
        QVERIFY(pipe.write(QByteArray(60000, 'x')));
        settle();
        scheduler.advance(2500);
        QVERIFY(!read);
        pipe.closeIn();
        QTRY_VERIFY_WITH_TIMEOUT(read.has_value(), 5000);
        QVERIFY(read->ok());
        QVERIFY(!silent);
        QCOMPARE(read->value->size(), 60005);
        QVERIFY(read->value->startsWith("deux x"));
        QCOMPARE(scheduler.pending(), 0);
    }

    void pipeDrain_givesUpOnAnOwnerThatSendsNothing() {
        test::ManualScheduler scheduler;
        Pipe pipe;
        std::optional<Read<QByteArray>> read;
        bool silent = false;
        PipeDrain drain(pipe.out, scheduler, 3000, [&](const Read<QByteArray>& r, bool s) {
            read = r;
            silent = s;
        });
        settle();
        scheduler.advance(2999);
        QVERIFY(!read);
        scheduler.advance(1);
        QVERIFY(read.has_value());
        QVERIFY(!read->ok());
        QVERIFY(silent);
        // What comes after it was given up on is not read, and nobody is called again.
        read.reset();
        pipe.write("late");
        pipe.closeIn();
        settle();
        scheduler.advance(10000);
        QVERIFY(!read);
    }

    void pipeDrain_goneBeforeTheAnswerCallsNobody() {
        test::ManualScheduler scheduler;
        Pipe pipe;
        bool called = false;
        auto drain = std::make_unique<PipeDrain>(
            pipe.out, scheduler, 3000, [&](const Read<QByteArray>&, bool) { called = true; });
        drain.reset();
        pipe.write("text");
        pipe.closeIn();
        settle();
        scheduler.advance(5000);
        QVERIFY(!called);
    }
};

LUMIO_TEST_MAIN(QCoreApplication, ClipboardReadsTest)

#include "clipboard_reads_test.moc"
