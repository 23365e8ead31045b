// The window as loaded from its stored form: controls, settings, texts that
// fit, tab order, the handlers that keep R's maximum and NLbl in step with N,
// and the link label.

#include "Listings.h"

#include "Cursor.h"
#include "UrlCatcher.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QUrl>

namespace {

// What a control shows as its text, whatever its class.
QString ShownText(const QWidget *control)
{
    // The first cast that succeeds decides, so TLabel is asked before QLabel: a control that is
    // both gives its Caption and not its text().
    if (auto *label = qobject_cast<const TLabel *>(control))
        return label->Caption();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *group = qobject_cast<const TRadioGroup *>(control))
        return group->title();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *memo = qobject_cast<const TMemo *>(control))
        return memo->toPlainText();
    if (auto *spin = qobject_cast<const TSpinEdit *>(control))
        return spin->Text();
    // A control of no class asked for above gives a text that no storedLayout row expects. An
    // empty text would instead match the rows of the controls that start out empty.
    return "<no text>";
}

// The control a focused widget belongs to: itself or the nearest ancestor
// that is one of the window's named controls.
QString FocusedControl(const TForm1 &form)
{
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        // The focus may sit on an inner widget, such as the line edit within N's control, so the
        // climb goes on until it reaches a direct child of ClientArea.
        if (widget->parentWidget() == form.ClientArea)
            return widget->objectName();
    }
    // Reached when nothing has the focus, and also when the focused widget lies outside
    // ClientArea, as the link does.
    return "<none>";
}

// Width in pixels of the text on a single line in the control's own font. It comes from the font
// alone, so it can be held against the size the control really has.
int Advance(const QWidget *control, const QString &text)
{
    return QFontMetrics(control->font()).horizontalAdvance(text);
}

}  // namespace

// Holds a freshly opened window against the values of its stored form, then drives it by keys,
// clicks and resizing. Each test gets its own window from init, so a test may type, resize or run
// without putting anything back, and may count on the state initialState describes: N 6, R 3, an
// empty memo and the focus on ComputeCBtn. The layout tests use rows of stored rectangles, while
// the later ones follow a change of N through its handlers to NLbl, R's maximum and the run.
class TstMainWindow : public TWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadingBindsEveryHandler();
    void initialState();
    void storedLayout_data();
    void storedLayout();
    void creationOrder();
    void storedSettings();
    void labelsShowAtTheirStoredWidths_data();
    void labelsShowAtTheirStoredWidths();
    void textsFitTheirStoredPlaces_data();
    void textsFitTheirStoredPlaces();
    void radioItemsFitTheGroup();
    void longestSummaryFits();
    void tabOrder();
    void resizingMovesOnlyTheLink();
    void typingIntoNFollowsEachKeystroke();
    void leavingNBringsItIntoRange();
    void nonNumericNReadsAsOne();
    void clickWithNOutOfRangeRunsWithNInRange();
    void linkOpensTheConfiguredAddressOnce();

private:
    // Keys sent to this inner line edit change N's text stroke by stroke, as typing does; setValue
    // would skip the half-typed states the tests below look at.
    QLineEdit *NEdit() const { return Form->NCount->Edit(); }
};

void TstMainWindow::init()
{
    OpenWindow();
}

void TstMainWindow::cleanup()
{
    // No test of this class expects a message box, so one that appeared in any of them fails it
    // here.
    QCOMPARE(Boxes->Texts(), QStringList());
    CloseWindow();
}

// A misspelt handler or signal in the stored form shows only as a
// warning while it loads.
void TstMainWindow::loadingBindsEveryHandler()
{
    // Must come before the form is built, since it acts only on warnings that follow. The window
    // opened by init has loaded already, which is why the test builds a second form of its own.
    QTest::failOnWarning(QRegularExpression("^QObject::connect"));
    TForm1 form;
    QCOMPARE(form.NLbl->Caption(), "6");  // OnCreate reached FormCreate
}

void TstMainWindow::initialState()
{
    QCOMPARE(Form->windowTitle(), "Combinations and Permutations");
    QCOMPARE(Form->size(), QSize(800, 600));
    QCOMPARE(Form->NCount->Text(), "6");
    QCOMPARE(Form->RCount->Text(), "3");
    QCOMPARE(Form->RCount->MaxValue(), 6);
    QCOMPARE(Form->NLbl->Caption(), "6");
    QCOMPARE(Form->DisplayGrp->ItemIndex(), 0);
    QCOMPARE(Form->Memo1->toPlainText(), QString());
    QCOMPARE(Form->TranslateStrings->text(), QString());
    QCOMPARE(Form->CountLbl->Caption(), QString());
    // tabOrder starts from this control, and linkOpensTheConfiguredAddressOnce expects to find the
    // focus still here.
    QCOMPARE(FocusedControl(*Form), "ComputeCBtn");
    QCOMPARE(ScreenCursor(), crDefault);
}

