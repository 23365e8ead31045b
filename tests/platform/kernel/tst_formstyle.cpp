#include "FormStyle.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

// On the windows platform, once as Windows 10 and once as Windows 11.
class TstFormStyle : public QObject {
    Q_OBJECT

private slots:
    void keepsTheVistaStyle();
};

void TstFormStyle::keepsTheVistaStyle()
{
    // The toolkit's own pick, as the run names it: windows11 from Qt 6.7 on
    // Windows 11, where the program must replace it.
    QCOMPARE(QApplication::style()->name(), qEnvironmentVariable("TOOLKIT_STYLE"));
    KeepFormStyle();
    QCOMPARE(QApplication::style()->name(), QStringLiteral("windowsvista"));
}

QTEST_MAIN(TstFormStyle)
#include "tst_formstyle.moc"
