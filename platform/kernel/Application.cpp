#include "Application.h"

#include "EventDispatch.h"
#include "FormStyle.h"
#include "StandInFace.h"
#include "accessible/AccessibleInterfaces.h"

namespace {

// Sets what must be set before the toolkit starts, then hands the arguments on.
int &BeforeTheToolkit(int &argc)
{
    // The form is laid out in pixels at 96 DPI: a screen's higher logical DPI
    // without scaling would grow the style's metrics and point-sized fonts
    // past the stored places. Scaling is untouched by this.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    return argc;
}

}  // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(BeforeTheToolkit(argc), argv)
{
    KeepFormStyle();
    RegisterStandInFace();
    InstallAccessibleInterfaces();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowHandledException();
    }
    return true;  // the event counts as handled; nothing else is done with it
}