// Every control in creation order, where it stands and what it shows.
// Labels other than CountLbl size themselves to their text.
void TstMainWindow::storedLayout_data()
{
    QTest::addColumn<TFormControl>("control");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<bool>("sizedToText");
    QTest::addColumn<QString>("text");
    // The control's name also names the row, so a failure says which control is out of place.
    auto row = [](TFormControl control, QRect stored, bool sizedToText, const QString &text) {
        QTest::newRow(control.Name) << control << stored << sizedToText << text;
    };
    row(FORM_CONTROL(Label2), {61, 25, 87, 20}, true, "things taken");
    row(FORM_CONTROL(Label3), {194, 25, 61, 20}, true, "at a time");
    row(FORM_CONTROL(CountLbl), {24, 448, 113, 41}, false, "");
    row(FORM_CONTROL(NLbl), {528, 448, 10, 16}, true, "6");
    row(FORM_CONTROL(Label1), {176, 448, 346, 16}, true,
        "To display characters or strings instead of numbers, ernter ");
    row(FORM_CONTROL(Label4), {544, 448, 226, 16}, true, " of them below separated by commas.");
    row(FORM_CONTROL(Label5), {176, 464, 108, 16}, true, "then click a button.");
    row(FORM_CONTROL(ComputeCBtn), {20, 260, 237, 30}, false, "Combinations");
    row(FORM_CONTROL(ComputePBtn), {20, 202, 237, 31}, false, "Permutations");
    row(FORM_CONTROL(TestComboPermutesBtn), {24, 320, 233, 33}, false, "Permutations (Test Combo Unit)");
    row(FORM_CONTROL(TestComboCombosBtn), {24, 384, 233, 33}, false, "Combinations (Test Combo Unit)");
    row(FORM_CONTROL(DisplayGrp), {16, 72, 241, 97}, false, "Display");
    row(FORM_CONTROL(TranslateStrings), {176, 488, 593, 24}, false, "");
    row(FORM_CONTROL(Memo1), {296, 24, 473, 393}, false, "");
    row(FORM_CONTROL(RCount), {152, 24, 33, 26}, false, "3");
    row(FORM_CONTROL(NCount), {24, 24, 33, 26}, false, "6");
}

void TstMainWindow::storedLayout()
{
    QFETCH(TFormControl, control);
    QFETCH(QRect, stored);
    QFETCH(bool, sizedToText);
    QFETCH(QString, text);
    const QWidget *shown = control.Of(*Form);
    QVERIFY(shown);

    // Positions are relative to the parent, ClientArea, so they are the stored ones however the
    // content is scrolled.
    QCOMPARE(shown->pos(), stored.topLeft());
    // The size of a label that fits its text depends on the font's metrics, so an exact match
    // would be too strict; labelsShowAtTheirStoredWidths and textsFitTheirStoredPlaces check those
    // labels with some room.
    if (!sizedToText)
        QCOMPARE(shown->size(), stored.size());
    QCOMPARE(ShownText(shown), text);
}

// The link stays outside the scrolled content.
void TstMainWindow::creationOrder()
{
    QStringList created;
    // A QObject lists its children in the order they were added. Since the whole list is compared,
    // an additional child of ClientArea fails the test as well as a changed order.
    for (const QObject *child : Form->ClientArea->children())
        created.append(child->objectName());
    QCOMPARE(created,
             (QStringList{"Label2", "Label3", "CountLbl", "NLbl", "Label1", "Label4", "Label5", "ComputeCBtn",
                          "ComputePBtn", "TestComboPermutesBtn", "TestComboCombosBtn", "DisplayGrp",
                          "TranslateStrings", "Memo1", "RCount", "NCount"}));
}

