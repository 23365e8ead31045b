// The window's client area when it is smaller or larger than its controls
// need: scroll bars only when needed, the link along the visible bottom edge,
// no key that scrolls, and the focus brought into view.

#include "WindowTestKit.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

enum class TFocusMove { Tab, Click };

}  // namespace

class TstClientArea : public TWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void linkAlongTheVisibleBottomEdge_data();
    void linkAlongTheVisibleBottomEdge();
    void scrolledFullyDownTheEditBoxIsUncovered();
    void keysScrollNothing_data();
    void keysScrollNothing();
    void focusBringsAHiddenControlIntoView_data();
    void focusBringsAHiddenControlIntoView();

private:
    QScrollBar *AcrossBar() const { return Form->ClientScroller->horizontalScrollBar(); }
    QScrollBar *DownBar() const { return Form->ClientScroller->verticalScrollBar(); }
    QPoint Scrolled() const { return {AcrossBar()->value(), DownBar()->value()}; }
    // The part of the client area the user sees: no bar and not the link.
    QRect Visible() const { return InClient(Form->ClientScroller->viewport(), *Form); }
    void ResizeClient(QSize size);
    // Whether the control's whole height lies in the visible part: empty
    // when it does, where both lie when not.
    QString HiddenDownFault(const QWidget *control) const;
};

void TstClientArea::init()
{
    OpenWindow();
}

void TstClientArea::cleanup()
{
    QCOMPARE(Boxes->Texts(), QStringList());
    CloseWindow();
}

// The controls need 770 x 512 and the link 20 px below them.
void TstClientArea::linkAlongTheVisibleBottomEdge_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("acrossBar");
    QTest::addColumn<bool>("downBar");
    QTest::newRow("800 x 600 needs no bar") << QSize(800, 600) << false << false;
    QTest::newRow("770 x 532 is just enough") << QSize(770, 532) << false << false;
    QTest::newRow("769 wide scrolls across") << QSize(769, 600) << true << false;
    QTest::newRow("531 high scrolls down") << QSize(800, 531) << false << true;
    QTest::newRow("500 x 400 scrolls both ways") << QSize(500, 400) << true << true;
    QTest::newRow("1000 x 700 needs no bar") << QSize(1000, 700) << false << false;
}

void TstClientArea::linkAlongTheVisibleBottomEdge()
{
    QFETCH(QSize, client);
    QFETCH(bool, acrossBar);
    QFETCH(bool, downBar);
    ResizeClient(client);

    QCOMPARE(AcrossBar()->isVisible(), acrossBar);
    QCOMPARE(DownBar()->isVisible(), downBar);
    const QRect link = InClient(Form->StaticText1, *Form);
    QCOMPARE(link, QRect(Visible().left(), Visible().bottom() + 1, Visible().width(), 20));
    const int barsDown = acrossBar ? AcrossBar()->height() : 0;
    const int barsAcross = downBar ? DownBar()->width() : 0;
    QCOMPARE(link.bottom() + 1 + barsDown, client.height());
    QCOMPARE(link.right() + 1 + barsAcross, client.width());
}

void TstClientArea::scrolledFullyDownTheEditBoxIsUncovered()
{
    ResizeClient({500, 400});
    const QRect link = InClient(Form->StaticText1, *Form);
    const QPoint button = Form->ComputeCBtn->pos();

    AcrossBar()->setValue(AcrossBar()->maximum());
    DownBar()->setValue(DownBar()->maximum());

    QCOMPARE(InClient(Form->StaticText1, *Form), link);
    QCOMPARE(Form->ComputeCBtn->pos(), button);  // within the scrolled content
    QCOMPARE(InClient(Form->ComputeCBtn, *Form).topLeft(), button - Scrolled());
    const QString fault = HiddenDownFault(Form->TranslateStrings);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(!InClient(Form->TranslateStrings, *Form).intersects(link));
}

// With the content scrolled half way, so a key could scroll either way.
void TstClientArea::keysScrollNothing_data()
{
    QTest::addColumn<TFormControl>("control");
    QTest::addColumn<QList<int>>("keys");
    const QList<int> pageKeys{Qt::Key_PageDown, Qt::Key_PageUp};
    const QList<int> pageAndArrowKeys =
        pageKeys + QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left};
    QTest::newRow("N, page and arrow keys") << FORM_CONTROL(NCount) << pageAndArrowKeys;
    QTest::newRow("R, page and arrow keys") << FORM_CONTROL(RCount) << pageAndArrowKeys;
    // A button's arrow keys are its own: they move the focus on.
    QTest::newRow("button, page keys") << FORM_CONTROL(TestComboPermutesBtn) << pageKeys;
    QTest::newRow("edit box, page and arrow keys") << FORM_CONTROL(TranslateStrings) << pageAndArrowKeys;
}

void TstClientArea::keysScrollNothing()
{
    QFETCH(TFormControl, control);
    QFETCH(QList<int>, keys);
    ResizeClient({500, 400});
    control.Of(*Form)->setFocus(Qt::OtherFocusReason);
    AcrossBar()->setValue(AcrossBar()->maximum() / 2);
    DownBar()->setValue(DownBar()->maximum() / 2);
    const QPoint before = Scrolled();

    QList<QPoint> after;
    for (int key : keys) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        after.append(Scrolled());
    }

    QCOMPARE(after, QList<QPoint>(keys.size(), before));
}

void TstClientArea::focusBringsAHiddenControlIntoView_data()
{
    QTest::addColumn<TFocusMove>("move");
    QTest::newRow("by Tab") << TFocusMove::Tab;
    QTest::newRow("by a click") << TFocusMove::Click;
}

void TstClientArea::focusBringsAHiddenControlIntoView()
{
    QFETCH(TFocusMove, move);
    ResizeClient({500, 400});
    QLineEdit *edit = Form->TranslateStrings;
    if (move == TFocusMove::Tab) {
        Form->DisplayGrp->setFocus(Qt::OtherFocusReason);  // just before it in the tab order
        QVERIFY(!InClient(edit, *Form).intersects(Visible()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else {
        // Only its top 5 px show.
        DownBar()->setValue(edit->y() + 5 - Visible().height());
        QCOMPARE(InClient(edit, *Form).top(), Visible().bottom() - 4);
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, 2));
    }

    QCOMPARE(QApplication::focusWidget(), edit);
    const QString fault = HiddenDownFault(edit);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstClientArea::ResizeClient(QSize size)
{
    Form->resize(size);
    QTRY_COMPARE(Form->ClientScroller->size(), size);
    // The bars come and go one event later than their ranges change.
    QTRY_VERIFY(AcrossBar()->isVisible() == (AcrossBar()->maximum() > 0)
                && DownBar()->isVisible() == (DownBar()->maximum() > 0));
}

QString TstClientArea::HiddenDownFault(const QWidget *control) const
{
    const QRect shown = InClient(control, *Form);
    if (shown.top() >= Visible().top() && shown.bottom() <= Visible().bottom())
        return {};
    return QString("%1 at y %2..%3, visible y %4..%5")
        .arg(control->objectName())
        .arg(shown.top())
        .arg(shown.bottom())
        .arg(Visible().top())
        .arg(Visible().bottom());
}

WINDOW_TEST_MAIN(TstClientArea)
#include "tst_clientarea.moc"
