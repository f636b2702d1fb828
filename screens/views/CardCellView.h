#pragma once
// A row of the card lists: two cards side by side. Row n shows the fighters
// 2n and 2n + 1 of the list; a card with no fighter left for it is hidden,
// so the last row of an odd list shows only its first card.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScrollerCell.h"
#include "screens/views/CardItemView.h"

class CardCellView : public engine::ScrollerCell {
 public:
  engine::Ref<CardItemView> view1;
  engine::Ref<CardItemView> view2;

  void SetData(int indexOfCell, const std::vector<CardItemView::CharacterData>& allData,
               const CardItemView::Callback& callback);
};
