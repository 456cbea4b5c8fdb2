// Lumio with a subject screen open: the real application and route table, the home page's
// "subject3" link followed through the one-second transition on the real event loop, the
// screen painted and its clips preloaded. Then it reports its resident memory and the
// bytes of the assets it holds ("rss_kb N held_bytes N texts N clips N pictures N").
//
// The clips play through the real audio backend, which opens no output until a clip
// starts; none is started here.
#include "app/application.h"
#include "app/screen_table.h"
#include "bench/support/resident_memory.h"
#include "home/main_app.h"
#include "home/main_app_state.h"
#include "platform/asset_reader.h"
#include "platform/pulse_audio_backend.h"
#include "shell/content_repository.h"
#include "shell/cover_image.h"
#include "shell/services.h"
#include "subject/subject_screen.h"
#include "subject/subject_state.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kPollMs = 20;
constexpr int kGiveUpMs = 30000;

struct HeldBytes {
    qint64 texts = 0;
    qint64 clips = 0;
    qint64 pictures = 0;
    qint64 total() const { return texts + clips + pictures; }
};

// What the open subject screen keeps of the assets, counted as it sits in memory:
// - every preloaded text, and the home page's, as the UTF-16 string held (the asset reader
//   shares the same strings), not its UTF-8 file size;
// - every preloaded clip as the file bytes the clip player keeps (decoded only when played);
// - the background picture decoded once, plus its copy scaled to the screen, which every
//   screen shares. The lessons' own pictures are decoded only when first drawn, and the
//   texts begin a window height down, so none is held at this point and none is counted.
HeldBytes heldBytes(lumio::Application& app, const lumio::MainApp& home,
                    lumio::SubjectScreen& screen) {
    HeldBytes held;
    lumio::Services& services = app.services();
    for (const QString& path : lumio::ContentRepository::mdFiles())
        held.texts += services.content.getContent(path).size() * qint64(sizeof(QChar));
    held.texts += home.state()->homeText().size() * qint64(sizeof(QChar));
    const auto& clips = screen.state()->clipPlayer().clipCache();
    for (auto clip = clips.cbegin(); clip != clips.cend(); ++clip)
        held.clips += clip.value().size();
    // Decoded again here, after the resident memory has been read, for its size only.
    const auto picture = services.assets.readBytes(lumio::backgroundAsset());
    if (picture.ok())
        held.pictures += QImage::fromData(*picture.value).sizeInBytes();
    held.pictures +=
        services.background.coverFor(screen.size(), screen.devicePixelRatioF()).sizeInBytes();
    return held;
}

bool clipsPreloaded(const lumio::SubjectScreen& screen) {
    const lumio::ClipPlayer& player = screen.state()->clipPlayer();
    return player.clipCache().size() == player.clipPaths().size();
}

} // namespace

int main(int argc, char** argv) {
    // The screens of the application itself; the subject it opens is found in its window.
    lumio::ScreenTable screens;
    QPointer<lumio::SubjectScreen> opened;
    lumio::Application app(argc, argv);
    if (!app.start(screens, lumio::qtAudioBackendFactory()))
        return 1;
    auto* home = qobject_cast<lumio::MainApp*>(app.homeScreen());
    if (!home)
        return 2;
    // A tap on the home page's link, once the window is up.
    QTimer::singleShot(0, home,
                       [home] { home->state()->handleMarkdownLink(QStringLiteral("subject3")); });

    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!opened)
            opened = qobject_cast<lumio::SubjectScreen*>(app.window()->currentScreen());
        if (!opened || !clipsPreloaded(*opened))
            return;
        poll.stop();
        app.window()->repaint();
        QCoreApplication::processEvents();
        const long long rssKb = lumio::bench::residentKb();
        const HeldBytes held = heldBytes(app, *home, *opened);
        std::printf("rss_kb %lld held_bytes %lld texts %lld clips %lld pictures %lld\n", rssKb,
                    static_cast<long long>(held.total()), static_cast<long long>(held.texts),
                    static_cast<long long>(held.clips), static_cast<long long>(held.pictures));
        std::fflush(stdout);
        QCoreApplication::exit(rssKb > 0 ? 0 : 4);
    });
    poll.start();
    // A screen that never opens or never finishes reading its clips fails the run.
    QTimer::singleShot(kGiveUpMs, [] { QCoreApplication::exit(3); });
    return app.exec();
}
