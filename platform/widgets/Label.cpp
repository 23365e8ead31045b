/*
 * Keeps the stored caption apart from the text shown, and refits the label when the caption, the
 * font or AutoSize is set and again on show.
 */
#include "Label.h"

#include "FontHeight.h"
#include "LabelName.h"
#include "LineBreaks.h"

#include <QEvent>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setCaption(const QString &caption)
{
    Stored = caption;
    QString shown = WithLineFeeds(caption);
    setText(shown);
    FitToText();
    // Must follow setText, since replace changes shown in place: a caption of a, CR, b is
    // displayed on two lines and spoken as "a. b".
    const QString spoken = shown.replace(u'\n', QStringLiteral(". "));
    NameAsSpoken(*this, spoken);
    // A caption set before the label is visible raises no notification, even with Notifies on.
    if (Notifying && isVisible())
        Notification.Show(*window(), spoken);
}

void TLabel::setAutoSize(bool on)
{
    AutoSized = on;
    FitToText();
}

int TLabel::FontHeight() const
{
    return FontHeightOf(*this);
}

void TLabel::setFontHeight(int height)
{
    SetFontHeight(*this, height);  // refits through the FontChange it raises
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToText();
}

void TLabel::showEvent(QShowEvent *event)
{
    FitToText();  // a stored geometry read after the caption would otherwise win
    QLabel::showEvent(event);
}

void TLabel::FitToText()
{
    if (AutoSized)
        resize(sizeHint());
}
