# What a publisher sets, all in one place: cmake --preset release -DWHISK_PUBLISHER="My Studio".
# The defaults lead nowhere. Link `settings` to include "game/build_settings.h".
set(WHISK_APP_IDENTIFIER "org.example.tinywhisk" CACHE STRING "The app's identifier in the store")
set(WHISK_PUBLISHER "Tiny Whisk" CACHE STRING "The publisher's name in the store")
set(WHISK_STORE_ADDRESS "https://store.example.org" CACHE STRING "The store's web address, without a closing slash")
set(WHISK_MARKET_ADDRESS "market://" CACHE STRING "The start of an address that the device's store app opens")

set(WHISK_BANNER_UNIT "house/banner" CACHE STRING "Ad unit of the banner")
set(WHISK_INTERSTITIAL_UNIT "house/interstitial" CACHE STRING "Ad unit of the interstitial")
set(WHISK_REWARDED_UNIT "test/rewarded" CACHE STRING "Ad unit of the rewarded ad")
set(WHISK_REWARDED_INTERSTITIAL_UNIT "test/rewarded-interstitial" CACHE STRING "Ad unit of the rewarded interstitial")
set(WHISK_APP_OPEN_UNIT "test/app-open" CACHE STRING "Ad unit of the app-open ad")
set(WHISK_AD_TEST_DEVICE "developer-device" CACHE STRING "A device that is given test ads only")
set(WHISK_AD_KEYWORD "cooking" CACHE STRING "The keyword of every ad request")

configure_file(src/game/build_settings.h.in generated/game/build_settings.h @ONLY ESCAPE_QUOTES)
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_BINARY_DIR}/generated)
