#pragma once

// The style the form was laid out in, as each platform keeps it; call it once
// the application object exists. Linux: the toolkit's choice, left as it is.
// Windows: the Vista style wherever the toolkit would pick its Windows 11
// style instead.
void KeepFormStyle();
