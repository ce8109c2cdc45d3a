#include "tools/make-assets/suit_signs.h"

namespace vortane::art {
namespace {

Shape Heart() {
  return Union({Disc({-0.235, -0.22}, 0.265), Disc({0.235, -0.22}, 0.265),
                Polygon({{-0.49, -0.14}, {0.49, -0.14}, {0.0, 0.5}})});
}

Shape Diamond() { return Polygon({{0.0, -0.5}, {0.4, 0.0}, {0.0, 0.5}, {-0.4, 0.0}}); }

// A heart standing on its point, with a flared stem below.
Shape Spade() {
  return Union({Disc({-0.235, 0.1}, 0.255), Disc({0.235, 0.1}, 0.255),
                Polygon({{-0.485, 0.04}, {0.485, 0.04}, {0.0, -0.5}}),
                Polygon({{0.0, 0.05}, {-0.2, 0.5}, {0.2, 0.5}})});
}

// Three leaves round a small heart of the plant, and the same stem as the spade.
Shape Club() {
  return Union({Disc({0.0, -0.255}, 0.235), Disc({-0.265, 0.09}, 0.235), Disc({0.265, 0.09}, 0.235),
                Disc({0.0, 0.02}, 0.16), Polygon({{0.0, 0.0}, {-0.2, 0.5}, {0.2, 0.5}})});
}

}  // namespace

Shape SuitSign(Suit suit) {
  switch (suit) {
    case Suit::Clubs:
      return Club();
    case Suit::Diamonds:
      return Diamond();
    case Suit::Hearts:
      return Heart();
    case Suit::Spades:
      return Spade();
  }
  return Club();
}

}  // namespace vortane::art
