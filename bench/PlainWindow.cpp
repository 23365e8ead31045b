/*
 * Builds a fixed-position form from plain Qt widgets as a yardstick for start-up time. The
 * constructor does all the work: it makes a scrolling area, puts the controls from the tables and
 * a few single ones on it at absolute coordinates, and adds a link line below. Nothing is
 * connected to a slot, and Qt's parent ownership frees the widgets with the window.
 */
#include "PlainWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

struct TPlaced {
    QRect Place;
    const char *Text;
};

// The form's labels and buttons, where it stores them, with its texts.
constexpr TPlaced Labels[] = {
    {{61, 25, 87, 20}, "things taken"},
    {{194, 25, 61, 20}, "at a time"},
    {{24, 448, 113, 41}, ""},
    {{528, 448, 10, 16}, "R"},
    {{176, 448, 346, 16}, "To display characters or strings instead of numbers, ernter "},
    {{544, 448, 226, 16}, " of them below separated by commas."},
    {{176, 464, 108, 16}, "then click a button."},
};
constexpr TPlaced Buttons[] = {
    {{20, 260, 237, 30}, "Combinations"},
    {{20, 202, 237, 31}, "Permutations"},
    {{24, 320, 233, 33}, "Permutations (Test Combo Unit)"},
    {{24, 384, 233, 33}, "Combinations (Test Combo Unit)"},
};
constexpr QRect NumberEdits[] = {{24, 24, 33, 26}, {152, 24, 33, 26}};

// Hands back the widget in its own type, so that a caller can create, place and keep it in one
// expression. The coordinates hold because the area has no layout that would move its children.
template <class T>
T *Place(T *widget, const QRect &place)
{
    widget->setGeometry(place);
    return widget;
}

}  // namespace

TPlainWindow::TPlainWindow(const TNumberEditMaker &makeNumberEdit)
{
    setWindowTitle(QStringLiteral("Combinations and Permutations"));
    resize(800, 600);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    // The area fills the viewport but never shrinks below its minimum, where scroll bars take
    // over. At 800 x 600 the link line takes 20 pixels, leaving 800 x 580 for an area that needs
    // 770 x 512.
    scroller->setWidgetResizable(true);
    auto *area = new QWidget;
    area->setMinimumSize(770, 512);
    scroller->setWidget(area);
    layout->addWidget(scroller);

    for (const TPlaced &label : Labels)
        Place(new QLabel(QString::fromLatin1(label.Text), area), label.Place);
    for (const TPlaced &button : Buttons)
        Place(new QPushButton(QString::fromLatin1(button.Text), area), button.Place);

    auto *group = Place(new QGroupBox(QStringLiteral("Display"), area), {16, 72, 241, 97});
    auto *choices = new QVBoxLayout(group);
    auto *all = new QRadioButton(QStringLiteral("All results (up to 1000)"));
    all->setChecked(true);
    // The layout makes the group box the button's parent; sharing that parent is what makes the
    // two choices exclusive.
    choices->addWidget(all);
    choices->addWidget(new QRadioButton(QStringLiteral("Summary only (for timing studies)")));

    Place(new QLineEdit(area), {176, 488, 593, 24});
    Place(new QPlainTextEdit(area), {296, 24, 473, 393});
    // An empty maker tests false, which selects the spin boxes.
    for (const QRect &place : NumberEdits)
        Place(makeNumberEdit ? makeNumberEdit(area) : new QSpinBox(area), place);

    auto *link =
        new QLabel(QStringLiteral("CombiPerm, a program of the CombiPerm project: "
                                  "<a href=\"https://combiperm.example.org/\">combiperm.example.org</a>"));
    link->setFixedHeight(20);
    layout->addWidget(link);
}
