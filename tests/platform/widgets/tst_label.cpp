#include "AccessibilityListener.h"
#include "Label.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <functional>

#include <QTest>

namespace {

// Whether the label is as wide as its widest line (up to rounding of
// fractional advances): empty when it is, what was measured when not.
QString WidthFault(const TLabel &label, const QString &text)
{
    int advance = 0;
    for (const QString &line : text.split(u'\n'))
        advance = qMax(advance, label.fontMetrics().horizontalAdvance(line));
    if (label.width() >= advance && label.width() <= advance + 1)
        return {};
    return QString("label %1 px wide, its widest line %2 px").arg(label.width()).arg(advance);
}

}  // namespace

class TstLabel : public QObject {
    Q_OBJECT

private slots:
    void captionKeepsCarriageReturns_data();
    void captionKeepsCarriageReturns();
    void markupAndAmpersandShownAsTyped();
    void autoSizeFitsTextKeepingTopLeft();
    void autoSizeFollowsFontHeight();
    void autoSizeOffKeepsStoredSize();
    void storedGeometryAfterCaptionIsRefitted();
    void notifyingLabelTellsEachCaptionShown_data();
    void notifyingLabelTellsEachCaptionShown();
    void notificationIsNoWidgetAndTakesNoFocus();
    void nameOfACaptionOfTwoLines();
};

void TstLabel::captionKeepsCarriageReturns_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("summary") << "Count: 20\rTime: 0 ms" << "Count: 20\nTime: 0 ms";
    QTest::newRow("CR LF is one break") << "a\r\nb" << "a\nb";
    QTest::newRow("one line") << "things taken" << "things taken";
    // clang-format on
}

void TstLabel::captionKeepsCarriageReturns()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    TLabel label;
    label.setCaption(caption);
    QCOMPARE(label.Caption(), caption);
    QCOMPARE(label.text(), shown);
}

