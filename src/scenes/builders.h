// One function for each scene of the catalogue, which builds its objects.
#pragma once

namespace scenes {

// frame
void buildTitle();
void buildSelection();
void buildBakeryHub();
void buildSweets();
void buildShop();
void buildConsent();

// sweets
void buildSlush();
// Shares the name "level1" with buildSlush and buildSlushTwin. The name opens buildSlush, which is
// listed first, so this scene is told apart by its id, "sweets/slush-juice".
void buildSlushJuice();
void buildSlushTwin();
void buildCupcake();
void buildCupcakeShapes();
void buildFrozenSlush();
void buildFrozenSlushCrusher();
void buildFrozenSlushCrushedIce();
void buildFrozenSlushGlitter();
void buildFrozenSlushJuicer();
void buildFrozenSlushMixer();
void buildFrozenSlushFridge();
void buildFrozenSlushTaps();
void buildRollCake();
void buildRollCakeMixer();
void buildRollCakeIce();
void buildRollCakeJug();
void buildRollCakeGlitter();
void buildRollCakeFridge();
void buildRollCakeFruit();
void buildRollCakeHammer();
void buildRollCakeCrushedIce();
void buildDonuts();
void buildDollCake();
void buildDollCakeCones();
void buildDollCakeShapes();
void buildCoveredCake();
void buildCoveredCakeFlour();
void buildCoveredCakeTopping();
void buildFruitDrink();
void buildFruitDrinkStove();
void buildFruitDrinkCones();
void buildFruitDrinkShapes();
void buildTrayCake();
void buildTrayCakePhoto();
void buildTrayCakeShelf();
void buildTrayCakeCheese();
void buildTrayCakeCandles();
void buildTrayCakeCones();
void buildTrayCakeCream();
void buildTrayCakeJuice();

// diner
void buildFries();
void buildPizza();
// Works in a fixed order: the bowl exists before the shakers and the mixer that are tied to it,
// and both burger plates before the salad, which collects children 1 to 5 of each. That gives ten
// hidden layers for the ten portions, two on each of five plates.
void buildBurger();
void buildOmelette();
void buildChocolateCake();
void buildBatter();
void buildKitchenJuices();
void buildPotatoEgg();
void buildPasta();
void buildSandwich();

// bakery
void buildCupcakeDough();
void buildDonutDough();
void buildDough();
void buildShake();
void buildOven();
void buildOven2();
void buildOven3();
void buildOven4();
void buildOven5();
void buildDonutOven();
void buildCupcakeOven();

// playroom
void buildMakeUp();
void buildDressup();
// Has an id and an icon apart from buildDressup's; like the other playroom scenes, it is listed
// without a name.
void buildDressupScroll();
void buildOutfit();
void buildPicnic();
void buildWorkshop();
void buildPlayKitchen();
void buildBathTime();
void buildTidyRoom();

// The house.
void buildHouseCleaning();
void buildHouseMats();
void buildHouseStove();
void buildHouseAquarium();
void buildHouseDoor();
void buildHouseChair();
void buildHouseBreakfast();

}  // namespace scenes
