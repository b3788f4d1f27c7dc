/*
 * Puts drop shadows on labels; the two presets choose only the offset and leave opacity, blur and
 * the null check to applyShadow().
 */
#include "Classes/panel/LabelStyle.h"

#include "engine/scene/LabelTTF.h"

void LabelStyle::applyStandardShadow(engine::LabelTTF* label) {
  applyShadow(label, 3, -3);
}

void LabelStyle::applyStoreShadow(engine::LabelTTF* label) {
  applyShadow(label, 2, -2);
}

void LabelStyle::applyShadow(engine::LabelTTF* label, float dx, float dy) {
  if (label) label->enableShadow(engine::Size(dx, dy), kShadowOpacity, kShadowBlur, true);
}
