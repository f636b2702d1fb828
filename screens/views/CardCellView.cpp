/*
 * Maps a list row to two consecutive entries and fills or hides its two cards.
 */
#include "screens/views/CardCellView.h"

#include <cstddef>

#include "engine/core/GameObject.h"

namespace {

void ShowCard(CardItemView* view, std::size_t index, const std::vector<CardItemView::CharacterData>& allData,
              const CardItemView::Callback& callback) {
  if (!view) return;
  const bool shown = index < allData.size();
  // Set both ways, so a card hidden by an earlier call comes back when it has a fighter again.
  view->gameObject().SetActive(shown);
  if (shown) view->Show(allData[index], callback);
}

}  // namespace

void CardCellView::SetData(int indexOfCell, const std::vector<CardItemView::CharacterData>& allData,
                           const CardItemView::Callback& callback) {
  // A negative row would become a huge index once cast to size_t.
  if (indexOfCell < 0) return;
  // Row 2 of five fighters takes indexes 4 and 5; 5 is past the end, so the second card hides.
  const std::size_t i = 2 * static_cast<std::size_t>(indexOfCell);
  ShowCard(view1.get(), i, allData, callback);
  ShowCard(view2.get(), i + 1, allData, callback);
}
