// A plain Qt program with the form's standard controls: constructs, shows, runs.
#include "PlainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TPlainWindow window;
    window.show();
    return app.exec();
}
