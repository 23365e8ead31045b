#include "DesignFontWindow.h"
#include "Form.h"
#include "Label.h"

#include <QFontInfo>
#include <QTest>

class TstForm : public QObject {
    Q_OBJECT

private slots:
    void designFaceShowsInItsNarrowedStandIn();
    void otherFacesKeepTheirWidth();
    void fontHeight_data();
    void fontHeight();
    void fontInPointsReportsShownPixels();
};

// The window stores the design's face by name; children inherit the
// stand-in the form shows instead, narrowed to the design's text widths.
void TstForm::designFaceShowsInItsNarrowedStandIn()
{
    const std::unique_ptr<TForm> form = NewDesignFontWindow();
    auto *label = new TLabel(form.get());
    // Only the height is set here, so the family and the stretch checked below must reach the
    // label by inheritance.
    label->setFontHeight(-17);

    const QFontInfo formFace(form->font());
    QCOMPARE(formFace.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(formFace.pixelSize(), 14);
    QCOMPARE(form->font().stretch(), 94);
    const QFontInfo labelFace(label->font());
    QCOMPARE(labelFace.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(labelFace.pixelSize(), 17);
    QCOMPARE(label->font().stretch(), 94);
}

// A stretch is absolute: given to a narrow face it would widen it.
void TstForm::otherFacesKeepTheirWidth()
{
    TForm form;
    QFont narrow;
    narrow.setFamilies({QStringLiteral("Liberation Sans Narrow")});
    form.setFont(narrow);
    QCOMPARE(form.font().family(), QStringLiteral("Liberation Sans Narrow"));
    // AnyStretch is 0, the value of a font on which no stretch was set.
    QCOMPARE(form.font().stretch(), int(QFont::AnyStretch));
}

void TstForm::fontHeight_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("pixels");
    QTest::newRow("negative is the pixel height") << -14 << 14;
    QTest::newRow("positive taken the same way") << 17 << 17;
}

void TstForm::fontHeight()
{
    QFETCH(int, stored);
    QFETCH(int, pixels);
    TForm form;
    form.setFontHeight(stored);
    QCOMPARE(form.font().pixelSize(), pixels);
    // The sign is normalised on reading: a stored 17 gives 17 pixels and comes back as -17.
    QCOMPARE(form.FontHeight(), -pixels);
}

void TstForm::fontInPointsReportsShownPixels()
{
    TForm form;
    QFont points = form.font();
    points.setPointSize(12);
    form.setFont(points);
    // A font set in points answers -1 for its own pixelSize(), so the height has to come from
    // QFontInfo. At 96 dpi, for example, 12 points are 16 pixels and the result is -16.
    QCOMPARE(form.FontHeight(), -QFontInfo(points).pixelSize());
    QVERIFY(form.FontHeight() < -1);
}

QTEST_MAIN(TstForm)
#include "tst_form.moc"
