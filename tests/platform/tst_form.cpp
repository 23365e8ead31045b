/*
 * Checks how a form and its label turn font settings into the face and size shown. Heights may be
 * set with either sign, and the form reports them as negative pixels.
 */
#include "Form.h"
#include "Label.h"

#include <QFontInfo>
#include <QTest>

class TstForm : public QObject {
    Q_OBJECT

private slots:
    void designFaceFallsBackToNarrowFace();
    void fontHeight_data();
    void fontHeight();
    void fontInPointsReportsShownPixels();
};

// The window stores the design's face by name; children inherit the form's font.
void TstForm::designFaceFallsBackToNarrowFace()
{
    TForm form;
    QFont design;
    design.setFamilies({QStringLiteral("MS Sans Serif")});
    form.setFont(design);
    form.setFontHeight(-14);
    auto *label = new TLabel(&form);
    label->setFontHeight(-17);

    // QFontInfo tells the face found for the request; the font itself would go on naming MS Sans
    // Serif.
    const QFontInfo formFace(form.font());
    QCOMPARE(formFace.family(), QStringLiteral("Liberation Sans Narrow"));
    QCOMPARE(formFace.pixelSize(), 14);
    const QFontInfo labelFace(label->font());
    // The label was given a height alone, so its face comes from the form.
    QCOMPARE(labelFace.family(), QStringLiteral("Liberation Sans Narrow"));
    QCOMPARE(labelFace.pixelSize(), 17);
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
    QCOMPARE(form.FontHeight(), -pixels);
}

void TstForm::fontInPointsReportsShownPixels()
{
    TForm form;
    QFont points = form.font();
    points.setPointSize(12);
    form.setFont(points);
    // A font set in points has a pixelSize() of -1, so FontHeight() has to measure the font shown;
    // negating that -1 would give 1.
    QCOMPARE(form.FontHeight(), -QFontInfo(points).pixelSize());
    QVERIFY(form.FontHeight() < -1);
}

QTEST_MAIN(TstForm)
#include "tst_form.moc"
