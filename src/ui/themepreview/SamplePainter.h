// The client's window of the sample, section by section, as Metal paints
// it: colours by the rules of MetalRules.h, places from the layout.
#pragma once

#include "ui/themepreview/SampleCanvas.h"
#include "ui/themepreview/SampleLayout.h"

namespace tintwright::ui {

void paintClientWindow(SampleCanvas &canvas, const SampleLayout &layout, const SampleFonts &fonts);

} // namespace tintwright::ui
