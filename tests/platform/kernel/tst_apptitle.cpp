/*
 * Checks the title made from a program path: what follows the last slash, up to its first full
 * stop, with the first character kept as it is and the rest in lower case. The running test's own
 * title is checked too.
 */
#include "AppTitle.h"

#include <QTest>

class TstAppTitle : public QObject {
    Q_OBJECT

private slots:
    void fromPath_data();
    void fromPath();
    void ownTitle();
};

void TstAppTitle::fromPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    // clang-format off
    QTest::newRow("program file") << "/opt/combiperm/CombiPerm" << "Combiperm";
    // Both endings go: cutting at the last full stop instead would leave Combiperm.tar.
    QTest::newRow("cut at first full stop") << "/usr/bin/CombiPerm.tar.gz" << "Combiperm";
    QTest::newRow("all capitals") << "COMBIPERM.EXE" << "Combiperm";
    QTest::newRow("first kept in lower case") << "/bin/aBC" << "abc";
    QTest::newRow("non-ASCII") << QString::fromUtf8("/x/ÄPFEL.bin") << QString::fromUtf8("Äpfel");
    QTest::newRow("dot in folder name only") << "/a.b/Tool" << "Tool";
    QTest::newRow("starts with a full stop") << "/x/.hidden" << "";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TstAppTitle::fromPath()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitleFromPath(path), title);
}

void TstAppTitle::ownTitle()
{
    QCOMPARE(ApplicationTitle(), QStringLiteral("platform_kernel_tst_apptitle"));
}

QTEST_GUILESS_MAIN(TstAppTitle)
#include "tst_apptitle.moc"
