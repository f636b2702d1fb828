#pragma once
// The card list of the gallery and the summon popups: the delegate of the
// recycling scroll view, two cards a row, every row `height` tall. A card
// that asks for it (the summon's buy button) raises OnClick with its fighter.
//
// The list may be filled before its popup has ever been shown (the summon
// popup fills it first), so UpdateData makes this the scroll view's delegate
// as the first frame would.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/ScrollerDelegate.h"
#include "screens/views/CardItemView.h"

namespace engine {
class Scroller;
}

class MyCardsScroll : public engine::Component, public engine::IScrollerDelegate {
 public:
  using CharacterData = CardItemView::CharacterData;

  int height = 580;
  // ---- set in the scene ----
  engine::Ref<engine::Scroller> scroller;
  // The row the scroll view recycles; its root carries a CardCellView.
  std::shared_ptr<const engine::Template> cellViewTemplate;

  std::vector<CharacterData> allCharacter;
  engine::Event<CharacterData> OnClick;

  // The cards to show, in order; the list reloads and goes back to its start.
  void UpdateData(std::vector<CharacterData> datas);

  int GetNumberOfCells(engine::Scroller& scroller) override;
  float GetCellViewSize(engine::Scroller& scroller, int dataIndex) override;
  engine::ScrollerCell* GetCellView(engine::Scroller& scroller, int dataIndex, int cellIndex) override;

  void OnClickItem(const CharacterData& data);

 protected:
  void Start() override;

 private:
  void BecomeDelegate();
};
