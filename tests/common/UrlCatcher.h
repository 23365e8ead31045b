#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// While it exists, takes every https address the program asks the desktop to
// open, in place of the browser.
class TUrlCatcher : public QObject {
    Q_OBJECT

public:
    TUrlCatcher();
    ~TUrlCatcher() override;

    QList<QUrl> Opened;

public slots:
    void Open(const QUrl &url);
};
