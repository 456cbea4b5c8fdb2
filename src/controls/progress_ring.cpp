#include "controls/progress_ring.h"

#include <QPainter>
#include <cmath>

namespace lumio {
namespace {

constexpr int kTickMs = 16;
constexpr double kStroke = 4.0;
// One grow-and-shrink cycle of the arc, and one turn of the whole ring.
constexpr double kCycleMs = 1333.0;
constexpr double kTurnMs = 2000.0;

double easeInOut(double t) {
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

} // namespace

ProgressRing::ProgressRing(Scheduler& scheduler, QWidget* parent)
    : QWidget(parent)
    , scheduler_(scheduler)
    , color_(palette().color(QPalette::Highlight)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Loading"));
}

ProgressRing::~ProgressRing() {
    stop();
}

void ProgressRing::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ProgressRing::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (timer_ == 0) {
        timer_ = scheduler_.repeating(kTickMs, this, [this] {
            elapsedMs_ += kTickMs;
            update();
        });
    }
}

void ProgressRing::hideEvent(QHideEvent* event) {
    stop();
    QWidget::hideEvent(event);
}

void ProgressRing::stop() {
    if (timer_ != 0)
        scheduler_.cancel(timer_);
    timer_ = 0;
}

void ProgressRing::paintEvent(QPaintEvent*) {
    const double cycle = std::fmod(static_cast<double>(elapsedMs_), kCycleMs) / kCycleMs;
    // The head runs ahead in the first half of the cycle, the tail catches up in the second.
    const double head = easeInOut(std::min(1.0, cycle * 2)) * 270.0;
    const double tail = easeInOut(std::max(0.0, cycle * 2 - 1)) * 270.0;
    const double turn = std::fmod(static_cast<double>(elapsedMs_), kTurnMs) / kTurnMs * 360.0;
    const double cycles = std::floor(static_cast<double>(elapsedMs_) / kCycleMs);
    const double start = turn + tail + cycles * 270.0;
    const double sweep = std::max(10.0, head - tail + 10.0);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, kStroke);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    const double side = std::min(width(), height()) - kStroke;
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    // Qt counts angles in sixteenths of a degree, anticlockwise; the ring turns clockwise.
    p.drawArc(box, static_cast<int>(-start * 16), static_cast<int>(-sweep * 16));
}

} // namespace lumio
