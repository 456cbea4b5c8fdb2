#include "shell/routes.h"
#include "shell_tests.h"

#include <QTest>

using lumio::Route;

Q_DECLARE_METATYPE(std::optional<Route>)

void RoutesTest::resolveRoute_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<Route>>("expected");
    for (int n = 1; n <= 19; ++n) {
        const QString name = QStringLiteral("/subject%1").arg(n);
        QTest::newRow(qPrintable(name))
            << name << std::optional<Route>(Route{Route::Kind::Subject, n, name});
    }
    QTest::newRow("/subject20 is the test screen")
        << QStringLiteral("/subject20")
        << std::optional<Route>(Route{Route::Kind::Test, 0, QStringLiteral("/subject20")});
    const std::optional<Route> none;
    QTest::newRow("zero") << QStringLiteral("/subject0") << none;
    QTest::newRow("21") << QStringLiteral("/subject21") << none;
    QTest::newRow("leading zero") << QStringLiteral("/subject03") << none;
    QTest::newRow("capital S") << QStringLiteral("/Subject3") << none;
    QTest::newRow("trailing slash") << QStringLiteral("/subject3/") << none;
    QTest::newRow("no leading slash") << QStringLiteral("subject3") << none;
    QTest::newRow("word alone") << QStringLiteral("/subject") << none;
    QTest::newRow("letter after the word") << QStringLiteral("/subjectx") << none;
    QTest::newRow("root") << QStringLiteral("/") << none;
    QTest::newRow("empty") << QString() << none;
    QTest::newRow("space after") << QStringLiteral("/subject3 ") << none;
    QTest::newRow("plus sign") << QStringLiteral("/subject+3") << none;
}

void RoutesTest::resolveRoute() {
    QFETCH(QString, name);
    QFETCH(std::optional<Route>, expected);
    QCOMPARE(lumio::resolveRoute(name), expected);
}
