/*
 * Registers itself as the https handler, so that OpenUrl() hands the address to Open() and no
 * browser starts, and checks that it came once and unchanged.
 */
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QTest>
#include <QUrl>
#include <QWidget>

class TstUrlOpener : public QObject {
    Q_OBJECT

public slots:
    void Open(const QUrl &url) { Opened.append(url); }

private slots:
    void opensTheAddressOnce();

private:
    QList<QUrl> Opened;
};

void TstUrlOpener::opensTheAddressOnce()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
    QWidget owner;
    const QString address = QStringLiteral("https://example.org/combiperm/?from=app#top");
    OpenUrl(&owner, address);
    // Comes before the checks, as a failing QCOMPARE leaves the function at once.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(Opened.size(), 1);
    QCOMPARE(Opened.front().toString(), address);
}

QTEST_MAIN(TstUrlOpener)
#include "tst_urlopener.moc"
