/*
 * Clicks, resizes, reparents and tabs around a TStaticText to check that it acts as a link along
 * the bottom edge of its parent. Each case gets a new window of 792 by 573 with the link between
 * two line edits and a spy on its click signal. The link keeps its own height and takes width and
 * position from the parent, whose events it sees through an event filter.
 */
#include "StaticText.h"

#include <QHash>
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
    void aFormerParentIsNoLongerWatched();
    void tabNeverReachesIt();

private:
    std::unique_ptr<QWidget> Window;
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
    // Created between the two edits, so it stands between them in the tab order and Tab would stop
    // here if it accepted focus.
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
    // Lands 30 pixels above the link, so press and release do not make a click.
    QTest::mouseRelease(Link, Qt::LeftButton, {}, QPoint(10, -30));
    QTest::mouseClick(Link, Qt::RightButton);
    QCOMPARE(Clicks->size(), 0);
}

void TstStaticText::spansBottomEdgeAndFollowsResize()
{
    QCOMPARE(Link->geometry(), QRect(0, 553, 792, 20));
    Window->resize(500, 300);
    // The height of 20 is kept: 300 - 20 = 280 for the top, and the width follows the window.
    QTRY_COMPARE(Link->geometry(), QRect(0, 280, 500, 20));
    QCOMPARE(Link->focusPolicy(), Qt::NoFocus);
}

void TstStaticText::addedToAShownParentAlignsWhenShown()
{
    auto *late = new TStaticText(Window.get());
    late->setGeometry(0, 10, 300, 20);
    // The parent does not resize here, so showing the link has to align it by itself: 573 - 20 =
    // 553.
    late->show();
    QCOMPARE(late->geometry(), QRect(0, 553, 792, 20));
}

// Counts the events it is shown of each object it watches.
class TWatchingLink : public TStaticText {
public:
    using TStaticText::TStaticText;
    QHash<QObject *, int> Seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        ++Seen[watched];
        return TStaticText::eventFilter(watched, event);
    }
};

void TstStaticText::aFormerParentIsNoLongerWatched()
{
    QWidget former;
    former.resize(400, 200);
    auto *link = new TWatchingLink(&former);
    link->resize(400, 20);
    // Must take the event filter off the old parent and put it on the new one. It also hides the
    // link, hence the show that follows.
    link->setParent(Window.get());
    link->show();
    QCOMPARE(link->geometry(), QRect(0, 553, 792, 20));

    // Forgets the events from setting up, so the counts below cover only what happens after the
    // move.
    link->Seen.clear();
    former.resize(300, 100);
    former.setWindowTitle(QStringLiteral("moved away"));
    QCOMPARE(link->Seen.value(&former), 0);
    QCOMPARE(link->geometry(), QRect(0, 553, 792, 20));
    Window->resize(500, 300);
    QTRY_COMPARE(link->geometry(), QRect(0, 280, 500, 20));
    QVERIFY(link->Seen.value(Window.get()) > 0);
}

void TstStaticText::tabNeverReachesIt()
{
    First->setFocus();
    // Four presses go round the two edits twice.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() == First || QApplication::focusWidget() == Second);
    }
    QTest::mouseClick(Link, Qt::LeftButton);
    QVERIFY(!Link->hasFocus());
}

QTEST_MAIN(TstStaticText)
#include "tst_statictext.moc"
