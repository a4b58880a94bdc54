#pragma once

class CardBase;

// One shop offer: a card and the wave number its price is worked out for.
class ShopItem {
 public:
  ShopItem() = default;
  ShopItem(CardBase* card, int waveValue) : Card(card), WaveValue(waveValue) {}

  CardBase* Card = nullptr;
  int WaveValue = 0;
};
