#pragma once

#include <QObject>

// The home screen's test classes; main.cpp runs them one after another.

class LinkTest final : public QObject {
    Q_OBJECT
private slots:
    void handleMarkdownLink_data();
    void handleMarkdownLink();
    void noTarget_doesNothing();
};

class LibrarySearchTest final : public QObject {
    Q_OBJECT
private slots:
    void fileLabels_areTheThirtyEightSubjectTextsInOrder();
    void searchLibrary_data();
    void searchLibrary();
};

class HomeStateTest final : public QObject {
    Q_OBJECT
private slots:
    void loadMarkdown_data();
    void loadMarkdown();
    void blankTerm_searchesAndShowsNothing();
    void noHits_replacesEveryNoticeWithTheCrosses();
    void hits_showThePanelAtTheCornerAndReplaceItsLabels();
    void drag_subtractsTheMovement();
};

class HomeScreenTest final : public QObject {
    Q_OBJECT
private slots:
    void missingHomeText_showsTheErrorBelowTheToolbar();
    void toolbar_opensTheThreeSitesAndDescribesItsControls();
    void subjectLink_showsTheCountdownThenTheScreen();
    void magnifier_opensTheDialogWithTheFieldFocused();
    void enter_closesTheDialogAndShowsTheResults();
    void secondSearch_data();
    void secondSearch();
    void escapeOrClickOutside_closesWithoutSearching();
    void focusLoss_closesTheDialog();
    void panel_standsInTheBottomRightCornerAtEveryWindowSize();
    void panel_followsADrag();
    void closeButton_hidesThePanel();
    void returningFromASubject_keepsThePanel();
};