void TstMainWindow::storedSettings()
{
    // QFontInfo tells which font is really used, where QFont would only repeat the family asked
    // for. With a substitute font the text widths checked further down would mean little.
    QCOMPARE(QFontInfo(Form->font()).family(), "Liberation Sans");
    // A font whose size was set in points reports -1 here, so this also checks that the size is
    // kept in pixels.
    QCOMPARE(Form->font().pixelSize(), 14);
    QCOMPARE(Form->Label1->font().pixelSize(), 14);
    QCOMPARE(Form->Label2->font().pixelSize(), 17);
    QCOMPARE(Form->Label3->font().pixelSize(), 17);
    QCOMPARE(QFontInfo(Form->Label2->font()).family(), "Liberation Sans");

    QVERIFY(!Form->CountLbl->AutoSize());
    QVERIFY(Form->CountLbl->wordWrap());

    QCOMPARE(Form->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(Form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(Form->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!Form->Memo1->isReadOnly());

    QCOMPARE(Form->DisplayGrp->Items(),
             (QStringList{"All results (up to 1000)", "Summary only (for timing studies)"}));
    const QList<QRadioButton *> items = Form->DisplayGrp->findChildren<QRadioButton *>();
    QCOMPARE(items.size(), 2);
    QVERIFY(items[0]->isChecked());

    QCOMPARE(Form->NCount->MinValue(), 1);
    QCOMPARE(Form->NCount->MaxValue(), 10);
    QCOMPARE(Form->RCount->MinValue(), 1);

    for (const TButton *button :
         {Form->ComputeCBtn, Form->ComputePBtn, Form->TestComboPermutesBtn, Form->TestComboCombosBtn})
        QVERIFY(!button->isDefault());

    const TStaticText *link = Form->StaticText1;
    QVERIFY(link->font().bold());
    QVERIFY(link->font().underline());
    QCOMPARE(link->font().pixelSize(), 14);
    QCOMPARE(QFontInfo(link->font()).family(), "Liberation Sans");
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->alignment(), Qt::AlignCenter);
    QCOMPARE(link->focusPolicy(), Qt::NoFocus);
    // At 800 x 600 no scroll bar shows, so the 20 px link spans the full width and starts at 600 -
    // 20 = 580.
    QCOMPARE(InClient(link, *Form), QRect(0, 580, 800, 20));
}

// The labels that size themselves show about as wide as the design
// stored them, each text whole and clear of the control after it.
void TstMainWindow::labelsShowAtTheirStoredWidths_data()
{
    QTest::addColumn<TFormControl>("control");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("endsBy");
    // Label1 starts at 176, so its stored width of 346 ends it at 522. The limit of 526 keeps it 2
    // px clear of NLbl, which starts at 528.
    QTest::newRow("Label1 leaves room before N") << FORM_CONTROL(Label1) << 346 << 526;
    QTest::newRow("Label4 ends within the controls' width") << FORM_CONTROL(Label4) << 226 << 770;
    QTest::newRow("Label5 ends within the controls' width") << FORM_CONTROL(Label5) << 108 << 770;
    QTest::newRow("Label2 ends before R") << FORM_CONTROL(Label2) << 87 << 152;
    QTest::newRow("Label3 ends before the memo") << FORM_CONTROL(Label3) << 61 << 296;
}

void TstMainWindow::labelsShowAtTheirStoredWidths()
{
    QFETCH(TFormControl, control);
    QFETCH(int, stored);
    QFETCH(int, endsBy);
    const QWidget *label = control.Of(*Form);

    const int shown = label->width();
    // At most 3 percent off, in whole numbers to avoid rounding. For Label1, 3 * 346 is 1038, so a
    // width 10 px off passes with 1000 and one 11 px off fails with 1100; for Label3, with 61 px
    // stored, only 1 px is allowed.
    QVERIFY2(qAbs(shown - stored) * 100 <= 3 * stored,
             qPrintable(QString("shown %1 px wide, stored %2 px").arg(shown).arg(stored)));
    // The sum is the first pixel after the label, so a label may end exactly at the limit. For
    // Label1 this is tighter than the percentage: 526 - 176 allows 350 px, only 4 more than
    // stored.
    QVERIFY2(label->x() + shown <= endsBy, qPrintable(QString("ends at %1").arg(label->x() + shown)));
    // A label can have nearly its stored width and still cut off its text, so the text is measured
    // separately.
    QVERIFY2(shown >= Advance(label, ShownText(label)),
             qPrintable(QString("text %1 px wide").arg(Advance(label, ShownText(label)))));
}

// Every other text shows whole within its stored place.
void TstMainWindow::textsFitTheirStoredPlaces_data()
{
    QTest::addColumn<TFormControl>("control");
    QTest::addColumn<QRect>("stored");
    auto row = [](TFormControl control, QRect stored) {
        QTest::newRow(control.Name) << control << stored;
    };
    row(FORM_CONTROL(NLbl), {528, 448, 16, 16});  // up to Label4
    row(FORM_CONTROL(ComputeCBtn), {20, 260, 237, 30});
    row(FORM_CONTROL(ComputePBtn), {20, 202, 237, 31});
    row(FORM_CONTROL(TestComboPermutesBtn), {24, 320, 233, 33});
    row(FORM_CONTROL(TestComboCombosBtn), {24, 384, 233, 33});
    row(FORM_CONTROL(StaticText1), {0, 580, 800, 20});
}

void TstMainWindow::textsFitTheirStoredPlaces()
{
    QFETCH(TFormControl, control);
    QFETCH(QRect, stored);
    Form->NCount->setValue(10);  // NLbl at its widest
    const QWidget *shown = control.Of(*Form);
    const QString text = ShownText(shown);

    QVERIFY2(Advance(shown, text) <= stored.width(), qPrintable(QString::number(Advance(shown, text))));
    // A button keeps its stored size whatever its text, and its style takes part of that for frame
    // and margins. The text therefore has to fit the contents rectangle the style reports, not the
    // whole button.
    if (auto *button = qobject_cast<const QPushButton *>(shown)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QVERIFY(Advance(button, text) <= contents.width());
        QVERIFY(QFontMetrics(button->font()).height() <= contents.height());
    } else {
        // Reached for NLbl, which lies in ClientArea, and for the link, which does not; InClient
        // puts both into the form's coordinates. Nothing is scrolled at this size, so these agree
        // with the stored positions.
        QVERIFY(stored.contains(InClient(shown, *Form)));
        QVERIFY(shown->width() >= Advance(shown, text));
        QVERIFY(shown->height() >= QFontMetrics(shown->font()).height());
    }
}

void TstMainWindow::radioItemsFitTheGroup()
{
    const QRect inside = Form->DisplayGrp->contentsRect();
    QVERIFY(Advance(Form->DisplayGrp, Form->DisplayGrp->title()) <= inside.width());
    for (const QRadioButton *item : Form->DisplayGrp->findChildren<QRadioButton *>()) {
        // The size hint covers the round indicator and its spacing besides the text, so measuring
        // the text alone would not be enough.
        QVERIFY(item->sizeHint().width() <= item->width());
        QVERIFY2(item->sizeHint().height() <= item->height(),
                 qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                .arg(item->text())
                                .arg(item->sizeHint().height())
                                .arg(item->height())));
        QVERIFY(inside.contains(item->geometry()));
    }
}

