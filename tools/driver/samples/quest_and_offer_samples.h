#pragma once

namespace pelora {

/// Opens the quest and offer popups on what the content has to show, and adds samples of their smaller widgets.
void AddQuestAndOfferSamples();

}  // namespace pelora
