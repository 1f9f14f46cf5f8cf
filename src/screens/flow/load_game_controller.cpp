#include "screens/flow/load_game_controller.h"

#include "board/flow/level_progress.h"
#include "board/state/user_board_save_data.h"
#include "board/state/user_property.h"
#include "foundation/audio/mixer_volume.h"
#include "screens/ads/ad_policy.h"

namespace pelora {

void LoadGameController::OnStep() {
    // Once the cloud's state is in: the boosters of a run that ended before they had done their work.
    UserBoardSaveData::Ins().GiveBackBoosters();
    LevelProgress::EndWhatIsOver();
    CheckAds::Ins().OnCheckAds();
    // What is switched off has been muted by now, and stays so.
    if (UserProperty::MusicOn()) MixerVolume::SetVolume(MixerVolume::MusicParam(), UserProperty::MusicVolume());
    if (UserProperty::SfxOn()) MixerVolume::SetVolume(MixerVolume::SfxParam(), UserProperty::SFXVolume());
    Complete();
}

}  // namespace pelora