void TstLabel::markupAndAmpersandShownAsTyped()
{
    TLabel label;
    label.setCaption(QStringLiteral("<b>R</b> & N"));
    QCOMPARE(label.textFormat(), Qt::PlainText);
    const QString fault = WidthFault(label, QStringLiteral("<b>R</b> & N"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstLabel::autoSizeFitsTextKeepingTopLeft()
{
    QWidget parent;
    auto *label = new TLabel(&parent);
    label->setGeometry(528, 448, 10, 16);
    label->setCaption(QStringLiteral("10"));
    QCOMPARE(label->pos(), QPoint(528, 448));
    const QString digitsFault = WidthFault(*label, QStringLiteral("10"));
    QVERIFY2(digitsFault.isEmpty(), qPrintable(digitsFault));

    label->setCaption(QStringLiteral("Count: 20\rTime: 0 ms"));
    const QString summaryFault = WidthFault(*label, QStringLiteral("Count: 20\nTime: 0 ms"));
    QVERIFY2(summaryFault.isEmpty(), qPrintable(summaryFault));
    // As tall as the toolkit's own label needs for the two lines.
    QLabel twoLines(QStringLiteral("Count: 20\nTime: 0 ms"));
    twoLines.setFont(label->font());
    QVERIFY2(label->height() >= twoLines.sizeHint().height(),
             qPrintable(QString("label %1 px high, two lines need %2")
                            .arg(label->height())
                            .arg(twoLines.sizeHint().height())));
}

void TstLabel::autoSizeFollowsFontHeight()
{
    TLabel label;
    label.setCaption(QStringLiteral("things taken"));
    label.setFontHeight(-10);
    const QSize small = label.size();
    label.setFontHeight(-17);
    QVERIFY(label.height() > small.height());
    QVERIFY(label.width() > small.width());
    const QString fault = WidthFault(label, QStringLiteral("things taken"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstLabel::autoSizeOffKeepsStoredSize()
{
    TLabel label;
    label.setAutoSize(false);
    label.setWordWrap(true);
    label.resize(113, 41);
    label.setCaption(QStringLiteral("Count: 3628800\rTime: 1234 ms"));
    label.setFontHeight(-17);
    QCOMPARE(label.size(), QSize(113, 41));
}

// A stored form may give the geometry after the caption.
void TstLabel::storedGeometryAfterCaptionIsRefitted()
{
    QWidget parent;
    auto *label = new TLabel(&parent);
    label->setCaption(QStringLiteral("then click a button."));
    label->setGeometry(176, 464, 10, 16);
    parent.show();
    QCOMPARE(label->pos(), QPoint(176, 464));
    const QString fault = WidthFault(*label, QStringLiteral("then click a button."));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

using TLabelSetup = std::function<void(TLabel &)>;
Q_DECLARE_METATYPE(TLabelSetup)

// Each caption set while a notifying label shows is one notification in
// its window, named with the caption's lines joined; the same object tells
// each in turn, renamed before it shows a new caption, so that a screen
// reader that keeps the last name it read speaks the new one.
void TstLabel::notifyingLabelTellsEachCaptionShown_data()
{
    QTest::addColumn<TLabelSetup>("setup");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("told");
    const QStringList twoRuns{"Count: 120\rTime: 1 ms", "Count: 20\rTime: 0 ms"};
    // clang-format off
    QTest::newRow("a notifying label tells each caption, renamed before a new one")
        << TLabelSetup([](TLabel &) {}) << twoRuns
        << QStringList{"shown: Count: 120. Time: 1 ms",
                       "renamed: Count: 20. Time: 0 ms", "shown: Count: 20. Time: 0 ms"};
    QTest::newRow("a caption told again keeps its name")
        << TLabelSetup([](TLabel &) {}) << QStringList{twoRuns[0], twoRuns[0]}
        << QStringList{"shown: Count: 120. Time: 1 ms", "shown: Count: 120. Time: 1 ms"};
    QTest::newRow("a label that does not notify tells nothing")
        << TLabelSetup([](TLabel &label) { label.setNotifies(false); }) << twoRuns << QStringList();
    QTest::newRow("a hidden label tells nothing")
        << TLabelSetup([](TLabel &label) { label.hide(); }) << twoRuns << QStringList();
    // clang-format on
}

void TstLabel::notifyingLabelTellsEachCaptionShown()
{
    QFETCH(TLabelSetup, setup);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, told);
    TAccessibilityListener listener;
    QWidget window;
    auto *label = new TLabel(&window);
    label->setNotifies(true);
    window.show();
    setup(*label);
    for (const QString &caption : captions)
        label->setCaption(caption);

    QStringList events;
    QSet<QAccessible::Id> objects;
    for (const auto &event : listener.Events()) {
        if (event.Object)
            continue;
        QCOMPARE(event.Role, QAccessible::Notification);
        const QString kind = event.Type == QAccessible::ObjectShow ? QStringLiteral("shown")
            : event.Type == QAccessible::NameChanged               ? QStringLiteral("renamed")
                                                                   : QString::number(event.Type, 16);
        events.append(kind + ": " + event.Name);
        objects.insert(event.Id);
    }
    QCOMPARE(events, told);
    QVERIFY(objects.size() <= 1);
}

// Nothing on screen changes and the focus stays where it was; a screen
// reader finds the window as the notification's parent.
void TstLabel::notificationIsNoWidgetAndTakesNoFocus()
{
    TAccessibilityListener listener;
    QWidget window;
    auto *label = new TLabel(&window);
    label->setNotifies(true);
    auto *focused = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    focused->setFocus();
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    QAccessibleInterface *windowInterface = QAccessible::queryAccessibleInterface(&window);
    const int windowChildren = windowInterface->childCount();
    listener.Clear();

    label->setCaption(QStringLiteral("Count: 120\rTime: 1 ms"));
    const auto told = listener.About(nullptr, {QAccessible::ObjectShow});
    QCOMPARE(told.size(), 1);
    QAccessibleInterface *notification = QAccessible::accessibleInterface(told[0].Id);
    QVERIFY(notification);
    QCOMPARE(notification->parent(), windowInterface);
    QVERIFY(!notification->state().focusable);
    QCOMPARE(window.findChildren<QWidget *>(), widgets);
    QCOMPARE(windowInterface->childCount(), windowChildren);
    QCOMPARE(QApplication::focusWidget(), focused);
    for (const auto &event : listener.Events())
        QVERIFY(event.Type != QAccessible::Focus);
}

// Its name as a screen reader reads it: on Windows the lines joined as the
// notification joins them, since UI Automation runs a raw line break's two
// lines together; on Linux its text as it shows.
void TstLabel::nameOfACaptionOfTwoLines()
{
    TLabel label;
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&label);
    label.setCaption(QStringLiteral("Count: 20\rTime: 0 ms"));
    const bool windows = QSysInfo::productType() == "windows";
    QCOMPARE(read->text(QAccessible::Name),
             QString(windows ? "Count: 20. Time: 0 ms" : "Count: 20\nTime: 0 ms"));
    label.setCaption(QString());
    QCOMPARE(read->text(QAccessible::Name), QString());
}

QTEST_MAIN(TstLabel)
#include "tst_label.moc"
