#pragma once

#include <QObject>

class StateTests final : public QObject {
    Q_OBJECT

private slots:
    void opening_showsTestOne_withItsKeyInForce();
    void testFiveThenAnswerSeven_showsBoth_keyOfSeven();
    void testButton_changesOnlyTheLeftText();
    void sameAnswerTextAgain_changesNothing();
    void answerTextNotPreloaded_showsFallback_emptiesSlots();
    void hugeSlotNumber_stillReadsTheRestOfTheNewKey();
    void search_readsBothTexts_andShowsPanelAtCentre();
    void miss_replacesShownNotices_withCrossesForThreeSeconds();
    void emptyQuery_onlyClearsHighlight();
    void searchAfterScreenClosed_doesNothing();
    void clips_preloadOnlyAfterFirstFrame();
    void dispose_silencesThePlayer();
    void soundLink_playsTheClip();
    void chosenText_isAnnouncedByItsShownTitle();
    void foundAnswer_isAnnouncedAsAMissIsShown();
};
