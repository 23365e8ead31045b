#pragma once

class QLabel;
class QString;

// Names the label for screen readers by its caption as spoken, its lines
// joined as sentences, where the platform's readers need that; elsewhere
// the label keeps its text as its name.
void NameAsSpoken(QLabel &label, const QString &spoken);
