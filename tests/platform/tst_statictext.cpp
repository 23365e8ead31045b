/*
 * Checks a clickable label in a real window: which mouse actions raise its signal, how it sticks
 * to the bottom edge at full width, and that it stays out of the focus order. Before each test
 * init builds a fresh window with the label between two line edits and waits until it is active,
 * because the Tab test needs working focus.
 */
#include "StaticText.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class TstStaticText : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void leftClickRaisesOnClick();
    void releaseElsewhereOrOtherButtonDoesNot();
    void spansBottomEdgeAndFollowsResize();
    void addedToAShownParentAlignsWhenShown();
    void tabNeverReachesIt();

private:
    std::unique_ptr<QWidget> Window;
    // Window owns these three as their parent, so the pointers dangle from cleanup until the next
    // init.
    QLineEdit *First = nullptr;
    QLineEdit *Second = nullptr;
    TStaticText *Link = nullptr;
    std::unique_ptr<QSignalSpy> Clicks;
};

void TstStaticText::init()
{
    Window = std::make_unique<QWidget>();
    Window->resize(792, 573);
    First = new QLineEdit(Window.get());
    Link = new TStaticText(Window.get());
    Link->setGeometry(0, 553, 792, 20);
    Link->setText(QStringLiteral("Made by us: example.org"));
    Second = new QLineEdit(Window.get());
    Second->move(0, 40);
    Clicks = std::make_unique<QSignalSpy>(Link, &TStaticText::OnClick);
    Window->show();
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
}

void TstStaticText::cleanup()
{
    Clicks.reset();
    Window.reset();
}

void TstStaticText::leftClickRaisesOnClick()
{
    QTest::mouseClick(Link, Qt::LeftButton);
    QCOMPARE(Clicks->size(), 1);
    QCOMPARE(Clicks->front().front().value<QObject *>(), Link);
}

void TstStaticText::releaseElsewhereOrOtherButtonDoesNot()
{
    QTest::mousePress(Link, Qt::LeftButton, {}, QPoint(10, 10));
    // The label is 20 high, so y = -30 releases above it after a press inside.
    QTest::mouseRelease(Link, Qt::LeftButton, {}, QPoint(10, -30));
    QTest::mouseClick(Link, Qt::RightButton);
    QCOMPARE(Clicks->size(), 0);
}

void TstStaticText::spansBottomEdgeAndFollowsResize()
{
    QCOMPARE(Link->geometry(), QRect(0, 553, 792, 20));
    Window->resize(500, 300);
    QTRY_COMPARE(Link->geometry(), QRect(0, 280, 500, 20));
    QCOMPARE(Link->focusPolicy(), Qt::NoFocus);
}

void TstStaticText::addedToAShownParentAlignsWhenShown()
{
    auto *late = new TStaticText(Window.get());
    late->setGeometry(0, 10, 300, 20);
    late->show();
    // Only the height survives from the geometry set above: 573 - 20 = 553.
    QCOMPARE(late->geometry(), QRect(0, 553, 792, 20));
}

void TstStaticText::tabNeverReachesIt()
{
    First->setFocus();
    // Created between the edits, the label would come second in the tab order; four steps go round
    // both edits twice.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() == First || QApplication::focusWidget() == Second);
    }
    QTest::mouseClick(Link, Qt::LeftButton);
    QVERIFY(!Link->hasFocus());
}

QTEST_MAIN(TstStaticText)
#include "tst_statictext.moc"
