#pragma once

#include <QStringList>

class QAccessibleTextInterface;

// Checks a text interface's characters where it draws them, from start up
// to end: characters as the toolkit's own segmentation finds them (a letter
// with its accents, a pair of surrogates), each one rectangle for every
// offset inside it, not empty, abutting the next one on its row, and a
// point at its left edge, its middle and its right edge mapping back to its
// first offset. Gives the faults found, none when all holds.
QStringList CharacterPointFaults(QAccessibleTextInterface *text, int start, int end);
