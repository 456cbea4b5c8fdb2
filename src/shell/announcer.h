#pragma once

#include <QWidget>

namespace lumio {

// What the window says to screen readers only: a notification nobody sees, shown
// afresh for each text, since a screen reader speaks a notification as it is shown.
class Announcer final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Announcer)

public:
    explicit Announcer(QWidget* parent);

    void say(const QString& text);
};

} // namespace lumio
