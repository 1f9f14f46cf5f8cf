#pragma once

#include <string>

#include "board/rules/color_type.h"
#include "definitions/records/ids.h"

/// The perks: what each does when it is claimed, and the text that describes it. A perk is named by a card stat or a
/// booster stat, but claiming it never adds to that stat. For a stat or colour of the wrong kind each function logs an
/// error, and gives no text or does nothing.
namespace pelora::GiftBoosterActionMapper {

bool CheckIfCardBoosterIsSelected(UserStatId stat);
/// The eraser and the paint.
bool CheckIfByColorBoosterIsSelected(UserStatId stat);

std::string GetBoosterDescription(UserStatId stat);
std::string GetBoosterCardDescription(UserStatId stat, int cardAmount);
std::string GetEraserBoosterColorDescription(ColorType color);
std::string GetPaintBoosterColorDescription(ColorType color);
/// The name of a colour's glaze, in its colour: "<color=#ff97c8>Strawberry</color>".
std::string GlazeName(ColorType color);

void HandleUseBoosterAction(UserStatId stat, bool useImmediately);
void HandleCardBoosterAction(UserStatId stat, int cardAmount);
void HandleByColorBoosterAction(UserStatId stat, ColorType color);

/// The stat that stands for the cards of a colour.
UserStatId CardStatOf(ColorType color);

}  // namespace pelora::GiftBoosterActionMapper
