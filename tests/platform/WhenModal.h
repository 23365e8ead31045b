#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// Runs act on the modal message box as soon as it is open, from inside its
// event loop, the way a user would meet it. Gives up after a few seconds so a
// box that never opens cannot leave the timer running into later tests.
inline void WhenModal(std::function<void(QMessageBox &)> act)
{
    auto *poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            poll->deleteLater();
            poll->stop();
            act(*box);
        } else if (++*waited > 500) {
            poll->deleteLater();
            poll->stop();
        }
    });
    poll->start(10);
}
