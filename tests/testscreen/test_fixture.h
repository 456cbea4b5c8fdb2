#pragma once

#include "test_services.h"
#include "testscreen/answer_key.h"
#include "testscreen/test_state.h"

#include <QHash>
#include <QObject>
#include <memory>

// A test screen's state on a fake world: the home screen at the bottom of the stack, the
// state above it, texts for every test from `texts` (the rest get a one-label stand-in).
struct TestScreenFixture {
    explicit TestScreenFixture(const QHash<QString, QString>& texts = {}) {
        world.loadContent(texts);
        world.navigator.setRoot(&home);
        state = std::make_unique<lumio::TestState>(world.services, answers);
        world.navigator.pushOverlay(state.get());
        state->initState();
    }

    // The search as the dialog submits it: after the one-second loading transition.
    void search(const QString& query) {
        state->submitSearch(query);
        world.scheduler.advance(1000);
    }

    lumio::test::TestServices world;
    lumio::AnswerSlots answers;
    QObject home;
    std::unique_ptr<lumio::TestState> state;
};
