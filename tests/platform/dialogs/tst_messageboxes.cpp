/*
 * Drives ShowMessage through real message boxes and checks what the user would see: title, text,
 * buttons, place, wrapping and owner. Each test prepares its windows and then calls ShowAndClose,
 * which shows the box, has it closed by a key and hands back the TSeenBox recorded for it. The
 * checks run on that record, after the box has gone. Where the active window matters, the test
 * waits for activation before showing the box.
 */
#include "AppTitle.h"
#include "Form.h"
#include "MessageBoxes.h"
#include "ModalBoxCloser.h"

#include <QMessageBox>
#include <QScreen>
#include <QTest>

namespace {

// Shows text and closes its box by key, as the user sees it.
TSeenBox ShowAndClose(const QString &text, Qt::Key key)
{
    // Must exist before ShowMessage, since the box is recorded and closed while that call runs.
    TModalBoxCloser boxes(key);
    ShowMessage(text);
    // With nothing recorded, value(0) gives a default TSeenBox instead of indexing an empty list.
    return boxes.Seen.value(0);
}

}  // namespace

class TstMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void closedByKey_data();
    void closedByKey();
    void carriageReturnsBreakLines();
    void longTextWrapsToHalfTheScreen();
    void ownedByTheActiveWindowOrElseTheMainForm_data();
    void ownedByTheActiveWindowOrElseTheMainForm();
};

void TstMessageBoxes::closedByKey_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Esc") << Qt::Key_Escape;
}

// With the program's window off centre and active, the box still centres
// on the screen.
void TstMessageBoxes::closedByKey()
{
    QFETCH(Qt::Key, key);
    QWidget window;
    // Its centre is near 99,49, so a box centred on this window would fail the check against the
    // screen's centre.
    window.setGeometry(0, 0, 200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const TSeenBox seen = ShowAndClose(QStringLiteral("Hello"), key);
    QVERIFY(seen.ClosedByKey);
    QCOMPARE(seen.Title, ApplicationTitle());
    QCOMPARE(seen.Text, QStringLiteral("Hello"));
    QCOMPARE(seen.Icon, QMessageBox::NoIcon);
    QCOMPARE(seen.Buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(seen.DefaultButton, QStringLiteral("OK"));
    QCOMPARE(seen.EscapeButton, QStringLiteral("OK"));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // Both offsets are added: 1 pixel off each way passes, 2 off one way and 1 the other fails.
    // Centres are whole pixels, so even sizes round.
    QVERIFY2((seen.Frame.center() - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                            .arg(seen.Frame.x())
                            .arg(seen.Frame.y())
                            .arg(seen.Frame.width())
                            .arg(seen.Frame.height())));
}

void TstMessageBoxes::carriageReturnsBreakLines()
{
    const TSeenBox seen = ShowAndClose(QStringLiteral("Translate list must be blank or contain 6 entries.\r"
                                                      "Your list has 3 entries.\rList will be ignored"),
                                       Qt::Key_Return);
    QCOMPARE(
        seen.Text.split(u'\n'),
        (QStringList{QStringLiteral("Translate list must be blank or contain 6 entries."),
                     QStringLiteral("Your list has 3 entries."), QStringLiteral("List will be ignored")}));
}

void TstMessageBoxes::longTextWrapsToHalfTheScreen()
{
    // 20 characters repeated 40 times make 800, which cannot fit on one line of half a screen.
    const QString longText = QStringLiteral("many words in a row ").repeated(40);
    const TSeenBox seen = ShowAndClose(longText, Qt::Key_Return);
    QVERIFY(seen.TextSize.width() <= QGuiApplication::primaryScreen()->geometry().width() / 2);
    QVERIFY(seen.TextSize.height() >= 3 * seen.TextLineHeight);
}

void TstMessageBoxes::ownedByTheActiveWindowOrElseTheMainForm_data()
{
    QTest::addColumn<bool>("otherWindowStaysOpen");
    QTest::addColumn<QString>("owner");
    QTest::newRow("another window active: it owns the box") << true << QStringLiteral("Other");
    QTest::newRow("no window active: the main form owns the box") << false << QStringLiteral("Main");
}

void TstMessageBoxes::ownedByTheActiveWindowOrElseTheMainForm()
{
    QFETCH(bool, otherWindowStaysOpen);
    QFETCH(QString, owner);
    TForm form;
    form.setWindowTitle(QStringLiteral("Main"));
    form.show();
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    if (!otherWindowStaysOpen) {
        other.close();
        // Until the active window is gone, the box could still be owned by Other, and the fallback
        // to the main form would not be reached.
        QTRY_VERIFY(!QApplication::activeWindow());
    }

    QCOMPARE(ShowAndClose(QStringLiteral("Hello"), Qt::Key_Return).OwnerTitle, owner);
}

QTEST_MAIN(TstMessageBoxes)
#include "tst_messageboxes.moc"