// The longest summary the window can produce stays within CountLbl.
void TstMainWindow::longestSummaryFits()
{
    // N goes up to 10, and 10! = 3628800 permutations, for R 9 or 10, is the largest count a run
    // can reach. The \r parts the two lines as it does in a real summary.
    Form->CountLbl->setCaption("Count: 3628800\rTime: 88888 ms");
    QVERIFY(Advance(Form->CountLbl, "Count: 3628800") <= 113);
    QVERIFY(Advance(Form->CountLbl, "Time: 88888 ms") <= 113);
    // 113 x 41 is CountLbl's stored size. The label wraps, so a line too wide would not be cut but
    // would add a third line and show up here as extra height.
    QVERIFY(Form->CountLbl->heightForWidth(113) <= 41);
}

void TstMainWindow::tabOrder()
{
    const QStringList expected{"ComputePBtn",
                               "TestComboPermutesBtn",
                               "TestComboCombosBtn",
                               "DisplayGrp",
                               "TranslateStrings",
                               "Memo1",
                               "RCount",
                               "NCount",
                               "ComputeCBtn"};
    // The loop takes as many steps as there are names, and the last name is this starting control,
    // so the test also shows that the order closes into a ring.
    QCOMPARE(FocusedControl(*Form), "ComputeCBtn");
    QStringList reached;
    for (int i = 0; i < expected.size(); ++i) {
        // The focus widget is asked for anew at each step, because the key has to go to the
        // control the previous Tab reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(FocusedControl(*Form));
    }
    QCOMPARE(reached, expected);
    QCOMPARE(Form->Memo1->toPlainText(), QString());  // Tab left the memo
}

