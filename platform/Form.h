#pragma once

#include <QWidget>

// Base of a window loaded from a stored form description. Its fonts name the
// original design's face, which this platform maps to a face of like metrics.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

signals:
    // Raised once the whole form description is loaded.
    void OnCreate(QObject *Sender);
};
