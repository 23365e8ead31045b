#pragma once

class QWidget;

// The stored font height of a form or label: negative is the characters'
// height in pixels; a positive value is taken the same way, 0 keeps the font.
int FontHeightOf(const QWidget &widget);
void SetFontHeight(QWidget &widget, int height);
