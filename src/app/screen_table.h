#pragma once

#include "reader/column_offsets.h"
#include "shell/main_window.h"
#include "testscreen/answer_key.h"

namespace lumio {

// The application's screens, the home screen and those of the route table, and what outlives them:
// each subject's tool-column position and the answer slots of the answer text read last. This is
// the one place that names concrete screens; the application, its probes and the whole-application
// tests all build through it.
class ScreenTable final {
public:
    ScreenTable() = default;
    ScreenTable(const ScreenTable&) = delete;
    ScreenTable& operator=(const ScreenTable&) = delete;

    // The home screen, the lowest on the stack for the whole run, as a child of `parent`.
    BuiltScreen makeHome(Services& services, QWidget* parent);
    // The screen of `route` as a child of `parent`; empty for a subject that does not exist.
    BuiltScreen make(const Route& route, Services& services, QWidget* parent);
    // `make`, for the window; the table must outlive it.
    ScreenMaker maker();

private:
    ColumnOffsets columnOffsets_;
    AnswerSlots expectedAnswers_;
};

} // namespace lumio
