#pragma once

namespace escape {

// The content build's output that the start-up reads.
class ShippedPackages {
 public:
  // The floor under a cold start: an SDL surface of the app's size in memory, then the version data and every
  // shipped package read, checked against it (size and MD5), decrypted with the package key of the settings
  // the game starts with where it is flagged, and opened (every entry unzipped and checked), as the start-up
  // does. False when any of it fails.
  static bool OpenOnSurface();
};

}  // namespace escape
