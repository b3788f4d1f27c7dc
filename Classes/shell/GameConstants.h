#pragma once

// Numbers shared by the field, the level file, the store and the screens. Kept in one place so a
// type id or a prop slot means the same thing everywhere.

// Ball type ids (the level file's "ballType" and every object on the field).
constexpr int kBallTypeNormal = 100;
constexpr int kBallTypeIceOneLayer = 200;   // one layer, nailed
constexpr int kBallTypeIceTwoLayers = 201;  // two layers, nailed
constexpr int kBallTypeIceLoose = 202;      // two layers, loose
constexpr int kBallTypeDragonEgg = 300;
constexpr int kBallTypeNetted = 301;
constexpr int kBallTypeRock = 302;
constexpr int kBallTypeBomb = 400;
constexpr int kBallTypeLightning = 401;
constexpr int kBallTypeCrossLightning = 402;
constexpr int kBallTypeMeteor = 403;
constexpr int kBallTypeGoodsMascot = 500;
constexpr int kBallTypeGoodsGem = 501;
constexpr int kBallTypeGoodsPlant = 502;
constexpr int kBallTypePetLovely = 600;
constexpr int kBallTypePetEvil = 601;
constexpr int kBallTypeBlackHole = 602;

// Colour ids: 0..5 are the six colours; 100 is "no colour" and can never be linked.
constexpr int kColorCount = 6;
constexpr int kColorNone = 100;

// Frame and shape name of each colour: names[c] + ".png" is the frame, names[c] the body shape.
inline constexpr const char* names[kColorCount] = {"ball_1", "ball_2", "ball_3",
                                                   "ball_4", "ball_5", "ball_6"};

// Prop type ids; the same number is the prop's slot in the "Prop_Info" record.
constexpr int kPropNone = 0;
constexpr int kPropFireDragon = 1;
constexpr int kPropMagicFinger = 2;
constexpr int kPropMagicBrush = 3;
constexpr int kPropMoreChains = 4;
constexpr int kPropCount = 4;

// Fonts of labels made at run time: index 2 for the game screens, index 0 for score pop-ups.
inline constexpr const char* fontList[3] = {"fonts/WhoaNellyNF Medium.ttf",
                                            "fonts/HelveticaNeueLTStd-Roman.ttf", "fonts/Marker Felt.ttf"};
constexpr int kFontScorePopup = 0;
constexpr int kFontGame = 2;

// Physics scale of the field: metres = points / 128.
constexpr float kPtmRatio = 128.0f;

// Game modes as the level file spells them.
inline constexpr const char* kModeClassicChains = "classic chains";
inline constexpr const char* kModeClassicTimes = "classic times";
inline constexpr const char* kModeDropDown = "drop down";
