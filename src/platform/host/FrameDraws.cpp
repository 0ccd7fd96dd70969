/*
 * Collects one record per frame and, on request, reduces each field to a median over the run,
 * widening counts and the flag alike to double.
 */
#include "platform/host/FrameDraws.h"

#include "platform/math/Median.h"

#include <algorithm>

namespace platform {

void FrameDraws::Add(const FrameDraw& frame) {
  frames_.push_back(frame);
}

nlohmann::json FrameDraws::Report() const {
  const auto median = [this](auto field) {
    std::vector<double> values;
    values.reserve(frames_.size());
    for (const FrameDraw& frame : frames_) {
      values.push_back(static_cast<double>(field(frame)));
    }
    return Median(std::move(values));
  };
  // An exact count beside the median: flags of 1, 0, 1 give a median of 1 but 2 skipped frames.
  const auto skipped =
      std::count_if(frames_.begin(), frames_.end(), [](const FrameDraw& f) { return f.skipped; });
  return nlohmann::json{{"pixels", median([](const FrameDraw& frame) { return frame.pixels; })},
                        {"calls", median([](const FrameDraw& frame) { return frame.calls; })},
                        {"skipped", median([](const FrameDraw& frame) { return frame.skipped ? 1 : 0; })},
                        {"skipped_frames", skipped}};
}

}  // namespace platform
