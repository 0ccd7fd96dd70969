#pragma once

namespace escape {

// Layer numbers, which are also the layers' drawing orders: a higher layer covers a lower one. Unscoped so
// that features may pass the bare numbers as well.
enum UILayerEnum : int {
  GameLayer = 35,
  MainLayer = 55,
  PopupLayer = 140,
  PopupLayer2 = 145,
  LoadLayer = 155,
  TipLayer = 160,
  WaitingLayer = 165,
  GuideLayer = 170,
  EffectLayer = 180,
};

}  // namespace escape
