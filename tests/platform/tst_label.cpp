#include "Label.h"

#include <QTest>

namespace {

// The label is as wide as its widest line (up to rounding of fractional advances).
bool WidthFitsText(const TLabel &label, const QString &text)
{
    int advance = 0;
    for (const QString &line : text.split(u'\n'))
        advance = qMax(advance, label.fontMetrics().horizontalAdvance(line));
    return label.width() >= advance && label.width() <= advance + 1;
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
    QTest::newRow("summary") << "Count: 20\rTime: 0 ms" << "Count: 20\nTime: 0 ms";
    QTest::newRow("CR LF is one break") << "a\r\nb" << "a\nb";
    QTest::newRow("one line") << "things taken" << "things taken";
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
    QVERIFY(WidthFitsText(label, QStringLiteral("<b>R</b> & N")));
}

void TstLabel::autoSizeFitsTextKeepingTopLeft()
{
    QWidget parent;
    auto *label = new TLabel(&parent);
    label->setGeometry(528, 448, 10, 16);
    label->setCaption(QStringLiteral("10"));
    QCOMPARE(label->pos(), QPoint(528, 448));
    QVERIFY(WidthFitsText(*label, QStringLiteral("10")));

    label->setCaption(QStringLiteral("Count: 20\rTime: 0 ms"));
    QVERIFY(WidthFitsText(*label, QStringLiteral("Count: 20\nTime: 0 ms")));
    QVERIFY(label->height() >= 2 * label->fontMetrics().height());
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
    QVERIFY(WidthFitsText(label, QStringLiteral("things taken")));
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
    QVERIFY(WidthFitsText(*label, QStringLiteral("then click a button.")));
}

QTEST_MAIN(TstLabel)
#include "tst_label.moc"
