#pragma once

// While it exists, counts the program's beeps in place of the system's.
// One at a time: the beep seam takes a plain function.
class TBeepCounter {
public:
    TBeepCounter();
    ~TBeepCounter();
    TBeepCounter(const TBeepCounter &) = delete;
    TBeepCounter &operator=(const TBeepCounter &) = delete;

    int Count() const;
};
