#pragma once

// Buying one prop for 20 eggs: the eggs, the prop count and (when the offer wall credited 20 or
// more) the recorded offer-wall balance change in one store transaction, or nothing changes.
namespace PropPurchase {

inline constexpr int kPrice = 20;

enum class Result { Bought, NotEnoughEggs, BadType, NotSaved };

// spentOfferWallPoints is set when the buy also spends 20 offer-wall points.
Result buy(int propType, bool& spentOfferWallPoints);

// Saturating: never past the int range, never below zero.
int eggsAfter(int eggs, int delta);
// A negative or missing count becomes 1; else one more, never past the int range.
int countAfterOneMore(int count);

}  // namespace PropPurchase
