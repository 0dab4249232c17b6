#pragma once

class QApplication;

namespace zem {

// The look of every window: light text on a dark ground, Japanese text in the IPA faces.
void ApplyGameLook(QApplication& application);

// The Mincho face of titles and story text.
inline constexpr const char* kMinchoFamily = "IPAMincho";

}  // namespace zem
