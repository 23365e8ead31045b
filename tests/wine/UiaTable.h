#pragma once

// The window as UiaCheck.exe expects to find it.
#include "UiaRead.h"

#include <string>
#include <vector>

namespace uia {

// Every element of the raw view in its order, its automation id as the
// program's Qt version builds it.
std::vector<Row> ExpectedTree(int qtMajor, int qtMinor);

// Where each Tab takes the focus from Combinations: the stored tab order,
// the radio group by its chosen item, back to Combinations.
extern const std::vector<std::wstring> TabOrder;

}  // namespace uia
