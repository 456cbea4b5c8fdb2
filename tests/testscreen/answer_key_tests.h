#pragma once

#include <QObject>

class AnswerKeyTests final : public QObject {
    Q_OBJECT

private slots:
    void keyLine_data();
    void keyLine();
    void crlfText_givesSameSlotsAsLf();
    void loadStrings_fillsOneToHundredOnly();
    void loadStrings_fortyLines_leavesRestEmpty();
    void loadStrings_replacesEveryEarlierSlot();
    void loadStrings_hugeNumber_stillReadsTheNewKey();
};
