#include "home/main_app.h"

#include "controls/progress_ring.h"
#include "home/home_toolbar.h"
#include "home/library_result_panel.h"
#include "home/main_app_state.h"
#include "home/search_dialog.h"
#include "markdown/markdown_view.h"
#include "platform/url_launcher.h"
#include "shell/cover_image.h"
#include "shell/modal_barrier.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>

namespace lumio {

MainApp::MainApp(Services& services, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , state_(new MainAppState(services, this)) {
    setObjectName(QStringLiteral("homeScreen"));
    setAccessibleName(tr("Home page"));

    textArea_ = new QStackedWidget(this);
    textArea_->setObjectName(QStringLiteral("homeTextArea"));
    auto* waitingPage = new QWidget(textArea_);
    waiting_ = new ProgressRing(services.scheduler, waitingPage);
    waiting_->setObjectName(QStringLiteral("homeWaiting"));
    textArea_->addWidget(waitingPage);
    error_ = new QLabel(errorText(), textArea_);
    error_->setObjectName(QStringLiteral("homeError"));
    error_->setAlignment(Qt::AlignCenter);
    error_->setFont(theme::textFont(theme::kBodyMedium));
    textArea_->addWidget(error_);
    text_ = new MarkdownView(services.scheduler, services.clipboard, textArea_);
    text_->setObjectName(QStringLiteral("homeText"));
    text_->setAccessibleName(tr("Home page text"));
    text_->setAccessibleDescription(tr("The table of contents: its links open the subjects"));
    text_->setSelectable(false);
    text_->setAssetReader(nullptr);
    textArea_->addWidget(text_);
    connect(text_, &MarkdownView::linkActivated, state_, [this](const QString& target) {
        state_->handleMarkdownLink(target.isEmpty() ? std::nullopt
                                                    : std::optional<QString>(target));
    });

    toolbar_ = new HomeToolbar(this);
    const LinkSettings& links = services.links;
    UrlLauncher& urls = services.urls;
    connect(toolbar_, &HomeToolbar::searchPressed, this, &MainApp::openSearch);
    connect(toolbar_, &HomeToolbar::booksPressed, this, [&] { urls.open(links.stBooks); });
    connect(toolbar_, &HomeToolbar::vikidiaPressed, this, [&] { urls.open(links.vikidia); });
    connect(toolbar_, &HomeToolbar::homePagePressed, this, [&] { urls.open(links.home); });

    // Tab goes along the toolbar, then into the home text, then to the result panel.
    setTabOrder(toolbar_->controls().constLast(), text_);

    connect(state_, &MainAppState::changed, this, &MainApp::redraw);
    redraw();
}

void MainApp::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Read once the screen has its size, so that the text is laid out only once.
    if (state_->textState() == MainAppState::TextState::Pending)
        state_->loadMarkdown();
}

void MainApp::openSearch() {
    if (state_->isSearchDialogOpen())
        return;
    ModalBarrier* dialog = makeHomeSearchDialog(*state_);
    state_->openSearchDialog(dialog);
    if (!state_->isSearchDialogOpen()) {
        delete dialog;
        return;
    }
    // The field takes the keyboard as soon as the dialog stands.
    if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("homeSearchField")))
        field->setFocus(Qt::OtherFocusReason);
}

void MainApp::redraw() {
    switch (state_->textState()) {
    case MainAppState::TextState::Pending:
        textArea_->setCurrentIndex(0);
        break;
    case MainAppState::TextState::Failed:
        textArea_->setCurrentWidget(error_);
        break;
    case MainAppState::TextState::Ready:
        // Shown first: a hidden view still has the size it was made with, and a long text
        // laid out that narrow grows taller than the text layout can handle.
        textArea_->setCurrentWidget(text_);
        text_->setMarkdown(state_->homeText(), StyleSheet::home());
        break;
    }
    if (state_->panelVisible())
        ensurePanel();
    const bool stayedUp = panel_ && !panel_->isHidden();
    const bool newResults = state_->panelVisible() &&
                            (panel_->isHidden() || panel_->labels() != state_->resultLabels());
    if (panel_) {
        panel_->setLabels(state_->resultLabels());
        panel_->setVisible(state_->panelVisible());
    }
    placeParts();
    if (newResults)
        panel_->announce(stayedUp);
}

void MainApp::ensurePanel() {
    // Made on the first results, not with the screen: start-up does not wait for it.
    if (panel_)
        return;
    panel_ = new LibraryResultPanel(this);
    panel_->hide();
    connect(panel_, &LibraryResultPanel::closePressed, state_, &MainAppState::closePanel);
    connect(panel_, &LibraryResultPanel::dragged, state_, &MainAppState::dragPanel);
    setTabOrder(text_, panel_->closeButton());
}

void MainApp::placeParts() {
    toolbar_->setGeometry(0, 0, width(), HomeToolbar::kHeight);
    textArea_->setGeometry(0, kTextTop, width(), std::max(0, height() - kTextTop));
    // The pages take the size at once, so the text is never laid out at a passing width.
    for (int i = 0; i < textArea_->count(); ++i)
        textArea_->widget(i)->setGeometry(textArea_->contentsRect());
    const QSize ring = waiting_->sizeHint();
    waiting_->setGeometry((textArea_->width() - ring.width()) / 2,
                          (textArea_->height() - ring.height()) / 2, ring.width(), ring.height());
    toolbar_->raise();
    if (panel_ && state_->panelVisible()) {
        panel_->place(size(), state_->panelOffset());
        panel_->raise();
    }
}

void MainApp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeParts();
}

void MainApp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Scaling a large image is the costly part of a paint; it is done once per size.
    const QImage& cover = services_.background.coverFor(size(), devicePixelRatioF());
    if (cover.isNull() || cover.hasAlphaChannel())
        p.fillRect(rect(), palette().color(QPalette::Window));
    if (!cover.isNull())
        p.drawImage(0, 0, cover);
}

} // namespace lumio
