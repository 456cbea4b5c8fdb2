#pragma once

#include <QObject>

class ScreenTests final : public QObject {
    Q_OBJECT

private slots:
    void column_holdsFortyControlsInOrder();
    void controls_areNamedForTestsAndScreenReaders();
    void testFiveThenAnswerSeven_byButtons_showsBothTexts();
    void panes_shareFiveToTwo_textOneWindowBelowTop();
    void panes_areNotSelectable_andNothingIsAppended();
    void keyLines_areInvisible_highlightInsideOneIsVisible();
    void searchDialog_answersAreJudgedOnLeaving();
    void backArrow_writesReport_closesScreenAtOnce();
    void modalOverlay_takesKeysTapsAndSearches_data();
    void modalOverlay_takesKeysTapsAndSearches();
    void rightKey_movesOnlyTheRightPane();
    void columnOffset_isKeptBetweenOpenings();
};
