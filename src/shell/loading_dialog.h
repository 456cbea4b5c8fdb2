#pragma once

#include <QWidget>

namespace lumio {

class ModalBarrier;
class Scheduler;

// The content of the "3, 2, 1..." dialog: a turning ring, a 15 px gap and the text, on a
// transparent surface inset by 20 px.
class LoadingDialog final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoadingDialog)

public:
    explicit LoadingDialog(Scheduler& scheduler, QWidget* parent = nullptr);

    static QString text() { return QStringLiteral("3, 2, 1..."); }
};

// The loading dialog on a barrier that no click or key dismisses, over `host`.
ModalBarrier* makeLoadingOverlay(Scheduler& scheduler, QWidget* host);

} // namespace lumio
