#pragma once

namespace platform {
class Device;
}

namespace escape {

// The boot's look at the phone's hardware, which chooses no quality setting.
class QualityOptimize {
 public:
  // Reads the memory size, processor frequency and graphics memory size and logs them; sets nothing.
  static void Setup(const platform::Device& device);
};

}  // namespace escape
