#pragma once

namespace escape {

// A layer of another colour lying on a hole, taken first. It exists only with a colour and a limit above 0.
class SecondLayerInHole {
 public:
  SecondLayerInHole() = default;
  SecondLayerInHole(int color_id, int limit_count)
      : valid_(color_id > 0 && limit_count > 0),
        color_id_(valid_ ? color_id : 0),
        limit_count_(valid_ ? limit_count : 0) {}

  bool IsValid() const { return valid_; }
  int ColorId() const { return color_id_; }
  int LimitCount() const { return limit_count_; }
  bool IsDestroyed() const { return destroyed_; }
  void SetDestroyed() { destroyed_ = true; }

 private:
  bool valid_ = false;
  int color_id_ = 0;
  int limit_count_ = 0;
  bool destroyed_ = false;
};

}  // namespace escape
