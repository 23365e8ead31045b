/*
 * Checks that an exception escaping an event handler under TApplication ends as a message box and
 * not as the end of the program. TThrowingObject throws the kind it is told to on ThrowEvent, and
 * a TModalBoxCloser, created before the event is delivered, closes the box and records it. One
 * test sends the event directly, the other posts it through the event loop.
 */
#include "AppTitle.h"
#include "Application.h"
#include "ModalBoxCloser.h"

#include <QTest>

namespace {

enum class TThrown { RangeError, StdException, NotAnException };

const QEvent::Type ThrowEvent = QEvent::Type(QEvent::User + 1);

class TThrowingObject : public QObject {
public:
    TThrown Kind = TThrown::RangeError;
    int Handled = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != ThrowEvent)
            return QObject::event(event);
        // Counted before the throw, so the count shows delivery even though the handler never
        // returns normally.
        ++Handled;
        switch (Kind) {
        case TThrown::RangeError:
            throw ERangeError();
        case TThrown::StdException:
            throw std::logic_error("Something went wrong");
        case TThrown::NotAnException:
            // An int has no message to show, hence the fixed text expected for this kind.
            throw 42;
        }
        return true;
    }
};

}  // namespace

// Lets QFETCH and addColumn carry TThrown; it has to stand outside the namespace.
Q_DECLARE_METATYPE(TThrown)

class TstApplication : public QObject {
    Q_OBJECT

private slots:
    void escapingExceptionShown_data();
    void escapingExceptionShown();
    void postedEventThrowsAndProgramGoesOn();
};

void TstApplication::escapingExceptionShown_data()
{
    QTest::addColumn<TThrown>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("range error") << TThrown::RangeError << "Range check error";
    QTest::newRow("std::exception") << TThrown::StdException << "Something went wrong";
    QTest::newRow("not an exception class") << TThrown::NotAnException << "Unknown error";
}

void TstApplication::escapingExceptionShown()
{
    QFETCH(TThrown, kind);
    QFETCH(QString, message);
    TThrowingObject receiver;
    receiver.Kind = kind;
    TModalBoxCloser boxes;
    QEvent event(ThrowEvent);
    QCoreApplication::sendEvent(&receiver, &event);
    QCOMPARE(receiver.Handled, 1);
    QCOMPARE(boxes.Seen.size(), 1);
    const TSeenBox &seen = boxes.Seen.front();
    QCOMPARE(seen.Title, ApplicationTitle());
    QCOMPARE(seen.Text, message);
    QCOMPARE(seen.Buttons, QStringList{QStringLiteral("OK")});
}

// From the event loop, as a click would be: the loop survives and delivers
// the next event to the same object.
void TstApplication::postedEventThrowsAndProgramGoesOn()
{
    TThrowingObject receiver;
    TModalBoxCloser boxes(Qt::Key_Escape);
    // The event queue takes ownership of a posted event, so it is allocated with new, unlike the
    // one sent from the stack above.
    QCoreApplication::postEvent(&receiver, new QEvent(ThrowEvent));
    QTRY_COMPARE(boxes.Seen.size(), 1);
    QCoreApplication::postEvent(&receiver, new QEvent(ThrowEvent));
    QTRY_COMPARE(boxes.Seen.size(), 2);
    QCOMPARE(receiver.Handled, 2);
}

int main(int argc, char **argv)
{
    // QTEST_MAIN would create a plain QApplication, so main builds the TApplication under test
    // itself, before any test object.
    TApplication app(argc, argv);
    TstApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
