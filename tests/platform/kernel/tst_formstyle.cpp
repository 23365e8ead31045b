#include "FormStyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTest>

// On the windows platform, as Windows 10, as Windows 11, and as Windows 11
// in dark mode.
class TstFormStyle : public QObject {
    Q_OBJECT

private slots:
    void keepsTheVistaStyle();
};

// Whether a palette is light or dark, by its window colour.
static QString Shade(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() > 128 ? QStringLiteral("light")
                                                             : QStringLiteral("dark");
}

void TstFormStyle::keepsTheVistaStyle()
{
    // The toolkit's own pick, as the run names it: windows11 from Qt 6.7 on
    // Windows 11, dark in dark mode, where the program must replace it.
    QCOMPARE(QApplication::style()->name(), qEnvironmentVariable("TOOLKIT_STYLE"));
    QCOMPARE(Shade(QApplication::palette()), qEnvironmentVariable("TOOLKIT_SHADE"));
    KeepFormStyle();
    QCOMPARE(QApplication::style()->name(), QStringLiteral("windowsvista"));
    QCOMPARE(Shade(QApplication::palette()), QStringLiteral("light"));
}

QTEST_MAIN(TstFormStyle)
#include "tst_formstyle.moc"