void TstMainWindow::resizingMovesOnlyTheLink()
{
    const QRect button = Form->ComputeCBtn->geometry();
    Form->resize(1000, 700);
    // The link follows the resize only once events have been handled, hence the waiting
    // comparison. Its top is 700 - 20 = 680.
    QTRY_COMPARE(InClient(Form->StaticText1, *Form), QRect(0, 680, 1000, 20));
    QCOMPARE(Form->ComputeCBtn->geometry(), button);
    QVERIFY(!Form->ClientScroller->horizontalScrollBar()->isVisible());
    QVERIFY(!Form->ClientScroller->verticalScrollBar()->isVisible());

    // The controls need 770 x 512 and the link 20 px more in height, so 600 is too narrow and 400
    // is lower than 532: both bars must come.
    Form->resize(600, 400);
    QTRY_VERIFY(Form->ClientScroller->horizontalScrollBar()->isVisible());
    QVERIFY(Form->ClientScroller->verticalScrollBar()->isVisible());
    // The content stops shrinking at the size its controls need; from there on the bars take over.
    QCOMPARE(Form->ClientArea->size(), QSize(770, 512));
    const QSize visible = Form->ClientScroller->viewport()->size();
    // The viewport leaves out the bars and the link, so the link starts right where the viewport
    // ends and is as wide as the viewport, not as the window.
    QCOMPARE(InClient(Form->StaticText1, *Form), QRect(0, visible.height(), visible.width(), 20));
    QCOMPARE(Form->ComputeCBtn->geometry(), button);
}

// NLbl and R's maximum follow every change of N's text, as read.
void TstMainWindow::typingIntoNFollowsEachKeystroke()
{
    TypeOver(NEdit(), "1");
    QCOMPARE(Form->NLbl->Caption(), "1");
    QCOMPARE(Form->RCount->MaxValue(), 1);
    // The 0 is added after the 1 already there, so N passes through 1 on its way to 10 and the
    // handlers run for both.
    QTest::keyClicks(NEdit(), "0");
    QCOMPARE(Form->NLbl->Caption(), "10");
    QCOMPARE(Form->RCount->MaxValue(), 10);
    // R's maximum was 1 for a moment, below R's 3. Changing the maximum must not rewrite R, or
    // typing 10 into N would lose the user's R.
    QCOMPARE(Form->RCount->Text(), "3");
}

void TstMainWindow::leavingNBringsItIntoRange()
{
    TypeOver(NEdit(), "99");
    // While N still has the focus its text is taken as read, even beyond its maximum of 10.
    QCOMPARE(Form->NLbl->Caption(), "99");
    QCOMPARE(Form->RCount->MaxValue(), 99);

    // Leaving the control is what applies N's range. The corrected text counts as another change,
    // so NLbl and R's maximum have to follow it as well.
    QTest::keyClick(NEdit(), Qt::Key_Tab);

    QCOMPARE(Form->NCount->Text(), "10");
    QCOMPARE(Form->NLbl->Caption(), "10");
    QCOMPARE(Form->RCount->MaxValue(), 10);
}

void TstMainWindow::nonNumericNReadsAsOne()
{
    TypeOver(NEdit(), "-");
    // A lone minus sign is no number yet, and N reads as 1 until a digit makes it one.
    QCOMPARE(Form->NLbl->Caption(), "1");
    QTest::keyClicks(NEdit(), "3");
    QCOMPARE(Form->NLbl->Caption(), "-3");
    // -3 can be read, so it is passed on below N's minimum of 1; the range is not applied while
    // typing.
    QCOMPARE(Form->RCount->MaxValue(), -3);
}

// The click takes the focus first, so N is in range when the run starts.
void TstMainWindow::clickWithNOutOfRangeRunsWithNInRange()
{
    TypeOver(NEdit(), "99");

    Click(Form->ComputeCBtn);

    QCOMPARE(Form->NCount->Text(), "10");
    QCOMPARE(Form->NLbl->Caption(), "10");
    // R is still 3, so N = 10 gives 10 * 9 * 8 / 6 = 120 combinations, the last of them 8,9,10. A
    // run that had used 99 would give another count and another last line.
    QCOMPARE(Untimed(Form->CountLbl->Caption()), UntimedSummary(120));
    QCOMPARE(MemoLines(Form->Memo1).last(), "8,9,10");
}

void TstMainWindow::linkOpensTheConfiguredAddressOnce()
{
    // Has to exist before the click, so that the address opened lands in its list.
    TUrlCatcher catcher;
    const QUrl address(Form->StaticText1->Address());
    QVERIFY(address.isValid());
    QCOMPARE(address.scheme(), "https");
    QVERIFY(Form->StaticText1->text().contains(address.host()));

    QTest::mouseClick(Form->StaticText1, Qt::LeftButton);

    // Comparing the whole list, not just its first entry, makes a second opening fail too.
    QCOMPARE(catcher.Opened, QList<QUrl>{address});
    // The link takes no focus, so a click on it leaves the focus where it was; the empty memo and
    // summary show that it started no run either.
    QCOMPARE(FocusedControl(*Form), "ComputeCBtn");
    QCOMPARE(Form->Memo1->toPlainText(), QString());
    QCOMPARE(Form->CountLbl->Caption(), QString());
}

WINDOW_TEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
