// The player's clothes and the rebuild of his looks, for the Clothes "Set"
// entry and the Player Stats action.
#pragma once
#include <cstdint>

// Puts the typed clothes (ClothesTextureInput, ClothesModelInput) on the body
// part ClothesBodyPart of the player.
void SetPlayerClothes(std::int32_t player);
// Rebuilds the player's looks; refused with a warning while he wears a ped
// model, since only the player's own model can be rebuilt.
void RebuildPlayer();
// Clothes > "Set": the clothes, the rebuild, then "Set".
void SetClothes();
