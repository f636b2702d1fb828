/*
 * Fills one card from a fighter's record and the save record. Show stores the callback and its own
 * copy of the data first, because both looks read Data, then runs ShowUnLock or ShowLock; each of
 * these goes through SetAvatar and SetLockedLook. Scene references are checked before use, so a
 * missing one skips only its own step.
 */
#include "screens/views/CardItemView.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"

using KIT::Template::Scripts::GameData;

std::string CardItemView::ShadowAvatarPath(const std::string& avatarPath) {
  static const std::string from = "big", to = "shadow";
  std::string out;
  std::size_t start = 0;
  // Each search resumes just past the last match: "big/big_1" becomes "shadow", "/", "shadow", and
  // the final append adds the tail "_1".
  for (std::size_t at = avatarPath.find(from); at != std::string::npos; at = avatarPath.find(from, start)) {
    out.append(avatarPath, start, at - start).append(to);
    start = at + from.size();
  }
  return out.append(avatarPath, start);
}

void CardItemView::Show(const CharacterData& characterData, Callback callback) {
  OnClick = std::move(callback);
  Data = characterData;
  // Taken once and before either look runs, because ShowLock moves the avatar; read later, the
  // locked position could be stored as home.
  if (engine::Image* avatar = img_Avatar.get(); avatar && !avatarHomeTaken_) {
    avatarHome_ = avatar->transform().localPosition();
    avatarHomeTaken_ = true;
  }
  const GameData* data = GameData::Instance();
  // With no save record loaded, the fighter counts as locked.
  if (data && data->IsUnlockCharacter(Data.id)) {
    ShowUnLock();
  } else {
    ShowLock();
  }
}

void CardItemView::ShowUnLock() {
  if (engine::Text* name = txt_Name.get()) name->SetText(Data.name);
  SetAvatar(Data.avatarPath);
  // Without a home taken by Show, avatarHome_ is still its initial value, so the avatar stays
  // where it is.
  if (engine::Image* avatar = img_Avatar.get(); avatar && avatarHomeTaken_) {
    avatar->transform().SetLocalPosition(avatarHome_);
  }
  if (engine::GameObject* stats = obj_AreaDameHeartInfo.get()) stats->SetActive(true);
  if (engine::Text* atk = txt_Dame.get()) atk->SetText(std::to_string(Data.atk));
  if (engine::Text* hp = txt_Heart.get()) hp->SetText(std::to_string(Data.hp));
  SetLockedLook(false);
  OnShowUnlock();
}

void CardItemView::ShowLock() {
  if (engine::Text* name = txt_Name.get()) name->SetText(LOCKED_NAME);
  SetAvatar(ShadowAvatarPath(Data.avatarPath));
  if (engine::Image* avatar = img_Avatar.get()) avatar->transform().SetLocalPosition(LOCKED_AVATAR_POSITION);
  if (engine::GameObject* stats = obj_AreaDameHeartInfo.get()) stats->SetActive(false);
  SetLockedLook(true);
}

void CardItemView::SetLockedLook(bool locked) {
  const auto& picture = locked ? sp_FrameLocked : sp_FrameUnlocked;
  if (engine::Image* frame = img_Frame.get(); frame && picture) frame->SetSprite(picture);
  if (engine::GameObject* lock = obj_Lock.get()) lock->SetActive(locked);
}

void CardItemView::SetAvatar(const std::string& path) {
  engine::Image* avatar = img_Avatar.get();
  if (!avatar) return;
  auto sprite = engine::Resources::Load<engine::Sprite>(path);
  if (!sprite) engine::Log::Error("card of fighter " + std::to_string(Data.id) + ": no avatar at " + path);
  // A null sprite is set as well, so a reused card drops the previous fighter's picture before the
  // image is disabled.
  avatar->SetSprite(sprite);
  avatar->SetEnabled(sprite != nullptr);
  if (sprite) avatar->SetNativeSize();
}
