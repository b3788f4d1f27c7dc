#pragma once

class StringValue;

// What the buy and use-prop dialogs show of each prop type (1 Fire Dragon, 2 Magic Finger,
// 3 Magic Brush, 4 More Chains). Null for a type outside 1-4.
struct PropInfo {
  const char* picture;
  const StringValue* name;
  const StringValue* buyDescription;
  const StringValue* boughtMessage;
  const StringValue* useText;
};
const PropInfo* propInfo(int propType);
