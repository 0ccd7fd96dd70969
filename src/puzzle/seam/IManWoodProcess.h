#pragma once

namespace escape {

// The wood view under one man-wood block: hidden while the men stand there, grown once they are gone. It is
// never a board animation the rules wait for.
class IManWoodProcess {
 public:
  virtual ~IManWoodProcess() = default;
  // The starting look of the block, once the board is laid out.
  virtual void InitShow() = 0;
  // The men are gone: the wood grows.
  virtual void OnAllManRemoved() = 0;
};

}  // namespace escape
