#pragma once

class TForm1;

// What one query of a screen reader costs in Results: the word at the end of
// the text, after a listing of 1000 lines and after 100,000 lines pasted
// before it. The paragraph asked about is the same in both.
void RegisterTextQueries(TForm1 &form);
