/*
 * Opens an address through OpenUrl() while a TUrlCatcher exists, and checks that it caught the
 * address once, with query and fragment unchanged.
 */
#include "UrlCatcher.h"
#include "UrlOpener.h"

#include <QTest>

class TstUrlOpener : public QObject {
    Q_OBJECT

private slots:
    void opensTheAddressOnce();
};

void TstUrlOpener::opensTheAddressOnce()
{
    TUrlCatcher catcher;
    const QString address = QStringLiteral("https://example.org/combiperm/?from=app#top");
    OpenUrl(address);
    QCOMPARE(catcher.Opened.size(), 1);
    QCOMPARE(catcher.Opened.front().toString(), address);
}

QTEST_MAIN(TstUrlOpener)
#include "tst_urlopener.moc"
