#pragma once

#include <QObject>

// The shell's test classes; main.cpp runs them one after another.

class RepositoryTest final : public QObject {
    Q_OBJECT
private slots:
    void mdFiles_areTheSubjectsThenTheTestsInOrder();
    void getContent_returnsEachPreloadedTextUnchanged();
    void getContent_data();
    void getContent();
    void preload_stopsAtTheFirstMissingText();
};

class RoutesTest final : public QObject {
    Q_OBJECT
private slots:
    void resolveRoute_data();
    void resolveRoute();
};

class TransitionTest final : public QObject {
    Q_OBJECT
private slots:
    void dialog_standsForOneSecondThenTheActionRuns();
    void action_runsOnlyAfterTheDialogHasClosed();
    void clickOnBarrier_neitherClosesNorCancels();
    void keys_doNotReachTheScreenBelow();
    void unmountedScreen_showsNothingAndRunsNothing();
    void screenGoneDuringTheWait_runsNothing();
};

class NoticeTest final : public QObject {
    Q_OBJECT
private slots:
    void notices_showOneAtATimeForTheirDuration();
    void clearAll_removesShownAndWaiting();
    void bar_showsTheCurrentNoticeAtTheBottom();
    void resultNotice_staysInsideTheWindowAtEverySize_data();
    void resultNotice_staysInsideTheWindowAtEverySize();
    void bar_drawsEmojiNoticesInTheEmojiFont();
};

class WindowTest final : public QObject {
    Q_OBJECT
private slots:
    void window_isTitledLumioAndResizable();
    void window_fitsTheScreenItOpensOn();
    void route_opensAFreshScreenEachTime();
    void unknownRoute_opensNothingAndLogs();
    void pop_deletesTheScreenAndShowsHome();
    void pushedOverlay_coversTheWindowAndIsDeletedOnPop();
};

class CoverTest final : public QObject {
    Q_OBJECT
private slots:
    void coverSource_data();
    void coverSource();
    void coverImage_decodesForTheScreensPixels_data();
    void coverImage_decodesForTheScreensPixels();
    void coverImage_readsAPictureWhoseNameIsWrongAboutIt();
};
