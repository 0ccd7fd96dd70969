#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "puzzle/model/PuzzleError.h"
#include "puzzle/model/TileCoord.h"

namespace escape {

// A fixed w x h grid of nodes linked to their four neighbours, each owning an optional value. Walkers follow
// the links (null at the edges) instead of hashing coordinates; the node array never moves after
// construction.
template <typename T>
class OptimizedTileCoordDict {
 public:
  class Node {
   public:
    const TileCoord& Coord() const { return coord_; }
    T* Value() const { return value_.get(); }
    Node* Left() const { return left_; }
    Node* Top() const { return top_; }
    Node* Right() const { return right_; }
    Node* Bottom() const { return bottom_; }

   private:
    friend class OptimizedTileCoordDict;
    TileCoord coord_;
    std::unique_ptr<T> value_;
    Node* left_ = nullptr;
    Node* top_ = nullptr;
    Node* right_ = nullptr;
    Node* bottom_ = nullptr;
  };

  OptimizedTileCoordDict(int w, int h) : w_(w), h_(h) {
    if (w < 0 || h < 0) {
      throw std::invalid_argument("grid size " + std::to_string(w) + "x" + std::to_string(h));
    }
    arr_ = std::vector<Node>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        Node& node = arr_[Index(x, y)];
        node.coord_ = TileCoord(x, y);
        node.left_ = x > 0 ? &arr_[Index(x - 1, y)] : nullptr;
        node.right_ = x + 1 < w ? &arr_[Index(x + 1, y)] : nullptr;
        node.bottom_ = y > 0 ? &arr_[Index(x, y - 1)] : nullptr;
        node.top_ = y + 1 < h ? &arr_[Index(x, y + 1)] : nullptr;
      }
    }
  }

  OptimizedTileCoordDict(const OptimizedTileCoordDict&) = delete;
  OptimizedTileCoordDict& operator=(const OptimizedTileCoordDict&) = delete;

  int Width() const { return w_; }
  int Height() const { return h_; }

  // Stores value at coord; a cell that already holds a value keeps it and the call throws "Already added
  // (x,y)". A null value leaves the cell empty and unrecorded.
  void Add(const TileCoord& coord, std::unique_ptr<T> value) {
    Node& node = (*this)[coord];
    if (node.value_) {
      throw PuzzleError("Already added " + coord.ToString());
    }
    if (value) {
      node.value_ = std::move(value);
      added_.push_back(coord);
    }
  }

  // Throws std::out_of_range outside the grid.
  Node& operator[](const TileCoord& coord) { return At(coord.X(), coord.Y()); }
  const Node& operator[](const TileCoord& coord) const { return At(coord.X(), coord.Y()); }
  Node& At(int x, int y) {
    CheckRange(x, y);
    return arr_[Index(x, y)];
  }
  const Node& At(int x, int y) const {
    CheckRange(x, y);
    return arr_[Index(x, y)];
  }

  bool Contains(const TileCoord& coord) const {
    return coord.X() >= 0 && coord.X() < w_ && coord.Y() >= 0 && coord.Y() < h_;
  }

  // The value at coord, or null outside the grid or where no value was added.
  T* TryGetValue(const TileCoord& coord) const {
    return Contains(coord) ? arr_[Index(coord.X(), coord.Y())].value_.get() : nullptr;
  }

  // Coordinates that received a value, in the order of their Add.
  const std::vector<TileCoord>& AllHasValueCoords() const { return added_; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x);
  }
  void CheckRange(int x, int y) const {
    if (x < 0 || x >= w_ || y < 0 || y >= h_) {
      throw std::out_of_range("tile " + TileCoord(x, y).ToString() + " outside the grid");
    }
  }

  int w_;
  int h_;
  std::vector<Node> arr_;
  std::vector<TileCoord> added_;
};

}  // namespace escape
