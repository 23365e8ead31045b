/*
 * Starts the program: the application object is constructed before the form and so outlives it,
 * and the event loop's result becomes the exit code.
 */
#include "Application.h"
#include "Form1.h"
#include "ProgramIcon.h"
#include "windowing/Centring.h"
#include "windowing/DisplayCheck.h"

#include <QApplication>
#include <QGuiApplication>
#include <QString>

int main(int argc, char *argv[])
{
    ChoosePlatformOrExit();
    TApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(COMBIPERM_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    TForm1 Form1;
    ShowCentred(Form1);
    return app.exec();
}
