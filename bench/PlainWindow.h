#pragma once

#include <QWidget>
#include <functional>

// The window a plain Qt program would make for the same form: the form's
// size and title, and its standard controls at their places, made directly
// with the toolkit's own widgets and fonts. What start-up time the program
// spends beyond this is its own.

// Makes the two number edits where the form has them; a spin box each by default.
using TNumberEditMaker = std::function<QWidget *(QWidget *parent)>;

class TPlainWindow : public QWidget {
public:
    explicit TPlainWindow(const TNumberEditMaker &makeNumberEdit = {});
};
