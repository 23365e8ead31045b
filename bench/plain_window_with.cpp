// The plain window with one start-up cost of the program added, named by the
// argument, so that the start-up benchmark can say what each costs:
//   display-check   the display check before the application object
//   accessible      the program's accessible interfaces, installed first
//   stand-in-face   the window's font in the form's stand-in face
//   spin-edits      the two number edits as the program's spin edits
//   window-icon     the program's icon on the window
//   decoration-extents
//                   the window manager asked for the decoration just before
//                   the map, and waited for: the program asks as its form is
//                   made and reads the answer back before the map
#include "PlainWindow.h"
#include "ProgramIcon.h"
#include "SpinEdit.h"
#include "accessible/AccessibleInterfaces.h"
#include "windowing/DecorationExtents.h"
#include "windowing/DisplayCheck.h"

#include <QApplication>
#include <QFont>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <string_view>

using namespace std::chrono_literals;

int main(int argc, char *argv[])
{
    const std::string_view cost = argc > 1 ? argv[1] : "";
    constexpr std::string_view Costs[] = {"",           "display-check", "accessible",        "stand-in-face",
                                          "spin-edits", "window-icon",   "decoration-extents"};
    if (std::find(std::begin(Costs), std::end(Costs), cost) == std::end(Costs)) {
        std::fprintf(stderr, "bench_plain_window_with: no cost \"%s\"\n", argv[1]);
        return 1;
    }
    if (cost == "display-check")
        ChoosePlatformOrExit();
    QApplication app(argc, argv);
    if (cost == "accessible")
        InstallAccessibleInterfaces();
    if (cost == "window-icon")
        QApplication::setWindowIcon(ProgramIcon());
    TPlainWindow window(cost == "spin-edits"
                            ? TNumberEditMaker([](QWidget *parent) { return new TSpinEdit(parent); })
                            : TNumberEditMaker());
    if (cost == "stand-in-face") {
        QFont standIn(QStringLiteral("Liberation Sans"));
        standIn.setPixelSize(14);
        standIn.setStretch(94);
        window.setFont(standIn);
    }
    if (cost == "decoration-extents") {
        window.winId();
        RequestDecorationExtents(*window.windowHandle(), 200ms);
    }
    window.show();
    return app.exec();
}
