// Everything that shows an ad. All of it is marked as one.
#pragma once

#include "game/ads/ad_controller.h"
#include "scenes/stage.h"

namespace scenes::props {

// The persistent ad controller with the house ads, their banner and their full-screen view. That view's close button
// is the object "closeAd".
Ref<AdController> ads();

// For a canvas: a card of 200 x 200 units that advertises a dish, and takes no presses. It stays sharp up to scale 1.5.
Obj houseAd(Obj parent, const Pose& pose = {});

// Makes the button show a rewarded ad. `earned` is called when that showing is closed, `unavailable` if there is no ad.
void watchButton(Ref<Button> button, Callback earned, Callback unavailable);

}  // namespace scenes::props
