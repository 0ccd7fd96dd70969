/*
 * Receives parser events for a map document and sorts them by where they occur: tile values go
 * straight into the tile records, other root keys into a JSON tree, and unknown parts of a tile
 * are dropped. The stack places_ says which kind of container is open, key_ holds the latest
 * object key, and tree_ points at the open nodes of the JSON tree. An accepted container start
 * pushes one place and its end pops it, so the top of the stack is what decides how the next value
 * is treated. A handler that returns false stops the parser, and the reason is then in error_.
 */
#include "puzzle/document/MapDocumentSaxHandler.h"

#include <limits>

#include "puzzle/document/LevelDocumentLimits.h"

namespace escape {

using nlohmann::json;

namespace {

// Held as std::size_t so that it compares with container sizes without a sign conversion.
constexpr auto kMaxSide = static_cast<std::size_t>(LevelDocumentLimits::MaxMapSide);

// The property field a key names, or null for a key the model does not read.
int* IntField(MapElementProperty& property, const std::string& key) {
  if (key == "a")
    return &property.Value;
  if (key == "m")
    return &property.MultiGroup;
  if (key == "mc")
    return &property.MultiColor;
  if (key == "l")
    return &property.Limit;
  if (key == "ke")
    return &property.LockKeyColorId;
  if (key == "bo")
    return &property.BombLimit;
  if (key == "ice")
    return &property.IceLimit;
  if (key == "a2")
    return &property.Value2;
  if (key == "l2")
    return &property.Limit2;
  if (key == "hmc")
    return &property.HoleMultiColorId;
  return nullptr;
}

// Kept apart from the integer keys so that callers can tell a known key with the wrong type, which
// is an error, from an unknown key, which is ignored.
bool* BoolField(MapElementProperty& property, const std::string& key) {
  if (key == "h")
    return &property.Hidden;
  if (key == "lo")
    return &property.HasLock;
  if (key == "iw")
    return &property.InverseWood;
  return nullptr;
}

}  // namespace

// Returns false in any case, so a handler can report and stop the parse in one statement. A
// problem already stored is not overwritten.
bool MapDocumentSaxHandler::Fail(const std::string& field, const std::string& reason) {
  if (!error_) {
    error_.emplace(document_, field, reason);
  }
  return false;
}

// Names the tile added last, so at least one column with one tile must exist. With three columns
// of which the last holds five tiles, the indexes are [2][4].
std::string MapDocumentSaxHandler::TilePath() const {
  const int x = static_cast<int>(tiles_.size()) - 1;
  const int y = static_cast<int>(tiles_.back().size()) - 1;
  return "\"Tiles\"[" + std::to_string(x) + "][" + std::to_string(y) + "] at " + TileCoord(x, y).ToString();
}

// The array test comes first because key_ is stale inside an array: it still holds the last key
// read before it. In an object, a repeated key replaces the earlier value.
json& MapDocumentSaxHandler::AddToTree(json value) {
  json& parent = *tree_.back();
  if (parent.is_array()) {
    parent.push_back(std::move(value));
    return parent.back();
  }
  json& slot = parent[key_];
  slot = std::move(value);
  return slot;
}

// Tile numbers are stored from here directly, without building a JSON value for each one. That
// value is made only for an error text or for places that Scalar handles.
bool MapDocumentSaxHandler::Integer(std::int64_t value, std::optional<std::uint64_t> unsigned_value) {
  constexpr auto kIntMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  // Unsigned numbers are compared in their own type, so one above the signed 64-bit range cannot
  // wrap into an accepted value.
  const bool in_range =
      unsigned_value ? *unsigned_value <= kIntMax
                     : value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  if (unsigned_value && in_range) {
    value = static_cast<std::int64_t>(*unsigned_value);
  }
  const auto original = [&] { return unsigned_value ? json(*unsigned_value) : json(value); };
  // With no container open the number is the whole document; taking the Root route leads to
  // Scalar, which refuses it.
  switch (places_.empty() ? Place::Root : places_.back()) {
    case Place::Tile:
      if (key_ == "p") {
        return Fail(TilePath() + " \"p\"", "expected an object");
      }
      // Other keys of a tile are ignored before the range is looked at, so an oversized number
      // under an unknown key does no harm to the parse.
      if (key_ != "t") {
        return true;
      }
      if (!in_range) {
        return Fail(TilePath() + " \"t\"", "expected a 32-bit integer, found " + original().dump());
      }
      CurrentTile().Type = static_cast<int>(value);
      return true;
    case Place::Property:
      if (int* field = IntField(CurrentTile().Property, key_)) {
        if (!in_range) {
          return Fail(TilePath() + " \"p\".\"" + key_ + "\"",
                      "expected a 32-bit integer, found " + original().dump());
        }
        *field = static_cast<int>(value);
        return true;
      }
      // A known boolean key given a number is refused, even for 0 or 1.
      if (BoolField(CurrentTile().Property, key_) != nullptr) {
        return Fail(TilePath() + " \"p\".\"" + key_ + "\"",
                    "expected true or false, found " + original().dump());
      }
      return true;
    default:
      return Scalar(original());
  }
}

bool MapDocumentSaxHandler::Scalar(json value) {
  if (places_.empty()) {
    return Fail("document", "not a JSON object");
  }
  switch (places_.back()) {
    case Place::Root:
      if (key_ == "Tiles") {
        // A null counts as absent: has_tiles_ stays false and the parse goes on.
        return value.is_null() || Fail("\"Tiles\"", "expected an array");
      }
      rest_[key_] = std::move(value);
      return true;
    case Place::Tree:
      AddToTree(std::move(value));
      return true;
    case Place::TilesArray:
      // The entry was never added, so the current column count is its index.
      return Fail("\"Tiles\"[" + std::to_string(tiles_.size()) + "]", "expected an array");
    case Place::Column:
      // Adds an empty tile first, because TilePath names the last one and would otherwise point at
      // the tile before, or at none in an empty column.
      tiles_.back().emplace_back();
      return Fail(TilePath(), "expected an object");
    case Place::Tile:
      // Integers for a tile go through Integer, so what arrives here is a null, boolean, string or
      // float. Null leaves the default in place and the rest are errors.
      if (key_ == "t" && !value.is_null()) {
        return Fail(TilePath() + " \"t\"", "expected a 32-bit integer, found " + value.dump());
      }
      if (key_ == "p" && !value.is_null()) {
        return Fail(TilePath() + " \"p\"", "expected an object");
      }
      return true;
    case Place::Property:
      if (value.is_null()) {
        return true;
      }
      if (bool* field = BoolField(CurrentTile().Property, key_)) {
        if (!value.is_boolean()) {
          return Fail(TilePath() + " \"p\".\"" + key_ + "\"",
                      "expected true or false, found " + value.dump());
        }
        *field = value.get<bool>();
      } else if (IntField(CurrentTile().Property, key_) != nullptr) {
        return Fail(TilePath() + " \"p\".\"" + key_ + "\"",
                    "expected a 32-bit integer, found " + value.dump());
      }
      return true;
    case Place::Skip:
      return true;
  }
  return true;
}

bool MapDocumentSaxHandler::StartContainer(bool is_object) {
  if (places_.empty()) {
    if (!is_object) {
      return Fail("document", "not a JSON object");
    }
    places_.push_back(Place::Root);
    return true;
  }
  switch (places_.back()) {
    case Place::Root:
      if (key_ == "Tiles") {
        if (is_object) {
          return Fail("\"Tiles\"", "expected an array");
        }
        has_tiles_ = true;
        places_.push_back(Place::TilesArray);
        return true;
      }
      rest_[key_] = is_object ? json::object() : json::array();
      // The address stays good while the child is open, because its parent gains no entries until
      // the child has ended and been popped.
      tree_.push_back(&rest_[key_]);
      places_.push_back(Place::Tree);
      return true;
    case Place::Tree:
      tree_.push_back(&AddToTree(is_object ? json::object() : json::array()));
      places_.push_back(Place::Tree);
      return true;
    case Place::TilesArray:
      if (is_object) {
        return Fail("\"Tiles\"[" + std::to_string(tiles_.size()) + "]", "expected an array");
      }
      // Tested before the column is added, so a 257th column is refused without allocating it,
      // even though MapW may not have been read yet.
      if (tiles_.size() == kMaxSide) {
        return Fail("\"Tiles\"", "more than " + std::to_string(kMaxSide) + " entries");
      }
      // Room for 64 tiles is set aside at once; longer columns grow as usual.
      tiles_.emplace_back().reserve(kMaxSide / 4);
      places_.push_back(Place::Column);
      return true;
    case Place::Column:
      if (tiles_.back().size() == kMaxSide) {
        return Fail("\"Tiles\"[" + std::to_string(tiles_.size() - 1) + "]",
                    "more than " + std::to_string(kMaxSide) + " entries");
      }
      // The tile is added before its type is checked so that TilePath can name it in the error.
      tiles_.back().emplace_back();
      if (!is_object) {
        return Fail(TilePath(), "expected an object");
      }
      places_.push_back(Place::Tile);
      return true;
    case Place::Tile:
      if (key_ == "p" && is_object) {
        places_.push_back(Place::Property);
        return true;
      }
      // Reached by any container under "t" and by an array under "p", since an object under "p"
      // was taken above.
      if (key_ == "t" || key_ == "p") {
        return Fail(TilePath() + " \"" + key_ + "\"",
                    key_ == "t" ? "expected a 32-bit integer" : "expected an object");
      }
      places_.push_back(Place::Skip);
      return true;
    case Place::Property:
      if (IntField(CurrentTile().Property, key_) != nullptr ||
          BoolField(CurrentTile().Property, key_) != nullptr) {
        return Fail(TilePath() + " \"p\".\"" + key_ + "\"", "expected a value, found a container");
      }
      places_.push_back(Place::Skip);
      return true;
    case Place::Skip:
      // Nested containers get a Skip of their own, so each end event pops exactly the start it
      // belongs to.
      places_.push_back(Place::Skip);
      return true;
  }
  return true;
}

// The tree pointer is dropped together with its place; the root object has no entry in tree_,
// which is why only Tree pops both.
bool MapDocumentSaxHandler::EndContainer() {
  if (places_.back() == Place::Tree) {
    tree_.pop_back();
  }
  places_.pop_back();
  return true;
}

bool MapDocumentSaxHandler::null() {
  return Scalar(nullptr);
}
bool MapDocumentSaxHandler::boolean(bool value) {
  return Scalar(value);
}
bool MapDocumentSaxHandler::number_integer(number_integer_t value) {
  return Integer(value, std::nullopt);
}
// The 0 is a placeholder that Integer ignores whenever the second argument is set.
bool MapDocumentSaxHandler::number_unsigned(number_unsigned_t value) {
  return Integer(0, value);
}
// Floats never fill a tile field, so 2.0 for an integer key is reported as a type error by Scalar.
bool MapDocumentSaxHandler::number_float(number_float_t value, const string_t&) {
  return Scalar(value);
}
bool MapDocumentSaxHandler::string(string_t& value) {
  return Scalar(value);
}
bool MapDocumentSaxHandler::binary(binary_t&) {
  return Fail("document", "binary values are not allowed");
}
bool MapDocumentSaxHandler::start_object(std::size_t) {
  return StartContainer(true);
}
bool MapDocumentSaxHandler::key(string_t& value) {
  key_ = value;
  return true;
}
bool MapDocumentSaxHandler::end_object() {
  return EndContainer();
}
bool MapDocumentSaxHandler::start_array(std::size_t) {
  return StartContainer(false);
}
bool MapDocumentSaxHandler::end_array() {
  return EndContainer();
}

// The parser reports malformed text and numbers too large for a double through this call, not by
// throwing, so both end up in error_.
bool MapDocumentSaxHandler::parse_error(std::size_t, const std::string&,
                                        const nlohmann::detail::exception& error) {
  return Fail("document", std::string("not valid JSON: ") + error.what());
}

}  // namespace escape
