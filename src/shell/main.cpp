#include "shell/application.h"
#include "shell/placeholder_screen.h"
#include "shell/routes.h"

#include <memory>

namespace {

// Until the real audio output is wired in, clips are refused with a reason.
class NoAudioBackend final : public lumio::AudioBackend {
public:
    QString start(const QByteArray&) override { return QStringLiteral("no audio output"); }
    QString pause() override { return QStringLiteral("no audio output"); }
    QString resume() override { return QStringLiteral("no audio output"); }
    QString stop() override { return {}; }
    void setFinishedHandler(std::function<void()>) override {}
};

// The route table's screens. This is the one place that names concrete screens.
lumio::BuiltScreen makeScreen(const lumio::Route& route, lumio::Services& services,
                              QWidget* parent) {
    auto* screen = new lumio::PlaceholderScreen(route, services, parent);
    return {screen, screen};
}

} // namespace

int main(int argc, char** argv) {
    lumio::Application app(argc, argv);
    if (!app.start(makeScreen, [] { return std::make_unique<NoAudioBackend>(); }))
        return 1;
    return app.exec();
}
