#pragma once
// The damage number at Const::TEXT_DAMAGE ("TextDamage"): a small canvas in
// the world, over the board, holding one bold outlined label; TextDamage
// animates it.
namespace Content {

void RegisterTextDamageTemplate();

}  // namespace Content
