#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "puzzle/document/EscapeMapEditorData.h"
#include "puzzle/document/LevelDocumentError.h"

namespace escape {

// Streams a map document in one pass: the tile records of "Tiles" are filled as they are read, which keeps
// large boards fast; every other key of the root goes into a small JSON tree that is read afterwards. The
// first problem is kept and ends the parse.
class MapDocumentSaxHandler final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit MapDocumentSaxHandler(const std::string& document) : document_(document) {}

  // Set when the document cannot be used.
  const std::optional<LevelDocumentError>& Error() const { return error_; }
  bool HasTiles() const { return has_tiles_; }
  std::vector<std::vector<MapEditorElement>>& Tiles() { return tiles_; }
  // The root's other keys.
  const nlohmann::json& Rest() const { return rest_; }

  bool null() override;
  bool boolean(bool value) override;
  bool number_integer(number_integer_t value) override;
  bool number_unsigned(number_unsigned_t value) override;
  bool number_float(number_float_t value, const string_t& text) override;
  bool string(string_t& value) override;
  bool binary(binary_t& value) override;
  bool start_object(std::size_t size) override;
  bool key(string_t& value) override;
  bool end_object() override;
  bool start_array(std::size_t size) override;
  bool end_array() override;
  bool parse_error(std::size_t position, const std::string& last_token,
                   const nlohmann::detail::exception& error) override;

 private:
  enum class Place { Root, Tree, TilesArray, Column, Tile, Property, Skip };

  bool Fail(const std::string& field, const std::string& reason);
  bool Scalar(nlohmann::json value);
  // unsigned_value is set for a number read as unsigned; value is used otherwise.
  bool Integer(std::int64_t value, std::optional<std::uint64_t> unsigned_value);
  bool StartContainer(bool is_object);
  bool EndContainer();
  std::string TilePath() const;
  MapEditorElement& CurrentTile() { return tiles_.back().back(); }
  // Adds value to the tree under construction and returns where it went.
  nlohmann::json& AddToTree(nlohmann::json value);

  const std::string& document_;
  std::optional<LevelDocumentError> error_;
  std::vector<Place> places_;
  std::vector<nlohmann::json*> tree_;
  std::string key_;
  nlohmann::json rest_ = nlohmann::json::object();
  std::vector<std::vector<MapEditorElement>> tiles_;
  bool has_tiles_ = false;
};

}  // namespace escape
