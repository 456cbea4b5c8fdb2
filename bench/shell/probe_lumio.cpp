// Lumio's own start-up, from exec to the home page's text painted.
#include "app/application.h"
#include "bench/support/paint_probe.h"
#include "markdown/markdown_view.h"

#include <QAbstractScrollArea>

namespace {

class SilentBackend final : public lumio::AudioBackend {
public:
    void start(const QByteArray&, Answer answer) override { answer({}); }
    QString pause() override { return {}; }
    void resume(Answer answer) override { answer({}); }
    QString stop() override { return {}; }
    bool lost() const override { return false; }
    void setFinishedHandler(std::function<void()>) override {}
};

} // namespace

int main(int argc, char** argv) {
    // Only the home page is painted here; no route opens.
    lumio::ScreenTable screens;
    lumio::Application app(argc, argv);
    lumio::bench::PaintProbe probe;
    const bool started = app.start(screens, [] { return std::make_unique<SilentBackend>(); });
    if (!started)
        return 1;
    auto* text = app.homeScreen()->findChild<lumio::MarkdownView*>(QStringLiteral("homeText"));
    if (!text)
        return 2;
    text->viewport()->installEventFilter(&probe);
    return app.exec();
}
