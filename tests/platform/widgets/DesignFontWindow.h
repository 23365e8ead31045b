#pragma once

#include "Form.h"

#include <QFont>
#include <memory>

// A window in the stored form's font: the design's face at 14 px, which the
// form shows in its stand-in face.
inline std::unique_ptr<TForm> NewDesignFontWindow()
{
    auto window = std::make_unique<TForm>();
    QFont design;
    design.setFamilies({QStringLiteral("MS Sans Serif")});
    window->setFont(design);
    window->setFontHeight(-14);
    return window;
}
