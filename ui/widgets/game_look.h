#pragma once

class QApplication;

namespace zem {

// The look of every window: light text on a dark ground, Japanese text in the IPA faces.
void ApplyGameLook(QApplication& application);

// The game's own title: the caption of its windows that have none of their own.
inline constexpr const char* kGameTitle = "vuro";

// The Mincho face of titles and story text.
inline constexpr const char* kMinchoFamily = "IPAMincho";

}  // namespace zem
