#include "Form.h"

#include "FontHeight.h"
#include "StandInFace.h"
#include "windowing/Centring.h"

#include <QEvent>
#include <QFont>

namespace {

// The design's face is not installed here. The stored widths of the labels
// that size themselves are their texts' widths in it, which Liberation Sans
// narrowed to 94 % matches within 2 %; the narrow Liberation face falls
// 11-14 % short of them, the plain one runs 4-8 % over.
const QString DesignFace = QStringLiteral("MS Sans Serif");
const QString StandInFace = QStringLiteral("Liberation Sans");
constexpr int StandInStretch = 94;  // absolute: it would widen a narrow face

}  // namespace

TForm::TForm(QWidget *parent) : QWidget(parent)
{
    if (!parent)
        PrepareCentring(*this);
}

int TForm::FontHeight() const
{
    return FontHeightOf(*this);
}

void TForm::setFontHeight(int height)
{
    SetFontHeight(*this, height);
}

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && font().family() == DesignFace) {
        QFont standIn = font();
        standIn.setFamilies({StandInFace});
        standIn.setStretch(StandInStretch);
        standIn.setHintingPreference(StandInHinting());
        setFont(standIn);  // raises one more FontChange, for the stand-in
    }
}
