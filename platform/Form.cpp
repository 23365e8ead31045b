#include "Form.h"

#include "FontHeight.h"

#include <QFont>
#include <mutex>

namespace {

// The design's face is not installed here. The stored widths were laid out
// for its narrow metrics, which the narrow Liberation face matches at the
// stated pixel heights; a normal-width sans would overflow them.
void RegisterDesignFace()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans Narrow"));
    });
}

}  // namespace

TForm::TForm(QWidget *parent) : QWidget(parent)
{
    RegisterDesignFace();
}

int TForm::FontHeight() const
{
    return FontHeightOf(*this);
}

void TForm::setFontHeight(int height)
{
    SetFontHeight(*this, height);
}
