/*
 * Feeds the recycling scroll view with rows of two cards. UpdateData stores the list and reloads
 * the view, which asks back for the row count, the row height and its rows; a row gets the whole
 * list with its own index and sends clicks through OnClickItem to OnClick.
 */
#include "screens/views/MyCardsScroll.h"

#include "engine/core/Log.h"
#include "engine/ui/Scroller.h"
#include "screens/views/CardCellView.h"

void MyCardsScroll::Start() { BecomeDelegate(); }

void MyCardsScroll::BecomeDelegate() {
  engine::Scroller* view = scroller.get();
  if (view && view->Delegate() != this) view->SetDelegate(this);
}

void MyCardsScroll::UpdateData(std::vector<CharacterData> datas) {
  allCharacter = std::move(datas);
  // Comes before ReloadData, which needs its delegate in place to ask for rows.
  BecomeDelegate();
  if (engine::Scroller* view = scroller.get()) view->ReloadData();
}

// Rounds up so that an odd last card still gets a row: 5 cards give (5 + 1) / 2 = 3 rows, and an
// empty list gives 0.
int MyCardsScroll::GetNumberOfCells(engine::Scroller&) { return static_cast<int>((allCharacter.size() + 1) / 2); }

float MyCardsScroll::GetCellViewSize(engine::Scroller&, int) { return static_cast<float>(height); }

engine::ScrollerCell* MyCardsScroll::GetCellView(engine::Scroller& view, int, int cellIndex) {
  if (!cellViewTemplate) {
    engine::Log::Error("MyCardsScroll '" + gameObject().name() + "' has no row template");
    return nullptr;
  }
  auto* row = view.GetCellView<CardCellView>(*cellViewTemplate);
  if (!row) return nullptr;
  row->SetData(cellIndex, allCharacter, [this](const CharacterData& data) { OnClickItem(data); });
  return row;
}

void MyCardsScroll::OnClickItem(const CharacterData& data) { OnClick.Invoke(data); }
