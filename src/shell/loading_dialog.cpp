#include "shell/loading_dialog.h"

#include "controls/progress_ring.h"
#include "shell/modal_barrier.h"
#include "shell/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumio {
namespace {

constexpr int kInset = 20;
constexpr int kGap = 15;
constexpr int kTextSize = 20;

} // namespace

LoadingDialog::LoadingDialog(Scheduler& scheduler, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("loadingDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kInset, kInset, kInset, kInset);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* ring = new ProgressRing(scheduler, this);
    ring->setObjectName(QStringLiteral("loadingRing"));
    column->addWidget(ring, 0, Qt::AlignHCenter);
    column->addSpacing(kGap);

    auto* label = new QLabel(text(), this);
    label->setObjectName(QStringLiteral("loadingText"));
    label->setFont(theme::textFont(kTextSize));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    column->addWidget(label, 0, Qt::AlignHCenter);
    setAccessibleName(text());
}

ModalBarrier* makeLoadingOverlay(Scheduler& scheduler, QWidget* host) {
    auto* barrier = new ModalBarrier(ModalBarrier::Dismissal::Ignored, host);
    barrier->setObjectName(QStringLiteral("loadingBarrier"));
    barrier->setContent(new LoadingDialog(scheduler), Qt::AlignCenter);
    return barrier;
}

} // namespace lumio
