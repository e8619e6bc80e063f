/*
 * Builds the store addresses from the build settings and hands them to the grown-up gate. The
 * "rate us" address is put together once, at the start.
 */
#include "game/frame/store_links.h"

#include <cctype>

#include "game/build_settings.h"

namespace game {
namespace {

// A publisher's name may hold spaces, which the store's page joins with "+", or an ampersand.
std::string queryValue(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string encoded;
  for (const char letter : text) {
    // `isalnum` is undefined for negative values, which a plain `char` can hold.
    const auto byte = static_cast<unsigned char>(letter);
    if (letter == ' ') {
      encoded += '+';
    } else if (std::isalnum(byte) || letter == '.' || letter == '_' || letter == '-') {
      encoded += letter;
    } else {
      // One byte becomes two hex digits: "&" is 38, so 2 and 6, and "A&B Co" turns into
      // "A%26B+Co".
      encoded += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
  }
  return encoded;
}

}  // namespace

void store::openAppPage() {
  GrownUpGate::open(log::join(settings::kStoreAddress, "/store/apps/details?id=", settings::kAppIdentifier));
}

void store::openPublisherPage() {
  GrownUpGate::open(
      log::join(settings::kStoreAddress, "/store/apps/developer?id=", queryValue(settings::kPublisher), "&hl=en_US"));
}

void RateUsControl::onStart() {
  url = log::join(settings::kMarketAddress, "details?id=", settings::kAppIdentifier);
}

}  // namespace game
