#pragma once

// Buying one prop for 20 eggs: the eggs and the prop count change in one store transaction, or
// nothing changes. When the recorded offer-wall balance is 20 or more the caller also asks the
// host to spend 20 points; the record itself waits for the host's next report.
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
