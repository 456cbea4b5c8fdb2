#pragma once

#include <QObject>

class ReportTests final : public QObject {
    Q_OBJECT

private slots:
    void leaving_writesTheExampleReportByteForByte();
    void leaving_judgesAnswers_data();
    void leaving_judgesAnswers();
    void noKey_givesHundredEmptyLinesAndFullScore();
    void nothingMissing_leavesMissingListEmpty();
    void timeStamp_isZeroPaddedLocalTime_data();
    void timeStamp_isZeroPaddedLocalTime();
    void leaving_emptiesLearnerText_keepsMissCount();
    void leaving_withoutSearch_stillReplacesClipboard();
    void resultNotice_waitsBehindShownNotice_andStaysFifteenMinutes();
    void failedWrite_showsNoNotice();
    void writeCompletingAfterClose_showsNoNotice();
    void changedAnswerText_judgesEarlierAnswersAgainstNewKey();
};
