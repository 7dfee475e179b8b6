#pragma once

namespace vask {

class CommonCanvas;

/// Gives a new hub those of its screens whose classes it cannot see, since they belong to higher folders.
void BindHubPanels(CommonCanvas& hub);

}  // namespace vask
