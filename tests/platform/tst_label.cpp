/*
 * Checks that a label shows its caption literally and, while auto-size is on, fits itself to it.
 * Where a fit is expected, WidthFault() compares the label's width with the text's widest line.
 * With auto-size off the size must stay as it was set.
 */
#include "Label.h"

#include <QTest>

namespace {

// Whether the label is as wide as its widest line (up to rounding of
// fractional advances): empty when it is, what was measured when not.
QString WidthFault(const TLabel &label, const QString &text)
{
    // Lines are split at LF, so callers pass the text as shown, not a caption with its CR.
    int advance = 0;
    for (const QString &line : text.split(u'\n'))
        advance = qMax(advance, label.fontMetrics().horizontalAdvance(line));
    // With a widest line of 80 px, widths of 80 and 81 pass, while 79 and 82 are faults.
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
    // The caption comes back as it was set, carriage returns included; just the shown text has
    // them turned into line feeds.
    QCOMPARE(label.Caption(), caption);
    QCOMPARE(label.text(), shown);
}

void TstLabel::markupAndAmpersandShownAsTyped()
{
    TLabel label;
    label.setCaption(QStringLiteral("<b>R</b> & N"));
    QCOMPARE(label.textFormat(), Qt::PlainText);
    // The width is that of the text as typed, so a label that swallowed the tags or the ampersand
    // would come out too narrow.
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
    // Two lines high, so the carriage return did break the line.
    QVERIFY(label->height() >= 2 * label->fontMetrics().height());
}

void TstLabel::autoSizeFollowsFontHeight()
{
    TLabel label;
    label.setCaption(QStringLiteral("things taken"));
    label.setFontHeight(-10);
    const QSize small = label.size();
    // No new caption follows, so the change of height alone has to refit the label.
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
    // The new caption and the new font height would each refit the label if auto-size were on.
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
    // The stored width of 10 has replaced the fitted one; once the parent is shown the label must
    // fit again, still at the stored position.
    parent.show();
    QCOMPARE(label->pos(), QPoint(176, 464));
    const QString fault = WidthFault(*label, QStringLiteral("then click a button."));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(TstLabel)
#include "tst_label.moc"
