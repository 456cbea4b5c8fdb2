#pragma once

#include "reader/column_offsets.h"
#include "shell/main_window.h"
#include "testscreen/answer_key.h"

#include <QPointer>
#include <memory>
#include <optional>

namespace lumio {

class PanePreparation;
class SubjectScreen;

// The application's screens, the home screen and those of the route table, and what outlives them:
// each subject's tool-column position and the answer slots of the answer text read last. This is
// the one place that names concrete screens; the application, its probes and the whole-application
// tests all build through it.
class ScreenTable final {
public:
    ScreenTable();
    ~ScreenTable();
    ScreenTable(const ScreenTable&) = delete;
    ScreenTable& operator=(const ScreenTable&) = delete;

    // The home screen, the lowest on the stack for the whole run, as a child of `parent`.
    BuiltScreen makeHome(Services& services, QWidget* parent);
    // The screen of `route` as a child of `parent`; empty for a subject that does not exist.
    BuiltScreen make(const Route& route, Services& services, QWidget* parent);
    // `make`, for the window; the table must outlive it.
    ScreenMaker maker();
    // Starts making the subject screen `route` opens, to be a child of `parent`: its two
    // documents, and, on the scheduler's next turn, its widgets, hidden. `make` opens it
    // with a new state and hands it the documents. A newer preparation replaces an older one.
    void prepare(const Route& route, Services& services, QWidget* parent, QSize screenSize);
    // `prepare`, for the window; the table must outlive it.
    ScreenPreparer preparer();

private:
    ColumnOffsets columnOffsets_;
    AnswerSlots expectedAnswers_;
    std::optional<Route> preparedRoute_;
    std::unique_ptr<PanePreparation> prepared_;
    QPointer<SubjectScreen> preparedScreen_;
};

} // namespace lumio
